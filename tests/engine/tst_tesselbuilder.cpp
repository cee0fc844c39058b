/*
 * Exercises TesselBuilder by handing it small XML elements and checking which widgets and actions
 * it creates, reuses, hides or deletes. element() turns an XML fragment into the DOM element
 * passed to the builder, and contents() turns the actions of the resulting container into a list
 * of short strings that a test can compare in one step. The tests share a main window and a
 * builder that init() makes anew and cleanup() destroys. Tests about a host that is no main window
 * set up a second builder on a plain QWidget, because bars are then created and removed
 * differently.
 */
#include "tesseltest.h"

#include "ovconfiggroup.h"
#include "ovmainwindow.h"
#include "ovsharedconfig.h"
#include "ovtoolbar.h"
#include "tesselbuilder.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QWidgetAction>

#include <memory>

// The first child element of a small document's root, for handing single elements to the builder.
static QDomElement element(const QString &xml)
{
    // The list is static and only grows, so an element returned by an earlier call stays usable
    // after later calls. Appending stores a shared handle to the document, not a copy of its tree.
    static QList<QDomDocument> keep; // elements need their document alive
    QDomDocument doc;
    // The fragment must be well formed once it is wrapped in this root. The wrapper also gives it
    // a root with a translation domain, as a real document may have. A bad fragment ends the whole
    // program through qFatal instead of failing one test.
    if (!doc.setContent(QStringLiteral("<gui name=\"test\" translationDomain=\"testdomain\">") + xml
                        + QStringLiteral("</gui>")))
        qFatal("bad test fixture: %s", qPrintable(xml));
    keep.append(doc);
    // Returns the first element only and skips text and comments before it. A second element in
    // the fragment would be ignored.
    return doc.documentElement().firstChildElement();
}

// The actions of a container as short names: object name or text, "|" for a separator, "?" for an
// invisible placeholder, "[menu]" for a sub-menu's entry.
static QStringList contents(QWidget *container)
{
    // The order of the checks below decides the name. Separators come first because a section
    // title is a separator too, and widget actions come before the visibility check, so a hidden
    // one would still read "<widget>".
    QStringList result;
    const QList<QAction *> actions = container->actions();
    for (QAction *a : actions) {
        // Qt represents a menu section as a separator action with text. A plain separator
        // therefore gives "|", while a title element with the text Section gives "|Section".
        if (a->isSeparator())
            result << (a->text().isEmpty() ? QStringLiteral("|") : QLatin1String("|") + a->text());
        else if (a->menu())
            result << QLatin1Char('[') + a->menu()->objectName() + QLatin1Char(']');
        else if (qobject_cast<QWidgetAction *>(a))
            result << QStringLiteral("<widget>");
        else if (!a->isVisible())
            result << QStringLiteral("?");
        else
            result << (a->objectName().isEmpty() ? a->text() : a->objectName());
    }
    return result;
}

class TestTesselBuilder : public QObject
{
    Q_OBJECT

private:
    // Menus and toolbars made during a test are mostly children of this window and are freed with
    // it.
    std::unique_ptr<OvMainWindow> window;
    std::unique_ptr<TesselBuilder> builder;

    // Gives a menu holding a0, a1 and so on. Text and object name are set alike, so contents()
    // reports the same name whichever of the two it reads. The window owns the menu, so callers
    // must not delete it.
    QMenu *menuWithActions(int count)
    {
        auto *menu = new QMenu(window.get());
        for (int i = 0; i < count; ++i) {
            QAction *a = menu->addAction(QStringLiteral("a%1").arg(i));
            a->setObjectName(QStringLiteral("a%1").arg(i));
        }
        return menu;
    }

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so menus,
    // toolbars and entries made by one row are gone in the next.
    void init()
    {
        window.reset(new OvMainWindow);
        builder.reset(new TesselBuilder(window.get()));
    }

    void cleanup()
    {
        // The builder goes first, so that it does not outlive the widget it was constructed on.
        builder.reset();
        window.reset();
    }

    void tagLists()
    {
        // Comparing whole lists pins the order of the tags as well as their presence. The lists
        // are in lower case, yet other tests pass MenuBar or Separator in mixed case and expect
        // them to be recognised.
        QCOMPARE(builder->containerTags(),
                 QStringList({"menu", "toolbar", "mainwindow", "menubar", "statusbar"}));
        QCOMPARE(builder->customTags(), QStringList({"separator", "spacer", "tearoffhandle", "title"}));
        QCOMPARE(builder->widget(), window.get());
    }

    // Elements that must yield no container: the deleted attribute is honoured whatever its case,
    // and a tag outside containerTags() is refused.
    void noContainer_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("menu deleted in capitals") << "<Menu name=\"m\" deleted=\"TRUE\"/>";
        QTest::newRow("toolbar deleted") << "<ToolBar name=\"t\" deleted=\"true\"/>";
        QTest::newRow("unknown tag") << "<Frame name=\"f\"/>";
    }

    void noContainer()
    {
        QFETCH(QString, xml);
        // A deliberately bogus pointer that is never dereferenced. If createContainer returned
        // early without resetting its output argument, the value 1 would survive and the check for
        // a null entry would fail.
        QAction *entry = reinterpret_cast<QAction *>(1);
        QVERIFY(!builder->createContainer(nullptr, -1, element(xml), entry));
        QVERIFY(!entry);
        // findChildren searches the window recursively, so a menu or toolbar that was created and
        // then abandoned would be noticed even though the call returned null.
        QVERIFY(window->findChildren<QMenu *>().isEmpty());
        QVERIFY(window->findChildren<OvToolBar *>().isEmpty());
    }

    void mainWindowContainer()
    {
        // The mainwindow element creates nothing: the builder hands back the very window it was
        // constructed on.
        QAction *entry = nullptr;
        QCOMPARE(builder->createContainer(nullptr, -1, element("<mainwindow/>"), entry),
                 static_cast<QWidget *>(window.get()));

        // A builder on a plain widget has no main window to offer.
        QWidget plain;
        TesselBuilder plainBuilder(&plain);
        QVERIFY(!plainBuilder.createContainer(nullptr, -1, element("<mainwindow/>"), entry));
    }

    // The title comes from a child tagged text or Text, but not TEXT, and falls back to "No text"
    // when that child is missing or empty. The &amp;amp; of the first row is XML escaping and
    // parses to a single ampersand, which marks the mnemonic.
    void menuTitle_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("title");
        QTest::newRow("text child") << "<Menu name=\"m\"><text>&amp;File</text></Menu>" << "&File";
        QTest::newRow("Text child") << "<Menu name=\"m\"><Text>Edit</Text></Menu>" << "Edit";
        QTest::newRow("no text") << "<Menu name=\"m\"/>" << "No text";
        QTest::newRow("empty text") << "<Menu name=\"m\"><text></text></Menu>" << "No text";
        QTest::newRow("TEXT is no display text") << "<Menu name=\"m\"><TEXT>Big</TEXT></Menu>" << "No text";
    }

    void menuTitle()
    {
        QFETCH(QString, xml);
        QFETCH(QString, title);
        QMenuBar *bar = window->menuBar();
        QAction *entry = nullptr;
        auto *menu = qobject_cast<QMenu *>(builder->createContainer(bar, -1, element(xml), entry));
        QVERIFY(menu);
        // The entry has to be the menu's own menuAction, not a separate action. That is why the
        // entry's text and the menu's title agree in the checks that follow.
        QCOMPARE(entry, menu->menuAction());
        QCOMPARE(entry->text(), title);
        QCOMPARE(menu->title(), title);
        QCOMPARE(entry->objectName(), QStringLiteral("m"));
        QCOMPARE(menu->objectName(), QStringLiteral("m"));
        // Exactly one action may appear in the bar, so adding the menu twice would fail here.
        QCOMPARE(bar->actions(), QList<QAction *>{entry});
    }

    // The index counts the parent's actions before the insertion. With a0, a1 and a2 present,
    // index 2 puts the new menu in front of a2, and a value outside 0 to 2 appends it.
    void menuPosition_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("-1 appends") << -1 << QStringList({"a0", "a1", "a2", "[m]"});
        QTest::newRow("0 is the front") << 0 << QStringList({"[m]", "a0", "a1", "a2"});
        QTest::newRow("middle") << 2 << QStringList({"a0", "a1", "[m]", "a2"});
        QTest::newRow("count appends") << 3 << QStringList({"a0", "a1", "a2", "[m]"});
        QTest::newRow("beyond the end appends") << 7 << QStringList({"a0", "a1", "a2", "[m]"});
        QTest::newRow("other negative appends") << -4 << QStringList({"a0", "a1", "a2", "[m]"});
    }

    void menuPosition()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QMenu *parent = menuWithActions(3);
        QAction *entry = nullptr;
        auto *menu = builder->createContainer(parent, index, element("<Menu name=\"m\"/>"), entry);
        QVERIFY(menu);
        // contents() prints a sub-menu as its object name in brackets, so "[m]" checks both the
        // position and the name.
        QCOMPARE(contents(parent), expected);
        // A sub-menu is a child of the window, never of the menu it appears in.
        QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(window.get()));
    }

    void refusedMenu()
    {
        OvConfigGroup restrictions(OvSharedConfig::openConfig(), QStringLiteral("Restrictions"));
        // The key is "action/" followed by the menu's name, and false means refused.
        restrictions.writeEntry(QStringLiteral("action/forbidden"), false);
        QAction *entry = nullptr;
        QVERIFY(!builder->createContainer(window->menuBar(), -1, element("<Menu name=\"forbidden\"/>"), entry));
        QVERIFY(!entry);
        QVERIFY(window->menuBar()->actions().isEmpty());
        // With the entry gone, the same builder accepts the same element. This shows that the
        // restriction alone caused the refusal and that the builder asks again on each call.
        restrictions.deleteEntry(QStringLiteral("action/forbidden"));
        QVERIFY(builder->createContainer(window->menuBar(), -1, element("<Menu name=\"forbidden\"/>"), entry));
    }

    void menuIcon()
    {
        // A one-icon theme, so that the themed icon has something to find.
        QTemporaryDir themes;
        QDir(themes.path()).mkpath(QStringLiteral("testtheme/16x16/actions"));
        QFile index(themes.path() + QStringLiteral("/testtheme/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The name under Directories, the section heading and the directory on disk have to agree,
        // here 16x16/actions, or the theme lookup would not reach the PNG file.
        index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\n");
        // Closing flushes the buffered text, so the index is complete on disk before Qt reads the
        // theme.
        index.close();
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before being saved.
        image.fill(Qt::red);
        QVERIFY(image.save(themes.path() + QStringLiteral("/testtheme/16x16/actions/document-open.png")));
        // Set only after the files exist, so that Qt finds both the index and the image when it
        // loads the theme.
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("testtheme"));

        QAction *entry = nullptr;
        builder->createContainer(window->menuBar(), -1, element("<Menu name=\"m\" icon=\"document-open\"/>"), entry);
        QVERIFY(entry);
        QVERIFY(!entry->icon().isNull());
        // QIcon::name() gives the name an icon was looked up by in the theme, so this tells a
        // themed icon from one built some other way.
        QCOMPARE(entry->icon().name(), QStringLiteral("document-open"));

        // A section title takes its icon the same way.
        QMenu menu;
        QAction *section = builder->createCustomElement(&menu, -1, element("<title icon=\"document-open\">S</title>"));
        QVERIFY(section);
        QCOMPARE(section->text(), QStringLiteral("S"));
        QCOMPARE(section->icon().name(), QStringLiteral("document-open"));
    }

    void standaloneMenu()
    {
        // A menu without parent (a popup fetched by name) gets no entry action, title or icon.
        QAction *entry = reinterpret_cast<QAction *>(1);
        auto *menu = qobject_cast<QMenu *>(
            builder->createContainer(nullptr, -1, element("<Menu name=\"popup\"><text>Popup</text></Menu>"), entry));
        QVERIFY(menu);
        QVERIFY(!entry);
        QVERIFY(menu->title().isEmpty());
        QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(window.get()));
    }

    void menuBarAndStatusBarReused()
    {
        QAction *entry = nullptr;
        QWidget *bar = builder->createContainer(nullptr, -1, element("<MenuBar/>"), entry);
        QCOMPARE(bar, static_cast<QWidget *>(window->menuBar()));
        // isHidden() is used because the test window is never shown. isVisible() would be false
        // for its children in any case, while isHidden() reports whether the bar itself was hidden
        // explicitly.
        QVERIFY(!bar->isHidden());
        QDomElement e = element("<MenuBar/>");
        // For the bars of a main window, removing means hiding. The next createContainer call has
        // to return the same bar and show it again.
        builder->removeContainer(bar, nullptr, e, nullptr);
        QVERIFY(bar->isHidden());
        QCOMPARE(builder->createContainer(nullptr, -1, element("<MenuBar/>"), entry), bar);
        QVERIFY(!bar->isHidden());

        window->statusBar()->hide();
        QWidget *status = builder->createContainer(nullptr, -1, element("<StatusBar/>"), entry);
        QCOMPARE(status, static_cast<QWidget *>(window->statusBar()));
        QVERIFY(!status->isHidden());
        QDomElement s = element("<StatusBar/>");
        // The guard becomes null if the status bar is deleted, so it is checked before the raw
        // pointer is used again.
        QPointer<QWidget> guard(status);
        builder->removeContainer(status, nullptr, s, nullptr);
        QVERIFY(guard);
        QVERIFY(status->isHidden());
    }

    void barsWithoutMainWindow()
    {
        QWidget plain;
        // Without a main window to ask for its bars, the builder makes new ones as children of the
        // plain widget.
        TesselBuilder plainBuilder(&plain);
        QAction *entry = nullptr;
        QWidget *bar = plainBuilder.createContainer(nullptr, -1, element("<MenuBar/>"), entry);
        QVERIFY(qobject_cast<QMenuBar *>(bar));
        QCOMPARE(bar->parentWidget(), &plain);
        // A QPointer, so that the deletion by removeContainer can be observed afterwards.
        QPointer<QWidget> status = plainBuilder.createContainer(nullptr, -1, element("<StatusBar/>"), entry);
        QVERIFY(qobject_cast<QStatusBar *>(status));
        QDomElement s = element("<StatusBar/>");
        plainBuilder.removeContainer(status, nullptr, s, nullptr);
        QVERIFY(!status); // deleted: nobody else would ever reuse it
    }

    void toolBarReusedByName()
    {
        QAction *entry = nullptr;
        auto *first = qobject_cast<OvToolBar *>(
            builder->createContainer(nullptr, -1, element("<ToolBar name=\"mainToolBar\"/>"), entry));
        QVERIFY(first);
        QCOMPARE(first->objectName(), QStringLiteral("mainToolBar"));
        QCOMPARE(first->mainWindow(), window.get());
        // The name matches the existing toolbar, so no second one is made, but the position given
        // by this element still has to be applied.
        QWidget *again = builder->createContainer(nullptr, -1,
                                                  element("<ToolBar name=\"mainToolBar\" position=\"bottom\"/>"), entry);
        QCOMPARE(again, static_cast<QWidget *>(first));
        QCOMPARE(window->findChildren<OvToolBar *>().size(), 1);
        // loadState ran on the reused toolbar
        QCOMPARE(window->toolBarArea(first), Qt::BottomToolBarArea);
        QVERIFY(!entry);
    }

    // An empty name must not count as a match. Otherwise two unrelated unnamed toolbars would end
    // up as one.
    void unnamedToolBarsAreNotShared()
    {
        QAction *entry = nullptr;
        QWidget *first = builder->createContainer(nullptr, -1, element("<ToolBar/>"), entry);
        QWidget *second = builder->createContainer(nullptr, -1, element("<ToolBar/>"), entry);
        QVERIFY(first && second);
        QVERIFY(first != second);
    }

    void removeToolBarSavesState()
    {
        QAction *entry = nullptr;
        QPointer<QWidget> bar =
            builder->createContainer(nullptr, -1, element("<ToolBar name=\"extra\" position=\"left\"/>"), entry);
        QVERIFY(bar);
        // The element starts without a position, so the "left" found below can only have been
        // written by removeContainer from the state of the live toolbar.
        QDomElement e = element("<ToolBar name=\"extra\"/>");
        builder->removeContainer(bar, nullptr, e, nullptr);
        QCOMPARE(e.attribute("tempXml"), QStringLiteral("true"));
        QCOMPARE(e.attribute("position"), QStringLiteral("left"));
        QVERIFY(!bar); // a toolbar of a main window is deleted
    }

    void removeToolBarWithoutMainWindow()
    {
        QWidget plain;
        TesselBuilder plainBuilder(&plain);
        QAction *entry = nullptr;
        QPointer<OvToolBar> bar = qobject_cast<OvToolBar *>(
            plainBuilder.createContainer(nullptr, -1, element("<ToolBar name=\"t\"/>"), entry));
        QVERIFY(bar);
        QVERIFY(!bar->isHidden()); // shown, since no main window manages it
        // Gives the toolbar some content, so that the empty action list after the removal proves
        // it was cleared.
        bar->addAction(QStringLiteral("x"));
        QDomElement e = element("<ToolBar name=\"t\"/>");
        plainBuilder.removeContainer(bar, nullptr, e, nullptr);
        QVERIFY(bar); // stays alive, cleared and hidden
        QVERIFY(bar->actions().isEmpty());
        QVERIFY(bar->isHidden());
        QCOMPARE(e.attribute("position"), QStringLiteral("none"));
    }

    void removeMenu()
    {
        QMenuBar *bar = window->menuBar();
        QAction *entry = nullptr;
        QPointer<QWidget> menu = builder->createContainer(bar, -1, element("<Menu name=\"m\"/>"), entry);
        QDomElement e = element("<Menu name=\"m\"/>");
        // The entry returned on creation is handed back, so that the builder can take it out of
        // the bar. The QPointer check right after shows that the menu is deleted at once and not
        // left to the event loop.
        builder->removeContainer(menu, bar, e, entry);
        QVERIFY(!menu);
        QVERIFY(bar->actions().isEmpty());
    }

    void removeUnknownContainer()
    {
        // This widget lives on the stack, so the builder must leave an unknown container alone;
        // deleting it would destroy it twice.
        QWidget other(window.get());
        QDomElement e = element("<Frame/>");
        // QtTest fails the test if an announced message never arrives, so this also requires the
        // warning, which ends with the widget's class name.
        QTest::ignoreMessage(QtWarningMsg, "Unhandled container to remove : QWidget");
        builder->removeContainer(&other, nullptr, e, nullptr);
    }

    // Each parent starts with a0 and a1. An element that has no meaning in its parent still has to
    // yield an action, shown as "?", so one element always accounts for one action.
    void customElements_data()
    {
        QTest::addColumn<QString>("parentKind");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("separator at the front of a menu") << "menu" << "<Separator/>" << 0
                                                          << QStringList({"|", "a0", "a1"});
        QTest::newRow("separator inside a menu") << "menu" << "<Separator/>" << 1 << QStringList({"a0", "|", "a1"});
        QTest::newRow("separator appended") << "menu" << "<Separator/>" << -1 << QStringList({"a0", "a1", "|"});
        QTest::newRow("separator in a menu bar") << "menubar" << "<Separator/>" << 1
                                                 << QStringList({"a0", "|", "a1"});
        QTest::newRow("separator in a toolbar") << "toolbar" << "<Separator/>" << 1
                                                << QStringList({"a0", "|", "a1"});
        QTest::newRow("separator elsewhere") << "widget" << "<Separator/>" << 1 << QStringList({"a0", "?", "a1"});
        QTest::newRow("spacer in a toolbar") << "toolbar" << "<spacer/>" << 2
                                             << QStringList({"a0", "a1", "<widget>"});
        QTest::newRow("spacer in a menu") << "menu" << "<spacer/>" << 1 << QStringList({"a0", "?", "a1"});
        // The handle itself is only an invisible placeholder. Its effect is a property of the
        // menu, which tearOffHandleEnablesTearOff() checks.
        QTest::newRow("tear-off handle") << "menu" << "<tearoffhandle/>" << -1 << QStringList({"a0", "a1", "?"});
        QTest::newRow("title in a menu") << "menu" << "<title>Section</title>" << 1
                                         << QStringList({"a0", "|Section", "a1"});
        QTest::newRow("empty title") << "menu" << "<title/>" << 1 << QStringList({"a0", "|No text", "a1"});
        QTest::newRow("title in a toolbar") << "toolbar" << "<title>Section</title>" << 1
                                            << QStringList({"a0", "?", "a1"});
        QTest::newRow("unknown element") << "menu" << "<blink/>" << 1 << QStringList({"a0", "?", "a1"});
    }

    void customElements()
    {
        QFETCH(QString, parentKind);
        QFETCH(QString, xml);
        QFETCH(int, index);
        QFETCH(QStringList, expected);

        QWidget *parent = nullptr;
        if (parentKind == QLatin1String("menu"))
            parent = new QMenu(window.get());
        else if (parentKind == QLatin1String("menubar"))
            parent = window->menuBar();
        else if (parentKind == QLatin1String("toolbar"))
            parent = new OvToolBar(QStringLiteral("bar"), window.get(), false);
        else
            parent = new QWidget(window.get());
        // QWidget::addAction works alike for the four kinds of parent. The object names let
        // contents() report a0 and a1.
        for (int i = 0; i < 2; ++i) {
            auto *a = new QAction(QStringLiteral("a%1").arg(i), parent);
            a->setObjectName(a->text());
            parent->addAction(a);
        }

        QAction *item = builder->createCustomElement(parent, index, element(xml));
        QVERIFY(item);
        // The returned action must be the one that was inserted, since callers later hand it to
        // removeCustomElement.
        QVERIFY(parent->actions().contains(item));
        QCOMPARE(contents(parent), expected);
    }

    void tearOffHandleEnablesTearOff()
    {
        QMenu menu;
        builder->createCustomElement(&menu, -1, element("<tearoffhandle/>"));
        QVERIFY(menu.isTearOffEnabled());
    }

    void removeCustomElement()
    {
        QMenu menu;
        QAction *item = builder->createCustomElement(&menu, -1, element("<Separator/>"));
        builder->removeCustomElement(&menu, item);
        QVERIFY(menu.actions().isEmpty());
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output is included after it;
// otherwise its meta-object code would be missing when linking.
TESSEL_TEST_MAIN(TestTesselBuilder)

#include "tst_tesselbuilder.moc"
