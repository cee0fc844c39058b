/*
 * Checks a delegate that puts real widgets on the rows of a list view. CountingDelegate overrides
 * the two hooks: one creates a label and a button for a row, the other fills in the text and sets
 * their geometry. The tests show a view, wait until a label with the wanted text turns up, and
 * then compare counters, positions or guarded pointers. Because the text is set during placement
 * only, finding a label by its text means that its row has been placed.
 */
#include "tesseltest.h"

#include <OvWidgetItemDelegate>

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>

// One label and one button per row; counts the calls the delegate makes.
class CountingDelegate : public OvWidgetItemDelegate
{
public:
    using OvWidgetItemDelegate::OvWidgetItemDelegate;

    // Both counters are mutable because the hooks that raise them are const.
    mutable int made = 0;
    mutable int placed = 0;

    // Rows of 40 pixels make the eight rows of widgetsFollowRows() 320 high in a view of 120, so
    // there is something to scroll.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(100, 40); }
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}

protected:
    // The widgets are returned without a parent; the tests later find them below the viewport, so
    // the base class takes them over. Their order is a contract with placeItemWidgets(), which
    // casts entry 0 to a label and treats entry 1 as the button.
    QList<QWidget *> makeItemWidgets(const QModelIndex &) const override
    {
        ++made;
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("rowLabel"));
        auto *button = new QPushButton(QStringLiteral("Go"));
        button->setObjectName(QStringLiteral("rowButton"));
        return {label, button};
    }
    void placeItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &,
                          const QPersistentModelIndex &index) const override
    {
        // Geometry is given relative to the row, not the viewport: the label of a row whose top
        // left is (0, 40) ends up at (5, 42).
        ++placed;
        static_cast<QLabel *>(widgets.at(0))->setText(index.data().toString());
        widgets.at(0)->setGeometry(5, 2, 60, 20);
        widgets.at(1)->setGeometry(70, 2, 25, 20);
        // Like the about lists, placement asks the view to lay out again; this must not loop.
        itemView()->reset();
    }
};

// A list view of the given rows with a counting delegate, not yet shown.
struct DelegateList {
    explicit DelegateList(const QStringList &rows)
        : model(rows)
        , delegate(&view)
    {
        view.setModel(&model);
        view.setItemDelegate(&delegate);
    }

    // The order of these members matters: they are destroyed in reverse, so the delegate goes
    // before the view it works on, and the view before its model.
    QStringListModel model;
    QListView view;
    CountingDelegate delegate;
};

class WidgetItemDelegateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widgetsFollowRows();
    void modelChanges();
    void noEndlessLayout();
    void deletingDelegateDeletesWidgets();

private:
    // Returns null while no row shows the text, which lets QTRY_VERIFY call it again and again
    // until the row is placed.
    static QLabel *labelFor(QListView &view, const QString &text)
    {
        for (QLabel *label : view.viewport()->findChildren<QLabel *>(QStringLiteral("rowLabel"))) {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }
};

void WidgetItemDelegateTest::widgetsFollowRows()
{
    DelegateList list({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                       QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")});
    QListView &view = list.view;
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(200, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTRY_VERIFY(labelFor(view, QStringLiteral("h")));
    // One set of widgets per row, including the rows below the visible part, which holds about
    // three.
    QCOMPARE(list.delegate.made, 8);
    // Widgets sit at their place relative to their row.
    QLabel *b = labelFor(view, QStringLiteral("b"));
    QTRY_COMPARE(b->pos(), view.visualRect(list.model.index(1)).topLeft() + QPoint(5, 2));

    // Scrolling moves them with the rows.
    view.verticalScrollBar()->setValue(50);
    // Scrolled by 50, row 1 moves from y 40 to y -10 and its label to -8. The count staying at 8
    // shows that widgets are moved and not made anew.
    QTRY_COMPARE(b->pos(), view.visualRect(list.model.index(1)).topLeft() + QPoint(5, 2));
    QCOMPARE(list.delegate.made, 8);
}

void WidgetItemDelegateTest::modelChanges()
{
    DelegateList list({QStringLiteral("a"), QStringLiteral("b")});
    QListView &view = list.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(labelFor(view, QStringLiteral("b")));

    QPointer<QLabel> b = labelFor(view, QStringLiteral("b"));
    list.model.removeRows(1, 1);
    // The guarded pointer turns null when the label is destroyed, so this waits for the deletion
    // and not just for hiding.
    QTRY_VERIFY(!b);
    list.model.insertRows(1, 1);
    list.model.setData(list.model.index(1), QStringLiteral("new"));
    QTRY_VERIFY(labelFor(view, QStringLiteral("new")));
    // Two rows must mean two labels: none may be left over from the removed row.
    QCOMPARE(view.viewport()->findChildren<QLabel *>(QStringLiteral("rowLabel")).size(), 2);
}

void WidgetItemDelegateTest::noEndlessLayout()
{
    DelegateList list({QStringLiteral("a"), QStringLiteral("b")});
    QListView &view = list.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(labelFor(view, QStringLiteral("b")));
    // The first wait lets the layouts caused by showing the view settle. After that the counter
    // must stand still for 200 ms, although each placement has called reset().
    QTest::qWait(100);
    const int placed = list.delegate.placed;
    QTest::qWait(200);
    QCOMPARE(list.delegate.placed, placed);
}

void WidgetItemDelegateTest::deletingDelegateDeletesWidgets()
{
    QStringListModel model({QStringLiteral("a")});
    QListView view;
    view.setModel(&model);
    // Made on the heap so that it can be deleted while the view is still alive.
    auto *delegate = new CountingDelegate(&view);
    view.setItemDelegate(delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(labelFor(view, QStringLiteral("a")));
    QPointer<QLabel> a = labelFor(view, QStringLiteral("a"));
    QCOMPARE(delegate->itemView(), &view);
    delete delegate;
    // Checked without a wait, so the widgets must be gone when the delegate's destructor returns;
    // deleteLater() would be too late.
    QVERIFY(!a);
}

TESSEL_TEST_MAIN(WidgetItemDelegateTest)
#include "tst_ovwidgetitemdelegate.moc"
