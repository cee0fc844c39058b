#include "ovkeysequencewidget.h"

class OvKeySequenceWidgetPrivate
{
public:
    QKeySequence keySequence;
    OvKeySequenceWidget::ShortcutTypes checkAgainst =
        OvKeySequenceWidget::LocalShortcuts | OvKeySequenceWidget::GlobalShortcuts;
};

OvKeySequenceWidget::OvKeySequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvKeySequenceWidgetPrivate)
{
}

OvKeySequenceWidget::~OvKeySequenceWidget() = default;

QKeySequence OvKeySequenceWidget::keySequence() const { return d_ptr->keySequence; }
bool OvKeySequenceWidget::isKeySequenceAvailable(const QKeySequence &) const { return true; }
void OvKeySequenceWidget::setCheckActionList(const QList<QAction *> &) {}
void OvKeySequenceWidget::setCheckActionCollections(const QList<OvActionCollection *> &) {}
void OvKeySequenceWidget::setCheckForConflictsAgainst(ShortcutTypes types) { d_ptr->checkAgainst = types; }
OvKeySequenceWidget::ShortcutTypes OvKeySequenceWidget::checkForConflictsAgainst() const { return d_ptr->checkAgainst; }
void OvKeySequenceWidget::setModifierlessAllowed(bool) {}
bool OvKeySequenceWidget::isModifierlessAllowed() { return false; }
void OvKeySequenceWidget::setMultiKeyShortcutsAllowed(bool) {}
bool OvKeySequenceWidget::multiKeyShortcutsAllowed() const { return true; }
void OvKeySequenceWidget::setClearButtonShown(bool) {}
void OvKeySequenceWidget::setComponentName(const QString &) {}
void OvKeySequenceWidget::captureKeySequence() {}
void OvKeySequenceWidget::setKeySequence(const QKeySequence &seq, Validation)
{
    if (seq == d_ptr->keySequence)
        return;
    d_ptr->keySequence = seq;
    Q_EMIT keySequenceChanged(seq);
}
void OvKeySequenceWidget::clearKeySequence() { setKeySequence(QKeySequence(), AcceptSequence); }
void OvKeySequenceWidget::applyStealShortcut() {}
