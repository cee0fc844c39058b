/*
 * Looks up icons while no icon theme can be found, so that an image must come from the fallbacks
 * or from a file, and then checks a list search line, a separator and the icon dialog.
 * initTestCase() changes the theme for the whole process, and the icon tests after it rely on
 * that. Most checks ask for a painted pixmap and not just for an icon object. The dialog is tested
 * twice: through its blocking call, where a timer plays the user, and as an ordinary window that
 * is typed into.
 */
#include "tesseltest.h"

#include <OvGuiItem>
#include <OvIconDialog>
#include <OvIconLoader>
#include <OvListWidgetSearchLine>
#include <OvSeparator>
#include <OvStandardAction>
#include "ovstandardaction_p.h"
#include <OvStandardGuiItem>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

// Icons of standard names when the icon theme has none, and the small widgets the toolbar editor uses.
class TestOvWidgetAddons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void fallbackIcons_data();
    void fallbackIcons();
    void iconFromFile();
    void standardActionsAndButtonsShowIcons();
    void searchLineFilters();
    void separatorOrientation();
    void iconDialog_data();
    void iconDialog();
    void iconDialogNamesAndFilter();

private:
    // Serves as a theme search path without a theme in it. iconFromFile() also writes its picture
    // here, and the directory is removed together with this object.
    QTemporaryDir m_empty;
};

void TestOvWidgetAddons::initTestCase()
{
    // No icon theme at all, as on a bare desktop.
    QVERIFY(m_empty.isValid());
    QIcon::setThemeSearchPaths({m_empty.path()});
    QIcon::setThemeName(QStringLiteral("nothing-here"));
    // Comes last, so that the loader works from the search path and theme name set before it.
    OvIconLoader::global()->reconfigure();
}

void TestOvWidgetAddons::fallbackIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasIcon");

    QTest::newRow("shipped icon") << "edit-copy" << true;
    QTest::newRow("shipped toolbar icon") << "configure-toolbars" << true;
    QTest::newRow("style pixmap") << "document-open" << true;
    QTest::newRow("style arrow") << "go-up" << true;
    QTest::newRow("unknown name") << "no-such-icon-anywhere" << false;
    QTest::newRow("empty name") << "" << false;
}

void TestOvWidgetAddons::fallbackIcons()
{
    QFETCH(QString, name);
    QFETCH(bool, hasIcon);
    const QIcon icon = OvIconLoader::global()->loadIcon(name, OvIconLoader::Toolbar);
    QCOMPARE(!icon.isNull() && !icon.pixmap(22, 22).isNull(), hasIcon);
    // The list of fallback names has to agree with what loadIcon() really delivers, for names that
    // have an icon and for those that have none.
    QCOMPARE(OvIconLoader::fallbackIconNames().contains(name), hasIcon);
}

void TestOvWidgetAddons::iconFromFile()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = m_empty.filePath(QStringLiteral("red.png"));
    QVERIFY(image.save(path));
    const QIcon icon = OvIconLoader::global()->loadIcon(path);
    // A full path is read as a file and not looked up as a name. PNG keeps colours exactly, so one
    // pixel from the middle can be compared with pure red.
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // A missing file must give a null icon and no substitute picture.
    QVERIFY(OvIconLoader::global()->loadIcon(m_empty.filePath(QStringLiteral("missing.png"))).isNull());
}

void TestOvWidgetAddons::standardActionsAndButtonsShowIcons()
{
    const OvStandardAction::StandardAction ids[] = {OvStandardAction::Copy, OvStandardAction::Paste,
                                                    OvStandardAction::Undo, OvStandardAction::ZoomIn,
                                                    OvStandardAction::Open, OvStandardAction::ConfigureToolbars};
    for (auto id : ids) {
        // The action gets no parent, so the test has to delete it itself.
        std::unique_ptr<QAction> action(OrvanPrivate::createStandardAction(id, nullptr));
        // A themed icon without any image is not null, so what it paints is checked.
        QVERIFY2(!action->icon().pixmap(22, 22).isNull(), qPrintable(action->objectName()));
    }
    QVERIFY(!OvStandardGuiItem::ok().icon().pixmap(16, 16).isNull());
    QVERIFY(!OvStandardGuiItem::defaults().icon().pixmap(16, 16).isNull());
}

void TestOvWidgetAddons::searchLineFilters()
{
    QListWidget list;
    list.addItems({QStringLiteral("Open File"), QStringLiteral("Save File"), QStringLiteral("Quit")});
    OvListWidgetSearchLine line(nullptr, &list);
    // Gives the texts of the items that are not hidden, in list order, and reads the list anew at
    // each call.
    const auto visible = [&list]() {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) {
            if (!list.item(i)->isHidden())
                texts.append(list.item(i)->text());
        }
        return texts;
    };
    QTest::keyClicks(&line, QStringLiteral("file"));
    QCOMPARE(visible(), QStringList({"Open File", "Save File"}));
    // Items added later follow the search.
    list.addItem(QStringLiteral("Print File"));
    // About does not match and must be hidden already when the next line looks, without waiting.
    list.addItem(QStringLiteral("About"));
    QCOMPARE(visible(), QStringList({"Open File", "Save File", "Print File"}));
    // The typed "file" is in small letters while the items say "File", so now nothing matches.
    line.setCaseSensitivity(Qt::CaseSensitive);
    QCOMPARE(visible(), QStringList());
    line.clear();
    // The three items from the start and the two added later.
    QCOMPARE(visible().size(), 5);
    line.setText(QStringLiteral("Quit"));
    // "Quit" is still in the line, but a list that is let go must show all its items again.
    line.setListWidget(nullptr);
    QCOMPARE(visible().size(), 5);
}

// The direction has to show in the frame shape as well, both when it is given at the start and
// when it is changed later.
void TestOvWidgetAddons::separatorOrientation()
{
    OvSeparator horizontal;
    QCOMPARE(horizontal.orientation(), Qt::Horizontal);
    QCOMPARE(horizontal.frameShape(), QFrame::HLine);
    OvSeparator vertical(Qt::Vertical);
    QCOMPARE(vertical.orientation(), Qt::Vertical);
    vertical.setOrientation(Qt::Horizontal);
    QCOMPARE(vertical.frameShape(), QFrame::HLine);
}

// Cancelling gives an empty name, even though edit-cut was selected in the list before.
void TestOvWidgetAddons::iconDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen") << true << "edit-cut";
    QTest::newRow("cancelled") << false << "";
}

void TestOvWidgetAddons::iconDialog()
{
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    // The timer below picks this name from the list; if it were missing, nothing would be picked
    // and the failure would be harder to understand.
    QVERIFY(OvIconDialog::availableIconNames(OvIconDialog::Action).contains(QStringLiteral("edit-cut")));

    QString caption;
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    // getIcon() does not return until the dialog closes, so the user's part has to run from inside
    // its event loop. The timer tries again every 20 ms until the dialog is the active modal
    // widget.
    connect(timer, &QTimer::timeout, timer, [timer, accept, &caption]() {
        auto *dialog = qobject_cast<OvIconDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the click, so that no further timeout can act on a dialog that is
        // closing.
        timer->stop();
        caption = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("iconList"));
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == QLatin1String("edit-cut"))
                list->setCurrentRow(i);
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // Ends the dialog and thereby lets the waiting getIcon() return.
        QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    timer->start();
    const QString icon = OvIconDialog::getIcon(OvIconLoader::Toolbar, OvIconDialog::Action, false, 0, false, nullptr,
                                               QStringLiteral("Change Icon"));
    // The timer's function refers to the local caption, so the timer must not outlive this test.
    // As a child of the test object it otherwise would.
    delete timer;
    QCOMPARE(icon, expected);
    // Filled in by the timer, so this also shows that the dialog did appear.
    QCOMPARE(caption, QStringLiteral("Change Icon"));
}

void TestOvWidgetAddons::iconDialogNamesAndFilter()
{
    OvIconDialog dialog;
    dialog.setup(OvIconLoader::Toolbar, OvIconDialog::Action);
    dialog.show();
    // focusWidget() gives a widget only while one of the application's windows is active, and the
    // typing below needs it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("iconList"));
    auto *filter = dialog.findChild<QLineEdit *>(QStringLiteral("searchLine"));
    QVERIFY(list && filter && list->count() > 0);

    // Every name is readable in full: the item's cell is as wide as its text.
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QRect cell = list->visualItemRect(item);
        // On failure the message names the icon and the width of its cell, since the loop goes
        // over the whole list.
        QVERIFY2(cell.width() >= metrics.horizontalAdvance(item->text()),
                 qPrintable(QStringLiteral("%1: %2 wide").arg(item->text()).arg(cell.width())));
    }

    // Typing filters: the focus starts in the filter.
    QCOMPARE(QApplication::focusWidget(), filter);
    // Typed into whatever has the focus and not directly into the filter, as a user would do on
    // opening the dialog.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("edit-cut"));
    QCOMPARE(filter->text(), QStringLiteral("edit-cut"));
    int shown = 0;
    for (int i = 0; i < list->count(); ++i)
        shown += list->item(i)->isHidden() ? 0 : 1;
    // Other names may contain "edit-cut" too, so the number is not fixed: at least one item must
    // stay and at least one must go.
    QVERIFY(shown >= 1 && shown < list->count());
}

TESSEL_TEST_MAIN(TestOvWidgetAddons)
#include "tst_ovwidgetaddons.moc"
