#include "ovshortcutschemeseditor_p.h"

#include "actionproperties_p.h"
#include "actionsettings_p.h"
#include "ovactioncollection.h"
#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovacceleratormanager.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovshortcutsdialog.h"
#include "ovstandardguiitem.h"
#include "shortcutschemeshelper_p.h"
#include "tessellogging_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>

namespace OrvanPrivate {

namespace {

const char defaultScheme[] = "Default";
const char shortcutsSuffix[] = "shortcuts";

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

// The mnemonic character of a control's text, as a lower-case letter; null when it has none.
QChar mnemonicOf(const QWidget *widget)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
        text = label->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        text = box->title();
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// @p text (without a marker) with a mnemonic that is not in @p used: a marker the translation brings,
// else the first @p letter, else the first letter of a word, else any letter or digit. None when
// every character is taken.
QString withFreeMnemonic(const QString &text, QChar letter, QSet<QChar> &used)
{
    const QString plain = OvLocalizedString::removeAcceleratorMarker(text);
    QList<int> candidates;
    const int own = QKeySequence::mnemonic(text).isEmpty() ? -1 : text.indexOf(QLatin1Char('&'));
    if (own >= 0)
        candidates << own;
    const int preferred = plain.indexOf(letter, 0, Qt::CaseInsensitive);
    if (preferred >= 0)
        candidates << preferred;
    for (int i = 0; i < plain.size(); ++i) {
        if (i == 0 || !plain.at(i - 1).isLetterOrNumber())
            candidates << i;
    }
    for (int i = 0; i < plain.size(); ++i)
        candidates << i;
    for (const int at : qAsConst(candidates)) {
        const QChar c = plain.at(at);
        if (!c.isLetterOrNumber() || used.contains(c.toLower()))
            continue;
        used.insert(c.toLower());
        QString marked = plain;
        marked.insert(at, QLatin1Char('&'));
        return marked;
    }
    return plain;
}

// The groups of a shortcuts file that the editor imports.
const QStringList &importedGroups()
{
    static const QStringList groups{QStringLiteral("Shortcuts"), QStringLiteral("Global Shortcuts")};
    return groups;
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
    label->setBuddy(m_schemesList);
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

    m_mnemonicTexts = {{label, ovTr("tessel5", "Current scheme:").toString(), QLatin1Char('u')},
                       {m_newScheme, ovTrc("tessel5", "@action:button", "New...").toString(), QLatin1Char('n')},
                       {m_deleteScheme, ovTrc("tessel5", "@action:button", "Delete").toString(), QLatin1Char('l')},
                       {m_moreActions, ovTrc("tessel5", "@action:button", "More Actions").toString(), QLatin1Char('m')}};
    // The panel's mnemonics are its own (see assignMnemonics()); the automatic accelerator check
    // neither changes them nor gives their letters to other controls of the dialog.
    OvAcceleratorManager::setNoAccel(this);

    connect(m_schemesList, QOverload<int>::of(&QComboBox::activated), this, &OvShortcutSchemesEditor::schemeActivated);
    connect(m_schemesList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OvShortcutSchemesEditor::updateDeleteButton);
    connect(m_newScheme, &QPushButton::clicked, this, &OvShortcutSchemesEditor::newScheme);
    connect(m_deleteScheme, &QPushButton::clicked, this, &OvShortcutSchemesEditor::deleteScheme);
    updateDeleteButton();
}

OvShortcutSchemesEditor::~OvShortcutSchemesEditor() = default;

bool OvShortcutSchemesEditor::event(QEvent *event)
{
    // Polished with the dialog, before it is first shown: every control of the dialog exists by then.
    if (event->type() == QEvent::Polish && !m_mnemonicsAssigned) {
        m_mnemonicsAssigned = true;
        assignMnemonics();
    }
    return QGroupBox::event(event);
}

void OvShortcutSchemesEditor::assignMnemonics()
{
    // The letters of the dialog's other controls, shown or not: a letter chosen now must stay unique
    // when another panel opens later.
    QSet<QChar> used;
    const QList<QWidget *> widgets = window()->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (widget == this || isAncestorOf(widget) || widget->window() != window())
            continue;
        const QChar c = mnemonicOf(widget);
        if (!c.isNull())
            used.insert(c);
    }
    for (const MnemonicText &control : qAsConst(m_mnemonicTexts)) {
        const QString text = withFreeMnemonic(control.text, control.letter, used);
        if (auto *button = qobject_cast<QAbstractButton *>(control.widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(control.widget))
            label->setText(text);
    }
}

QString OvShortcutSchemesEditor::displayName(const QString &scheme)
{
    // Only the built-in scheme has a name of the library's; the others are named by their users.
    if (scheme == QLatin1String(defaultScheme))
        return ovTrc("tessel5", "@item:inlistbox Shortcut scheme", "Default").toString();
    return scheme;
}

void OvShortcutSchemesEditor::refreshSchemes()
{
    QStringList schemes{QString::fromLatin1(defaultScheme)};
    const QStringList dirs = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                       QCoreApplication::applicationName() + QLatin1String("/shortcuts"),
                                                       QStandardPaths::LocateDirectory);
    qCDebug(TESSEL_LOG) << "shortcut scheme dirs:" << dirs;
    for (const QString &dir : dirs) {
        // Every regular file is a scheme, also one whose name starts with a dot.
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                      QDir::Name | QDir::IgnoreCase);
        for (const QString &file : files) {
            qCDebug(TESSEL_LOG) << "shortcut scheme file:" << file;
            schemes.append(file);
        }
    }

    const QSignalBlocker blocker(m_schemesList);
    m_schemesList->clear();
    for (const QString &scheme : qAsConst(schemes))
        m_schemesList->addItem(displayName(scheme), scheme);

    const QString current = currentShortcutScheme();
    const int index = m_schemesList->findData(current, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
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

void OvShortcutSchemesEditor::setSwitchConfirmation(const std::function<bool()> &confirm)
{
    m_confirmSwitch = confirm;
}

void OvShortcutSchemesEditor::selectScheme(const QString &scheme)
{
    const int index = m_schemesList->findData(scheme, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        m_schemesList->setCurrentIndex(index);
}

QString OvShortcutSchemesEditor::selectedScheme() const
{
    return m_schemesList->currentData().toString();
}

bool OvShortcutSchemesEditor::confirmSwitch()
{
    return !m_confirmSwitch || m_confirmSwitch();
}

void OvShortcutSchemesEditor::updateDeleteButton()
{
    // "Default" is the built-in shortcuts, not a file: there is nothing to delete, and without it the
    // application would have no scheme to fall back to.
    m_deleteScheme->setEnabled(m_schemesList->count() >= 1 && selectedScheme() != QLatin1String(defaultScheme));
}

void OvShortcutSchemesEditor::schemeActivated(int index)
{
    const QString picked = m_schemesList->itemData(index).toString();
    const QString current = currentShortcutScheme();
    if (picked == current)
        return;
    // While the user is asked what to do with unsaved changes, the list still shows the scheme that is
    // in use; it shows the picked one only once the switch goes ahead.
    selectScheme(current);
    if (!confirmSwitch())
        return;
    m_schemesList->setCurrentIndex(index);
    Q_EMIT shortcutsSchemeChanged(picked);
}

bool OvShortcutSchemesEditor::looksLikeListedScheme(const QString &name) const
{
    const QString key = schemeNameKey(name);
    for (int i = 0; i < m_schemesList->count(); ++i) {
        if (schemeNameKey(m_schemesList->itemData(i).toString()) == key
            || schemeNameKey(m_schemesList->itemText(i)) == key)
            return true;
    }
    return false;
}

void OvShortcutSchemesEditor::reportFailure(const QString &what, const SchemeFileError &error)
{
    const QString details =
        ovTr("tessel5", "File: %1\nReason: %2").subs(QDir::toNativeSeparators(error.path)).subs(error.reason).toString();
    OvMessageBox::error(this, what + QLatin1String("\n\n") + details, QString(), OvMessageBox::Notify);
}

void OvShortcutSchemesEditor::newScheme()
{
    // After a refused name the question comes back with what the user typed, so that it can be mended.
    QString typed = ovTr("tessel5", "New Scheme").toString();
    QString name;
    for (;;) {
        bool ok = false;
        typed = QInputDialog::getText(this, ovTrc("tessel5", "@title:window", "Name for New Scheme").toString(),
                                      ovTr("tessel5", "Name for new scheme:").toString(), QLineEdit::Normal, typed, &ok);
        if (!ok)
            return;
        name = typed.trimmed();
        // The name becomes a file name: one that could leave the schemes directory is never used,
        // and neither is one that shows nothing.
        if (!isValidSchemeName(name) || schemeNameKey(name).isEmpty()) {
            OvMessageBox::error(this, invalidSchemeNameMessage(), QString(), OvMessageBox::Notify);
            continue;
        }
        // Two entries the user cannot tell apart in the list would be two schemes the user cannot choose between.
        if (looksLikeListedScheme(name)) {
            OvMessageBox::error(this, ovTr("tessel5", "A scheme with this name already exists.").toString(), QString(),
                                OvMessageBox::Notify);
            continue;
        }
        break;
    }

    // Unsaved changes are settled first: they belong to the scheme in use, and the new scheme starts
    // as a copy of the shortcuts as they are once settled. Cancelling leaves no trace.
    if (!confirmSwitch())
        return;
    SchemeFileError error;
    if (!createScheme(m_dialog ? m_dialog->actionCollections() : QList<OvActionCollection *>(), name, &error)) {
        reportFailure(ovTr("tessel5", "The scheme %1 could not be created.").subs(name).toString(), error);
        return;
    }

    {
        const QSignalBlocker blocker(m_schemesList);
        m_schemesList->addItem(displayName(name), name);
        m_schemesList->setCurrentIndex(m_schemesList->count() - 1);
    }
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(name);
}

void OvShortcutSchemesEditor::deleteScheme()
{
    const QString name = selectedScheme();
    if (name.isEmpty() || name == QLatin1String(defaultScheme))
        return;
    // A file named so by other means is listed, but its name is never used as a path: say so
    // rather than take the entry away while the file stays.
    if (!isValidSchemeName(name)) {
        OvMessageBox::error(this, invalidSchemeNameMessage(), QString(), OvMessageBox::Notify);
        return;
    }
    const QString question = ovTr("tessel5",
                                  "Do you really want to delete the scheme %1?\n"
                                  "Note that this will not remove any system wide shortcut schemes.")
                                 .subs(name)
                                 .toString();
    if (OvMessageBox::questionTwoActions(this, question, QString(), OvStandardGuiItem::del(),
                                         OvStandardGuiItem::cancel(), QString(), OvMessageBox::Notify)
        != OvMessageBox::PrimaryAction) {
        return;
    }
    // Deleting switches to another scheme: unsaved changes are settled before anything is removed.
    if (!confirmSwitch())
        return;

    SchemeFileError error;
    if (!removeScheme(m_dialog ? m_dialog->actionCollections() : QList<OvActionCollection *>(), name, &error)) {
        reportFailure(ovTr("tessel5", "The scheme %1 could not be deleted.").subs(name).toString(), error);
        return;
    }

    {
        const QSignalBlocker blocker(m_schemesList);
        m_schemesList->removeItem(m_schemesList->currentIndex());
    }
    updateDeleteButton();
    Q_EMIT shortcutsSchemeChanged(selectedScheme());
}

void OvShortcutSchemesEditor::exportShortcutsScheme()
{
    // A dialog of our own, so that a name typed without an extension gets the one the filter asks
    // for (and Import finds the file), with the usual question before a file is replaced.
    QFileDialog chooser(this, ovTrc("tessel5", "@title:window", "Export Shortcuts").toString(), QDir::currentPath(),
                        ovTr("tessel5", "Shortcuts (*.shortcuts)").toString());
    chooser.setObjectName(QStringLiteral("exportShortcutsDialog"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QLatin1String(shortcutsSuffix));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty() || !m_dialog)
        return;
    QString path = chooser.selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(shortcutsSuffix);

    if (!m_dialog->exportConfiguration(path)) {
        reportFailure(ovTr("tessel5", "The shortcuts could not be exported.").toString(),
                      SchemeFileError{path, writeFailureReason(path)});
        return;
    }
    OvMessageBox::information(this,
                              ovTr("tessel5", "The shortcuts were exported to %1.").subs(QDir::toNativeSeparators(path)).toString(),
                              QString(), QString(), OvMessageBox::Notify);
}

void OvShortcutSchemesEditor::importShortcutsScheme()
{
    const QString path = QFileDialog::getOpenFileName(this, ovTrc("tessel5", "@title:window", "Import Shortcuts").toString(),
                                                      QDir::currentPath(),
                                                      ovTr("tessel5", "Shortcuts (*.shortcuts)").toString());
    if (path.isEmpty() || !m_dialog)
        return;

    const QString failed = ovTr("tessel5", "The shortcuts could not be imported.").toString();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        reportFailure(failed, SchemeFileError{path, ovTr("tessel5", "It is not a file that can be read.").toString()});
        return;
    }

    // The entries the editor will not take: values with keys Qt does not know, for actions listed here.
    QStringList unreadable;
    bool hasShortcuts = false;
    {
        OvConfig file(path, OvConfig::SimpleConfig);
        const QList<OvActionCollection *> collections = m_dialog->actionCollections();
        for (const QString &groupName : importedGroups()) {
            if (!file.hasGroup(groupName))
                continue;
            hasShortcuts = true;
            const OvConfigGroup group = file.group(groupName);
            const QStringList keys = group.keyList();
            for (const QString &key : keys) {
                const QString value = group.readEntry(key, QString());
                if (isReadableShortcutText(value))
                    continue;
                for (const OvActionCollection *collection : collections) {
                    if (const QAction *action = collection ? collection->action(key) : nullptr) {
                        const QString text = OvLocalizedString::removeAcceleratorMarker(action->text());
                        unreadable << ovTr("tessel5", "%1: \"%2\"").subs(text.isEmpty() ? key : text).subs(value).toString();
                        break;
                    }
                }
            }
        }
    }
    if (!hasShortcuts) {
        reportFailure(failed, SchemeFileError{path, ovTr("tessel5", "The file holds no shortcuts.").toString()});
        return;
    }

    m_dialog->importConfiguration(path);
    const QString done =
        ovTr("tessel5", "The shortcuts of %1 were imported.").subs(QDir::toNativeSeparators(path)).toString();
    if (unreadable.isEmpty()) {
        OvMessageBox::information(this, done, QString(), QString(), OvMessageBox::Notify);
    } else {
        // Part of the file was not taken: a warning that names each entry, not a plain confirmation.
        OvMessageBox::sorry(this,
                            done + QLatin1Char('\n')
                                + ovTr("tessel5",
                                       "These shortcuts could not be read; their actions keep the shortcuts they have:")
                                      .toString()
                                + QLatin1String("\n- ") + unreadable.join(QLatin1String("\n- ")),
                            QString(), OvMessageBox::Notify);
    }
}

void OvShortcutSchemesEditor::saveAsDefaultsForScheme()
{
    const QList<OvActionCollection *> collections =
        m_dialog ? m_dialog->actionCollections() : QList<OvActionCollection *>();
    SchemeFileError error;
    if (saveScheme(collections, selectedScheme(), &error)) {
        OvMessageBox::information(this, ovTr("tessel5", "Shortcut scheme successfully saved.").toString(), QString(),
                                  QString(), OvMessageBox::Notify);
    } else {
        reportFailure(ovTr("tessel5", "Error saving the shortcut scheme.").toString(), error);
    }
}

} // namespace OrvanPrivate
