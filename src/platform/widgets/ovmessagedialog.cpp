/*
 * Builds a dialog with an icon, a text and an OK button that the caller shows and keeps. The
 * constructor creates all the widgets, and the type chooses only the icon and the initial caption,
 * not the buttons. The setters can replace both later, while type() goes on returning the
 * constructor's value.
 */
#include "ovmessagedialog.h"

#include "ovlocalizedstring.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

// The labels are child widgets of the dialog, which deletes them; the pointers here own nothing.
class OvMessageDialogPrivate
{
public:
    OvMessageDialog::Type type = OvMessageDialog::Error;
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
};

namespace
{
// The default case covers the three warning types.
QStyle::StandardPixmap standardIcon(OvMessageDialog::Type type)
{
    switch (type) {
    case OvMessageDialog::Information:
        return QStyle::SP_MessageBoxInformation;
    case OvMessageDialog::Error:
        return QStyle::SP_MessageBoxCritical;
    case OvMessageDialog::QuestionTwoActions:
    case OvMessageDialog::QuestionTwoActionsCancel:
        return QStyle::SP_MessageBoxQuestion;
    default:
        return QStyle::SP_MessageBoxWarning;
    }
}

QString defaultCaption(OvMessageDialog::Type type)
{
    switch (type) {
    case OvMessageDialog::Information:
        return ovTrc("tessel5", "@title:window", "Information").toString();
    case OvMessageDialog::Error:
        return ovTrc("tessel5", "@title:window", "Error").toString();
    case OvMessageDialog::QuestionTwoActions:
    case OvMessageDialog::QuestionTwoActionsCancel:
        return ovTrc("tessel5", "@title:window", "Question").toString();
    default:
        return ovTrc("tessel5", "@title:window", "Warning").toString();
    }
}
} // namespace

OvMessageDialog::OvMessageDialog(Type type, const QString &text, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvMessageDialogPrivate)
{
    Q_D(OvMessageDialog);
    d->type = type;
    setWindowTitle(defaultCaption(type));

    // Constructed with the dialog as parent, the layout becomes the dialog's own; the row joins it
    // through addLayout() below.
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    d->iconLabel = new QLabel(this);
    d->iconLabel->setObjectName(QStringLiteral("messageIcon"));
    // The current style decides the size, so the icon matches those of the platform's message
    // boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    d->iconLabel->setPixmap(style()->standardIcon(standardIcon(type), nullptr, this).pixmap(size, size));
    row->addWidget(d->iconLabel, 0, Qt::AlignTop);
    d->textLabel = new QLabel(text, this);
    d->textLabel->setObjectName(QStringLiteral("messageText"));
    // The minimum width set below is 45 average characters: with a font averaging 7 pixels, lines
    // wrap at no less than 315 pixels.
    d->textLabel->setWordWrap(true);
    d->textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    d->textLabel->setOpenExternalLinks(true);
    // Word wrapping alone would squeeze a message into a tall, narrow column.
    d->textLabel->setMinimumWidth(45 * d->textLabel->fontMetrics().averageCharWidth());
    row->addWidget(d->textLabel, 1);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // OK has the accept role, so exec() returns QDialog::Accepted for it; Escape is handled by
    // QDialog itself and gives Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Defined here because std::unique_ptr needs the complete OvMessageDialogPrivate to delete it, and
// the header only declares that class.
OvMessageDialog::~OvMessageDialog() = default;

OvMessageDialog::Type OvMessageDialog::type() const
{
    Q_D(const OvMessageDialog);
    return d->type;
}

QString OvMessageDialog::text() const
{
    Q_D(const OvMessageDialog);
    // The label is the only place where the text is kept.
    return d->textLabel->text();
}

void OvMessageDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void OvMessageDialog::setIcon(const QIcon &icon)
{
    Q_D(OvMessageDialog);
    // Asks for the same size as the constructor, so a replaced icon takes up the same space.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    d->iconLabel->setPixmap(icon.pixmap(size, size));
}
