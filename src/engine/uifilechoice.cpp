/*
 * Explains which copy of a UI file won and keeps a local copy from silently hiding a newer change.
 * The loader picks an index into two parallel lists, paths and their texts, and hands it to the
 * logging function, then to the shadowing check. When that check finds a hidden copy, a warning is
 * worded. In development mode the remembered earlier text of that copy also serves to drop
 * unchanged toolbars from the local text before the merge. The remembered texts sit in one
 * process-wide map without a lock, so its users must not run concurrently.
 */
#include "uifilechoice_p.h"

#include "tessellogging_p.h"
#include "uidocument_p.h"
#include "uifiles_p.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace OrvanPrivate
{

namespace
{

QString versionLabel(const QString &version)
{
    return version.isEmpty() ? QStringLiteral("no version") : QStringLiteral("version ") + version;
}

QString kindLabel(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QStringLiteral("resource");
    return isLocalUiFile(path) ? QStringLiteral("local copy") : QStringLiteral("installed");
}

// The version a file counts with: digits that convert, else none.
QString usableVersion(const QString &text)
{
    // The scan accepts a digit run of any length, so 4294967296 gets this far but overflows the
    // conversion and counts as no version, just as it does when the loader compares copies.
    const QString version = findVersionNumber(text);
    bool ok = false;
    version.toUInt(&ok);
    return ok ? version : QString();
}

bool isToolBar(const QDomElement &e)
{
    // Case is ignored here but not in sameElement(), so "toolbar" and "ToolBar" can be paired by
    // name yet still count as different.
    return e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0;
}

// Whether two elements say the same: tags, attributes (in any order), child elements in order, and
// the text of elements without children. Layout, comments and attribute order do not count.
bool sameElement(const QDomElement &a, const QDomElement &b, int depth = 0)
{
    if (depth > MaxUiDocumentDepth || a.tagName() != b.tagName())
        return false;
    const QDomNamedNodeMap aAttributes = a.attributes();
    const QDomNamedNodeMap bAttributes = b.attributes();
    // With equal counts, finding each attribute of one element in the other proves the sets equal,
    // so no reverse pass is needed.
    if (aAttributes.count() != bAttributes.count())
        return false;
    for (int i = 0; i < aAttributes.count(); ++i) {
        const QDomAttr attribute = aAttributes.item(i).toAttr();
        // attribute() gives an empty string for a missing attribute too; hasAttribute() tells the
        // two cases apart.
        if (!b.hasAttribute(attribute.name()) || b.attribute(attribute.name()) != attribute.value())
            return false;
    }
    QDomElement x = a.firstChildElement();
    QDomElement y = b.firstChildElement();
    if (x.isNull() && y.isNull())
        return a.text().trimmed() == b.text().trimmed();
    for (; !x.isNull() && !y.isNull(); x = x.nextSiblingElement(), y = y.nextSiblingElement()) {
        if (!sameElement(x, y, depth + 1))
            return false;
    }
    // The loop ends at the shorter list, so both must have run out together: two children against
    // three is a difference.
    return x.isNull() && y.isNull();
}

} // namespace

namespace
{

QHash<QString, QString> &loadedTexts()
{
    static QHash<QString, QString> loaded;
    return loaded;
}

} // namespace

void noteLoadedText(const QString &path, const QString &text)
{
    // The first text stays the baseline until exchangeLoadedText() replaces it; even an empty text
    // counts as remembered.
    if (!loadedTexts().contains(path))
        loadedTexts().insert(path, text);
}

QString exchangeLoadedText(const QString &path, const QString &text)
{
    QString &entry = loadedTexts()[path];
    // The entry is a reference into the map, so its old value must be copied before the
    // assignment.
    const QString earlier = entry;
    entry = text;
    return earlier;
}

bool sameUiElement(const QDomElement &a, const QDomElement &b)
{
    return sameElement(a, b);
}

QString withoutUnchangedToolBars(const QString &localText, const QString &earlierText)
{
    // Without an earlier text nothing shows which toolbars came with the file, so all of them
    // stay.
    if (earlierText.isEmpty())
        return localText;
    QDomDocument local;
    QDomDocument earlier;
    if (!parseUiDocument(local, localText) || !parseUiDocument(earlier, earlierText))
        return localText;
    QDomElement root = local.documentElement();
    const QDomElement earlierRoot = earlier.documentElement();
    bool removed = false;
    for (QDomElement e = root.firstChildElement(); !e.isNull();) {
        // Fetched before a possible removal, because a removed element no longer leads to its
        // sibling.
        const QDomElement next = e.nextSiblingElement();
        if (isToolBar(e)) {
            for (QDomElement old = earlierRoot.firstChildElement(); !old.isNull(); old = old.nextSiblingElement()) {
                // The first earlier toolbar of the same name decides; two toolbars without a name
                // match each other.
                if (isToolBar(old) && old.attribute(QStringLiteral("name")) == e.attribute(QStringLiteral("name"))) {
                    if (sameElement(e, old)) {
                        root.removeChild(e);
                        removed = true;
                    }
                    break;
                }
            }
        }
        e = next;
    }
    // Serialising changes the layout, so the text is rewritten only if a toolbar went.
    return removed ? local.toString(1) : localText;
}

bool isLocalUiFile(const QString &path)
{
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The added slash keeps a sibling such as "share2" from matching "share". An empty location
    // would otherwise match every absolute path.
    return !local.isEmpty() && path.startsWith(local + QLatin1Char('/'));
}

QDateTime uiFileModified(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    return QFileInfo(path).lastModified();
}

int shadowedCandidate(const QStringList &files, const QStringList &texts, int chosen)
{
    if (chosen != 0 || files.size() < 2 || texts.size() != files.size() || !isLocalUiFile(files.first()))
        return -1;
    const QString version = usableVersion(texts.first());
    if (version.isEmpty())
        return -1;
    const QDateTime localTime = uiFileModified(files.first());
    for (int i = 1; i < files.size(); ++i) {
        // Versions are compared as numbers, so "05" equals "5". With versions 7, 6, 7 and the last
        // file changed after the local copy, index 1 is skipped and 2 is returned.
        const QString other = usableVersion(texts.at(i));
        if (isLocalUiFile(files.at(i)) || other.isEmpty() || other.toUInt() != version.toUInt())
            continue;
        const QDateTime time = uiFileModified(files.at(i));
        if (time.isValid() && localTime.isValid() && time > localTime)
            return i;
    }
    return -1;
}

QString shadowingWarning(const QString &localFile, const QString &shadowedFile, const QString &version, bool merged)
{
    // One arg() call fills all three places, so a "%2" within a path is not taken for a
    // placeholder.
    QString text = QStringLiteral("The local copy %1 shadows %2: both have version %3, and %2 was changed after the "
                                  "local copy, ")
                       .arg(localFile, shadowedFile, version);
    if (merged) {
        text += QStringLiteral("so development mode merges its changes with the user's as a version step would. "
                               "Raise the version in %1 to have every user see them.")
                    .arg(shadowedFile);
    } else {
        text += QStringLiteral("so its changes are not shown. Raise the version in %1 to have them merged with the "
                               "user's changes (or remove the local copy).")
                    .arg(shadowedFile);
    }
    return text;
}

void logUiFileChoice(const QStringList &files, const QStringList &texts, int chosen)
{
    if (files.isEmpty() || chosen < 0 || chosen >= files.size())
        return;
    QStringList candidates;
    bool anyVersion = false;
    for (int i = 0; i < files.size(); ++i) {
        const QString version = i < texts.size() ? usableVersion(texts.at(i)) : QString();
        anyVersion = anyVersion || !version.isEmpty();
        candidates.append(QStringLiteral("%1 (%2, %3)").arg(files.at(i), kindLabel(files.at(i)), versionLabel(version)));
    }
    const QString version = chosen < texts.size() ? usableVersion(texts.at(chosen)) : QString();
    int equals = 0;
    // Versions 3, 5, 5 with index 1 chosen give 2. Without a usable chosen version the count stays
    // 0.
    for (const QString &text : texts)
        equals += !version.isEmpty() && usableVersion(text) == version ? 1 : 0;
    QString reason;
    if (!anyVersion)
        reason = QStringLiteral("no copy declares a version, so the first one");
    else if (equals > 1)
        reason = QStringLiteral("the first of %1 copies with the highest version").arg(equals);
    else
        reason = QStringLiteral("the highest version");
    qCInfo(TESSEL_LOG).noquote() << QStringLiteral("UI file %1 chosen (%2: %3) among: %4")
                                        .arg(files.at(chosen), versionLabel(version), reason,
                                             candidates.join(QStringLiteral("; ")));
}

} // namespace OrvanPrivate
