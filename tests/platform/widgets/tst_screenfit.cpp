/*
 * Checks that windows are moved and shrunk to stay within the primary screen's available area, and
 * that a window grows when a panel inside it is shown and shrinks back when the panel is hidden.
 * Expected geometry is computed from the live screen, so no fixed resolution is assumed. The panel
 * tests show a PanelWindow at a known size, switch its panel with setPanelShown() and compare the
 * window and its list with that start.
 */
#include "tesseltest.h"

#include "screenfit_p.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

using namespace OrvanPrivate;

class tst_ScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitToScreen_data();
    void fitToScreen();
    void keptOnScreenWhenShown();
    void panelGrowsWindow();
    void panelGrowsOnlyWithinScreen();
    void panelBeforeWindowIsShown();
};

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window with a list that takes what room there is, a panel below it that starts hidden, and a
// row of buttons, as the shortcuts dialog has.
struct PanelWindow {
    PanelWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        list = new QListWidget(&window);
        // The list alone has stretch, so it loses height if the window does not grow for the
        // panel.
        layout->addWidget(list, 1);
        panel = new QLabel(QStringLiteral("panel"), &window);
        panel->setFixedHeight(150);
        // Hidden explicitly before the window is shown, as showing a parent also shows children
        // that were not.
        panel->hide();
        layout->addWidget(panel);
        layout->addWidget(new QLabel(QStringLiteral("buttons"), &window));
    }
    bool show(const QSize &size)
    {
        window.resize(size);
        window.move(screenArea().topLeft());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    QListWidget *list = nullptr;
    QLabel *panel = nullptr;
};

} // namespace

void tst_ScreenFit::fitToScreen_data()
{
    const QRect area = screenArea();
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("fits already") << QRect(area.topLeft() + QPoint(10, 20), QSize(300, 200))
                                  << QRect(area.topLeft() + QPoint(10, 20), QSize(300, 200));
    // For an area of 1920x1040 at 0,0, a 300x2080 window at 10,20 becomes 300x1040 at 10,0; x and
    // width stay.
    QTest::newRow("taller than the screen") << QRect(area.topLeft() + QPoint(10, 20), QSize(300, area.height() * 2))
                                            << QRect(QPoint(area.left() + 10, area.top()), QSize(300, area.height()));
    QTest::newRow("larger both ways") << QRect(area.topLeft(), area.size() * 2) << area;
    // bottomRight() is the last pixel inside, so a 300x200 window ending there starts 299 and 199
    // pixels before it.
    QTest::newRow("beyond the bottom right")
        << QRect(area.bottomRight() - QPoint(100, 100), QSize(300, 200))
        << QRect(area.bottomRight() - QPoint(299, 199), QSize(300, 200));
    QTest::newRow("beyond the top left") << QRect(area.topLeft() - QPoint(50, 80), QSize(300, 200))
                                         << QRect(area.topLeft(), QSize(300, 200));
}

void tst_ScreenFit::fitToScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, expected);
    QWidget window;
    window.resize(geometry.size());
    window.move(geometry.topLeft());
    // Qualified because inside the class the plain name finds the test slot.
    OrvanPrivate::fitToScreen(&window);
    QCOMPARE(QRect(window.pos(), window.size()), expected);
}

void tst_ScreenFit::keptOnScreenWhenShown()
{
    // A dialog whose remembered size came from a larger screen (or a smaller scale).
    const QRect area = screenArea();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QListWidget(&dialog));
    keepOnScreen(&dialog);
    const int children = dialog.children().size();
    keepOnScreen(&dialog); // once is enough
    QCOMPARE(dialog.children().size(), children);
    dialog.resize(area.size() + QSize(400, 300));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY2(area.contains(dialog.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(dialog.x())
                                                                   .arg(dialog.y())
                                                                   .arg(dialog.width())
                                                                   .arg(dialog.height())));
    dialog.hide();
    dialog.resize(area.size() * 3);
    dialog.show();
    QVERIFY(area.contains(dialog.frameGeometry()));
}

void tst_ScreenFit::panelGrowsWindow()
{
    PanelWindow w;
    QVERIFY(w.show(QSize(400, 300)));
    const int listHeight = w.list->height();

    setPanelShown(w.panel, true);
    QVERIFY(w.panel->isVisible());
    QTRY_COMPARE(w.list->height(), listHeight);
    // A lower bound of 300 + 150 = 450, as layout spacing can add to the panel's own height.
    QVERIFY(w.window.height() >= 300 + w.panel->height());
    QCOMPARE(panelGrowth(w.panel), w.window.size() - QSize(400, 300));

    setPanelShown(w.panel, true); // already shown: nothing more
    QCOMPARE(w.list->height(), listHeight);

    setPanelShown(w.panel, false);
    QVERIFY(w.panel->isHidden());
    // QSize() is invalid, not 0x0: no growth is on record once the panel is hidden.
    QCOMPARE(panelGrowth(w.panel), QSize());
    QTRY_COMPARE(w.window.size(), QSize(400, 300));
    QCOMPARE(w.list->height(), listHeight);
}

void tst_ScreenFit::panelGrowsOnlyWithinScreen()
{
    const QRect area = screenArea();
    PanelWindow w;
    // Leaves 50 pixels spare, fewer than the panel's 150, so the list must shrink for the rest.
    QVERIFY(w.show(QSize(400, area.height() - 50)));
    // bottom() is the last row inside: with rows 0 to 1039 and a height of 990, y is 1039 - 990 +
    // 1 = 50.
    w.window.move(area.left(), area.bottom() - w.window.height() + 1);

    setPanelShown(w.panel, true);
    QCOMPARE(w.window.frameGeometry().height(), area.height());
    QVERIFY(area.contains(w.window.frameGeometry()));
    // The list gave up what the screen could not give.
    QVERIFY(w.list->height() > 0);

    // Only the height actually gained is taken back, not the full 150.
    setPanelShown(w.panel, false);
    QCOMPARE(w.window.height(), area.height() - 50);
}

void tst_ScreenFit::panelBeforeWindowIsShown()
{
    PanelWindow w;
    w.window.resize(400, 300);
    setPanelShown(w.panel, true);
    // isVisible() would be false for any child of an unshown window, so the explicit flag is
    // checked.
    QVERIFY(!w.panel->isHidden());
    QCOMPARE(w.window.size(), QSize(400, 300));
    setPanelShown(w.panel, false);
    QVERIFY(w.panel->isHidden());
}

TESSEL_TEST_MAIN(tst_ScreenFit)
#include "tst_screenfit.moc"
