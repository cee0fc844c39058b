/*
 * Checks how OvAcceleratorManager hands out the letters marked with an ampersand in menus and
 * windows so that no two entries of one set share a key. The table-driven test builds either a
 * menu or a dialog from a list of texts, runs manage() and compares both the resulting texts and
 * the report of what was added, changed or removed. Further tests cover a main window with nested
 * menus, a repeated run, a run that only reports, widgets that are left out and a call without a
 * widget. The report belongs to the latest call, so it is read before the next one.
 */
#include "tesseltest.h"

#include <OvAcceleratorManager>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each field holds table rows in HTML with the accelerator underlined. A changed row has two
// cells, the old text and the new; an added row shows the new text and a removed row the old one.
struct Report {
    QString added;
    QString changed;
    QString removed;
};

Report lastReport()
{
    Report r;
    OvAcceleratorManager::last_manage(r.added, r.changed, r.removed);
    return r;
}

// Builds a dialog from "kind:text" entries, in order; returns a reader of the managed texts.
// Kinds: button, toolbutton (showing an action), check (a check box), label (with a line edit as buddy), plainlabel (no buddy),
// group (a group box title), tab (a tab of the one tab widget), hidden (a hidden button).
std::function<QStringList()> buildDialog(QDialog *dialog, const QStringList &entries)
{
    auto *layout = new QVBoxLayout(dialog);
    // Created by the first tab entry and used by the later ones, so all tabs of a dialog sit in
    // one widget.
    QTabWidget *tabs = nullptr;
    QList<std::function<QString()>> readers;
    for (const QString &entry : entries) {
        // Only the first colon separates: "label:&Name:" gives the kind "label" and the text
        // "&Name:" with its own colon kept.
        const QString kind = entry.section(QLatin1Char(':'), 0, 0);
        const QString text = entry.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("button") || kind == QLatin1String("hidden")) {
            auto *b = new QPushButton(text, dialog);
            layout->addWidget(b);
            // The dialog is never shown, so isVisible() is false for every widget in it. Only the
            // explicit hiding tells a hidden button from the others.
            b->setVisible(kind == QLatin1String("button"));
            readers.append([b]() { return b->text(); });
        } else if (kind == QLatin1String("toolbutton")) {
            auto *b = new QToolButton(dialog);
            b->setDefaultAction(new QAction(text, b));
            // setDefaultAction() gives the button the action's text without its accelerator mark,
            // so the full text is set again afterwards.
            b->setText(text);
            layout->addWidget(b);
            readers.append([b]() { return b->text(); });
        } else if (kind == QLatin1String("check")) {
            auto *b = new QCheckBox(text, dialog);
            layout->addWidget(b);
            readers.append([b]() { return b->text(); });
        } else if (kind == QLatin1String("label") || kind == QLatin1String("plainlabel")) {
            auto *l = new QLabel(text, dialog);
            layout->addWidget(l);
            if (kind == QLatin1String("label")) {
                auto *edit = new QLineEdit(dialog);
                layout->addWidget(edit);
                // The accelerator of a label moves the focus to its buddy; a label without one has
                // no use for a key.
                l->setBuddy(edit);
            }
            readers.append([l]() { return l->text(); });
        } else if (kind == QLatin1String("group")) {
            auto *g = new QGroupBox(text, dialog);
            layout->addWidget(g);
            readers.append([g]() { return g->title(); });
        } else if (kind == QLatin1String("tab")) {
            if (!tabs) {
                tabs = new QTabWidget(dialog);
                layout->addWidget(tabs);
            }
            // A tab's text belongs to the tab widget and not to the page, so it is read by index.
            // Tabs are only appended, which keeps the index right.
            const int index = tabs->addTab(new QWidget, text);
            readers.append([tabs, index]() { return tabs->tabText(index); });
        }
    }
    // The readers are copied into the returned function, but they hold plain pointers to the
    // widgets, so it may be called only while the dialog exists. Each call reads the texts afresh,
    // in the order of the entries.
    return [readers]() {
        QStringList texts;
        for (const auto &read : readers)
            texts.append(read());
        return texts;
    };
}

} // namespace

class OvAcceleratorManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manage_data();
    void manage();
    void menuBarAndWidgetsShareKeys();
    void secondRunChangesNothing();
    void reportOnly();
    void noAccel();
    void nullWidget();
};

// An accelerator already in a text is kept if its key is free. Otherwise word starts are tried
// from left to right, then the letters inside the words.
void OvAcceleratorManagerTest::manage_data()
{
    QTest::addColumn<bool>("menu"); // a menu's entries, else a dialog built from "kind:text"
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("removed");

    QTest::newRow("menu: unique accelerators are kept")
        << true << QStringList{"&Open", "&Save", "E&xit"} << QStringList{"&Open", "&Save", "E&xit"} << "" << "" << "";
    // S belongs to the first entry. In "Save As..." the word starts are S, which is taken, and A,
    // which is free.
    QTest::newRow("menu: a clash moves to the next word")
        << true << QStringList{"&Save", "&Save As..."} << QStringList{"&Save", "Save &As..."} << ""
        << "<tr><td><u>S</u>ave As...</td><td>Save <u>A</u>s...</td></tr>" << "";
    QTest::newRow("menu: a missing accelerator is added at a word start")
        << true << QStringList{"&Open", "Close All"} << QStringList{"&Open", "&Close All"}
        << "<tr><td><u>C</u>lose All</td></tr>" << "" << "";
    // C is taken by "Copy". The T that starts the second word is preferred to the u that comes
    // earlier inside the first.
    QTest::newRow("menu: word starts before inner letters")
        << true << QStringList{"&Copy", "Cut Text"} << QStringList{"&Copy", "Cut &Text"}
        << "<tr><td>Cut <u>T</u>ext</td></tr>" << "" << "";
    // S is the only word start and is taken, so the search goes on inside the word and stops at e.
    QTest::newRow("menu: an inner letter when no word start is free")
        << true << QStringList{"&Save", "&Search"} << QStringList{"&Save", "S&earch"} << ""
        << "<tr><td><u>S</u>earch</td><td>S<u>e</u>arch</td></tr>" << "";
    QTest::newRow("menu: letters clash whatever their case")
        << true << QStringList{"&save", "&Sun"} << QStringList{"&save", "S&un"} << ""
        << "<tr><td><u>S</u>un</td><td>S<u>u</u>n</td></tr>" << "";
    // "Cut" holds C and "Undo" holds U, so both letters of "Cu" are taken and its mark goes away
    // instead of staying as a clash.
    QTest::newRow("menu: no free character removes the accelerator")
        << true << QStringList{"&Cut", "&Undo", "C&u"} << QStringList{"&Cut", "&Undo", "Cu"} << "" << ""
        << "<tr><td>C<u>u</u></td></tr>";
    // A doubled ampersand stands for the character itself, so this text has no accelerator yet and
    // gets one on T. The report shows the character once, escaped for HTML.
    QTest::newRow("menu: a literal ampersand stays")
        << true << QStringList{"&Save", "Tom && Jerry"} << QStringList{"&Save", "&Tom && Jerry"}
        << "<tr><td><u>T</u>om &amp; Jerry</td></tr>" << "" << "";
    // Only the part before the tab is searched: O is taken, and R is free although the shortcut
    // text also contains an R.
    QTest::newRow("menu: the shortcut after a tab is left alone")
        << true << QStringList{"&Open\tCtrl+O", "&Open Recent\tCtrl+R"} << QStringList{"&Open\tCtrl+O", "Open &Recent\tCtrl+R"}
        << "" << "<tr><td><u>O</u>pen Recent</td><td>Open <u>R</u>ecent</td></tr>" << "";
    QTest::newRow("menu: digits serve too")
        << true << QStringList{"1 file", "2 files"} << QStringList{"&1 file", "&2 files"}
        << "<tr><td><u>1</u> file</td></tr><tr><td><u>2</u> files</td></tr>" << "" << "";

    // Name, Options and General keep N, O and G. Next finds N taken and moves to e, New file moves
    // to the word start f, and Network finds both N and e taken and ends at t.
    QTest::newRow("dialog: label, button, group box, check box and tabs share the keys")
        << false
        << QStringList{"label:&Name:", "button:&Next", "group:&Options", "check:&New file", "tab:&General", "tab:&Network"}
        << QStringList{"&Name:", "N&ext", "&Options", "New &file", "&General", "Ne&twork"} << ""
        << "<tr><td><u>N</u>ext</td><td>N<u>e</u>xt</td></tr>"
           "<tr><td><u>N</u>ew file</td><td>New <u>f</u>ile</td></tr>"
           "<tr><td><u>N</u>etwork</td><td>Ne<u>t</u>work</td></tr>"
        << "";
    // The label and the hidden button ask for N as well, yet the visible button keeps it, and
    // nothing is reported.
    QTest::newRow("dialog: a label without buddy and a hidden button take no key")
        << false << QStringList{"plainlabel:&Name", "hidden:&Next", "button:&Now"}
        << QStringList{"&Name", "&Next", "&Now"} << "" << "" << "";
    // The text belongs to the action, so neither the clash on Z is resolved nor "Wrap" given a
    // key.
    QTest::newRow("dialog: tool buttons showing an action keep its text")
        << false << QStringList{"button:&Zoom", "toolbutton:&Zoom In", "toolbutton:Wrap"}
        << QStringList{"&Zoom", "&Zoom In", "Wrap"} << "" << "" << "";
    // OK takes O and Cancel takes C. Close finds C taken and gets l, its next letter.
    QTest::newRow("dialog: buttons without accelerators get one")
        << false << QStringList{"button:OK", "button:Cancel", "button:Close"}
        << QStringList{"&OK", "&Cancel", "C&lose"}
        << "<tr><td><u>O</u>K</td></tr><tr><td><u>C</u>ancel</td></tr><tr><td>C<u>l</u>ose</td></tr>" << "" << "";
}

void OvAcceleratorManagerTest::manage()
{
    QFETCH(bool, menu);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QFETCH(QString, added);
    QFETCH(QString, changed);
    QFETCH(QString, removed);

    if (menu) {
        QMenu m;
        for (const QString &text : texts)
            m.addAction(text);
        OvAcceleratorManager::manage(&m);
        QStringList now;
        const QList<QAction *> actions = m.actions();
        for (const QAction *a : actions)
            now.append(a->text());
        QCOMPARE(now, expected);
    } else {
        QDialog dialog;
        const auto read = buildDialog(&dialog, texts);
        OvAcceleratorManager::manage(&dialog);
        QCOMPARE(read(), expected);
    }
    // The menu or dialog is already destroyed here; the report consists of strings and does not
    // need it.
    const Report report = lastReport();
    QCOMPARE(report.added, added);
    QCOMPARE(report.changed, changed);
    QCOMPARE(report.removed, removed);
}

void OvAcceleratorManagerTest::menuBarAndWidgetsShareKeys()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Find"));
    file->addAction(QStringLiteral("&Fix"));
    QMenu *sub = file->addMenu(QStringLiteral("&Recent"));
    sub->addAction(QStringLiteral("&File one"));
    sub->addAction(QStringLiteral("&File two"));
    // Created without a parent; setCentralWidget() makes the window its owner.
    auto *button = new QPushButton(QStringLiteral("&Filter"));
    window.setCentralWidget(button);

    OvAcceleratorManager::manage(&window);
    // Alt+F reaches the menu bar and the button alike; each menu is a set of its own.
    QCOMPARE(file->menuAction()->text(), QStringLiteral("&File"));
    // F is taken by the File menu in the bar, so the button moves to i. Inside the menu "Find" may
    // still use F, because its entries clash only with each other.
    QCOMPARE(button->text(), QStringLiteral("F&ilter"));
    QCOMPARE(TesselTest::menuTexts(file), (QStringList{"Find", "Fix", "Recent"}));
    QCOMPARE(file->actions().at(0)->text(), QStringLiteral("&Find"));
    QCOMPARE(file->actions().at(1)->text(), QStringLiteral("F&ix"));
    QCOMPARE(sub->actions().at(0)->text(), QStringLiteral("&File one"));
    // The submenu is again a set of its own: "File one" keeps F, and "File two" goes on to its
    // next word start, t.
    QCOMPARE(sub->actions().at(1)->text(), QStringLiteral("File &two"));
}

void OvAcceleratorManagerTest::secondRunChangesNothing()
{
    QDialog dialog;
    // The entries all want S or have no mark, so the first run has real work to do and the second
    // must find it settled.
    const auto read = buildDialog(&dialog, {"button:&Save", "button:&Save all", "button:Send", "label:&Subject"});
    OvAcceleratorManager::manage(&dialog);
    const QStringList first = read();
    OvAcceleratorManager::manage(&dialog);
    QCOMPARE(read(), first);
    const Report report = lastReport();
    // An empty report also shows that each run starts a new one and does not add to that of the
    // run before.
    QVERIFY(report.added.isEmpty() && report.changed.isEmpty() && report.removed.isEmpty());
}

void OvAcceleratorManagerTest::reportOnly()
{
    QMenu menu;
    menu.addAction(QStringLiteral("&Save"));
    menu.addAction(QStringLiteral("&Save As"));
    // The second argument asks for the report only: the menu keeps its clash, while the report
    // names the change a normal run would make.
    OvAcceleratorManager::manage(&menu, true);
    QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("&Save As"));
    QCOMPARE(lastReport().changed, QStringLiteral("<tr><td><u>S</u>ave As</td><td>Save <u>A</u>s</td></tr>"));
}

void OvAcceleratorManagerTest::noAccel()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *kept = new QPushButton(QStringLiteral("&Save"), &dialog);
    auto *panel = new QWidget(&dialog);
    // Without the exclusion this button would get an accelerator, as any button without one does.
    auto *inner = new QPushButton(QStringLiteral("Plain"), panel);
    layout->addWidget(kept);
    layout->addWidget(panel);
    // The mark is set on the panel alone and has to cover the button inside it.
    OvAcceleratorManager::setNoAccel(panel);
    OvAcceleratorManager::manage(&dialog);
    QCOMPARE(inner->text(), QStringLiteral("Plain"));
    // The exclusion must also hold when the marked widget is itself the one to be managed.
    OvAcceleratorManager::manage(panel);
    QCOMPARE(inner->text(), QStringLiteral("Plain"));
}

void OvAcceleratorManagerTest::nullWidget()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    // Fills the report first. Otherwise an empty one after the null call could not show that the
    // call cleared it.
    OvAcceleratorManager::manage(&menu);
    QVERIFY(!lastReport().added.isEmpty());
    // A call without a widget does nothing and reports nothing.
    OvAcceleratorManager::manage(nullptr);
    QVERIFY(lastReport().added.isEmpty());
}

TESSEL_TEST_MAIN(OvAcceleratorManagerTest)

#include "tst_ovacceleratormanager.moc"
