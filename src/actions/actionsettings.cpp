#include "actionsettings_p.h"
#include "qtcompat_p.h"

#include "ovactioncollection.h"
#include "ovconfig.h"
#include "ovconfig_p.h"
#include "ovconfiggroup.h"
#include "ovsharedconfig.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"
#include "actionproperties_p.h"
#include "localuifile_p.h"

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPair>

#include <algorithm>

namespace OrvanPrivate {

namespace {

const char noShortcutValue[] = "none";
const char unnamedPrefix[] = "unnamed-";

// The actions to handle, in the order of their registered names.
QList<QAction *> actionsToHandle(const OvActionCollection *collection, QAction *oneAction)
{
    if (oneAction)
        return {oneAction};
    QList<QAction *> actions = collection->actions();
    std::stable_sort(actions.begin(), actions.end(), [](const QAction *a, const QAction *b) {
        return a->objectName() < b->objectName();
    });
    return actions;
}

// The keys among @p shortcuts, without their places.
QList<QKeySequence> effectiveShortcuts(const QList<QKeySequence> &shortcuts)
{
    QList<QKeySequence> result;
    for (const QKeySequence &sequence : shortcuts) {
        if (!sequence.isEmpty())
            result.append(sequence);
    }
    return result;
}

// Shortcuts by place without the empty places at the end: a lone alternate keeps the empty primary
// before it, so that it is stored, compared and read back as the alternate.
QList<QKeySequence> placedShortcuts(QList<QKeySequence> shortcuts)
{
    while (!shortcuts.isEmpty() && shortcuts.last().isEmpty())
        shortcuts.removeLast();
    return shortcuts;
}

QList<QKeySequence> placedShortcuts(const QAction *action)
{
    return placedShortcuts(QtCompat::shortcutsByPlace(action));
}

bool hasDefaultShortcuts(const OvActionCollection *collection, QAction *action)
{
    return placedShortcuts(action) == placedShortcuts(collection->defaultShortcuts(action));
}

// The stored form: "; Ctrl+B" for an alternate without a primary.
QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(placedShortcuts(shortcuts), QKeySequence::PortableText);
}

OvConfigGroup ownGroup(const OvActionCollection *collection)
{
    return OvConfigGroup(OvSharedConfig::openConfig(), collection->configGroup());
}

bool writeToGroup(const OvActionCollection *collection, OvConfigGroup &group, bool writeDefaults,
                  QAction *oneAction)
{
    OvConfigBase::WriteConfigFlags flags = OvConfigBase::Normal;
    if (collection->configIsGlobal())
        flags |= OvConfigBase::Global;

    for (QAction *action : actionsToHandle(collection, oneAction)) {
        const QString name = action->objectName();
        if (name.startsWith(QLatin1String(unnamedPrefix))) {
            qCCritical(TESSEL_LOG).noquote()
                << QStringLiteral("Skipped saving Shortcut for action without name ") + action->text() + QLatin1Char('!');
            continue;
        }
        if (!collection->isShortcutsConfigurable(action))
            continue;

        const bool isDefault = hasDefaultShortcuts(collection, action);
        QString value = portableText(placedShortcuts(action));
        if (value.isEmpty())
            value = QString::fromLatin1(noShortcutValue);
        // Removing a key would let a system default for it show through, so such a key keeps the
        // user's value even when it equals the action's default.
        const bool overridesSystemDefault = !collection->configIsGlobal() && group.hasDefault(name);
        if (!isDefault || writeDefaults || overridesSystemDefault) {
            qCDebug(TESSEL_LOG).noquote() << QStringLiteral("\twriting ") + name + QStringLiteral(" = ") + value;
            group.writeEntry(name, value, flags);
        } else if (!group.readEntry(name, QString()).isEmpty()) {
            qCDebug(TESSEL_LOG).noquote() << QStringLiteral("\tremoving ") + name + QStringLiteral(" because == default");
            group.deleteEntry(name, flags);
        }
    }
    return group.sync();
}

// Whether @p action's shortcuts are what @p known (the entries this process last read or wrote) says
// they are: an entry's "shortcut", or the defaults without one.
QList<QKeySequence> knownShortcuts(const OvActionCollection *collection, QAction *action, const QDomElement &known)
{
    QDomElement entry = known;
    entry = TesselFactory::findActionByName(entry, action->objectName(), false);
    return !entry.isNull() && entry.hasAttribute(QStringLiteral("shortcut"))
        ? shortcutsFromText(entry.attribute(QStringLiteral("shortcut")))
        : collection->defaultShortcuts(action);
}

bool matchesKnownEntry(const OvActionCollection *collection, QAction *action, const QDomElement &known)
{
    return placedShortcuts(action) == placedShortcuts(knownShortcuts(collection, action, known));
}

// Brings the "Action" entries under @p properties in line with the actions' current shortcuts: an entry
// holds the shortcut while it differs from the default, and goes when nothing else is left in it.
// With @p known, only actions whose shortcuts changed since then are written, so that what another
// process saved meanwhile for the other actions stays.
void updateShortcutEntries(const OvActionCollection *collection, QDomElement properties, QAction *oneAction,
                           bool log, const QDomElement &known = QDomElement())
{
    for (QAction *action : actionsToHandle(collection, oneAction)) {
        const QString name = action->objectName();
        if (name.startsWith(QLatin1String(unnamedPrefix))) {
            if (log)
                qCCritical(TESSEL_LOG).noquote() << QStringLiteral("Skipped writing shortcut for action ") + name
                        + QLatin1Char('(') + action->text() + QStringLiteral(")!");
            continue;
        }
        if (!known.isNull() && matchesKnownEntry(collection, action, known))
            continue;
        const bool isDefault = hasDefaultShortcuts(collection, action);
        const QString current = portableText(placedShortcuts(action));
        if (log)
            qCDebug(TESSEL_LOG).noquote() << QStringLiteral("name = ") + name + QStringLiteral(" shortcut = ") + current
                    + QStringLiteral(" def = ") + portableText(collection->defaultShortcuts(action));

        QDomElement entry = TesselFactory::findActionByName(properties, name, !isDefault);
        if (entry.isNull())
            continue;
        if (isDefault) {
            entry.removeAttribute(QStringLiteral("shortcut"));
            // An entry left with nothing but its name says nothing any more.
            if (entry.attributes().count() == 1)
                properties.removeChild(entry);
        } else {
            entry.setAttribute(QStringLiteral("shortcut"), current);
        }
    }
}

bool shortcutsClash(const QKeySequence &a, const QKeySequence &b)
{
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}

// Another process may have saved, for an action this one left alone, a key that this process has just
// stored for one of its own actions (@p taken). The key goes to the action this save gives it, as it
// would within one window; the other action keeps its other shortcuts, each in its place. Without this
// the file would hold the key twice, and neither action would react to it after the next start. An
// action without an entry holds its default shortcuts, which a scheme may have made of keys the user
// handed out; giving one up gives it an entry. Actions this process has changed since @p known keep
// their keys: they are written with what they have now. The keys of @p takenIfChangedElsewhere (those
// another client's actions are given) are given up only by entries that another process changed since
// @p known: a key that this process shows on actions of two clients stays where the user sees it.
// Returns the actions whose entries changed, with the shortcuts they now have.
QList<QPair<QAction *, QList<QKeySequence>>> releaseTakenKeys(const OvActionCollection *collection,
                                                              QDomElement properties,
                                                              const QList<QKeySequence> &taken,
                                                              const QList<QKeySequence> &takenIfChangedElsewhere,
                                                              const QDomElement &known)
{
    QList<QPair<QAction *, QList<QKeySequence>>> released;
    if (taken.isEmpty() && takenIfChangedElsewhere.isEmpty())
        return released;
    for (QAction *action : actionsToHandle(collection, nullptr)) {
        if (action->objectName().startsWith(QLatin1String(unnamedPrefix)) || !matchesKnownEntry(collection, action, known))
            continue;
        QDomElement entry = TesselFactory::findActionByName(properties, action->objectName(), false);
        const bool hasEntry = !entry.isNull() && entry.hasAttribute(QStringLiteral("shortcut"));
        const QList<QKeySequence> defaults = placedShortcuts(collection->defaultShortcuts(action));
        const QList<QKeySequence> stored =
            hasEntry ? placedShortcuts(shortcutsFromText(entry.attribute(QStringLiteral("shortcut")))) : defaults;
        QList<QKeySequence> givenUp = taken;
        if (stored != placedShortcuts(knownShortcuts(collection, action, known)))
            givenUp += takenIfChangedElsewhere;
        // A key given up leaves its place empty.
        QList<QKeySequence> kept = stored;
        bool gaveUp = false;
        for (QKeySequence &cut : kept) {
            if (!cut.isEmpty()
                && std::any_of(givenUp.cbegin(), givenUp.cend(), [&cut](const QKeySequence &t) { return shortcutsClash(cut, t); })) {
                cut = QKeySequence();
                gaveUp = true;
            }
        }
        if (!gaveUp)
            continue;
        kept = placedShortcuts(kept);
        if (kept == defaults) {
            entry.removeAttribute(QStringLiteral("shortcut"));
            if (entry.attributes().count() == 1)
                properties.removeChild(entry);
        } else {
            if (entry.isNull())
                entry = TesselFactory::findActionByName(properties, action->objectName(), true);
            entry.setAttribute(QStringLiteral("shortcut"), portableText(kept));
        }
        released.append({action, kept});
    }
    return released;
}

// The keys that this save gives to actions: every shortcut of the actions of @p collection that
// changed since @p known, which are stored as this process shows them.
QList<QKeySequence> givenKeys(const OvActionCollection *collection, QAction *oneAction, const QDomElement &known)
{
    QList<QKeySequence> given;
    for (QAction *action : actionsToHandle(collection, oneAction)) {
        if (!action->objectName().startsWith(QLatin1String(unnamedPrefix)) && !matchesKnownEntry(collection, action, known))
            given += effectiveShortcuts(QtCompat::shortcutsByPlace(action));
    }
    return given;
}

// The keys of givenKeys() that the actions changed since @p known had then already: kept, not handed
// out anew.
QList<QKeySequence> keptKeys(const OvActionCollection *collection, QAction *oneAction, const QDomElement &known)
{
    QList<QKeySequence> kept;
    for (QAction *action : actionsToHandle(collection, oneAction)) {
        if (action->objectName().startsWith(QLatin1String(unnamedPrefix)) || matchesKnownEntry(collection, action, known))
            continue;
        const QList<QKeySequence> before = effectiveShortcuts(knownShortcuts(collection, action, known));
        for (const QKeySequence &key : effectiveShortcuts(QtCompat::shortcutsByPlace(action))) {
            if (before.contains(key))
                kept.append(key);
        }
    }
    return kept;
}

// What this process last knew of @p client's file: the entries of the current scheme in the client's
// document, or an empty element when the document has none yet (it then knows only the defaults).
// Null when the client has no document.
QDomElement knownEntries(const TesselClient *client)
{
    QDomDocument inMemory = client->domDocument();
    if (inMemory.documentElement().isNull())
        return QDomElement();
    const QDomElement known = findActionPropertiesElement(inMemory, currentShortcutScheme());
    return known.isNull() ? inMemory.createElement(QStringLiteral("ActionProperties")) : known;
}

// The actions of @p collection that gave a key up in the file show, and from now on know, what the
// file holds.
void adoptReleased(const OvActionCollection *collection, const TesselClient *client,
                   const QList<QPair<QAction *, QList<QKeySequence>>> &released)
{
    QDomDocument inMemory = client->domDocument();
    for (const auto &change : released) {
        change.first->setShortcuts(change.second);
        if (!inMemory.documentElement().isNull())
            updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(inMemory), change.first, false);
    }
}

// Another client of the same window that keeps its shortcuts in a UI file of its own, with what this
// process last knew of that file.
struct OtherClient {
    const TesselClient *client;
    const OvActionCollection *collection;
    QDomElement known;
};

QList<OtherClient> otherFileClients(const TesselClient *client, const OvActionCollection *collection)
{
    QList<OtherClient> others;
    TesselFactory *factory = client->factory();
    if (!factory)
        return others;
    const QList<TesselClient *> clients = factory->clients();
    for (const TesselClient *other : clients) {
        const OvActionCollection *otherCollection = other ? other->actionCollection() : nullptr;
        if (!other || other == client || !otherCollection || otherCollection == collection || other->xmlFile().isEmpty())
            continue;
        const QDomElement known = knownEntries(other);
        if (!known.isNull())
            others.append({other, otherCollection, known});
    }
    return others;
}

// The other clients of @p client's window keep their shortcuts in files of their own, where another
// process may have saved a key that this save gave to one of @p client's actions: those files give
// such keys up too. Files that cannot be read were refused before the save (otherClientsCanGiveUp());
// one that still fails to be written here (a full disk) keeps the key, which is logged.
void releaseInOtherClients(const TesselClient *client, const OvActionCollection *collection,
                           const QList<QKeySequence> &taken)
{
    if (taken.isEmpty())
        return;
    for (const OtherClient &entry : otherFileClients(client, collection)) {
        const TesselClient *other = entry.client;
        const OvActionCollection *otherCollection = entry.collection;
        const QDomElement &known = entry.known;
        QList<QPair<QAction *, QList<QKeySequence>>> released;
        const UiFileWriteResult result = changeLocalUiFile(
            other->xmlFile(), otherCollection->componentName(), other->localXMLFile(), [&](QDomDocument &doc) {
                QDomElement properties = findActionPropertiesElement(doc, currentShortcutScheme());
                if (properties.isNull())
                    return false;
                released = releaseTakenKeys(otherCollection, properties, QList<QKeySequence>(), taken, known);
                return !released.isEmpty();
            });
        if (!result.ok) {
            qCWarning(TESSEL_LOG) << "Shortcuts taken over not given up in" << result.path << ":" << result.error;
            continue;
        }
        if (!released.isEmpty()) {
            adoptReleased(otherCollection, other, released);
            const_cast<TesselClient *>(other)->setTesselBuildDocument(QDomDocument());
        }
    }
}

// Before anything is written: each file of another client of the window that would have to give up a
// key this save hands out is read under its lock as releaseInOtherClients() will read it. One that
// cannot be read, locked or made (a folder in its place, a damaged copy, a lock held elsewhere) makes
// the whole save fail with nothing written, so that the user is told and can try again; otherwise the
// key would stay in that file as well, and neither action would react to it after the next start.
bool otherClientsCanGiveUp(const TesselClient *client, const OvActionCollection *collection,
                           const QList<QKeySequence> &taken, QString *failedFile, QString *error)
{
    if (taken.isEmpty())
        return true;
    for (const OtherClient &entry : otherFileClients(client, collection)) {
        const TesselClient *other = entry.client;
        const OvActionCollection *otherCollection = entry.collection;
        // Without a local copy no other process saved a key there.
        const QString otherFile = other->localXMLFile();
        if (otherFile.isEmpty() || !QFileInfo::exists(otherFile))
            continue;
        const UiFileWriteResult probe = changeLocalUiFile(other->xmlFile(), otherCollection->componentName(), otherFile,
                                                          [](QDomDocument &) { return false; });
        if (probe.ok)
            continue;
        qCWarning(TESSEL_LOG) << "Shortcuts not saved: the keys they take cannot be given up in" << probe.path << ":"
                              << probe.error;
        if (failedFile)
            *failedFile = probe.path;
        if (error)
            *error = probe.error;
        return false;
    }
    return true;
}

bool writeToUiFile(const OvActionCollection *collection, const TesselClient *client, QAction *oneAction,
                   QString *failedFile, QString *error, bool takeKeys, const QList<QKeySequence> &alsoTaken)
{
    qCDebug(TESSEL_LOG).noquote() << QStringLiteral("xmlFile=") + client->xmlFile();
    // What this process last knew of the file: the client's document. Only the shortcuts changed since
    // then are written into the file as it is now.
    QDomDocument inMemory = client->domDocument();
    const QDomElement known = knownEntries(client);
    const bool haveKnown = !known.isNull();
    const QList<QKeySequence> taken =
        haveKnown && takeKeys ? givenKeys(collection, oneAction, known) : QList<QKeySequence>();
    // The keys that the other collections of the same save store count too, as they do in their
    // files: otherwise an entry of this file that gave up one key and now shows what the file holds
    // could keep another key that a later part of the save stores.
    const QList<QKeySequence> takenByOthers = haveKnown && takeKeys ? alsoTaken : QList<QKeySequence>();
    // A key a changed action had already is not handed out anew: another action that this window shows
    // with it too (another window moved it there while this one still showed it on the first, or
    // nobody was asked) keeps it where the user sees it. Only entries that another process changed
    // give such a key up, as they give up the keys of the other collections.
    const QList<QKeySequence> kept = haveKnown && takeKeys ? keptKeys(collection, oneAction, known) : QList<QKeySequence>();
    QList<QKeySequence> fresh = taken;
    for (const QKeySequence &key : kept)
        fresh.removeOne(key);
    const QList<QKeySequence> takenIfChangedElsewhere = takenByOthers + kept;
    if (!otherClientsCanGiveUp(client, collection, taken, failedFile, error))
        return false;
    QList<QPair<QAction *, QList<QKeySequence>>> released;
    const UiFileWriteResult result =
        changeLocalUiFile(client->xmlFile(), collection->componentName(), client->localXMLFile(),
                          [&](QDomDocument &doc) {
                              QDomElement properties = TesselFactory::actionPropertiesElement(doc);
                              updateShortcutEntries(collection, properties, oneAction, true, known);
                              if (haveKnown)
                                  released = releaseTakenKeys(collection, properties, fresh, takenIfChangedElsewhere, known);
                              return true;
                          });
    if (!result.ok) {
        qCWarning(TESSEL_LOG) << "Shortcuts not saved:" << result.path << result.error;
        if (failedFile)
            *failedFile = client->localXMLFile();
        if (error)
            *error = result.error;
        return false;
    }
    // The client's merged document in memory gets the same entries, so that adding the client again
    // (as a toolbar change does) applies the shortcuts just saved instead of the ones it was loaded
    // with. The build document is dropped: it no longer matches the file.
    if (haveKnown)
        updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(inMemory), oneAction, false);
    adoptReleased(collection, client, released);
    const_cast<TesselClient *>(client)->setTesselBuildDocument(QDomDocument());
    releaseInOtherClients(client, collection, taken);
    return true;
}

// The file a group of the configuration store is written to.
QString fileOfGroup(const OvConfigGroup &group, const OvActionCollection *collection)
{
    const OvConfig *config = group.config();
    if (!config)
        return QString();
    if (collection->configIsGlobal()) {
        if (const OvConfigPrivate *d = OvConfigPrivate::get(config))
            return d->globals.path;
    }
    return config->filePath();
}

} // namespace

void readCollectionSettings(OvActionCollection *collection, OvConfigGroup *config)
{
    if (!collection)
        return;
    const OvConfigGroup group = config ? *config : ownGroup(collection);
    if (!group.exists())
        return;

    for (QAction *action : actionsToHandle(collection, nullptr)) {
        if (!collection->isShortcutsConfigurable(action))
            continue;
        const QString value = group.readEntry(action->objectName(), QString());
        if (value.isEmpty())
            action->setShortcuts(collection->defaultShortcuts(action));
        else
            action->setShortcuts(shortcutsFromText(value));
    }
}

QList<QKeySequence> shortcutsFromText(const QString &text)
{
    QList<QKeySequence> result;
    // "none" is the stored form of "no shortcut at all"; parsed as key text it would become a
    // sequence of an unknown key.
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String(noShortcutValue))
        return result;
    const QList<QKeySequence> parsed = QKeySequence::listFromString(text, QKeySequence::PortableText);
    for (const QKeySequence &seq : parsed) {
        bool known = true;
        for (int i = 0; i < seq.count(); ++i)
            known = known && (QtCompat::keyCode(seq[i]) & ~Qt::KeyboardModifierMask) != Qt::Key_unknown;
        result.append(known ? seq : QKeySequence());
    }
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

bool isReadableShortcutText(const QString &text)
{
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String(noShortcutValue))
        return true;
    const QList<QKeySequence> parsed = QKeySequence::listFromString(text, QKeySequence::PortableText);
    for (const QKeySequence &seq : parsed) {
        for (int i = 0; i < seq.count(); ++i) {
            if ((QtCompat::keyCode(seq[i]) & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
                return false;
        }
    }
    return true;
}

QList<QPair<QAction *, QList<QKeySequence>>> shortcutsSavedElsewhere(const OvActionCollection *collection)
{
    QList<QPair<QAction *, QList<QKeySequence>>> saved;
    const TesselClient *client = collection ? collection->parentGUIClient() : nullptr;
    if (!client || client->xmlFile().isEmpty())
        return saved;
    const QDomDocument inMemory = client->domDocument();
    QFile file(client->localXMLFile());
    if (inMemory.documentElement().isNull() || !file.open(QIODevice::ReadOnly))
        return saved;
    QDomDocument onDisk;
    if (!parseUiDocument(onDisk, file.readAll()) || onDisk.documentElement().isNull())
        return saved;

    // Without an element of the scheme, a document knows only the defaults.
    const QString scheme = currentShortcutScheme();
    QDomElement known = findActionPropertiesElement(inMemory, scheme);
    if (known.isNull())
        known = onDisk.createElement(QStringLiteral("ActionProperties"));
    QDomElement stored = findActionPropertiesElement(onDisk, scheme);
    if (stored.isNull())
        stored = onDisk.createElement(QStringLiteral("ActionProperties"));
    for (QAction *action : actionsToHandle(collection, nullptr)) {
        if (action->objectName().startsWith(QLatin1String(unnamedPrefix)))
            continue;
        // Changed here since the file was last read or written: what the action shows is the newer.
        if (!matchesKnownEntry(collection, action, known) || matchesKnownEntry(collection, action, stored))
            continue;
        const QDomElement entry = TesselFactory::findActionByName(stored, action->objectName(), false);
        saved.append({action, !entry.isNull() && entry.hasAttribute(QStringLiteral("shortcut"))
                                  ? shortcutsFromText(entry.attribute(QStringLiteral("shortcut")))
                                  : collection->defaultShortcuts(action)});
    }
    return saved;
}

QList<QKeySequence> keysGivenBySave(const OvActionCollection *collection, QAction *oneAction)
{
    const TesselClient *client = collection ? collection->parentGUIClient() : nullptr;
    if (!client || client->xmlFile().isEmpty())
        return QList<QKeySequence>();
    const QDomElement known = knownEntries(client);
    return known.isNull() ? QList<QKeySequence>() : givenKeys(collection, oneAction, known);
}

bool writeCollectionSettings(const OvActionCollection *collection, OvConfigGroup *config, bool writeDefaults,
                             QAction *oneAction, QString *failedFile, QString *reason, bool takeKeys,
                             const QList<QKeySequence> &alsoTaken)
{
    if (!collection)
        return true;
    if (config) {
        if (writeToGroup(collection, *config, writeDefaults, oneAction))
            return true;
        if (failedFile)
            *failedFile = fileOfGroup(*config, collection);
        return false;
    }
    const TesselClient *client = collection->parentGUIClient();
    if (client && !client->xmlFile().isEmpty())
        return writeToUiFile(collection, client, oneAction, failedFile, reason, takeKeys, alsoTaken);
    OvConfigGroup group = ownGroup(collection);
    if (writeToGroup(collection, group, writeDefaults, oneAction))
        return true;
    if (failedFile)
        *failedFile = fileOfGroup(group, collection);
    return false;
}

} // namespace OrvanPrivate
