#include "mailmessage.h"

#include <QRegularExpression>

namespace MailMessage
{
bool isPlainAddress(const QString &address)
{
    // Local part and domain of printable ASCII without the characters that have a meaning in
    // address headers; a domain of labels separated by dots. The pattern is anchored at the very
    // end ("$" alone would also match before a final line break).
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*")));
    if (address.isEmpty() || address.size() > 254)
        return false;
    // An option for the mail program, or a local part that mail programs deliver to a command.
    if (address.startsWith(QLatin1Char('-')) || address.startsWith(QLatin1Char('|')))
        return false;
    for (const QChar ch : address) {
        if (ch.unicode() < 0x20 || ch.unicode() >= 0x7f)
            return false;
    }
    return pattern.match(address).hasMatch();
}

namespace
{
bool isPlainHeaderText(const QByteArray &utf8)
{
    if (utf8.size() > 70 || utf8.contains("=?"))
        return false;
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e)
            return false;
    }
    return true;
}

// Length of the longest prefix of at most max bytes that ends on a UTF-8 character boundary.
int boundaryBefore(const QByteArray &utf8, int from, int max)
{
    int end = qMin(from + max, int(utf8.size()));
    if (end == utf8.size())
        return end - from;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (end > from && (static_cast<unsigned char>(utf8.at(end)) & 0xc0) == 0x80)
        --end;
    return end > from ? end - from : qMin(max, int(utf8.size()) - from);
}
} // namespace

QByteArray encodeHeaderValue(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (isPlainHeaderText(utf8))
        return utf8;
    // Encoded words of at most 75 characters: 45 bytes of text give 60 base64 characters.
    QByteArray result;
    int pos = 0;
    while (pos < utf8.size()) {
        const int length = boundaryBefore(utf8, pos, 45);
        if (!result.isEmpty())
            result += "\n ";
        result += "=?UTF-8?B?" + utf8.mid(pos, length).toBase64() + "?=";
        pos += length;
    }
    if (result.isEmpty())
        result = "=?UTF-8?B?" "?=";
    return result;
}

bool isLoginName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._][A-Za-z0-9._-]{0,63}")));
    return pattern.match(name).hasMatch();
}

QByteArray fromHeaderValue(const QString &name, const QString &address)
{
    if (name.isEmpty())
        return address.toLatin1();
    QByteArray phrase = encodeHeaderValue(name);
    if (phrase == name.toUtf8()) {
        // Printable ASCII: a quoted string, so that commas and brackets stay part of the name.
        phrase.replace('\\', "\\\\").replace('"', "\\\"");
        phrase = '"' + phrase + '"';
    }
    return phrase + " <" + address.toLatin1() + '>';
}

QByteArray compose(const QString &recipient, const QString &subject, const QByteArray &body, const QByteArray &from)
{
    QByteArray message;
    if (!from.isEmpty())
        message += "From: " + from + '\n';
    message += "To: " + recipient.toLatin1() + '\n';
    message += "Subject: " + encodeHeaderValue(subject) + '\n';
    message += "MIME-Version: 1.0\n";
    message += "Content-Type: text/plain; charset=UTF-8\n";
    message += "Content-Transfer-Encoding: 8bit\n";
    message += "X-Mailer: ovsendbugmail\n";
    message += '\n';
    message += body;
    if (!body.isEmpty() && !body.endsWith('\n'))
        message += '\n';
    return message;
}
} // namespace MailMessage
