#include "ovshortcutwidget.h"

class OvShortcutWidgetPrivate
{
public:
    QList<QKeySequence> cut;
};

OvShortcutWidget::OvShortcutWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvShortcutWidgetPrivate)
{
}

OvShortcutWidget::~OvShortcutWidget() = default;

void OvShortcutWidget::setModifierlessAllowed(bool) {}
bool OvShortcutWidget::isModifierlessAllowed() { return false; }
void OvShortcutWidget::setClearButtonsShown(bool) {}
QList<QKeySequence> OvShortcutWidget::shortcut() const { return {QKeySequence(), QKeySequence()}; }
void OvShortcutWidget::setCheckActionList(const QList<QAction *> &) {}
void OvShortcutWidget::setCheckActionCollections(const QList<OvActionCollection *> &) {}
void OvShortcutWidget::setShortcut(const QList<QKeySequence> &) {}
void OvShortcutWidget::clearShortcut() { setShortcut(QList<QKeySequence>()); }
void OvShortcutWidget::applyStealShortcut() {}
