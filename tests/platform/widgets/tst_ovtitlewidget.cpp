/*
 * Checks a heading made of an icon label beside a text label, and a message dialog that takes its
 * title from its type. The two tests run once per row of their _data functions, with enum values
 * carried as int columns and cast back before use. Child widgets are looked up by object name, so
 * names such as titleIcon and buttonBox are part of what the tests hold fixed.
 */
#include "tesseltest.h"

#include <OvMessageDialog>
#include <OvTitleWidget>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The small widget add-ons of the help dialogs: the heading and the keepable message dialog.
class TitleWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAndIcon_data();
    void textAndIcon();
    void messageDialog_data();
    void messageDialog();
};

void TitleWidgetTest::textAndIcon_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("iconFirst");
    QTest::newRow("icon left") << int(OvTitleWidget::ImageLeft) << true;
    QTest::newRow("icon right") << int(OvTitleWidget::ImageRight) << false;
}

void TitleWidgetTest::textAndIcon()
{
    QFETCH(int, alignment);
    QFETCH(bool, iconFirst);
    OvTitleWidget title;
    QCOMPARE(title.iconSize(), QSize(32, 32));
    title.setText(QStringLiteral("<b>Heading</b>"), Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(title.text(), QStringLiteral("<b>Heading</b>"));
    QCOMPARE(title.textAlignment(), Qt::AlignRight | Qt::AlignTop);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    // The source pixmap is only 16 by 16, so a 48 by 48 label can get its size only from
    // setIconSize().
    title.setIconSize(QSize(48, 48));
    title.setIcon(QIcon(pixmap), OvTitleWidget::ImageAlignment(alignment));
    QCOMPARE(int(title.imageAlignment()), alignment);
    auto *icon = title.findChild<QLabel *>(QStringLiteral("titleIcon"));
    auto *text = title.findChild<QLabel *>(QStringLiteral("titleText"));
    QVERIFY(icon && text);
    QCOMPARE(icon->size(), QSize(48, 48));
    QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(text->alignment(), Qt::AlignRight | Qt::AlignTop);

    // The side is read from the order in the horizontal layout: for ImageLeft the icon's index
    // must be below the text's, for ImageRight above it.
    auto *layout = qobject_cast<QHBoxLayout *>(title.layout());
    QCOMPARE(layout->indexOf(icon) < layout->indexOf(text), iconFirst);

    title.setIcon(QIcon());
    QVERIFY(icon->isHidden());
}

void TitleWidgetTest::messageDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("error") << int(OvMessageDialog::Error) << QStringLiteral("Error");
    QTest::newRow("information") << int(OvMessageDialog::Information) << QStringLiteral("Information");
}

void TitleWidgetTest::messageDialog()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    OvMessageDialog dialog(OvMessageDialog::Type(type), QStringLiteral("Something happened."));
    QCOMPARE(int(dialog.type()), type);
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.text(), QStringLiteral("Something happened."));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons->button(QDialogButtonBox::Ok));
    // The type only supplies the first title; a caption set later replaces it.
    dialog.setCaption(QStringLiteral("Mine"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Mine"));
    dialog.show();
    // The dialog is opened with show(), which returns at once, so the click can follow in the same
    // function.
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

TESSEL_TEST_MAIN(TitleWidgetTest)
#include "tst_ovtitlewidget.moc"
