#include "ovkeysequencewidget.h"

#include "keysequencerecorder_p.h"
#include "ovacceleratormanager.h"
#include "ovactioncollection.h"
#include "ovguiitem.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "ovkeysequencewidget_p.h"
#include "ovstandardaction.h"
#include "ovstandardshortcut.h"
#include "qtcompat_p.h"

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

const char editedActionProperty[] = "_ov_editedAction";

// The standard shortcut that an action called like a standard action takes its defaults from.
OvStandardShortcut::StandardShortcut ownStandardShortcut(const QAction *action)
{
    if (!action)
        return OvStandardShortcut::AccelNone;
    const OvStandardAction::StandardAction id = OvStandardAction::fromName(action->objectName());
    return id == OvStandardAction::ActionNone ? OvStandardShortcut::AccelNone : OvStandardAction::shortcutForActionId(id);
}

// Calls back when the key button's font or style changes, so that its reserved width follows.
class LookWatcher : public QObject
{
public:
    LookWatcher(QWidget *watched, std::function<void()> changed)
        : QObject(watched)
        , m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

using OrvanPrivate::KeySequenceRecorder;

class OvKeySequenceWidgetPrivate
{
public:
    explicit OvKeySequenceWidgetPrivate(OvKeySequenceWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void updateShortcutDisplay();
    void reserveWidth();
    void receivedRecording();
    bool conflictWithLocalShortcuts(const QKeySequence &seq);
    bool conflictWithStandardShortcuts(const QKeySequence &seq);
    bool isShortcutConfigurable(QAction *action) const;

    OvKeySequenceWidget *const q_ptr;
    KeySequenceRecorder *recorder = nullptr;
    QHBoxLayout *layout = nullptr;
    QPushButton *keyButton = nullptr;
    QToolButton *clearButton = nullptr;
    QKeySequence keySequence;
    QString componentName;
    OvKeySequenceWidget::ShortcutTypes checkAgainst =
        OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::GlobalShortcuts;
    QList<QAction *> checkList;
    QList<OvActionCollection *> checkActionCollections;
    QList<QAction *> stealActions;
    // The sequence the steal list makes room for; only the shortcuts of those actions that clash with
    // it are taken.
    QKeySequence stealSequence;

    static OvKeySequenceWidgetPrivate *get(OvKeySequenceWidget *widget) { return widget->d_func(); }
    QList<OvActionCollection *> takeStolenShortcuts(OrvanPrivate::StolenShortcuts *undo,
                                                    const std::function<bool(QAction *)> &leave);

    Q_DECLARE_PUBLIC(OvKeySequenceWidget)
};

void OvKeySequenceWidgetPrivate::init()
{
    Q_Q(OvKeySequenceWidget);
    layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    keyButton = new QPushButton(q);
    keyButton->setObjectName(QStringLiteral("keyButton"));
    // The button shows a key sequence, not a label: an accelerator marker would change what it says.
    OvAcceleratorManager::setNoAccel(keyButton);
    keyButton->setFocusPolicy(Qt::StrongFocus);
    // Return on the key button is meant for the dialog around it, as on any other control; a
    // recording starts with a click or Space.
    keyButton->setAutoDefault(false);
    keyButton->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("configure")));
    keyButton->setToolTip(ovTrc("tessel5", "@info:tooltip",
                                "Click on the button, then enter the shortcut like you would in the program.\n"
                                "Example for Ctrl+A: hold the Ctrl key and press A.")
                              .toString());
    layout->addWidget(keyButton);

    clearButton = new QToolButton(q);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setToolTip(ovTrc("tessel5", "@info:tooltip", "Clear the shortcut").toString());
    layout->addWidget(clearButton);
    clearButton->setIcon(OvIconLoader::global()->loadIcon(QApplication::isLeftToRight()
                                              ? QStringLiteral("edit-clear-locationbar-rtl")
                                              : QStringLiteral("edit-clear-locationbar-ltr")));
    // Without an icon theme the button would be an empty square nobody understands.
    if (clearButton->icon().isNull())
        clearButton->setText(ovTrc("tessel5", "@action:button Clear the shortcut", "Clear").toString());

    QWidget *top = q->window();
    recorder = new KeySequenceRecorder(top ? top->windowHandle() : nullptr, q);
    recorder->setModifierlessAllowed(false);
    recorder->setMultiKeyShortcutsAllowed(true);

    updateShortcutDisplay();
    reserveWidth();
    new LookWatcher(keyButton, [this]() { reserveWidth(); });

    q->setFocusProxy(keyButton);
    // A label's mnemonic gives focus only to a buddy that accepts focus; the proxy passes it on.
    q->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(keyButton, &QPushButton::clicked, q, &OvKeySequenceWidget::captureKeySequence);
    QObject::connect(clearButton, &QToolButton::clicked, q, &OvKeySequenceWidget::clearKeySequence);
    QObject::connect(recorder, &KeySequenceRecorder::currentKeySequenceChanged, q, [this]() {
        updateShortcutDisplay();
    });
    QObject::connect(recorder, &KeySequenceRecorder::recordingChanged, q, [this]() {
        if (!recorder->isRecording())
            receivedRecording();
    });
}

// Builds the button text from the recorder while it is recording and from the accepted sequence
// otherwise. With nothing stored it reads " None "; once a recording starts, " Input ... "; with
// the chord Ctrl+K taken in, " Ctrl+K ... " until the recording ends.
void OvKeySequenceWidgetPrivate::updateShortcutDisplay()
{
    const bool recording = recorder->isRecording();
    const QKeySequence shown = recording ? recorder->currentKeySequence() : keySequence;
    QString text;
    if (!shown.isEmpty())
        text = shown.toString(QKeySequence::NativeText);
    else if (recording)
        text = ovTrc("tessel5", "What the user inputs now will be taken as the new shortcut", "Input").toString();
    else
        text = ovTrc("tessel5", "No shortcut defined", "None").toString();
    if (recording)
        text += QStringLiteral(" ...");
    // A literal "&" in a key name must not become a mnemonic of the button.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The trailing blank counts in receivedRecording(): together with the " ..." added above, five
    // characters follow the sequence, and that method cuts four of them. Change the suffix or the
    // padding only together with that number.
    keyButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
}

// The button is as wide as the widest of the texts it shows without a sequence ("None" and "Input
// ..."), so that starting a recording does not make it wider and squeeze what stands beside it.
void OvKeySequenceWidgetPrivate::reserveWidth()
{
    const QString shown = keyButton->text();
    int width = 0;
    const QString placeholders[] = {
        ovTrc("tessel5", "No shortcut defined", "None").toString(),
        ovTrc("tessel5", "What the user inputs now will be taken as the new shortcut", "Input").toString()
            + QStringLiteral(" ..."),
    };
    const QSignalBlocker blocker(keyButton);
    for (const QString &text : placeholders) {
        keyButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
        width = std::max(width, keyButton->sizeHint().width());
    }
    keyButton->setText(shown);
    keyButton->setMinimumWidth(width);
}

void OvKeySequenceWidgetPrivate::receivedRecording()
{
    Q_Q(OvKeySequenceWidget);
    keyButton->setDown(false);
    // A recording that gave no sequence (Escape, focus lost) leaves everything as it was.
    if (recorder->wasCancelled()) {
        updateShortcutDisplay();
        return;
    }
    stealActions.clear();
    // The " ..." of the recording goes while the conflict questions are open.
    QString text = keyButton->text();
    // Drops the three dots and the padding blank after them: " Ctrl+A ... " becomes " Ctrl+A ",
    // and the blank that stood before the dots serves as the new padding.
    text.chop(4);
    keyButton->setText(text);
    q->setKeySequence(recorder->currentKeySequence(), OvKeySequenceWidget::ValidateSequence);
    // setKeySequence() returns without redrawing when the sequence is refused or equals the
    // current one; without this call the button would go on showing the recorded keys.
    updateShortcutDisplay();
}

// The first check collection answers for whichever action is asked about, also one that came from
// checkList. Without collections the action's own property decides, and an action that lacks the
// property counts as configurable.
bool OvKeySequenceWidgetPrivate::isShortcutConfigurable(QAction *action) const
{
    if (!checkActionCollections.isEmpty())
        return checkActionCollections.first()->isShortcutsConfigurable(action);
    const QVariant property = action->property("isShortcutConfigurable");
    return !property.isValid() || property.toBool();
}

// matches() looks one way only: Ctrl+K against "Ctrl+K, Ctrl+C" is a partial match, while the
// reverse is no match. Asking both ways catches a prefix on either side as well as equal
// sequences.
static bool shortcutsClash(const QKeySequence &a, const QKeySequence &b)
{
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

// Returns true when the sequence is refused: a clash with a non-configurable action, or the user
// kept the clashing actions' shortcuts.
bool OvKeySequenceWidgetPrivate::conflictWithLocalShortcuts(const QKeySequence &seq)
{
    Q_Q(OvKeySequenceWidget);
    QList<QAction *> candidates = checkList;
    for (OvActionCollection *collection : qAsConst(checkActionCollections))
        candidates += collection->actions();

    QList<QAction *> conflicting;
    for (QAction *action : qAsConst(candidates)) {
        if (!action || conflicting.contains(action))
            continue;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        const bool clash = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [&seq](const QKeySequence &cut) {
            return !cut.isEmpty() && shortcutsClash(cut, seq);
        });
        if (!clash)
            continue;
        if (!isShortcutConfigurable(action)) {
            const QString text =
                ovTr("tessel5",
                     "<qt>The '%1' key combination is already used by the <b>%2</b> action.<br>"
                     "Please select a different one.</qt>")
                    .subs(seq.toString(QKeySequence::NativeText))
                    .subs(OvLocalizedString::removeAcceleratorMarker(action->text()).toHtmlEscaped())
                    .toString();
            OvMessageBox::error(q, text, ovTrc("tessel5", "@title:window", "Shortcut conflict").toString(),
                                OvMessageBox::Options(1));
            return true;
        }
        conflicting.append(action);
    }
    if (conflicting.isEmpty())
        return false;

    // Each line names the shortcut that clashes, which need not be the action's first one.
    QString list;
    for (QAction *action : qAsConst(conflicting)) {
        QKeySequence clashing;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &cut : shortcuts) {
            if (!cut.isEmpty() && shortcutsClash(cut, seq)) {
                clashing = cut;
                break;
            }
        }
        list += ovTr("tessel5", "Shortcut \"%1\" of the action \"%2\"\n")
                    .subs(clashing.toString(QKeySequence::NativeText))
                    .subs(OvLocalizedString::removeAcceleratorMarker(action->text()))
                    .toString();
    }
    const int count = conflicting.size();
    const QString title = ovTrcp("tessel5", "%1 is the number of conflicts", "Shortcut Conflict", "Shortcut Conflicts")
                              .subs(count)
                              .toString();
    // The question names the action that loses its shortcut: "this action" would read as the one
    // being edited.
    const QString message =
        ovTrcp("tessel5", "%1 is the number of ambiguous shortcut clashes (hidden)",
               "The shortcut \"%2\" clashes with this shortcut:\n%3"
               "Do you want to remove it from the action \"%4\" and use \"%2\" here?",
               "The shortcut \"%2\" clashes with these shortcuts:\n%3"
               "Do you want to remove them from their actions and use \"%2\" here?")
            .subs(count)
            .subs(seq.toString(QKeySequence::NativeText))
            .subs(list)
            .subs(OvLocalizedString::removeAcceleratorMarker(conflicting.first()->text()))
            .toString();
    const OvGuiItem reassign(ovTrc("tessel5", "@action:button", "Reassign").toString());
    if (OvMessageBox::warningContinueCancel(q, message, title, reassign, OvStandardGuiItem::cancel(), QString(),
                                            OvMessageBox::Options(1))
        != OvMessageBox::Continue)
        return true;

    stealActions = conflicting;
    stealSequence = seq;
    for (QAction *action : qAsConst(stealActions))
        Q_EMIT q->stealShortcut(seq, action);
    return false;
}

bool OvKeySequenceWidgetPrivate::conflictWithStandardShortcuts(const QKeySequence &seq)
{
    Q_Q(OvKeySequenceWidget);
    const OvStandardShortcut::StandardShortcut id = OvStandardShortcut::find(seq);
    if (id == OvStandardShortcut::AccelNone)
        return false;
    // No clash for the standard action itself, nor once the user agreed to take the sequence from the
    // action that stands for that standard action here.
    if (ownStandardShortcut(OrvanPrivate::editedAction(q)) == id)
        return false;
    for (QAction *action : qAsConst(stealActions)) {
        if (stealSequence == seq && ownStandardShortcut(action) == id)
            return false;
    }
    const QString title = ovTrc("tessel5", "@title:window", "Conflict with Standard Application Shortcut").toString();
    const QString message =
        ovTr("tessel5",
             "The shortcut \"%1\" is also used for the standard action \"%2\" that some applications use.\n"
             "Do you really want to use it here as well?")
            .subs(seq.toString(QKeySequence::NativeText))
            .subs(OvStandardShortcut::label(id))
            .toString();
    const OvGuiItem reassign(ovTrc("tessel5", "@action:button", "Reassign").toString());
    return OvMessageBox::warningContinueCancel(q, message, title, reassign, OvStandardGuiItem::cancel(), QString(),
                                               OvMessageBox::Options(1))
        != OvMessageBox::Continue;
}

OvKeySequenceWidget::OvKeySequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvKeySequenceWidgetPrivate(this))
{
    d_ptr->init();
}

// Defined here and not in the header because unique_ptr can delete the private object only where
// its class is complete.
OvKeySequenceWidget::~OvKeySequenceWidget() = default;

QKeySequence OvKeySequenceWidget::keySequence() const
{
    return d_ptr->keySequence;
}

// Uses d_ptr.get() because Q_D would give a const pointer in this const method, while the conflict
// searches are not const. A user who declines the local question is not asked the one about
// standard shortcuts.
bool OvKeySequenceWidget::isKeySequenceAvailable(const QKeySequence &seq) const
{
    // The search may record steals and announce them; it changes nothing the caller can read.
    OvKeySequenceWidgetPrivate *d = d_ptr.get();
    if (seq.isEmpty())
        return true;
    if ((d->checkAgainst & LocalShortcuts) && d->conflictWithLocalShortcuts(seq))
        return false;
    if ((d->checkAgainst & StandardShortcuts) && d->conflictWithStandardShortcuts(seq))
        return false;
    return true;
}

void OvKeySequenceWidget::setCheckActionList(const QList<QAction *> &checkList)
{
    d_ptr->checkList = checkList;
}

void OvKeySequenceWidget::setCheckActionCollections(const QList<OvActionCollection *> &actionCollections)
{
    d_ptr->checkActionCollections = actionCollections;
}

void OvKeySequenceWidget::setCheckForConflictsAgainst(ShortcutTypes types)
{
    d_ptr->checkAgainst = types;
}

OvKeySequenceWidget::ShortcutTypes OvKeySequenceWidget::checkForConflictsAgainst() const
{
    return d_ptr->checkAgainst;
}

// The recorder holds this setting, and the getter reads it from there, so there is no second copy
// to keep in step. The same goes for the multi-key setting.
void OvKeySequenceWidget::setModifierlessAllowed(bool allow)
{
    d_ptr->recorder->setModifierlessAllowed(allow);
}

bool OvKeySequenceWidget::isModifierlessAllowed()
{
    return d_ptr->recorder->modifierlessAllowed();
}

void OvKeySequenceWidget::setMultiKeyShortcutsAllowed(bool allow)
{
    d_ptr->recorder->setMultiKeyShortcutsAllowed(allow);
}

bool OvKeySequenceWidget::multiKeyShortcutsAllowed() const
{
    return d_ptr->recorder->multiKeyShortcutsAllowed();
}

void OvKeySequenceWidget::setClearButtonShown(bool show)
{
    d_ptr->clearButton->setVisible(show);
}

void OvKeySequenceWidget::setComponentName(const QString &componentName)
{
    d_ptr->componentName = componentName;
}

void OvKeySequenceWidget::captureKeySequence()
{
    Q_D(OvKeySequenceWidget);
    // Fetched anew for each recording, as the widget may have got its native window or moved to
    // another window since init().
    QWidget *top = window();
    d->recorder->setWindow(top ? top->windowHandle() : nullptr);
    d->recorder->startRecording();
}

void OvKeySequenceWidget::setKeySequence(const QKeySequence &seq, Validation val)
{
    Q_D(OvKeySequenceWidget);
    // Returns before any question is asked or signal sent, so recording the current sequence again
    // is not treated as a change.
    if (seq == d->keySequence)
        return;
    if (val == ValidateSequence && !isKeySequenceAvailable(seq))
        return;
    // Steals belong to the validated sequence they made room for; a sequence set without checks
    // replaces it, and the other actions must keep their shortcuts.
    if (val == AcceptSequence)
        d->stealActions.clear();
    // Stored before the signal goes out, so a slot that calls keySequence() already reads the new
    // value.
    d->keySequence = seq;
    d->updateShortcutDisplay();
    Q_EMIT keySequenceChanged(seq);
}

void OvKeySequenceWidget::clearKeySequence()
{
    // An empty sequence would pass validation as well, but only AcceptSequence also drops the
    // pending steals when it replaces a sequence.
    setKeySequence(QKeySequence(), AcceptSequence);
}

void OvKeySequenceWidget::applyStealShortcut()
{
    Q_D(OvKeySequenceWidget);
    const QList<OvActionCollection *> changed = d->takeStolenShortcuts(nullptr, {});
    for (OvActionCollection *collection : changed)
        collection->writeSettings();
    d->stealActions.clear();
    d->stealSequence = QKeySequence();
}

QList<OvActionCollection *> OvKeySequenceWidgetPrivate::takeStolenShortcuts(OrvanPrivate::StolenShortcuts *undo,
                                                                            const std::function<bool(QAction *)> &leave)
{
    Q_Q(OvKeySequenceWidget);
    QList<OvActionCollection *> changed;
    // The edited action gets what its editors show from their owner; a clash with one of its own
    // shortcuts moved the key within it, and robbing it now would undo the user's choice.
    QAction *edited = OrvanPrivate::editedAction(q);
    for (QAction *action : qAsConst(stealActions)) {
        if (!action || action == edited || (leave && leave(action)))
            continue;
        // Only the shortcuts that clash go; the action keeps any other one, in its place.
        const QList<QKeySequence> had = OrvanPrivate::QtCompat::shortcutsByPlace(action);
        QList<QKeySequence> kept = had;
        for (QKeySequence &cut : kept) {
            if (cut.isEmpty() || shortcutsClash(cut, stealSequence))
                cut = QKeySequence();
        }
        while (!kept.isEmpty() && kept.last().isEmpty())
            kept.removeLast();
        if (undo)
            undo->append({action, had});
        action->setShortcuts(kept);
        OvActionCollection *owner = nullptr;
        for (OvActionCollection *collection : qAsConst(checkActionCollections)) {
            if (collection->actions().contains(action)) {
                owner = collection;
                break;
            }
        }
        // An action checked through the plain action list still has a collection that stores its
        // shortcut; left unsaved, its old shortcut would come back at the next start.
        if (!owner) {
            for (OvActionCollection *collection : OvActionCollection::allCollections()) {
                if (collection->actions().contains(action)) {
                    owner = collection;
                    break;
                }
            }
        }
        if (owner && !changed.contains(owner))
            changed.append(owner);
    }
    return changed;
}

namespace OrvanPrivate {

void setEditedAction(OvKeySequenceWidget *widget, QAction *action)
{
    if (widget)
        widget->setProperty(editedActionProperty, QVariant::fromValue(QPointer<QObject>(action)));
}

QAction *editedAction(const OvKeySequenceWidget *widget)
{
    return widget ? qobject_cast<QAction *>(widget->property(editedActionProperty).value<QPointer<QObject>>().data())
                  : nullptr;
}

QList<OvActionCollection *> takeStolenShortcuts(OvKeySequenceWidget *widget, StolenShortcuts *undo,
                                                const std::function<bool(QAction *)> &leave)
{
    return widget ? OvKeySequenceWidgetPrivate::get(widget)->takeStolenShortcuts(undo, leave)
                  : QList<OvActionCollection *>();
}

void restoreStolenShortcuts(const StolenShortcuts &undo)
{
    // Last robbed first: an action robbed by both editors gets what it had before either.
    for (auto it = undo.crbegin(); it != undo.crend(); ++it) {
        if (it->first)
            it->first->setShortcuts(it->second);
    }
}

} // namespace OrvanPrivate
