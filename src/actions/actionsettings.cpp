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

// Empty entries carry no key: a default of "no shortcut" may be stored as one empty sequence while
// the action reports an empty list, and the two must count as equal.
QList<QKeySequence> effectiveShortcuts(const QList<QKeySequence> &shortcuts)
{
    QList<QKeySequence> result;
    for (const QKeySequence &sequence : shortcuts) {
        if (!sequence.isEmpty())
            result.append(sequence);
    }
    return result;
}

bool hasDefaultShortcuts(const OvActionCollection *collection, QAction *action)
{
    return effectiveShortcuts(action->shortcuts()) == effectiveShortcuts(collection->defaultShortcuts(action));
}

QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(effectiveShortcuts(shortcuts), QKeySequence::PortableText);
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
        QString value = portableText(action->shortcuts());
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
bool matchesKnownEntry(const OvActionCollection *collection, QAction *action, const QDomElement &known)
{
    QDomElement entry = known;
    entry = TesselFactory::findActionByName(entry, action->objectName(), false);
    const QList<QKeySequence> expected = !entry.isNull() && entry.hasAttribute(QStringLiteral("shortcut"))
        ? shortcutsFromText(entry.attribute(QStringLiteral("shortcut")))
        : collection->defaultShortcuts(action);
    return effectiveShortcuts(action->shortcuts()) == effectiveShortcuts(expected);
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
        const QString current = portableText(action->shortcuts());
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
// given to one of its own actions. The key goes to the action it was given to last, as it would within
// one window; the other action keeps its other shortcuts. Without this the file would hold the key
// twice, and neither action would react to it after the next start. An action without an entry holds
// its default shortcuts, which a scheme may have made of keys the user handed out; giving one up gives
// it an entry. Returns the actions whose entries changed, with the shortcuts they now have.
QList<QPair<QAction *, QList<QKeySequence>>> releaseTakenKeys(const OvActionCollection *collection,
                                                              QDomElement properties,
                                                              const QList<QAction *> &written)
{
    QList<QPair<QAction *, QList<QKeySequence>>> released;
    QList<QKeySequence> taken;
    for (QAction *action : written)
        taken += effectiveShortcuts(action->shortcuts());
    if (taken.isEmpty())
        return released;
    for (QAction *action : actionsToHandle(collection, nullptr)) {
        if (written.contains(action) || action->objectName().startsWith(QLatin1String(unnamedPrefix)))
            continue;
        QDomElement entry = TesselFactory::findActionByName(properties, action->objectName(), false);
        const bool hasEntry = !entry.isNull() && entry.hasAttribute(QStringLiteral("shortcut"));
        const QList<QKeySequence> defaults = effectiveShortcuts(collection->defaultShortcuts(action));
        const QList<QKeySequence> stored =
            hasEntry ? effectiveShortcuts(shortcutsFromText(entry.attribute(QStringLiteral("shortcut")))) : defaults;
        QList<QKeySequence> kept;
        for (const QKeySequence &cut : stored) {
            if (std::none_of(taken.cbegin(), taken.cend(), [&cut](const QKeySequence &t) { return shortcutsClash(cut, t); }))
                kept.append(cut);
        }
        if (kept.size() == stored.size())
            continue;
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

bool writeToUiFile(const OvActionCollection *collection, const TesselClient *client, QAction *oneAction,
                   QString *error)
{
    qCDebug(TESSEL_LOG).noquote() << QStringLiteral("xmlFile=") + client->xmlFile();
    // What this process last knew of the file: the client's document. Only the shortcuts changed since
    // then are written into the file as it is now.
    QDomDocument inMemory = client->domDocument();
    const QDomElement known = inMemory.documentElement().isNull()
        ? QDomElement()
        : findActionPropertiesElement(inMemory, currentShortcutScheme());
    const bool haveKnown = !inMemory.documentElement().isNull();
    QList<QPair<QAction *, QList<QKeySequence>>> released;
    const UiFileWriteResult result =
        changeLocalUiFile(client->xmlFile(), collection->componentName(), client->localXMLFile(),
                          [&](QDomDocument &doc) {
                              QDomElement properties = TesselFactory::actionPropertiesElement(doc);
                              // A document without entries yet knows only the defaults.
                              QDomElement base = known;
                              if (haveKnown && base.isNull())
                                  base = doc.createElement(QStringLiteral("ActionProperties"));
                              updateShortcutEntries(collection, properties, oneAction, true, base);
                              if (haveKnown) {
                                  QList<QAction *> written;
                                  for (QAction *action : actionsToHandle(collection, oneAction)) {
                                      if (!action->objectName().startsWith(QLatin1String(unnamedPrefix))
                                          && !matchesKnownEntry(collection, action, base))
                                          written.append(action);
                                  }
                                  released = releaseTakenKeys(collection, properties, written);
                              }
                              return true;
                          });
    if (!result.ok) {
        qCWarning(TESSEL_LOG) << "Shortcuts not saved:" << result.path << result.error;
        if (error)
            *error = result.error;
        return false;
    }
    // The client's merged document in memory gets the same entries, so that adding the client again
    // (as a toolbar change does) applies the shortcuts just saved instead of the ones it was loaded
    // with. The build document is dropped: it no longer matches the file. An action that gave a key up
    // in the file shows, and from now on knows, what the file holds.
    for (const auto &change : qAsConst(released))
        change.first->setShortcuts(change.second);
    if (haveKnown) {
        updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(inMemory), oneAction, false);
        for (const auto &change : qAsConst(released))
            updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(inMemory), change.first, false);
    }
    const_cast<TesselClient *>(client)->setTesselBuildDocument(QDomDocument());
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

bool writeCollectionSettings(const OvActionCollection *collection, OvConfigGroup *config, bool writeDefaults,
                             QAction *oneAction, QString *failedFile, QString *reason)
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
    if (client && !client->xmlFile().isEmpty()) {
        if (writeToUiFile(collection, client, oneAction, reason))
            return true;
        if (failedFile)
            *failedFile = client->localXMLFile();
        return false;
    }
    OvConfigGroup group = ownGroup(collection);
    if (writeToGroup(collection, group, writeDefaults, oneAction))
        return true;
    if (failedFile)
        *failedFile = fileOfGroup(group, collection);
    return false;
}

} // namespace OrvanPrivate
