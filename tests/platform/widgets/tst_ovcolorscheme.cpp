/*
 * Checks where OvColorScheme takes its colours from: the application palette by default, or a
 * "Colors:" group in a configuration that overrides it. A palette with a recognisable colour for
 * each role is installed once, and the tests then build schemes and compare their colours with it.
 * Entries written to a configuration must affect just the set and role they name, and unusable
 * values must leave the computed colour in place. The shared configurations are cleared after each
 * test so that no override reaches the next.
 */
#include "tesseltest.h"

#include <OvColorScheme>
#include <OvConfigGroup>
#include <OvSharedConfig>

#include <QPalette>

class OvColorSchemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void paletteColors_data();
    void paletteColors();
    void configuredColors_data();
    void configuredColors();
    void inactiveTextIsSetBack();
    void otherConfiguration();

private:
    // Filled once in initTestCase() and not changed after that, so paletteColors_data() can read
    // expected colours from it.
    QPalette m_palette;
};

void OvColorSchemeTest::initTestCase()
{
    // A palette whose colours tell the roles apart.
    m_palette.setColor(QPalette::Text, QColor(1, 1, 1));
    m_palette.setColor(QPalette::Base, QColor(250, 250, 250));
    m_palette.setColor(QPalette::WindowText, QColor(2, 2, 2));
    m_palette.setColor(QPalette::Window, QColor(240, 240, 240));
    m_palette.setColor(QPalette::ButtonText, QColor(3, 3, 3));
    m_palette.setColor(QPalette::Button, QColor(230, 230, 230));
    m_palette.setColor(QPalette::HighlightedText, QColor(255, 255, 254));
    m_palette.setColor(QPalette::Highlight, QColor(40, 80, 160));
    m_palette.setColor(QPalette::ToolTipText, QColor(4, 4, 4));
    m_palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    // setColor() without a group writes the colour to all groups, so this must come after the
    // general Text colour, which would otherwise replace it.
    m_palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    QGuiApplication::setPalette(m_palette);
}

// Runs after each data row too. An entry left behind would change the "computed" colour that the
// next row of configuredColors() measures first.
void OvColorSchemeTest::cleanup()
{
    TesselTest::clearSharedConfigs();
}

void OvColorSchemeTest::paletteColors_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("set");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::newRow("view") << int(QPalette::Normal) << int(OvColorScheme::View) << QColor(1, 1, 1) << QColor(250, 250, 250);
    QTest::newRow("window") << int(QPalette::Normal) << int(OvColorScheme::Window) << QColor(2, 2, 2) << QColor(240, 240, 240);
    QTest::newRow("button") << int(QPalette::Normal) << int(OvColorScheme::Button) << QColor(3, 3, 3) << QColor(230, 230, 230);
    QTest::newRow("selection") << int(QPalette::Normal) << int(OvColorScheme::Selection) << QColor(255, 255, 254)
                               << QColor(40, 80, 160);
    QTest::newRow("tool tip") << int(QPalette::Normal) << int(OvColorScheme::Tooltip) << QColor(4, 4, 4)
                              << QColor(255, 255, 220);
    // The foreground is the window's background, 240, and the background is the window's text
    // colour, 2.
    QTest::newRow("complementary swaps the window colours")
        << int(QPalette::Normal) << int(OvColorScheme::Complementary) << QColor(240, 240, 240) << QColor(2, 2, 2);
    // Only the disabled text has a colour of its own, so the background is read from the palette,
    // where Base was set for all groups alike.
    QTest::newRow("disabled view") << int(QPalette::Disabled) << int(OvColorScheme::View) << QColor(120, 120, 120)
                                   << m_palette.color(QPalette::Disabled, QPalette::Base);
}

void OvColorSchemeTest::paletteColors()
{
    QFETCH(int, group);
    QFETCH(int, set);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    // The braces matter: with round brackets this line would declare a function with parameters
    // named group and set.
    const OvColorScheme scheme{QPalette::ColorGroup(group), OvColorScheme::ColorSet(set)};
    QCOMPARE(scheme.foreground().color(), foreground);
    QCOMPARE(scheme.background().color(), background);
}

void OvColorSchemeTest::configuredColors_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("expected"); // invalid: the computed colour stays
    QTest::newRow("r,g,b") << "10,20,30" << QColor(10, 20, 30);
    QTest::newRow("with blanks") << " 10 , 20 , 30 " << QColor(10, 20, 30);
    // In hexadecimal 0a, 14 and 1e are 10, 20 and 30, the same colour as in the rows above.
    QTest::newRow("#rrggbb") << "#0a141e" << QColor(10, 20, 30);
    // 300 is more than a colour part can hold. The whole entry is refused, not cut down to 255.
    QTest::newRow("out of range") << "10,20,300" << QColor();
    QTest::newRow("not a colour") << "bright" << QColor();
    QTest::newRow("two parts") << "10,20" << QColor();
}

void OvColorSchemeTest::configuredColors()
{
    QFETCH(QString, value);
    QFETCH(QColor, expected);
    // Has to be taken before the entry is written, since it is what a refused value must fall back
    // to.
    const QColor computed = OvColorScheme(QPalette::Normal, OvColorScheme::Tooltip).foreground(OvColorScheme::InactiveText).color();
    OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Colors:Tooltip")).writeEntry("ForegroundInactive", value);
    // Built after the entry is written and without naming a configuration, so it must find the
    // entry in the default one.
    const OvColorScheme scheme(QPalette::Normal, OvColorScheme::Tooltip);
    QCOMPARE(scheme.foreground(OvColorScheme::InactiveText).color(), expected.isValid() ? expected : computed);
    // Other sets and roles are not touched.
    QCOMPARE(scheme.foreground(OvColorScheme::NormalText).color(), QColor(4, 4, 4));
    // Nothing is written to the second configuration here, so it gives the computed colour to
    // compare with.
    QCOMPARE(OvColorScheme(QPalette::Normal, OvColorScheme::View).foreground(OvColorScheme::InactiveText).color(),
             OvColorScheme(QPalette::Normal, OvColorScheme::View, OvSharedConfig::openConfig(QStringLiteral("emptyrc")))
                 .foreground(OvColorScheme::InactiveText)
                 .color());
}

void OvColorSchemeTest::inactiveTextIsSetBack()
{
    // Between the text and its background, so it reads as a hint on the tool tip.
    const OvColorScheme scheme(QPalette::Normal, OvColorScheme::Tooltip);
    const QColor inactive = scheme.foreground(OvColorScheme::InactiveText).color();
    // The lightness has to lie between that of the text, 4, and that of the tool tip's background,
    // about 237.
    QVERIFY(inactive.lightness() > QColor(4, 4, 4).lightness());
    QVERIFY(inactive.lightness() < QColor(255, 255, 220).lightness());
    QCOMPARE(inactive.name().size(), 7);
}

void OvColorSchemeTest::otherConfiguration()
{
    OvSharedConfig::Ptr other = OvSharedConfig::openConfig(QStringLiteral("otherrc"));
    OvConfigGroup(other, QStringLiteral("Colors:View")).writeEntry("BackgroundNormal", QStringLiteral("1,2,3"));
    // The same set is asked for twice. With the configuration passed in, its entry wins; without
    // it, the palette's Base colour must be unchanged.
    QCOMPARE(OvColorScheme(QPalette::Normal, OvColorScheme::View, other).background().color(), QColor(1, 2, 3));
    QCOMPARE(OvColorScheme(QPalette::Normal, OvColorScheme::View).background().color(), QColor(250, 250, 250));
}

TESSEL_TEST_MAIN(OvColorSchemeTest)

#include "tst_ovcolorscheme.moc"
