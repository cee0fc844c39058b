#ifndef TESSELRC_ARGUMENTS_H
#define TESSELRC_ARGUMENTS_H

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * The command line of one subcommand: options that take a value ("--name value" or "--name=value",
 * each may be given more than once), options without a value, and the remaining arguments. A
 * subcommand names the options it knows; any other argument starting with "--" is an error.
 */
class Arguments
{
public:
    /// Parses @p args; false with a reason in error() when an option is unknown or lacks its value.
    bool parse(const QStringList &args, const QStringList &valueOptions, const QStringList &flags = QStringList());

    bool isSet(const QString &option) const { return m_values.contains(option) || m_flags.contains(option); }
    /// Every value given for @p option, in order.
    QStringList values(const QString &option) const { return m_values.value(option); }
    /// The last value given for @p option, or a null string.
    QString value(const QString &option) const
    {
        const QStringList v = m_values.value(option);
        return v.isEmpty() ? QString() : v.last();
    }
    QStringList positional() const { return m_positional; }
    QString error() const { return m_error; }

private:
    QHash<QString, QStringList> m_values;
    QSet<QString> m_flags;
    QStringList m_positional;
    QString m_error;
};

#endif
