/*
 * Builds a fixed information window entirely in the constructor: a heading, an illustration beside
 * four tabs of rich text, and a Close button. Each tab page is a label from textLabel(), which
 * gives the pages the same margin, wrapping and link handling, while the constructor supplies the
 * translated text and fills its link placeholders from HelpSettings and OvAboutData. Nothing is
 * updated afterwards, so the dialog keeps no data of its own and leaves its widgets to Qt's parent
 * ownership.
 */
#include "ovaboutorvandialog_p.h"

#include "ovaboutdata.h"
#include "ovhelpsettings_p.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovtitlewidget.h"
#include "safetext_p.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace OrvanPrivate
{
namespace
{
// Makes one tab page. The parent passed in is a first owner: QTabWidget::addTab() later moves the
// label into the tab widget, which then deletes it. The texts show as rich text because they begin
// with an html tag, which QLabel's automatic format detection recognizes.
QLabel *textLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setMargin(10);
    // The pages differ in length but share one height; without this, shorter texts would be
    // centred vertically.
    label->setAlignment(Qt::AlignTop);
    label->setWordWrap(true);
    SafeText::openLinksSafely(label);
    // Makes the text selectable and lets links be followed with the mouse and the keyboard.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setText(text);
    return label;
}
} // namespace

OvAboutOrvanDialog::OvAboutOrvanDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ovTrc("tessel5", "@title:window", "About Orvan").toString());

    auto *title = new OvTitleWidget(this);
    title->setObjectName(QStringLiteral("titleWidget"));
    // The translated slogan lands inside the html and font tags, so a character such as < in it
    // would count as markup.
    title->setText(QStringLiteral("<html><font size=\"5\">%1</font></html>")
                       .arg(ovTr("tessel5", "Orvan - Be Free!").toString()),
                   Qt::AlignLeft | Qt::AlignVCenter);
    title->setIconSize(QSize(48, 48));
    title->setIcon(OvIconLoader::global()->loadIcon(QStringLiteral("orvan")), OvTitleWidget::ImageLeft);

    // The subs() calls go by placeholder number: the first fills %1, the second %2, and the third
    // both places of %3. Reordering them would swap the links.
    QLabel *about = textLabel(
        ovTr("tessel5",
             "<html><b>Orvan</b> is a world-wide community of software engineers, artists, writers, "
             "translators and creators who are committed to <a href=\"%1\">Free Software</a> development. "
             "The community makes a desktop environment, the frameworks applications are built on, "
             "and many applications for communication, work, education and entertainment.<br /><br />"
             "Orvan is a cooperative enterprise in which no single entity controls the efforts or products "
             "to the exclusion of others. Everyone is welcome to join and contribute, "
             "<a href=\"%2\">including you</a>.<br /><br />"
             "Visit <a href=\"%3\">%3</a> for more information about the Orvan community and its software.</html>")
            .subs(HelpSettings::freeSoftwarePage())
            .subs(HelpSettings::getInvolvedPage())
            .subs(HelpSettings::makerHomePage())
            .toString(),
        QStringLiteral("aboutLabel"), this);

    // %1 is both the link target and the visible text, so one subs() call keeps the two identical.
    QLabel *report = textLabel(
        ovTr("tessel5",
             "<html>Software can always be improved, and the Orvan team is ready to do so. However, you - the "
             "user - must tell us when something does not work as expected or could be done better.<br /><br />"
             "Orvan has a bug tracking system. Visit <a href=\"%1\">%1</a> or use the \"Report Bug...\" dialog "
             "from the \"Help\" menu to report bugs.<br /><br />"
             "If you have a suggestion for improvement then you are welcome to use the bug tracking system to "
             "register your wish. Make sure you use the severity called \"Wishlist\".</html>")
            .subs(OvAboutData::frameworkBugTrackerUrl())
            .toString(),
        QStringLiteral("reportLabel"), this);

    QLabel *join = textLabel(
        ovTr("tessel5",
             "<html>You do not have to be a software developer to be a member of the Orvan team. You can join "
             "the language teams that translate program interfaces. You can provide graphics, themes, sounds, "
             "and improved documentation. You decide!<br /><br />"
             "Visit <a href=\"%1\">%1</a> for information on some projects in which you can "
             "participate.<br /><br />"
             "If you need more information or documentation, then a visit to <a href=\"%2\">%2</a> will provide "
             "you with what you need.</html>")
            .subs(HelpSettings::getInvolvedPage())
            .subs(HelpSettings::developerPages())
            .toString(),
        QStringLiteral("joinLabel"), this);

    QLabel *support = textLabel(
        ovTr("tessel5",
             "<html>Orvan software is and will always be available free of charge, however creating it is not "
             "free.<br /><br />"
             "To support its development the Orvan community has formed a non-profit association, which "
             "represents the community in legal and financial matters. See <a href=\"%1\">%1</a> for "
             "information on the association.<br /><br />"
             "The Orvan community benefits from many kinds of contributions, including financial ones. We use "
             "the funds to reimburse members and others for expenses they incur when contributing. Further "
             "funds are used for legal support and organizing conferences and meetings.<br /><br />"
             "We would like to encourage you to support our efforts with a financial donation, using one of the "
             "ways described at <a href=\"%2\">%2</a>.<br /><br />Thank you very much in advance for your "
             "support.</html>")
            .subs(HelpSettings::associationSite())
            .subs(HelpSettings::donationPage())
            .toString(),
        QStringLiteral("supportLabel"), this);
    // A wrapping label could otherwise be squeezed below its preferred size. This must follow the
    // text, on which the hint depends, and it also sets a lower bound for the whole tab widget,
    // whose minimum size covers its largest page.
    support->setMinimumSize(support->sizeHint());

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    // Without scroll buttons the tab bar asks for room for all four titles instead of hiding some.
    tabs->setUsesScrollButtons(false);
    tabs->addTab(about, ovTrc("tessel5", "@title:tab About Orvan", "&About").toString());
    tabs->addTab(report, ovTrc("tessel5", "@title:tab", "&Report Bugs or Wishes").toString());
    tabs->addTab(join, ovTrc("tessel5", "@title:tab", "&Join Orvan").toString());
    tabs->addTab(support, ovTrc("tessel5", "@title:tab", "&Support Orvan").toString());

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("illustration"));
    // QIcon fits the drawing into a box of 150 by 250. If the SVG cannot be loaded, the pixmap is
    // null and the label stays empty, without an error.
    image->setPixmap(QIcon(QStringLiteral(":/tessel5/aboutorvan.svg")).pixmap(150, 250));

    auto *middle = new QHBoxLayout;
    middle->addWidget(image);
    middle->addWidget(tabs);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so a click on it arrives through this signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(middle);
    layout->addWidget(buttons);
}

OvAboutOrvanDialog::~OvAboutOrvanDialog() = default;
} // namespace OrvanPrivate
