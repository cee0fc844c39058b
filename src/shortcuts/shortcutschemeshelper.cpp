/*
 * Names, writes and deletes the XML files of shortcut schemes. Paths come from
 * writableSchemeFile(), which applies isValidSchemeName() and answers a refused name with an empty
 * path. saveScheme() groups the collections by the component of their client, builds one document
 * per component in memory and hands it to writeDocument(). Files are replaced one after the other,
 * so a failure midway leaves the earlier components saved under the new state and the later ones
 * as they were.
 */
#include "shortcutschemeshelper_p.h"
#include "qtcompat_p.h"

#include "ovactioncollection.h"
#include "ovlocalizedstring.h"
#include "tesselclient.h"
#include "tessellogging_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTextStream>

namespace OrvanPrivate {

namespace {

// The portable form does not depend on platform or language, so a file can be read under another
// locale. Ctrl+S and F2 become "Ctrl+S; F2"; an empty list gives an empty string.
QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}

bool writeDocument(const QDomDocument &doc, const QString &path, int indent)
{
    // The result is not checked here, because a directory that could not be created makes open()
    // fail below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    OrvanPrivate::QtCompat::setUtf8(stream);
    doc.save(stream, indent);
    // The stream buffers its output; without the flush, the status would be read before the last
    // data reached the file, and a failed write could pass as success.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

} // namespace

bool isValidSchemeName(const QString &scheme)
{
    if (scheme.isEmpty() || scheme == QLatin1String(".") || scheme == QLatin1String(".."))
        return false;
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    for (const QChar c : scheme) {
        // Other_Control covers U+0000 to U+001F and U+007F to U+009F. "my.scheme" passes, since
        // only the whole names "." and ".." are refused, while "a/b" fails at the slash.
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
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

QString writableSchemeFile(const QString &component, const QString &scheme)
{
    if (!isValidSchemeName(scheme))
        return QString();
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the component name
    // stays as it is instead of being replaced by the scheme.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/%1/shortcuts/%2").arg(component, scheme);
}

QString writableAppSchemeFile(const QString &scheme)
{
    return writableSchemeFile(QCoreApplication::applicationName(), scheme);
}

bool writeEmptySchemeFile(const QString &scheme)
{
    const QString path = writableAppSchemeFile(scheme);
    // The path is empty only for a refused name; an accepted one always contributes at least the
    // fixed "/shortcuts/" part.
    if (path.isEmpty()) {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
        return false;
    }
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("gui"));
    doc.appendChild(root);
    // The file is written although it lists no action, unlike in saveScheme(), which leaves no
    // file for a component without shortcuts.
    root.appendChild(doc.createElement(QStringLiteral("ActionProperties")));
    if (!writeDocument(doc, path, 4)) {
        qCWarning(TESSEL_LOG) << "Couldn't write to" << path;
        return false;
    }
    return true;
}

bool saveScheme(const QList<OvActionCollection *> &collections, const QString &scheme)
{
    // Checked once before the loop, so every path built there is non-empty.
    if (!isValidSchemeName(scheme)) {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
        return false;
    }

    // Component name -> its collections, in the order given.
    QMap<QString, QList<OvActionCollection *>> byComponent;
    // Null collections and those without a client are dropped. The map is sorted by component
    // name, which also fixes the order of writing and thus which files are still untouched after a
    // failure.
    for (OvActionCollection *collection : collections) {
        if (!collection)
            continue;
        if (const TesselClient *client = collection->parentGUIClient())
            byComponent[client->componentName()].append(collection);
    }

    for (auto it = byComponent.cbegin(); it != byComponent.cend(); ++it) {
        const QString &component = it.key();
        qCDebug(TESSEL_LOG) << "Considering component" << component;
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("gui"));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
        root.setAttribute(QStringLiteral("name"), component);
        doc.appendChild(root);
        QDomElement properties = doc.createElement(QStringLiteral("ActionProperties"));
        root.appendChild(properties);

        // The collection added last comes first.
        const QList<OvActionCollection *> &componentCollections = it.value();
        for (int i = componentCollections.size() - 1; i >= 0; --i) {
            const QList<QAction *> actions = componentCollections.at(i)->actions();
            for (QAction *action : actions) {
                if (!action || action->objectName().startsWith(QLatin1String("unnamed-")))
                    continue;
                // An action without shortcuts gets no entry, so a component can end up with an
                // empty properties element; that case is handled after the loop.
                const QString shortcuts = portableText(action->shortcuts());
                if (shortcuts.isEmpty())
                    continue;
                QDomElement entry = doc.createElement(QStringLiteral("Action"));
                entry.setAttribute(QStringLiteral("name"), action->objectName());
                entry.setAttribute(QStringLiteral("shortcut"), shortcuts);
                properties.appendChild(entry);
            }
        }

        const QString path = writableSchemeFile(component, scheme);
        if (!properties.hasChildNodes()) {
            // Deletes what an earlier save of the same scheme may have left, which would otherwise
            // keep shortcuts the actions no longer have. The result is ignored because there may
            // be no such file.
            QFile::remove(path);
            continue;
        }
        qCDebug(TESSEL_LOG) << "saving to" << path;
        if (!writeDocument(doc, path, 2)) {
            qCDebug(TESSEL_LOG) << "COULD NOT WRITE" << path;
            return false;
        }
    }
    return true;
}

void removeScheme(const QList<OvActionCollection *> &collections, const QString &scheme)
{
    if (!isValidSchemeName(scheme)) {
        qCWarning(TESSEL_LOG) << "Refusing shortcut scheme name" << scheme;
        return;
    }
    // The application's file is removed on its own because no collection given here need belong to
    // that component. If one does, or if two clients share a component, the second removal finds
    // nothing and its result is ignored.
    QFile::remove(writableAppSchemeFile(scheme));
    for (OvActionCollection *collection : collections) {
        if (!collection)
            continue;
        if (const TesselClient *client = collection->parentGUIClient())
            QFile::remove(writableSchemeFile(client->componentName(), scheme));
    }
}

} // namespace OrvanPrivate
