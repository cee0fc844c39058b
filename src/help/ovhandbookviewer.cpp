#include "ovhandbookviewer_p.h"

#include "ovaboutdata.h"
#include "oviconloader.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#else
#include <QStringDecoder>
#endif
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

namespace OrvanPrivate
{
namespace
{
// Pages are read as UTF-8 unless they declare another charset; QTextBrowser alone would take
// every page without a declaration for Latin-1.
class HandbookBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || resource.userType() != QMetaType::QByteArray)
            return resource;
        const QByteArray data = resource.toByteArray();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        return QTextCodec::codecForHtml(data, QTextCodec::codecForName("UTF-8"))->toUnicode(data);
#else
        QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringConverter::Utf8);
        return QString(decoder.decode(data));
#endif
    }
};

// Null before the first registration and after the application object has deleted its handler;
// installUrlHandler() then makes another for the current application object.
QPointer<OvHandbookUrlHandler> &urlHandler()
{
    static QPointer<OvHandbookUrlHandler> handler;
    return handler;
}

QPointer<OvHandbookViewer> &viewerWindow()
{
    static QPointer<OvHandbookViewer> viewer;
    return viewer;
}

// Folders below "help/" to look in, most wanted first: the user's languages, then the plain folder.
QStringList languageFolders()
{
    QStringList folders;
    const QStringList languages = QLocale().uiLanguages();
    // Taken by value because the tag is rewritten in the loop.
    for (QString language : languages) {
        // QLocale writes tags with hyphens, the folders use underscores: "pt-BR" is looked up as
        // "pt_BR".
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (!folders.contains(language))
            folders.append(language);
        // The bare language follows directly after its regional form, ahead of the user's next
        // language: "pt_BR", then "pt". When the tag has no underscore, cut is -1 and there is
        // nothing to shorten.
        const int cut = language.indexOf(QLatin1Char('_'));
        if (cut > 0 && !folders.contains(language.left(cut)))
            folders.append(language.left(cut));
    }
    // The empty name stands for "help/" itself and comes last, so untranslated pages are used only
    // when no language folder has the page.
    folders.append(QString());
    return folders;
}

// A page name that stays inside the handbook: plain path segments, no "..", no absolute path.
bool isSafePage(const QString &page)
{
    if (page.isEmpty() || page.startsWith(QLatin1Char('/')) || page.contains(QLatin1Char('\\')))
        return false;
    const QStringList segments = page.split(QLatin1Char('/'));
    // Splitting keeps empty parts, so "a//b.html" and "a/" are refused here along with
    // "../b.html".
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

QString componentName()
{
    const QString component = OvAboutData::applicationData().componentName();
    return component.isEmpty() ? QCoreApplication::applicationName() : component;
}

// Whether the desktop names a program for "help:" URLs (a help centre).
bool desktopHandlesHelpUrls()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString mime = QStringLiteral("x-scheme-handler/help=");
    QStringList files;
    const QStringList configDirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &dir : configDirs)
        files << dir + QLatin1String("/mimeapps.list");
    const QStringList appDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &dir : appDirs)
        files << dir + QLatin1String("/mimeapps.list") << dir + QLatin1String("/mimeinfo.cache");
    // The first file with a matching line decides. Files that cannot be opened are skipped, since
    // a system seldom has all of them.
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream stream(&file);
        QString line;
        while (stream.readLineInto(&line)) {
            // The size check ignores an entry with nothing after the equals sign, which names no
            // program.
            if (line.startsWith(mime) && line.size() > mime.size())
                return true;
        }
    }
    return false;
#else
    // There are no such lists to read here, so the answer is yes: openUrl() then tries the system
    // first and falls back to the viewer when that fails.
    return true;
#endif
}

// Runs when the application object is made, before the application registers handlers of its own.
void registerHandbookHandler()
{
    OvHandbookViewer::installUrlHandler();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHandbookHandler)

OvHandbookViewer::OvHandbookViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("handbookViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt adds the application's name to the title.
    setWindowTitle(ovTrc("tessel5", "@title:window", "Handbook").toString());

    m_browser = new HandbookBrowser(this);
    m_browser->setObjectName(QStringLiteral("handbookBrowser"));
    m_browser->setOpenExternalLinks(true);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("handbookToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = toolBar->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("go-previous")),
                                       ovTrc("tessel5", "@action:button Go back in the handbook", "&Back").toString());
    back->setObjectName(QStringLiteral("backAction"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *forward = toolBar->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("go-next")),
                                          ovTrc("tessel5", "@action:button Go forward in the handbook", "&Forward")
                                              .toString());
    forward->setObjectName(QStringLiteral("forwardAction"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction *home = toolBar->addAction(OvIconLoader::global()->loadIcon(QStringLiteral("go-home")),
                                       ovTrc("tessel5", "@action:button Go to the handbook's start page", "&Contents")
                                           .toString());
    home->setObjectName(QStringLiteral("homeAction"));
    connect(home, &QAction::triggered, m_browser, &QTextBrowser::home);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("closeAction"));
    closeAction->setShortcut(QKeySequence::Cancel);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    resize(720, 600);
}

OvHandbookViewer::~OvHandbookViewer() = default;

void OvHandbookViewer::setSource(const QUrl &source)
{
    m_browser->setSource(source);
}

QUrl OvHandbookViewer::source() const
{
    return m_browser->source();
}

QTextBrowser *OvHandbookViewer::browser() const
{
    return m_browser;
}

// Reduces the URL to a relative page name, then tries that name in each language folder. With the
// component "mail", "help:/mail/setup.html" becomes "setup.html", while "help:/mail" and "help:/"
// both become "index.html".
QUrl OvHandbookViewer::handbookPage(const QUrl &helpUrl)
{
    const QString component = componentName();
    QString page = helpUrl.path();
    while (page.startsWith(QLatin1Char('/')))
        page.remove(0, 1);
    // The slash is part of the comparison so that, for the component "mail", a page such as
    // "mailer/a.html" keeps its folder.
    if (!component.isEmpty() && page.startsWith(component + QLatin1Char('/')))
        page = page.mid(component.size() + 1);
    else if (page == component)
        page.clear();
    if (page.isEmpty())
        page = QStringLiteral("index.html");
    // Checked after the component is cut off, because the cut can expose a leading slash:
    // "mail//a.html" leaves "/a.html", which is refused.
    if (!isSafePage(page))
        return QUrl();

    const QStringList folders = languageFolders();
    // The folder order outranks the place: a German page in the resources wins over a plain page
    // on disk. Within one folder the data directories come first, then the component's resources,
    // then the resource root.
    for (const QString &folder : folders) {
        const QString relative = QLatin1String("help/") + (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + page;
        const QString found = QStandardPaths::locate(QStandardPaths::AppDataLocation, relative);
        if (!found.isEmpty())
            return QUrl::fromLocalFile(found);
        const QString inComponent = QLatin1String(":/") + component + QLatin1Char('/') + relative;
        // Resource paths start with ":/", so putting "qrc" in front gives a "qrc:/" URL that the
        // text browser can load.
        if (!component.isEmpty() && QFileInfo::exists(inComponent))
            return QUrl(QLatin1String("qrc") + inComponent);
        const QString inRoot = QLatin1String(":/") + relative;
        if (QFileInfo::exists(inRoot))
            return QUrl(QLatin1String("qrc") + inRoot);
    }
    return QUrl();
}

void OvHandbookViewer::showHandbook(const QUrl &helpUrl)
{
    const QUrl page = handbookPage(helpUrl);
    QWidget *parent = QApplication::activeWindow();
    if (!page.isValid()) {
        // Not modal: the request may come from anywhere, also from code that cannot wait for an answer.
        OvMessageBox::sorry(parent, ovTr("tessel5", "The handbook of %1 could not be found.")
                                        .subs(QGuiApplication::applicationDisplayName())
                                        .toString(),
                            QString(), OvMessageBox::Options(OvMessageBox::Notify | OvMessageBox::NoExec));
        return;
    }
    QPointer<OvHandbookViewer> &viewer = viewerWindow();
    // Made without a parent, so the handbook stays open when the window that asked for it closes.
    if (!viewer)
        viewer = new OvHandbookViewer;
    // An open viewer just moves to the new page, and its Back action still leads to the earlier
    // one.
    viewer->setSource(page);
    viewer->show();
    // show() does nothing for a window that is already visible, so raising and activating bring it
    // in front of the others.
    viewer->raise();
    viewer->activateWindow();
}

void OvHandbookViewer::installUrlHandler()
{
    QPointer<OvHandbookUrlHandler> &handler = urlHandler();
    // Owned by the application object. Repeated calls reuse the same handler and only register it
    // again.
    if (!handler)
        handler = new OvHandbookUrlHandler(QCoreApplication::instance());
    // Replaces whatever handler the scheme had. The method is looked up by name at run time, so
    // renaming the slot or changing its argument breaks this without a compile error.
    QDesktopServices::setUrlHandler(QStringLiteral("help"), handler, "openUrl");
}

OvHandbookUrlHandler::~OvHandbookUrlHandler()
{
    // The handler lives as long as the application object, so this runs at its end, when no
    // application handler that replaced it can be in use any more.
    QDesktopServices::unsetUrlHandler(QStringLiteral("help"));
}

void OvHandbookUrlHandler::openUrl(const QUrl &url)
{
    // The startup function also runs in programs without widgets, where neither the viewer nor a
    // message box could be created.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (desktopHandlesHelpUrls()) {
        // Let the desktop's help centre have it; this handler steps aside for the one call.
        QDesktopServices::unsetUrlHandler(QStringLiteral("help"));
        // With the handler still registered, this call would be directed back to this slot instead
        // of reaching the desktop.
        const bool opened = QDesktopServices::openUrl(url);
        // Restored before the result is looked at, so a failed launch leaves the handler in place
        // too.
        QDesktopServices::setUrlHandler(QStringLiteral("help"), this, "openUrl");
        if (opened)
            return;
    }
    // Reached when no help centre is named or when it could not be started.
    OvHandbookViewer::showHandbook(url);
}
} // namespace OrvanPrivate
