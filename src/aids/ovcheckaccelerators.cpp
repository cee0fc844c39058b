/*
 * Keeps accelerators unique in the active window and reports what it changed, and lets a middle
 * click copy a widget's text. startUp(), called while the application object is constructed,
 * queues an initializer, which reads the settings, creates the checker if an aid is on and deletes
 * itself. The checker then filters the events of the application object: layout changes arm a
 * short timer, the report key checks at once, and a middle click goes to copyWidgetText(). m_block
 * is set around each check, so events arriving during one are ignored.
 */
#include "ovcheckaccelerators_p.h"
#include "qtcompat_p.h"

#include "ovacceleratormanager.h"
#include "ovconfiggroup.h"
#include "ovlocalizedstring.h"
#include "ovsharedconfig.h"
#include "tessellogging_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace OrvanPrivate {

namespace {

// Set once startUp() has run without an application object under construction. It stays set for
// the rest of the process, so later calls return at once.
bool &skipStartup()
{
    static bool skip = false;
    return skip;
}

OvConfigGroup developmentGroup()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Development"));
}

// Fills "%1" and "%2" in one pass, so that a "%2" inside the text is not replaced in turn.
QString substitute(const QString &argument, const QString &text, const QString &domain)
{
    // Replaced text goes straight to the result and is not scanned again: "%1-%2" with text "a%2"
    // and domain "d" gives "a%2-d". A "%" at the end or before any other character is copied as it
    // is, so "%%1" gives "%" followed by the text.
    QString result;
    for (int i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        if (c == QLatin1Char('%') && i + 1 < argument.size()) {
            const QChar n = argument.at(i + 1);
            if (n == QLatin1Char('1') || n == QLatin1Char('2')) {
                result += n == QLatin1Char('1') ? text : domain;
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// Qt's key code of a key event with the modifiers that can be part of a shortcut.
int keyWithModifiers(const QKeyEvent *event)
{
    // Other modifier bits, such as the keypad one, are dropped, because the result is compared for
    // equality with the configured key.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return event->key() | int(modifiers);
}

} // namespace

void startUp();

// Creates the initializer only while the application object is being constructed and already has
// an event dispatcher, which the queued call needs. Otherwise it sets the flag, and the process
// runs without a checker.
void startUp()
{
    if (skipStartup())
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QCoreApplication::startingUp() && app->eventDispatcher()) {
        auto *initializer = new OvCheckAcceleratorsInitializer(app);
        QMetaObject::invokeMethod(initializer, "initiateIfNeeded", Qt::QueuedConnection);
    } else {
        skipStartup() = true;
    }
}

OvCheckAcceleratorsInitializer::OvCheckAcceleratorsInitializer(QObject *parent)
    : QObject(parent)
{
}

void OvCheckAcceleratorsInitializer::initiateIfNeeded()
{
    const OvConfigGroup cg = developmentGroup();
    const QString sequenceText = cg.readEntry("CheckAccelerators", QString()).trimmed();
    int key = 0;
    if (!sequenceText.isEmpty()) {
        // Only the first key combination of the first sequence counts: "Ctrl+A; Ctrl+B" yields
        // Ctrl+A. Empty text or text without a usable sequence leaves key at 0, which means no
        // report key.
        const QList<QKeySequence> sequences = QKeySequence::listFromString(sequenceText, QKeySequence::PortableText);
        if (!sequences.isEmpty() && !sequences.first().isEmpty())
            key = OrvanPrivate::QtCompat::keyCode(sequences.first()[0]);
    }
    // On unless configured otherwise, so without any entries the checker is still created, for the
    // automatic check alone.
    const bool autoCheck = cg.readEntry("AutoCheckAccelerators", true);
    const bool copyWidgetText = cg.readEntry("CopyWidgetText", false);
    if (autoCheck || key || copyWidgetText)
        new OvCheckAccelerators(QCoreApplication::instance(), key, autoCheck, copyWidgetText);
    // Deferred because this slot is still running on the object.
    deleteLater();
}

OvCheckAccelerators::OvCheckAccelerators(QObject *parent, int key, bool autoCheck, bool copyWidgetText)
    : QObject(parent)
    , m_key(key)
    , m_autoCheck(autoCheck)
    , m_copyWidgetText(copyWidgetText)
{
    setObjectName(QStringLiteral("ovapp_accel_filter"));
    const OvConfigGroup cg = developmentGroup();
    m_alwaysShow = cg.readEntry("AlwaysShowCheckAccelerators", false);
    m_copyWidgetTextCommand = cg.readEntry("CopyWidgetTextCommand", QString());
    if (parent)
        parent->installEventFilter(this);
    m_autoCheckTimer.setSingleShot(true);
    connect(&m_autoCheckTimer, &QTimer::timeout, this, &OvCheckAccelerators::autoCheckSlot);
}

OvCheckAccelerators::~OvCheckAccelerators() = default;

// Returns true only for the report key and for a middle click whose text was taken. All other
// events go on to their receiver, including those that merely arm the timer.
bool OvCheckAccelerators::eventFilter(QObject *watched, QEvent *event)
{
    if (m_block)
        return false;

    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it keeps
        // the key from triggering a shortcut of the application, and returning true ends its
        // delivery here. A key of 0 turns this off.
        if (m_key && keyWithModifiers(static_cast<QKeyEvent *>(event)) == m_key) {
            m_block = true;
            checkAccelerators(false, true);
            m_block = false;
            event->accept();
            return true;
        }
        break;
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // Objects of other threads, and all other non-widgets, do not change a layout.
        if (!static_cast<QChildEvent *>(event)->child()->isWidgetType())
            break;
        Q_FALLTHROUGH();
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Restarting the timer merges a burst of events into one check: events at 0, 10 and 15 ms
        // lead to a single check at about 35 ms.
        if (m_autoCheck)
            m_autoCheckTimer.start(20);
        break;
    case QEvent::MouseButtonPress: {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        // The filter also sees presses sent to window objects that are not widgets; for those the
        // cast gives null and the press passes through.
        auto *receiver = qobject_cast<QWidget *>(watched);
        if (m_copyWidgetText && receiver && mouseEvent->button() == Qt::MiddleButton)
            return copyWidgetText(receiver, mouseEvent);
        break;
    }
    default:
        break;
    }
    return false;
}

// Returns true when the text was copied or handed to the command, which keeps the click from the
// widget. It returns false when there is no text or no program to run, and the click then works as
// usual.
bool OvCheckAccelerators::copyWidgetText(QWidget *receiver, QMouseEvent *event)
{
    QWidget *w = receiver->childAt(event->pos());
    if (!w)
        w = receiver;
    // The event's position is relative to the receiver. The tab bar lookup needs it relative to
    // the child that was found, whereas the menu lookup below works on the receiver itself and
    // uses the event's position directly.
    const QPoint pos = w->mapFrom(receiver, event->pos());

    QString text;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        text = button->text();
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        text = combo->currentText();
    } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        // Beside the tabs tabAt() gives -1, for which tabText() returns an empty string, so
        // nothing is copied.
        text = tabs->tabText(tabs->tabAt(pos));
    } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
        text = box->title();
    } else if (auto *menu = qobject_cast<QMenu *>(receiver)) {
        QAction *action = menu->actionAt(event->pos());
        if (!action)
            return false;
        text = action->text();
        if (text.isEmpty())
            text = action->iconText();
    }
    if (text.isEmpty())
        return false;

    // With Ctrl as the only modifier the accelerator markers are left out: "&Save" is copied as
    // "Save". Otherwise the text is copied with them.
    if (event->modifiers() == Qt::ControlModifier)
        text.remove(QLatin1Char('&'));

    if (m_copyWidgetTextCommand.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        event->accept();
        return true;
    }

    const QString domain = OvLocalizedString::applicationDomain();
    QStringList commandLine = copyCommandLine(m_copyWidgetTextCommand, text, domain);
    // takeFirst() removes the program, so that commandLine holds just the arguments passed to
    // start() below. A command of nothing but spaces splits into no words and ends in the same
    // warning as an unknown program.
    const QString program = commandLine.isEmpty() ? QString() : QStandardPaths::findExecutable(commandLine.takeFirst());
    if (program.isEmpty()) {
        qCWarning(TESSEL_LOG) << "Could not find executable:" << m_copyWidgetTextCommand;
        return false;
    }
    auto *process = new QProcess(this);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process, &QObject::deleteLater);
    // finished() is not emitted for a process that never started, so that case needs its own
    // deletion. After other errors, such as a crash, finished() does the work.
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(program, commandLine, QIODevice::ReadWrite);
    event->accept();
    return true;
}

QStringList OvCheckAccelerators::copyCommandLine(const QString &command, const QString &text, const QString &domain)
{
    // Splitting comes before substitution, so spaces or quotes in the text cannot create further
    // arguments: "tool -t %1" with the text "Open file" gives the three words "tool", "-t" and
    // "Open file".
    QStringList words = QProcess::splitCommand(command);
    // The program itself is never taken from the text.
    for (int i = 1; i < words.size(); ++i)
        words[i] = substitute(words.at(i), text, domain);
    return words;
}

void OvCheckAccelerators::autoCheckSlot()
{
    // A check is still in progress, for instance in a nested event loop; try again in 20 ms
    // instead of dropping the request.
    if (m_block) {
        m_autoCheckTimer.start(20);
        return;
    }
    m_block = true;
    // Unless reports are always wanted, the check is silent; if they are, a dialog appears only
    // when something changed.
    checkAccelerators(!m_alwaysShow);
    m_block = false;
}

// Turning the check back on runs one immediately, since layout changes made in the meantime did
// not arm the timer.
void OvCheckAccelerators::slotDisableCheck(bool on)
{
    m_autoCheck = !on;
    if (!on)
        autoCheckSlot();
}

QString OvCheckAccelerators::reportText(const QString &added, const QString &changed, const QString &removed)
{
    QString report;
    if (!changed.isEmpty()) {
        report += ovTr("tessel5", "<h2>Accelerators changed</h2>").toString();
        // The row texts go into the table unescaped, so they must already be HTML table rows.
        // Passing all values to one arg() call keeps a "%1" inside them from being replaced.
        report += QStringLiteral("<table border><tr><th><b>%1</b></th><th><b>%2</b></th></tr>%3</table>")
                      .arg(ovTr("tessel5", "Old Text").toString(), ovTr("tessel5", "New Text").toString(), changed);
    }
    if (!removed.isEmpty()) {
        report += ovTr("tessel5", "<h2>Accelerators removed</h2>").toString();
        report += QStringLiteral("<table border><tr><th><b>%1</b></th></tr>%2</table>")
                      .arg(ovTr("tessel5", "Old Text").toString(), removed);
    }
    if (!added.isEmpty()) {
        report += ovTr("tessel5", "<h2>Accelerators added (just for your info)</h2>").toString();
        report += QStringLiteral("<table border><tr><th><b>%1</b></th></tr>%2</table>")
                      .arg(ovTr("tessel5", "New Text").toString(), added);
    }
    return report;
}

QDialog *OvCheckAccelerators::reportDialog() const
{
    return m_reportDialog;
}

// Accelerators are reassigned in every case where a window is active; the parameters only decide
// about the report. An automatic check shows none, a requested one shows it even without changes,
// and with both false it appears only if something changed. Callers set m_block around the call.
void OvCheckAccelerators::checkAccelerators(bool automatic, bool requested)
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return;

    OvAcceleratorManager::manage(active, false);
    if (automatic)
        return;
    QString added;
    QString changed;
    QString removed;
    OvAcceleratorManager::last_manage(added, changed, removed);
    const bool nothingChanged = changed.isEmpty() && removed.isEmpty() && added.isEmpty();
    if (nothingChanged && !requested)
        return;

    // An open dialog is reused and gets new contents. Closing deletes it, which clears the guarded
    // pointer, so the next report builds a new one. m_reportView is a plain pointer into the
    // dialog and may be used only while m_reportDialog is set.
    if (!m_reportDialog) {
        auto *dialog = new QDialog(active);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setObjectName(QStringLiteral("ovapp_accel_check_dlg"));
        dialog->setWindowTitle(ovTrc("tessel5", "@title:window", "Dr. Ovlash' Accelerator Diagnosis").toString());
        dialog->resize(500, 460);
        auto *layout = new QVBoxLayout(dialog);
        m_reportView = new QTextBrowser(dialog);
        m_reportView->setObjectName(QStringLiteral("reportView"));
        layout->addWidget(m_reportView);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
        layout->addWidget(buttons);
        m_reportView->setFocus();
        m_reportDialog = dialog;
    }
    m_reportView->setHtml(nothingChanged ? ovTr("tessel5", "<h2>No accelerator clashes</h2><p>Every accelerator of "
                                                           "this window is unique: nothing needed changing.</p>")
                                               .toString()
                                         : reportText(added, changed, removed));
    m_reportDialog->show();
    m_reportDialog->raise();
}

} // namespace OrvanPrivate

namespace {

// Every application gets the checker's initializer while its application object is being made.
void startAcceleratorChecker()
{
    OrvanPrivate::startUp();
}

} // namespace

// Runs the function during construction of the application object, or at once if that object
// already exists, in which case startUp() just sets its flag. The macro builds another identifier
// from the name, so it needs an unqualified function.
Q_COREAPP_STARTUP_FUNCTION(startAcceleratorChecker)
