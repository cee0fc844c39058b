// Internal header, not part of the public API.
#ifndef TOOLBARITEM_P_H
#define TOOLBARITEM_P_H

#include "tessel_export.h"

#include <QListWidgetItem>
#include <QString>

class QDataStream;

namespace OrvanPrivate
{

/**
 * An entry of the toolbar editor's lists: an action, separator, spacer, merge point or action list
 * of a toolbar element, or an action still available for it.
 */
class TESSEL_TESTS_EXPORT ToolBarItem : public QListWidgetItem
{
public:
    /// An item appended to @p parent (may be null); draggable, never a drop target.
    ToolBarItem(QListWidget *parent, const QString &tag = QString(), const QString &name = QString(),
                const QString &statusText = QString());
    ~ToolBarItem() override;

    void setInternalTag(const QString &tag) { m_tag = tag; }
    QString internalTag() const { return m_tag; }
    void setInternalName(const QString &name) { m_name = name; }
    QString internalName() const { return m_name; }
    void setStatusText(const QString &text) { m_statusText = text; }
    QString statusText() const { return m_statusText; }
    void setSeparator(bool separator) { m_separator = separator; }
    bool isSeparator() const { return m_separator; }
    void setSpacer(bool spacer) { m_spacer = spacer; }
    bool isSpacer() const { return m_spacer; }
    void setTextAlongsideIconHidden(bool hidden) { m_textHidden = hidden; }
    bool isTextAlongsideIconHidden() const { return m_textHidden; }

    /// Writes tag, name, status text and the three flags.
    void writeItem(QDataStream &stream) const;
    /// Reads what writeItem() wrote; false (item unchanged) for malformed data.
    bool readItem(QDataStream &stream);

private:
    QString m_tag;
    QString m_name;
    QString m_statusText;
    bool m_separator = false;
    bool m_spacer = false;
    bool m_textHidden = false;
};

} // namespace OrvanPrivate

#endif
