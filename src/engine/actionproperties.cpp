#include "actionproperties_p.h"
#include "actionsettings_p.h"

#include "ovactioncollection.h"
#include "ovcollectionaction_p.h"
#include "ovconfig_p.h"
#include "ovconfiggroup.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"
#include "pathnames_p.h"
#include "shortcutschemeshelper_p.h"
#include "tesselclient.h"
#include "safetext_p.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"
#include "uifiles_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QHash>
#include <QMetaProperty>
#include <QPointer>
#include <QKeySequence>
#include <QStandardPaths>
#include <QSet>
#include <QVariant>
#include <QVector>

namespace OrvanPrivate {

namespace {

const char defaultSchemeName[] = "Default";
const char savedDefaultProperty[] = "_ov_DefaultShortcut";
const char defaultShortcutsProperty[] = "defaultShortcuts";

OvConfigGroup schemeGroup()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
}

// A scheme name becomes a file name below "<component>/shortcuts/"; a name that could reach
// another directory is refused, by the same rule that the schemes panel applies when writing.
bool isUsableSchemeName(const QString &scheme)
{
    return isValidSchemeName(scheme);
}

QString locateSchemeFile(const QString &component, const QString &scheme)
{
    // A plug-in's component name must not lead the lookup out of the data directories either.
    if (!isSafePathName(component, PathNameKind::RelativePath)) {
        qCWarning(TESSEL_LOG) << "Refusing component name" << component << "for shortcut scheme" << scheme;
        return QString();
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  component + QLatin1String("/shortcuts/") + scheme);
}

void setDefaultShortcutsProperty(QAction *action, const QList<QKeySequence> &shortcuts)
{
    action->setProperty(defaultShortcutsProperty, QVariant::fromValue(shortcuts));
}

// Leaves the actions without shortcuts and without default shortcuts.
void clearShortcuts(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (!action)
            continue;
        action->setShortcuts(QList<QKeySequence>());
        setDefaultShortcutsProperty(action, QList<QKeySequence>());
    }
}

// Whether @p action has the dynamic property @p name. A plain action declares none of the names used
// here, so for it the list of dynamic names answers; asking for the value of a missing property
// costs a search through the class's declared properties first.
bool hasDynamicProperty(const QAction *action, const QList<QByteArray> &names, const char *name)
{
    // A collection's own action declares only the properties that rememberedDefaults() reads itself.
    if (action->metaObject() != &QAction::staticMetaObject && !OvCollectionAction::of(action))
        return action->property(name).isValid();
    for (const QByteArray &present : names) {
        if (present == name)
            return true;
    }
    return false;
}

// The "defaultShortcuts" of an action as a list: empty when absent.
QList<QKeySequence> defaultShortcutsOf(const QAction *action, const QList<QByteArray> &names)
{
    if (!hasDynamicProperty(action, names, defaultShortcutsProperty))
        return QList<QKeySequence>();
    return action->property(defaultShortcutsProperty).value<QList<QKeySequence>>();
}

// The value of "_ov_DefaultShortcut" as it was written: it is written once per action, by
// rememberDefaultShortcuts() only, and never changes afterwards. Reading it back through the
// property costs a search of the class's declared properties and a conversion for every action of
// every build; the copy kept here answers instead while the action it was written to still exists.
// The guard tells an action that has gone (and a new one at the same address) from the one written to.
struct SavedDefault {
    QPointer<QAction> action;
    QList<QKeySequence> shortcuts;
};

QHash<const QAction *, SavedDefault> &savedDefaults()
{
    static QHash<const QAction *, SavedDefault> saved;
    return saved;
}

// Records of actions that have gone are dropped whenever the table has doubled since the last sweep,
// so that it stays proportional to the actions alive.
void rememberSavedDefault(QAction *action, const QList<QKeySequence> &shortcuts)
{
    static int sweepAt = 64;
    QHash<const QAction *, SavedDefault> &saved = savedDefaults();
    if (saved.size() >= sweepAt) {
        for (auto it = saved.begin(); it != saved.end();) {
            if (it->action.isNull())
                it = saved.erase(it);
            else
                ++it;
        }
        sweepAt = qMax(64, 2 * saved.size());
    }
    saved.insert(action, SavedDefault{action, shortcuts});
}

// The value written to @p action, or nullptr when none is known for this very action.
const QList<QKeySequence> *knownSavedDefault(const QAction *action)
{
    QHash<const QAction *, SavedDefault> &saved = savedDefaults();
    const auto it = saved.constFind(action);
    if (it == saved.constEnd() || it->action.data() != action)
        return nullptr;
    return &it->shortcuts;
}

// Whether default shortcuts were remembered for @p action ("_ov_DefaultShortcut"), and when so and
// @p shortcuts is given, which. @p names are the action's dynamic property names.
bool rememberedDefaults(const QAction *action, const QList<QByteArray> &names, QList<QKeySequence> *shortcuts)
{
    if (const OvCollectionAction *own = OvCollectionAction::of(action)) {
        if (own->hasSavedDefaultShortcuts() && shortcuts)
            *shortcuts = own->savedDefaultShortcuts();
        return own->hasSavedDefaultShortcuts();
    }
    if (const QList<QKeySequence> *known = knownSavedDefault(action)) {
        if (shortcuts)
            *shortcuts = *known;
        return true;
    }
    if (!hasDynamicProperty(action, names, savedDefaultProperty))
        return false;
    if (shortcuts)
        *shortcuts = action->property(savedDefaultProperty).value<QList<QKeySequence>>();
    return true;
}

} // namespace

// What saving the default shortcuts of a list remembered for each of its actions just now, so that
// restoring them right afterwards does not read back what was just written.
struct RememberedDefaults {
    struct Entry {
        bool now = false;         // remembered by this save, not an earlier one
        bool fromCurrent = false; // the current shortcuts, which differ from "defaultShortcuts"
        QList<QKeySequence> shortcuts;
    };
    QVector<Entry> entries;
};

namespace {

// The shortcuts of the "Default" scheme: those remembered when the action was first seen. @p just,
// when given, is what saving them over the same list found a moment ago.
void restoreRememberedDefaults(const QList<QAction *> &actions, const RememberedDefaults *just = nullptr)
{
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (!action)
            continue;
        if (just && i < just->entries.size() && just->entries.at(i).now) {
            const RememberedDefaults::Entry &entry = just->entries.at(i);
            action->setShortcuts(entry.shortcuts);
            // Remembered from "defaultShortcuts", which therefore holds the list already.
            if (entry.fromCurrent)
                setDefaultShortcutsProperty(action, entry.shortcuts);
            continue;
        }
        const QList<QByteArray> names = action->dynamicPropertyNames();
        QList<QKeySequence> shortcuts;
        if (rememberedDefaults(action, names, &shortcuts)) {
            action->setShortcuts(shortcuts);
            // Every build restores every action; a property write costs an event even when it
            // changes nothing, and readers take a missing value as no default shortcuts.
            if (defaultShortcutsOf(action, names) != shortcuts)
                setDefaultShortcutsProperty(action, shortcuts);
        } else {
            action->setShortcuts(QList<QKeySequence>());
        }
    }
}

const char lookRememberedProperty[] = "_ov_LookRemembered";
const char defaultIconProperty[] = "_ov_DefaultIcon";
const char defaultIconTextProperty[] = "_ov_DefaultIconText";
const char defaultPriorityProperty[] = "_ov_DefaultPriority";

void applyAttribute(QAction *action, const QDomAttr &attribute, ShortcutOptions options)
{
    QString name = attribute.name();
    const QString value = attribute.value();
    if (name.compare(QLatin1String("accel"), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("shortcut");
    if (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
        return;
    if (name.compare(QLatin1String("icon"), Qt::CaseInsensitive) == 0) {
        rememberActionLook(action);
        action->setIcon(OvIconLoader::global()->loadIcon(value));
        return;
    }
    if (name == QLatin1String("iconText") || name == QLatin1String("priority"))
        rememberActionLook(action);
    // Texts from a file are shown as plain text, never as rich text that could load files.
    if (name == QLatin1String("toolTip") || name == QLatin1String("whatsThis"))
        SafeText::markTextsFromFile(action);

    const QByteArray propertyName = name.toLatin1();
    const int type = action->property(propertyName.constData()).userType();
    // A global shortcut never changes what the action reacts to now, but a scheme may bring it as
    // the action's default.
    const bool isGlobalShortcut = name == QLatin1String("globalShortcut");
    if (type == QMetaType::QKeySequence || isGlobalShortcut) {
        const QList<QKeySequence> shortcuts = shortcutsFromText(value);
        if (!isGlobalShortcut)
            action->setShortcuts(shortcuts);
        if (options & SetDefaultShortcut)
            setDefaultShortcutsProperty(action, shortcuts);
        return;
    }

    // Enumerations (such as "priority") take their number; Qt 6 no longer reports them as int.
    const int index = action->metaObject()->indexOfProperty(propertyName.constData());
    const bool isEnum = index >= 0 && action->metaObject()->property(index).isEnumType();
    QVariant converted;
    if (type == QMetaType::Int || isEnum)
        converted = value.toInt();
    else if (type == QMetaType::UInt)
        converted = value.toUInt();
    else
        converted = value;
    if (!action->setProperty(propertyName.constData(), converted))
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Error: Unknown action property ") + name
                                               + QStringLiteral(" will be ignored!");
}

} // namespace

namespace {

QString readCurrentSchemeEntry()
{
    return schemeGroup().readEntry(QStringLiteral("Current Scheme"), QString::fromLatin1(defaultSchemeName));
}

// The "Current Scheme" entry, read once per change of the configuration rather than from the files
// for every client added, by the rule the restrictions follow: while the application holds its
// configuration open, the entry is read through that store, where a write shows at once. While
// nobody holds it, a read from the files is trusted until control returns to the event loop or half
// a second has passed; any activity of a store of this process (a write, a save, a re-read) makes
// the next question read again.
QString currentSchemeEntry()
{
    struct Cache {
        bool valid = false;
        bool lapsePosted = false;
        QString fileName;
        quint64 generation = 0;
        QString value;
        QElapsedTimer readSince;
    };
    static Cache cache;

    const QString fileName = QCoreApplication::applicationName() + QLatin1String("rc");
    if (openSharedStore(fileName, OvConfig::FullConfig, QStandardPaths::GenericConfigLocation))
        return readCurrentSchemeEntry();
    if (cache.valid && cache.fileName == fileName && cache.generation == OvConfigPrivate::latestGeneration()
        && cache.readSince.elapsed() < 500)
        return cache.value;

    cache.value = readCurrentSchemeEntry();
    cache.fileName = fileName;
    cache.generation = OvConfigPrivate::latestGeneration();
    cache.readSince.start();
    cache.valid = true;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !cache.lapsePosted) {
        cache.lapsePosted = true;
        QMetaObject::invokeMethod(
            app,
            []() {
                cache.valid = false;
                cache.lapsePosted = false;
            },
            Qt::QueuedConnection);
    }
    return cache.value;
}

} // namespace

QString currentShortcutScheme()
{
    // An empty name (written by older versions when the last scheme was deleted) names no file: it
    // would leave every action without shortcuts, so it means the built-in defaults.
    const QString scheme = currentSchemeEntry();
    return scheme.isEmpty() ? QString::fromLatin1(defaultSchemeName) : scheme;
}

void setCurrentShortcutScheme(const QString &scheme)
{
    qCDebug(TESSEL_LOG) << "Changing shortcut scheme to" << scheme;
    OvConfigGroup group = schemeGroup();
    group.writeEntry(QStringLiteral("Current Scheme"),
                     scheme.isEmpty() ? QString::fromLatin1(defaultSchemeName) : scheme);
    group.sync();
}

QDomElement findActionPropertiesElement(const QDomDocument &doc, const QString &scheme)
{
    const QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ActionProperties"), Qt::CaseInsensitive) != 0)
            continue;
        if (e.attribute(QStringLiteral("scheme"), QString::fromLatin1(defaultSchemeName)) == scheme)
            return e;
    }
    return QDomElement();
}

namespace {

RememberedDefaults rememberDefaultShortcuts(const QList<QAction *> &actions)
{
    RememberedDefaults remembered;
    remembered.entries.resize(actions.size());
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (!action)
            continue;
        const QList<QByteArray> names = action->dynamicPropertyNames();
        if (rememberedDefaults(action, names, nullptr))
            continue;
        RememberedDefaults::Entry &entry = remembered.entries[i];
        entry.now = true;
        const QList<QKeySequence> defaults = defaultShortcutsOf(action, names);
        const QList<QKeySequence> current = action->shortcuts();
        if (!current.isEmpty() && defaults.isEmpty()) {
            qCCritical(TESSEL_LOG).noquote()
                << QStringLiteral("Shortcut for action ") + action->objectName() + QLatin1Char(' ') + action->text()
                       + QStringLiteral(" set with QAction::setShortcut()! Use OvActionCollection::setDefaultShortcut(s) instead.");
            entry.fromCurrent = true;
            entry.shortcuts = current;
        } else {
            entry.shortcuts = defaults;
        }
        if (OvCollectionAction *own = OvCollectionAction::of(action)) {
            own->setSavedDefaultShortcuts(entry.shortcuts);
        } else {
            action->setProperty(savedDefaultProperty, QVariant::fromValue(entry.shortcuts));
            rememberSavedDefault(action, entry.shortcuts);
        }
    }
    return remembered;
}

} // namespace

void saveDefaultShortcuts(const QList<QAction *> &actions)
{
    rememberDefaultShortcuts(actions);
}

void saveDefaultsAndApplyProperties(TesselClient *client, const QList<QAction *> &actions, const QDomDocument &doc,
                                    bool apply)
{
    const RememberedDefaults remembered = rememberDefaultShortcuts(actions);
    if (apply)
        applyClientProperties(client, actions, doc, &remembered);
}

QList<QKeySequence> rememberedDefaultShortcuts(const QAction *action)
{
    const QVariant saved = action->property(savedDefaultProperty);
    return (saved.isValid() ? saved : action->property(defaultShortcutsProperty)).value<QList<QKeySequence>>();
}

namespace {
void applySchemeFile(const QString &scheme, TesselClient *client, const QList<QAction *> &actions,
                     const QDomDocument *local, int depth);
} // namespace

void applyClientProperties(TesselClient *client, const QList<QAction *> &actions, const QDomDocument &doc)
{
    applyClientProperties(client, actions, doc, nullptr);
}

void applyClientProperties(TesselClient *client, const QList<QAction *> &actions, const QDomDocument &doc,
                           const RememberedDefaults *remembered)
{
    const QString scheme = currentShortcutScheme();
    if (scheme == QLatin1String(defaultSchemeName))
        restoreRememberedDefaults(actions, remembered);
    else
        applySchemeFile(scheme, client, actions, &doc, 0);

    const QDomElement properties = findActionPropertiesElement(doc, scheme);
    if (!properties.isNull())
        applyActionProperties(client, properties, SetActiveShortcut);
}

namespace {

// How many schemes, each copied from the one before, are followed back for a component that none of
// them has a file for; a loop of such records ends there too.
const int maxSchemeChain = 16;

// The scheme that the application's scheme file @p file records as the one it was copied from.
QString recordedBase(const QString &file)
{
    QFile input(file);
    QDomDocument doc;
    if (file.isEmpty() || !input.open(QIODevice::ReadOnly) || !parseUiDocument(doc, input.readAll()))
        return QString();
    return doc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).attribute(QStringLiteral("basedOn"));
}

// A scheme made while a component was not loaded says nothing about that component: the component
// keeps what it had in the scheme the new one was copied from (@p base, recorded in the application's
// file of the new scheme), the user's shortcuts of that scheme in @p local included. Without such a
// record it keeps its defaults.
void applyBaseScheme(const QString &scheme, const QString &base, TesselClient *client, const QList<QAction *> &actions,
                     const QDomDocument *local, int depth)
{
    if (base.isEmpty() || base == scheme || depth >= maxSchemeChain || !isUsableSchemeName(base)) {
        restoreRememberedDefaults(actions);
        return;
    }
    if (base == QLatin1String(defaultSchemeName))
        restoreRememberedDefaults(actions);
    else
        applySchemeFile(base, client, actions, local, depth + 1);
    // As for a component that is copied into a new scheme, what it has there becomes its defaults in
    // the new scheme, which the user's changes there are told apart from.
    const QDomElement properties = local ? findActionPropertiesElement(*local, base) : QDomElement();
    if (!properties.isNull())
        applyActionProperties(client, properties, SetActiveShortcut | SetDefaultShortcut);
}

} // namespace

void applyShortcutScheme(const QString &scheme, TesselClient *client, const QList<QAction *> &actions)
{
    applySchemeFile(scheme, client, actions, nullptr, 0);
}

namespace {

void applySchemeFile(const QString &scheme, TesselClient *client, const QList<QAction *> &actions,
                     const QDomDocument *local, int depth)
{
    if (!client)
        return;
    const QString component = client->componentName();
    const QString application = QCoreApplication::applicationName();

    // A component's own file holds the shortcuts its loaded actions had when the scheme was made.
    // What it does not name, and a component without a file of its own (a plug-in that was not
    // loaded then), has what it has in the scheme the new one was copied from, when the
    // application's file records that; else none, or its defaults without a file of its own. What
    // the application's file names for a component without a file of its own applies on top.
    QString file;
    QString applicationFile;
    bool ownFile = false;
    if (isUsableSchemeName(scheme)) {
        file = locateSchemeFile(component, scheme);
        // Clients without a component name are the application's, as when the scheme is saved.
        ownFile = !file.isEmpty() || component.isEmpty() || component == application;
        applicationFile = locateSchemeFile(application, scheme);
        if (file.isEmpty())
            file = applicationFile;
    } else {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
    }

    if (file.isEmpty()) {
        // The scheme brings its own defaults; without its file the actions have none.
        clearShortcuts(actions);
        qCWarning(TESSEL_LOG) << component << ": shortcut scheme file not found:" << scheme << "after trying"
                              << application << "and" << component;
        return;
    }

    // A scheme file that cannot be used leaves the actions with their own defaults rather than with
    // no shortcuts at all.
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        qCWarning(TESSEL_LOG) << "Could not read shortcut scheme file" << file << ":" << input.errorString();
        restoreRememberedDefaults(actions);
        return;
    }
    qCDebug(TESSEL_LOG) << component << ": found shortcut scheme XML" << file;
    const QByteArray data = input.readAll();
    input.close();

    QDomDocument doc;
    QString errorMessage;
    if (!parseUiDocument(doc, data, false, &errorMessage) || doc.documentElement().isNull()) {
        qCWarning(TESSEL_LOG) << "Ignoring malformed shortcut scheme file" << file << ":" << errorMessage;
        restoreRememberedDefaults(actions);
        return;
    }

    const QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    const QString base = file == applicationFile ? properties.attribute(QStringLiteral("basedOn"))
                                                 : recordedBase(applicationFile);
    if (ownFile && base.isEmpty()) {
        clearShortcuts(actions);
    } else if (ownFile) {
        // The file names the loaded actions that had shortcuts and lists those that had none; the
        // others were not loaded when the scheme was made.
        QSet<QString> loaded;
        const QStringList without = properties.attribute(QStringLiteral("withoutShortcuts")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : without)
            loaded.insert(name);
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            loaded.insert(e.attribute(QStringLiteral("name")));
        QList<QAction *> copied;
        for (QAction *action : actions) {
            if (action && loaded.contains(action->objectName()))
                copied.append(action);
        }
        applyBaseScheme(scheme, base, client, actions, local, depth);
        clearShortcuts(copied);
    } else {
        applyBaseScheme(scheme, base, client, actions, local, depth);
    }
    if (!properties.isNull())
        applyActionProperties(client, properties, SetActiveShortcut | SetDefaultShortcut);
}

} // namespace

void applyActionProperties(TesselClient *client, const QDomElement &element, ShortcutOptions options)
{
    if (!client)
        return;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0)
            continue;
        QAction *action = client->action(e);
        if (!action)
            continue;
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (!attribute.isNull())
                applyAttribute(action, attribute, options);
        }
    }
}

// The client's file as it is on disk now, for its properties only: shortcuts may have been saved
// into the local copy since it was loaded. The client's own document is not replaced, since it may be
// merged into the standards document and replacing it would lose that merge at the next rebuild.
// Falls back to the client's document when the file cannot be read or parsed.
static QDomDocument currentFileDocument(const TesselClient *client)
{
    QDomDocument doc;
    if (client->xmlFile().isEmpty())
        return client->domDocument();
    const QString text = readClientUiText(client->xmlFile(), client->localXMLFile(), client->componentName());
    if (text.isEmpty())
        return client->domDocument();
    QString error;
    if (!parseUiDocument(doc, text, false, &error)) {
        // The properties loaded with the document still apply.
        qCWarning(TESSEL_LOG) << "Ignoring malformed UI file" << client->xmlFile() << ":" << error;
        return client->domDocument();
    }
    return doc;
}

// The client's document takes the properties of @p file in place of its own, and keeps the rest
// (merged menus and toolbars). Building the client again (as a toolbar change does) then applies what
// a refresh applied, and a later save of its shortcuts knows what the window shows.
static void takeFileProperties(TesselClient *client, const QDomDocument &file)
{
    QDomDocument own = client->domDocument();
    QDomElement root = own.documentElement();
    if (root.isNull() || file.documentElement().isNull() || own == file)
        return;
    const auto isProperties = [](const QDomElement &e) {
        return e.tagName().compare(QLatin1String("ActionProperties"), Qt::CaseInsensitive) == 0;
    };
    for (QDomElement e = root.firstChildElement(); !e.isNull();) {
        const QDomElement next = e.nextSiblingElement();
        if (isProperties(e))
            root.removeChild(e);
        e = next;
    }
    for (QDomElement e = file.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isProperties(e))
            root.appendChild(own.importNode(e, true));
    }
}

void refreshClientProperties(TesselClient *client)
{
    if (!client)
        return;
    QDomDocument doc = client->tesselBuildDocument();
    if (doc.documentElement().isNull()) {
        doc = currentFileDocument(client);
        takeFileProperties(client, doc);
    }
    applyClientProperties(client, client->actionCollection()->actions(), doc);
}

void rememberActionLook(QAction *action)
{
    if (action->property(lookRememberedProperty).toBool())
        return;
    action->setProperty(lookRememberedProperty, true);
    action->setProperty(defaultIconProperty, action->icon());
    // An icon text that only follows the action's text is remembered as none, so that it keeps following it.
    const QString derived = OvLocalizedString::removeAcceleratorMarker(action->text());
    action->setProperty(defaultIconTextProperty, action->iconText() == derived ? QString() : action->iconText());
    action->setProperty(defaultPriorityProperty, int(action->priority()));
}

void restoreActionLook(QAction *action)
{
    if (!action->property(lookRememberedProperty).toBool())
        return;
    action->setIcon(action->property(defaultIconProperty).value<QIcon>());
    action->setIconText(action->property(defaultIconTextProperty).toString());
    action->setPriority(QAction::Priority(action->property(defaultPriorityProperty).toInt()));
}

} // namespace OrvanPrivate
