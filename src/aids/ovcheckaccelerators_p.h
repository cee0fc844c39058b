// Internal header, not part of the public API.
#ifndef OVCHECKACCELERATORS_P_H
#define OVCHECKACCELERATORS_P_H

#include "tessel_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QDialog;
class QMouseEvent;
class QTextBrowser;
class QWidget;

namespace OrvanPrivate {

/**
 * Reads the "Development" group of the application's configuration once the event loop runs (after
 * main() could name the application) and makes the accelerator checker when any of its aids is on.
 */
class TESSEL_TESTS_EXPORT OvCheckAcceleratorsInitializer : public QObject
{
    Q_OBJECT

public:
    explicit OvCheckAcceleratorsInitializer(QObject *parent = nullptr);

public Q_SLOTS:
    /// Creates the checker as a child of the application object when it is wanted; then goes away.
    void initiateIfNeeded();
};

/**
 * A developer aid watching the whole application: re-assigns the accelerators of the active window
 * shortly after its layout changes, shows a report of what it changed on a configured key, and on a
 * middle click copies the text of the widget under the mouse to the clipboard or hands it to a
 * configured command.
 */
class TESSEL_TESTS_EXPORT OvCheckAccelerators : public QObject
{
    Q_OBJECT

public:
    /**
     * Watches @p parent's events (the application object's, so every event of the application).
     * @p key is the key with its modifiers that shows the report, 0 for none.
     */
    OvCheckAccelerators(QObject *parent, int key, bool autoCheck, bool copyWidgetText);
    ~OvCheckAccelerators() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The report of a check from the texts of OvAcceleratorManager::last_manage(); empty when all are.
    static QString reportText(const QString &added, const QString &changed, const QString &removed);
    /**
     * The program and arguments a copy command runs for @p text: the command is split like a
     * command line (quotes group words), then "%1" in each argument becomes the text and "%2" the
     * application's translation domain. The text is always one argument and never reaches a shell.
     */
    static QStringList copyCommandLine(const QString &command, const QString &text, const QString &domain);

    /// The report dialog while it is open.
    QDialog *reportDialog() const;

private Q_SLOTS:
    void autoCheckSlot();
    void slotDisableCheck(bool on);

private:
    // A check the developer asked for by the report key says so even when nothing needed changing.
    void checkAccelerators(bool automatic, bool requested = false);
    bool copyWidgetText(QWidget *receiver, QMouseEvent *event);

    int m_key;
    bool m_block = false;
    bool m_alwaysShow = false;
    bool m_autoCheck;
    bool m_copyWidgetText;
    QString m_copyWidgetTextCommand;
    QTimer m_autoCheckTimer;
    QPointer<QDialog> m_reportDialog;
    QTextBrowser *m_reportView = nullptr;
};

} // namespace OrvanPrivate

#endif
