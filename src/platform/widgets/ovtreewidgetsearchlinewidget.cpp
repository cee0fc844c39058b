/*
 * Puts a "Search:" label and a search line side by side. The constructor makes only the label;
 * searchLine() makes the line on first use, either by a caller or by a timer on the next turn of
 * the event loop, and returns the same one afterwards.
 */
#include "ovtreewidgetsearchlinewidget.h"

#include "ovlocalizedstring.h"
#include "ovtreewidgetsearchline.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

class OvTreeWidgetSearchLineWidgetPrivate
{
public:
    QPointer<QTreeWidget> treeWidget;
    QHBoxLayout *layout = nullptr;
    QLabel *label = nullptr;
    // Mutable because the const searchLine() fills it on first use.
    mutable OvTreeWidgetSearchLine *searchLine = nullptr;
};

OvTreeWidgetSearchLineWidget::OvTreeWidgetSearchLineWidget(QWidget *parent, QTreeWidget *treeWidget)
    : QWidget(parent)
    , d_ptr(new OvTreeWidgetSearchLineWidgetPrivate)
{
    Q_D(OvTreeWidgetSearchLineWidget);
    d->treeWidget = treeWidget;
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->label = new QLabel(ovTrc("tessel5", "@label:textbox", "S&earch:").toString(), this);
    d->label->setObjectName(QStringLiteral("searchLabel"));
    d->layout->addWidget(d->label);
    // The line is made after construction so that a subclass's createSearchLine() is the one used.
    QTimer::singleShot(0, this, [this]() { searchLine(); });
}

OvTreeWidgetSearchLineWidget::~OvTreeWidgetSearchLineWidget() = default;

OvTreeWidgetSearchLine *OvTreeWidgetSearchLineWidget::searchLine() const
{
    Q_D(const OvTreeWidgetSearchLineWidget);
    if (!d->searchLine) {
        auto *self = const_cast<OvTreeWidgetSearchLineWidget *>(this);
        // The guarded pointer yields null if the tree was destroyed in the meantime. The returned
        // line is used at once, so an override must not return null.
        d->searchLine = createSearchLine(d->treeWidget);
        // An override may have given the line another parent or none.
        d->searchLine->setParent(self);
        d->searchLine->setObjectName(QStringLiteral("searchLine"));
        // Lets the label's mnemonic move the focus to the line.
        d->label->setBuddy(d->searchLine);
        d->layout->addWidget(d->searchLine, 1);
        self->setFocusProxy(d->searchLine);
        // A child added to a parent that is already visible stays hidden until it is shown.
        d->searchLine->show();
    }
    return d->searchLine;
}

OvTreeWidgetSearchLine *OvTreeWidgetSearchLineWidget::createSearchLine(QTreeWidget *treeWidget) const
{
    return new OvTreeWidgetSearchLine(const_cast<OvTreeWidgetSearchLineWidget *>(this), treeWidget);
}
