// Internal header, not part of the public API.
#ifndef OVMWSESSIONMANAGER_P_H
#define OVMWSESSIONMANAGER_P_H

#include "tessel_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QSessionManager;
class OvMainWindow;

namespace OrvanPrivate {

/**
 * What the session handling needs of the desktop's session manager. The application's
 * QSessionManager is reached through it, so the same steps also run against a stand-in.
 */
class TESSEL_TESTS_EXPORT SessionRequest
{
public:
    virtual ~SessionRequest();
    virtual QString sessionId() const = 0;
    virtual QString sessionKey() const = 0;
    virtual bool allowsInteraction() = 0;
    virtual void cancel() = 0;
    virtual void setDiscardCommand(const QStringList &command) = 0;
};

/// SessionRequest over the QSessionManager that Qt hands to the application's session signals.
class TESSEL_TESTS_EXPORT QtSessionRequest : public SessionRequest
{
public:
    explicit QtSessionRequest(QSessionManager &manager);
    QString sessionId() const override;
    QString sessionKey() const override;
    bool allowsInteraction() override;
    void cancel() override;
    void setDiscardCommand(const QStringList &command) override;

private:
    QSessionManager &m_manager;
};

/**
 * Connects the main windows to the application's session signals: on commitDataRequest every
 * visible window is asked whether it may close, on saveStateRequest every window writes itself into
 * the session store. One object per process, made with the first main window.
 */
class TESSEL_TESTS_EXPORT OvMWSessionManager : public QObject
{
    Q_OBJECT

public:
    OvMWSessionManager();
    ~OvMWSessionManager() override;

    /// Makes the process-wide object unless it exists; it lives until the application ends.
    static void ensureExists();
    /// The process-wide object; null before the first main window.
    static OvMWSessionManager *instance();

    /**
     * The trial close before a logout: asks each visible main window in turn, and cancels the
     * logout at the first that refuses. Does nothing when the user may not be asked.
     */
    void commitData(SessionRequest &request);
    /// Writes every main window into the session store of the request's session id and key.
    void saveState(SessionRequest &request);

    /// Watches the user's input while windows hold the answer of a trial close.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void forgetTrialClose(OvMainWindow *window);
    bool m_watchingInput = false;
};

} // namespace OrvanPrivate

#endif
