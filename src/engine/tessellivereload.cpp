#include "tessellivereload.h"
#include "clientrebuild_p.h"

#include "ovlocalizedstring.h"
#include "rcchecker_p.h"
#include "tesselclient.h"
#include "tesselfactory.h"
#include "tessellogging_p.h"
#include "uifilechoice_p.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using OrvanPrivate::Finding;
using OrvanPrivate::RcChecker;

namespace
{

// How long a file has to stay quiet before it is read: editors save in several steps (a temporary
// file renamed over the old one, or truncate and write), and only the last step leaves a whole file.
constexpr int settleDelayMs = 250;
// Events that keep coming (a busy folder) postpone the reading no longer than this.
constexpr int longestPostponementMs = 750;

// -1 until decided: then whether development mode is on.
int enabledState = -1;
TesselLiveReload *theInstance = nullptr;

QString findingLine(const Finding &finding, const char *level)
{
    return QStringLiteral("%1:%2:%3: %4: %5 [%6]")
        .arg(finding.file)
        .arg(finding.line)
        .arg(finding.column)
        .arg(QLatin1String(level), finding.message, finding.code);
}

// The notice a window shows while one of its UI files has errors. It lies over the central area, does
// not take the focus and follows the window's size.
class ReloadNotice : public QFrame
{
public:
    explicit ReloadNotice(QWidget *window)
        : QFrame(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("uiReloadNotice"));
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setFocusPolicy(Qt::NoFocus);
        auto *layout = new QHBoxLayout(this);
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("uiReloadNoticeText"));
        // Findings quote the file; they are shown as they are, never read as markup.
        m_text->setTextFormat(Qt::PlainText);
        m_text->setWordWrap(true);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_text->setForegroundRole(QPalette::ToolTipText);
        layout->addWidget(m_text, 1);
        auto *close = new QToolButton(this);
        close->setObjectName(QStringLiteral("uiReloadNoticeClose"));
        close->setText(QStringLiteral("×"));
        close->setAutoRaise(true);
        close->setToolTip(ovTr("tessel5", "Hide this notice").toString());
        close->setAccessibleName(ovTr("tessel5", "Hide this notice").toString());
        connect(close, &QToolButton::clicked, this, &QWidget::hide);
        layout->addWidget(close, 0, Qt::AlignTop);
        setAccessibleName(ovTr("tessel5", "UI file not applied").toString());
        window->installEventFilter(this);
    }

    void setFindings(const QStringList &lines)
    {
        m_text->setText(ovTr("tessel5",
                             "A changed UI description file has errors and was not applied; the menus and toolbars "
                             "stay as they were until a good version is saved.")
                            .toString()
                        + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        place();
        show();
        raise();
    }

    QString text() const { return m_text->text(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            place();
        return QFrame::eventFilter(watched, event);
    }

private:
    void place()
    {
        QRect area = m_window->rect();
        if (auto *mainWindow = qobject_cast<QMainWindow *>(m_window.data())) {
            if (QWidget *central = mainWindow->centralWidget())
                area = central->geometry();
        }
        // Only the part of the window on the screen counts: a window larger than the screen would
        // hide the notice below its edge.
        if (QScreen *screen = m_window->screen()) {
            const QRect available = screen->availableGeometry();
            const QRect onScreen(m_window->mapFromGlobal(available.topLeft()),
                                 m_window->mapFromGlobal(available.bottomRight()));
            const QRect visible = area.intersected(onScreen);
            if (!visible.isEmpty())
                area = visible;
        }
        // At the foot of the central area, away from where editing usually starts.
        const int margin = 8;
        const int width = qMax(100, area.width() - 2 * margin);
        const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
        resize(width, height);
        move(area.left() + margin, qMax(area.top(), area.bottom() - height - margin));
    }

    QPointer<QWidget> m_window;
    QLabel *m_text = nullptr;
};

} // namespace

class TesselLiveReloadPrivate
{
    Q_DECLARE_PUBLIC(TesselLiveReload)
public:
    explicit TesselLiveReloadPrivate(TesselLiveReload *q)
        : q_ptr(q)
    {
    }

    // What is known of a watched file.
    struct FileState {
        // The bytes last read; a change that leaves them as they are is no change.
        QByteArray content;
        // The file was bad when last read and had one more settling period to become whole.
        bool secondLook = false;
        // The errors that kept the last change from being applied; empty when it was applied.
        QStringList errors;
    };

    void watch(TesselClient *client, const QStringList &files);
    void forget(TesselClient *client);
    void fileEvent(const QString &path);
    void directoryEvent(const QString &directory);
    void settleLater();
    void settle();
    void rebuild(TesselFactory *factory, const QList<TesselClient *> &changed);
    void updateNotices();
    void unwatchUnused();
    static QByteArray readBytes(const QString &path);

    TesselLiveReload *const q_ptr;
    QFileSystemWatcher watcher;
    QTimer settleTimer;
    QHash<QString, FileState> files;           // canonical path -> state
    QHash<TesselClient *, QStringList> clients; // client -> canonical paths it uses
    QSet<QString> pending;
    QElapsedTimer pendingSince;
    QHash<QWidget *, QPointer<ReloadNotice>> notices;
};

QByteArray TesselLiveReloadPrivate::readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TesselLiveReloadPrivate::watch(TesselClient *client, const QStringList &paths)
{
    QStringList canonical;
    for (const QString &path : paths) {
        const QString c = QFileInfo(path).canonicalFilePath();
        if (c.isEmpty() || canonical.contains(c))
            continue;
        canonical.append(c);
        if (!files.contains(c)) {
            FileState state;
            state.content = readBytes(c);
            files.insert(c, state);
            // Switched on after the file was read: what is on disk now is the earlier text a later
            // change is compared with.
            OrvanPrivate::noteLoadedText(path, QString::fromUtf8(state.content));
        }
        if (!watcher.files().contains(c))
            watcher.addPath(c);
        // A file saved by renaming a new one over it stops being watched under its name; its folder
        // tells when it is back.
        const QString directory = QFileInfo(c).absolutePath();
        if (!watcher.directories().contains(directory))
            watcher.addPath(directory);
    }
    clients.insert(client, canonical);
    unwatchUnused();
}

void TesselLiveReloadPrivate::forget(TesselClient *client)
{
    if (clients.remove(client)) {
        unwatchUnused();
        updateNotices();
    }
}

void TesselLiveReloadPrivate::unwatchUnused()
{
    QSet<QString> used;
    QSet<QString> directories;
    for (auto it = clients.cbegin(); it != clients.cend(); ++it) {
        for (const QString &path : it.value()) {
            used.insert(path);
            directories.insert(QFileInfo(path).absolutePath());
        }
    }
    for (auto it = files.begin(); it != files.end();) {
        if (used.contains(it.key())) {
            ++it;
            continue;
        }
        watcher.removePath(it.key());
        pending.remove(it.key());
        it = files.erase(it);
    }
    const QStringList watchedDirectories = watcher.directories();
    for (const QString &directory : watchedDirectories) {
        if (!directories.contains(directory))
            watcher.removePath(directory);
    }
}

void TesselLiveReloadPrivate::fileEvent(const QString &path)
{
    if (!files.contains(path))
        return;
    pending.insert(path);
    settleLater();
}

void TesselLiveReloadPrivate::settleLater()
{
    // Every event starts the quiet period again, up to a limit.
    if (!settleTimer.isActive()) {
        pendingSince.start();
        settleTimer.start();
    } else if (pendingSince.elapsed() < longestPostponementMs) {
        settleTimer.start();
    }
}

void TesselLiveReloadPrivate::directoryEvent(const QString &directory)
{
    bool any = false;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (QFileInfo(it.key()).absolutePath() == directory) {
            pending.insert(it.key());
            any = true;
        }
    }
    if (any)
        settleLater();
}

void TesselLiveReloadPrivate::settle()
{
    Q_Q(TesselLiveReload);
    const QSet<QString> paths = pending;
    pending.clear();

    QStringList changed;
    for (const QString &path : paths) {
        auto it = files.find(path);
        // Gone for now: a save that renames a new file over the old one brings it back, and the
        // folder's event then asks again.
        if (it == files.end() || !QFileInfo::exists(path))
            continue;
        if (!watcher.files().contains(path))
            watcher.addPath(path);
        const QByteArray content = readBytes(path);
        if (content == it->content) {
            it->secondLook = false;
            continue;
        }

        QList<Finding> findings;
        RcChecker().checkData(path, content, findings);
        QStringList errors;
        QStringList warnings;
        for (const Finding &finding : qAsConst(findings)) {
            if (RcChecker::isError(finding))
                errors.append(findingLine(finding, "error"));
            else
                warnings.append(findingLine(finding, "warning"));
        }
        if (!errors.isEmpty() && !it->secondLook) {
            // Perhaps a save caught half-way: look once more after the next quiet period.
            it->secondLook = true;
            pending.insert(path);
            pendingSince.start();
            settleTimer.start();
            continue;
        }
        it->secondLook = false;
        it->content = content;
        it->errors = errors;
        if (!errors.isEmpty()) {
            for (const QString &line : qAsConst(errors))
                qCWarning(TESSEL_LOG).noquote() << line;
            qCWarning(TESSEL_LOG).noquote() << "Not applying the changed UI file" << path
                                            << "until its errors are mended";
            Q_EMIT q->reloadRefused(path, errors);
            continue;
        }
        for (const QString &line : qAsConst(warnings))
            qCInfo(TESSEL_LOG).noquote() << line;
        changed.append(path);
    }

    if (!changed.isEmpty()) {
        // The clients that use a changed file, grouped by the factory that built them; each factory
        // rebuilds once, its clients in the order it added them.
        QList<TesselFactory *> factories;
        QHash<TesselFactory *, QList<TesselClient *>> byFactory;
        const QList<TesselClient *> known = clients.keys();
        for (TesselClient *client : known) {
            const QStringList used = clients.value(client);
            const bool affected = std::any_of(changed.cbegin(), changed.cend(), [&used](const QString &path) {
                return used.contains(path);
            });
            if (!affected)
                continue;
            TesselFactory *factory = client->factory();
            if (!factory) {
                client->reloadUiFile();
                continue;
            }
            if (!factories.contains(factory))
                factories.append(factory);
            byFactory[factory].append(client);
        }
        for (TesselFactory *factory : qAsConst(factories)) {
            QList<TesselClient *> list = byFactory.value(factory);
            const QList<TesselClient *> order = factory->clients();
            std::sort(list.begin(), list.end(), [&order](TesselClient *a, TesselClient *b) {
                return order.indexOf(a) < order.indexOf(b);
            });
            rebuild(factory, list);
        }
        // Reading a file again may have rewritten the user's local copy (a version step); what is on
        // disk now is what was applied, and is no change to apply again.
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (it->errors.isEmpty() && !it->secondLook)
                it->content = readBytes(it.key());
        }
        for (const QString &path : qAsConst(changed)) {
            qCInfo(TESSEL_LOG).noquote() << "Reloaded the UI file" << path;
            Q_EMIT q->reloaded(path);
        }
    }
    updateNotices();
}

void TesselLiveReloadPrivate::rebuild(TesselFactory *factory, const QList<TesselClient *> &changed)
{
    // Every client from the first changed one on goes and comes back in the same order, so that
    // later clients keep their places at the merge points of earlier ones.
    const QList<TesselClient *> all = factory->clients();
    int first = all.size();
    for (TesselClient *client : changed)
        first = qMin(first, int(all.indexOf(client)));
    if (first < 0 || first >= all.size())
        return;
    const QList<TesselClient *> tail = all.mid(first);

    // The window keeps what the user arranged: its size, where the toolbars are and which are shown,
    // and the widget that has the focus (the central widget is not rebuilt, so its content stays).
    OrvanPrivate::rebuildKeepingLayout(factory, tail, [&changed]() {
        for (TesselClient *client : changed)
            client->reloadUiFile();
    });
}

void TesselLiveReloadPrivate::updateNotices()
{
    // Each window shows the errors of the files its clients use, until they are mended.
    QHash<QWidget *, QStringList> errorsByWindow;
    for (auto it = clients.cbegin(); it != clients.cend(); ++it) {
        TesselFactory *factory = it.key()->factory();
        auto *window = factory ? qobject_cast<QWidget *>(factory->parent()) : nullptr;
        if (!window)
            continue;
        QStringList &lines = errorsByWindow[window];
        for (const QString &path : it.value()) {
            for (const QString &line : files.value(path).errors) {
                if (!lines.contains(line))
                    lines.append(line);
            }
        }
    }
    for (auto it = notices.begin(); it != notices.end();) {
        if (!it.value() || errorsByWindow.value(it.key()).isEmpty()) {
            delete it.value().data();
            it = notices.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = errorsByWindow.cbegin(); it != errorsByWindow.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        QPointer<ReloadNotice> &notice = notices[it.key()];
        if (!notice)
            notice = new ReloadNotice(it.key());
        if (notice->text().isEmpty() || !notice->text().endsWith(it.value().join(QLatin1Char('\n'))))
            notice->setFindings(it.value());
    }
}

TesselLiveReload::TesselLiveReload()
    : QObject(QCoreApplication::instance())
    , d_ptr(new TesselLiveReloadPrivate(this))
{
    Q_D(TesselLiveReload);
    setObjectName(QStringLiteral("TesselLiveReload"));
    d->settleTimer.setSingleShot(true);
    d->settleTimer.setInterval(settleDelayMs);
    connect(&d->settleTimer, &QTimer::timeout, this, [d]() {
        d->settle();
    });
    connect(&d->watcher, &QFileSystemWatcher::fileChanged, this, [d](const QString &path) {
        d->fileEvent(path);
    });
    connect(&d->watcher, &QFileSystemWatcher::directoryChanged, this, [d](const QString &path) {
        d->directoryEvent(path);
    });
}

TesselLiveReload::~TesselLiveReload()
{
    Q_D(TesselLiveReload);
    for (const QPointer<ReloadNotice> &notice : qAsConst(d->notices))
        delete notice.data();
    if (theInstance == this)
        theInstance = nullptr;
}

bool TesselLiveReload::isEnabled()
{
    if (enabledState < 0)
        enabledState = qEnvironmentVariableIntValue("TESSEL_DEV_RELOAD") != 0 ? 1 : 0;
    return enabledState == 1;
}

void TesselLiveReload::setEnabled(bool enable)
{
    enabledState = enable ? 1 : 0;
    if (!enable) {
        delete theInstance;
        return;
    }
    // The clients that were built before: those of the factories of the application's windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const QList<TesselFactory *> factories = window->findChildren<TesselFactory *>(QString(), Qt::FindDirectChildrenOnly);
        for (TesselFactory *factory : factories) {
            const QList<TesselClient *> list = factory->clients();
            for (TesselClient *client : list)
                watchClient(client, client->uiFilesOnDisk());
        }
    }
}

TesselLiveReload *TesselLiveReload::instance()
{
    return theInstance;
}

QStringList TesselLiveReload::watchedFiles() const
{
    Q_D(const TesselLiveReload);
    QStringList list = d->files.keys();
    list.sort();
    return list;
}

void TesselLiveReload::watchClient(TesselClient *client, const QStringList &files)
{
    if (!isEnabled() || !client || !QCoreApplication::instance())
        return;
    if (!theInstance)
        theInstance = new TesselLiveReload;
    theInstance->d_func()->watch(client, files);
}

void TesselLiveReload::forgetClient(TesselClient *client)
{
    if (theInstance)
        theInstance->d_func()->forget(client);
}
