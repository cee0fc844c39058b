#include "ovmwsessionmanager_p.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"
#include "ovconfiggui.h"
#include "ovmainwindow.h"
#include "ovmainwindow_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>

#include <algorithm>

namespace OrvanPrivate {

namespace {

OvMWSessionManager *&theManager()
{
    static OvMWSessionManager *manager = nullptr;
    return manager;
}

// Runs while the application object goes away; a later application object gets a new manager.
void deleteManager()
{
    delete theManager();
    theManager() = nullptr;
}

} // namespace

SessionRequest::~SessionRequest() = default;

QtSessionRequest::QtSessionRequest(QSessionManager &manager)
    : m_manager(manager)
{
}

QString QtSessionRequest::sessionId() const
{
    return m_manager.sessionId();
}

QString QtSessionRequest::sessionKey() const
{
    return m_manager.sessionKey();
}

bool QtSessionRequest::allowsInteraction()
{
    return m_manager.allowsInteraction();
}

void QtSessionRequest::cancel()
{
    m_manager.cancel();
}

void QtSessionRequest::setDiscardCommand(const QStringList &command)
{
    m_manager.setDiscardCommand(command);
}

OvMWSessionManager::OvMWSessionManager()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    connect(app, &QGuiApplication::saveStateRequest, this, [this](QSessionManager &manager) {
        QtSessionRequest request(manager);
        saveState(request);
    });
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        QtSessionRequest request(manager);
        commitData(request);
    });
}

OvMWSessionManager::~OvMWSessionManager()
{
    if (theManager() == this)
        theManager() = nullptr;
}

void OvMWSessionManager::ensureExists()
{
    if (theManager() || !QCoreApplication::instance())
        return;
    theManager() = new OvMWSessionManager;
    qAddPostRoutine(deleteManager);
}

OvMWSessionManager *OvMWSessionManager::instance()
{
    return theManager();
}

void OvMWSessionManager::commitData(SessionRequest &request)
{
    if (!request.allowsInteraction())
        return;

    QList<QPointer<OvMainWindow>> agreed;
    const QList<OvMainWindow *> windows = OvMainWindow::memberList();
    for (OvMainWindow *w : windows) {
        QPointer<OvMainWindow> window(w);
        if (window->isHidden())
            continue;
        OvMainWindowPrivate *d = window->d_func();
        const bool autoSave = d->autoSaveSettings;
        const bool letDirty = d->letDirtySettings;

        QCloseEvent event;
        QApplication::sendEvent(window, &event);
        if (!window)
            continue;
        if (!event.isAccepted()) {
            request.cancel();
            // The logout is off: the windows that agreed stay open and ask again when they close.
            for (const QPointer<OvMainWindow> &other : qAsConst(agreed)) {
                if (other)
                    other->d_func()->closeAlreadyAccepted = false;
            }
            return;
        }
        // An accepted close switches auto-saving off for the tear-down, but a trial close leaves the
        // window open, so it goes on saving its settings until it is really closed.
        d->autoSaveSettings = autoSave;
        d->letDirtySettings = letDirty;
        // The close that ends the session is accepted without asking again...
        d->closeAlreadyAccepted = true;
        agreed.append(window);
    }
    // ...unless the user works in the window again first (the session was only saved, or the
    // logout did not happen): then the answer no longer holds, and closing asks again.
    if (!agreed.isEmpty() && !m_watchingInput) {
        qApp->installEventFilter(this);
        m_watchingInput = true;
    }
}

bool OvMWSessionManager::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        if (watched->isWidgetType()) {
            if (auto *window = qobject_cast<OvMainWindow *>(static_cast<QWidget *>(watched)->window()))
                forgetTrialClose(window);
        }
        break;
    default:
        break;
    }
    return false;
}

void OvMWSessionManager::forgetTrialClose(OvMainWindow *window)
{
    window->d_func()->closeAlreadyAccepted = false;
    const QList<OvMainWindow *> windows = OvMainWindow::memberList();
    const bool anyLeft = std::any_of(windows.cbegin(), windows.cend(),
                                     [](OvMainWindow *w) { return w->d_func()->closeAlreadyAccepted; });
    if (!anyLeft) {
        qApp->removeEventFilter(this);
        m_watchingInput = false;
    }
}

void OvMWSessionManager::saveState(SessionRequest &request)
{
    OvConfigGui::setSessionConfig(request.sessionId(), request.sessionKey());
    OvConfig *config = OvConfigGui::sessionConfig();
    if (!config)
        return;

    const QList<OvMainWindow *> windows = OvMainWindow::memberList();
    if (!windows.isEmpty())
        windows.first()->saveGlobalProperties(config);
    int n = 0;
    for (OvMainWindow *window : windows)
        window->savePropertiesInternal(config, ++n);

    OvConfigGroup(config, QStringLiteral("Number")).writeEntry(QStringLiteral("NumberOfWindows"), n);
    config->sync();

    // Discarding the session removes its store.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + config->name();
    if (QFile::exists(path))
        request.setDiscardCommand({QStringLiteral("rm"), path});
}

} // namespace OrvanPrivate
