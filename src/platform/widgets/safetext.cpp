/*
 * Prepares text for Qt's labels, browsers and tool tips, and decides which links reach the
 * desktop. escaped() is the base for link(), plainToolTip() and the plain-text branch of
 * withoutResources(), which otherwise parses the markup into a scratch document and removes
 * pictures there. isOpenable() is the single test behind both writing an anchor in link() and
 * opening one in openUrl(), and both openLinksSafely() overloads route clicks to openUrl(). The
 * only state kept between calls is a dynamic property on marked objects.
 */
#include "safetext_p.h"

#include "tessellogging_p.h"

#include <QDesktopServices>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace OrvanPrivate
{
namespace SafeText
{
namespace
{
// A document that never loads anything: what it is given is only taken apart, not shown.
class NoResourceDocument : public QTextDocument
{
public:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

// Handles the frame's own format, then table cells, which carry separate formats, then nested
// frames. The result tells withoutResources() whether the document still equals its input.
bool clearBackgroundImages(QTextFrame *frame)
{
    bool changed = false;
    QTextFrameFormat format = frame->frameFormat();
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        frame->setFrameFormat(format);
        changed = true;
    }
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                // A cell spanning two columns comes up twice; the second time its property is
                // already gone.
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (cellFormat.hasProperty(QTextFormat::BackgroundImageUrl)) {
                    cellFormat.clearProperty(QTextFormat::BackgroundImageUrl);
                    cell.setFormat(cellFormat);
                    changed = true;
                }
            }
        }
    }
    const QList<QTextFrame *> children = frame->childFrames();
    // The recursive call stands left of the || so that it runs even when changed is already true.
    for (QTextFrame *child : children)
        changed = clearBackgroundImages(child) || changed;
    return changed;
}
} // namespace

QString escaped(const QString &text)
{
    // Escaping comes first; done after the replacement, it would turn the line break tags into
    // visible text.
    QString result = text.toHtmlEscaped();
    result.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    return result;
}

bool isOpenable(const QUrl &url)
{
    // A relative address or a bare host name has an empty scheme and is therefore refused, just
    // like a file address.
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

QString link(const QString &address, const QString &text)
{
    const QString shown = text.isEmpty() ? address : text;
    const QUrl url(address);
    if (!isOpenable(url))
        return escaped(shown);
    // Both values go into one arg() call: with chained calls, a "%2F" in the encoded address would
    // be taken for the %2 placeholder. Escaping the address keeps a quote or ampersand from
    // breaking the attribute.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), escaped(shown));
}

QString withoutResources(const QString &richText)
{
    if (!Qt::mightBeRichText(richText))
        return escaped(richText);
    NoResourceDocument document;
    document.setHtml(richText);

    // Pictures go (from the last, so that the positions stay right), then background images.
    QList<QPair<int, int>> images;
    // Positions are only collected here, since removing text would change the fragments being
    // walked.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                images.append(qMakePair(fragment.position(), fragment.length()));
        }
    }
    std::sort(images.begin(), images.end());
    bool changed = !images.isEmpty();
    QTextCursor cursor(&document);
    // With pictures of length 1 at 3 and 10, removing 10 first leaves 3 correct; removing 3 first
    // would shift the other to 9.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
            format.clearProperty(QTextFormat::BackgroundImageUrl);
            QTextCursor(block).setBlockFormat(format);
            changed = true;
        }
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            if (!fragment.isValid() || !charFormat.hasProperty(QTextFormat::BackgroundImageUrl))
                continue;
            charFormat.clearProperty(QTextFormat::BackgroundImageUrl);
            QTextCursor fragmentCursor(&document);
            fragmentCursor.setPosition(fragment.position());
            fragmentCursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // The whole format is set, not merged: a merge only adds or overwrites properties, so
            // the cleared one would survive.
            fragmentCursor.setCharFormat(charFormat);
            changed = true;
        }
    }
    changed = clearBackgroundImages(document.rootFrame()) || changed;
    // Text that names no picture stays as the application wrote it.
    return changed ? document.toHtml() : richText;
}

void setLinkifiedText(QTextBrowser *browser, const QString &plainText)
{
    browser->setPlainText(plainText);
    // The last character class leaves closing punctuation out of the link: for an address ending
    // in "/page)." the match backs up to "/page".
    static const QRegularExpression address(QStringLiteral("https?://[^\\s<>\"]*[^\\s<>\".,;:)]"));
    QTextCursor cursor(browser->document());
    QRegularExpressionMatchIterator it = address.globalMatch(plainText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(match.captured());
        format.setFontUnderline(true);
        // The colour is copied from the palette now; a later palette change does not recolour
        // these links.
        format.setForeground(browser->palette().link());
        cursor.setPosition(match.capturedStart());
        cursor.setPosition(match.capturedEnd(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

void markTextsFromFile(QObject *action)
{
    action->setProperty("_ov_textsFromFile", true);
}

bool hasTextsFromFile(const QObject *action)
{
    // An object that was never marked has no such property, and the invalid variant converts to
    // false.
    return action && action->property("_ov_textsFromFile").toBool();
}

QString plainToolTip(const QString &text)
{
    // Qt shows text that looks like rich text as rich text; anything else already shows as it is.
    if (!Qt::mightBeRichText(text))
        return text;
    // The enclosing qt tag makes Qt read the result as rich text, so that "&lt;" shows as the
    // character it stands for.
    return QLatin1String("<qt>") + escaped(text) + QLatin1String("</qt>");
}

bool openUrl(const QUrl &url)
{
    if (!isOpenable(url)) {
        // The address is cut to 200 characters to bound the length of the log message.
        qCWarning(TESSEL_LOG).noquote() << QStringLiteral("Not opening the link \"%1\": only web and mail addresses are "
                                                          "opened")
                                               .arg(url.toString().left(200));
        return false;
    }
    // False can also come from here, when the desktop could not open an accepted address.
    return QDesktopServices::openUrl(url);
}

void openLinksSafely(QLabel *label)
{
    // While this is on, QLabel opens links itself instead of emitting linkActivated(). Call this
    // once per label: each call adds a connection, and two would open a clicked link twice.
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &target) { openUrl(QUrl(target)); });
}

void openLinksSafely(QTextBrowser *browser)
{
    browser->setOpenExternalLinks(false);
    // Otherwise the browser would load the target as its own page; anchorClicked() is still
    // emitted with this off.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &target) { openUrl(target); });
}
} // namespace SafeText
} // namespace OrvanPrivate
