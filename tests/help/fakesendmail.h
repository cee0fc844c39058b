// A stand-in for the system's sendmail, for the tests of the mail helper: a small script, put first
// on the path, that records its arguments and the message it is given.
#ifndef FAKESENDMAIL_H
#define FAKESENDMAIL_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Puts a shell script named sendmail first on PATH for as long as the object lives, so a program
// that looks up sendmail there runs the script instead. Each run writes its arguments and its
// standard input to two files in a temporary folder, and the reading methods open those files
// afresh at each call. They therefore make sense once the mail program has finished, and show the
// last run, since a new run overwrites both files. PATH belongs to the whole process, so objects
// that overlap must be destroyed in reverse order of creation.
class FakeSendmail
{
public:
    // exitCode and errorLine: what the fake answers (a failing mail program prints a reason).
    explicit FakeSendmail(int exitCode = 0, const QByteArray &errorLine = QByteArray())
    {
        const QString script = m_dir.path() + QStringLiteral("/bin/sendmail");
        QDir().mkpath(m_dir.path() + QStringLiteral("/bin"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            // Each argument is written with a NUL after it, so arguments that hold blanks or line
            // breaks stay apart.
            file.write("#!/bin/sh\n"
                       "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + m_dir.path().toUtf8() + "/args\"\n"
                       "cat > \"" + m_dir.path().toUtf8() + "/message\"\n");
            // The line goes into the script between single quotes, so it must not contain one
            // itself.
            if (!errorLine.isEmpty())
                file.write("echo '" + errorLine + "' >&2\n");
            file.write("exit " + QByteArray::number(exitCode) + "\n");
            file.close();
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        }
        m_oldPath = qgetenv("PATH");
        // The old path stays at the end because the script itself has to find cat.
        qputenv("PATH", QFile::encodeName(binDir()) + ':' + QByteArray(OVSENDBUGMAIL_DIR) + ':' + m_oldPath);
    }
    // This body runs before m_dir is destroyed, so PATH stops naming the folder before the folder
    // goes.
    ~FakeSendmail() { qputenv("PATH", m_oldPath); }
    FakeSendmail(const FakeSendmail &) = delete;
    FakeSendmail &operator=(const FakeSendmail &) = delete;

    QString dir() const { return m_dir.path(); }
    QString binDir() const { return m_dir.path() + QStringLiteral("/bin"); }
    // The shell creates the args file even when there are no arguments, so this tells such a run
    // from no run at all.
    bool wasRun() const { return QFile::exists(m_dir.path() + QStringLiteral("/args")); }

    QStringList arguments() const
    {
        QFile file(m_dir.path() + QStringLiteral("/args"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        const QList<QByteArray> parts = file.readAll().split('\0');
        // The text after the last NUL is an empty part and is left out: "-t\0-i\0" splits into
        // three parts and gives two arguments. An empty argument in the middle is kept.
        for (int i = 0; i + 1 < parts.size(); ++i)
            result.append(QString::fromUtf8(parts.at(i)));
        return result;
    }

    QByteArray message() const
    {
        QFile file(m_dir.path() + QStringLiteral("/message"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The headers of the message, folded lines joined.
    QList<QPair<QByteArray, QByteArray>> headers() const
    {
        const QByteArray all = message();
        const int end = all.indexOf("\n\n");
        QByteArray head = end < 0 ? all : all.left(end);
        // A folded line starts with a blank, so removing the line break before it joins it to its
        // header.
        head.replace("\n ", " ");
        QList<QPair<QByteArray, QByteArray>> result;
        const QList<QByteArray> lines = head.split('\n');
        for (const QByteArray &line : lines) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                result.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        return result;
    }

    QByteArray header(const QByteArray &name) const
    {
        const auto all = headers();
        for (const auto &h : all) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        }
        return QByteArray();
    }

    QByteArray body() const
    {
        const QByteArray all = message();
        const int end = all.indexOf("\n\n");
        return end < 0 ? QByteArray() : all.mid(end + 2);
    }

    // A header value as a mail reader shows it: encoded words ("=?UTF-8?B?...?=") decoded, the
    // blanks between two encoded words dropped.
    static QString decodeHeader(const QByteArray &value)
    {
        static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=(\\s+(?==\\?))?"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QString text = QString::fromLatin1(value);
        // Bytes are collected first and read as UTF-8 only at the end, so a character split over
        // two encoded words still comes out whole.
        QByteArray decoded;
        int pos = 0;
        auto it = word.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            decoded += text.mid(pos, m.capturedStart() - pos).toUtf8();
            decoded += QByteArray::fromBase64(m.captured(1).toLatin1());
            pos = m.capturedEnd();
        }
        decoded += text.mid(pos).toUtf8();
        return QString::fromUtf8(decoded);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

#endif
