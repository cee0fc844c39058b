// The message that ovsendbugmail hands to sendmail.
#ifndef MAILMESSAGE_H
#define MAILMESSAGE_H

#include <QByteArray>
#include <QString>

namespace MailMessage
{
/**
 * Whether @p address is a plain e-mail address ("name@host"): no display name, no blanks or
 * control characters, no leading "-", nothing a mail program could read as an option or as
 * another header.
 */
bool isPlainAddress(const QString &address);

/**
 * A header value as RFC 2047 encoded words when it holds anything but printable ASCII (line
 * breaks, control characters, non-ASCII text) or is long; otherwise the text itself. The result
 * never holds a bare line break, so the value cannot start another header.
 */
QByteArray encodeHeaderValue(const QString &text);

/// Whether @p name is a plain login name ("jane", "j.doe"), which the mail program completes with the local domain.
bool isLoginName(const QString &name);

/**
 * The value of a From header: the address alone, or the real name (quoted, or encoded when it holds
 * anything but printable ASCII) followed by the address in angle brackets.
 */
QByteArray fromHeaderValue(const QString &name, const QString &address);

/**
 * The complete message: From (when @p from is given), To, Subject and MIME headers, an empty line,
 * then the body in UTF-8.
 */
QByteArray compose(const QString &recipient, const QString &subject, const QByteArray &body,
                   const QByteArray &from = QByteArray());
} // namespace MailMessage

#endif
