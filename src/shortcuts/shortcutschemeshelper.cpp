#include "shortcutschemeshelper_p.h"

#include "actionproperties_p.h"
#include "actionsettings_p.h"

#include "ovactioncollection.h"
#include "ovconfigfile_p.h"
#include "ovlocalizedstring.h"
#include "pathnames_p.h"
#include "qtcompat_p.h"
#include "tesselclient.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace OrvanPrivate {

namespace {

// On the "ActionProperties" element of a scheme's application file: the scheme it was copied from.
const char basedOnAttribute[] = "basedOn";

// The portable form does not depend on platform or language, so a file can be read under another
// locale. Ctrl+S and F2 become "Ctrl+S; F2"; an empty list gives an empty string.
QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}

QString effectiveComponent(const QString &component)
{
    return component.isEmpty() ? QCoreApplication::applicationName() : component;
}

bool fail(SchemeFileError *error, const QString &path, const QString &reason)
{
    qCWarning(TESSEL_LOG) << "Shortcut scheme file" << path << ":" << reason;
    if (error)
        *error = SchemeFileError{path, reason};
    return false;
}

QString lockReason(const QLockFile &lock)
{
    return lock.error() == QLockFile::LockFailedError
        ? ovTr("tessel5", "Another program keeps the file locked.").toString()
        : ovTr("tessel5", "The lock file cannot be created.").toString();
}

// Every write and removal of a component's scheme files holds the lock of its schemes directory, the
// same kind of lock the configuration store takes; one left by a killed program is taken over. The
// lock file lies beside the directory, so that it is never listed as a scheme.
class SchemeDirectoryLock
{
public:
    explicit SchemeDirectoryLock(const QString &schemeFile)
        : m_lock(QFileInfo(schemeFile).absolutePath() + QLatin1String(".lock"))
    {
    }
    bool lock() { return m_lock.tryLock(ConfigFile::lockTimeout); }
    const QLockFile &file() const { return m_lock; }

private:
    QLockFile m_lock;
};

// Called under the file's lock with the file as it is on disk now (a null document when there is none
// or it cannot be read), to bring into the document being written what this writer does not own.
using KeepFromDisk = std::function<void(const QDomDocument &onDisk, QDomDocument &doc)>;

// The document goes to a temporary file that replaces the old file only once it is complete and on
// the disk, so an interrupted or failed write leaves the previous scheme as it was. With
// @p removeWhenEmpty, a document left without any entry removes the file instead.
bool writeDocument(QDomDocument doc, const QString &path, int indent, SchemeFileError *error,
                   const KeepFromDisk &keep = KeepFromDisk(), bool removeWhenEmpty = false)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return fail(error, path, ovTr("tessel5", "The folder %1 cannot be created.").subs(dir).toString());
    SchemeDirectoryLock lock(path);
    if (!lock.lock())
        return fail(error, path, lockReason(lock.file()));
    if (keep) {
        QDomDocument onDisk;
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            parseUiDocument(onDisk, in.readAll());
        keep(onDisk, doc);
    }
    if (removeWhenEmpty && !doc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).hasChildNodes()) {
        QFile file(path);
        if ((file.exists() || QFileInfo(path).isSymLink()) && !file.remove())
            return fail(error, path, file.errorString());
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    const QByteArray text = doc.toByteArray(indent);
    if (file.write(text) != text.size() || !file.commit())
        return fail(error, path, file.errorString());
    return true;
}

// A component's scheme file may hold actions of clients not loaded now: a plug-in switched off that
// shares the component. Their entries, and their names among those listed without shortcuts, stay as
// the file has them; @p own are the actions this save covers.
void keepEntriesNotCovered(const QDomDocument &onDisk, QDomDocument &doc, const QSet<QString> &own)
{
    const QDomElement kept = onDisk.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    if (kept.isNull())
        return;
    QDomElement properties = doc.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement entry = kept.firstChildElement(QStringLiteral("Action")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("Action"))) {
        if (!own.contains(entry.attribute(QStringLiteral("name"))))
            properties.appendChild(doc.importNode(entry, true));
    }
    const QString listName = QStringLiteral("withoutShortcuts");
    QStringList without = properties.attribute(listName).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList listed = kept.attribute(listName).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : listed) {
        if (!own.contains(name) && !without.contains(name))
            without.append(name);
    }
    if (!without.isEmpty())
        properties.setAttribute(listName, without.join(QLatin1Char(' ')));
}

bool removeFile(const QString &path, SchemeFileError *error)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    SchemeDirectoryLock lock(path);
    if (!lock.lock())
        return fail(error, path, lockReason(lock.file()));
    QFile file(path);
    if (!file.remove() && file.exists())
        return fail(error, path, file.errorString());
    return true;
}

QString refusedNameReason(const QString &component, const QString &scheme)
{
    if (!isValidSchemeName(scheme))
        return invalidSchemeNameMessage();
    return ovTr("tessel5", "The component name %1 leads out of its folder.").subs(component).toString();
}

} // namespace

bool isValidSchemeName(const QString &scheme)
{
    if (!isSafePathName(scheme, PathNameKind::FileName))
        return false;
    static const QString forbidden = QStringLiteral("<>:\"|?*");
    for (const QChar c : scheme) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

QString invalidSchemeNameMessage()
{
    return ovTr("tessel5",
                "A scheme name must not be empty, \".\" or \"..\", and must not contain any of the characters "
                "/ \\ < > : \" | ? * or control characters.")
        .toString();
}

QString schemeNameKey(const QString &scheme)
{
    const QString composed = scheme.normalized(QString::NormalizationForm_C);
    QString key;
    key.reserve(composed.size());
    for (const QChar c : composed) {
        const QChar::Category category = c.category();
        if (c.isSpace() || category == QChar::Other_Format || category == QChar::Other_Control
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            continue;
        key.append(c);
    }
    return key.toCaseFolded();
}

QString writableSchemeFile(const QString &component, const QString &scheme)
{
    const QString dir = effectiveComponent(component);
    if (!isValidSchemeName(scheme) || !isSafePathName(dir, PathNameKind::RelativePath))
        return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/%1/shortcuts/%2").arg(dir, scheme);
}

QString writableAppSchemeFile(const QString &scheme)
{
    return writableSchemeFile(QCoreApplication::applicationName(), scheme);
}

namespace {

// The scheme @p scheme was copied from, as its application file records it (see createScheme()).
QString recordedBase(const QString &scheme)
{
    QFile file(writableAppSchemeFile(scheme));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !parseUiDocument(doc, file.readAll()))
        return QString();
    return doc.documentElement().firstChildElement(QStringLiteral("ActionProperties")).attribute(QLatin1String(basedOnAttribute));
}

bool saveSchemeFiles(const QList<OvActionCollection *> &collections, const QString &scheme, const QString &basedOn,
                     SchemeFileError *error);

} // namespace

bool saveScheme(const QList<OvActionCollection *> &collections, const QString &scheme, SchemeFileError *error)
{
    // Saved again, a scheme still stands for the one it was copied from where it has no file.
    return saveSchemeFiles(collections, scheme, isValidSchemeName(scheme) ? recordedBase(scheme) : QString(), error);
}

namespace {

bool saveSchemeFiles(const QList<OvActionCollection *> &collections, const QString &scheme, const QString &basedOn,
                     SchemeFileError *error)
{
    if (!isValidSchemeName(scheme)) {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
        if (error)
            *error = SchemeFileError{scheme, invalidSchemeNameMessage()};
        return false;
    }

    // Component name -> its collections, in the order given.
    QMap<QString, QList<OvActionCollection *>> byComponent;
    for (OvActionCollection *collection : collections) {
        if (!collection)
            continue;
        if (const TesselClient *client = collection->parentGUIClient())
            byComponent[effectiveComponent(client->componentName())].append(collection);
    }

    for (auto it = byComponent.cbegin(); it != byComponent.cend(); ++it) {
        const QString &component = it.key();
        qCDebug(TESSEL_LOG) << "Considering component" << component;
        const QString path = writableSchemeFile(component, scheme);
        if (path.isEmpty())
            return fail(error, component, refusedNameReason(component, scheme));

        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
        root.setAttribute(QStringLiteral("name"), component);
        doc.appendChild(root);
        QDomElement properties = doc.createElement(QStringLiteral("ActionProperties"));
        if (!basedOn.isEmpty() && component == QCoreApplication::applicationName())
            properties.setAttribute(QLatin1String(basedOnAttribute), basedOn);
        root.appendChild(properties);

        // The collection added last comes first.
        const QList<OvActionCollection *> &componentCollections = it.value();
        bool hasDefaults = false;
        QStringList withoutShortcuts;
        QSet<QString> own;
        for (int i = componentCollections.size() - 1; i >= 0; --i) {
            // The shortcuts as the user has them: what this window shows, and what another window
            // saved meanwhile for the actions this one left alone, which this window shows only
            // once it reads the file again.
            QHash<QAction *, QList<QKeySequence>> current;
            const auto savedElsewhere = shortcutsSavedElsewhere(componentCollections.at(i));
            for (const auto &saved : savedElsewhere)
                current.insert(saved.first, saved.second);
            const QList<QAction *> actions = componentCollections.at(i)->actions();
            for (QAction *action : actions) {
                if (!action || action->objectName().startsWith(QLatin1String("unnamed-")))
                    continue;
                own.insert(action->objectName());
                hasDefaults = hasDefaults || !rememberedDefaultShortcuts(action).isEmpty();
                // By place: an alternate without a primary stays the alternate in the scheme.
                QList<QKeySequence> placed = current.value(action, QtCompat::shortcutsByPlace(action));
                while (!placed.isEmpty() && placed.last().isEmpty())
                    placed.removeLast();
                const QString shortcuts = portableText(placed);
                if (shortcuts.isEmpty()) {
                    withoutShortcuts.append(action->objectName());
                    continue;
                }
                QDomElement entry = doc.createElement(QStringLiteral("Action"));
                entry.setAttribute(QStringLiteral("name"), action->objectName());
                entry.setAttribute(QStringLiteral("shortcut"), shortcuts);
                properties.appendChild(entry);
            }
        }

        // With a scheme copied from another, the actions that had no shortcut are listed, so that
        // they are told apart from the actions of the component that were not loaded (a name with
        // a space in it cannot be listed; such an action counts as one not loaded).
        withoutShortcuts.erase(std::remove_if(withoutShortcuts.begin(), withoutShortcuts.end(),
                                              [](const QString &name) { return name.contains(QLatin1Char(' ')); }),
                               withoutShortcuts.end());
        if (!basedOn.isEmpty() && !withoutShortcuts.isEmpty())
            properties.setAttribute(QStringLiteral("withoutShortcuts"), withoutShortcuts.join(QLatin1Char(' ')));

        // The application's file stays even without entries: the list of schemes is made of them.
        // A component without a file keeps its defaults in the scheme, so the empty file of one
        // whose shortcuts were all cleared stays too; without defaults, no file means the same.
        qCDebug(TESSEL_LOG) << "saving to" << path;
        const bool removeWhenEmpty = !hasDefaults && component != QCoreApplication::applicationName();
        const auto keep = [&own](const QDomDocument &onDisk, QDomDocument &written) {
            keepEntriesNotCovered(onDisk, written, own);
        };
        if (!writeDocument(doc, path, 2, error, keep, removeWhenEmpty))
            return false;
    }
    return true;
}

} // namespace

bool createScheme(const QList<OvActionCollection *> &collections, const QString &scheme, SchemeFileError *error)
{
    // The scheme in use is recorded with the application's shortcuts, so that a component not loaded
    // now (a plug-in switched off) keeps in the new scheme the shortcuts it has in that one.
    const QString basedOn = currentShortcutScheme();
    if (!saveSchemeFiles(collections, scheme, basedOn, error))
        return false;
    const QString path = writableAppSchemeFile(scheme);
    if (QFileInfo::exists(path))
        return true;
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("gui"));
    doc.appendChild(root);
    QDomElement properties = doc.createElement(QStringLiteral("ActionProperties"));
    properties.setAttribute(QLatin1String(basedOnAttribute), basedOn);
    root.appendChild(properties);
    return writeDocument(doc, path, 4, error);
}

bool removeScheme(const QList<OvActionCollection *> &collections, const QString &scheme, SchemeFileError *error)
{
    if (!isValidSchemeName(scheme)) {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
        if (error)
            *error = SchemeFileError{scheme, invalidSchemeNameMessage()};
        return false;
    }
    // The application's file goes last: it is what lists the scheme, so a removal that fails on the
    // way leaves a scheme that is still listed and can be deleted again.
    for (OvActionCollection *collection : collections) {
        if (!collection)
            continue;
        const TesselClient *client = collection->parentGUIClient();
        if (!client)
            continue;
        const QString path = writableSchemeFile(client->componentName(), scheme);
        if (path.isEmpty())
            return fail(error, client->componentName(), refusedNameReason(client->componentName(), scheme));
        if (path == writableAppSchemeFile(scheme))
            continue;
        if (!removeFile(path, error))
            return false;
    }
    return removeFile(writableAppSchemeFile(scheme), error);
}

bool schemeExists(const QString &scheme)
{
    if (scheme == QLatin1String("Default"))
        return true;
    return isValidSchemeName(scheme)
        && !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QCoreApplication::applicationName() + QLatin1String("/shortcuts/") + scheme)
                .isEmpty();
}

QString writeFailureReason(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return ovTr("tessel5", "a folder is in its place").toString();
    QFileInfo folder(info.absolutePath());
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    if (folder.exists() && !folder.isDir())
        return ovTr("tessel5", "%1 is a file, not a folder").subs(folder.absoluteFilePath()).toString();
    if (info.exists() && !info.isWritable())
        return ovTr("tessel5", "no permission to change the file").toString();
    if (folder.exists() && !folder.isWritable())
        return ovTr("tessel5", "no permission to write in the folder %1").subs(folder.absoluteFilePath()).toString();
    return ovTr("tessel5", "it could not be written completely; the disk may be full").toString();
}

} // namespace OrvanPrivate
