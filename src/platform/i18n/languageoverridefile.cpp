/*
 * Looks up and changes one application's list of language codes in a shared INI-style file,
 * working on the text itself. Reading checks the file, takes the application's entry and drops
 * codes of the wrong form. Writing locks the file, rereads it, edits that entry and replaces the
 * whole file, so other applications' entries survive. Both directions share the line, group and
 * key helpers, so they agree on which lines belong to an application.
 */
#include "languageoverridefile_p.h"

#include "ovlocalizedstring.h"
#include "tessellogging_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace OrvanPrivate
{
namespace
{
const char languageGroup[] = "Language";
const char byteArrayPrefix[] = "@ByteArray(";
// How long a write waits for another program writing the file (QSettings takes the same lock).
const int lockTimeout = 10000;

// Keys are spelt as QSettings spells them: letters, digits, "_", "-" and "." as they are, "/" as
// "\", other characters as %XX or %UXXXX.
QByteArray escapedKey(const QString &key)
{
    QByteArray result;
    for (const QChar ch : key) {
        const ushort u = ch.unicode();
        if (u == '/')
            result += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
                 || u == '.')
            result += char(u);
        else if (u <= 0xff)
            result += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

// Undoes escapedKey(). An escape that is cut short or does not parse as hex stays as literal text,
// so "50%" gives "50%".
QString unescapedKey(const QByteArray &raw)
{
    QString result;
    for (int i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\\') {
            result += QLatin1Char('/');
        } else if (c == '%' && i + 5 < raw.size() && raw.at(i + 1) == 'U') {
            bool ok = false;
            const ushort u = raw.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                result += QChar(u);
                i += 5;
            } else {
                result += QLatin1Char(c);
            }
        } else if (c == '%' && i + 2 < raw.size()) {
            bool ok = false;
            const ushort u = raw.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                result += QChar(u);
                i += 2;
            } else {
                result += QLatin1Char(c);
            }
        } else {
            result += QLatin1Char(c);
        }
    }
    return result;
}

// A group header line ("[Name]"): its name, or a null string for any other line.
QString groupOf(const QByteArray &trimmedLine)
{
    if (trimmedLine.size() < 2 || !trimmedLine.startsWith('[') || !trimmedLine.endsWith(']'))
        return QString();
    return unescapedKey(trimmedLine.mid(1, trimmedLine.size() - 2));
}

// The key of an entry line, or a null string when the line is no entry.
QString keyOf(const QByteArray &trimmedLine)
{
    const int equals = trimmedLine.indexOf('=');
    if (equals <= 0 || trimmedLine.startsWith(';') || trimmedLine.startsWith('#'))
        return QString();
    return unescapedKey(trimmedLine.left(equals).trimmed());
}

// Splits at "\n" and strips a "\r" before it. The empty piece after a final newline is dropped, so
// "a\nb\n" gives two lines and empty text none.
QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString printable(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes.left(80)) {
        const auto u = static_cast<unsigned char>(c);
        text += (u >= 0x20 && u < 0x7f) ? QString(QLatin1Char(c)) : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return bytes.size() > 80 ? text + QStringLiteral("...") : text;
}
} // namespace

QString LanguageOverrideFile::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/ovlanguageoverridesrc");
}

// Checks the form only, not whether the language exists: "pt_BR" and "sr@latin" pass, "DE" fails
// because the first part must be lower case.
bool LanguageOverrideFile::isLanguageCode(const QByteArray &code)
{
    // Language, then script, country or variant parts, then an optional modifier.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-z]{2,3}(?:_[A-Za-z0-9]{2,8}){0,3}(?:@[a-z0-9]{1,16})?")));
    // The pattern alone would allow 47 bytes (3 + 3 * 9 + 17), so the limit of 40 is a rule of its
    // own.
    if (code.isEmpty() || code.size() > 40)
        return false;
    // Checked byte by byte first: Qt's Latin-1 conversion would stop at a NUL byte.
    for (const char c : code) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '@'))
            return false;
    }
    return pattern.match(QString::fromLatin1(code)).hasMatch();
}

// Keeps valid codes in order, duplicates included. Empty pieces go unreported: "de::x1:fr" gives
// "de:fr" with only "x1" in dropped, which may be null.
QByteArray LanguageOverrideFile::validLanguages(const QByteArray &list, QList<QByteArray> *dropped)
{
    QList<QByteArray> kept;
    const QList<QByteArray> codes = list.split(':');
    for (const QByteArray &code : codes) {
        if (isLanguageCode(code))
            kept.append(code);
        else if (dropped && !code.isEmpty())
            dropped->append(code);
    }
    return kept.join(':');
}

QByteArray LanguageOverrideFile::languagesIn(const QByteArray &text, const QString &application, QStringList *problems)
{
    QString group;
    QByteArray value;
    bool found = false;
    const QList<QByteArray> lines = linesOf(text);
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        const QString header = groupOf(trimmed);
        if (!header.isNull()) {
            group = header;
            continue;
        }
        if (group != QLatin1String(languageGroup) || keyOf(trimmed) != application)
            continue;
        // A later match overwrites an earlier one, so the last duplicate counts, even across
        // repeated groups.
        value = trimmed.mid(trimmed.indexOf('=') + 1).trimmed();
        found = true;
    }
    if (!found)
        return QByteArray();

    // QSettings writes the list as "@ByteArray(...)"; a hand-written file may hold it as it is.
    QByteArray list = value;
    // sizeof counts the closing NUL, giving 12 for the 11-character prefix: mid() starts at 11 and
    // takes size - 12 bytes, which leaves out the ")" too. The 17 bytes of "@ByteArray(de:fr)"
    // give mid(11, 5), "de:fr".
    if (list.startsWith(byteArrayPrefix) && list.endsWith(')'))
        list = list.mid(int(sizeof(byteArrayPrefix)) - 1, list.size() - int(sizeof(byteArrayPrefix)));
    else if (list.size() >= 2 && list.startsWith('"') && list.endsWith('"'))
        list = list.mid(1, list.size() - 2);
    else if (list.startsWith('@')) {
        if (problems)
            problems->append(QStringLiteral("the value \"%1\" is not a list of language codes").arg(printable(value)));
        return QByteArray();
    }
    QList<QByteArray> dropped;
    const QByteArray languages = validLanguages(list, &dropped);
    if (problems) {
        for (const QByteArray &code : qAsConst(dropped))
            problems->append(QStringLiteral("\"%1\" is not a language code").arg(printable(code)));
    }
    return languages;
}

QByteArray LanguageOverrideFile::withLanguages(const QByteArray &text, const QString &application,
                                              const QByteArray &languages)
{
    // The list goes in unescaped, so it must already have passed validLanguages(), as in write():
    // valid codes hold no ")", quote or line break. An empty list leaves entry empty, which means
    // removal below.
    const QByteArray entry = languages.isEmpty() ? QByteArray()
                                                 : escapedKey(application) + '=' + byteArrayPrefix + languages + ')';
    QList<QByteArray> lines = linesOf(text);
    QString group;
    int groupEnd = -1; // the line after the last entry of the group
    bool written = false;
    // The loop header does not step i, because removeAt() brings the next line to the same index;
    // the paths that keep a line advance it.
    for (int i = 0; i < lines.size();) {
        const QByteArray trimmed = lines.at(i).trimmed();
        const QString header = groupOf(trimmed);
        if (!header.isNull()) {
            group = header;
            // The header itself sets the insertion point, so a group without entries gets its
            // first one right below the header. With repeated groups, a new entry goes into the
            // last.
            if (group == QLatin1String(languageGroup))
                groupEnd = i + 1;
            ++i;
            continue;
        }
        if (group != QLatin1String(languageGroup)) {
            ++i;
            continue;
        }
        if (keyOf(trimmed) == application) {
            // The first match is replaced in place and later ones are removed, so one entry is
            // left, or none when entry is empty.
            if (!written && !entry.isEmpty()) {
                lines[i] = entry;
                written = true;
            } else {
                lines.removeAt(i);
                continue;
            }
        }
        // Blank lines do not move the insertion point, so a new entry stays above the gap before
        // the next group: for "[Language]", "a=de", "", "[X]" it goes in at index 2.
        if (!trimmed.isEmpty())
            groupEnd = i + 1;
        ++i;
    }
    if (!written && !entry.isEmpty()) {
        if (groupEnd < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QByteArray());
            lines.append(QByteArray("[") + languageGroup + ']');
            lines.append(entry);
        } else {
            lines.insert(groupEnd, entry);
        }
    }
    // Line ends come out as "\n", also where the old text had "\r\n".
    QByteArray result = lines.join('\n');
    if (!result.isEmpty())
        result += '\n';
    return result;
}

// A missing file is normal and gives an empty result silently; the other failures give the same
// result with a warning. No lock is taken: write() swaps in a finished file, so a reader gets
// either its old or its new text.
QByteArray LanguageOverrideFile::read(const QString &application)
{
    const QString file = path();
    const QFileInfo info(file);
    if (!info.exists())
        return QByteArray();
    // Only a regular file of a sensible size: a device or a pipe in its place must not block or
    // flood the start-up of every application.
    if (!info.isFile() || info.size() > maxFileSize) {
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Ignoring the language override file %1: not a regular "
                                                          "file of at most %2 bytes")
                                               .arg(file)
                                               .arg(maxFileSize);
        return QByteArray();
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        qCWarning(TESSEL_LOG).noquote()
            << QStringLiteral("Cannot read the language override file %1: %2").arg(file, input.errorString());
        return QByteArray();
    }
    QStringList problems;
    // The limit applies again here, since the file can grow after the size check.
    const QByteArray languages = languagesIn(input.read(maxFileSize), application, &problems);
    for (const QString &problem : qAsConst(problems)) {
        qCWarning(TESSEL_LOG).noquote()
            << QStringLiteral("Language override file %1, entry \"%2\": %3, ignored").arg(file, application, problem);
    }
    return languages;
}

// Returns true also when nothing had to change. A list that is empty or has no valid code removes
// the entry; invalid codes are dropped without a message. On failure, error gets the reason unless
// it is null.
bool LanguageOverrideFile::write(const QString &application, const QByteArray &languages, QString *error)
{
    const QString file = path();
    const QString directory = QFileInfo(file).absolutePath();
    // The log says it in English, the user reads it in their language.
    auto fail = [error, &file](const QString &reason, const QString &shownReason) {
        if (error)
            *error = shownReason;
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Cannot store the language choice in %1: %2").arg(file, reason);
        return false;
    };
    if (!QDir().mkpath(directory)) {
        return fail(QStringLiteral("the folder %1 cannot be created").arg(directory),
                    ovTr("tessel5", "The folder %1 cannot be created.").subs(directory).toString());
    }

    // The folder must exist by now, as the lock file is created in it. The lock is held until the
    // function returns; with the read outside it, two programs could edit the same old text and
    // one change would be lost.
    QLockFile lock(file + QLatin1String(".lock"));
    if (!lock.tryLock(lockTimeout)) {
        return fail(QStringLiteral("another program holds the file's lock"),
                    ovTr("tessel5", "Another program is writing the file.").toString());
    }

    QByteArray old;
    const QFileInfo info(file);
    if (info.exists()) {
        // A larger file is refused rather than cut, because the shortened text would be written
        // back and the rest lost.
        if (!info.isFile() || info.size() > maxFileSize) {
            return fail(QStringLiteral("it is not a regular file of at most %1 bytes").arg(maxFileSize),
                        ovTr("tessel5", "It is not a regular file of at most %1 bytes.").subs(maxFileSize).toString());
        }
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return fail(input.errorString(), input.errorString());
        old = input.read(maxFileSize);
    }
    const QByteArray text = withLanguages(old, application, validLanguages(languages));
    if (info.exists() && text == old)
        return true;
    QSaveFile output(file);
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed or short write
    // leaves the old file in place.
    if (!output.open(QIODevice::WriteOnly) || output.write(text) != text.size() || !output.commit())
        return fail(output.errorString(), output.errorString());
    return true;
}
} // namespace OrvanPrivate
