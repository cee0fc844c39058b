/*
 * Shows a licence text in a browser with a Close button, in a window sized to the text. The
 * constructor does all the work and its order matters: the text must be set before its ideal width
 * is measured, and the layout filled before the size hint is taken.
 */
#include "ovlicensedialog_p.h"

#include "ovaboutlicense.h"
#include "ovlocalizedstring.h"
#include "safetext_p.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtMath>

namespace OrvanPrivate
{
OvLicenseDialog::OvLicenseDialog(const OvAboutLicense &license, QWidget *parent)
    : QDialog(parent)
{
    // Requires the dialog to be created with new, and not to be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ovTrc("tessel5", "@title:window", "License Agreement").toString());

    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("licenseBrowser"));
    browser->setFont(font);
    browser->setLineWrapMode(QTextEdit::NoWrap);
    // Shown as plain text, whoever wrote it; the web addresses in it are links.
    SafeText::openLinksSafely(browser);
    SafeText::setLinkifiedText(browser, license.text());

    // Close has the reject role, so pressing it arrives through rejected.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);

    // Wide enough for the longest line without wrapping, with room for a scroll bar; 30 lines high.
    const qreal idealWidth = browser->document()->idealWidth() + style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
        + style()->pixelMetric(QStyle::PM_LayoutRightMargin) + 2 * browser->verticalScrollBar()->sizeHint().width();
    const int lineHeight = browser->fontMetrics().lineSpacing();
    const QSize hint = sizeHint();
    // The size hint is the lower bound: with a line spacing of 15, a hint height of 300 gives 30 *
    // 15 = 450, while one of 500 stays 500.
    resize(qMax(qRound(idealWidth), hint.width()), qMax(30 * lineHeight, hint.height()));
}

OvLicenseDialog::~OvLicenseDialog() = default;
} // namespace OrvanPrivate
