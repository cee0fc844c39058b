// Every dialog, pop-up menu and message box of the library, opened from the demo once in English and
// once in German: a text that reads the same in both languages was never translated, and a text the
// German catalogues do not know is missing from them.
#include "tesseltest.h"

#include "demoabout.h"
#include "demowindow.h"
#include "ovaboutapplicationcomponentmodel_p.h"
#include "ovaboutapplicationpersonmodel_p.h"
#include "ovlicensedialog_p.h"
#include "ovshortcutseditor_p.h"
#include "ovtranslationcatalogue_p.h"
#include "qttranslationloader_p.h"

#include <OvAboutData>
#include <OvAboutLicense>
#include <OvActionCollection>
#include <OvKeySequenceWidget>
#include <OvStandardGuiItem>
#include <OvToolBar>
#include <TesselFactory>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// A text as the user meets it, with the control and property it is shown in.
struct Shown {
    QString where;
    QString text;
};
using Texts = QList<Shown>;

void add(Texts &out, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        out.append({where, text});
}

QString nameOf(const QObject *object)
{
    const QString name = QLatin1String(object->metaObject()->className());
    return object->objectName().isEmpty() ? name : name + QLatin1Char('#') + object->objectName();
}

void addMenu(Texts &out, const QString &where, QMenu *menu, int depth = 0)
{
    // A menu may bring its entries up to date just before it opens; the user sees them then.
    Q_EMIT menu->aboutToShow();
    add(out, where + QLatin1String(" title"), menu->title());
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QAction *action = actions.at(i);
        if (!action->isVisible() || action->isSeparator())
            continue;
        // An entry is known by its action's name or its place, which stay the same in every language.
        const QString entry = where + QLatin1Char('/')
            + (action->objectName().isEmpty() ? QString::number(i) : action->objectName());
        add(out, entry, action->text());
        // A tool tip that only repeats the text is Qt's default, not one of ours.
        if (action->toolTip() != OvLocalizedString::removeAcceleratorMarker(action->text()))
            add(out, entry + QLatin1String(" tool tip"), action->toolTip());
        add(out, entry + QLatin1String(" status tip"), action->statusTip());
        add(out, entry + QLatin1String(" what's this"), action->whatsThis());
        if (action->menu() && depth < 4)
            addMenu(out, entry, action->menu(), depth + 1);
    }
}

// Whether the user can see @p widget in @p root, counting the pages of tab and stacked widgets
// behind the current one (the user sees them by switching).
bool shownIn(const QWidget *widget, const QWidget *root)
{
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

void addItems(Texts &out, const QString &where, const QAbstractItemModel *model, const QModelIndex &parent,
              int depth = 0)
{
    for (int row = 0; row < model->rowCount(parent) && row < 500; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QString at = where + QStringLiteral(" column %1 entry").arg(column);
            const QVariant shown = index.data(Qt::DisplayRole);
            // The about dialog's lists hold whole profiles, which their delegates lay out.
            if (shown.canConvert<OrvanPrivate::OvAboutApplicationPersonProfile>()) {
                const auto person = shown.value<OrvanPrivate::OvAboutApplicationPersonProfile>();
                add(out, at + QLatin1String(" name"), person.name);
                add(out, at + QLatin1String(" task"), person.task);
            } else if (shown.canConvert<OrvanPrivate::OvAboutApplicationComponentProfile>()) {
                const auto component = shown.value<OrvanPrivate::OvAboutApplicationComponentProfile>();
                add(out, at + QLatin1String(" name"), component.name);
                add(out, at + QLatin1String(" description"), component.description);
            } else {
                add(out, at, shown.toString());
            }
            add(out, at + QLatin1String(" tool tip"), index.data(Qt::ToolTipRole).toString());
            add(out, at + QLatin1String(" what's this"), index.data(Qt::WhatsThisRole).toString());
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (depth < 3 && model->hasChildren(first))
            addItems(out, where, model, first, depth + 1);
    }
}

// Every text the user can read in a window: its title, labels, buttons and their menus, group and
// tab titles, place holders, list entries and column titles, and the tool tips, "What's This" texts
// and accessible names that come with them.
void addWindow(Texts &out, QWidget *root)
{
    add(out, QStringLiteral("window title"), root->windowTitle());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (!shownIn(widget, root) || qobject_cast<QMenu *>(widget))
            continue;
        const QString where = nameOf(widget);
        add(out, where + QLatin1String(" tool tip"), widget->toolTip());
        add(out, where + QLatin1String(" what's this"), widget->whatsThis());
        add(out, where + QLatin1String(" accessible name"), widget->accessibleName());
        add(out, where + QLatin1String(" accessible description"), widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(out, where, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(out, where, button->text());
            if (auto *push = qobject_cast<QPushButton *>(widget); push && push->menu())
                addMenu(out, where + QLatin1String(" menu"), push->menu());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(out, where, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(out, where + QStringLiteral(" tab %1").arg(i), tabs->tabText(i));
                add(out, where + QStringLiteral(" tab %1 tool tip").arg(i), tabs->tabToolTip(i));
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(out, where + QLatin1String(" place holder"), edit->placeholderText());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(out, where + QStringLiteral(" entry %1").arg(i), combo->itemText(i));
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            add(out, where + QLatin1String(" place holder"), plain->placeholderText());
        } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
            add(out, where + QLatin1String(" place holder"), rich->placeholderText());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()
                   && !qobject_cast<QComboBox *>(widget->parentWidget())) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                add(out, where + QStringLiteral(" column %1").arg(column),
                    model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            addItems(out, where, model, view->rootIndex());
        }
    }
}

// What a message box asks, as the library built it.
void addMessageBoxes(Texts &out, const QList<OvMessageBox::Request> &requests)
{
    for (int i = 0; i < requests.size(); ++i) {
        const OvMessageBox::Request &request = requests.at(i);
        const QString where = QStringLiteral("message box %1").arg(i);
        add(out, where + QLatin1String(" title"), request.title);
        add(out, where + QLatin1String(" text"), request.text);
        add(out, where + QLatin1String(" details"), request.details);
        for (const QString &button : request.buttons)
            add(out, where + QLatin1String(" button"), button);
    }
}

// Runs @p open, waits for the first window or pop-up menu it shows that @p wanted accepts, lets
// @p inspect look at it and closes it again. A modal dialog is looked at from inside its own
// event loop.
bool whileOpen(const std::function<void()> &open, const std::function<bool(QWidget *)> &wanted,
               const std::function<void(QWidget *)> &inspect)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&]() {
        QWidget *found = nullptr;
        if (QWidget *popup = QApplication::activePopupWidget(); popup && wanted(popup))
            found = popup;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!found && window->isVisible() && wanted(window))
                found = window;
        }
        if (!found)
            return;
        timer.stop();
        seen = true;
        // What was looked at may have closed itself (a dialog accepted while it was looked at).
        const QPointer<QWidget> guard(found);
        inspect(found);
        if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
            dialog->reject();
        else if (guard)
            guard->close();
    });
    timer.start();
    open();
    return QTest::qWaitFor([&]() { return seen; }, 5000);
}

// A window that was not there before, other than a tool tip.
std::function<bool(QWidget *)> newWindow()
{
    const QWidgetList before = QApplication::topLevelWidgets();
    const QSet<QWidget *> known(before.cbegin(), before.cend());
    return [known](QWidget *w) {
        return w->isWindow() && !known.contains(w) && !w->inherits("QTipLabel") && !qobject_cast<QMenu *>(w);
    };
}

std::function<bool(QWidget *)> popupNamed(const QString &name)
{
    return [name](QWidget *w) { return qobject_cast<QMenu *>(w) && (name.isEmpty() || w->objectName() == name); };
}

// Opens the window that @p actionName's action opens; @p prepare brings it into the state to look
// at (panels open, a question asked), then its texts are taken.
bool walkAction(DemoWindow *window, const char *actionName, Texts &out,
                const std::function<void(QWidget *, Texts &)> &prepare = {})
{
    QAction *action = window->actionCollection()->action(QLatin1String(actionName));
    if (!action)
        return false;
    return whileOpen([action]() { action->trigger(); }, newWindow(), [&](QWidget *opened) {
        const QPointer<QWidget> guard(opened);
        if (prepare)
            prepare(opened, out);
        QCoreApplication::processEvents();
        if (guard)
            addWindow(out, opened);
    });
}

// A button of an opened window, found by object name.
void click(QWidget *root, const char *name)
{
    if (auto *button = root->findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
    else
        qWarning("no button %s", name);
}

// A dialog that a button of @p root opens: looked at while it is open.
void walkButtonDialog(QWidget *root, const char *buttonName, Texts &out)
{
    auto *button = root->findChild<QAbstractButton *>(QLatin1String(buttonName));
    if (!button) {
        out.append({QStringLiteral("missing"), QLatin1String(buttonName)});
        return;
    }
    button->setEnabled(true);
    whileOpen([button]() { button->click(); }, newWindow(), [&](QWidget *opened) { addWindow(out, opened); });
}

using Walk = std::function<bool(DemoWindow *, Texts &)>;

// Where Qt's own catalogues are installed.
QString qtTranslations()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

// The catalogues in use for one language, and what was asked of them but missing.
class Language
{
public:
    explicit Language(const QByteArray &language)
        : m_german(!language.isEmpty())
    {
        if (language.isEmpty())
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", language);
        OrvanPrivate::OvTranslationCatalogue::reset();
        // Qt's own texts (standard buttons, key names) in the same language: the library loads Qt's
        // catalogue at start-up, and again here, where the language changes inside one program.
        OrvanPrivate::QtTranslationLoader::unload();
        OrvanPrivate::QtTranslationLoader::load();
        OvLocalizedString::setCatalogueLookup([this](const QString &domain, const QString &context,
                                                     const QString &singular, const QString &, qlonglong count) {
            const QString found = count >= 0
                ? OrvanPrivate::OvTranslationCatalogue::translatePlural(domain, context, singular, count)
                : OrvanPrivate::OvTranslationCatalogue::translate(domain, context, singular);
            // The translators' names and addresses are the translators' to fill in.
            const bool credits = context.contains(QLatin1String("OF TRANSLATORS"))
                || singular == QLatin1String("Your names") || singular == QLatin1String("Your emails");
            if (m_german && found.isNull() && !credits
                && (domain == QLatin1String("tessel5") || domain == QLatin1String("tessel-demo")))
                m_missing.insert(domain + QLatin1String(": ") + (context.isEmpty() ? QString() : context + QLatin1String(" | "))
                                 + singular);
            return found;
        });
        OvAboutData::setApplicationData(demoAboutData());
    }
    ~Language()
    {
        OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup());
        OrvanPrivate::QtTranslationLoader::unload();
        qunsetenv("LANGUAGE");
        OrvanPrivate::OvTranslationCatalogue::reset();
    }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    QStringList missing() const
    {
        QStringList list(m_missing.cbegin(), m_missing.cend());
        list.sort();
        return list;
    }

private:
    bool m_german;
    QSet<QString> m_missing;
};

// Whether one line of text has to differ between English and German: not names, numbers,
// addresses, key sequences, the names languages have in themselves, or a few words the two
// languages share.
bool lineNeedsTranslation(QString line)
{
    static const QRegularExpression twoLetters(QStringLiteral("\\p{L}\\p{L}"));
    static const QRegularExpression identifier(QStringLiteral("^[a-z0-9_.+-]+$"));
    static const QRegularExpression address(QStringLiteral("@|://"));
    static const QRegularExpression languageName(QStringLiteral("^\\S.* \\([a-z]{2,3}(_[A-Z]{2})?\\)$"));
    static const QRegularExpression versionNumber(QStringLiteral("\\b\\d+(\\.\\d+)+\\b"));
    static const QSet<QString> shared{QStringLiteral("OK"),     QStringLiteral("Filter"),  QStringLiteral("Normal"),
                                      QStringLiteral("Global"), QStringLiteral("Version"), QStringLiteral("Qt"),
                                      QStringLiteral("Name"),   QStringLiteral("Orvan"),   QStringLiteral("Orvan Frameworks")};
    line = OvLocalizedString::removeAcceleratorMarker(line).trimmed();
    if (line.endsWith(QLatin1Char(':')))
        line.chop(1);
    if (!line.contains(twoLetters) || identifier.match(line).hasMatch() || address.match(line).hasMatch()
        || languageName.match(line).hasMatch())
        return false;
    if (shared.contains(line) || shared.contains(line.remove(versionNumber).trimmed()))
        return false;
    const QKeySequence keys = QKeySequence::fromString(line, QKeySequence::NativeText);
    return keys.isEmpty() || keys.toString(QKeySequence::NativeText) != line;
}

// Whether a text has a line that has to differ between English and German; the markup of rich
// text is not read.
bool needsTranslation(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>|</p>|\\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QStringList lines = QString(text).replace(lineBreak, QStringLiteral("\n")).remove(tag).split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) { return lineNeedsTranslation(line); });
}

// Controls that show facts about the system rather than texts of the library.
bool showsData(const QString &where)
{
    return where.startsWith(QLatin1String("QLabel#osLabel"));
}

} // namespace

Q_DECLARE_METATYPE(Walk)

class TestDemoGermanDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextIsGerman_data();
    void everyTextIsGerman();

private:
    // The texts a walk finds in one language, and the catalogue entries it missed there.
    Texts walk(const Walk &walk, const QByteArray &language, QStringList *missing);
};

void TestDemoGermanDialogs::initTestCase()
{
    // Standard buttons and key names are Qt's: without its German catalogue they stay English.
    QTranslator qtGerman;
    if (!qtGerman.load(QStringLiteral("qtbase_de"), qtTranslations()))
        QSKIP("Qt's German catalogue (qtbase_de.qm) is not installed for this Qt");
    QCoreApplication::setApplicationName(QStringLiteral("tessel-demo"));
    OvLocalizedString::setApplicationDomain(QStringLiteral("tessel-demo"));
}

void TestDemoGermanDialogs::cleanup()
{
    TesselTest::cleanTestLocations();
}

void TestDemoGermanDialogs::everyTextIsGerman_data()
{
    QTest::addColumn<Walk>("walk");

    QTest::newRow("menus and actions") << Walk([](DemoWindow *window, Texts &out) {
        const QList<QAction *> bar = window->menuBar()->actions();
        for (QAction *action : bar) {
            if (action->menu())
                addMenu(out, QStringLiteral("menu bar"), action->menu());
        }
        // What "What's This" and the status bar tell about each action.
        const QList<OvActionCollection *> collections = OvActionCollection::allCollections();
        for (const OvActionCollection *collection : collections) {
            const QList<QAction *> actions = collection->actions();
            for (const QAction *action : actions) {
                const QString where = QLatin1String("action ") + action->objectName();
                add(out, where, action->text());
                add(out, where + QLatin1String(" icon text"), action->iconText());
                if (action->toolTip() != OvLocalizedString::removeAcceleratorMarker(action->text()))
                    add(out, where + QLatin1String(" tool tip"), action->toolTip());
                add(out, where + QLatin1String(" status tip"), action->statusTip());
                add(out, where + QLatin1String(" what's this"), action->whatsThis());
            }
        }
        return true;
    });
    QTest::newRow("shortcuts dialog with its panels, a row's editor and the printout")
        << Walk([](DemoWindow *window, Texts &out) {
               return walkAction(window, "options_configure_keybinding", out, [](QWidget *dialog, Texts &out) {
                   click(dialog, "detailsButton");
                   click(dialog, "conflictsButton");
                   auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
                   if (!tree)
                       return;
                   QTextDocument printout;
                   OrvanPrivate::writeShortcutsDocument(tree, &printout);
                   const QStringList lines = printout.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2029}]")));
                   for (const QString &line : lines)
                       add(out, QStringLiteral("printout"), line);
                   for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                       if ((*it)->childCount() == 0) {
                           tree->setCurrentItem(*it, 1);
                           QTest::keyClick(tree, Qt::Key_Space);
                           break;
                       }
                   }
                   // The questions a clash with another action's shortcut and with a standard
                   // shortcut (Ctrl+W closes) ask.
                   if (auto *keys = tree->findChild<OvKeySequenceWidget *>()) {
                       TesselTest::MessageBoxAnswerer answerer(OvMessageBox::Cancel, OvMessageBox::WarningContinueCancel);
                       keys->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_C), OvKeySequenceWidget::ValidateSequence);
                       keys->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_W), OvKeySequenceWidget::ValidateSequence);
                       addMessageBoxes(out, answerer.requests);
                       if (answerer.requests.size() < 2)
                           out.append({QStringLiteral("walk"), QStringLiteral("a clash question was not asked")});
                   }
                   walkButtonDialog(dialog, "newSchemeButton", out);
               });
           });
    QTest::newRow("toolbar editor, its icon and text dialogs and its reset question")
        << Walk([](DemoWindow *window, Texts &out) {
               return walkAction(window, "options_configure_toolbars", out, [](QWidget *dialog, Texts &out) {
                   if (auto *current = dialog->findChild<QAbstractItemView *>(QStringLiteral("currentList")))
                       current->setCurrentIndex(current->model()->index(0, 0));
                   walkButtonDialog(dialog, "changeIconButton", out);
                   walkButtonDialog(dialog, "changeTextButton", out);
                   TesselTest::MessageBoxAnswerer answerer(OvMessageBox::Cancel, OvMessageBox::WarningContinueCancel);
                   for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                       if (button->text() == OvStandardGuiItem::defaults().text())
                           button->click();
                   }
                   addMessageBoxes(out, answerer.requests);
               });
           });
    QTest::newRow("toolbar context menu") << Walk([](DemoWindow *window, Texts &out) {
        OvToolBar *bar = window->toolBar(QStringLiteral("mainToolBar"));
        if (!bar)
            return false;
        return whileOpen(
            [bar]() {
                const QPoint pos(bar->width() - 2, bar->height() / 2);
                QContextMenuEvent event(QContextMenuEvent::Mouse, pos, bar->mapToGlobal(pos));
                QApplication::sendEvent(bar, &event);
            },
            popupNamed(QString()), [&](QWidget *menu) { addMenu(out, QStringLiteral("context menu"), static_cast<QMenu *>(menu)); });
    });
    QTest::newRow("menu entry's context menu and its shortcut dialog") << Walk([](DemoWindow *window, Texts &out) {
        auto *file = qobject_cast<QMenu *>(window->guiFactory()->container(QStringLiteral("file"), window));
        QAction *fileNew = window->actionCollection()->action(QStringLiteral("file_new"));
        if (!file || !fileNew)
            return false;
        file->popup(QPoint(20, 20));
        if (!QTest::qWaitForWindowExposed(file))
            return false;
        bool dialogSeen = false;
        const bool menuSeen = whileOpen(
            [file, fileNew]() {
                const QPoint pos = file->actionGeometry(fileNew).center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, pos, file->mapToGlobal(pos));
                QApplication::sendEvent(file, &event);
            },
            popupNamed(QStringLiteral("menuEntryContextMenu")), [&](QWidget *popup) {
                auto *menu = static_cast<QMenu *>(popup);
                addMenu(out, QStringLiteral("entry menu"), menu);
                const QList<QAction *> items = menu->actions();
                menu->hide();
                // "Configure Shortcut..." opens a small modal dialog.
                if (!items.isEmpty()) {
                    QAction *configure = items.first();
                    dialogSeen = whileOpen([configure]() { configure->trigger(); }, newWindow(),
                                           [&](QWidget *dialog) { addWindow(out, dialog); });
                }
            });
        file->hide();
        return menuSeen && dialogSeen;
    });
    QTest::newRow("handbook") << Walk([](DemoWindow *window, Texts &out) { return walkAction(window, "help_contents", out); });
    QTest::newRow("bug report and its complaint about a missing subject") << Walk([](DemoWindow *window, Texts &out) {
        return walkAction(window, "help_report_bug", out, [](QWidget *dialog, Texts &out) {
            // Without e-mail settings the sender is asked for in a small dialog of its own.
            walkButtonDialog(dialog, "configureEmailButton", out);
            TesselTest::MessageBoxAnswerer answerer;
            if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
                if (QAbstractButton *send = box->button(QDialogButtonBox::Ok))
                    send->click();
            }
            addMessageBoxes(out, answerer.requests);
        });
    });
    QTest::newRow("language dialog with a fallback language") << Walk([](DemoWindow *window, Texts &out) {
        return walkAction(window, "switch_application_language", out,
                          [](QWidget *dialog, Texts &) { click(dialog, "addFallbackLanguageButton"); });
    });
    QTest::newRow("note that a new language applies at the next start") << Walk([](DemoWindow *window, Texts &out) {
        return walkAction(window, "switch_application_language", out, [](QWidget *dialog, Texts &out) {
            TesselTest::MessageBoxAnswerer answerer;
            click(dialog, "addFallbackLanguageButton");
            if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
                box->button(QDialogButtonBox::Ok)->click();
            addMessageBoxes(out, answerer.requests);
            if (answerer.requests.isEmpty())
                out.append({QStringLiteral("walk"), QStringLiteral("no note about the next start")});
        });
    });
    QTest::newRow("about the application") << Walk([](DemoWindow *window, Texts &out) { return walkAction(window, "help_about_app", out); });
    QTest::newRow("about the framework") << Walk([](DemoWindow *window, Texts &out) { return walkAction(window, "help_about_orvan", out); });
    QTest::newRow("license") << Walk([](DemoWindow *window, Texts &out) {
        OrvanPrivate::OvLicenseDialog dialog(OvAboutData::applicationData().licenses().value(0), window);
        dialog.show();
        addWindow(out, &dialog);
        return true;
    });
    QTest::newRow("command bar") << Walk([](DemoWindow *window, Texts &out) {
        QAction *action = window->actionCollection()->action(QStringLiteral("open_ovcommand_bar"));
        return action && whileOpen([action]() { action->trigger(); }, popupNamed(QString()), [&](QWidget *bar) {
            addWindow(out, bar);
        });
    });
    QTest::newRow("note about the hidden menu bar") << Walk([](DemoWindow *window, Texts &out) {
        TesselTest::MessageBoxAnswerer answerer;
        window->actionCollection()->action(QStringLiteral("options_show_menubar"))->trigger();
        addMessageBoxes(out, answerer.requests);
        return !answerer.requests.isEmpty();
    });
    QTest::newRow("question about unsaved changes") << Walk([](DemoWindow *window, Texts &out) {
        auto *editor = window->findChild<QPlainTextEdit *>();
        if (editor)
            editor->insertPlainText(QStringLiteral("Hallo"));
        TesselTest::MessageBoxAnswerer answerer(OvMessageBox::Cancel);
        window->actionCollection()->action(QStringLiteral("file_new"))->trigger();
        addMessageBoxes(out, answerer.requests);
        return editor && !answerer.requests.isEmpty();
    });
}

Texts TestDemoGermanDialogs::walk(const Walk &walk, const QByteArray &language, QStringList *missing)
{
    const Language catalogues(language);
    TesselTest::cleanTestLocations();
    Texts texts;
    auto *window = new DemoWindow;
    window->setPluginsEnabled(true);
    window->show();
    if (!QTest::qWaitForWindowExposed(window) || !walk(window, texts))
        texts.append({QStringLiteral("walk"), QStringLiteral("did not get through")});
    delete window;
    if (missing)
        *missing = catalogues.missing();
    return texts;
}

void TestDemoGermanDialogs::everyTextIsGerman()
{
    QFETCH(Walk, walk);
    const Texts english = this->walk(walk, QByteArray(), nullptr);
    QStringList missing;
    const Texts german = this->walk(walk, "de", &missing);
    QVERIFY2(english.size() > 1, "the walk found nothing to read");

    // A German text that the same control shows in English too, in any of its entries (lists are
    // sorted by their translated texts, so entries need not keep their places).
    QSet<QString> englishTexts;
    for (const Shown &shown : english)
        englishTexts.insert(shown.where + QLatin1Char('\n') + shown.text);
    QStringList faults;
    // Key sequences are read the way German users read them, with Qt's German key names: one that
    // reads the same in both languages ("Alt+F4") needs no translation, one that does not ("Ctrl+C")
    // was left in English. The catalogue is loaded here for the reading only, so that the walk
    // depends on what the library loads.
    QTranslator germanKeys;
    QVERIFY(germanKeys.load(QStringLiteral("qtbase_de"), qtTranslations()));
    QCoreApplication::installTranslator(&germanKeys);
    for (const Shown &shown : german) {
        if (englishTexts.contains(shown.where + QLatin1Char('\n') + shown.text) && needsTranslation(shown.text)
            && !showsData(shown.where))
            faults.append(QStringLiteral("untranslated: %1: %2").arg(shown.where, shown.text));
    }
    QCoreApplication::removeTranslator(&germanKeys);
    faults.removeDuplicates();
    faults.sort();
    for (const QString &entry : qAsConst(missing))
        faults.append(QLatin1String("not in the German catalogue: ") + entry);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

TESSEL_TEST_MAIN(TestDemoGermanDialogs)
#include "tst_demogermandialogs.moc"
