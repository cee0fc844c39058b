/*
 * Gives list entries their common look and behaviour: paint() draws just the background, and real
 * widgets on top of it, a label and a tool bar, show the content. Subclasses supply the text, the
 * indent and the button states, which placeItemWidgets() asks for each time it lays out an entry.
 * AboutListGeometry turns text and indent into positions. An address travels from setLinkButton()
 * into the action's data and from there to launchUrl() when the button is triggered.
 */
#include "ovaboutapplicationlistdelegate_p.h"

#include "ovtoolbar.h"
#include "safetext_p.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QUrl>

namespace OrvanPrivate
{
OvAboutApplicationListDelegate::OvAboutApplicationListDelegate(QAbstractItemView *itemView, QObject *parent)
    : OvWidgetItemDelegate(itemView, parent)
{
}

void OvAboutApplicationListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_Widget, &option, painter, option.widget);
}

int OvAboutApplicationListDelegate::entryIndent(const QStyleOptionViewItem &) const
{
    return 0;
}

AboutListGeometry OvAboutApplicationListDelegate::entryGeometry(const QStyleOptionViewItem &option,
                                                                const QModelIndex &index) const
{
    return AboutListGeometry(option, itemView(), entryText(index), entryIndent(option));
}

QLabel *OvAboutApplicationListDelegate::makeEntryLabel(const QString &objectName) const
{
    auto *label = new QLabel(itemView());
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    return label;
}

OvToolBar *OvAboutApplicationListDelegate::makeButtonRow(const QString &objectName) const
{
    auto *toolBar = new OvToolBar(itemView(), false, false);
    toolBar->setObjectName(objectName);
    // One connection serves the whole row, because the triggered action brings its own address.
    connect(toolBar, &QToolBar::actionTriggered, this, &OvAboutApplicationListDelegate::launchUrl);
    return toolBar;
}

void OvAboutApplicationListDelegate::setLinkButton(QAction *button, bool shown, const QString &address,
                                                   const QString &toolTip)
{
    // The person delegate looks buttons up with QList::value(), which gives null for a position
    // the list does not have.
    if (!button)
        return;
    if (shown) {
        button->setToolTip(toolTip);
        button->setData(address);
    }
    button->setVisible(shown);
}

void OvAboutApplicationListDelegate::placeItemWidgets(const QList<QWidget *> &widgets,
                                                      const QStyleOptionViewItem &option,
                                                      const QPersistentModelIndex &index) const
{
    // Positions 0 and 1 are read below, so a shorter list would be out of range.
    if (!index.isValid() || widgets.size() < 2)
        return;
    const QString text = entryText(index);
    const AboutListGeometry geometry(option, itemView(), text, entryIndent(option));

    auto *label = qobject_cast<QLabel *>(widgets.at(0));
    if (label) {
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->move(geometry.left, geometry.top);
        // Both edges are inclusive, hence the + 1. With a font height of 16, h2 is 8 and top is 4:
        // text 32 high gives a label of 40, the buttons start at 44, and their 32 end at 76, which
        // is exactly contentHeight (32 + 32 + 12). These numbers have to change together with the
        // geometry's.
        label->resize(geometry.right - geometry.left + 1, geometry.h2 + geometry.textHeight);
        label->setWordWrap(true);
        label->setContentsMargins(0, 0, 0, 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setForegroundRole(QPalette::WindowText);
        label->setText(text);
    }

    auto *toolBar = qobject_cast<OvToolBar *>(widgets.at(1));
    if (toolBar) {
        toolBar->setIconSize(QSize(22, 22));
        toolBar->setContentsMargins(0, 0, 0, 0);
        toolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        updateButtons(toolBar->actions(), index);
        toolBar->resize(toolBar->sizeHint().width(), 32);
        toolBar->move(geometry.left, geometry.top + (label ? label->height() : 0));
        toolBar->show();
    }

    if (QAbstractItemView *view = itemView())
        view->reset();
}

void OvAboutApplicationListDelegate::launchUrl(QAction *action) const
{
    const QString url = action->data().toString();
    // An action whose data was never set yields an empty string and opens nothing.
    if (!url.isEmpty())
        SafeText::openUrl(QUrl(url));
}
} // namespace OrvanPrivate
