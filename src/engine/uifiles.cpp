#include "uifiles_p.h"

#include "ovconfigfile_p.h"
#include "ovlocalizedstring.h"
#include "pathnames_p.h"
#include "qtcompat_p.h"
#include "tessellivereload.h"
#include "tessellogging_p.h"
#include "uifilechoice_p.h"
#include "uiversions_p.h"
#include "localuifile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace OrvanPrivate
{

namespace
{

const QLatin1String resourceStandardsFile(":/tessel5/ui_standards.rc");

// An empty component name stands for the application itself, so lookups and saves without a
// component use the application's directory.
QString effectiveComponent(const QString &componentName)
{
    return componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

// Gives the first match in Qt's order of data directories, the user's writable one before the
// system's, or an empty string.
QString locateData(const QString &relativePath)
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath);
}

QStringList locateAllData(const QString &relativePath)
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relativePath);
}

// Resource paths (":/...") count as absolute; QFileInfo agrees.
bool isAbsolute(const QString &filename)
{
    return !filename.isEmpty() && QFileInfo(filename).isAbsolute();
}

} // namespace

bool isUsableUiFileName(const QString &filename, const QString &componentName)
{
    // Component names come from plug-ins and their metadata, relative file names from clients: neither
    // may lead out of the directories they are looked up or written in.
    // An absolute name is used as given, whatever the component.
    const bool usable = isAbsolute(filename)
        || (isSafePathName(filename, PathNameKind::RelativePath)
            && (componentName.isEmpty() || isSafePathName(componentName, PathNameKind::RelativePath)));
    if (!usable) {
        qCWarning(TESSEL_LOG) << "Refusing UI file" << filename << "of component" << componentName
                              << ": the name leads out of its directory";
    }
    return usable;
}

// Tries a relative name in four places, stopping at the first hit: the installed tessel5 directory
// of the component, the resources, then the component's old directory and the bare name under the
// data directories. Returns a null string when nothing can be read.
QString readUiFile(const QString &filename, const QString &componentName)
{
    const QString component = effectiveComponent(componentName);
    QString path;
    if (!isUsableUiFileName(filename, componentName)) {
        return QString();
    } else if (isAbsolute(filename)) {
        path = filename;
    } else {
        bool deprecated = false;
        path = locateData(QLatin1String("tessel5/") + component + QLatin1Char('/') + filename);
        // locateData() returns an empty path when it finds nothing, and an empty path never
        // exists, so the search moves on by itself.
        if (!QFile::exists(path))
            path = QLatin1String(":/tessel5/") + component + QLatin1Char('/') + filename;
        if (!QFile::exists(path)) {
            path = locateData(component + QLatin1Char('/') + filename);
            deprecated = true;
        }
        if (path.isEmpty())
            path = locateData(filename);
        // The flag is set before the old places are searched, so the path must be checked too:
        // without a hit there is no location to warn about.
        if (deprecated && !path.isEmpty()) {
            qCWarning(TESSEL_LOG) << "Tessel file found at deprecated location" << path
                                  << "-- please use ${ORVAN_INSTALL_TESSEL5DIR} to install these files instead.";
        }
    }

    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(TESSEL_LOG) << "No such XML file" << filename;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// Only computes the path; the file need not exist. "app.rc" of component "demo" becomes
// tessel5/demo/app.rc below the writable data directory. Both saveUiFile() and
// uiFileCandidatesWithLocal() call it for relative names only.
QString localUiFilePath(const QString &filename, const QString &componentName)
{
    if (!isUsableUiFileName(filename, componentName))
        return QString();
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/tessel5/%1/%2").arg(effectiveComponent(componentName), filename));
}

bool saveUiFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    const QString target = QDir::isRelativePath(filename) ? localUiFilePath(filename, componentName) : filename;
    if (target.isEmpty()) {
        qCCritical(TESSEL_LOG) << "Could not write to" << filename;
        return false;
    }
    if (!filename.isEmpty())
        QDir().mkpath(QFileInfo(target).absolutePath());

    // The same lock as every other writer of the file takes, so that no change made meanwhile is
    // written over half-way.
    QLockFile lock(target + QLatin1String(".lock"));
    if (!filename.isEmpty() && !lock.tryLock(ConfigFile::lockTimeout)) {
        qCCritical(TESSEL_LOG) << "Could not write to" << filename;
        return false;
    }
    // The new text goes to a temporary file that replaces the old copy only once it is complete, so a
    // failed or interrupted write leaves the user's previous copy as it was.
    QSaveFile file(target);
    if (filename.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCCritical(TESSEL_LOG) << "Could not write to" << filename;
        return false;
    }
    // A document written as a whole says nothing of which toolbars the caller changed: the copy goes
    // back to counting all of them as the user's.
    QDomDocument written = doc;
    if (doc.documentElement().hasAttribute(QLatin1String(markedToolBarsAttribute))) {
        written = doc.cloneNode(true).toDocument();
        written.documentElement().removeAttribute(QLatin1String(markedToolBarsAttribute));
    }
    QTextStream stream(&file);
    OrvanPrivate::QtCompat::setUtf8(stream);
    written.save(stream, 1);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        qCCritical(TESSEL_LOG) << "Could not write to" << filename;
        return false;
    }
    return true;
}

// The order matters to findMostRecentXMLFile(): earlier files win ties, and only the first is
// examined as a possible local copy. An absolute name is returned without checking that it exists;
// a refused name gives an empty list.
QStringList uiFileCandidates(const QString &filename, const QString &componentName)
{
    if (!isUsableUiFileName(filename, componentName))
        return {};
    if (isAbsolute(filename))
        return {filename};

    const QString component = effectiveComponent(componentName);
    QStringList files = locateAllData(QLatin1String("tessel5/") + component + QLatin1Char('/') + filename);
    const QString resource = QLatin1String(":/tessel5/") + component + QLatin1Char('/') + filename;
    // With an empty name this path would be the component's resource directory, which also counts
    // as existing.
    if (!filename.isEmpty() && QFile::exists(resource))
        files.append(resource);

    // The old locations are always added, so a file there can still win by its version. The
    // warning is kept for the case where nothing else was found.
    const QStringList deprecated =
        locateAllData(component + QLatin1Char('/') + filename) + locateAllData(filename);
    if (files.isEmpty() && !deprecated.isEmpty()) {
        qCWarning(TESSEL_LOG) << "Tessel file found at deprecated location" << deprecated
                              << "-- please use ${ORVAN_INSTALL_TESSEL5DIR} to install this file instead.";
    }
    files += deprecated;

    if (files.isEmpty() && !filename.isEmpty())
        qCWarning(TESSEL_LOG) << "cannot find .rc file" << filename << "for component" << component;
    return files;
}

// Scans the characters without parsing the document. In <?xml version="1.0"?><gui name="a"
// version="12"> the search for "gui" passes over the version of the XML declaration, and the
// result is "12". An empty string means no usable version.
QString findVersionNumber(const QString &xml)
{
    const int length = xml.length();
    const auto skipSpaces = [&xml, length](int pos) {
        while (pos < length && xml.at(pos).isSpace())
            ++pos;
        return pos;
    };

    // Waiting for the first "<", then for "gui" after it.
    int pos = xml.indexOf(QLatin1Char('<'));
    if (pos < 0)
        return QString();
    pos = xml.indexOf(QLatin1String("gui"), pos + 1, Qt::CaseInsensitive);
    if (pos < 0)
        return QString();
    pos += 4; // "gui" and the character after it

    // Looking for a "version" attribute whose value is a run of digits in double quotes; any other
    // value sends the scan on to the next "version".
    while (pos < length) {
        pos = xml.indexOf(QLatin1String("version"), pos, Qt::CaseInsensitive);
        if (pos < 0)
            return QString();
        pos = skipSpaces(pos + 7);
        // A "version" without an equals sign after it ends the whole scan, unlike one with an
        // unsuitable value.
        if (pos >= length || xml.at(pos) != QLatin1Char('='))
            return QString();
        pos = skipSpaces(pos + 1);
        ++pos; // the opening quote, whatever it is

        const int start = pos;
        while (pos < length && xml.at(pos) >= QLatin1Char('0') && xml.at(pos) <= QLatin1Char('9'))
            ++pos;
        // At least one digit and a closing quote right after the digits are required: "1.5" stops
        // at the dot and "" has no digits, so both are passed over.
        if (pos > start && pos < length && xml.at(pos) == QLatin1Char('"'))
            return xml.mid(start, pos - start);
        ++pos;
    }
    return QString();
}

QString readClientUiText(const QString &file, const QString &localFile, const QString &componentName)
{
    QStringList files = uiFileCandidates(file, componentName);

    // The user's own copy under a name of the caller's choosing comes first, except for the standards
    // file, which has no local copy.
    if (!localFile.isEmpty() && !file.endsWith(QLatin1String("ui_standards.rc"))
        && (QDir::isRelativePath(localFile) || QFile::exists(localFile)) && !files.contains(localFile)) {
        files.prepend(localFile);
    } else if (localFile.isEmpty() && isAbsolute(file) && !file.endsWith(QLatin1String("ui_standards.rc"))) {
        // A file given by its full path keeps the user's changes in a local copy of its own.
        const QString local = localUiFileFor(file, componentName);
        if (!local.isEmpty() && QFile::exists(local) && !files.contains(local))
            files.prepend(local);
    }

    QString text;
    if (!files.isEmpty())
        findMostRecentXMLFile(files, text);
    return text;
}

QString findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    doc.clear();
    if (files.isEmpty())
        return QString();
    if (files.size() == 1) {
        // One copy is no choice, and is not logged: a window built from an absolute file name costs
        // no more than before.
        doc = readUiFile(files.first(), QString());
        return files.first();
    }

    int best = -1;
    uint bestVersion = 0;
    QStringList texts;
    texts.reserve(files.size());
    for (int i = 0; i < files.size(); ++i) {
        texts.append(readUiFile(files.at(i), QString()));
        const QString version = findVersionNumber(texts.last());
        if (version.isEmpty())
            continue;
        bool ok = false;
        const uint number = version.toUInt(&ok);
        if (ok && (best < 0 || number > bestVersion)) {
            best = i;
            bestVersion = number;
        }
    }
    if (best < 0)
        best = 0;
    logUiFileChoice(files, texts, best);
    // A local copy of the same version as a file changed after it hides that change. In development
    // mode the change is merged in as a version step would merge it.
    const int shadowed = shadowedCandidate(files, texts, best);
    if (shadowed > 0) {
        const bool merge = TesselLiveReload::isEnabled();
        qCWarning(TESSEL_LOG).noquote() << shadowingWarning(files.first(), files.at(shadowed),
                                                            findVersionNumber(texts.first()), merge);
        if (merge) {
            // The toolbars the local copy took over unchanged from the file's earlier text are the
            // file's, not the user's: the file's new ones replace them.
            const QString local = withoutUnchangedToolBars(texts.first(),
                                                           exchangeLoadedText(files.at(shadowed), texts.at(shadowed)));
            return carryOverLocalChanges(files.first(), local, files.at(shadowed), texts.at(shadowed), doc);
        }
    }
    if (TesselLiveReload::isEnabled()) {
        for (int i = 1; i < files.size(); ++i)
            exchangeLoadedText(files.at(i), texts.at(i));
    }
    // A user's local copy that lost against a newer installed file hands its changes over to it.
    if (best > 0 && files.first().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return carryOverLocalChanges(files.first(), texts.first(), files.at(best), texts.at(best), doc);
    doc = texts.at(best);
    return files.at(best);
}

QString standardsXmlFileLocation()
{
    // In test mode the built-in copy is used even if a configured one exists, so results do not
    // depend on the machine's setup.
    if (QStandardPaths::isTestModeEnabled())
        return resourceStandardsFile;
    const QString file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                                QStringLiteral("ui/ui_standards.rc"));
    return file.isEmpty() ? QString(resourceStandardsFile) : file;
}

// XML names are case-sensitive, so both spellings have to be looked up. The result is a null
// element when neither is there.
QDomElement textElement(const QDomElement &container)
{
    QDomElement text = container.firstChildElement(QStringLiteral("text"));
    if (text.isNull())
        text = container.firstChildElement(QStringLiteral("Text"));
    return text;
}

// The nearest setting wins: the element's own attribute, then that of the document's root, then
// the application's domain.
QString translationDomain(const QDomElement &element)
{
    QString domain = element.attribute(QStringLiteral("translationDomain"));
    if (domain.isEmpty())
        domain = element.ownerDocument().documentElement().attribute(QStringLiteral("translationDomain"));
    if (domain.isEmpty())
        domain = OvLocalizedString::applicationDomain();
    return domain;
}

QString translateUiText(const QString &domain, const QString &context, const QString &message)
{
    // Kept in a variable because domainName points into these bytes until the translation is done.
    // An empty domain is passed on as a null pointer.
    const QByteArray domainBytes = domain.toUtf8();
    const char *domainName = domain.isEmpty() ? nullptr : domainBytes.constData();
    if (context.isEmpty())
        return ovTr(domainName, message.toUtf8().constData()).toString();
    return ovTrc(domainName, context.toUtf8().constData(), message.toUtf8().constData()).toString();
}

// Returns a null string when there is no text element and an empty, non-null one when the element
// is there but blank. Domain and context are read from the text element, not from its container.
QString displayText(const QDomElement &container)
{
    const QDomElement text = textElement(container);
    if (text.isNull())
        return QString();
    const QString message = text.text();
    if (message.isEmpty())
        return QLatin1String("");
    return translateUiText(translationDomain(text), text.attribute(QStringLiteral("context")), message);
}

// A missing and a blank text both end in the placeholder, which is translated in the library's own
// domain.
QString menuDisplayText(const QDomElement &menu)
{
    const QString text = displayText(menu);
    return text.isEmpty() ? ovTr("tessel5", "No text").toString() : text;
}

// The name stands in only when there is no text element; a blank one leaves the label empty.
QString toolBarDisplayText(const QDomElement &toolBar)
{
    if (textElement(toolBar).isNull())
        return toolBar.attribute(QStringLiteral("name"));
    return displayText(toolBar);
}

// Here the element itself holds the message, so there is no child to look for, and no context is
// used.
QString titleDisplayText(const QDomElement &title)
{
    const QString message = title.text();
    if (message.isEmpty())
        return QString();
    return translateUiText(translationDomain(title), QString(), message);
}

} // namespace OrvanPrivate
