#include "ovshortcutwidget.h"

#include "ovkeysequencewidget.h"
#include "ovlocalizedstring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

class OvShortcutWidgetPrivate
{
public:
    explicit OvShortcutWidgetPrivate(OvShortcutWidget *q)
        : q_ptr(q)
    {
    }

    void setupUi();
    void priKeySequenceChanged(const QKeySequence &seq);
    void altKeySequenceChanged(const QKeySequence &seq);
    void leaveOtherEditor(OvKeySequenceWidget *other, const QKeySequence &seq);

    OvShortcutWidget *const q_ptr;
    QHBoxLayout *hboxLayout = nullptr;
    QLabel *priLabel = nullptr;
    OvKeySequenceWidget *priEditor = nullptr;
    QSpacerItem *spacerItem = nullptr;
    QLabel *altLabel = nullptr;
    OvKeySequenceWidget *altEditor = nullptr;
    // The list as last reported by the editors. It starts empty and has one entry while only the
    // primary has changed, so it can be shorter than the result of shortcut().
    QList<QKeySequence> cut;
    // While true, the handlers still update the list but emit nothing.
    bool holdChangedSignal = false;

    Q_DECLARE_PUBLIC(OvShortcutWidget)
};

void OvShortcutWidgetPrivate::setupUi()
{
    Q_Q(OvShortcutWidget);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("OvShortcutWidget"));
    q->resize(180, 49);

    hboxLayout = new QHBoxLayout(q);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(9, 9, 9, 9);

    priLabel = new QLabel(q);
    priLabel->setObjectName(QStringLiteral("priLabel"));
    hboxLayout->addWidget(priLabel);

    priEditor = new OvKeySequenceWidget(q);
    priEditor->setObjectName(QStringLiteral("priEditor"));
    priEditor->setMinimumSize(QSize(0, 0));
    hboxLayout->addWidget(priEditor);

    // A spacer is no QObject and has no parent; addItem() hands its ownership to the layout.
    spacerItem = new QSpacerItem(50, 31, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hboxLayout->addItem(spacerItem);

    altLabel = new QLabel(q);
    altLabel->setObjectName(QStringLiteral("altLabel"));
    hboxLayout->addWidget(altLabel);

    altEditor = new OvKeySequenceWidget(q);
    altEditor->setObjectName(QStringLiteral("altEditor"));
    altEditor->setMinimumSize(QSize(0, 0));
    hboxLayout->addWidget(altEditor);

    // The labels carry mnemonics (their first letters) so that each editor can be reached with the
    // keyboard; the texts themselves stay as the catalogues know them.
    priLabel->setText(QLatin1Char('&') + ovTr("tessel5", "Main:").toString());
    // QLabel treats the ampersand as a mnemonic only when it has a buddy. With the untranslated
    // text, Alt+M then moves the focus to the primary editor.
    priLabel->setBuddy(priEditor);
    altLabel->setText(QLatin1Char('&') + ovTr("tessel5", "Alternate:").toString());
    altLabel->setBuddy(altEditor);
}

// A key the user gives one editor leaves the other one: an action holding the same key twice would
// keep it in only one place once stored, and which one would depend on the order of the steps.
void OvShortcutWidgetPrivate::leaveOtherEditor(OvKeySequenceWidget *other, const QKeySequence &seq)
{
    if (holdChangedSignal || seq.isEmpty() || other->keySequence().isEmpty())
        return;
    if (seq.matches(other->keySequence()) == QKeySequence::NoMatch
        && other->keySequence().matches(seq) == QKeySequence::NoMatch)
        return;
    // One report follows, with both editors as they end up.
    holdChangedSignal = true;
    other->clearKeySequence();
    holdChangedSignal = false;
}

void OvShortcutWidgetPrivate::priKeySequenceChanged(const QKeySequence &seq)
{
    Q_Q(OvShortcutWidget);
    leaveOtherEditor(altEditor, seq);
    if (cut.isEmpty())
        cut.append(seq);
    else
        cut[0] = seq;
    if (!holdChangedSignal)
        Q_EMIT q->shortcutChanged(cut);
}

void OvShortcutWidgetPrivate::altKeySequenceChanged(const QKeySequence &seq)
{
    Q_Q(OvShortcutWidget);
    // The alternate keeps its place behind the primary; alone at the front it would pass for the
    // primary shortcut and be overwritten by the next primary change.
    leaveOtherEditor(priEditor, seq);
    if (cut.isEmpty())
        cut.append(QKeySequence());
    if (cut.size() == 1)
        cut.append(seq);
    else
        cut[1] = seq;
    if (!holdChangedSignal)
        Q_EMIT q->shortcutChanged(cut);
}

OvShortcutWidget::OvShortcutWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvShortcutWidgetPrivate(this))
{
    Q_D(OvShortcutWidget);
    // Must come before the connections, since it creates the editors they refer to.
    d->setupUi();
    connect(d->priEditor, &OvKeySequenceWidget::keySequenceChanged, this,
            [d](const QKeySequence &seq) { d->priKeySequenceChanged(seq); });
    connect(d->altEditor, &OvKeySequenceWidget::keySequenceChanged, this,
            [d](const QKeySequence &seq) { d->altKeySequenceChanged(seq); });
}

// Defined here and not in the header because unique_ptr needs the complete private class to delete
// it.
OvShortcutWidget::~OvShortcutWidget() = default;

void OvShortcutWidget::setModifierlessAllowed(bool allow)
{
    d_ptr->priEditor->setModifierlessAllowed(allow);
    d_ptr->altEditor->setModifierlessAllowed(allow);
}

// Asking one editor is enough, as setModifierlessAllowed() gives both the same value.
bool OvShortcutWidget::isModifierlessAllowed()
{
    return d_ptr->priEditor->isModifierlessAllowed();
}

void OvShortcutWidget::setClearButtonsShown(bool show)
{
    d_ptr->priEditor->setClearButtonShown(show);
    d_ptr->altEditor->setClearButtonShown(show);
}

// Reads the editors and not the stored list, which may have fewer than two entries.
QList<QKeySequence> OvShortcutWidget::shortcut() const
{
    return {d_ptr->priEditor->keySequence(), d_ptr->altEditor->keySequence()};
}

void OvShortcutWidget::setCheckActionList(const QList<QAction *> &checkList)
{
    d_ptr->priEditor->setCheckActionList(checkList);
    d_ptr->altEditor->setCheckActionList(checkList);
}

void OvShortcutWidget::setCheckActionCollections(const QList<OvActionCollection *> &actionCollections)
{
    d_ptr->priEditor->setCheckActionCollections(actionCollections);
    d_ptr->altEditor->setCheckActionCollections(actionCollections);
}

// The stored list is not assigned here; it follows from the changes the editors report. An entry
// missing from the argument leaves its editor untouched, so pass an empty sequence to clear one.
void OvShortcutWidget::setShortcut(const QList<QKeySequence> &cut)
{
    Q_D(OvShortcutWidget);
    // Setting the list already stored emits no signal. The comparison is exact: {A} and {A, empty}
    // count as different.
    if (cut == d->cut)
        return;
    // Without the hold, going from {A, B} to {C, D} could announce the mixed list {C, B} in
    // between.
    d->holdChangedSignal = true;
    if (!cut.isEmpty())
        d->priEditor->setKeySequence(cut.at(0));
    if (cut.size() > 1)
        d->altEditor->setKeySequence(cut.at(1));
    d->holdChangedSignal = false;
    Q_EMIT shortcutChanged(d->cut);
}

void OvShortcutWidget::clearShortcut()
{
    // An empty list would leave both editors as they are; two empty entries clear them.
    setShortcut({QKeySequence(), QKeySequence()});
}

void OvShortcutWidget::applyStealShortcut()
{
    d_ptr->priEditor->applyStealShortcut();
    d_ptr->altEditor->applyStealShortcut();
}
