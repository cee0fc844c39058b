#include "tesseltest.h"

#include "demowindow.h"
#include "menuaccelerator_p.h"
#include "ovtranslationcatalogue_p.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// One visible menu entry as the user reads it, with the menu it is in.
struct Entry {
    QString menu;
    QString text;
};

void collectEntries(const QString &menuName, const QList<QAction *> &actions, QList<Entry> &out)
{
    for (QAction *action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        out.append({menuName, action->text()});
        if (QMenu *menu = action->menu()) {
            // A menu may bring its entries up to date just before it opens; the user sees them then.
            Q_EMIT menu->aboutToShow();
            collectEntries(menuName + QLatin1Char('/') + action->text(), menu->actions(), out);
        }
    }
}

// Every menu entry of the demo with both plug-ins on, built in the languages of LANGUAGE.
QList<Entry> demoMenus(const QByteArray &language)
{
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
    OrvanPrivate::OvTranslationCatalogue::reset();
    TesselTest::cleanTestLocations();
    QList<Entry> entries;
    QPointer<DemoWindow> window = new DemoWindow;
    window->setPluginsEnabled(true);
    collectEntries(QStringLiteral("menu bar"), window->menuBar()->actions(), entries);
    delete window.data();
    return entries;
}

} // namespace

// The demo switched to German: its menus, the library's standard menus and actions and the
// plug-ins' entries all come in German, and the keyboard accelerators stay unique in each menu.
class TestDemoGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyMenuEntryIsTranslated();
    void acceleratorsAreUniqueInEachMenu();

private:
    QList<Entry> m_english;
    QList<Entry> m_german;
};

void TestDemoGerman::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tessel-demo"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-demo"));
    m_english = demoMenus(QByteArray());
    m_german = demoMenus("de");
    // File, Edit, View, Tools, Settings and Help with their entries, the plug-ins' included.
    QVERIFY2(m_english.size() > 30, qPrintable(QString::number(m_english.size())));
}

void TestDemoGerman::cleanupTestCase()
{
    qunsetenv("LANGUAGE");
    OrvanPrivate::OvTranslationCatalogue::reset();
}

void TestDemoGerman::everyMenuEntryIsTranslated()
{
    QCOMPARE(m_german.size(), m_english.size());
    QStringList untranslated;
    for (int i = 0; i < m_english.size(); ++i) {
        if (m_german.at(i).text == m_english.at(i).text)
            untranslated.append(m_english.at(i).menu + QLatin1String(": ") + m_english.at(i).text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void TestDemoGerman::acceleratorsAreUniqueInEachMenu()
{
    QHash<QString, QHash<QChar, QString>> seen;
    QStringList clashes;
    for (const Entry &entry : qAsConst(m_german)) {
        const QChar accelerator = OrvanPrivate::acceleratorOf(entry.text);
        if (accelerator.isNull())
            continue;
        QHash<QChar, QString> &inMenu = seen[entry.menu];
        if (inMenu.contains(accelerator))
            clashes.append(entry.menu + QLatin1String(": ") + inMenu.value(accelerator) + QLatin1String(" / ")
                           + entry.text);
        else
            inMenu.insert(accelerator, entry.text);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

TESSEL_TEST_MAIN(TestDemoGerman)
#include "tst_demogerman.moc"
