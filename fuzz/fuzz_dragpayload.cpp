// Drag payloads: any program can drop data of the action-list type onto a toolbar. The first input
// byte picks the toolbar and the place of the drop, the rest is the payload. A payload that decodes
// must encode back to the same names; the drop itself must leave every toolbar made of the window's
// own actions, and a new window must show what the drop saved.
#include "fuzzcommon.h"

#include "actionlistmime_p.h"
#include "ovactioncollection.h"
#include "ovtoolbar.h"
#include "tesselfactory.h"
#include "tesselwindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidgetAction>

namespace
{

const char appXml[] =
    "<gui name=\"fuzzapp\" version=\"1\">"
    "<ToolBar name=\"mainToolBar\"><text>Main</text><Action name=\"app_open\"/><Separator/>"
    "<Action name=\"app_save\"/><Merge/><Spacer/><Action name=\"app_quit\"/></ToolBar>"
    "<ToolBar name=\"extraToolBar\"><text>Extra</text><Action name=\"app_tool\"/></ToolBar></gui>";

class Window : public TesselWindow
{
public:
    Window()
    {
        for (const char *name : {"app_open", "app_save", "app_quit", "app_tool", "app_other"})
            actionCollection()->addAction(QLatin1String(name))->setText(QLatin1String(name));
        setupGUI(QSize(600, 400), ToolBar | Create);
    }
};

QString installedFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1String("/fuzzapp/fuzzappui.rc");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, true);
    Fuzz::writeFile(installedFile(), appXml);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const quint8 choice = data[0];
    const QByteArray payload(reinterpret_cast<const char *>(data + 1), int(size - 1));

    QStringList names;
    if (OrvanPrivate::decodeActionNames(payload, names)) {
        QStringList again;
        Fuzz::check(OrvanPrivate::decodeActionNames(OrvanPrivate::encodeActionNames(names), again) && again == names,
                    "decoded names encode back to the same names", names.join(QLatin1Char('\n')));
    }

    QStringList saved;
    QString local;
    {
        Window window;
        local = window.localXMLFile();
        window.show();
        QCoreApplication::processEvents();
        auto *bar = qobject_cast<OvToolBar *>(
            window.guiFactory()->container(choice & 1 ? QStringLiteral("extraToolBar") : QStringLiteral("mainToolBar"), nullptr));
        Fuzz::check(bar, "the toolbar exists");
        const QPoint pos((choice >> 1) * 6, bar->height() / 2);

        QMimeData mime;
        mime.setData(OrvanPrivate::actionListMimeType(), payload);
        OvToolBar::setToolBarsEditable(true);
        QDragEnterEvent enter(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QDropEvent drop(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &drop);
        OvToolBar::setToolBarsEditable(false);

        // After the drop only the window's own actions, separators and spacers are left on the toolbars.
        const QList<QAction *> own = window.actionCollection()->actions();
        const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
        for (QToolBar *toolBar : bars) {
            const QList<QAction *> actions = toolBar->actions();
            for (QAction *action : actions)
                Fuzz::check(action->isSeparator() || own.contains(action) || qobject_cast<QWidgetAction *>(action),
                            "toolbars hold the window's actions", action->objectName());
        }
        saved = Fuzz::snapshot(&window, window.menuBar());
    }
    {
        Window again;
        Fuzz::check(Fuzz::snapshot(&again, again.menuBar()) == saved, "a new window shows what the drop saved",
                    saved.join(QLatin1Char('\n')) + QLatin1String("\n---\n")
                        + Fuzz::snapshot(&again, again.menuBar()).join(QLatin1Char('\n')));
    }
    QFile::remove(local);
    return 0;
}
