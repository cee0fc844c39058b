/*
 * Drives an item delegate that opens an extra widget beneath a row of a tree view, and checks the
 * geometry, the signals and the lifetime of that widget. Each test builds its own View, so nothing
 * carries over between them. The tests that extend a cell first show the view and wait for it to
 * be exposed. Layout and deletion are then polled with the QTRY macros, because they may finish
 * only once the event loop has run.
 */
#include "tesseltest.h"

#include <OvExtendableItemDelegate>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

class tst_OvExtendableItemDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extendAndContract();
    void indicatorWidens();
    void rowRemovedDropsExtender();
};

namespace {

// The model is declared before the view and so is destroyed after it. The delegate is a child of
// the view and is deleted with it.
struct View {
    View()
    {
        model.setColumnCount(2);
        for (int i = 0; i < 5; ++i) {
            auto *name = new QStandardItem(QStringLiteral("row %1").arg(i));
            auto *key = new QStandardItem(QStringLiteral("Ctrl+%1").arg(i));
            // Column 1 alone carries this role; column 0 stays a plain cell for comparison in
            // indicatorWidens().
            key->setData(true, OvExtendableItemDelegate::ShowExtensionIndicatorRole);
            model.appendRow({name, key});
        }
        view.setModel(&model);
        delegate = new OvExtendableItemDelegate(&view);
        view.setItemDelegate(delegate);
        view.resize(300, 300);
    }

    QStandardItemModel model;
    QTreeView view;
    OvExtendableItemDelegate *delegate = nullptr;
};

// The label starts without a parent. extendItem() puts it into the viewport, and contracting the
// cell or removing its row deletes it, so the tests do not free it. The geometry checks count on
// its minimum height of 40.
QWidget *extender()
{
    auto *label = new QLabel(QStringLiteral("extender"));
    label->setMinimumHeight(40);
    return label;
}

} // namespace

void tst_OvExtendableItemDelegate::extendAndContract()
{
    View v;
    v.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.view));
    const QModelIndex cell = v.model.index(1, 1);
    // Both values are taken before anything is extended, as the baseline for the checks below.
    const int plainHeight = v.view.visualRect(cell).height();
    const int nextTop = v.view.visualRect(v.model.index(2, 0)).top();

    QSignalSpy created(v.delegate, &OvExtendableItemDelegate::extenderCreated);
    QSignalSpy destroyed(v.delegate, &OvExtendableItemDelegate::extenderDestroyed);
    // A QPointer turns null when the widget dies, so the deletion can be observed without touching
    // a dangling pointer.
    QPointer<QWidget> widget = extender();
    v.delegate->extendItem(widget, cell);
    QCOMPARE(created.count(), 1);
    QVERIFY(v.delegate->isExtended(cell));
    // The extended state belongs to the cell, not to its whole row.
    QVERIFY(!v.delegate->isExtended(v.model.index(1, 0)));
    QCOMPARE(widget->parentWidget(), v.view.viewport());

    // The row grows by the extender, which sits below the row's own strip, across the viewport.
    QTRY_VERIFY(widget->isVisible());
    QTRY_VERIFY(v.view.visualRect(cell).height() >= plainHeight + 40);
    QTRY_COMPARE(widget->geometry().bottom(), v.view.visualRect(cell).bottom());
    QCOMPARE(widget->width(), v.view.viewport()->width());
    // One pixel of overlap is tolerated: with a row top of 20 and a plain height of 20, the
    // extender may start at 39 or lower.
    QVERIFY(widget->geometry().top() >= v.view.visualRect(cell).top() + plainHeight - 1);
    QVERIFY(v.view.visualRect(v.model.index(2, 0)).top() >= nextTop + 40);

    v.delegate->contractItem(cell);
    QVERIFY(!v.delegate->isExtended(cell));
    // The signal has to be out when contractItem() returns, while the widget itself may be deleted
    // a little later.
    QCOMPARE(destroyed.count(), 1);
    QTRY_VERIFY(widget.isNull());
    QTRY_COMPARE(v.view.visualRect(cell).height(), plainHeight);

    v.delegate->extendItem(extender(), v.model.index(0, 1));
    v.delegate->extendItem(extender(), v.model.index(3, 1));
    v.delegate->contractAll();
    QVERIFY(!v.delegate->isExtended(v.model.index(0, 1)));
    QVERIFY(!v.delegate->isExtended(v.model.index(3, 1)));
    // One signal from the first cell plus two from contractAll().
    QCOMPARE(destroyed.count(), 3);
}

void tst_OvExtendableItemDelegate::indicatorWidens()
{
    View v;
    QStyleOptionViewItem option;
    option.initFrom(&v.view);
    const QSize without = v.delegate->sizeHint(option, v.model.index(0, 0));
    const QSize before = v.delegate->sizeHint(option, v.model.index(0, 1));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    v.delegate->setExtendPixmap(pixmap);
    v.delegate->setContractPixmap(pixmap);
    QCOMPARE(v.delegate->extendPixmap().size(), QSize(16, 16));
    // The hint must grow by at least the pixmap's 16 pixels in the column with the role, and stay
    // the same in the one without it.
    QVERIFY(v.delegate->sizeHint(option, v.model.index(0, 1)).width() >= before.width() + 16);
    QCOMPARE(v.delegate->sizeHint(option, v.model.index(0, 0)), without);
}

void tst_OvExtendableItemDelegate::rowRemovedDropsExtender()
{
    View v;
    v.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.view));
    QPointer<QWidget> widget = extender();
    v.delegate->extendItem(widget, v.model.index(2, 1));
    // The spy is attached after extending, so it counts what the row removal causes.
    QSignalSpy destroyed(v.delegate, &OvExtendableItemDelegate::extenderDestroyed);
    // No contractItem() here: the delegate has to notice the removal through the model.
    v.model.removeRow(2);
    QTRY_VERIFY(widget.isNull());
    QCOMPARE(destroyed.count(), 1);
}

TESSEL_TEST_MAIN(tst_OvExtendableItemDelegate)
#include "tst_ovextendableitemdelegate.moc"
