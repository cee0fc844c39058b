/*
 * Attaches a search line to a small tree and checks which items it hides while text, columns, item
 * filter or the tree itself change. The tests read the outcome from each item's own hidden flag
 * through Tree::visible(), so they need no shown window. An item stays when its text and the item
 * filter, if one is set, both accept it, or when it is kept as the parent of such an item. Changes
 * to the line take effect at once, while for items added later the test waits for the filtering.
 */
#include "tesseltest.h"

#include <OvTreeWidgetSearchLine>
#include <OvTreeWidgetSearchLineWidget>

#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// A small tree: two groups with leaves, the second column holding a key.
struct Tree {
    // Each item is given its parent when it is made and so belongs to the tree, which deletes it.
    // The seven names come in the order in which visible() lists them.
    Tree()
    {
        tree.setColumnCount(2);
        fruit = new QTreeWidgetItem(&tree, {QStringLiteral("Fruit")});
        new QTreeWidgetItem(fruit, {QStringLiteral("Apple"), QStringLiteral("Ctrl+A")});
        new QTreeWidgetItem(fruit, {QStringLiteral("Banana"), QStringLiteral("Ctrl+B")});
        auto *tools = new QTreeWidgetItem(&tree, {QStringLiteral("Tools")});
        auto *saws = new QTreeWidgetItem(tools, {QStringLiteral("Saws")});
        new QTreeWidgetItem(saws, {QStringLiteral("Band saw"), QStringLiteral("Alt+S")});
        new QTreeWidgetItem(tools, {QStringLiteral("Hammer"), QStringLiteral("Ctrl+H")});
    }

    // Lists names from top to bottom by each item's own flag. A child whose parent is hidden still
    // counts as visible here if it is not hidden itself.
    QStringList visible() const
    {
        QStringList names;
        // The iterator takes only a non-const tree; nothing is changed through it.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it) {
            if (!(*it)->isHidden())
                names << (*it)->text(0);
        }
        return names;
    }

    QTreeWidget tree;
    // Kept so that newItemsAreFiltered() can add leaves to this group.
    QTreeWidgetItem *fruit = nullptr;
};

} // namespace

class tst_OvTreeWidgetSearchLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filter_data();
    void filter();
    void hiddenChangedSignals();
    void itemFilter();
    void chosenColumnsReadTheItemsData();
    void newItemsAreFiltered();
    void lineWidget();
};

// An empty list of columns means that all columns are searched. Matching ignores case, as "band"
// finds "Band saw".
void tst_OvTreeWidgetSearchLine::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<bool>("keepParents");
    QTest::addColumn<QStringList>("visible");

    const QStringList all{"Fruit", "Apple", "Banana", "Tools", "Saws", "Band saw", "Hammer"};
    QTest::newRow("empty shows all") << "" << QList<int>() << true << all;
    // Only the leaf matches; Saws and Tools stay because they lead to it.
    QTest::newRow("leaf keeps its parents") << "band" << QList<int>() << true
                                            << QStringList({"Tools", "Saws", "Band saw"});
    // It does not work downwards: a matching group does not bring its leaves along, so Apple and
    // Banana are hidden.
    QTest::newRow("group alone") << "fruit" << QList<int>() << true << QStringList({"Fruit"});
    QTest::newRow("leaves in two groups") << "an" << QList<int>() << true
                                          << QStringList({"Fruit", "Banana", "Tools", "Saws", "Band saw"});
    QTest::newRow("second column") << "ctrl+h" << QList<int>() << true << QStringList({"Tools", "Hammer"});
    // The same text as in the row above, but column 0 holds only names, so nothing matches.
    QTest::newRow("columns chosen") << "ctrl+h" << QList<int>{0} << true << QStringList();
    // Without parents kept, a match stays unhidden itself while its hidden parent takes it out of view.
    QTest::newRow("without parents") << "apple" << QList<int>() << false << QStringList({"Apple"});
    QTest::newRow("no match") << "pear" << QList<int>() << true << QStringList();
}

void tst_OvTreeWidgetSearchLine::filter()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, columns);
    QFETCH(bool, keepParents);
    QFETCH(QStringList, visible);

    Tree t;
    // Declared after the tree and so destroyed before it, while the tree it points to still
    // exists.
    OvTreeWidgetSearchLine line(nullptr, &t.tree);
    line.setSearchColumns(columns);
    line.setKeepParentsVisible(keepParents);
    QTest::keyClicks(&line, text);
    QCOMPARE(t.visible(), visible);
    line.clear();
    // An empty line brings back all seven items, whatever columns and parent setting the row used.
    QCOMPARE(t.visible().size(), 7);
}

void tst_OvTreeWidgetSearchLine::hiddenChangedSignals()
{
    Tree t;
    OvTreeWidgetSearchLine line(nullptr, &t.tree);
    QSignalSpy hidden(&line, &OvTreeWidgetSearchLine::hiddenChanged);
    // Apple matches and Fruit stays as its parent. That leaves Banana, Tools, Saws, Band saw and
    // Hammer, five items, to be hidden.
    line.setText(QStringLiteral("Apple"));
    // Banana and the whole of Tools are hidden, each reported once.
    QCOMPARE(hidden.count(), 5);
    for (const auto &args : hidden)
        QCOMPARE(args.at(1).toBool(), true);
    hidden.clear();
    // The shorter text matches the same item, so no flag changes and no signal may come. Signals
    // tell of changes, not of filter runs.
    line.setText(QStringLiteral("Appl"));
    QCOMPARE(hidden.count(), 0);
    line.setText(QString());
    QCOMPARE(hidden.count(), 5);

    // Moving to another tree shows all items of the first again.
    line.setText(QStringLiteral("Apple"));
    QTreeWidget other;
    line.setTreeWidget(&other);
    QCOMPARE(t.visible().size(), 7);
}

namespace {

// An item that shows a text in its second column without storing one.
class ComputedItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // text(1) goes through here and gives Ctrl+K, although the item stores nothing in that column.
    // Other columns and roles keep the stored data.
    QVariant data(int column, int role) const override
    {
        if (column == 1 && role == Qt::DisplayRole)
            return QStringLiteral("Ctrl+K");
        return QTreeWidgetItem::data(column, role);
    }
};

} // namespace

void tst_OvTreeWidgetSearchLine::chosenColumnsReadTheItemsData()
{
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto *computed = new ComputedItem(&tree, {QStringLiteral("Kill")});
    auto *stored = new QTreeWidgetItem(&tree, {QStringLiteral("Copy"), QStringLiteral("Ctrl+C")});
    // The case under test: the item counts one column but shows two. A search that stopped at
    // columnCount() would miss the key.
    QCOMPARE(computed->columnCount(), 1);
    OvTreeWidgetSearchLine line(nullptr, &tree);
    line.setSearchColumns({1});
    line.setText(QStringLiteral("ctrl+k"));
    QVERIFY(!computed->isHidden());
    QVERIFY(stored->isHidden());
    line.setText(QStringLiteral("ctrl+c"));
    QVERIFY(computed->isHidden());
    QVERIFY(!stored->isHidden());
}

void tst_OvTreeWidgetSearchLine::itemFilter()
{
    Tree t;
    OvTreeWidgetSearchLine line(nullptr, &t.tree);
    line.setText(QStringLiteral("a"));
    // Text and filter must both accept an item. Saws and Band saw contain an "a" but have no key
    // that starts with Ctrl, so they go, while Fruit and Tools stay only as parents.
    line.setItemFilter([](const QTreeWidgetItem *item) { return item->text(1).startsWith(QLatin1String("Ctrl")); });
    QVERIFY(line.hasItemFilter());
    QCOMPARE(t.visible(), QStringList({"Fruit", "Apple", "Banana", "Tools", "Hammer"}));
    // An empty function removes the filter, and the text "a" alone decides again.
    line.setItemFilter(OvTreeWidgetSearchLine::ItemFilter());
    QCOMPARE(t.visible(), QStringList({"Fruit", "Apple", "Banana", "Tools", "Saws", "Band saw", "Hammer"}));
    line.setText(QStringLiteral("saw"));
    QCOMPARE(t.visible(), QStringList({"Tools", "Saws", "Band saw"}));
}

void tst_OvTreeWidgetSearchLine::newItemsAreFiltered()
{
    Tree t;
    OvTreeWidgetSearchLine line(nullptr, &t.tree);
    line.setText(QStringLiteral("Apple"));
    new QTreeWidgetItem(t.fruit, {QStringLiteral("Cherry")});
    new QTreeWidgetItem(t.fruit, {QStringLiteral("Apple pie")});
    // The new items are not expected to be filtered as soon as they are added, so the check is
    // repeated until Cherry is hidden and Apple pie is left.
    QTRY_COMPARE(t.visible(), QStringList({"Fruit", "Apple", "Apple pie"}));
}

void tst_OvTreeWidgetSearchLine::lineWidget()
{
    Tree t;
    OvTreeWidgetSearchLineWidget widget(nullptr, &t.tree);
    OvTreeWidgetSearchLine *line = widget.searchLine();
    QVERIFY(line);
    QCOMPARE(line->treeWidget(), &t.tree);
    // Asking again must give the same line and not create a second one.
    QCOMPARE(widget.searchLine(), line);
    auto *label = widget.findChild<QLabel *>();
    // Because the line is the label's buddy, the label's shortcut, Alt+E, moves the focus into it.
    QCOMPARE(label->buddy(), line);
    QCOMPARE(label->text(), QStringLiteral("S&earch:"));
    QTest::keyClicks(line, QStringLiteral("hammer"));
    QCOMPARE(t.visible(), QStringList({"Tools", "Hammer"}));
}

TESSEL_TEST_MAIN(tst_OvTreeWidgetSearchLine)
#include "tst_ovtreewidgetsearchline.moc"
