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

#include <QAction>
#include <QDomDocument>
#include <QDomElement>
#include <QKeySequence>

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

// Brings the "Action" entries under @p properties in line with the actions' current shortcuts: an entry
// holds the shortcut while it differs from the default, and goes when nothing else is left in it.
void updateShortcutEntries(const OvActionCollection *collection, QDomElement properties, QAction *oneAction,
                           bool log)
{
    for (QAction *action : actionsToHandle(collection, oneAction)) {
        const QString name = action->objectName();
        if (name.startsWith(QLatin1String(unnamedPrefix))) {
            if (log)
                qCCritical(TESSEL_LOG).noquote() << QStringLiteral("Skipped writing shortcut for action ") + name
                        + QLatin1Char('(') + action->text() + QStringLiteral(")!");
            continue;
        }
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

bool writeToUiFile(const OvActionCollection *collection, const TesselClient *client, QAction *oneAction)
{
    qCDebug(TESSEL_LOG).noquote() << QStringLiteral("xmlFile=") + client->xmlFile();
    const QString component = collection->componentName();
    const QString text = TesselFactory::readConfigFile(client->xmlFile(), component);
    // Without the file's current text there is nothing to add the shortcuts to; writing anyway would
    // put an empty local copy in front of the real file.
    if (text.isEmpty()) {
        qCWarning(TESSEL_LOG) << "Shortcuts not saved: cannot read" << client->xmlFile();
        return false;
    }
    QDomDocument doc;
    QString errorMessage;
    if (!parseUiDocument(doc, text, false, &errorMessage) || doc.documentElement().isNull()) {
        qCWarning(TESSEL_LOG) << "Shortcuts not saved: cannot parse" << client->xmlFile() << ":" << errorMessage;
        return false;
    }
    updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(doc), oneAction, true);

    const bool saved = TesselFactory::saveConfigFile(doc, client->localXMLFile(), component);
    // The client's merged document in memory gets the same entries, so that adding the client again
    // (as a toolbar change does) applies the shortcuts just saved instead of the ones it was loaded
    // with. The build document is dropped: it no longer matches the file.
    QDomDocument inMemory = client->domDocument();
    if (!inMemory.documentElement().isNull())
        updateShortcutEntries(collection, TesselFactory::actionPropertiesElement(inMemory), oneAction, false);
    const_cast<TesselClient *>(client)->setTesselBuildDocument(QDomDocument());
    return saved;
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

bool writeCollectionSettings(const OvActionCollection *collection, OvConfigGroup *config, bool writeDefaults,
                             QAction *oneAction, QString *failedFile)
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
        if (writeToUiFile(collection, client, oneAction))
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
