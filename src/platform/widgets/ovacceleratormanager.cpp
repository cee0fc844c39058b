#include "ovacceleratormanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace {

// Dynamic property marking a widget as left out. A widget without it yields an invalid QVariant,
// which reads as false, so unmarked widgets take part.
const char noAccelProperty[] = "_ov_noAccel";

// HTML table rows gathered over all sets of one run; assign() appends, so the strings must be
// cleared before a new run.
struct LastManage {
    QString added;
    QString changed;
    QString removed;
};

// The function-local static keeps the report alive between manage() and a later last_manage().
LastManage &lastManage()
{
    static LastManage last;
    return last;
}

// One text that takes part in a set of accelerators.
struct Item {
    QString text;                              // as the widget holds it
    std::function<void(const QString &)> apply; // writes a new text back
};

// A text split into what the user reads and the position of its accelerator.
struct ParsedText {
    QString plain;      // without markers, before any tab
    QString tail;       // from the first tab on, untouched
    int accel = -1;     // index into plain, -1 for none
};

// Splits a text so that accelerators can be compared by position. For example "Save &&
// E&xit\tCtrl+Q" gives plain "Save & Exit", accel 8 and tail "\tCtrl+Q". Only the first marker
// counts; further ones are dropped from plain.
ParsedText parse(const QString &text)
{
    ParsedText parsed;
    const int tab = text.indexOf(QLatin1Char('\t'));
    const QString head = tab < 0 ? text : text.left(tab);
    if (tab >= 0)
        parsed.tail = text.mid(tab);
    for (int i = 0; i < head.size(); ++i) {
        const QChar c = head.at(i);
        // A "&" at the very end has nothing to mark, so it falls to the else branch and is kept as
        // a literal character.
        if (c == QLatin1Char('&') && i + 1 < head.size()) {
            ++i;
            if (head.at(i) != QLatin1Char('&') && parsed.accel < 0)
                parsed.accel = parsed.plain.size();
            parsed.plain.append(head.at(i));
        } else {
            parsed.plain.append(c);
        }
    }
    return parsed;
}

// Reverses parse() with the marker at a new place: plain "Save & Exit" with accel 7 becomes "Save
// && &Exit". Literal ampersands are doubled again, and an accel of -1 writes no marker.
QString compose(const ParsedText &parsed, int accel)
{
    QString result;
    for (int i = 0; i < parsed.plain.size(); ++i) {
        if (i == accel)
            result.append(QLatin1Char('&'));
        const QChar c = parsed.plain.at(i);
        result.append(c);
        if (c == QLatin1Char('&'))
            result.append(QLatin1Char('&'));
    }
    return result + parsed.tail;
}

// The text for the report: HTML-escaped, the accelerator underlined.
QString display(const ParsedText &parsed, int accel)
{
    QString result;
    for (int i = 0; i < parsed.plain.size(); ++i) {
        // Escaping one character at a time keeps i an index into plain; escaping the whole text
        // first would shift the underlined position.
        const QString c = QString(parsed.plain.at(i)).toHtmlEscaped();
        result += i == accel ? QLatin1String("<u>") + c + QLatin1String("</u>") : c;
    }
    return result;
}

bool usable(QChar c)
{
    return c.isLetterOrNumber();
}

// Accelerators ignore case, so "&Open" and "&options" must collide in the set of used keys.
QChar key(QChar c)
{
    return c.toLower();
}

// Gives one set of texts unique accelerators; the characters in @p reserved are never handed out.
void assign(const QList<Item> &items, bool reportOnly, const QSet<QChar> &reserved = QSet<QChar>())
{
    QVector<ParsedText> parsed;
    parsed.reserve(items.size());
    for (const Item &item : items)
        parsed.append(parse(item.text));

    QSet<QChar> used = reserved;
    QVector<int> chosen(items.size(), -1);
    // Existing unique accelerators stay: the first text holding one keeps it.
    for (int i = 0; i < parsed.size(); ++i) {
        const ParsedText &p = parsed.at(i);
        if (p.accel < 0 || !usable(p.plain.at(p.accel)))
            continue;
        const QChar k = key(p.plain.at(p.accel));
        if (used.contains(k))
            continue;
        used.insert(k);
        chosen[i] = p.accel;
    }
    // The others get a free character, a word's first letter when there is one.
    for (int i = 0; i < parsed.size(); ++i) {
        if (chosen.at(i) >= 0)
            continue;
        const QString &plain = parsed.at(i).plain;
        int pick = -1;
        for (int pass = 0; pass < 2 && pick < 0; ++pass) {
            for (int j = 0; j < plain.size(); ++j) {
                const bool wordStart = j == 0 || !plain.at(j - 1).isLetterOrNumber();
                if ((pass == 0 && !wordStart) || !usable(plain.at(j)) || used.contains(key(plain.at(j))))
                    continue;
                pick = j;
                break;
            }
        }
        if (pick >= 0) {
            used.insert(key(plain.at(pick)));
            chosen[i] = pick;
        }
    }

    LastManage &last = lastManage();
    for (int i = 0; i < parsed.size(); ++i) {
        const ParsedText &p = parsed.at(i);
        const int now = chosen.at(i);
        if (now == p.accel && compose(p, now) == items.at(i).text)
            continue;
        if (p.accel < 0 && now >= 0)
            last.added += QLatin1String("<tr><td>") + display(p, now) + QLatin1String("</td></tr>");
        else if (p.accel >= 0 && now < 0)
            last.removed += QLatin1String("<tr><td>") + display(p, p.accel) + QLatin1String("</td></tr>");
        else if (p.accel != now)
            last.changed += QLatin1String("<tr><td>") + display(p, p.accel) + QLatin1String("</td><td>")
                + display(p, now) + QLatin1String("</td></tr>");
        if (!reportOnly)
            items.at(i).apply(compose(p, now));
    }
}

// Looks at the widget and its ancestors up to and including its window. A popup menu is itself a
// window, so there the walk ends at the menu.
bool excluded(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(noAccelProperty).toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

void manageMenu(QMenu *menu, bool reportOnly, QSet<QMenu *> &seen);

// Turns the visible actions of a menu or menu bar into items and collects their submenus. A
// submenu is collected even when its action has no text, but that of a hidden action is not.
void addActions(const QList<QAction *> &actions, QList<Item> &items, QList<QMenu *> &submenus)
{
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (QMenu *submenu = action->menu())
            submenus.append(submenu);
        if (action->text().isEmpty())
            continue;
        // The item outlives this loop, and setting one text can run connected code that deletes
        // another action, hence the guarded pointer.
        QPointer<QAction> guard(action);
        items.append({action->text(), [guard](const QString &text) {
                          if (guard)
                              guard->setText(text);
                      }});
    }
}

void manageMenu(QMenu *menu, bool reportOnly, QSet<QMenu *> &seen)
{
    // The same menu can be reached twice, for instance as a child widget and through its menu bar
    // entry. The seen set keeps it from being assigned and reported again, and ends the recursion
    // if menus refer to each other.
    if (!menu || seen.contains(menu) || excluded(menu))
        return;
    seen.insert(menu);
    QList<Item> items;
    QList<QMenu *> submenus;
    addActions(menu->actions(), items, submenus);
    assign(items, reportOnly);
    for (QMenu *submenu : qAsConst(submenus))
        manageMenu(submenu, reportOnly, seen);
}

// The accelerators that the texts of @p widget and its descendants hold.
void collectHeld(const QWidget *widget, QSet<QChar> &held)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        text = box->title();
    else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
        text = label->text();
    const ParsedText parsed = parse(text);
    if (parsed.accel >= 0 && usable(parsed.plain.at(parsed.accel)))
        held.insert(key(parsed.plain.at(parsed.accel)));
    const QObjectList children = widget->children();
    for (const QObject *child : children) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (w && !w->isWindow())
            collectHeld(w, held);
    }
}

// The texts of one widget that take part in its window's set, and the menus it leads to. A widget
// left out keeps its accelerators, and nobody else in the window is given them.
void collect(QWidget *widget, QWidget *top, QList<Item> &items, QList<QMenu *> &menus, QSet<QChar> &reserved)
{
    if (widget->property(noAccelProperty).toBool()) {
        if (widget != top && !widget->isWindow())
            collectHeld(widget, reserved);
        return;
    }
    // Menus are windows of their own, usually hidden until they pop up; each is a set of its own.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        menus.append(menu);
        return;
    }
    if (widget != top && (widget->isWindow() || !widget->isVisibleTo(top)))
        return;

    QPointer<QWidget> guard(widget);
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        addActions(bar->actions(), items, menus);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // A tool button showing an action (as in a toolbar) mirrors the action's text; the action
        // is reached through its menu entry and shortcut, not through the button.
        auto *toolButton = qobject_cast<QToolButton *>(widget);
        if (!button->text().isEmpty() && !(toolButton && toolButton->defaultAction()))
            items.append({button->text(), [guard](const QString &text) {
                              if (auto *b = qobject_cast<QAbstractButton *>(guard.data()))
                                  b->setText(text);
                          }});
        if (toolButton && toolButton->menu())
            menus.append(toolButton->menu());
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        if (!box->title().isEmpty())
            items.append({box->title(), [guard](const QString &text) {
                              if (auto *b = qobject_cast<QGroupBox *>(guard.data()))
                                  b->setTitle(text);
                          }});
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Only a label with a buddy has an accelerator; without one "&" is shown as it is.
        const bool richText = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->buddy() && !richText && !label->text().isEmpty())
            items.append({label->text(), [guard](const QString &text) {
                              if (auto *l = qobject_cast<QLabel *>(guard.data()))
                                  l->setText(text);
                          }});
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i).isEmpty())
                continue;
            items.append({tabs->tabText(i), [guard, i](const QString &text) {
                              if (auto *t = qobject_cast<QTabBar *>(guard.data()); t && i < t->count())
                                  t->setTabText(i, text);
                          }});
        }
    }

    const QObjectList children = widget->children();
    for (QObject *child : children) {
        if (auto *w = qobject_cast<QWidget *>(child))
            collect(w, top, items, menus, reserved);
    }
}

} // namespace

void OvAcceleratorManager::manage(QWidget *widget, bool reportOnly)
{
    lastManage() = LastManage();
    if (!widget || excluded(widget))
        return;

    QSet<QMenu *> seen;
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        manageMenu(menu, reportOnly, seen);
        return;
    }
    QList<Item> items;
    QList<QMenu *> menus;
    QSet<QChar> reserved;
    collect(widget, widget, items, menus, reserved);
    assign(items, reportOnly, reserved);
    for (QMenu *menu : qAsConst(menus))
        manageMenu(menu, reportOnly, seen);
}

// Copies the report out; calling it does not clear it, so repeated calls give the same rows until
// manage() runs again.
void OvAcceleratorManager::last_manage(QString &added, QString &changed, QString &removed)
{
    const LastManage &last = lastManage();
    added = last.added;
    changed = last.changed;
    removed = last.removed;
}

void OvAcceleratorManager::setNoAccel(QWidget *widget)
{
    if (widget)
        widget->setProperty(noAccelProperty, true);
}
