/*
 * Builds the entries of the toolbar editor's lists and turns them into bytes and back. A drag
 * writes an entry with writeItem() and the drop rebuilds it with readItem(), so both must keep the
 * same field order.
 */
#include "toolbaritem_p.h"

#include "actionlistmime_p.h"

#include <QDataStream>

namespace OrvanPrivate
{

ToolBarItem::ToolBarItem(QListWidget *parent, const QString &tag, const QString &name, const QString &statusText)
    : QListWidgetItem(parent)
    , m_tag(tag)
    , m_name(name)
    , m_statusText(statusText)
{
    setFlags((flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
}

ToolBarItem::~ToolBarItem() = default;

void ToolBarItem::writeItem(QDataStream &stream) const
{
    stream << m_tag << m_name << m_statusText << m_separator << m_spacer << m_textHidden;
}

bool ToolBarItem::readItem(QDataStream &stream)
{
    // Everything is read into locals first, so data cut off after the name, say, returns false and
    // leaves the members as they were.
    QString tag;
    QString name;
    QString statusText;
    if (!readBoundedString(stream, tag) || !readBoundedString(stream, name) || !readBoundedString(stream, statusText))
        return false;
    bool separator = false;
    bool spacer = false;
    bool textHidden = false;
    stream >> separator >> spacer >> textHidden;
    if (stream.status() != QDataStream::Ok)
        return false;
    m_tag = tag;
    m_name = name;
    m_statusText = statusText;
    m_separator = separator;
    m_spacer = spacer;
    m_textHidden = textHidden;
    return true;
}

} // namespace OrvanPrivate
