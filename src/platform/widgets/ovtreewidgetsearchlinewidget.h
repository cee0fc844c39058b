#ifndef OVTREEWIDGETSEARCHLINEWIDGET_H
#define OVTREEWIDGETSEARCHLINEWIDGET_H

#include "tessel_export.h"

#include <QWidget>

#include <memory>

class QTreeWidget;
class OvTreeWidgetSearchLine;
class OvTreeWidgetSearchLineWidgetPrivate;

/**
 * A labelled search line ("Search:") over a tree widget, ready to be put above the tree.
 */
class TESSEL_EXPORT OvTreeWidgetSearchLineWidget : public QWidget
{
    Q_OBJECT

public:
    /// A search line filtering @p treeWidget (may be null and set later on searchLine()).
    explicit OvTreeWidgetSearchLineWidget(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    ~OvTreeWidgetSearchLineWidget() override;

    /// The search line; made on first use through createSearchLine().
    OvTreeWidgetSearchLine *searchLine() const;

protected:
    /// Makes the search line; subclasses may return a subclass of OvTreeWidgetSearchLine.
    virtual OvTreeWidgetSearchLine *createSearchLine(QTreeWidget *treeWidget) const;

private:
    Q_DECLARE_PRIVATE(OvTreeWidgetSearchLineWidget)
    std::unique_ptr<OvTreeWidgetSearchLineWidgetPrivate> const d_ptr;
};

#endif
