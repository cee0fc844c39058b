/*
 * Filters the application's events for ambiguous action shortcuts. A startup function creates one
 * filter as a child of the application object, so it lives as long as the application, and each
 * ambiguous shortcut event ends in a message instead of a triggered action.
 */
#include "ovactionconflictdetector_p.h"

#include "ovlocalizedstring.h"
#include "ovmessagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcutEvent>

namespace OrvanPrivate {

OvActionConflictDetector::OvActionConflictDetector(QObject *parent)
    : QObject(parent)
{
}

bool OvActionConflictDetector::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a Shortcut event to the QAction itself, so the cast leaves the shortcuts of other
    // receivers, such as a QShortcut, to their usual handling.
    if (event->type() == QEvent::Shortcut && qobject_cast<QAction *>(watched)) {
        auto *shortcutEvent = static_cast<QShortcutEvent *>(event);
        if (shortcutEvent->isAmbiguous()) {
            const QString text =
                ovTr("tessel5",
                     "The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                     "from the 'Settings' menu to solve the ambiguity.\n"
                     "No action will be triggered.")
                    .subs(shortcutEvent->key().toString(QKeySequence::NativeText))
                    .toString();
            const QString title = ovTrc("tessel5", "@title:window", "Ambiguous shortcut detected").toString();
            OvMessageBox::information(nullptr, text, title, QString(), OvMessageBox::Notify);
            // Returning true ends delivery before the QAction can trigger; unambiguous events go
            // on to the base class.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace OrvanPrivate

namespace {

// Every application gets the detector as soon as its application object exists.
void installActionConflictDetector()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new OrvanPrivate::OvActionConflictDetector(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installActionConflictDetector)
