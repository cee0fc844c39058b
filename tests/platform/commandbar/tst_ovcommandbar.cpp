/*
 * Opens a command bar over a small window of actions, types into its search line and checks which
 * actions it lists, in what order, and which one runs. Most tests build a Fixture, send keys to
 * the search line and read the result back from the view's model, so the whole path from typed
 * text to triggered action is covered. Signal spies on the actions tell whether something ran. The
 * last two tests build their own actions, because ranking and check states need special ones.
 */
#include "tesseltest.h"

#include "ovcommandbar.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeView>

namespace {

// Must be the role under which the bar's model hands out the group name; the tests reach it by
// number.
const int GroupNameRole = Qt::UserRole + 1;

// A window with two groups of actions, among them some the bar must not offer.
class Fixture
{
public:
    Fixture()
    {
        window.resize(800, 600);
        window.show();
        // Parents the action to the window, which frees it, and returns it so that a call can go
        // on with a shortcut or a state.
        auto add = [this](const QString &text, QList<QAction *> &group) {
            auto *action = new QAction(text, &window);
            group.append(action);
            return action;
        };
        add(QStringLiteral("&New"), file);
        add(QStringLiteral("&Open…"), file)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        add(QStringLiteral("&Close"), file);
        add(QStringLiteral("&Save"), file);
        add(QStringLiteral("Save &As…"), file);
        // This entry and the next three must not be offered: one disabled, one separator, one
        // without text, one hidden. Of the twelve actions that leaves eight rows.
        add(QStringLiteral("&Print…"), file)->setEnabled(false);
        add(QString(), file)->setSeparator(true);
        add(QString(), file);
        add(QStringLiteral("Secret"), file)->setVisible(false);
        add(QStringLiteral("&Undo"), edit);
        add(QStringLiteral("Select &All"), edit);
        add(QStringLiteral("Configure Keyboard Shortcuts…"), edit);
        bar.reset(new OvCommandBar(&window));
        bar->setActions({{QStringLiteral("File"), file}, {QStringLiteral("Edit"), edit}});
    }

    // Searches by the raw text with its accelerator marker, "&Undo" and not "Undo" as the bar
    // shows it. Gives null when no action has that text.
    QAction *action(const QString &text) const
    {
        for (QAction *a : file + edit) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

    // Reads the first column from top to bottom, so a comparison checks the order of the matches
    // as well as the choice.
    QStringList visibleTexts() const
    {
        QStringList texts;
        const QAbstractItemModel *model = bar->view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 0).data().toString());
        return texts;
    }

    // The current index may lie in another column, hence the step to column 0. Without a current
    // row the text is empty, which filter() relies on when nothing matches.
    QString currentText() const { return bar->view()->currentIndex().siblingAtColumn(0).data().toString(); }

    QWidget window;
    QList<QAction *> file;
    QList<QAction *> edit;
    // Declared last and so destroyed first, while the window it was built on still exists.
    std::unique_ptr<OvCommandBar> bar;
};

} // namespace

class TestOvCommandBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void offersRunnableActionsInOrder();
    void showsGroupAndShortcut();
    void filter_data();
    void filter();
    void enterRunsSelectedAction_data();
    void enterRunsSelectedAction();
    void escapeCloses();
    void arrowsMoveSelectionWithinBounds();
    void clickRunsAction();
    void modalRun();
    void deletedActionIsSkipped();
    void ownWordsBeforeNames_data();
    void ownWordsBeforeNames();
    void checkableShowsState();
};

void TestOvCommandBar::offersRunnableActionsInOrder()
{
    Fixture f;
    QCOMPARE(f.visibleTexts(),
             (QStringList{"New", "Open…", "Close", "Save", "Save As…", "Undo", "Select All",
                          "Configure Keyboard Shortcuts…"}));
}

void TestOvCommandBar::showsGroupAndShortcut()
{
    Fixture f;
    const QAbstractItemModel *model = f.bar->view()->model();
    // Rows count offered actions over all groups: New is 0, Open 1, Close 2, Save 3, Save As 4,
    // and Undo, the first of the second group, is 5.
    QCOMPARE(model->index(1, 0).data(GroupNameRole).toString(), QStringLiteral("File"));
    QCOMPARE(model->index(5, 0).data(GroupNameRole).toString(), QStringLiteral("Edit"));
    QCOMPARE(model->index(1, 1).data().toString(),
             QKeySequence(QStringLiteral("Ctrl+O")).toString(QKeySequence::NativeText));
}

void TestOvCommandBar::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // "Select" starts with the typed letters, "Close" has them inside, and "Save" has an s and a
    // later e, so they rank in that order.
    QTest::newRow("word starts before inner substrings before scattered letters")
        << "se" << QStringList{"Select All", "Close", "Save", "Save As…"};
    // "Select All" matches by its initials S and A and comes behind the two texts that contain
    // "sa".
    QTest::newRow("initials after substrings") << "sa" << QStringList{"Save", "Save As…", "Select All"};
    QTest::newRow("initials of several words") << "cks" << QStringList{"Configure Keyboard Shortcuts…"};
    QTest::newRow("case does not matter") << "UNDO" << QStringList{"Undo"};
    QTest::newRow("accelerator marker is not part of the text") << "open" << QStringList{"Open…"};
    QTest::newRow("blanks around the text") << "  undo " << QStringList{"Undo"};
    QTest::newRow("disabled action is not found") << "print" << QStringList{};
    QTest::newRow("hidden action is not found") << "secret" << QStringList{};
    QTest::newRow("nothing matches") << "xyz" << QStringList{};
}

void TestOvCommandBar::filter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Fixture f;
    f.bar->show();
    QTest::keyClicks(f.bar->searchLine(), typed);
    QCOMPARE(f.visibleTexts(), expected);
    // The best match is selected, ready for Enter.
    QCOMPARE(f.currentText(), expected.value(0));
}

void TestOvCommandBar::enterRunsSelectedAction_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first match") << "undo" << 0 << "&Undo";
    // Typing "save" lists Save and Save As; one step down reaches the second. The expected text
    // keeps its marker because it is compared with QAction::text().
    QTest::newRow("second match") << "save" << 1 << "Save &As…";
    QTest::newRow("no filter, third entry") << "" << 2 << "&Close";
}

void TestOvCommandBar::enterRunsSelectedAction()
{
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, expected);
    Fixture f;
    QList<QSignalSpy *> spies;
    // Every action gets a spy, so the test also notices an action that ran without being chosen.
    for (QAction *a : f.file + f.edit)
        spies.append(new QSignalSpy(a, &QAction::triggered));
    f.bar->show();
    QTest::keyClicks(f.bar->searchLine(), typed);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(f.bar->searchLine(), Qt::Key_Down);
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Return);
    QVERIFY(!f.bar->isVisible());
    // Joined in the same order as for the spies, so spy i belongs to action i.
    const QList<QAction *> all = f.file + f.edit;
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(spies.at(i)->count(), all.at(i)->text() == expected ? 1 : 0);
    qDeleteAll(spies);
}

void TestOvCommandBar::escapeCloses()
{
    Fixture f;
    QSignalSpy undo(f.action(QStringLiteral("&Undo")), &QAction::triggered);
    f.bar->show();
    QTest::keyClicks(f.bar->searchLine(), QStringLiteral("undo"));
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Escape);
    QVERIFY(!f.bar->isVisible());
    QCOMPARE(undo.count(), 0);
}

void TestOvCommandBar::arrowsMoveSelectionWithinBounds()
{
    Fixture f;
    f.bar->show();
    // Focus arrives through the event loop some time after show(), so the check polls for it.
    QTRY_VERIFY(f.bar->searchLine()->hasFocus());
    QCOMPARE(f.currentText(), QStringLiteral("New"));
    // At the first row Up stays put and does not wrap round to the last.
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Up);
    QCOMPARE(f.currentText(), QStringLiteral("New"));
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Down);
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Down);
    QCOMPARE(f.currentText(), QStringLiteral("Close"));
    QVERIFY(f.bar->searchLine()->hasFocus());
    // Twenty steps are more than the eight rows. The selection stops at the last one, and a single
    // Up then moves it by one row, so the surplus steps were not remembered.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(f.bar->searchLine(), Qt::Key_Down);
    QCOMPARE(f.currentText(), QStringLiteral("Configure Keyboard Shortcuts…"));
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Up);
    QCOMPARE(f.currentText(), QStringLiteral("Select All"));
}

void TestOvCommandBar::clickRunsAction()
{
    Fixture f;
    QSignalSpy open(f.action(QStringLiteral("&Open…")), &QAction::triggered);
    f.bar->show();
    QTRY_VERIFY(f.bar->view()->isVisible());
    QTreeView *view = f.bar->view();
    // visualRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the view.
    const QRect rect = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(open.count(), 1);
    QVERIFY(!f.bar->isVisible());
}

void TestOvCommandBar::modalRun()
{
    Fixture f;
    QSignalSpy selectAll(f.action(QStringLiteral("Select &All")), &QAction::triggered);
    QRect shownAt;
    // exec() blocks in its own event loop, so the keys are queued beforehand and sent once that
    // loop runs. The captured locals outlive it.
    QTimer::singleShot(0, f.bar.get(), [&f, &shownAt]() {
        // Taken before the keys are sent, since Enter closes the bar.
        shownAt = f.bar->geometry();
        QTest::keyClicks(f.bar->searchLine(), QStringLiteral("select"));
        // This is the keypad's Enter; the other tests press Return.
        QTest::keyClick(f.bar->searchLine(), Qt::Key_Enter);
    });
    f.bar->exec();
    QCOMPARE(selectAll.count(), 1);
    // Centred over the window, near its top.
    const QRect window(f.window.mapToGlobal(QPoint(0, 0)), f.window.size());
    // Whole pixels cannot always halve the difference of two widths, so one pixel is allowed.
    QVERIFY(qAbs(shownAt.center().x() - window.center().x()) <= 1);
    QVERIFY(shownAt.top() >= window.top());
    // With a window 600 pixels high the bar must start less than 150 pixels below its top.
    QVERIFY(shownAt.top() < window.top() + window.height() / 4);
}

void TestOvCommandBar::deletedActionIsSkipped()
{
    Fixture f;
    f.bar->show();
    QTest::keyClicks(f.bar->searchLine(), QStringLiteral("undo"));
    QAction *undo = f.action(QStringLiteral("&Undo"));
    // Taken out of the list before the delete, or a later walk over the fixture's actions would
    // read a dead pointer.
    f.edit.removeAll(undo);
    delete undo;
    // The row goes at once, with the filter text still in place.
    QCOMPARE(f.visibleTexts(), QStringList());
    QTest::keyClick(f.bar->searchLine(), Qt::Key_Return);
    // Nothing to run: the bar stays open.
    QVERIFY(f.bar->isVisible());
}


void TestOvCommandBar::ownWordsBeforeNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    // "Word Count" switches the plug-in whose group is "Word Count"; "Tools" opens a menu.
    QTest::newRow("whole word of a command before a plug-in's name")
        << "count" << QStringList{"Count Words", "Counter Reset", "Word Count"};
    // "Words" merely starts with the typed text while "Word Count" holds it as a whole word, yet
    // the latter comes second, because it is also the name of a group.
    QTest::newRow("whole word before a word start") << "word" << QStringList{"Count Words", "Word Count"};
    QTest::newRow("menu name after commands") << "tool" << QStringList{"Toolbox Reset", "Tools"};
}

void TestOvCommandBar::ownWordsBeforeNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QWidget window;
    auto *toggle = new QAction(QStringLiteral("&Word Count"), &window);
    toggle->setCheckable(true);
    auto *reset = new QAction(QStringLiteral("Counter &Reset"), &window);
    auto *tools = new QAction(QStringLiteral("&Tools"), &window);
    // The menu is what sets this entry apart: although "Tools" starts with "tool" just as
    // "Toolbox" does, it ranks behind the command.
    tools->setMenu(new QMenu(&window));
    auto *toolbox = new QAction(QStringLiteral("Toolbox Reset"), &window);
    auto *count = new QAction(QStringLiteral("&Count Words"), &window);
    OvCommandBar bar(&window);
    bar.setActions({{QStringLiteral("Demo"), {toggle, reset, tools, toolbox}}, {QStringLiteral("Word Count"), {count}}});
    // The bar is not shown here; setting the text is enough to start the filter.
    bar.searchLine()->setText(typed);
    QStringList texts;
    const QAbstractItemModel *model = bar.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    QCOMPARE(texts, expected);
    QCOMPARE(bar.view()->currentIndex().row(), 0);
}

void TestOvCommandBar::checkableShowsState()
{
    // A checkable entry shows whether it is on, and says what choosing it does.
    QWidget window;
    auto *plain = new QAction(QStringLiteral("&Plain"), &window);
    auto *on = new QAction(QStringLiteral("&Lines On"), &window);
    on->setCheckable(true);
    on->setChecked(true);
    auto *off = new QAction(QStringLiteral("L&ines Off"), &window);
    off->setCheckable(true);
    OvCommandBar bar(&window);
    bar.setActions({{QStringLiteral("Demo"), {plain, on, off}}});
    const QAbstractItemModel *model = bar.view()->model();
    // Like the group role, this number has to follow the model.
    const int hintRole = Qt::UserRole + 4;
    // An invalid check state, unlike Unchecked, means that the entry has no check mark at all.
    QVERIFY(!model->index(0, 0).data(Qt::CheckStateRole).isValid());
    QVERIFY(model->index(0, 0).data(hintRole).toString().isEmpty());
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(1, 0).data(hintRole).toString(), QStringLiteral("on, choosing it switches it off"));
    QCOMPARE(model->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model->index(2, 0).data(hintRole).toString(), QStringLiteral("off, choosing it switches it on"));
    QVERIFY(model->index(2, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("switches it on")));
}

TESSEL_TEST_MAIN(TestOvCommandBar)
#include "tst_ovcommandbar.moc"
