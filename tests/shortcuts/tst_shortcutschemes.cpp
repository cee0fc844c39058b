/*
 * Checks keyboard shortcut schemes from end to end: how they are named, listed, created, saved,
 * switched, deleted, exported and imported. A typical test writes scheme files below the data
 * directory, builds clients or a window with known shortcuts, triggers a slot of the schemes
 * panel, and then compares the QAction shortcuts, the files on disk and the current scheme in the
 * shared config, which have to agree. Answers to modal questions are installed before the slot is
 * invoked, because the slot returns only after its dialogs are closed. The test functions share
 * the config, the data directory and the application object, so cleanup() resets these between
 * them.
 */
#include "tesseltest.h"

#include "qtcompat_p.h"

#include "actionproperties_p.h"
#include "ovacceleratormanager.h"
#include "ovactioncollection.h"
#include "ovtranslationcatalogue_p.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVariant>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>

using TesselTest::MessageBoxAnswerer;

namespace {

// A client that consists of a component name and whatever actions a test adds. The name decides
// where its scheme file goes: "plugin" leads to <data>/plugin/shortcuts/<scheme>. A client given
// the application's own name shares the application's scheme file with the main window, which some
// tests rely on.
class ComponentClient : public TesselClient
{
public:
    explicit ComponentClient(const QString &component) { setComponentName(component, component); }
};

// A main window with two known default shortcuts, enough to tell apart an action that a scheme
// mentions (app_open) from one it leaves out (app_print). Tests call setupGUI() themselves,
// because the scheme file and the config entry often have to exist before the window is built, and
// they take the window out of its factory before it is destroyed.
class SchemesWindow : public TesselWindow
{
public:
    SchemesWindow()
    {
        // Registered as defaults rather than plain shortcuts, so that going back to the "Default"
        // scheme has something to return to. The actions are added in the constructor, before
        // setupGUI() builds the window from its UI description and applies the current scheme to
        // them.
        actionCollection()->setDefaultShortcut(actionCollection()->addAction(QStringLiteral("app_open")),
                                               QKeySequence(QStringLiteral("Ctrl+O")));
        actionCollection()->setDefaultShortcut(actionCollection()->addAction(QStringLiteral("app_print")),
                                               QKeySequence(QStringLiteral("Ctrl+P")));
    }
};

// Asked anew on each call, so expected paths follow the location QStandardPaths reports at that
// moment. Expected file names are put together from it by hand, which keeps them independent of
// the OrvanPrivate functions they are compared with.
QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Every file below the test-mode root of the standard locations (which holds the data directory and
// its parents up to the test's own area), so that a test can tell that nothing was written elsewhere.
QStringList allFiles()
{
    QStringList files;
    // absolutePath() of a QFileInfo drops the last path component, so the walk starts in the
    // parent of the data directory. A file written beside the data directory therefore shows up in
    // the list too.
    QDir home(QFileInfo(dataDir()).absolutePath());
    // Without the Hidden flag the iterator would skip names that start with a dot, which are valid
    // scheme names here. Only files are collected, so an empty directory left behind makes no
    // difference between two lists.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << home.relativeFilePath(it.next());
    // QDirIterator promises no order; sorting makes two snapshots comparable with a plain
    // QCOMPARE.
    files.sort();
    return files;
}

// A file that does not exist, one that cannot be opened and one that is empty all give an empty
// array. Where the difference matters, the tests also check QFile::exists(), or compare with known
// contents. An empty result also makes QDomDocument::setContent() return false, which fails the
// QVERIFY around it.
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
    // The timer belongs to the application object and carries a name, so that cleanup() can find
    // and delete one that is still waiting. A timer is needed because the code that opens the
    // question blocks in the dialog's own event loop, and the answer has to come from inside that
    // loop.
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("nameAnswerer"));
    timer->setInterval(10);
    // The state lives behind shared pointers because the lambda runs long after this function has
    // returned, and because values captured by copy are const in a lambda that is not mutable.
    auto left = std::make_shared<QVariantList>(answers);
    // Remembers which dialog has had its answer. As a QPointer it turns null when that dialog is
    // deleted, so a later question that happens to be allocated at the same address is still seen
    // as a new one.
    auto last = std::make_shared<QPointer<QInputDialog>>();
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, left, last, ticks, shown]() {
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // 500 ticks of 10 ms are the five seconds after which leftover answers are dropped. The
        // count goes on while no dialog is open, so the limit covers the whole sequence of
        // questions and not each one.
        if (++*ticks > 500) {
            timer->deleteLater();
            return;
        }
        // One answer per dialog: after accept() or reject() the same dialog may still be the
        // active one for another tick, and a second answer must wait until the panel asks again
        // with a new dialog.
        if (!input || input == last->data())
            return;
        *last = input;
        // Read before the answer is typed, or the list would hold the answer instead of what the
        // question offered. The caller's list has to stay alive until the last answer is used up,
        // since only a pointer to it is kept.
        if (shown)
            *shown << input->textValue();
        // takeFirst() needs a non-empty list, so callers pass at least one answer.
        const QVariant answer = left->takeFirst();
        // Validity decides, not emptiness: QVariant(QString()) is a valid variant, so the "empty"
        // row of hostileNames is typed and accepted as an empty name, while a default-constructed
        // QVariant() cancels the question.
        if (!answer.isValid()) {
            input->reject();
        } else {
            input->setTextValue(answer.toString());
            input->accept();
        }
        // The last answer has been given, so the timer goes away early and does not touch an input
        // dialog that a later step opens.
        if (left->isEmpty())
            timer->deleteLater();
    });
    timer->start();
}

// Types @p name into the next "Name for New Scheme" question and accepts it.
void answerNameQuestion(const QString &name)
{
    // With a single answer the name has to be accepted by the panel. A refused name brings the
    // question back with nobody left to answer it, which is why tests that expect a refusal call
    // answerNameQuestions() with a trailing QVariant() to cancel the second question.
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

// Reads the entry as it is stored. This differs from OrvanPrivate::currentShortcutScheme(), which
// reports "Default" when the entry is empty; here an entry that is absent and one that is empty
// both give an empty string. Tests use this one to check what the next start of the application
// would find.
QString currentSchemeInConfig()
{
    return OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).readEntry(QStringLiteral("Current Scheme"),
                                                                                            QString());
}

// Used before a window or dialog is created, because those read the current scheme while they are
// being set up.
void setCurrentSchemeInConfig(const QString &scheme)
{
    OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                        scheme);
}

OrvanPrivate::OvShortcutSchemesEditor *schemesPanel(QWidget *dialog)
{
    return dialog->findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
}

// The dialog must have a button box named "buttonBox". QDialogButtonBox::button() gives null for a
// standard button the box does not have, and the callers click the result directly.
QPushButton *dialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// The scheme file of the application that holds app_open's shortcut @p shortcut.
QByteArray schemeWithOpen(const char *shortcut)
{
    // Only app_open gets an entry, so a switch to this scheme takes Ctrl+P away from app_print.
    // The shortcut is pasted into the XML unescaped and has to be free of characters such as < and
    // &.
    return QByteArray("<gui name=\"tst_shortcutschemes\" version=\"1\"><ActionProperties>"
                      "<Action name=\"app_open\" shortcut=\"")
        + shortcut + "\"/></ActionProperties></gui>";
}

// The mnemonic letter of every control of @p dialog that has one, with the control's object name
// and text, shown or not.
QList<QPair<QChar, QString>> dialogMnemonics(QWidget *dialog)
{
    // Collects pairs instead of a map, so that two controls with the same letter both appear and
    // the caller can report the clash with the name and text of the control.
    QList<QPair<QChar, QString>> found;
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QString text;
        // A label counts only when it has a buddy, since QLabel acts on its mnemonic only then.
        // Widgets of other kinds leave the text empty and drop out below.
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            text = label->text();
        // QKeySequence::mnemonic() turns "Manage &Schemes >>" into Alt+S, whose last character in
        // lower case is the letter recorded: s. A text without a marked letter gives an empty
        // sequence.
        const QString mnemonic = QKeySequence::mnemonic(text).toString();
        // Child windows such as menus and nested dialogs are found by findChildren() as well, but
        // their mnemonics work in their own window and cannot clash with those of the dialog.
        if (!mnemonic.isEmpty() && w->window() == dialog)
            found.append({mnemonic.back().toLower(), w->objectName() + QLatin1Char('=') + text});
    }
    return found;
}

// Picks @p path in the next file dialog that opens below @p parent and accepts it; @p then runs
// right after. Returns whether a dialog was answered, once @p run has returned.
bool chooseInFileDialog(QWidget *parent, const QString &path, const std::function<void()> &run,
                        const std::function<void()> &then = std::function<void()>())
{
    // Shared with the timer's lambda, which may outlive this call when no dialog turns up; a plain
    // local variable would be gone by then.
    auto answered = std::make_shared<bool>(false);
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    // Gives up after five seconds by deleting the polling timer. That timer is also the receiver,
    // so when it was deleted earlier, after an answer, this call has no effect.
    QTimer::singleShot(5000, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, parent, path, then, answered]() {
        // Looked up on every tick below the given parent, so the parent has to stay alive for as
        // long as the timer runs.
        const QList<QFileDialog *> dialogs = parent->findChildren<QFileDialog *>();
        for (QFileDialog *chooser : dialogs) {
            // A chooser from an earlier export or import may still exist as a hidden child;
            // answering that one would leave the dialog on screen waiting.
            if (!chooser->isVisible())
                continue;
            // Stopped at once, because deleteLater() takes effect only when an event loop gets
            // control again, and accepting the dialog may start further loops in which another
            // tick would answer a second time.
            timer->stop();
            timer->deleteLater();
            *answered = true;
            // Typed into the name field, as a user does; the dialog reads what is there when accepted.
            chooser->setDirectory(QFileInfo(path).absolutePath());
            // This is the name field of Qt's own file dialog widget. What is typed there keeps its
            // exact form, so a name without an extension, such as "mine", reaches the export code
            // as typed.
            if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(path).fileName());
            else
                chooser->selectFile(path);
            // Called by name because QFileDialog declares its accept() protected; the meta-object
            // still finds the slot inherited from QDialog.
            QMetaObject::invokeMethod(chooser, "accept");
            if (then)
                then();
            return;
        }
    });
    // The timer must be running before run() is called, since run() opens the dialog and does not
    // return until the dialog is closed.
    timer->start();
    run();
    // False means that no visible chooser was found before run() came back, for instance because
    // the slot refused to open one. Callers check it, or the expectations after the call would
    // prove nothing.
    return *answered;
}

} // namespace

// QtTest runs each private slot as a test, and one with a matching _data slot once for each row. A
// new test has to be declared here to be run. Rows get their own cleanup(), so no row can build on
// the files of the one before.
class tst_ShortcutSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls these two by name: initTestCase() once before the first test, cleanup() after
    // every test function and every data row, also when a failed check made the test return early.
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

    void leavingWithoutOkRestoresTheScheme_data();
    void leavingWithoutOkRestoresTheScheme();
    void newSchemeCopiesTheCurrentShortcuts();
    void newSchemeKeepsAnAlternateInItsPlace();
    void schemeSavedAgainKeepsActionsNotLoaded();
    void shortcutsOfEverySchemeAreKept_data();
    void newSchemeCopiesWhatAnotherWindowSaved_data();
    void keyTakenFromAnotherActionIsGivenUp_data();
    void pluginOffKeepsItsShortcutsInANewScheme_data();
    void pluginOffKeepsItsShortcutsInANewScheme();
    void keyTakenFromAnotherActionIsGivenUp();
    void newSchemeCopiesWhatAnotherWindowSaved();
    void shortcutsOfEverySchemeAreKept();
    void pluginAbsentFromTheSchemeKeepsItsDefaults_data();
    void pluginAbsentFromTheSchemeKeepsItsDefaults();
    void defaultIsNeverDeletedNorEmpty();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
    void exportAddsTheSuffixAndImportReports();
    void lookAlikeNamesAreRefused_data();
    void lookAlikeNamesAreRefused();
    void switchQuestionCanBeCancelled_data();
    void switchQuestionCanBeCancelled();
    void defaultShownInTheUsersLanguage();
    void mnemonicsFixedPerDialog_data();
    void mnemonicsFixedPerDialog();
    void failedSaveKeepsTheOldFile();
    void componentNamesCannotLeaveTheDataDirectory();
};

void tst_ShortcutSchemes::initTestCase()
{
    // The application name is part of the application's scheme path,
    // <data>/tst_shortcutschemes/shortcuts/<scheme>, and of its UI file name. It has to be set
    // before the first test, and clients that stand for the application are created with the same
    // string.
    QCoreApplication::setApplicationName(QStringLiteral("tst_shortcutschemes"));
}

void tst_ShortcutSchemes::cleanup()
{
    // Answers a test did not need are not left for the next one.
    qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("nameAnswerer"), Qt::FindDirectChildrenOnly));
    // Config objects held in memory are dropped together with the files below. Otherwise a current
    // scheme set by one test would still be in force for the next one, which would start with a
    // scheme that has no file.
    TesselTest::clearSharedConfigs();
    TesselTest::cleanTestLocations();
}

void tst_ShortcutSchemes::fileNames()
{
    // The layout is <data>/<component>/shortcuts/<scheme>. The application variant on the next
    // check fills in the application name as the component, so the two functions agree for a
    // client of that name.
    QCOMPARE(OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Work")),
             dataDir() + QStringLiteral("/plugin/shortcuts/Work"));
    QCOMPARE(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")),
             dataDir() + QStringLiteral("/tst_shortcutschemes/shortcuts/Work"));
    // A colon makes a name invalid, while accented letters, spaces, hyphens and parentheses are
    // accepted, so the check is not limited to ASCII.
    QVERIFY(OrvanPrivate::isValidSchemeName(QStringLiteral("Work: laptop")) == false);
    QVERIFY(OrvanPrivate::isValidSchemeName(QStringLiteral("Émacs-like (2)")));
}

void tst_ShortcutSchemes::hostileNames_data()
{
    QTest::addColumn<QString>("name");

    // Seen from <data>/tst_shortcutschemes/shortcuts/, "../x" is <data>/tst_shortcutschemes/x, the
    // very file the test puts in place. The next row would end at <data>/x, which the comparison
    // of all files covers.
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
    // This name would stay inside the directory but is refused all the same. deleteScheme() shows
    // what happens when a file of that name exists anyway.
    QTest::newRow("wildcard") << QStringLiteral("a*b");
}

void tst_ShortcutSchemes::hostileNames()
{
    QFETCH(QString, name);

    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    // The collection needs a shortcut: for one without any, saveScheme() writes no file even under
    // a good name, and the refusal below would then not be what kept the disk unchanged.
    app.actionCollection()->addAction(QStringLiteral("a"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    // A file the name would reach if it were used as a path: it must survive a delete.
    const QString bait = dataDir() + QStringLiteral("/tst_shortcutschemes/x");
    QVERIFY(TesselTest::writeFile(bait, "keep"));
    // Taken after the bait is written, so that the bait belongs to the expected state and a
    // changed set of files can only come from the calls below.
    const QStringList before = allFiles();

    QVERIFY(!OrvanPrivate::isValidSchemeName(name));
    QVERIFY(OrvanPrivate::writableSchemeFile(QStringLiteral("tst_shortcutschemes"), name).isEmpty());
    // ignoreMessage() also makes the test fail when the announced message does not arrive, so each
    // of these lines checks that the refusal is logged. It applies to one message, hence the
    // second one before removeScheme().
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
    // The panel asks again after a refusal, so the name is followed by a cancel; otherwise the
    // second question would stay open.
    answerNameQuestions({QVariant(name), QVariant()});
    QMetaObject::invokeMethod(editor, "newScheme");
    // Exactly one error although the question came up twice: cancelling the second one is silent.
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
    // With no scheme file anywhere the list still has its built-in entry, and the empty config
    // entry is accepted without a warning, unlike a name that has no file further down.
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
    // Set before refreshSchemes(), which reads both the directory and this entry and then selects
    // the matching item.
    OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).writeEntry(QStringLiteral("Current Scheme"),
                                                                                        QStringLiteral("work"));
    dialog.refreshSchemes();
    // "Default" is put first and takes no part in the sorting; a pure sort would place ".laptop"
    // above it, since the dot comes before the letters.
    QCOMPARE(comboItems(combo), (QStringList{QStringLiteral("Default"), QStringLiteral(".laptop"), QStringLiteral("Home"),
                                             QStringLiteral("work")}));
    QCOMPARE(combo->currentText(), QStringLiteral("work"));
    QVERIFY(deleteButton->isEnabled());
    // The state of the Delete button follows the selection at once, without another refresh.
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
    // No collection is added to this dialog, so the new scheme is a copy of nothing: the file
    // consists of a gui element without attributes that holds an empty ActionProperties element,
    // as checked below.
    OvShortcutsDialog dialog;
    auto *editor = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QSignalSpy changed(editor, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    MessageBoxAnswerer answerer;

    answerNameQuestion(QStringLiteral("Work"));
    // The slot is invoked by name and runs directly, as sender and receiver share the thread. When
    // it returns, the question has been answered, the file written and the signal sent.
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
    // The file was just given a recognisable entry, so that a second creation under the same name
    // would be noticed as a lost "Ctrl+J". The extra QVariant() cancels the question that returns
    // after the error.
    answerNameQuestions({QStringLiteral("Work"), QVariant()});
    QMetaObject::invokeMethod(editor, "newScheme");
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.requests.first().text, QStringLiteral("A scheme with this name already exists."));
    // Still one signal, the one from the first creation. The refused name and the cancelled
    // question add none.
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
    // A collection that belongs to no client. It has a shortcut, yet the save writes no file for
    // it, and that does not count as a failure.
    OvActionCollection loose(nullptr, QStringLiteral("loose"));
    app.actionCollection()->setDefaultShortcut(app.actionCollection()->addAction(QStringLiteral("app_open")),
                                               QKeySequence(QStringLiteral("Ctrl+O")));
    app.actionCollection()->addAction(QStringLiteral("app_none"));
    // Two shortcuts of one action, the second being a two-step chord. In the file they become
    // "Ctrl+R; Ctrl+K, R": a semicolon separates shortcuts, a comma the steps of one chord, so the
    // list can be read back without ambiguity.
    plugin.actionCollection()->setDefaultShortcuts(plugin.actionCollection()->addAction(QStringLiteral("plug_run")),
                                                   {QKeySequence(QStringLiteral("Ctrl+R")),
                                                    QKeySequence(QStringLiteral("Ctrl+K, R"))});
    silent.actionCollection()->addAction(QStringLiteral("quiet"));
    loose.setDefaultShortcut(loose.addAction(QStringLiteral("loose_action")), QKeySequence(QStringLiteral("Ctrl+L")));

    // An old file of the component without shortcuts is removed.
    const QString silentFile = OrvanPrivate::writableSchemeFile(QStringLiteral("silent"), QStringLiteral("Work"));
    QVERIFY(TesselTest::writeFile(silentFile, "<gui/>"));

    // One call covers four cases: an action with and one without a shortcut, a second component
    // with its own file, a component without any shortcut, and a collection without a client. The
    // result is true although the last two end up with no file.
    QVERIFY(OrvanPrivate::saveScheme(
        {app.actionCollection(), plugin.actionCollection(), silent.actionCollection(), &loose}, QStringLiteral("Work")));

    QDomDocument appDoc;
    QVERIFY(appDoc.setContent(readAll(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")))));
    QCOMPARE(appDoc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("tst_shortcutschemes"));
    QCOMPARE(appDoc.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
    const QDomElement appEntry = appDoc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).firstChildElement();
    QCOMPARE(appEntry.attribute(QStringLiteral("name")), QStringLiteral("app_open"));
    QCOMPARE(appEntry.attribute(QStringLiteral("shortcut")), QStringLiteral("Ctrl+O"));
    // app_none has no shortcut and gets no Action element, so app_open's entry is the only one.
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
    // Picked before the signal spy is created, so that the counts below belong to deleting alone.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Work")));
    auto *editor = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QSignalSpy changed(editor, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);

    {
        // The question answered with Cancel keeps everything.
        MessageBoxAnswerer answerer;
        // The confirmation has two actions, and the secondary one stands for refusing. The scheme
        // is deleted only on the primary action, as the second half of the test does.
        OvMessageBox::setAutoAnswer([](const OvMessageBox::Request &) { return int(OvMessageBox::SecondaryAction); });
        QMetaObject::invokeMethod(editor, "deleteScheme");
        QVERIFY(QFile::exists(appFile));
        QCOMPARE(changed.count(), 0);
    }

    QList<OvMessageBox::Request> asked;
    // The hook keeps a reference to a local list, so it is reset right after the slot returns,
    // before anything can leave this function.
    OvMessageBox::setAutoAnswer([&asked](const OvMessageBox::Request &request) {
        asked << request;
        return int(OvMessageBox::PrimaryAction);
    });
    // Both files go with one call, because the collections of both components were added to the
    // dialog. The signal then names the scheme that takes over, "Default", and not the deleted
    // one.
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
    // Listing takes the file names as they are, while deleting checks the name first. The single
    // request is therefore the error itself; no confirmation is asked for something that would be
    // refused.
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
    // The count is still that of the earlier, successful deletion.
    QCOMPARE(changed.count(), 1);
}

void tst_ShortcutSchemes::switchScheme()
{
    SchemesWindow window;
    // Built while no other scheme exists, so the window starts with the built-in Ctrl+O and
    // Ctrl+P. The "Work" file is written afterwards and is first read at the switch.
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
    // A key press changes the selection the way a user does and makes the combo box emit
    // activated(). A call to setCurrentIndex() would not emit that signal.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("Work"));
    QCOMPARE(OvSharedConfig::openConfig()->group(QStringLiteral("Shortcut Schemes")).readEntry(QStringLiteral("Current Scheme"),
                                                                                              QString()),
             QStringLiteral("Work"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    // The scheme file lists app_open alone. For a component that has a file in the scheme, an
    // action absent from that file has no shortcut, even though it has a default.
    QVERIFY(print->shortcuts().isEmpty());
    // Switching lists the collections anew, and this makes sure that none is lost or entered
    // twice.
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
    // The window is unregistered while it is still whole; the local variable is destroyed right
    // after.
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
    // Mnemonics and focus changes work only in an active window, so a plain wait for exposure
    // would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *details = dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"));
    auto *panel = dialog.findChild<OrvanPrivate::OvShortcutSchemesEditor *>();
    QVERIFY(!panel->isVisible());

    // Alt+S is the details button's mnemonic.
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    // The keys are handled through the event loop, so the result is polled. The arrows at the end
    // of the button text tell the state: >> while the panel is hidden, << while it is shown.
    QTRY_VERIFY(panel->isVisible());
    QCOMPARE(details->text(), QStringLiteral("Manage &Schemes <<"));

    // Every control of the panel takes the focus from the keyboard, and the label's mnemonic leads to the list.
    const QStringList names = {QStringLiteral("schemeCombo"), QStringLiteral("newSchemeButton"),
                               QStringLiteral("deleteSchemeButton"), QStringLiteral("moreActionsButton")};
    for (const QString &name : names) {
        auto *w = panel->findChild<QWidget *>(name);
        // A bit test, because StrongFocus and WheelFocus contain TabFocus as well.
        QVERIFY2(w && (w->focusPolicy() & Qt::TabFocus), qPrintable(name));
    }
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), panel->findChild<QWidget *>(QStringLiteral("schemeCombo")));
    QWidget *w = QApplication::focusWidget();
    // Starts at 1, as the first control already has the focus through its label. The list of names
    // is thus also the expected tab order: list, New, Delete, More Actions. Delete can be reached
    // only because "Work" is in use; a disabled button is skipped by Tab.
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
    // Each pair holds a context and a text, and both have to match exactly. A text that is changed
    // in the dialog's code without its translators' key, or asked for with another context, comes
    // out without the "T:" prefix and fails a comparison below.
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
    // The lambda holds its own copy of the list, so it does not depend on local variables while it
    // is installed. Texts of other domains and unknown pairs are left as they are.
    OvLocalizedString::setCatalogueLookup([known](const QString &domain, const QString &context,
                                                  const QString &singular, const QString &, qlonglong) {
        if (domain == QLatin1String("tessel5") && known.contains({context, singular}))
            return QStringLiteral("T:") + singular;
        return QString();
    });
    // A failed QCOMPARE returns from the function at once; the guard takes the lookup out on that
    // path too, so that later tests see untranslated texts.
    const auto noCatalogue =
        qScopeGuard([]() { OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup()); });

    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    QAction *a = app.actionCollection()->addAction(QStringLiteral("a"));
    a->setText(QStringLiteral("Jump"));
    app.actionCollection()->setDefaultShortcut(a, QKeySequence(QStringLiteral("Ctrl+J")));
    // Differs from the default on purpose: when the defaults are restored further down, Ctrl+Alt+J
    // turns into Ctrl+J, which is a real change and brings up the question whether to save.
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
        // The mnemonic is checked first and its marker removed afterwards, so the comparison below
        // does not depend on which letter was chosen.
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
    // Installed before the slot opens its dialog. The result is checked through *ran, since the
    // expectations on the collected texts mean something only if the callback was called.
    auto ran = whenModalOpens<QInputDialog>([&asked](QInputDialog *input) {
        asked << input->windowTitle() << input->labelText() << input->textValue();
        input->setTextValue(QStringLiteral("Work"));
        input->accept();
    });
    QMetaObject::invokeMethod(panel, "newScheme");
    QVERIFY(*ran);
    QCOMPARE(asked, (QStringList{QStringLiteral("T:Name for New Scheme"), QStringLiteral("T:Name for new scheme:"),
                                 QStringLiteral("T:New Scheme")}));
    // The same name a second time brings up the "already exists" error, the first of the four
    // texts expected below.
    answerNameQuestions({QStringLiteral("Work"), QVariant()});
    QMetaObject::invokeMethod(panel, "newScheme");

    QMetaObject::invokeMethod(panel, "saveAsDefaultsForScheme");
    // A directory where the scheme file should be makes the next save fail.
    const QString file = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    // The file has to go first, because mkpath() cannot create a directory where a file of that
    // name stands.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    QMetaObject::invokeMethod(panel, "saveAsDefaultsForScheme");
    QMetaObject::invokeMethod(panel, "deleteScheme");
    QStringList texts;
    // A failure's file and reason follow its message after a blank line.
    for (const OvMessageBox::Request &request : qAsConst(answerer.requests))
        texts << request.text.section(QStringLiteral("\n\n"), 0, 0);
    // In order: the duplicate name, the first save, the save blocked by the directory, and the
    // delete question. The question contains a single line break and not a blank line, so cutting
    // at the blank line leaves it whole.
    QCOMPARE(texts, (QStringList{QStringLiteral("T:A scheme with this name already exists."),
                                 QStringLiteral("T:Shortcut scheme successfully saved."),
                                 QStringLiteral("T:Error saving the shortcut scheme."),
                                 QStringLiteral("T:") + QString(deleteQuestion).replace(QStringLiteral("%1"),
                                                                                       QStringLiteral("Work"))}));

    // A change made in the editor, then another scheme: the question whether to save it first.
    answerer.requests.clear();
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::RestoreDefaults)->click();
    // The signal is emitted in the panel's name, so the dialog reacts as if another scheme had
    // been picked, without going through the combo box.
    Q_EMIT panel->shortcutsSchemeChanged(QStringLiteral("Default"));
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().text, QStringLiteral("T:") + modifiedQuestion);

    // The two slots differ only in the window title they should show. The dialog is rejected, so
    // nothing is written or read.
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

void tst_ShortcutSchemes::leavingWithoutOkRestoresTheScheme_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("leave");

    // Three ways to leave, each with a created and with a picked scheme, make six rows.
    for (const char *leave : {"cancel", "escape", "close"}) {
        QTest::newRow(qPrintable(QStringLiteral("new scheme, %1").arg(QLatin1String(leave)))) << true << leave;
        QTest::newRow(qPrintable(QStringLiteral("picked scheme, %1").arg(QLatin1String(leave)))) << false << leave;
    }
}

void tst_ShortcutSchemes::leavingWithoutOkRestoresTheScheme()
{
    QFETCH(bool, create);
    QFETCH(QString, leave);

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
    // Written before the dialog exists, so that "Home" is listed right below "Default" and one
    // press of the Down key selects it.
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Home")), schemeWithOpen("Ctrl+Shift+O")));

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MessageBoxAnswerer answerer;
    if (create) {
        answerNameQuestion(QStringLiteral("Work"));
        // The panel writes the file and makes the scheme current immediately, before OK. That is
        // why leaving the dialog has something to take back.
        QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));
    } else {
        QComboBox *combo = schemeCombo(&dialog);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Home"));
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    }

    // The three ways reach the dialog through different handlers: a button click, a key press and
    // a close event. All of them have to end in the same restored state.
    if (leave == QLatin1String("cancel"))
        dialogButton(&dialog, QDialogButtonBox::Cancel)->click();
    else if (leave == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());

    // The scheme in use when the dialog opened is back, with its shortcuts, also for the next start.
    QCOMPARE(currentSchemeInConfig(), QStringLiteral("Default"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Going back asks nothing, neither about saving nor about the scheme that was created.
    QCOMPARE(answerer.requests.size(), 0);
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::newSchemeCopiesTheCurrentShortcuts()
{
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
    // A shortcut of the user's, beside a default one.
    print->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection());
    MessageBoxAnswerer answerer;
    answerNameQuestion(QStringLiteral("Work"));
    QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));

    // Switching to the new scheme changes no shortcut: it starts as what the user had.
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    QDomDocument doc;
    QVERIFY(doc.setContent(readAll(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")))));
    QStringList entries;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).firstChildElement();
         !e.isNull(); e = e.nextSiblingElement()) {
        // The window's collection can hold further actions that setupGUI() brings along; the
        // comparison is limited to the two known ones.
        if (e.attribute(QStringLiteral("name")).startsWith(QLatin1String("app_")))
            entries << e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("shortcut"));
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("app_open=Ctrl+O"), QStringLiteral("app_print=Ctrl+Shift+P")}));

    // Applied again from its file, as at the next start, the scheme gives the same shortcuts.
    window.guiFactory()->refreshActionProperties();
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    window.guiFactory()->removeClient(&window);
}

// The application's scheme file also holds the actions of a plug-in that shares the application's
// component. Saved again while the plug-in is off, the scheme keeps them; saved with the plug-in on,
// its entries are what it has now.
void tst_ShortcutSchemes::schemeSavedAgainKeepsActionsNotLoaded()
{
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    // Same component as the window, so both collections go into one file, and a save that is given
    // only one of them has to deal with entries it does not know.
    ComponentClient plugin(QCoreApplication::applicationName());
    QAction *run = plugin.actionCollection()->addAction(QStringLiteral("plug_run"));
    QAction *stop = plugin.actionCollection()->addAction(QStringLiteral("plug_stop"));
    run->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // Gives "name=shortcut" for the entries of app_open and the plug-in, followed by the plug-in's
    // names in the withoutShortcuts attribute, a list separated by spaces. The entries are sorted
    // before these names are appended, so names without a shortcut stand at the end.
    const auto entries = []() {
        QDomDocument doc;
        doc.setContent(readAll(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"))));
        const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
        QStringList result;
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (!e.attribute(QStringLiteral("name")).startsWith(QLatin1String("app_open"))
                && !e.attribute(QStringLiteral("name")).startsWith(QLatin1String("plug_")))
                continue;
            result << e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("shortcut"));
        }
        result.sort();
        return result << properties.attribute(QStringLiteral("withoutShortcuts")).split(QLatin1Char(' ')).filter(QStringLiteral("plug_"));
    };
    OrvanPrivate::SchemeFileError error;
    // plug_stop has no shortcut and is recorded by name. This lets the file tell an action whose
    // shortcut is known to be none from one it knows nothing about.
    QVERIFY(OrvanPrivate::createScheme({window.actionCollection(), plugin.actionCollection()}, QStringLiteral("Work"), &error));
    QCOMPARE(entries(), (QStringList{QStringLiteral("app_open=Ctrl+O"), QStringLiteral("plug_run=Ctrl+K"),
                                     QStringLiteral("plug_stop")}));

    window.actionCollection()->action(QStringLiteral("app_open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+O")));
    // Only the window's collection is given: app_open's entry is replaced, while both plug-in
    // records stay as they were, Ctrl+K as well as the note that plug_stop has none.
    QVERIFY(OrvanPrivate::saveScheme({window.actionCollection()}, QStringLiteral("Work"), &error));
    QCOMPARE(entries(), (QStringList{QStringLiteral("app_open=Ctrl+Alt+O"), QStringLiteral("plug_run=Ctrl+K"),
                                     QStringLiteral("plug_stop")}));

    // The roles are exchanged: plug_run loses its shortcut and has to move into the attribute,
    // plug_stop gets one and has to leave it. A record kept from the previous save would show up
    // as a duplicate in the comparison.
    run->setShortcuts(QList<QKeySequence>());
    stop->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    QVERIFY(OrvanPrivate::saveScheme({window.actionCollection(), plugin.actionCollection()}, QStringLiteral("Work"), &error));
    QCOMPARE(entries(), (QStringList{QStringLiteral("app_open=Ctrl+Alt+O"), QStringLiteral("plug_stop=Ctrl+J"),
                                     QStringLiteral("plug_run")}));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::newSchemeKeepsAnAlternateInItsPlace()
{
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
    // The empty sequence holds the primary place, which makes Ctrl+Shift+P the alternate shortcut.
    print->setShortcuts({QKeySequence(), QKeySequence(QStringLiteral("Ctrl+Shift+P"))});

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection());
    MessageBoxAnswerer answerer;
    answerNameQuestion(QStringLiteral("Work"));
    QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));
    // The places are written out with their separator, so an empty first place gives ";
    // Ctrl+Shift+P". If the alternate had moved up to become the primary one, the text would be
    // "Ctrl+Shift+P".
    const auto placed = [print]() {
        return QKeySequence::listToString(OrvanPrivate::QtCompat::shortcutsByPlace(print), QKeySequence::PortableText);
    };
    QCOMPARE(placed(), QStringLiteral("; Ctrl+Shift+P"));
    // Applied again from its file, as at the next start.
    window.guiFactory()->refreshActionProperties();
    QCOMPARE(placed(), QStringLiteral("; Ctrl+Shift+P"));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::shortcutsOfEverySchemeAreKept_data()
{
    QTest::addColumn<bool>("newerFile");
    QTest::addColumn<QString>("print"); // app_print's shortcut of the user's in "Default"

    QTest::newRow("window built again") << false << QStringLiteral("Ctrl+Shift+P");
    QTest::newRow("newer UI file shipped") << true << QStringLiteral("Ctrl+Shift+P");
    // Only the other scheme has entries of the user's: they stay that scheme's.
    QTest::newRow("newer UI file, no change in Default") << true << QStringLiteral("Ctrl+P");
}

// The local UI file keeps the user's shortcuts of each scheme apart. A window built again, also on
// a newer shipped file, applies those of the current scheme, and those of the others stay for when
// the user switches back.
void tst_ShortcutSchemes::shortcutsOfEverySchemeAreKept()
{
    QFETCH(bool, newerFile);
    QFETCH(QString, print);

    {
        SchemesWindow window;
        window.setupGUI(TesselWindow::Default, QString());
        OvActionCollection *collection = window.actionCollection();
        collection->action(QStringLiteral("app_print"))->setShortcut(QKeySequence(print));
        // Saved while "Default" is current, so this entry belongs to that scheme. In the last row
        // the value equals the default Ctrl+P, and "Default" gets no change of the user's.
        collection->writeSettings();
        {
            OvShortcutsDialog dialog;
            dialog.addCollection(collection);
            MessageBoxAnswerer answerer;
            answerNameQuestion(QStringLiteral("Work"));
            QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
            // OK keeps "Work" as the current scheme; leaving the dialog in another way would bring
            // "Default" back.
            dialogButton(&dialog, QDialogButtonBox::Ok)->click();
        }
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));
        // Changed in the new scheme: kept as the user's shortcut of that scheme.
        collection->action(QStringLiteral("app_open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        // The second save goes to the same local file, now under "Work". From here on app_open has
        // Ctrl+O in one scheme and Ctrl+K in the other.
        collection->writeSettings();
        window.guiFactory()->removeClient(&window);
    }
    const QString localFile = dataDir() + QStringLiteral("/tessel5/tst_shortcutschemes/tst_shortcutschemesui.rc");
    if (newerFile) {
        // The built-in UI file is copied into the data directory with its version raised from 1 to
        // 2, which makes it the newer description when the window is built again.
        QVERIFY(TesselTest::writeFile(dataDir() + QStringLiteral("/tst_shortcutschemes/tst_shortcutschemesui.rc"),
                                      QByteArray(readAll(QStringLiteral(":/tessel5/tst_shortcutschemes/tst_shortcutschemesui.rc")))
                                          .replace("version=\"1\"", "version=\"2\"")));
    }

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QAction *printAction = window.actionCollection()->action(QStringLiteral("app_print"));
    QDomDocument local;
    QVERIFY(local.setContent(readAll(localFile)));
    // Shows that the local file was really brought up to the newer version in those rows;
    // otherwise the shortcuts below would have survived simply because nothing was merged.
    QCOMPARE(local.documentElement().attribute(QStringLiteral("version")), newerFile ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    // The scheme was created as a copy, so app_print's shortcut from "Default" is in "Work" too.
    QCOMPARE(printAction->shortcut(), QKeySequence(print));

    // Back in "Default": the user's shortcut made there, and the default where the change was the
    // other scheme's.
    window.guiFactory()->changeShortcutScheme(QStringLiteral("Default"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(printAction->shortcut(), QKeySequence(print));
    window.guiFactory()->changeShortcutScheme(QStringLiteral("Work"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::newSchemeCopiesWhatAnotherWindowSaved_data()
{
    QTest::addColumn<QString>("here");  // app_open's shortcut set in this window first; empty for none
    QTest::addColumn<bool>("savedHere"); // whether this window saved it
    QTest::addColumn<QString>("expected");

    // The last save counts unless this window has a change of its own that is not saved. In the
    // second row Ctrl+L is saved first and Ctrl+K after it, which gives Ctrl+K; in the third
    // Ctrl+L was not saved and wins as the more recent wish of this window.
    QTest::newRow("left alone here") << QString() << false << QStringLiteral("Ctrl+K");
    QTest::newRow("saved here, then there") << QStringLiteral("Ctrl+L") << true << QStringLiteral("Ctrl+K");
    QTest::newRow("changed here, not saved") << QStringLiteral("Ctrl+L") << false << QStringLiteral("Ctrl+L");
}

// Another window of the application saved app_open's shortcut; this window still shows what it read
// before. A new scheme made here starts as the shortcuts the user has: the other window's, unless
// this window changed the action since.
void tst_ShortcutSchemes::newSchemeCopiesWhatAnotherWindowSaved()
{
    QFETCH(QString, here);
    QFETCH(bool, savedHere);
    QFETCH(QString, expected);

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    // Both windows are built before either changes a shortcut, so each has read the same state and
    // does not learn of the other's save by itself.
    SchemesWindow other;
    other.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
    if (!here.isEmpty()) {
        open->setShortcut(QKeySequence(here));
        if (savedHere)
            window.actionCollection()->writeSettings();
    }
    other.actionCollection()->action(QStringLiteral("app_open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // From here on the file says Ctrl+K while this window's action still shows Ctrl+O or Ctrl+L.
    // That difference is what the new scheme has to resolve.
    other.actionCollection()->writeSettings();

    {
        OvShortcutsDialog dialog;
        dialog.addCollection(window.actionCollection());
        MessageBoxAnswerer answerer;
        answerNameQuestion(QStringLiteral("Work"));
        QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
        QCOMPARE(answerer.requests.size(), 0);
        dialogButton(&dialog, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));
    // The action of this window is updated as well, so window and scheme file say the same after
    // the dialog is closed.
    QCOMPARE(open->shortcut(), QKeySequence(expected));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QDomDocument doc;
    QVERIFY(doc.setContent(readAll(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")))));
    QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    const QDomElement entry = TesselFactory::findActionByName(properties, QStringLiteral("app_open"), false);
    QCOMPARE(entry.attribute(QStringLiteral("shortcut")), expected);

    // Built again, as at the next start, the window has the scheme's shortcuts.
    other.guiFactory()->removeClient(&other);
    window.guiFactory()->removeClient(&window);
    // A fresh window has no memory of earlier values, so its shortcut comes from the files alone.
    SchemesWindow again;
    again.setupGUI(TesselWindow::Default, QString());
    QCOMPARE(again.actionCollection()->action(QStringLiteral("app_open"))->shortcut(), QKeySequence(expected));
    again.guiFactory()->removeClient(&again);
}

void tst_ShortcutSchemes::keyTakenFromAnotherActionIsGivenUp_data()
{
    QTest::addColumn<bool>("userEntry"); // app_open's Ctrl+K is the user's, not the scheme's default

    QTest::newRow("default of the scheme") << false;
    QTest::newRow("saved by the user") << true;
}

// A save that gives app_print the key app_open has in the file, whether the scheme brought it as
// app_open's default or the user saved it, takes it from app_open: the file never holds one key
// for two actions, which would leave neither working after the next start.
void tst_ShortcutSchemes::keyTakenFromAnotherActionIsGivenUp()
{
    QFETCH(bool, userEntry);

    // Both rows start with Ctrl+K on app_open but from different sources: either the scheme file
    // gives it, or the file gives Ctrl+O and the user's saved change replaces it.
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")),
                                  schemeWithOpen(userEntry ? "Ctrl+O" : "Ctrl+K")));
    // Must come before the windows are built, since setupGUI() applies the scheme that is current
    // then.
    setCurrentSchemeInConfig(QStringLiteral("Work"));
    {
        SchemesWindow window;
        window.setupGUI(TesselWindow::Default, QString());
        QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
        QAction *print = window.actionCollection()->action(QStringLiteral("app_print"));
        if (userEntry) {
            open->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
            window.actionCollection()->writeSettings();
        }
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        print->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        // The action just changed is handed over by itself, yet the save has to touch app_open
        // too, both in the file and, as the next line checks, in the running window.
        window.actionCollection()->writeSettings(nullptr, false, print);
        QCOMPARE(open->shortcuts(), QList<QKeySequence>());
        window.guiFactory()->removeClient(&window);
    }

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    // app_open has to be recorded as having no shortcut. Just dropping the user's entry would not
    // do in the first row, where the scheme's own Ctrl+K would come back at the next start.
    QCOMPARE(window.actionCollection()->action(QStringLiteral("app_open"))->shortcuts(), QList<QKeySequence>());
    QCOMPARE(window.actionCollection()->action(QStringLiteral("app_print"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::pluginAbsentFromTheSchemeKeepsItsDefaults_data()
{
    QTest::addColumn<bool>("loadedWhenCreated");
    QTest::addColumn<QString>("userShortcut"); // set before the scheme is made; "-" for none
    QTest::addColumn<QString>("expected");     // once the plug-in is loaded again

    // A dash marks "leave alone", because an empty string already means that the shortcut was
    // cleared. The last row is the strict one: the default is Ctrl+Shift+R, but the copy recorded
    // "no shortcut", and that has to win.
    QTest::newRow("not loaded when the scheme was made") << false << QStringLiteral("-") << QStringLiteral("Ctrl+Shift+R");
    QTest::newRow("loaded, default kept") << true << QStringLiteral("-") << QStringLiteral("Ctrl+Shift+R");
    QTest::newRow("loaded, changed") << true << QStringLiteral("Ctrl+K") << QStringLiteral("Ctrl+K");
    QTest::newRow("loaded, cleared") << true << QString() << QString();
}

// A new scheme is a copy of the shortcuts of the clients loaded at the time. A plug-in loaded only
// later has no file in it: the scheme changes nothing for it, so it keeps its default shortcuts,
// while a plug-in that was copied gets back exactly what it had, even when that was no shortcut.
void tst_ShortcutSchemes::pluginAbsentFromTheSchemeKeepsItsDefaults()
{
    QFETCH(bool, loadedWhenCreated);
    QFETCH(QString, userShortcut);
    QFETCH(QString, expected);

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    // Makes a new client each time, as a plug-in that is switched on again gets new actions.
    // Nothing can then carry over in memory from the client that was copied.
    auto makePlugin = []() {
        auto plugin = std::make_unique<ComponentClient>(QStringLiteral("schemeplugin"));
        plugin->setXML(QStringLiteral("<gui name=\"schemeplugin\" version=\"1\"><MenuBar><Menu name=\"tools\">"
                                      "<Action name=\"plug_run\"/></Menu></MenuBar></gui>"));
        plugin->actionCollection()->setDefaultShortcut(plugin->actionCollection()->addAction(QStringLiteral("plug_run")),
                                                       QKeySequence(QStringLiteral("Ctrl+Shift+R")));
        return plugin;
    };
    std::unique_ptr<ComponentClient> plugin;
    if (loadedWhenCreated) {
        plugin = makePlugin();
        window.guiFactory()->addClient(plugin.get());
        if (userShortcut != QLatin1String("-"))
            plugin->actionCollection()->action(QStringLiteral("plug_run"))->setShortcut(QKeySequence(userShortcut));
    }

    {
        OvShortcutsDialog dialog;
        dialog.addCollection(window.actionCollection());
        // A collection has to be added to the dialog to be copied into the new scheme.
        if (plugin)
            dialog.addCollection(plugin->actionCollection());
        MessageBoxAnswerer answerer;
        answerNameQuestion(QStringLiteral("Work 1"));
        QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work 1"));
    }
    // The client leaves the factory while it still exists; the assignment below destroys it.
    if (plugin)
        window.guiFactory()->removeClient(plugin.get());

    // The plug-in comes (back) in a new client, as after switching it on again.
    plugin = makePlugin();
    window.guiFactory()->addClient(plugin.get());
    QAction *run = plugin->actionCollection()->action(QStringLiteral("plug_run"));
    // Compared as text, so that "no shortcut" is simply an empty string in the data table.
    QCOMPARE(run->shortcut().toString(QKeySequence::PortableText), expected);
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    // Applied again from the files, as at the next start.
    window.guiFactory()->refreshActionProperties();
    QCOMPARE(run->shortcut().toString(QKeySequence::PortableText), expected);
    window.guiFactory()->removeClient(plugin.get());
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::pluginOffKeepsItsShortcutsInANewScheme_data()
{
    QTest::addColumn<QString>("defaultShortcut"); // plug_run's own default
    QTest::addColumn<QString>("inNewScheme");     // plug_run's shortcut set in the new scheme; "-" for none
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("ownComponent");       // the main client has a component name of its own
    QTest::addColumn<QString>("component");       // the plug-in's

    // Every row starts with a saved Ctrl+K in "Default". The dash leaves the plug-in alone in the
    // new scheme, so Ctrl+K is expected there; an empty string clears it, and any other value
    // replaces it.
    const QString def = QStringLiteral("Ctrl+Shift+R");
    const QString plugin = QStringLiteral("schemeplugin");
    QTest::newRow("as it had them") << def << QStringLiteral("-") << QStringLiteral("Ctrl+K") << false << plugin;
    QTest::newRow("cleared in the new scheme") << def << QString() << QString() << false << plugin;
    QTest::newRow("cleared, no default of its own") << QString() << QString() << QString() << false << plugin;
    QTest::newRow("changed in the new scheme") << def << QStringLiteral("Ctrl+J") << QStringLiteral("Ctrl+J") << false
                                               << plugin;
    // No client carries the application's name: its scheme file is an empty one.
    QTest::newRow("main client named otherwise") << def << QStringLiteral("-") << QStringLiteral("Ctrl+K") << true << plugin;
    // The plug-in's actions are missing from the file of the component it shares with the window.
    QTest::newRow("component of the application") << def << QStringLiteral("-") << QStringLiteral("Ctrl+K") << false
                                                  << QStringLiteral("tst_shortcutschemes");
}

// The user changed a plug-in's shortcut, switched the plug-in off and made a new scheme. Switched on
// again, the plug-in has the shortcuts it had, and what the user changes in the new scheme stays.
void tst_ShortcutSchemes::pluginOffKeepsItsShortcutsInANewScheme()
{
    QFETCH(QString, defaultShortcut);
    QFETCH(QString, inNewScheme);
    QFETCH(QString, expected);
    QFETCH(bool, ownComponent);
    QFETCH(QString, component);

    // The UI file lies in the directory of the row's component, where setXMLFile() looks it up by
    // name. It has to exist before the plug-in is first switched on.
    QVERIFY(TesselTest::writeFile(dataDir() + QStringLiteral("/%1/schemepluginui.rc").arg(component),
                                  "<gui name=\"schemeplugin\" version=\"1\"><MenuBar><Menu name=\"tools\">"
                                  "<Action name=\"plug_run\"/></Menu></MenuBar></gui>"));
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    std::unique_ptr<ComponentClient> plugin;
    // Creates a new client with its action and default, then loads the UI file and adds it to the
    // factory, which applies the saved shortcuts. The action returned belongs to this client, so a
    // pointer from an earlier call must not be used after switchOff().
    auto switchOn = [&]() {
        plugin = std::make_unique<ComponentClient>(component);
        QAction *action = plugin->actionCollection()->addAction(QStringLiteral("plug_run"));
        if (!defaultShortcut.isEmpty())
            plugin->actionCollection()->setDefaultShortcut(action, QKeySequence(defaultShortcut));
        plugin->setXMLFile(QStringLiteral("schemepluginui.rc"));
        window.guiFactory()->addClient(plugin.get());
        return plugin->actionCollection()->action(QStringLiteral("plug_run"));
    };
    // Out of the factory first, then destroyed: the factory must not keep a client that is gone.
    auto switchOff = [&]() {
        window.guiFactory()->removeClient(plugin.get());
        plugin.reset();
    };

    switchOn()->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // The plug-in is about to be destroyed, so only what is saved here can tell the new scheme
    // about Ctrl+K.
    plugin->actionCollection()->writeSettings();
    switchOff();
    ComponentClient mainClient(QStringLiteral("schememain"));
    mainClient.actionCollection()->addAction(QStringLiteral("main_run"));
    window.guiFactory()->addClient(&mainClient);
    {
        OvShortcutsDialog dialog;
        // In the row with its own component name the window's collection is left out of the
        // dialog, so no collection there belongs to the application's component. The extra client
        // is added to the factory in every row, but makes a difference only here.
        dialog.addCollection(ownComponent ? mainClient.actionCollection() : window.actionCollection());
        MessageBoxAnswerer answerer;
        answerNameQuestion(QStringLiteral("Work"));
        QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
        dialogButton(&dialog, QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Work"));

    QAction *run = switchOn();
    // The plug-in was off while the scheme was made and still gets Ctrl+K. Compare
    // pluginAbsentFromTheSchemeKeepsItsDefaults(), where no change had been saved and the default
    // applies.
    QCOMPARE(run->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    if (inNewScheme != QLatin1String("-")) {
        // An empty list clears the action; a list with one empty sequence would instead hold a
        // place for a primary shortcut.
        run->setShortcuts(inNewScheme.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{QKeySequence(inNewScheme)});
        plugin->actionCollection()->writeSettings();
    }
    // Switched off and on once more, so that the expected value has to come from what was saved
    // and not from the action changed above.
    switchOff();
    run = switchOn();
    QCOMPARE(run->shortcut().toString(QKeySequence::PortableText), expected);
    window.guiFactory()->refreshActionProperties();
    QCOMPARE(run->shortcut().toString(QKeySequence::PortableText), expected);

    // The scheme it was made from still has the plug-in's shortcut of the user's.
    window.guiFactory()->changeShortcutScheme(QStringLiteral("Default"));
    QCOMPARE(run->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    switchOff();
    window.guiFactory()->removeClient(&mainClient);
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::defaultIsNeverDeletedNorEmpty()
{
    {
        OvShortcutsDialog dialog;
        QSignalSpy changed(schemesPanel(&dialog), &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("deleteSchemeButton"))->isEnabled());
        // The answerer would confirm a delete question, so the empty list of requests shows that
        // nothing was asked, not that the user said no. The slot is called directly because the
        // disabled button could not be clicked.
        MessageBoxAnswerer answerer(OvMessageBox::PrimaryAction, OvMessageBox::QuestionTwoActions);
        QMetaObject::invokeMethod(schemesPanel(&dialog), "deleteScheme");
        QCOMPARE(answerer.requests.size(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(comboItems(schemeCombo(&dialog)), QStringList{QStringLiteral("Default")});
    }

    // Deleting the last scheme of the user's goes back to "Default", never to an unnamed scheme.
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")), schemeWithOpen("Ctrl+Shift+O")));
    // Switched through the factory before the dialog is created, so the dialog opens with "Work"
    // as the scheme in use.
    window.guiFactory()->changeShortcutScheme(QStringLiteral("Work"));
    {
        OvShortcutsDialog dialog;
        dialog.addCollection(window.actionCollection());
        QCOMPARE(schemeCombo(&dialog)->currentText(), QStringLiteral("Work"));
        MessageBoxAnswerer answerer(OvMessageBox::PrimaryAction, OvMessageBox::QuestionTwoActions);
        QMetaObject::invokeMethod(schemesPanel(&dialog), "deleteScheme");
        QCOMPARE(answerer.requests.size(), 1);
        // The switch back is written to the config and applied to the window's actions in the same
        // step, without OK being pressed.
        QCOMPARE(currentSchemeInConfig(), QStringLiteral("Default"));
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    }

    // An empty current scheme, as older versions saved it, means the built-in shortcuts.
    setCurrentSchemeInConfig(QString());
    QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Default"));
    window.guiFactory()->refreshActionProperties();
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // Asking for a scheme without a name stores "Default", so an empty entry is read correctly and
    // is not written again.
    window.guiFactory()->changeShortcutScheme(QString());
    QCOMPARE(currentSchemeInConfig(), QStringLiteral("Default"));
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("save") << "save";
    QTest::newRow("new") << "new";
    QTest::newRow("delete") << "delete";
    QTest::newRow("export") << "export";
}

void tst_ShortcutSchemes::failedWritesAreReported()
{
    QFETCH(QString, operation);

    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    ComponentClient plugin(QStringLiteral("plugin"));
    app.actionCollection()->setDefaultShortcut(app.actionCollection()->addAction(QStringLiteral("a")),
                                               QKeySequence(QStringLiteral("Ctrl+J")));
    plugin.actionCollection()->setDefaultShortcut(plugin.actionCollection()->addAction(QStringLiteral("b")),
                                                  QKeySequence(QStringLiteral("Ctrl+B")));
    const QString appFile = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    // "Work" needs a file of its own to be listed and to be open for deletion. Its presence at the
    // end also shows that a failed operation left it alone.
    QVERIFY(TesselTest::writeFile(appFile, "<gui/>"));
    setCurrentSchemeInConfig(QStringLiteral("Work"));

    // What stands in the way of the write: a folder where the file should be, or a file where its
    // folder should be.
    QTemporaryDir scratch;
    QString blocked;
    // The obstacle is placed for the plug-in and not for the application, so a save or delete that
    // covers both components fails for one of them only. The directory gets a file inside, since
    // an empty one could simply be removed or replaced.
    if (operation == QLatin1String("save") || operation == QLatin1String("delete")) {
        blocked = OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Work"));
        QVERIFY(TesselTest::writeFile(blocked + QStringLiteral("/inside"), "x"));
    } else if (operation == QLatin1String("new")) {
        // Here the plug-in's part of "Other" cannot be written. The last check of the test makes
        // sure that the application's part is not left behind as half a scheme.
        blocked = OrvanPrivate::writableSchemeFile(QStringLiteral("plugin"), QStringLiteral("Other"));
        QVERIFY(QDir().mkpath(blocked));
    } else {
        // A folder where the store puts the lock of the file keeps it from being written.
        blocked = scratch.filePath(QStringLiteral("mine.shortcuts"));
        QVERIFY(TesselTest::writeFile(blocked + QStringLiteral(".lock/inside"), "x"));
    }

    OvShortcutsDialog dialog;
    dialog.addCollection(app.actionCollection());
    dialog.addCollection(plugin.actionCollection());
    auto *panel = schemesPanel(&dialog);
    QSignalSpy changed(panel, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    // Taken after both collections are added and before the operation, as the list that has to be
    // unchanged later.
    const QStringList listed = comboItems(schemeCombo(&dialog));
    MessageBoxAnswerer answerer(OvMessageBox::PrimaryAction, OvMessageBox::QuestionTwoActions);
    // The pattern has two alternatives because the scheme functions and the export report a failed
    // write with different warnings; one of them is expected in each row.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcut scheme file|^Could not write")));
    if (operation == QLatin1String("save")) {
        QMetaObject::invokeMethod(panel, "saveAsDefaultsForScheme");
    } else if (operation == QLatin1String("new")) {
        answerNameQuestion(QStringLiteral("Other"));
        QMetaObject::invokeMethod(panel, "newScheme");
    } else if (operation == QLatin1String("delete")) {
        QMetaObject::invokeMethod(panel, "deleteScheme");
    } else {
        const bool ran = chooseInFileDialog(panel, blocked,
                                            [panel]() { QMetaObject::invokeMethod(panel, "exportShortcutsScheme"); });
        QVERIFY(ran);
        // The export failed as a whole: no empty or partial file is left under the chosen name.
        QVERIFY(!QFile::exists(blocked));
    }

    // One error box that names the file and the reason; nothing claims success.
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.count(OvMessageBox::Information), 0);
    const QString text = answerer.requests.last().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(blocked)), qPrintable(text));
    // Looking for the label alone would accept an empty reason, so the text must not end with it.
    QVERIFY2(text.contains(QStringLiteral("Reason: ")) && !text.endsWith(QStringLiteral("Reason: ")), qPrintable(text));
    // Nothing else changed: the list, the scheme in use, and the application's file.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(comboItems(schemeCombo(&dialog)), listed);
    QCOMPARE(currentSchemeInConfig(), QStringLiteral("Work"));
    QVERIFY(QFile::exists(appFile));
    QVERIFY(!QFile::exists(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Other"))));
}

void tst_ShortcutSchemes::exportAddsTheSuffixAndImportReports()
{
    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    QAction *open = app.actionCollection()->addAction(QStringLiteral("app_open"));
    open->setText(QStringLiteral("Open"));
    app.actionCollection()->setDefaultShortcut(open, QKeySequence(QStringLiteral("Ctrl+O")));
    QAction *print = app.actionCollection()->addAction(QStringLiteral("app_print"));
    print->setText(QStringLiteral("&Print"));
    app.actionCollection()->setDefaultShortcut(print, QKeySequence(QStringLiteral("Ctrl+P")));

    OvShortcutsDialog dialog;
    dialog.addCollection(app.actionCollection());
    auto *panel = schemesPanel(&dialog);
    QTemporaryDir scratch;
    MessageBoxAnswerer answerer;
    // Joins the two halves of a file operation: the slot is run from within chooseInFileDialog(),
    // after that function has started watching for the dialog.
    const auto chooseFile = [&panel](const QString &path, const char *slot) {
        return chooseInFileDialog(panel, path, [panel, slot]() { QMetaObject::invokeMethod(panel, slot); });
    };

    // A name typed without an extension gets the one the filter asks for, so that Import lists it.
    QVERIFY(chooseFile(scratch.filePath(QStringLiteral("mine")), "exportShortcutsScheme"));
    const QString exported = scratch.filePath(QStringLiteral("mine.shortcuts"));
    QVERIFY(QFile::exists(exported));
    // The suffix is added before writing, so there is one file with it and none under the name as
    // typed.
    QVERIFY(!QFile::exists(scratch.filePath(QStringLiteral("mine"))));
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().type, OvMessageBox::Information);
    QCOMPARE(answerer.requests.first().text,
             QStringLiteral("The shortcuts were exported to %1.").arg(QDir::toNativeSeparators(exported)));

    // An import says what it did; a value it cannot read is named, and its action keeps its shortcut.
    const QString path = scratch.filePath(QStringLiteral("theirs.shortcuts"));
    // The format is a "Shortcuts" group with one line for each action. "Ctrl+Blah" names no key
    // and cannot be read, while the line before it can, so one file shows both results.
    QVERIFY(TesselTest::writeFile(path, "[Shortcuts]\napp_open=Ctrl+Shift+K\napp_print=Ctrl+Blah\n"));
    answerer.requests.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not importing the unreadable shortcut")));
    QVERIFY(chooseFile(path, "importShortcutsScheme"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    // The unreadable value is skipped; the action is not cleared by it.
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(answerer.requests.size(), 1);
    // The action is listed as "Print": the ampersand of its text "&Print" is taken out for
    // display. The rejected value is quoted as it stands in the file.
    QCOMPARE(answerer.requests.first().text,
             QStringLiteral("The shortcuts of %1 were imported.\n"
                            "These shortcuts could not be read; their actions keep the shortcuts they have:\n"
                            "- Print: \"Ctrl+Blah\"")
                 .arg(QDir::toNativeSeparators(path)));

    // A readable file: a plain confirmation. A file without shortcuts: an error, and nothing changes.
    const QString readable = scratch.filePath(QStringLiteral("readable.shortcuts"));
    QVERIFY(TesselTest::writeFile(readable, "[Shortcuts]\napp_open=Ctrl+Shift+M\n"));
    // Cleared before each import, so that the counts and the first request belong to that import.
    answerer.requests.clear();
    QVERIFY(chooseFile(readable, "importShortcutsScheme"));
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    QCOMPARE(answerer.requests.size(), 1);
    QCOMPARE(answerer.requests.first().type, OvMessageBox::Information);
    const QString empty = scratch.filePath(QStringLiteral("empty.shortcuts"));
    // A well-formed file, but with no "Shortcuts" group. It is treated as an error and not as an
    // import of nothing.
    QVERIFY(TesselTest::writeFile(empty, "[Other]\nx=1\n"));
    answerer.requests.clear();
    QVERIFY(chooseFile(empty, "importShortcutsScheme"));
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QVERIFY(answerer.requests.first().text.contains(QDir::toNativeSeparators(empty)));
}

void tst_ShortcutSchemes::lookAlikeNamesAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("created");

    const QString exists = QStringLiteral("exists");
    const QString invalid = QStringLiteral("invalid");
    // The directory holds "Mine" and "Café". A typed name is compared after dropping differences
    // that are hard to see: outer and inner white space, letter case, invisible or direction
    // characters, and the way an accent is encoded.
    QTest::newRow("trailing space") << QStringLiteral("Mine ") << exists << QString();
    QTest::newRow("leading tab") << QStringLiteral("\tMine") << exists << QString();
    QTest::newRow("other case") << QStringLiteral("MINE") << exists << QString();
    QTest::newRow("space inside") << QStringLiteral("Mi ne") << exists << QString();
    QTest::newRow("no-break space inside") << QStringLiteral("Mi\u00a0ne") << exists << QString();
    QTest::newRow("right-to-left override") << QStringLiteral("Mi\u202ene") << exists << QString();
    QTest::newRow("line separator") << QStringLiteral("Mine\u2028") << exists << QString();
    QTest::newRow("paragraph separator inside") << QStringLiteral("Mi\u2029ne") << exists << QString();
    QTest::newRow("zero width space") << QStringLiteral("Mi\u200bne") << exists << QString();
    // The letter e followed by a combining accent looks the same as the single character used in
    // the existing file name, although the two strings differ in length.
    QTest::newRow("decomposed accent") << QStringLiteral("Cafe\u0301") << exists << QString();
    // "Default" has no file, so looking at the directory alone would not catch this one.
    QTest::newRow("built-in scheme in other case") << QStringLiteral("default") << exists << QString();
    // Once the characters that show nothing are ignored, no name is left, so the answer is
    // "invalid" and not "exists". The next row does the same with spaces.
    QTest::newRow("only invisible characters") << QStringLiteral("\u200b\u202e") << invalid << QString();
    QTest::newRow("only spaces") << QStringLiteral("   ") << invalid << QString();
    // Spaces at the ends are removed from the stored name, but the one inside is kept: "  Home
    // Office " becomes "Home Office". Inner spaces are ignored only for the comparison with other
    // names.
    QTest::newRow("new name with spaces around") << QStringLiteral("  Home Office ") << QString()
                                                  << QStringLiteral("Home Office");
}

void tst_ShortcutSchemes::lookAlikeNamesAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, created);

    const QString dir = dataDir() + QStringLiteral("/tst_shortcutschemes/shortcuts/");
    QVERIFY(TesselTest::writeFile(dir + QStringLiteral("Mine"), "<gui/>"));
    QVERIFY(TesselTest::writeFile(dir + QStringLiteral("Caf\u00e9"), "<gui/>"));
    OvShortcutsDialog dialog;
    auto *panel = schemesPanel(&dialog);
    QSignalSpy changed(panel, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    const QStringList filesBefore = QDir(dir).entryList(QDir::Files);
    MessageBoxAnswerer answerer;
    QStringList shown;
    // A name that is accepted ends the dialog after one answer; after a refusal a second answer is
    // needed to cancel.
    answerNameQuestions(refusal.isEmpty() ? QVariantList{typed} : QVariantList{typed, QVariant()}, &shown);
    QMetaObject::invokeMethod(panel, "newScheme");

    if (refusal.isEmpty()) {
        QCOMPARE(answerer.requests.size(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), created);
        QVERIFY(QFile::exists(dir + created));
        QCOMPARE(schemeCombo(&dialog)->currentText(), created);
        return;
    }
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
    QCOMPARE(answerer.requests.first().text, refusal == QLatin1String("exists")
                                                 ? QStringLiteral("A scheme with this name already exists.")
                                                 : OrvanPrivate::invalidSchemeNameMessage());
    // The question comes back with what the user typed.
    QCOMPARE(shown, (QStringList{QStringLiteral("New Scheme"), typed}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(QDir(dir).entryList(QDir::Files), filesBefore);
}

void tst_ShortcutSchemes::switchQuestionCanBeCancelled_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("answer");

    // Three answers, each for a picked and a new scheme, make six rows.
    const QList<QPair<const char *, int>> answers = {{"save", OvMessageBox::PrimaryAction},
                                                     {"discard", OvMessageBox::SecondaryAction},
                                                     {"cancel", OvMessageBox::Cancel}};
    for (const auto &answer : answers) {
        QTest::newRow(qPrintable(QStringLiteral("pick, %1").arg(QLatin1String(answer.first)))) << false << answer.second;
        QTest::newRow(qPrintable(QStringLiteral("new, %1").arg(QLatin1String(answer.first)))) << true << answer.second;
    }
}

void tst_ShortcutSchemes::switchQuestionCanBeCancelled()
{
    QFETCH(bool, create);
    QFETCH(int, answer);

    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());
    QAction *open = window.actionCollection()->action(QStringLiteral("app_open"));
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Home")), schemeWithOpen("Ctrl+Shift+O")));
    const QString workFile = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    // Set before the dialog is created, so the dialog takes Ctrl+Shift+J as the state to go back
    // to. Restoring the defaults then changes it to Ctrl+O, which gives the two answers "save" and
    // "discard" different results.
    open->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+J")));

    OvShortcutsDialog dialog;
    dialog.addCollection(window.actionCollection());
    QComboBox *combo = schemeCombo(&dialog);
    auto *panel = schemesPanel(&dialog);
    QSignalSpy changed(panel, &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    // An unsaved change in the editor.
    dialogButton(&dialog, QDialogButtonBox::RestoreDefaults)->click();
    QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    QList<OvMessageBox::Request> asked;
    QStringList shownWhileAsking;
    bool fileWhileAsking = false;
    // Records what list and disk look like at the moment of the question, which cannot be seen
    // once the slot has returned. The references are valid because the guard below is declared
    // later than the variables and is therefore destroyed before them.
    OvMessageBox::setAutoAnswer([&](const OvMessageBox::Request &request) {
        asked << request;
        shownWhileAsking << combo->currentText();
        fileWhileAsking = QFile::exists(workFile);
        return answer;
    });
    const auto noAnswers = qScopeGuard([]() { OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer()); });
    if (create) {
        // The name is asked for first and the question about the unsaved change follows, so two
        // dialogs in a row are answered by two different hooks.
        answerNameQuestion(QStringLiteral("Work"));
        QMetaObject::invokeMethod(panel, "newScheme");
    } else {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    }

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().type, OvMessageBox::QuestionTwoActionsCancel);
    QCOMPARE(asked.first().buttons.size(), 3);
    // While the question is open the list shows the scheme in use, and no new file is there yet.
    QCOMPARE(shownWhileAsking, QStringList{QStringLiteral("Default")});
    QVERIFY(!fileWhileAsking);

    const QString target = create ? QStringLiteral("Work") : QStringLiteral("Home");
    if (answer == OvMessageBox::Cancel) {
        // Cancel counts as if nothing had been picked: no signal, the old selection, and for a new
        // scheme neither a file nor an entry, although its name had already been accepted.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("Default"));
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), QStringLiteral("Default"));
        QVERIFY(!QFile::exists(workFile));
        QVERIFY(!comboItems(combo).contains(QStringLiteral("Work")));
        // The unsaved change is still there to be kept or undone.
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(combo->currentText(), target);
        QCOMPARE(OrvanPrivate::currentShortcutScheme(), target);
        // Picking "Home" must not bring up a "Work" file, so the file exists exactly in the rows
        // that create it.
        QCOMPARE(QFile::exists(workFile), create);
        // A new scheme is a copy of the shortcuts as the answer left them.
        if (create) {
            // With "save" the restored default Ctrl+O is copied into the new scheme; with
            // "discard" the action first goes back to Ctrl+Shift+J, and that is what the copy
            // gets. A copy made before the question was answered would give the same result for
            // both.
            QCOMPARE(open->shortcut(), answer == OvMessageBox::PrimaryAction ? QKeySequence(QStringLiteral("Ctrl+O"))
                                                                            : QKeySequence(QStringLiteral("Ctrl+Shift+J")));
        }
    }
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::defaultShownInTheUsersLanguage()
{
    // The catalogue translates this one text by putting "T:" in front, which makes the shown name
    // differ from the stored one.
    TesselTest::FakeCatalogue catalogue(
        QList<QPair<QString, QString>>{{QStringLiteral("@item:inlistbox Shortcut scheme"), QStringLiteral("Default")}});
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Home")), "<gui/>"));
    setCurrentSchemeInConfig(QStringLiteral("Home"));

    OvShortcutsDialog dialog;
    QComboBox *combo = schemeCombo(&dialog);
    QSignalSpy changed(schemesPanel(&dialog), &OrvanPrivate::OvShortcutSchemesEditor::shortcutsSchemeChanged);
    QCOMPARE(comboItems(combo), (QStringList{QStringLiteral("T:Default"), QStringLiteral("Home")}));
    QCOMPARE(combo->currentText(), QStringLiteral("Home"));
    // Picking the translated entry switches to the scheme stored as "Default".
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QStringLiteral("T:Default"));
    QCOMPARE(changed.count(), 1);
    // The signal carries the stored name. If the shown text were passed on, the config would end
    // up with a scheme name that depends on the language.
    QCOMPARE(changed.first().first().toString(), QStringLiteral("Default"));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("deleteSchemeButton"))->isEnabled());
    // The translated name cannot be taken for a new scheme either.
    MessageBoxAnswerer answerer;
    // A scheme called "T:Default" would appear in the list as a second entry with the same text as
    // the built-in one.
    answerNameQuestions({QStringLiteral("T:Default"), QVariant()});
    QMetaObject::invokeMethod(schemesPanel(&dialog), "newScheme");
    QCOMPARE(answerer.count(OvMessageBox::Error), 1);
}

void tst_ShortcutSchemes::mnemonicsFixedPerDialog_data()
{
    QTest::addColumn<QByteArray>("language");

    QTest::newRow("English") << QByteArray();
    QTest::newRow("German") << QByteArray("de");
}

void tst_ShortcutSchemes::mnemonicsFixedPerDialog()
{
    QFETCH(QByteArray, language);

    const QByteArray savedLanguage = qgetenv("LANGUAGE");
    // Set before the window and the dialogs are created, since their texts are looked up while
    // they are built. The catalogue is reset with every change of the variable, here and in the
    // guard below, so that neither language lingers.
    qputenv("LANGUAGE", language);
    OrvanPrivate::OvTranslationCatalogue::reset();
    const auto restore = qScopeGuard([savedLanguage]() {
        qputenv("LANGUAGE", savedLanguage);
        OrvanPrivate::OvTranslationCatalogue::reset();
    });
    QVERIFY(TesselTest::writeFile(OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work")), "<gui/>"));
    SchemesWindow window;
    window.setupGUI(TesselWindow::Default, QString());

    const QStringList panelControls = {QStringLiteral("newSchemeButton"), QStringLiteral("deleteSchemeButton"),
                                       QStringLiteral("moreActionsButton")};
    QStringList firstOpening;
    // Opened twice to show that the letters do not depend on chance or on the first dialog: the
    // texts of the second opening have to equal those of the first.
    for (int opening = 0; opening < 2; ++opening) {
        OvShortcutsDialog dialog(&window);
        dialog.addCollection(window.actionCollection());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *panel = schemesPanel(&dialog);
        QComboBox *combo = schemeCombo(&dialog);
        const auto panelTexts = [&]() {
            QStringList texts{panel->findChild<QLabel *>()->text()};
            for (const QString &name : panelControls)
                texts << panel->findChild<QPushButton *>(name)->text();
            return texts;
        };
        // The automatic accelerator check runs after every change of what the dialog shows; the
        // panel's keys stay what they were and differ from every other key of the dialog.
        QStringList texts;
        // Step 0 is the dialog as opened, step 1 unfolds the panel, step 2 picks "Work", which
        // enables Delete, and step 3 uses the conflicts button. Each step changes which controls
        // are shown or enabled and could tempt the accelerator check to hand out letters anew.
        for (int step = 0; step < 4; ++step) {
            if (step == 1)
                dialog.findChild<QPushButton *>(QStringLiteral("detailsButton"))->click();
            if (step == 2)
                panel->selectScheme(QStringLiteral("Work"));
            if (step == 3)
                dialog.findChild<QPushButton *>(QStringLiteral("conflictsButton"))->click();
            OvAcceleratorManager::manage(&dialog);
            // The first pass records the texts; the three later ones are compared with them.
            if (texts.isEmpty())
                texts = panelTexts();
            QCOMPARE(panelTexts(), texts);
            QList<QChar> keys;
            for (const auto &mnemonic : dialogMnemonics(&dialog)) {
                // Hidden controls count as well, so a letter used in the folded panel may not be
                // used elsewhere and cause a clash once the panel is opened.
                QVERIFY2(!keys.contains(mnemonic.first), qPrintable(mnemonic.second));
                keys << mnemonic.first;
            }
            for (const QString &text : texts)
                QVERIFY2(!QKeySequence::mnemonic(text).isEmpty(), qPrintable(text));
        }
        Q_UNUSED(combo)
        if (opening == 0)
            firstOpening = texts;
        else
            QCOMPARE(texts, firstOpening);
    }
    window.guiFactory()->removeClient(&window);
}

void tst_ShortcutSchemes::failedSaveKeepsTheOldFile()
{
    ComponentClient app(QStringLiteral("tst_shortcutschemes"));
    // 300 entries make the file far larger than the 4096 bytes allowed below, so the write breaks
    // off in the middle. The shortcuts run through F1 to F12 and repeat, which does not matter for
    // saving; the action names are unique.
    for (int i = 0; i < 300; ++i) {
        app.actionCollection()->setDefaultShortcut(app.actionCollection()->addAction(QStringLiteral("action_%1").arg(i)),
                                                   QKeySequence(QStringLiteral("Ctrl+Alt+F%1, Ctrl+K").arg(i % 12 + 1)));
    }
    const QString path = OrvanPrivate::writableAppSchemeFile(QStringLiteral("Work"));
    const QByteArray old = schemeWithOpen("Ctrl+Shift+O");
    QVERIFY(TesselTest::writeFile(path, old));

    // A file size limit fails the write part-way, as a full disk does.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the value
    // again afterwards without special rights.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcut scheme file")));
    OrvanPrivate::SchemeFileError error;
    const bool saved = OrvanPrivate::saveScheme({app.actionCollection()}, QStringLiteral("Work"), &error);
    // Limit and handler are put back before the first check, because a failing check returns at
    // once and would leave every later test unable to write larger files.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(error.path, path);
    QVERIFY(!error.reason.isEmpty());
    // The old contents are still complete, so the new data cannot have been written over the file
    // in place. The next check shows that no temporary file stays in the directory either, hidden
    // ones included.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Work")});
    // Once writing works again the save goes through, and leaves no lock behind.
    QVERIFY(OrvanPrivate::saveScheme({app.actionCollection()}, QStringLiteral("Work")));
    // The last action added, so its presence shows that the file was written to the end.
    QVERIFY(readAll(path).contains("action_299"));
    // The lock would stand beside the shortcuts directory, as "shortcuts.lock" in the component's
    // directory, which the listing above does not cover.
    QVERIFY(!QFile::exists(QFileInfo(path).absolutePath() + QStringLiteral(".lock")));
}

void tst_ShortcutSchemes::componentNamesCannotLeaveTheDataDirectory()
{
    // A plug-in named so that its scheme files would lie two folders above the data directory.
    ComponentClient hostile(QStringLiteral("../../outside"));
    hostile.actionCollection()->setDefaultShortcut(hostile.actionCollection()->addAction(QStringLiteral("h")),
                                                   QKeySequence(QStringLiteral("Ctrl+H")));
    // cleanPath() resolves the two ".." parts, so the result lies two levels above the data
    // directory. The next line makes sure of that, or the test could pass without having left the
    // directory.
    const QString outside = QDir::cleanPath(dataDir() + QStringLiteral("/../../outside/shortcuts/Work"));
    QVERIFY(!outside.startsWith(dataDir()));
    const QByteArray bait = "<gui><ActionProperties><Action name=\"h\" shortcut=\"Ctrl+Shift+H\"/></ActionProperties></gui>";
    QVERIFY(TesselTest::writeFile(outside, bait));
    // The bait lies above the data directory, so the test takes it away itself. The path leads
    // from the shortcuts directory up to "outside" and removes that whole directory, also when a
    // check fails.
    const auto removeBait = qScopeGuard([outside]() { QDir(QFileInfo(outside).absolutePath() + QStringLiteral("/..")).removeRecursively(); });

    // An empty path is how a component name is refused, the same as for a scheme name that is not
    // valid.
    QVERIFY(OrvanPrivate::writableSchemeFile(hostile.componentName(), QStringLiteral("Work")).isEmpty());
    OrvanPrivate::SchemeFileError error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcut scheme file")));
    // Unlike the direct path lookup, the save tells the caller why: the error's reason quotes the
    // component name, so that the user can see which plug-in is meant.
    QVERIFY(!OrvanPrivate::saveScheme({hostile.actionCollection()}, QStringLiteral("Work"), &error));
    QVERIFY(error.reason.contains(QStringLiteral("../../outside")));
    QCOMPARE(readAll(outside), bait);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Shortcut scheme file")));
    QVERIFY(!OrvanPrivate::removeScheme({hostile.actionCollection()}, QStringLiteral("Work")));
    QCOMPARE(readAll(outside), bait);

    // Nor is a scheme read from there.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing component name")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shortcut scheme file not found")));
    QAction *h = hostile.actionCollection()->action(QStringLiteral("h"));
    // With the bait file read, the action would have Ctrl+Shift+H. It ends up with no shortcut
    // instead, as for a scheme in which nothing is found for it.
    OrvanPrivate::applyShortcutScheme(QStringLiteral("Work"), &hostile, {h});
    QVERIFY(h->shortcuts().isEmpty());
}

// The generated moc source is included after this line because the class with Q_OBJECT is defined
// in a source file and not in a header; without it the class would have no meta-object to link
// against.
TESSEL_TEST_MAIN(tst_ShortcutSchemes)
#include "tst_shortcutschemes.moc"
