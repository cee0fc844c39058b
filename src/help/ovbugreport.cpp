/*
 * Collects a bug report about an application and passes it on by one of three routes, chosen once
 * in the constructor from the application's bug address. For the framework's tracker and for a
 * custom web address the dialog shows facts and a link, and accept() opens that address. For a
 * mail address it builds a form; accept() checks the input, asks back for the two highest
 * severities and has sendBugReport() feed text() to a mail helper process. The form's widgets
 * exist only on the mail route, so code that touches them depends on the destination.
 */
#include "ovbugreport.h"

#include "ovaboutdata.h"
#include "ovemailsettings.h"
#include "ovguiitem.h"
#include "ovhelpsettings_p.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "ovtitlewidget.h"
#include "safetext_p.h"
#include "tessellogging_p.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace
{
enum Destination { MakerTracker = 0, CustomEmail = 1, CustomUrl = 2 };

// In milliseconds, so 30 seconds. The waits that use it block the user interface for up to that
// long.
const int processTimeout = 30000;

// Untranslated keys in the order of severityText(). They become the object names of the radio
// buttons, and text() writes the checked one into the mail, so they must not depend on the
// language. accept() relies on the positions too: 0 and 1 are the severities it asks about.
const char *const severityKeys[] = {"critical", "grave", "normal", "wishlist", "i18n"};

// Written out one by one so that the texts can be extracted for translation.
QString severityText(int index)
{
    switch (index) {
    case 0:
        return ovTrc("tessel5", "bug severity", "Critical").toString();
    case 1:
        return ovTrc("tessel5", "bug severity", "Grave").toString();
    case 2:
        return ovTrc("tessel5", "bug severity", "Normal").toString();
    case 3:
        return ovTrc("tessel5", "bug severity", "Wishlist").toString();
    // Stands for index 4, the last entry of severityKeys; a further severity needs a case of its
    // own here.
    default:
        return ovTrc("tessel5", "bug severity", "Translation").toString();
    }
}

// Asks the user database first and falls back on the USER variable, which gives an empty string if
// unset. The passwd record is in storage that the C library reuses, so the name is copied into a
// QString at once.
QString loginName()
{
#ifdef Q_OS_UNIX
    if (const passwd *pw = getpwuid(getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return qEnvironmentVariable("USER");
}
} // namespace

class OvBugReportPrivate
{
public:
    explicit OvBugReportPrivate(OvBugReport *q)
        : q(q)
    {
    }

    void updateSender();
    void configureEmail();
    void editSender();
    bool mayDiscard();
    QString senderAddress() const;
    QUrl makerTrackerUrl() const;

    OvBugReport *const q;
    // Set while the external settings tool runs, otherwise null; configureEmail() uses it to
    // refuse a second start.
    QProcess *configureEmailProcess = nullptr;
    OvAboutData aboutData;
    // Null unless the destination is CustomEmail, and so are subjectEdit, senderLabel,
    // severityGroup and configureEmailButton.
    QTextEdit *descriptionEdit = nullptr;
    QLineEdit *subjectEdit = nullptr;
    QLabel *senderLabel = nullptr;
    QLabel *versionLabel = nullptr;
    // The version exactly as displayed; text() and makerTrackerUrl() reuse it, so the report
    // matches what the user saw.
    QString versionText;
    QGroupBox *severityGroup = nullptr;
    QPushButton *configureEmailButton = nullptr;
    // Why the last sendBugReport() failed, for accept() to append to its message; cleared at the
    // start of each attempt.
    QString lastError;
    QString frameworkVersionText;
    QString applicationName;
    QString osText;
    QUrl trackerUrl;
    QList<QRadioButton *> severityButtons;
    int destination = MakerTracker;
    // Set while a close the user already confirmed runs through reject().
    bool discardConfirmed = false;
};

// The address the report is sent from: the user's e-mail address, or the login name, which the
// mail program completes with the local domain.
QString OvBugReportPrivate::senderAddress() const
{
    const OvEMailSettings settings;
    const QString address = settings.getSetting(OvEMailSettings::EmailAddress);
    return address.isEmpty() ? loginName() : address;
}

// Tells whether the window may go away, and asks the user only when input would be lost. The
// destination is tested first because the two edits exist only for CustomEmail. The description
// counts as soon as it holds text, even text preset through setMessageBody(), whereas the subject
// counts only once the user has modified it.
bool OvBugReportPrivate::mayDiscard()
{
    if (discardConfirmed || destination != CustomEmail
        || (descriptionEdit->toPlainText().isEmpty() && !subjectEdit->isModified()))
        return true;
    const OvMessageBox::ButtonCode answer = OvMessageBox::warningTwoActions(
        q, ovTr("tessel5", "Close and discard\nedited message?").toString(),
        ovTrc("tessel5", "@title:window", "Close Message").toString(), OvStandardGuiItem::discard(),
        OvStandardGuiItem::cont(), QString(), OvMessageBox::Options(OvMessageBox::Notify | OvMessageBox::Dangerous));
    // The secondary action is to go on editing; any other answer discards.
    return answer != OvMessageBox::SecondaryAction;
}

// Without a desktop tool for the e-mail settings, the user gives name and address here.
void OvBugReportPrivate::editSender()
{
    OvEMailSettings settings;
    QDialog dialog(q);
    dialog.setObjectName(QStringLiteral("senderDialog"));
    dialog.setWindowTitle(ovTrc("tessel5", "@title:window", "Your Email Address").toString());
    auto *layout = new QGridLayout(&dialog);
    auto *nameEdit = new QLineEdit(settings.getSetting(OvEMailSettings::RealName), &dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    auto *nameLabel = new QLabel(ovTrc("tessel5", "@label:textbox", "&Name:").toString(), &dialog);
    nameLabel->setBuddy(nameEdit);
    auto *addressEdit = new QLineEdit(settings.getSetting(OvEMailSettings::EmailAddress), &dialog);
    addressEdit->setObjectName(QStringLiteral("addressEdit"));
    auto *addressLabel = new QLabel(ovTrc("tessel5", "@label:textbox", "&Email address:").toString(), &dialog);
    addressLabel->setBuddy(addressEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(nameLabel, 0, 0);
    layout->addWidget(nameEdit, 0, 1);
    layout->addWidget(addressLabel, 1, 0);
    layout->addWidget(addressEdit, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    addressEdit->setMinimumWidth(addressEdit->fontMetrics().averageCharWidth() * 36);
    addressEdit->setFocus();
    // A plain address only: it becomes a header of the mail.
    static const QRegularExpression plainAddress(
        QRegularExpression::anchoredPattern(QStringLiteral("[^\\s<>@\",;]+@[^\\s<>@\",;]+")));
    // Runs on each change and once directly below, so that OK starts in the right state. An empty
    // field is accepted, since the login name then serves as the sender. An address with a display
    // name and angle brackets is refused, because the pattern excludes spaces and brackets.
    auto updateOk = [=]() {
        const QString address = addressEdit->text().trimmed();
        buttons->button(QDialogButtonBox::Ok)->setEnabled(address.isEmpty() || plainAddress.match(address).hasMatch());
    };
    QObject::connect(addressEdit, &QLineEdit::textChanged, &dialog, updateOk);
    updateOk();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // simplified() turns line breaks and runs of white space into single spaces, so the name stays
    // on one line. The address is trimmed just as it was for the check above.
    settings.setSetting(OvEMailSettings::RealName, nameEdit->text().simplified());
    settings.setSetting(OvEMailSettings::EmailAddress, addressEdit->text().trimmed());
    updateSender();
}

// Brings the From line in step with the settings: at construction, after editSender() has saved,
// and when the settings tool finishes. With a name and an address stored, the label shows the name
// and then the address in angle brackets; with only an address, that alone; without an address,
// the login name, even if a real name is stored.
void OvBugReportPrivate::updateSender()
{
    delete configureEmailProcess;
    configureEmailProcess = nullptr;
    if (configureEmailButton)
        configureEmailButton->setEnabled(true);
    if (!senderLabel)
        return;
    const OvEMailSettings settings;
    const QString address = settings.getSetting(OvEMailSettings::EmailAddress);
    const QString name = settings.getSetting(OvEMailSettings::RealName);
    QString text;
    if (address.isEmpty())
        text = loginName();
    else if (name.isEmpty())
        text = address;
    else
        text = name + QLatin1String(" <") + address + QLatin1Char('>');
    senderLabel->setText(text);
}

// Prefers the external settings tool and falls back on editSender() when it is not in the search
// path. The tool runs alongside the dialog; its finished signal, which Qt also emits after a
// crash, leads to updateSender().
void OvBugReportPrivate::configureEmail()
{
    if (configureEmailProcess)
        return;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ovcmshell5"));
    if (tool.isEmpty()) {
        editSender();
        return;
    }
    configureEmailProcess = new QProcess(q);
    QObject::connect(configureEmailProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), q,
                     [this]() { updateSender(); });
    configureEmailProcess->start(tool, {QStringLiteral("ovcm_users")});
    // Waits so that a failed start is noticed here. Only a running tool may disable the button,
    // because the finished signal is what enables it again, and a process that never started does
    // not emit it.
    if (configureEmailProcess->waitForStarted(processTimeout)) {
        configureEmailButton->setEnabled(false);
    } else {
        delete configureEmailProcess;
        configureEmailProcess = nullptr;
    }
}

// Builds the address of the tracker's entry form with the report's facts as query items. The
// application name may carry a component after a slash: mail/editor gives the product mail and the
// component editor, while a name with no slash, or with two, gives a product only. versionText
// must be set before the call.
QUrl OvBugReportPrivate::makerTrackerUrl() const
{
    QUrl url(OvAboutData::frameworkBugTrackerUrl() + QLatin1String("/enter_bug.cgi"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("guided"));
    const QStringList parts = applicationName.split(QLatin1Char('/'));
    query.addQueryItem(QStringLiteral("product"), parts.value(0));
    if (parts.size() == 2)
        query.addQueryItem(QStringLiteral("component"), parts.at(1));
    query.addQueryItem(QStringLiteral("version"), versionText);
    url.setQuery(query);
    return url;
}

// Builds the whole window from top to bottom. The order matters: the destination decides which
// parts exist, and versionText has to be complete before makerTrackerUrl() reads it.
OvBugReport::OvBugReport(const OvAboutData &aboutData, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvBugReportPrivate(this))
{
    Q_D(OvBugReport);
    setWindowTitle(ovTrc("tessel5", "@title:window", "Submit Bug Report").toString());

    auto *buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &OvBugReport::accept);
    // reject() is virtual, so this pointer to QDialog's version still ends in
    // OvBugReport::reject() and its question.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    d->aboutData = aboutData;
    // The framework's version, then the distribution's text when the build has one.
    d->frameworkVersionText = OrvanPrivate::HelpSettings::frameworkVersion();
    if (!OrvanPrivate::HelpSettings::distributionText().isEmpty())
        d->frameworkVersionText += QLatin1String(", ") + OrvanPrivate::HelpSettings::distributionText();
    d->applicationName = aboutData.productName();

    const QString bugAddress = aboutData.bugAddress();
    // The framework's address is compared first, as an exact match, and takes the tracker route
    // whatever its form. Any other address with a URL scheme, such as https, is a web page to
    // open; one without a scheme is taken for a mail address.
    if (bugAddress == OvAboutData::frameworkBugAddress())
        d->destination = MakerTracker;
    else if (!QUrl(bugAddress).scheme().isEmpty())
        d->destination = CustomUrl;
    else
        d->destination = CustomEmail;

    if (d->destination != CustomEmail)
        OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), OvStandardGuiItem::close());

    auto *layout = new QVBoxLayout(this);
    auto *title = new OvTitleWidget(this);
    title->setObjectName(QStringLiteral("titleWidget"));
    title->setText(ovTrc("tessel5", "@title:window", "Submit Bug Report").toString(),
                   Qt::AlignLeft | Qt::AlignVCenter);
    title->setIconSize(QSize(32, 32));
    title->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("tools-report-bug")), OvTitleWidget::ImageLeft);
    layout->addWidget(title);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // First grid row of the lines that all routes share. On the mail route From and To occupy rows
    // 0 and 1, which moves application, version and OS from rows 0, 1 and 2 to rows 2, 3 and 4.
    int row = 0;

    if (d->destination == CustomEmail) {
        const QString senderWhatsThis = ovTr("tessel5",
                                             "Your email address. If incorrect, use the Configure Email button to "
                                             "change it")
                                            .toString();
        auto *fromCaption = new QLabel(ovTrc("tessel5", "Email sender address", "From:").toString(), this);
        fromCaption->setWhatsThis(senderWhatsThis);
        grid->addWidget(fromCaption, 0, 0);
        d->senderLabel = new QLabel(this);
        d->senderLabel->setObjectName(QStringLiteral("senderLabel"));
        // Names and addresses are shown as they are, never as rich text.
        d->senderLabel->setTextFormat(Qt::PlainText);
        d->senderLabel->setWhatsThis(senderWhatsThis);
        grid->addWidget(d->senderLabel, 0, 1);

        d->configureEmailButton =
            new QPushButton(ovTrc("tessel5", "@action:button", "Configure Email...").toString(), this);
        d->configureEmailButton->setObjectName(QStringLiteral("configureEmailButton"));
        connect(d->configureEmailButton, &QPushButton::clicked, this, [d]() { d->configureEmail(); });
        // Covers rows 0 to 2 of the third column, beside From, To and the application name. The
        // version in row 3 is the first line free to extend into that column, so a change to the
        // rows must adjust this span.
        grid->addWidget(d->configureEmailButton, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);

        const QString receiverWhatsThis = ovTr("tessel5", "The email address this bug report is sent to.").toString();
        auto *toCaption = new QLabel(ovTrc("tessel5", "Email receiver address", "To:").toString(), this);
        toCaption->setWhatsThis(receiverWhatsThis);
        grid->addWidget(toCaption, 1, 0);
        auto *receiver = new QLabel(bugAddress, this);
        receiver->setObjectName(QStringLiteral("receiverLabel"));
        receiver->setTextFormat(Qt::PlainText);
        receiver->setTextInteractionFlags(Qt::TextSelectableByMouse);
        receiver->setWhatsThis(receiverWhatsThis);
        grid->addWidget(receiver, 1, 1);

        OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok),
                          OvGuiItem(ovTrc("tessel5", "@action:button", "&Send").toString(),
                                    QStringLiteral("mail-send"),
                                    ovTrc("tessel5", "@info:tooltip", "Send bug report.").toString(),
                                    ovTrc("tessel5", "@info:whatsthis", "Send this bug report to %1.")
                                        .subs(bugAddress)
                                        .toString()));
        row = 2;
    }

    const QString applicationWhatsThis = ovTr("tessel5",
                                              "The application for which you wish to submit a bug report - if "
                                              "incorrect, please use the Report Bug menu item of the correct "
                                              "application")
                                             .toString();
    auto *applicationCaption = new QLabel(ovTr("tessel5", "Application: ").toString(), this);
    applicationCaption->setWhatsThis(applicationWhatsThis);
    grid->addWidget(applicationCaption, row, 0);
    auto *applicationLabel = new QLabel(d->applicationName, this);
    applicationLabel->setObjectName(QStringLiteral("applicationLabel"));
    applicationLabel->setTextFormat(Qt::PlainText);
    applicationLabel->setWhatsThis(applicationWhatsThis);
    grid->addWidget(applicationLabel, row, 1);

    const QString versionWhatsThis = ovTr("tessel5",
                                          "The version of this application - please make sure that no newer version "
                                          "is available before sending a bug report")
                                         .toString();
    auto *versionCaption = new QLabel(ovTr("tessel5", "Version:").toString(), this);
    versionCaption->setWhatsThis(versionWhatsThis);
    grid->addWidget(versionCaption, row + 1, 0);
    d->versionText = aboutData.version();
    // An application without a version gets a notice here, which then also goes into the report in
    // place of the version.
    if (d->versionText.isEmpty())
        d->versionText = ovTr("tessel5", "no version set (programmer error)").toString();
    // The tracker receives the application's version alone as a query item. On the other routes
    // the framework's version follows after a space, so 2.1 becomes 2.1 plus frameworkVersionText.
    if (d->destination != MakerTracker)
        d->versionText += QLatin1Char(' ') + d->frameworkVersionText;
    d->versionLabel = new QLabel(d->versionText, this);
    d->versionLabel->setObjectName(QStringLiteral("versionLabel"));
    d->versionLabel->setTextFormat(Qt::PlainText);
    d->versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->versionLabel->setWhatsThis(versionWhatsThis);
    grid->addWidget(d->versionLabel, row + 1, 1, 1, 2);

    grid->addWidget(new QLabel(ovTr("tessel5", "OS:").toString(), this), row + 2, 0);
    // QSysInfo answers "unknown" when it cannot determine the version; the text then has only the
    // name and the architecture. text() puts the same string into the mail.
    if (QSysInfo::productVersion() == QLatin1String("unknown")) {
        d->osText = ovTrc("tessel5", "%1 is the operating system name, e.g. 'Fedora Linux', %2 is the CPU "
                                     "architecture, e.g. 'x86_64'",
                          "%1 (%2)")
                        .subs(QSysInfo::prettyProductName())
                        .subs(QSysInfo::currentCpuArchitecture())
                        .toString();
    } else {
        d->osText = ovTrc("tessel5", "%1 is the operating system name, e.g. 'Fedora Linux', %2 is the operating "
                                     "system version, e.g. '35', %3 is the CPU architecture, e.g. 'x86_64'",
                          "%1 %2 (%3)")
                        .subs(QSysInfo::prettyProductName())
                        .subs(QSysInfo::productVersion())
                        .subs(QSysInfo::currentCpuArchitecture())
                        .toString();
    }
    auto *osLabel = new QLabel(d->osText, this);
    osLabel->setObjectName(QStringLiteral("osLabel"));
    osLabel->setTextFormat(Qt::PlainText);
    osLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(osLabel, row + 2, 1, 1, 2);

    if (d->destination == CustomEmail) {
        d->severityGroup = new QGroupBox(ovTrc("tessel5", "@title:group", "Se&verity").toString(), this);
        d->severityGroup->setObjectName(QStringLiteral("severityGroup"));
        auto *severityLayout = new QHBoxLayout(d->severityGroup);
        // The bound must match the entries of severityKeys and the cases of severityText(). The
        // object name set here is what text() later reads as the severity, whatever language the
        // button shows.
        for (int i = 0; i < 5; ++i) {
            auto *button = new QRadioButton(severityText(i), d->severityGroup);
            button->setObjectName(QString::fromLatin1(severityKeys[i]));
            severityLayout->addWidget(button);
            d->severityButtons.append(button);
        }
        // Index 2 is "normal". Radio buttons with the same parent exclude each other, so one stays
        // checked from here on.
        d->severityButtons.at(2)->setChecked(true);
        layout->addWidget(d->severityGroup);

        auto *subjectRow = new QHBoxLayout;
        auto *subjectCaption = new QLabel(ovTr("tessel5", "S&ubject: ").toString(), this);
        subjectRow->addWidget(subjectCaption);
        d->subjectEdit = new QLineEdit(this);
        d->subjectEdit->setObjectName(QStringLiteral("subjectEdit"));
        d->subjectEdit->setClearButtonEnabled(true);
        d->subjectEdit->setFocus();
        subjectCaption->setBuddy(d->subjectEdit);
        subjectRow->addWidget(d->subjectEdit);
        layout->addLayout(subjectRow);

        auto *intro = new QLabel(ovTr("tessel5",
                                      "Enter the text (in English if possible) that you wish to submit for the bug "
                                      "report.\nIf you press \"Send\", a mail message will be sent to the maintainer "
                                      "of this program.\n")
                                     .toString(),
                                 this);
        layout->addWidget(intro);

        d->descriptionEdit = new QTextEdit(this);
        d->descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));
        d->descriptionEdit->setAccessibleName(ovTr("tessel5", "Bug description").toString());
        d->descriptionEdit->setMinimumHeight(180);
        d->descriptionEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        d->descriptionEdit->setLineWrapMode(QTextEdit::WidgetWidth);
        d->descriptionEdit->setAcceptRichText(false);
        // Tab moves on to the buttons, so that the form can be used with the keyboard alone.
        d->descriptionEdit->setTabChangesFocus(true);
        // Only the editor has a stretch factor, so it takes the height gained when the window
        // grows.
        layout->addWidget(d->descriptionEdit, 10);

        // Needs senderLabel and configureEmailButton, which were created above.
        d->updateSender();
    } else {
        QString text;
        if (d->destination == CustomUrl) {
            // The label shows rich text, so the application's address is escaped both as link
            // target and as visible text. trackerUrl below takes the unescaped form, since it is
            // opened and not displayed.
            text = ovTr("tessel5",
                        "<qt>To submit a bug report, click on the button below. This will open a web browser "
                        "window on <a href=\"%1\">%2</a>.</qt>")
                       .subs(bugAddress.toHtmlEscaped())
                       .subs(bugAddress.toHtmlEscaped())
                       .toString();
            d->trackerUrl = QUrl(bugAddress);
        } else {
            const QString tracker = OvAboutData::frameworkBugTrackerUrl();
            text = ovTr("tessel5",
                        "<qt>To submit a bug report, click on the button below. This will open a web browser "
                        "window on %1 where you will find a form to fill in. The information displayed above "
                        "will be transferred to that server.</qt>")
                       .subs(QStringLiteral("<a href=\"%1\">%1</a>").arg(tracker))
                       .toString();
            d->trackerUrl = d->makerTrackerUrl();
        }
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("webText"));
        OrvanPrivate::SafeText::openLinksSafely(label);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
        label->setWordWrap(true);
        layout->addSpacing(10);
        layout->addWidget(label);
        layout->addSpacing(10);

        OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok),
                          OvGuiItem(d->destination == MakerTracker
                                        ? ovTrc("tessel5", "@action:button", "&Launch Bug Report Wizard").toString()
                                        : ovTrc("tessel5", "@action:button", "&Submit Bug Report").toString(),
                                    QStringLiteral("tools-report-bug")));
    }

    layout->addWidget(buttonBox);
    // Measured last, because the size hint covers only what is already in the layout.
    setMinimumHeight(sizeHint().height() + 20);
}

OvBugReport::~OvBugReport() = default;

// Gives an empty string on the web routes, which have no description field.
QString OvBugReport::messageBody() const
{
    Q_D(const OvBugReport);
    return d->descriptionEdit ? d->descriptionEdit->toPlainText() : QString();
}

// Has no effect on the web routes. On the mail route it replaces what was typed, and closing the
// window then asks before discarding a text that is not empty.
void OvBugReport::setMessageBody(const QString &messageBody)
{
    Q_D(OvBugReport);
    if (d->descriptionEdit)
        d->descriptionEdit->setPlainText(messageBody);
}

// Composes the mail body: lines of facts, an empty line, then the description, closed with a line
// break if it is not empty. For an application named my_app with the default severity, the first
// line is "Package: my-app", followed by Version, "Severity: normal" and OS.
QString OvBugReport::text() const
{
    Q_D(const OvBugReport);
    QString severity;
    for (const QRadioButton *button : d->severityButtons) {
        if (button->isChecked()) {
            severity = button->objectName();
            break;
        }
    }

    QString body = messageBody();
    if (!body.isEmpty() && !body.endsWith(QLatin1Char('\n')))
        body += QLatin1Char('\n');

    // The operating system as the dialog shows it.
    const QString osLine = QLatin1String("OS: ") + d->osText + QLatin1Char('\n');

    const QLocale appLocale;
    // A translation report names the language as its package if the application's language differs
    // from the system's: a German interface on an English system gives "i18n_German". The
    // application then gets a line of its own, and no Severity line is written.
    if (severity == QLatin1String("i18n") && appLocale.language() != QLocale::system().language()) {
        QString language = QLocale::languageToString(appLocale.language());
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString package = QLatin1String("i18n_") + language;
        return QLatin1String("Package: ") + package + QLatin1String("\nApplication: ") + d->applicationName
            + QLatin1String("\nVersion: ") + d->versionText + QLatin1Char('\n') + osLine + QLatin1Char('\n') + body;
    }
    QString appName = d->applicationName;
    appName.replace(QLatin1Char('_'), QLatin1Char('-'));
    return QLatin1String("Package: ") + appName + QLatin1String("\nVersion: ") + d->versionText
        + QLatin1String("\nSeverity: ") + severity + QLatin1Char('\n') + osLine + QLatin1Char('\n') + body;
}

// Runs when the main button is pressed. QDialog::accept() is reached only after the mail helper
// has succeeded; each earlier return leaves the window open with its content, so the user can
// correct the report or try again.
void OvBugReport::accept()
{
    Q_D(OvBugReport);
    if (d->destination != CustomEmail) {
        QDesktopServices::openUrl(d->trackerUrl);
        return;
    }

    if (d->descriptionEdit->toPlainText().isEmpty() || d->subjectEdit->text().isEmpty()) {
        OvMessageBox::error(this, ovTr("tessel5", "You must specify both a subject and a description "
                                                  "before the report can be sent.")
                                      .toString());
        return;
    }

    // Yields -1 if no button is checked, which skips the question below just as the lower
    // severities do.
    const int severity = [d]() {
        for (int i = 0; i < d->severityButtons.size(); ++i) {
            if (d->severityButtons.at(i)->isChecked())
                return i;
        }
        return -1;
    }();
    if (severity == 0 || severity == 1) {
        const QString text = severity == 0
            ? ovTr("tessel5",
                   "<p>You chose the severity <b>Critical</b>. Please note that this severity is intended only for "
                   "bugs that:</p><ul><li>break unrelated software on the system (or the whole system)</li>"
                   "<li>cause serious data loss</li><li>introduce a security hole on the system where the affected "
                   "package is installed</li></ul>\n<p>Does the bug you are reporting cause any of the above "
                   "damage? If it does not, please select a lower severity. Thank you.</p>")
                  .toString()
            : ovTr("tessel5",
                   "<p>You chose the severity <b>Grave</b>. Please note that this severity is intended only for "
                   "bugs that:</p><ul><li>make the package in question unusable or mostly so</li><li>cause data "
                   "loss</li><li>introduce a security hole allowing access to the accounts of users who use the "
                   "affected package</li></ul>\n<p>Does the bug you are reporting cause any of the above damage? "
                   "If it does not, please select a lower severity. Thank you.</p>")
                  .toString();
        if (OvMessageBox::questionTwoActions(this, text, QString(), OvStandardGuiItem::cont(),
                                             OvStandardGuiItem::cancel())
            == OvMessageBox::SecondaryAction)
            return;
    }

    if (!sendBugReport()) {
        // Names the recipient by the same rule as sendBugReport(), with the framework's address in
        // place of an empty one. lastError adds the reason, and is empty if the helper failed
        // without printing anything.
        const QString text = ovTr("tessel5",
                                  "Unable to send the bug report.\nPlease send your report to %1 in another way.")
                                 .subs(d->aboutData.bugAddress().isEmpty() ? OvAboutData::frameworkBugAddress()
                                                                           : d->aboutData.bugAddress())
                                 .toString()
            + QLatin1String("\n\n") + d->lastError;
        OvMessageBox::error(this, text);
        return;
    }

    OvMessageBox::information(this, ovTr("tessel5", "Bug report sent, thank you for your input.").toString());
    QDialog::accept();
}

// Handles closing through the window frame; an ignored event keeps the window open. The flag
// covers only the call to QDialog's handler and is reset afterwards, so that a later reject() asks
// again.
void OvBugReport::closeEvent(QCloseEvent *e)
{
    Q_D(OvBugReport);
    if (!d->mayDiscard()) {
        e->ignore();
        return;
    }
    // QDialog's close runs reject(), which must not ask a second time.
    d->discardConfirmed = true;
    QDialog::closeEvent(e);
    d->discardConfirmed = false;
}

// Reached from the Cancel or Close button, from Escape and from QDialog's close handling; the
// window stays if the user prefers to go on editing.
void OvBugReport::reject()
{
    Q_D(OvBugReport);
    if (d->mayDiscard())
        QDialog::reject();
}

// Runs the mail helper, writes text() to its standard input and waits for it to end; only a normal
// exit with code 0 counts as success. It needs the mail form, because subjectEdit is used without
// a test, and accept() calls it on that route only.
bool OvBugReport::sendBugReport()
{
    Q_D(OvBugReport);
    d->lastError.clear();
    QString recipient = d->aboutData.bugAddress();
    if (recipient.isEmpty())
        recipient = OvAboutData::frameworkBugAddress();

    QString command = QStandardPaths::findExecutable(QStringLiteral("ovsendbugmail"));
    if (command.isEmpty())
        command = OrvanPrivate::HelpSettings::sendBugMailInstallPath();

    // The subject and the recipient reach the helper as separate arguments; no shell is involved.
    QProcess process;
    // Error output joins standard output, so the search for a message below sees both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    const OvEMailSettings settings;
    QStringList arguments{QStringLiteral("--subject"), d->subjectEdit->text(), QStringLiteral("--recipient"),
                          recipient, QStringLiteral("--from"), d->senderAddress()};
    // The option is left out for an empty name, so the helper does not get a blank value.
    const QString realName = settings.getSetting(OvEMailSettings::RealName);
    if (!realName.isEmpty())
        arguments << QStringLiteral("--name") << realName;
    process.start(command, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(processTimeout)) {
        qCCritical(TESSEL_LOG).noquote().nospace() << "Unable to open a pipe to " << command;
        d->lastError = ovTr("tessel5", "The mail helper %1 could not be started: %2")
                           .subs(command)
                           .subs(process.errorString())
                           .toString();
        return false;
    }

    process.write(text().toUtf8());
    // Signals the end of the input once the text is written. A helper that reads until the end
    // would otherwise keep waiting and run into the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(processTimeout)) {
        // A helper that hangs has not sent anything we know of.
        process.kill();
        // Gives the killed process up to a second to end before the QProcess object is destroyed.
        process.waitForFinished(1000);
        d->lastError = ovTr("tessel5", "The mail helper did not finish in time.").toString();
        return false;
    }

    // Checked before the exit code, which means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit) {
        d->lastError = ovTr("tessel5", "The mail helper stopped unexpectedly.").toString();
        return false;
    }
    if (process.exitCode() != 0) {
        QString last;
        // Keeps the last line that is not blank as the helper's own explanation: "connecting",
        // "refused" and an empty line give "refused". The bytesAvailable() test also lets through
        // a final line without a line break.
        while (process.canReadLine() || process.bytesAvailable() > 0) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (!line.isEmpty())
                last = line;
        }
        d->lastError = last;
        return false;
    }
    return true;
}
