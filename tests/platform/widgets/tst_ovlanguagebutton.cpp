/*
 * Checks a button that shows a language and offers a menu of language codes: how codes are
 * inserted, how one becomes current, and what text is shown. The tests use the public calls, then
 * reach the inner push button and its menu through findChild() to compare what the user sees with
 * what current() reports. Setting a language from code stays silent, while triggering a menu entry
 * emits activated(). Each test creates its own button, so they share no state.
 */
#include "tesseltest.h"

#include "ovlanguagebutton.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

class TestOvLanguageButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAndCurrent();
    void setCurrentItem_data();
    void setCurrentItem();
    void displayText_data();
    void displayText();
    void choosingFromTheListEmitsActivated();
    void clear();
};

void TestOvLanguageButton::insertAndCurrent()
{
    OvLanguageButton button;
    QCOMPARE(button.current(), QString());
    button.insertLanguage(QStringLiteral("de"));
    button.insertLanguage(QStringLiteral("fr"));
    // A code that is already listed adds no second entry, even with a name of its own.
    button.insertLanguage(QStringLiteral("de"), QStringLiteral("again"));
    // Index 1 puts "pl" between "de" and "fr"; without an index a code goes to the end.
    button.insertLanguage(QStringLiteral("pl"), QString(), 1);
    // An empty code is not inserted, so the count stays at 3.
    button.insertLanguage(QString());
    QCOMPARE(button.languageCodes(), (QStringList{"de", "pl", "fr"}));
    QCOMPARE(button.count(), 3);
    // The first language inserted is current until another is chosen.
    QCOMPARE(button.current(), QStringLiteral("de"));
    QVERIFY(button.contains(QStringLiteral("pl")));
    QVERIFY(!button.contains(QStringLiteral("pt")));
}

void TestOvLanguageButton::setCurrentItem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("codes");

    // "en_US" comes first and is therefore current before setCurrentItem() runs, which is what the
    // row with the empty code expects to find unchanged.
    const QStringList listed{"en_US", "de", "pt"};
    QTest::newRow("listed code") << "pt" << "pt" << listed;
    // "pt_BR" is not listed but its language "pt" is, so that entry is taken and the list stays as
    // it is. For "fr_CA" there is neither "fr_CA" nor "fr", so the code itself is appended.
    QTest::newRow("regional code shown by its language") << "pt_BR" << "pt" << listed;
    QTest::newRow("unlisted code is added") << "fr_CA" << "fr_CA" << (listed + QStringList{"fr_CA"});
    QTest::newRow("empty code changes nothing") << "" << "en_US" << listed;
}

void TestOvLanguageButton::setCurrentItem()
{
    QFETCH(QString, code);
    QFETCH(QString, current);
    QFETCH(QStringList, codes);

    OvLanguageButton button;
    for (const char *listed : {"en_US", "de", "pt"})
        button.insertLanguage(QString::fromLatin1(listed));
    QSignalSpy activated(&button, &OvLanguageButton::activated);
    button.setCurrentItem(code);
    QCOMPARE(button.current(), current);
    QCOMPARE(button.languageCodes(), codes);
    // activated() stands for a choice by the user, so a change from code must not emit it.
    QCOMPARE(activated.count(), 0);
    // In a push button's text a single "&" marks the shortcut letter; a literal one has to be
    // doubled, so "A & B" is set as "A && B".
    QCOMPARE(button.findChild<QPushButton *>()->text(), button.displayText(current).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void TestOvLanguageButton::displayText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("showCodes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("language's own name") << "de" << "" << false << "Deutsch";
    QTest::newRow("with its code") << "de" << "" << true << "Deutsch (de)";
    // "de_AT" has a name of its own, so no country is added. "de_LU" has none and gets the
    // language's name with the country in brackets, written in that same language.
    QTest::newRow("regional variant with a name of its own") << "de_AT" << "" << false << "Österreichisches Deutsch";
    QTest::newRow("regional variant gets its country") << "de_LU" << "" << false << "Deutsch (Luxemburg)";
    QTest::newRow("English without a region") << "en" << "" << true << "English (en)";
    QTest::newRow("the C locale is the English texts") << "C" << "" << true << "English (C)";
    // The name passed at insertion is used for the text, and the code is still appended because
    // codes are switched on.
    QTest::newRow("given name") << "x_test" << "Test Language" << true << "Test Language (x_test)";
}

void TestOvLanguageButton::displayText()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, showCodes);
    QFETCH(QString, expected);

    OvLanguageButton button;
    button.insertLanguage(code, name);
    // Called after the insertion, so the text already on the button has to be refreshed. The
    // inserted language is current, being the first one, and that is why the button shows it.
    button.showLanguageCodes(showCodes);
    QCOMPARE(button.displayText(code), expected);
    QCOMPARE(button.findChild<QPushButton *>()->text(), expected);
}

void TestOvLanguageButton::choosingFromTheListEmitsActivated()
{
    OvLanguageButton button;
    button.insertLanguage(QStringLiteral("de"));
    button.insertLanguage(QStringLiteral("pl"));
    QSignalSpy activated(&button, &OvLanguageButton::activated);
    QMenu *menu = button.findChild<QPushButton *>()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    // Triggering the action does what a click on the entry would do, without opening the menu.
    menu->actions().at(1)->trigger();
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("pl"));
    QCOMPARE(button.current(), QStringLiteral("pl"));
    // The check mark follows the current language, and the other entry loses it.
    QVERIFY(menu->actions().at(1)->isChecked());
    QVERIFY(!menu->actions().at(0)->isChecked());
    // What the button shows does not depend on the entry's text, which others may change.
    menu->actions().at(0)->setText(QStringLiteral("&Deutsch"));
    menu->actions().at(0)->trigger();
    // Had the button copied the entry's text, this would read "&Deutsch".
    QCOMPARE(button.findChild<QPushButton *>()->text(), QStringLiteral("Deutsch"));
}

void TestOvLanguageButton::clear()
{
    OvLanguageButton button;
    button.insertLanguage(QStringLiteral("de"));
    button.clear();
    QCOMPARE(button.count(), 0);
    QCOMPARE(button.current(), QString());
    button.insertLanguage(QStringLiteral("pl"));
    // After clear() the button behaves like a new one: the next language inserted becomes current.
    QCOMPARE(button.current(), QStringLiteral("pl"));
}

TESSEL_TEST_MAIN(TestOvLanguageButton)
#include "tst_ovlanguagebutton.moc"
