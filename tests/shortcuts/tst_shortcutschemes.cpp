#include "tesseltest.h"

#include "ovactioncollection.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "ovshortcutschemeseditor_p.h"
#include "ovshortcutsdialog.h"
#include "shortcutschemeshelper_p.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tesselwindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDomDocument>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>

#include <functional>

using TesselTest::MessageBoxAnswerer;

namespace {

class ComponentClient : public TesselClient
{
public:
    explicit ComponentClient(const QString &component) { setComponentName(component, component); }
};

class SchemesWindow : public TesselWindow
{
public:
    SchemesWindow()
    {
        actionCollection()->setDefaultShortcut(actionCollection()->addAction(QStringLiteral("app_open")),
                                               QKeySequence(QStringLiteral("Ctrl+O")));
        actionCollection()->setDefaultShortcut(actionCollection()->addAction(QStringLiteral("app_print")),
                                               QKeySequence(QStringLiteral("Ctrl+P")));
    }
};

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Every file below the test-mode root of the standard locations (which holds the data directory and
// its parents up to the test's own area), so that a test can tell that nothing was written elsewhere.
QStringList allFiles()
{
    QStringList files;
    QDir home(QFileInfo(dataDir()).absolutePath());
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << home.relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next "Name for New Scheme" questions in turn: each text answer is typed and accepted,
// an invalid QVariant cancels. @p shown, when given, receives the text each question came up with.
// Answers not needed within five seconds are dropped, so that none is left for a later test.
void answerNameQuestions(const QVariantList &answers, QStringList *shown = nullptr)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    auto left = std::make_shared<QVariantList>(answers);
    auto last = std::make_shared<QPointer<QInputDialog>>();
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, left, last, ticks, shown]() {
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (++*ticks > 500) {
            timer->deleteLater();
            return;
        }
        if (!input || input == last->data())
            return;
        *last = input;
        if (shown)
            *shown << input->textValue();
        const QVariant answer = left->takeFirst();
        if (!answer.isValid()) {
            input->reject();
        } else {
            input->setTextValue(answer.toString());
            input->accept();
        }
        if (left->isEmpty())
            timer->deleteLater();
    });
    timer->start();
}

// Types @p name into the next "Name for New Scheme" question and accepts it.
void answerNameQuestion(const QString &name)
{
    answerNameQuestions({QVariant(name)});
}

using TesselTest::whenModalOpens;

QComboBox *schemeCombo(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("schemeCombo"));
}

QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class tst_ShortcutSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void fileNames();
    void hostileNames_data();
    void hostileNames();
    void listWithoutFiles();
    void newSchemeAndDuplicate();
    void saveWithTwoComponents();
    void deleteScheme();
    void switchScheme();
    void keyboardReachesEveryControl();
    void catalogueKeyedOnTheTexts();
};

void tst_ShortcutSchemes::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tst_shortcutschemes"));
}

void tst_ShortcutSchemes::cleanup()
{
    TesselTest::clearSharedConfigs();
    TesselTest::cleanTestLocations();
}

void tst_ShortcutSchemes::fileNames()
{
    QCOMPARE(OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Work")),
             dataDir() + QStringLiteral("/plugin/shortcuts/Work"));
    QCOMPARE(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")),
             dataDir() + QStringLiteral("/tst_shortcutschemes/shortcuts/Work"));
    QVERIFY(OrvanPrivate::isValidSchemeName(QStringLiteral("Work: laptop")) == false);
    QVERIFY(OrvanPrivate::isValidSchemeName(QStringLiteral("Émacs-like (2)")));
}

void tst_ShortcutSchemes::hostileNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("parent directory") << QStringLiteral("../x");
    QTest::newRow("two levels up") << QStringLiteral("../../x");
    QTest::newRow("subdirectory") << QStringLiteral("a/b");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("empty") << QString();
    QTest::newRow("backslash") << QStringLiteral("..\\x");
    QTest::newRow("backslash inside") << QStringLiteral("a\\b");
    QTest::newRow("absolute path") << QStringLiteral("/tmp/x");
    QTest::newRow("newline") << QStringLiteral("a\nb");
    QTest::newRow("nul character") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("wildcard") << QStringLiteral("a*b");
}

void tst_ShortcutSchemes::hostileNames()
{
    QFETCH(QString, name);

    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    app.actionCollection()->addAction(QStringLiteral("a"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    // A file the name would reach if it were used as a path: it must survive a delete.
    const QString bait = dataDir() + QStringLiteral("/tst_shortcutschemes/x");
    QVERIFY(TesselTest::writeFile(bait, "keep"));
    const QStringList before = allFiles();

    QVERIFY(!OrvanPrivate::isValidSchemeName(name));
    QVERIFY(OrvanPrivate::writableSchemeFile(QStringLiteral("tst_shortcutschemes"), name).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing shortcut scheme name")));
    QVERIFY(!OrvanPrivate::saveScheme({app.actionCollection()}, name));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing shortcut scheme name")));
    OrvanPrivate::removeScheme({app.actionCollection()}, name);

    // The same name typed into the schemes panel is refused with a message, and nothing is written.
    OvShortcutsDialog dialog;
    dialog.addCollection(app.actionCollection());
    auto *editor = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QVERIFY(editor);
    QSignalSpy changed(editor, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    MessageBoxAnswerer answerer;
    answerNameQuestions({QVariant(name), QVariant()});
    QMetaObject::invokeMethod(editor, "newScheme");
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.requests.first().text, OrvanPrivate::invalidSchemeNameMessage());
    QCOMPARE(changed.count(), 0);
    QVERIFY(!comboItems(schemeCombo(&dialog)).contains(name));

    QCOMPARE(allFiles(), before);
    QCOMPARE(readAll(bait), QByteArray("keep"));
}

void tst_ShortcutSchemes::listWithoutFiles()
{
    OvShortcutsDialog dialog;
    QComboBox *combo = schemeCombo(&dialog);
    QVERIFY(combo);
    QCOMPARE(comboItems(combo), QStringList{QStringLiteral("Default")});
    // The built-in scheme is no file: Delete is not offered for it.
    auto *deleteButton = dialog.findChild<QPushButton *>(QStringLiteral("deleteSchemeButton"));
    QVERIFY(!deleteButton->isEnabled());

    // Files in the application's scheme directory are listed sorted, ignoring case; a name that
    // starts with a dot is a scheme like any other (the panel creates such schemes).
    const QString dir = dataDir() + QStringLiteral("/tst_shortcutschemes/shortcuts/");
    QVERIFY(TesselTest::writeFile(dir + QStringLiteral("work"), "<gui/>"));
    QVERIFY(TesselTest::writeFile(dir + QStringLiteral("Home"), "<gui/>"));
    QVERIFY(TesselTest::writeFile(dir + QStringLiteral(".laptop"), "<gui/>"));
    OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                        QStringLiteral("work"));
    dialog.refreshSchemes();
    QCOMPARE(comboItems(combo), (QStringList{QStringLiteral("Default"), QStringLiteral(".laptop"), QStringLiteral("Home"),
                                             QStringLiteral("work")}));
    QCOMPARE(combo->currentText(), QStringLiteral("work"));
    QVERIFY(deleteButton->isEnabled());
    combo->setCurrentIndex(0);
    QVERIFY(!deleteButton->isEnabled());

    // A current scheme without a file leaves the first entry selected, with a warning.
    OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                        QStringLiteral("Gone"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Current scheme \"Gone\" not found in")));
    dialog.refreshSchemes();
    QCOMPARE(combo->currentIndex(), 0);
}

void tst_ShortcutSchemes::newSchemeAndDuplicate()
{
    OvShortcutsDialog dialog;
    auto *editor = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QSignalSpy changed(editor, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    MessageBoxAnswerer answerer;

    answerNameQuestion(QStringLiteral("Work"));
    QMetaObject::invokeMethod(editor, "newScheme");
    const QString file = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    QDomDocument doc;
    QVERIFY(doc.setContent(readAll(file)));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("gui"));
    QVERIFY(doc.documentElement().attributes().isEmpty());
    QCOMPARE(doc.documentElement().firstChildElement().tagName(), QStringLiteral("ActionProperties"));
    QVERIFY(!doc.documentElement().firstChildElement().hasChildNodes());
    QCOMPARE(schemeCombo(&dialog)->currentText(), QStringLiteral("Work"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Work"));
    QCOMPARE(answerer.requests.size(), 0);

    // The same name again: the error, and the file stays as it was.
    QVERIFY(TesselTest::writeFile(file, "<gui><ActionProperties><Action name=\"a\" shortcut=\"Ctrl+J\"/></ActionProperties></gui>"));
    answerNameQuestions({QStringLiteral("Work"), QVariant()});
    QMetaObject::invokeMethod(editor, "newScheme");
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.requests.first().text, QStringLiteral("A scheme with this name already exists."));
    QCOMPARE(changed.count(), 1);
    QVERIFY(readAll(file).contains("Ctrl+J"));
    QCOMPARE(comboItems(schemeCombo(&dialog)).count(QStringLiteral("Work")), 1);

    // Cancelling the question does nothing.
    TesselTest::answerNextModal(QDialog::Rejected);
    QMetaObject::invokeMethod(editor, "newScheme");
    QCOMPARE(changed.count(), 1);
}

void tst_ShortcutSchemes::saveWithTwoComponents()
{
    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    ComponentClient plugin(QStringLiteral("plugin"));
    ComponentClient silent(QStringLiteral("silent"));
    OvActionCollection loose(nullptr, QStringLiteral("loose"));
    app.actionCollection()->setDefaultShortcut(app.actionCollection()->addAction(QStringLiteral("app_open")),
                                               QKeySequence(QStringLiteral("Ctrl+O")));
    app.actionCollection()->addAction(QStringLiteral("app_none"));
    plugin.actionCollection()->setDefaultShortcuts(plugin.actionCollection()->addAction(QStringLiteral("plug_run")),
                                                   {QKeySequence(QStringLiteral("Ctrl+R")),
                                                    QKeySequence(QStringLiteral("Ctrl+K, R"))});
    silent.actionCollection()->addAction(QStringLiteral("quiet"));
    loose.setDefaultShortcut(loose.addAction(QStringLiteral("loose_action")), QKeySequence(QStringLiteral("Ctrl+L")));

    // An old file of the component without shortcuts is removed.
    const QString silentFile = OrvanPrivate::writableSchemeFile(QStringLiteral("silent"), QStringLiteral("Work"));
    QVERIFY(TesselTest::writeFile(silentFile, "<gui/>"));

    QVERIFY(OrvanPrivate::saveScheme(
        {app.actionCollection(), plugin.actionCollection(), silent.actionCollection(), &loose}, QStringLiteral("Work")));

    QDomDocument appDoc;
    QVERIFY(appDoc.setContent(readAll(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")))));
    QCOMPARE(appDoc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("tst_shortcutschemes"));
    QCOMPARE(appDoc.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
    const QDomElement appEntry = appDoc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).firstChildElement();
    QCOMPARE(appEntry.attribute(QStringLiteral("name")), QStringLiteral("app_open"));
    QCOMPARE(appEntry.attribute(QStringLiteral("shortcut")), QStringLiteral("Ctrl+O"));
    QVERIFY(appEntry.nextSiblingElement().isNull());

    QDomDocument pluginDoc;
    QVERIFY(pluginDoc.setContent(readAll(OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Work")))));
    QCOMPARE(pluginDoc.documentElement().firstChildElement().firstChildElement().attribute(QStringLiteral("shortcut")),
             QStringLiteral("Ctrl+R; Ctrl+K, R"));

    QVERIFY(!QFile::exists(silentFile));
    QVERIFY(!QFile::exists(OrvanPrivate::writableSchemeFile(QStringLiteral("loose"), QStringLiteral("Work"))));

    // A file that cannot be written fails the save: here a directory stands where the file should be.
    QVERIFY(QDir().mkpath(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Blocked"))));
    QVERIFY(!OrvanPrivate::saveScheme({app.actionCollection()}, QStringLiteral("Blocked")));
}

void tst_ShortcutSchemes::deleteScheme()
{
    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    ComponentClient plugin(QStringLiteral("plugin"));
    app.actionCollection()->addAction(QStringLiteral("a"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    plugin.actionCollection()->addAction(QStringLiteral("b"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    QVERIFY(OrvanPrivate::saveScheme({app.actionCollection(), plugin.actionCollection()}, QStringLiteral("Work")));
    const QString appFile = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    const QString pluginFile = OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Work"));
    QVERIFY(QFile::exists(appFile) && QFile::exists(pluginFile));

    OvShortcutsDialog dialog;
    dialog.addCollection(app.actionCollection());
    dialog.addCollection(plugin.actionCollection());
    QComboBox *combo = schemeCombo(&dialog);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Work")));
    auto *editor = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QSignalSpy changed(editor, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);

    {
        // The question answered with Cancel keeps everything.
        MessageBoxAnswerer answerer;
        OvMessageBox::setAutoAnswer([](const OvMessageBox::Request &) { return int(OvMessageBox::SecondaryAction); });
        QMetaObject::invokeMethod(editor, "deleteScheme");
        QVERIFY(QFile::exists(appFile));
        QCOMPARE(changed.count(), 0);
    }

    QList<OvMessageBox::Request> asked;
    OvMessageBox::setAutoAnswer([&asked](const OvMessageBox::Request &request) {
        asked << request;
        return int(OvMessageBox::PrimaryAction);
    });
    QMetaObject::invokeMethod(editor, "deleteScheme");
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Do you really want to delete the scheme Work?\n"
                                                "Note that this will not remove any system wide shortcut schemes."));
    QVERIFY(!QFile::exists(appFile));
    QVERIFY(!QFile::exists(pluginFile));
    QCOMPARE(comboItems(combo), QStringList{QStringLiteral("Default")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Default"));

    // A file put there by other means whose name the panel refuses is listed, but deleting it says
    // so instead of pretending: the file and its entry stay.
    const QString odd = dataDir() + QStringLiteral("/tst_shortcutschemes/shortcuts/a*b");
    QVERIFY(TesselTest::writeFile(odd, "<gui/>"));
    dialog.refreshSchemes();
    combo->setCurrentIndex(combo->findText(QStringLiteral("a*b")));
    QCOMPARE(combo->currentText(), QStringLiteral("a*b"));
    asked.clear();
    OvMessageBox::setAutoAnswer([&asked](const OvMessageBox::Request &request) {
        asked << request;
        return int(OvMessageBox::PrimaryAction);
    });
    QMetaObject::invokeMethod(editor, "deleteScheme");
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().type, OvMessageBox::Error);
    QCOMPARE(asked.first().text, OrvanPrivate::invalidSchemeNameMessage());
    QVERIFY(QFile::exists(odd));
    QVERIFY(comboItems(combo).contains(QStringLiteral("a*b")));
    QCOMPARE(changed.count(), 1);
}

void tst_ShortcutSchemes::switchScheme()
{
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")),
                                  "<gui name=\"tst_shortcutschemes\" version=\"1\"><ActionProperties>"
                                  "<Action name=\"app_open\" shortcut=\"Ctrl+Shift+O\"/></ActionProperties></gui>"));

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection(), QStringLiteral("Custom Title"));
    QComboBox *combo = schemeCombo(&dialog);
    QCOMPARE(comboItems(combo), (QStringList{QStringLiteral("Default"), QStringLiteral("Work")}));

    // The keyboard picks the next scheme; the dialog switches every client to it at once.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Work"));
    QCOMPARE(OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).readEntry(QStringLiteral("Current Scheme"),
                                                                                              QString()),
             QStringLiteral("Work"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QVERIFY(print->shortcuts().isEmpty());
    QCOMPARE(dialog.actionCollections(), QList<OvActionCollection *>{window.actionCollection()});
    // The collections are listed again, now under their display names.
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), window.actionCollection()->componentDisplayName());

    // Back to "Default": the built-in shortcuts return.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QStringLiteral("Default"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::keyboardReachesEveryControl()
{
    // A scheme of the user's is in use, so that Delete is offered.
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")), "<gui/>"));
    OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                        QStringLiteral("Work"));
    OvShortcutsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *details = dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"));
    auto *panel = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QVERIFY(!panel->isVisible());

    // Alt+S is the details button's mnemonic.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes <<"));

    // Every control of the panel takes the focus from the keyboard, and the label's mnemonic leads to the list.
    const QStringList names = {QStringLiteral("schemeCombo"), QStringLiteral("newSchemeButton"),
                               QStringLiteral("deleteSchemeButton"), QStringLiteral("moreActionsButton")};
    for (const QString &name : names) {
        auto *w = panel->findChild<QWidget *>(name);
        QVERIFY2(w && (w->focusPolicy() & Qt::TabFocus), qPrintable(name));
    }
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), panel->findChild<QWidget *>(QStringLiteral("schemeCombo")));
    QWidget *w = QApplication::focusWidget();
    for (int i = 1; i < names.size(); ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        QCOMPARE(w->objectName(), names.at(i));
    }

    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes >>"));
}

void tst_ShortcutSchemes::catalogueKeyedOnTheTexts()
{
    // A catalogue that knows the texts of the dialog and of its schemes panel exactly as written,
    // with their contexts where they have one, translates every one of them.
    const QString none;
    const QString button = QStringLiteral("@action:button");
    const QString inMenu = QStringLiteral("@action:inmenu");
    const QString window = QStringLiteral("@title:window");
    const QString deleteQuestion = QStringLiteral("Do you really want to delete the scheme %1?\n"
                                                  "Note that this will not remove any system wide shortcut schemes.");
    const QString modifiedQuestion =
        QStringLiteral("The current shortcut scheme is modified. Save before switching to the new one?");
    const QList<QPair<QString, QString>> known = {
        {window, QStringLiteral("Configure Keyboard Shortcuts")},
        {none, QStringLiteral("Manage &Schemes")},
        {none, modifiedQuestion},
        {QStringLiteral("@title:group"), QStringLiteral("Shortcut Schemes")},
        {none, QStringLiteral("Current scheme:")},
        {button, QStringLiteral("New...")},
        {button, QStringLiteral("Delete")},
        {button, QStringLiteral("More Actions")},
        {inMenu, QStringLiteral("Save shortcuts to scheme")},
        {inMenu, QStringLiteral("Export Scheme...")},
        {inMenu, QStringLiteral("Import Scheme...")},
        {window, QStringLiteral("Name for New Scheme")},
        {none, QStringLiteral("Name for new scheme:")},
        {none, QStringLiteral("New Scheme")},
        {none, QStringLiteral("A scheme with this name already exists.")},
        {none, deleteQuestion},
        {window, QStringLiteral("Export Shortcuts")},
        {window, QStringLiteral("Import Shortcuts")},
        {none, QStringLiteral("Shortcuts (*.shortcuts)")},
        {none, QStringLiteral("Shortcut scheme successfully saved.")},
        {none, QStringLiteral("Error saving the shortcut scheme.")}};
    OvLocalizedString::setCatalogueLookup([known](const QString &domain, const QString &context,
                                                  const QString &singular, const QString &, qlonglong) {
        if (domain == QLatin1String("tessel5") && known.contains({context, singular}))
            return QStringLiteral("T:") + singular;
        return QString();
    });
    const auto noCatalogue =
        qScopeGuard([]() { OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup()); });

    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    QAction *a = app.actionCollection()->addAction(QStringLiteral("a"));
    a->setText(QStringLiteral("Jump"));
    app.actionCollection()->setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+J")));
    a->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+J")));

    OvShortcutsDialog dialog;
    dialog.addCollection(app.actionCollection());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("T:Configure Keyboard Shortcuts"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"))->text(),
             QStringLiteral("T:Manage &Schemes >>"));

    auto *panel = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QCOMPARE(panel->title(), QStringLiteral("T:Shortcut Schemes"));
    // The label and the buttons keep a mnemonic each, added to the translated text.
    const QStringList controls = {panel->findChild<QLabel *>()->text(),
                                  panel->findChild<QPushButton *>(QStringLiteral("newSchemeButton"))->text(),
                                  panel->findChild<QPushButton *>(QStringLiteral("deleteSchemeButton"))->text(),
                                  panel->findChild<QPushButton *>(QStringLiteral("moreActionsButton"))->text()};
    QStringList shown;
    for (const QString &text : controls) {
        QVERIFY2(!QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
        shown << OvLocalizedString::removeAcceleratorMarker(text);
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("T:Current scheme:"), QStringLiteral("T:New..."),
                                 QStringLiteral("T:Delete"), QStringLiteral("T:More Actions")}));
    QCOMPARE(TesselTest::menuTexts(panel->findChild<QMenu *>(QStringLiteral("moreActionsMenu"))),
             (QStringList{QStringLiteral("T:Save shortcuts to scheme"), QStringLiteral("T:Export Scheme..."),
                          QStringLiteral("T:Import Scheme...")}));

    MessageBoxAnswerer answerer;
    QStringList asked;
    auto ran = whenModalOpens<QInputDialog>([&asked](QInputDialog *input) {
        asked << input->windowTitle() << input->labelText() << input->textValue();
        input->setTextValue(QStringLiteral("Work"));
        input->accept();
    });
    QMetaObject::invokeMethod(panel, "newScheme");
    QVERIFY(*ran);
    QCOMPARE(asked, (QStringList{QStringLiteral("T:Name for New Scheme"), QStringLiteral("T:Name for new scheme:"),
                                 QStringLiteral("T:New Scheme")}));
    answerNameQuestions({QStringLiteral("Work"), QVariant()});
    QMetaObject::invokeMethod(panel, "newScheme");

    QMetaObject::invokeMethod(panel, "saveAsDefaultsForScheme");
    // A directory where the scheme file should be makes the next save fail.
    const QString file = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    QMetaObject::invokeMethod(panel, "saveAsDefaultsForScheme");
    QMetaObject::invokeMethod(panel, "deleteScheme");
    QStringList texts;
    // A failure's file and reason follow its message after a blank line.
    for (const OvMessageBox::Request &request : qAsConst(answerer.requests))
        texts << request.text.section(QStringLiteral("\n\n"), 0, 0);
    QCOMPARE(texts, (QStringList{QStringLiteral("T:A scheme with this name already exists."),
                                 QStringLiteral("T:Shortcut scheme successfully saved."),
                                 QStringLiteral("T:Error saving the shortcut scheme."),
                                 QStringLiteral("T:") + QString(deleteQuestion).replace(QStringLiteral("%1"),
                                                                                       QStringLiteral("Work"))}));

    // A change made in the editor, then another scheme: the question whether to save it first.
    answerer.requests.clear();
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::RestoreDefaults)->click();
    Q_EMIT panel->shortcutsSchemeChanged(QStringLiteral("Default"));
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().text, QStringLiteral("T:") + modifiedQuestion);

    for (const char *slot : {"exportShortcutsScheme", "importShortcutsScheme"}) {
        QStringList fileDialog;
        ran = whenModalOpens<QFileDialog>([&fileDialog](QFileDialog *d) {
            fileDialog << d->windowTitle() << d->nameFilters();
            d->reject();
        });
        QMetaObject::invokeMethod(panel, slot);
        QVERIFY(*ran);
        QCOMPARE(fileDialog, (QStringList{QLatin1String(slot).startsWith(QLatin1String("export"))
                                              ? QStringLiteral("T:Export Shortcuts")
                                              : QStringLiteral("T:Import Shortcuts"),
                                          QStringLiteral("T:Shortcuts (*.shortcuts)")}));
    }
}

TESSEL_TEST_MAIN(tst_ShortcutSchemes)
#include "tst_shortcutschemes.moc"
