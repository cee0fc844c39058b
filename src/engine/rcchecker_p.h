// Internal header, not part of the public API: the checks of "tesselrc check", also run on a UI
// file reloaded in development mode.
#ifndef RCCHECKER_P_H
#define RCCHECKER_P_H

#include "finding_p.h"
#include "tessel_export.h"

#include <QByteArray>
#include <QSet>
#include <QString>

namespace OrvanPrivate
{

/**
 * Checks UI description files against the vocabulary the library reads: well-formed XML, known
 * elements in the places where they mean something, known attributes, a root with "name" and a
 * readable "version", and names that are defined only once where a second one would be ignored or
 * confusing. With a set of known actions it also reports actions the application does not create.
 */
class TESSEL_EXPORT RcChecker
{
public:
    /// The actions an application creates, when known.
    struct KnownActions {
        QSet<QString> names;
        bool enabled = false;
    };

    /// The actions the application creates; when set, every other action name is a finding.
    void setKnownActions(const QSet<QString> &names);

    /// Checks the file at @p path. False, with the reason in @p problem, when it is not a file that
    /// can be read (nothing to check).
    bool checkFile(const QString &path, QList<Finding> &findings, QString &problem) const;
    /// Checks @p data as if read from a file named @p label.
    void checkData(const QString &label, const QByteArray &data, QList<Finding> &findings) const;

    /// Whether @p finding is an error (see Finding::Severity), which "tesselrc check" reports as one
    /// and development mode does not apply.
    static bool isError(const Finding &finding);

private:
    KnownActions m_known;
};

} // namespace OrvanPrivate

#endif
