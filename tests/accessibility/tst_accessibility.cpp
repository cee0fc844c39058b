// Every dialog of the library as a screen reader meets it: each control it can reach has a name and
// a role, and each list, tree and table reports its items.
#include "tesseltest.h"

#include "icontexteditdialog_p.h"
#include "ovaboutorvandialog_p.h"
#include "ovlicensedialog_p.h"
#include "ovswitchlanguagedialog_p.h"

#include <OvAboutApplicationDialog>
#include <OvAboutData>
#include <OvAboutLicense>
#include <OvAboutPluginDialog>
#include <OvActionCollection>
#include <OvBugReport>
#include <OvEditToolBar>
#include <OvIconDialog>
#include <OvKeySequenceWidget>
#include <OvPluginMetaData>
#include <OvShortcutsDialog>
#include <TesselFactory>
#include <TesselWindow>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTreeWidget>

#include <functional>

namespace
{

// Roles of what a user works with; a control of one of these roles must have a name.
bool needsName(QAccessible::Role role)
{
    // Labels, group boxes and other passive roles reach the default branch and may stay nameless.
    // A role missing from this list is never reported by faultsOf(), so a new kind of control has
    // to be added here to be checked.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ToolBar:
        return true;
    default:
        return false;
    }
}

// These three roles also appear in needsName(), so a view is held to two demands: it needs a name,
// and it must report rows when its model has some.
bool isView(QAccessible::Role role)
{
    return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table;
}

// Builds the text by which a failure message identifies a control. A button "ok" inside an unnamed
// frame inside "panel" gives the path "panel/ok"; a push button's role prints as 2b, hexadecimal
// like the values of the QAccessible::Role enum.
QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    QString path;
    // Climbs from the object to its nearest named ancestor and stops there, so the path holds at
    // most two names. Unnamed parents in between are skipped, and an unnamed object is located by
    // that ancestor's name alone.
    for (QObject *o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            path = o->objectName() + (path.isEmpty() ? QString() : QLatin1Char('/') + path);
            if (o != object)
                break;
        }
    }
    // An interface need not have a QObject behind it; the class is then given as "?" and, as the
    // loop above never ran, the path as "no object name".
    return QStringLiteral("%1 (role %2, %3)")
        .arg(QLatin1String(object ? object->metaObject()->className() : "?"))
        .arg(int(iface->role()), 0, 16)
        .arg(path.isEmpty() ? QStringLiteral("no object name") : path);
}

// Every shown control of @p dialog that a screen reader could not announce, and every view with
// items that reports none. The widgets are visited one by one rather than through the accessible
// tree, so that editors open inside item views are seen too.
QStringList faultsOf(QWidget *dialog)
{
    QStringList faults;
    QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    // findChildren() searches the whole subtree but leaves out the dialog itself, so the dialog's
    // own name is not judged here.
    for (QWidget *widget : qAsConst(widgets)) {
        // isVisible() is true only while the ancestors are shown as well, so the caller must have
        // shown the dialog. Controls on closed panels or hidden pages are skipped, which is why
        // some test rows open a panel first.
        if (!widget->isVisibleTo(dialog) || !widget->isVisible())
            continue;
        // Qt's accessibility cache owns the interface, so it is not deleted here.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface || iface->state().invisible)
            continue;
        const QAccessible::Role role = iface->role();
        // A name of nothing but spaces counts as missing, since it gives a screen reader nothing
        // to say.
        if (needsName(role) && iface->text(QAccessible::Name).trimmed().isEmpty())
            faults.append(QStringLiteral("no name: ") + describe(iface));
        if (isView(role)) {
            // An empty view may report nothing. Rows are counted below the view's root index
            // because a view can show just a branch of its model.
            if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()
                && view->model()->rowCount(view->rootIndex()) > 0) {
                // The table interface states its rows directly; the child count stands in where a
                // view offers no such interface.
                const QAccessibleTableInterface *table = iface->tableInterface();
                const int reported = table ? table->rowCount() : iface->childCount();
                if (reported <= 0)
                    faults.append(QStringLiteral("reports no items: ") + describe(iface));
            }
        }
    }
    return faults;
}

// Used both as the application-wide data and as the argument of the dialogs that take about data.
// It names one author and one credit, so there are people to list.
OvAboutData aboutData()
{
    OvAboutData data(QStringLiteral("tst_accessibility"), QStringLiteral("Accessible Test"), QStringLiteral("1.0"),
                     QStringLiteral("Checks what a screen reader hears."), OvAboutLicense::GPL_V2,
                     QStringLiteral("(c) 2026 The Testers"), QString(), QStringLiteral("https://example.org/"),
                     QStringLiteral("bugs@example.org"));
    data.addAuthor(QStringLiteral("Ann Author"), QStringLiteral("Code"), QStringLiteral("ann@example.org"));
    data.addCredit(QStringLiteral("Cid Credit"), QStringLiteral("Ideas"));
    return data;
}

// The main window each test starts from. Of its two actions only app_open is placed in the menu
// and tool bar that init() describes; app_tool is in neither.
class Window : public TesselWindow
{
public:
    Window()
    {
        QAction *open = actionCollection()->addAction(QStringLiteral("app_open"));
        open->setText(QStringLiteral("&Open"));
        actionCollection()->setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        actionCollection()->addAction(QStringLiteral("app_tool"))->setText(QStringLiteral("&Tool"));
        setupGUI(QSize(600, 400), ToolBar | Keys | StatusBar | Create);
    }
};

using Maker = std::function<QWidget *(Window *)>;

// A dialog made with @p args and shown.
template<typename Dialog, typename... Args>
QWidget *shown(Args &&...args)
{
    // The caller owns the result. Returning a plain QWidget pointer lets dialogs of unrelated
    // classes fit the one Maker signature.
    auto *dialog = new Dialog(std::forward<Args>(args)...);
    dialog->show();
    return dialog;
}

} // namespace

// QtTest stores column values in its data table by metatype, so addColumn and QFETCH need this
// declaration. It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Maker)

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The same name appears in the directory and file name that init() writes and in the gui
        // element's name attribute; these have to change together.
        QCoreApplication::setApplicationName(QStringLiteral("tst_accessibility"));
        OvAboutData::setApplicationData(aboutData());
    }
    void init()
    {
        // QtTest calls init() before every test function and every data row, and cleanup() after
        // each, so the description is written afresh before each Window is built.
        QVERIFY(TesselTest::writeFile(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                + QLatin1String("/tst_accessibility/tst_accessibilityui.rc"),
            "<!DOCTYPE gui><gui name=\"tst_accessibility\" version=\"1\"><MenuBar>"
            "<Menu name=\"file\"><text>&amp;File</text><Action name=\"app_open\"/></Menu></MenuBar>"
            "<ToolBar name=\"mainToolBar\"><text>Main Toolbar</text><Action name=\"app_open\"/></ToolBar></gui>"));
    }
    void cleanup() { TesselTest::cleanTestLocations(); }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void shortcutDialogOfAMenuEntry();
    void keyButtonAnnouncesItsSequence();
};

void AccessibilityTest::everyControlIsNamed_data()
{
    // A row stores a function rather than a dialog, so nothing is built while the table is filled;
    // each dialog is made later, on the window of its own row.
    QTest::addColumn<Maker>("make");

    // With a null panelButton the dialog stays as it first opens. Otherwise the named button is
    // clicked, because faultsOf() ignores the widgets of a closed panel.
    const auto shortcuts = [](Window *window, const char *panelButton) {
        auto *dialog = new OvShortcutsDialog(window);
        dialog->addCollection(window->actionCollection(), QStringLiteral("Accessible Test"));
        dialog->show();
        if (panelButton) {
            if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(panelButton)))
                button->click();
        }
        return dialog;
    };
    // The helper is captured by copy: the stored functions run after this method has returned,
    // when a reference to the local lambda would dangle.
    QTest::newRow("shortcuts dialog") << Maker([=](Window *w) { return shortcuts(w, nullptr); });
    QTest::newRow("shortcuts dialog, schemes panel") << Maker([=](Window *w) { return shortcuts(w, "detailsButton"); });
    QTest::newRow("shortcuts dialog, conflicts panel") << Maker([=](Window *w) { return shortcuts(w, "conflictsButton"); });
    QTest::newRow("shortcuts dialog, a row being edited") << Maker([=](Window *w) {
        QWidget *dialog = shortcuts(w, nullptr);
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
        // Takes the first item without children and makes its column 1 current before pressing
        // Space, so that the row's editor is open when the widgets are walked.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->childCount() == 0) {
                tree->setCurrentItem(*it, 1);
                QTest::keyClick(tree, Qt::Key_Space);
                break;
            }
        }
        return dialog;
    });
    QTest::newRow("toolbar editor") << Maker([](Window *w) { return shown<OvEditToolBar>(w->guiFactory(), w); });
    QTest::newRow("icon chooser") << Maker([](Window *w) { return shown<OvIconDialog>(w); });
    QTest::newRow("icon text dialog") << Maker([](Window *w) { return shown<OrvanPrivate::IconTextEditDialog>(w); });
    QTest::newRow("about application") << Maker([](Window *w) { return shown<OvAboutApplicationDialog>(aboutData(), w); });
    QTest::newRow("about plug-in") << Maker([](Window *w) {
        const QByteArray json = R"({"OvPlugin": {"Id": "wordcount", "Name": "Word Count", "Version": "0.3",
            "Description": "Counts words.", "Copyright": "(c) 2026 Ann", "Website": "https://wc.example.org/",
            "License": "GPL", "Authors": [{"Name": "Ann", "Email": "ann@example.org"}]}})";
        auto *dialog = new OvAboutPluginDialog(OvPluginMetaData(QJsonDocument::fromJson(json).object(),
                                                                QStringLiteral("/plugins/wordcount.so")),
                                               w);
        dialog->show();
        return dialog;
    });
    QTest::newRow("about the framework") << Maker([](Window *w) { return shown<OrvanPrivate::OvAboutOrvanDialog>(w); });
    QTest::newRow("license") << Maker([](Window *w) { return shown<OrvanPrivate::OvLicenseDialog>(OvAboutLicense(OvAboutLicense::GPL_V2), w); });
    QTest::newRow("bug report") << Maker([](Window *w) { return shown<OvBugReport>(aboutData(), w); });
    QTest::newRow("language") << Maker([](Window *w) { return shown<OrvanPrivate::OvSwitchLanguageDialog>(w); });
}

void AccessibilityTest::everyControlIsNamed()
{
    QFETCH(Maker, make);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *dialog = make(&window);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Delivers events still queued after the window was exposed, such as pending layout requests,
    // before the controls are judged.
    QCoreApplication::processEvents();
    const QStringList faults = faultsOf(dialog);
    // The faults are plain strings by now, so the dialog can go first; QFAIL returns from the
    // function and would skip anything after it.
    delete dialog;
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
}

// The small dialog that a right click on a menu entry opens: it runs modally, so it is walked
// while it is open.
void AccessibilityTest::shortcutDialogOfAMenuEntry()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *menu = qobject_cast<QMenu *>(window.guiFactory()->container(QStringLiteral("file"), nullptr));
    QVERIFY(menu);
    // The menu has to be open before the position of its entry is asked for below.
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));

    QStringList faults;
    bool walked = false;
    // Registered before anything opens the dialog, since a modal dialog holds up the code that
    // started it. The callback must end with reject(), or that code would not continue.
    auto dialogRan = TesselTest::whenModalOpens<QDialog>([&](QDialog *dialog) {
        walked = true;
        faults = faultsOf(dialog);
        dialog->reject();
    });
    bool menuShown = false;
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [&, timer]() {
        // The File menu is itself an active popup, so the object name tells the context menu apart
        // from it; until that appears, the timer just tries again 10 ms later.
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup || popup->objectName() != QLatin1String("menuEntryContextMenu"))
            return;
        // Polling stops before the action is triggered, as the modal dialog's event loop would
        // otherwise keep firing this timer. The actions are copied before the popup is hidden.
        timer->stop();
        menuShown = true;
        const QList<QAction *> items = popup->actions();
        popup->hide();
        if (!items.isEmpty())
            items.first()->trigger(); // "Configure Shortcut..."
    });
    // The timer must be running before the event is sent: sendEvent() is synchronous and may not
    // return until the context menu has closed.
    timer->start();
    const QPoint pos = menu->actionGeometry(window.actionCollection()->action(QStringLiteral("app_open"))).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, menu->mapToGlobal(pos));
    QApplication::sendEvent(menu, &event);
    QTRY_VERIFY(menuShown);
    QTRY_VERIFY(walked);
    delete timer;
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(QLatin1Char('\n'))));
}

void AccessibilityTest::keyButtonAnnouncesItsSequence()
{
    OvKeySequenceWidget widget;
    widget.setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+K")), OvKeySequenceWidget::AcceptSequence);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *button = widget.findChild<QAbstractButton *>();
    QVERIFY(button);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    // Name, description and value are joined because the test accepts the sequence in any of them.
    const QString heard = iface->text(QAccessible::Name) + QLatin1Char(' ') + iface->text(QAccessible::Description)
        + QLatin1Char(' ') + iface->text(QAccessible::Value);
    // Compared in native form, as key names are written differently per platform.
    const QString sequence = QKeySequence(QStringLiteral("Ctrl+Shift+K")).toString(QKeySequence::NativeText);
    QVERIFY2(heard.contains(sequence), qPrintable(heard));

    widget.setKeySequence(QKeySequence(QStringLiteral("Alt+F9")), OvKeySequenceWidget::AcceptSequence);
    // Reads through the interface obtained before the change, so the button must report its
    // current sequence, not the one it had when first queried.
    const QString after = iface->text(QAccessible::Name) + QLatin1Char(' ') + iface->text(QAccessible::Description)
        + QLatin1Char(' ') + iface->text(QAccessible::Value);
    QVERIFY2(after.contains(QKeySequence(QStringLiteral("Alt+F9")).toString(QKeySequence::NativeText)), qPrintable(after));
}

TESSEL_TEST_MAIN(AccessibilityTest)

#include "tst_accessibility.moc"
