/*
 * Builds the parts of an about dialog: title, tab pages, tab widget and final layout. A list page
 * joins a model, a view and a delegate; the model belongs to the page and the delegate to the
 * view, so they go with the widget tree. The expected order is to create the tab widget, add the
 * pages, and then call createDialogLayout(), which sizes the window by its contents.
 * deleteItemDelegates() is for the dialog's destructor, while the views are still alive.
 */
#include "ovaboutdialogpages_p.h"

#include "ovaboutapplicationcomponentlistdelegate_p.h"
#include "ovaboutapplicationcomponentmodel_p.h"
#include "ovaboutapplicationlistview_p.h"
#include "ovaboutapplicationpersonlistdelegate_p.h"
#include "ovaboutapplicationpersonmodel_p.h"
#include "ovaboutdata.h"
#include "ovhelpsettings_p.h"
#include "ovlicensedialog_p.h"
#include "ovlocalizedstring.h"
#include "safetext_p.h"
#include "ovtitlewidget.h"
#include "ovwidgetitemdelegate.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace OrvanPrivate
{
namespace AboutDialogPages
{
namespace
{
const Qt::TextInteractionFlags linkFlags =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// Custom text wins over the address, even when it is empty; createPeoplePage() leaves the label
// out in that case. Without custom text, an empty address or the framework's own leads to the
// framework's tracker, and any other address is linked itself.
QString bugReportText(const QString &bugAddress, bool customAuthorTextEnabled, const QString &customAuthorRichText)
{
    if (customAuthorTextEnabled)
        return SafeText::withoutResources(customAuthorRichText);
    if (bugAddress.isEmpty() || bugAddress == OvAboutData::frameworkBugAddress()) {
        const QString tracker = OvAboutData::frameworkBugTrackerUrl();
        return ovTrc("tessel5", "Reference to website", "Please use %1 to report bugs.\n")
            .subs(SafeText::link(tracker))
            .toString();
    }
    QUrl url(bugAddress);
    // A bare mail address parses without a scheme and becomes a mailto link, while a web address
    // keeps the scheme it has.
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("mailto"));
    return ovTrc("tessel5", "Reference to email address", "Please report bugs to %1.\n")
        .subs(SafeText::link(url.toString(), bugAddress))
        .toString();
}
} // namespace

QWidget *createTitleWidget(const QIcon &icon, const QString &displayName, const QString &version, QWidget *parent)
{
    auto *title = new OvTitleWidget(parent);
    title->setObjectName(QStringLiteral("titleWidget"));
    title->setIconSize(QSize(48, 48));
    title->setIcon(icon, OvTitleWidget::ImageLeft);
    // The two-argument form of arg() replaces both places in one pass, so a "%2" within the
    // display name is not taken for a placeholder. The version is put into its translated phrase
    // first and the whole phrase is escaped after that.
    title->setText(QStringLiteral("<html><font size=\"5\">%1</font><br />%2</html>")
                       .arg(SafeText::escaped(displayName),
                            SafeText::escaped(
                                ovTrc("tessel5", "Version version-number", "Version %1").subs(version).toString())),
                   Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

QWidget *createAboutPage(const QString &shortDescription, const QString &otherText, const QString &copyright,
                         const QString &homepage, const QList<OvAboutLicense> &licenses, QWidget *dialog,
                         bool otherTextIsRich)
{
    // Every field is plain text but the application's own rich "other text"; the home page is a
    // link only when it is a web or mail address, and escaped either way.
    const bool rich = otherTextIsRich && Qt::mightBeRichText(otherText);
    // Markup is kept only when the caller allows it and the text looks like rich text; otherwise
    // the text is escaped like the other fields.
    const QString other = rich ? otherText : otherText.toHtmlEscaped();
    QString text = shortDescription.toHtmlEscaped() + QLatin1Char('\n');
    if (!otherText.isEmpty())
        text += QLatin1Char('\n') + other + QLatin1Char('\n');
    if (!copyright.isEmpty())
        text += QLatin1Char('\n') + copyright.toHtmlEscaped() + QLatin1Char('\n');
    if (!homepage.isEmpty())
        text += QLatin1Char('\n') + SafeText::link(homepage) + QLatin1Char('\n');
    // Trimming has to come before the replacement: it removes white space, and breaks already
    // turned into tags would stay at the ends.
    text = text.trimmed();
    text.replace(QLatin1Char('\n'), QLatin1String("<br />"));
    if (rich)
        text = SafeText::withoutResources(text);

    // Made without a parent; the tab widget takes ownership when the page is added. The dialog
    // argument serves only the licence windows below.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("aboutPage"));
    auto *label = new QLabel(page);
    label->setObjectName(QStringLiteral("aboutText"));
    label->setWordWrap(true);
    // Set explicitly because the label would otherwise guess the format, and text that has escaped
    // characters but no tags could be shown with its entities spelled out.
    label->setTextFormat(Qt::RichText);
    SafeText::openLinksSafely(label);
    label->setText(text);
    label->setTextInteractionFlags(linkFlags);

    auto *layout = new QVBoxLayout(page);
    // Together with the stretch at the end, this keeps the text and licence links vertically
    // centred in the page.
    layout->addStretch();
    layout->addWidget(label);
    for (int i = 0; i < licenses.size(); ++i) {
        const OvAboutLicense license = licenses.at(i);
        auto *licenseLabel = new QLabel(page);
        licenseLabel->setObjectName(QStringLiteral("licenseLink"));
        // The index is only there to give the link a target. The click handler ignores it, since
        // each label's handler holds its own licence.
        licenseLabel->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(QString::number(i),
                                       ovTr("tessel5", "License: %1")
                                           .subs(license.name(OvAboutLicense::FullName))
                                           .toString()));
        licenseLabel->setTextInteractionFlags(linkFlags);
        // The licence is captured by value because the loop variable is gone by the time the link
        // is clicked. With the dialog as context object, the connection ends when the dialog does.
        // show() returns at once, so the about dialog stays usable, and each click makes a new
        // window.
        QObject::connect(licenseLabel, &QLabel::linkActivated, dialog, [license, dialog]() {
            auto *viewer = new OvLicenseDialog(license, dialog);
            viewer->show();
        });
        layout->addWidget(licenseLabel);
    }
    layout->addStretch();
    return page;
}

QWidget *createComponentsPage(const QList<OvAboutComponent> &components, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("componentsPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    // The names of the application's components are plain text; the entries below are the library's.
    QList<OvAboutComponent> all;
    for (const OvAboutComponent &component : components) {
        all.append(OvAboutComponent(SafeText::escaped(component.name()), component.description(),
                                    component.version(), component.webAddress(), component.license()));
    }
    // This name carries markup of its own, so names in this list are treated as rich text; that is
    // why the platform name is escaped before it goes in. The library's own entries follow the
    // application's.
    all.append(OvAboutComponent(ovTr("tessel5", "The <em>%1</em> windowing system")
                                    .subs(SafeText::escaped(QGuiApplication::platformName()))
                                    .toString(),
                                QString(), QString(), QString(), OvAboutLicense::Unknown));
    // qVersion() reports the Qt library loaded at run time and QT_VERSION_STR the one compiled
    // against; they can differ when Qt is updated without a rebuild.
    all.append(OvAboutComponent(ovTr("tessel5", "Qt").toString(), QString(),
                                ovTr("tessel5", "%1 (built against %2)")
                                    .subs(QString::fromLatin1(qVersion()))
                                    .subs(QStringLiteral(QT_VERSION_STR))
                                    .toString(),
                                HelpSettings::qtSite(), OvAboutLicense::Unknown));
    all.append(OvAboutComponent(ovTr("tessel5", "Orvan Frameworks").toString(), QString(),
                                HelpSettings::frameworkVersion(), HelpSettings::developerPages(),
                                OvAboutLicense::Unknown));

    auto *model = new OvAboutApplicationComponentModel(all, page);
    auto *view = new OvAboutApplicationListView(page);
    view->setObjectName(QStringLiteral("componentsList"));
    view->setModel(model);
    // Neither setModel() nor setItemDelegate() takes ownership, so both objects need a parent.
    // Being a child of the view also puts the delegate where deleteItemDelegates() can find it.
    auto *delegate = new OvAboutApplicationComponentListDelegate(view, view);
    view->setItemDelegate(delegate);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(view);
    return page;
}

// The same page serves all three kinds of people. Authors can have a bug report text above the
// list and translators a team text below it; the bug address and custom text have no effect for
// the other kinds.
QWidget *createPeoplePage(PeopleKind kind, const QList<OvAboutPerson> &people, const QString &bugAddress,
                          bool customAuthorTextEnabled, const QString &customAuthorRichText, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(kind == Authors ? QStringLiteral("authorsPage")
                                        : kind == Credits ? QStringLiteral("creditsPage")
                                                          : QStringLiteral("translatorsPage"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    // The label is left out in just one case: custom text is enabled but empty, which lets an
    // application show no bug report line at all.
    if (kind == Authors && (!customAuthorTextEnabled || !customAuthorRichText.isEmpty())) {
        auto *bugLabel = new QLabel(page);
        bugLabel->setObjectName(QStringLiteral("bugReportLabel"));
        bugLabel->setContentsMargins(4, 2, 0, 4);
        SafeText::openLinksSafely(bugLabel);
        bugLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        bugLabel->setText(bugReportText(bugAddress, customAuthorTextEnabled, customAuthorRichText));
        layout->addWidget(bugLabel);
    }

    auto *model = new OvAboutApplicationPersonModel(people, page);

    auto *photos = new QCheckBox(page);
    photos->setObjectName(QStringLiteral("showAvatarsCheckBox"));
    photos->setText(ovTr("tessel5", "Show author photos").toString());
    photos->setToolTip(ovTr("tessel5", "Enabling this will fetch images from an online location").toString());
    // The box is offered only when at least one person has an online user name, and the connection
    // below keeps that up to date if the model's answer changes.
    photos->setVisible(model->hasAnyAvatars());
    QObject::connect(model, &OvAboutApplicationPersonModel::hasAnyAvatarsChanged, photos,
                     [photos, model]() { photos->setVisible(model->hasAnyAvatars()); });
    // Photos stay off until the user ticks the box: it starts unchecked, which matches the model's
    // initial setting. Both checked and partially checked count as on.
    QObject::connect(photos, &QCheckBox::stateChanged, model,
                     [model](int state) { model->setShowRemoteAvatars(state != Qt::Unchecked); });
    layout->addWidget(photos);

    auto *view = new OvAboutApplicationListView(page);
    view->setObjectName(kind == Authors ? QStringLiteral("authorsList")
                                        : kind == Credits ? QStringLiteral("creditsList")
                                                          : QStringLiteral("translatorsList"));
    // The person delegate casts view->model() to the person model, so that model must be set here
    // directly. With a proxy in between, the cast would give null and no photos would be drawn.
    view->setModel(model);
    auto *delegate = new OvAboutApplicationPersonListDelegate(view, view);
    view->setItemDelegate(delegate);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(view);

    if (kind == Translators) {
        const QString team = OvAboutData::aboutTranslationTeam();
        if (!team.isEmpty()) {
            auto *teamLabel = new QLabel(page);
            teamLabel->setObjectName(QStringLiteral("translationTeamLabel"));
            teamLabel->setContentsMargins(4, 2, 4, 4);
            teamLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
            teamLabel->setWordWrap(true);
            SafeText::openLinksSafely(teamLabel);
            teamLabel->setText(team);
            layout->addWidget(teamLabel);
        }
    }
    return page;
}

// The count selects the plural form: 1 gives "Author" and 3 gives "Authors", or whatever forms the
// translation has.
QString authorsTabTitle(int count)
{
    return ovTrcp("tessel5", "@title:tab", "Author", "Authors").subs(count).toString();
}

QTabWidget *createTabWidget(QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    // Without scroll buttons the tab bar asks for the width of all its tabs, so they widen the
    // window instead of being scrolled out of sight.
    tabs->setUsesScrollButtons(false);
    return tabs;
}

// Tabs appear in the order authors, credits, translators, and an empty list gets no tab. The
// dialog relies on this to hide the translators. The empty address and false flag passed for the
// latter two are placeholders that their pages do not read.
void addPeopleTabs(QTabWidget *tabs, const PeopleLists &people, QWidget *parent)
{
    if (!people.authors.isEmpty()) {
        tabs->addTab(createPeoplePage(Authors, people.authors, people.bugAddress, people.customAuthorTextEnabled,
                                      people.customAuthorRichText, parent),
                     authorsTabTitle(people.authors.size()));
    }
    if (!people.credits.isEmpty()) {
        tabs->addTab(createPeoplePage(Credits, people.credits, QString(), false, QString(), parent),
                     ovTrc("tessel5", "@title:tab", "Thanks To").toString());
    }
    if (!people.translators.isEmpty()) {
        tabs->addTab(createPeoplePage(Translators, people.translators, QString(), false, QString(), parent),
                     ovTrc("tessel5", "@title:tab", "Translation").toString());
    }
}

void createDialogLayout(QDialog *dialog, QWidget *titleWidget, QTabWidget *tabWidget)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(titleWidget);
    layout->addWidget(tabWidget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // The Close button has the reject role, so pressing it ends the dialog through reject().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // The lists need room to be read; the layout alone would make the window as small as it can be.
    const QFontMetrics metrics(dialog->font());
    const QSize hint = dialog->sizeHint();
    dialog->resize(qMax(hint.width(), 70 * metrics.averageCharWidth()), qMax(hint.height(), 30 * metrics.lineSpacing()));
}

// The search is recursive, so it reaches delegates that are children of views deep inside the
// tabs. A deleted delegate leaves its parent's child list, so the view does not delete it a second
// time later.
void deleteItemDelegates(QDialog *dialog)
{
    const QList<OvWidgetItemDelegate *> delegates = dialog->findChildren<OvWidgetItemDelegate *>();
    qDeleteAll(delegates);
}
} // namespace AboutDialogPages
} // namespace OrvanPrivate
