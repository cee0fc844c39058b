/*
 * Manages the named shortcut schemes of an application from a group box with a scheme list,
 * buttons and a menu. The list starts with a fixed "Default" entry and goes on with the files in
 * the application's shortcuts directories, so a scheme's name is also its file name. Choosing,
 * creating or deleting a scheme ends in the signal shortcutsSchemeChanged() with the name now
 * selected; applying that scheme is left to the receiver. Export and import are handed to the
 * dialog, while saving and deleting go to helper functions that get the dialog's collections and
 * the scheme's name.
 */
#include "ovshortcutschemeseditor_p.h"

#include "ovconfiggroup.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovsharedconfig.h"
#include "ovshortcutsdialog.h"
#include "ovstandardguiitem.h"
#include "shortcutschemeshelper_p.h"
#include "tessellogging_p.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

namespace OrvanPrivate {

namespace {

// Falls back to the name that refreshSchemes() puts first in the list, so an application that
// never stored a scheme still gets a match there.
QString currentSchemeName()
{
    const OvConfigGroup group(OvSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    return group.readEntry(QStringLiteral("Current Scheme"), QStringLiteral("Default"));
}

// @p text with a keyboard mnemonic on its first @p letter (either case), or on its first character
// when it has no such letter. The mnemonic is added to the translated text, so that the catalogues
// are asked for the text without a marker; a translation that brings its own marker keeps it.
QString withMnemonic(const QString &text, QChar letter)
{
    if (text.isEmpty() || !QKeySequence::mnemonic(text).isEmpty())
        return text;
    // The search ignores case: "Current scheme:" with the letter u becomes "C&urrent scheme:", and
    // "Delete" with l becomes "De&lete". A translation without the letter gives -1, and the marker
    // goes to the front.
    const int at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    QString marked = text;
    marked.insert(at < 0 ? 0 : at, QLatin1Char('&'));
    return marked;
}

} // namespace

OvShortcutSchemesEditor::OvShortcutSchemesEditor(OvShortcutsDialog *parent)
    : QGroupBox(parent)
    , m_dialog(parent)
{
    setObjectName(QStringLiteral("schemesEditor"));
    setTitle(ovTrc("tessel5", "@title:group", "Shortcut Schemes").toString());

    auto *layout = new QHBoxLayout(this);

    auto *label = new QLabel(withMnemonic(ovTr("tessel5", "Current scheme:").toString(), QLatin1Char('u')), this);
    layout->addWidget(label);

    m_schemesList = new QComboBox(this);
    m_schemesList->setObjectName(QStringLiteral("schemeCombo"));
    m_schemesList->setEditable(false);
    // A label takes no focus itself; pressing its mnemonic moves the focus to the buddy, here the
    // scheme list.
    label->setBuddy(m_schemesList);
    // Runs before the delete button is created, so m_deleteScheme has to be null until then:
    // refreshSchemes() tests the pointer and leaves the button alone. The call at the end of this
    // constructor sets the button's state instead.
    refreshSchemes();
    m_schemesList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(m_schemesList);

    m_newScheme = new QPushButton(OvIconLoader::global()->loadIcon(QStringLiteral("document-new")),
                                  withMnemonic(ovTrc("tessel5", "@action:button", "New...").toString(), QLatin1Char('n')),
                                  this);
    m_newScheme->setObjectName(QStringLiteral("newSchemeButton"));
    layout->addWidget(m_newScheme);

    m_deleteScheme = new QPushButton(OvIconLoader::global()->loadIcon(QStringLiteral("edit-delete")),
                                     withMnemonic(ovTrc("tessel5", "@action:button", "Delete").toString(), QLatin1Char('l')),
                                     this);
    m_deleteScheme->setObjectName(QStringLiteral("deleteSchemeButton"));
    layout->addWidget(m_deleteScheme);

    m_moreActions = new QPushButton(OvIconLoader::global()->loadIcon(QStringLiteral("view-more-symbolic")),
                                    withMnemonic(ovTrc("tessel5", "@action:button", "More Actions").toString(),
                                                 QLatin1Char('m')),
                                    this);
    m_moreActions->setObjectName(QStringLiteral("moreActionsButton"));
    m_moreActionsMenu = new QMenu(this);
    m_moreActionsMenu->setObjectName(QStringLiteral("moreActionsMenu"));
    m_moreActions->setMenu(m_moreActionsMenu);
    layout->addWidget(m_moreActions);
    layout->addStretch(1);

    QAction *save = m_moreActionsMenu->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("document-save")),
                                                 ovTrc("tessel5", "@action:inmenu", "Save shortcuts to scheme").toString(),
                                                 this, &OvShortcutSchemesEditor::saveAsDefaultsForScheme);
    save->setObjectName(QStringLiteral("saveSchemeAction"));
    save->setShortcut(QKeySequence());
    QAction *exportScheme = m_moreActionsMenu->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("document-export")),
                                                         ovTrc("tessel5", "@action:inmenu", "Export Scheme...").toString(),
                                                         this, &OvShortcutSchemesEditor::exportShortcutsScheme);
    exportScheme->setObjectName(QStringLiteral("exportSchemeAction"));
    exportScheme->setShortcut(QKeySequence());
    QAction *importScheme = m_moreActionsMenu->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("document-import")),
                                                         ovTrc("tessel5", "@action:inmenu", "Import Scheme...").toString(),
                                                         this, &OvShortcutSchemesEditor::importShortcutsScheme);
    importScheme->setObjectName(QStringLiteral("importSchemeAction"));
    importScheme->setShortcut(QKeySequence());

    // textActivated comes only from a choice made by the user, not from setCurrentIndex().
    // Refilling the list therefore does not announce a scheme change, and newScheme() and
    // deleteScheme() have to emit the signal themselves.
    connect(m_schemesList, &QComboBox::textActivated, this, &OvShortcutSchemesEditor::shortcutsSchemeChanged);
    connect(m_newScheme, &QPushButton::clicked, this, &OvShortcutSchemesEditor::newScheme);
    connect(m_deleteScheme, &QPushButton::clicked, this, &OvShortcutSchemesEditor::deleteScheme);
    updateDeleteButton();
}

OvShortcutSchemesEditor::~OvShortcutSchemesEditor() = default;

// Rebuilds the list from the directories and selects the scheme named in the configuration. An
// entry that newScheme() added by hand stays only if its file is found again.
void OvShortcutSchemesEditor::refreshSchemes()
{
    QStringList schemes{QStringLiteral("Default")};
    // Looks through the user's own data location and the system-wide ones, so a scheme installed
    // for all users is listed too.
    const QStringList dirs = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                       QCoreApplication::applicationName() + QLatin1String("/shortcuts"),
                                                       QStandardPaths::LocateDirectory);
    qCDebug(TESSEL_LOG) << "shortcut scheme dirs:" << dirs;
    for (const QString &dir : dirs) {
        // Every regular file is a scheme, also one whose name starts with a dot.
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
        // Names are sorted within one directory only; the directories follow each other in the
        // order in which they were located.
        for (const QString &file : files) {
            qCDebug(TESSEL_LOG) << "shortcut scheme file:" << file;
            schemes.append(file);
        }
    }

    m_schemesList->clear();
    m_schemesList->addItems(schemes);

    const QString current = currentSchemeName();
    // MatchFixedString ignores case unless the second flag is given. With it, "Work" and "work"
    // are two different schemes.
    const int index = m_schemesList->findText(current, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // Without a match the selection stays on the first entry, "Default", which the combo box
    // selected when the emptied list was filled. The stored name is not changed.
    if (index >= 0)
        m_schemesList->setCurrentIndex(index);
    else
        qCWarning(TESSEL_LOG) << "Current scheme" << current << "not found in" << dirs;
    if (m_deleteScheme)
        updateDeleteButton();
}

// Adding an action to a menu does not transfer its ownership: the caller has to keep it alive for
// as long as the menu is to offer it.
void OvShortcutSchemesEditor::addToMoreMenu(QAction *action)
{
    m_moreActionsMenu->addAction(action);
}

void OvShortcutSchemesEditor::updateDeleteButton()
{
    m_deleteScheme->setEnabled(m_schemesList->count() >= 1);
}

// Creates a scheme in a fixed order: the checks of the name, then the file, then the list entry
// and the signal. Each failure returns before the later steps, so a name is listed only after
// writeEmptySchemeFile() has reported success.
void OvShortcutSchemesEditor::newScheme()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, ovTrc("tessel5", "@title:window", "Name for New Scheme").toString(),
                                               ovTr("tessel5", "Name for new scheme:").toString(), QLineEdit::Normal,
                                               ovTr("tessel5", "New Scheme").toString(), &ok);
    if (!ok)
        return;

    // The name becomes a file name: one that could leave the schemes directory is never used.
    if (!isValidSchemeName(name)) {
        OvMessageBox::error(this, invalidSchemeNameMessage(), QString(), OvMessageBox::Notify);
        return;
    }
    // Uses the same case-sensitive match as refreshSchemes(). The list also holds names from
    // system-wide directories, so these are refused too, as is "Default" while it is listed.
    if (m_schemesList->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) {
        OvMessageBox::error(this, ovTr("tessel5", "A scheme with this name already exists.").toString(), QString(),
                            OvMessageBox::Notify);
        return;
    }
    if (!writeEmptySchemeFile(name))
        return;

    // Appended at the end whatever its name is; a sorted place comes only with the next
    // refreshSchemes(). Being last is also what makes the index in the next line right.
    m_schemesList->addItem(name);
    m_schemesList->setCurrentIndex(m_schemesList->count() - 1);
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(name);
}

void OvShortcutSchemesEditor::deleteScheme()
{
    // Read before the entry is removed, because the removal changes the current text.
    const QString name = m_schemesList->currentText();
    // A file named so by other means is listed, but its name is never used as a path: say so
    // rather than take the entry away while the file stays.
    if (!name.isEmpty() && !isValidSchemeName(name)) {
        OvMessageBox::error(this, invalidSchemeNameMessage(), QString(), OvMessageBox::Notify);
        return;
    }
    const QString question = ovTr("tessel5",
                                  "Do you really want to delete the scheme %1?\n"
                                  "Note that this will not remove any system wide shortcut schemes.")
                                 .subs(name)
                                 .toString();
    // Any answer other than the primary action, such as cancelling, returns with the file and the
    // list unchanged.
    if (OvMessageBox::questionTwoActions(this, question, QString(), OvStandardGuiItem::del(),
                                         OvStandardGuiItem::cancel(), QString(), OvMessageBox::Notify)
        != OvMessageBox::PrimaryAction) {
        return;
    }

    // Without a dialog there are no collections to hand over, but the scheme's name still goes to
    // removeScheme().
    removeScheme(m_dialog ? m_dialog->actionCollections() : QList<OvActionCollection *>(), name);

    // On removal the combo box moves its selection to a remaining entry. The signal below has to
    // come after this step, so that it carries the newly selected name and not the deleted one.
    m_schemesList->removeItem(m_schemesList->currentIndex());
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(m_schemesList->currentText());
}

void OvShortcutSchemesEditor::exportShortcutsScheme()
{
    const QString path = QFileDialog::getSaveFileName(this, ovTrc("tessel5", "@title:window", "Export Shortcuts").toString(),
                                                      QDir::currentPath(),
                                                      ovTr("tessel5", "Shortcuts (*.shortcuts)").toString());
    // An empty path means that the file dialog was cancelled. Without m_dialog nothing happens
    // either, since the export itself is the dialog's work.
    if (!path.isEmpty() && m_dialog)
        m_dialog->exportConfiguration(path);
}

void OvShortcutSchemesEditor::importShortcutsScheme()
{
    const QString path = QFileDialog::getOpenFileName(this, ovTrc("tessel5", "@title:window", "Import Shortcuts").toString(),
                                                      QDir::currentPath(),
                                                      ovTr("tessel5", "Shortcuts (*.shortcuts)").toString());
    // Needs a chosen path and a dialog, as the export does. This method does not refill the scheme
    // list or change the selected scheme itself.
    if (!path.isEmpty() && m_dialog)
        m_dialog->importConfiguration(path);
}

// The target is the scheme selected in the list; no name is asked for. The result of saveScheme()
// only picks the message: the selection stays as it is and no scheme change is announced.
void OvShortcutSchemesEditor::saveAsDefaultsForScheme()
{
    const QList<OvActionCollection *> collections =
        m_dialog ? m_dialog->actionCollections() : QList<OvActionCollection *>();
    if (saveScheme(collections, m_schemesList->currentText())) {
        OvMessageBox::information(this, ovTr("tessel5", "Shortcut scheme successfully saved.").toString(), QString(),
                                  QString(), OvMessageBox::Notify);
    } else {
        OvMessageBox::error(this, ovTr("tessel5", "Error saving the shortcut scheme.").toString(), QString(),
                            OvMessageBox::Notify);
    }
}

} // namespace OrvanPrivate
