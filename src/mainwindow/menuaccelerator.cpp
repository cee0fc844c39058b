/*
 * Finds and assigns accelerators in menu texts. addMissingAccelerator collects those used by the
 * other entries of the menus showing an action and passes them to withFreeAccelerator, which picks
 * the character to mark. Both use acceleratorOf to see whether a text has a marker already.
 * Nothing is remembered, so a choice reflects the menus as they are at the time of the call.
 */
#include "menuaccelerator_p.h"
#include "qtcompat_p.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace OrvanPrivate {

QChar acceleratorOf(const QString &text)
{
    // The bound leaves out a final "&", which has no character after it to mark.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

QString withFreeAccelerator(const QString &text, const QString &taken)
{
    if (!acceleratorOf(text).isNull())
        return text;
    // Positions of the shown characters; "&&" shows one "&" and is skipped as a whole.
    int wordStart = -1;
    int anyFree = -1;
    bool afterLetter = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            afterLetter = false;
            continue;
        }
        const bool usable = c.isLetterOrNumber() && !taken.contains(c.toLower());
        if (usable && !afterLetter && wordStart < 0)
            wordStart = i;
        if (usable && anyFree < 0)
            anyFree = i;
        afterLetter = c.isLetterOrNumber();
    }
    // For "Save As", taken "s" gives "Save &As"; taken "sa" leaves no free word start and falls
    // back to "Sa&ve As".
    const int at = wordStart >= 0 ? wordStart : anyFree;
    if (at < 0)
        return text;
    QString result = text;
    result.insert(at, QLatin1Char('&'));
    return result;
}

void addMissingAccelerator(QAction *action)
{
    if (!action || !acceleratorOf(action->text()).isNull())
        return;
    QString taken;
    const QList<QWidget *> widgets = OrvanPrivate::QtCompat::associatedWidgets(action);
    for (const QWidget *widget : widgets) {
        // Neighbours in a toolbar or other widget do not compete for accelerators here.
        if (!qobject_cast<const QMenu *>(widget))
            continue;
        const QList<QAction *> entries = widget->actions();
        for (const QAction *entry : entries) {
            if (entry == action || entry->isSeparator())
                continue;
            const QChar used = acceleratorOf(entry->text());
            if (!used.isNull())
                taken += used;
        }
    }
    action->setText(withFreeAccelerator(action->text(), taken));
}

} // namespace OrvanPrivate
