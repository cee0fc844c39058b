#include "ovkeysequencewidget.h"

#include "keysequencerecorder.h"
#include "ovacceleratormanager.h"
#include "ovactioncollection.h"
#include "ovguiitem.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "ovstandardshortcut.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVariant>

class OvKeySequenceWidgetPrivate
{
public:
    explicit OvKeySequenceWidgetPrivate(OvKeySequenceWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void updateShortcutDisplay();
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
    keyButton->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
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
    text.chop(4);
    keyButton->setText(text);
    q->setKeySequence(recorder->currentKeySequence(), OvKeySequenceWidget::ValidateSequence);
    updateShortcutDisplay();
}

bool OvKeySequenceWidgetPrivate::isShortcutConfigurable(QAction *action) const
{
    if (!checkActionCollections.isEmpty())
        return checkActionCollections.first()->isShortcutsConfigurable(action);
    const QVariant property = action->property("isShortcutConfigurable");
    return !property.isValid() || property.toBool();
}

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

    QString list;
    for (QAction *action : qAsConst(conflicting)) {
        list += ovTr("tessel5", "Shortcut '%1' for action '%2'\n")
                    .subs(action->shortcut().toString(QKeySequence::NativeText))
                    .subs(OvLocalizedString::removeAcceleratorMarker(action->text()))
                    .toString();
    }
    const int count = conflicting.size();
    const QString title = ovTrcp("tessel5", "%1 is the number of conflicts", "Shortcut Conflict", "Shortcut Conflicts")
                              .subs(count)
                              .toString();
    const QString message =
        ovTrcp("tessel5", "%1 is the number of ambiguous shortcut clashes (hidden)",
               "The \"%2\" shortcut is ambiguous with the following shortcut.\n"
               "Do you want to assign an empty shortcut to this action?\n%3",
               "The \"%2\" shortcut is ambiguous with the following shortcuts.\n"
               "Do you want to assign an empty shortcut to these actions?\n%3")
            .subs(count)
            .subs(seq.toString(QKeySequence::NativeText))
            .subs(list)
            .toString();
    const OvGuiItem reassign(ovTrc("tessel5", "@action:button", "Reassign").toString());
    if (OvMessageBox::warningContinueCancel(q, message, title, reassign, OvStandardGuiItem::cancel(), QString(),
                                            OvMessageBox::Options(1))
        != OvMessageBox::Continue)
        return true;

    stealActions = conflicting;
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
    const QString title = ovTrc("tessel5", "@title:window", "Conflict with Standard Application Shortcut").toString();
    const QString message =
        ovTr("tessel5",
             "The '%1' key combination is also used for the standard action \"%2\" that some applications use.\n"
             "Do you really want to use it as a global shortcut as well?")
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

OvKeySequenceWidget::~OvKeySequenceWidget() = default;

QKeySequence OvKeySequenceWidget::keySequence() const
{
    return d_ptr->keySequence;
}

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
    QWidget *top = window();
    d->recorder->setWindow(top ? top->windowHandle() : nullptr);
    d->recorder->startRecording();
}

void OvKeySequenceWidget::setKeySequence(const QKeySequence &seq, Validation val)
{
    Q_D(OvKeySequenceWidget);
    if (seq == d->keySequence)
        return;
    if (val == ValidateSequence && !isKeySequenceAvailable(seq))
        return;
    // Steals belong to the validated sequence they made room for; a sequence set without checks
    // replaces it, and the other actions must keep their shortcuts.
    if (val == AcceptSequence)
        d->stealActions.clear();
    d->keySequence = seq;
    d->updateShortcutDisplay();
    Q_EMIT keySequenceChanged(seq);
}

void OvKeySequenceWidget::clearKeySequence()
{
    setKeySequence(QKeySequence(), AcceptSequence);
}

void OvKeySequenceWidget::applyStealShortcut()
{
    Q_D(OvKeySequenceWidget);
    QList<OvActionCollection *> changed;
    for (QAction *action : qAsConst(d->stealActions)) {
        // Only the clashing shortcut moves over; the action keeps its other one.
        QList<QKeySequence> kept = action->shortcuts();
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [d](const QKeySequence &cut) { return cut.isEmpty() || shortcutsClash(cut, d->keySequence); }),
                   kept.end());
        action->setShortcuts(kept);
        OvActionCollection *owner = nullptr;
        for (OvActionCollection *collection : qAsConst(d->checkActionCollections)) {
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
    for (OvActionCollection *collection : qAsConst(changed))
        collection->writeSettings();
    d->stealActions.clear();
}
