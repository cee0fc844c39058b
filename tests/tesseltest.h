// Shared helpers for the test programs.
#ifndef TESSELTEST_H
#define TESSELTEST_H

#include <OvLocalizedString>
#include <OvMessageBox>
#include <OvSharedConfig>

#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QPair>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

namespace TesselTest {

// Removes everything the test may have written to the test-mode standard locations.
inline void cleanTestLocations()
{
    const QStandardPaths::StandardLocation locations[] = {
        QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
        QStandardPaths::GenericDataLocation, QStandardPaths::AppDataLocation,
        QStandardPaths::AppLocalDataLocation, QStandardPaths::GenericCacheLocation,
        QStandardPaths::CacheLocation};
    for (auto loc : locations) {
        const QString path = QStandardPaths::writableLocation(loc);
        // Test mode puts every location below a ".qttest" folder; never remove anything else.
        if (!path.isEmpty() && path.contains(QLatin1String("/.qttest")))
            QDir(path).removeRecursively();
    }
}

// Answers the next modal dialog or message box by calling done(result) on it, from the event loop.
// Returns at once; the dialog is answered when it appears.
inline void answerNextModal(int result, int timeoutMs = 5000)
{
    auto *timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, result, timeoutMs]() {
        *waited += 20;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            QMetaObject::invokeMethod(modal, "done", Q_ARG(int, result));
            timer->deleteLater();
        } else if (*waited > timeoutMs) {
            timer->deleteLater();
        }
    });
    timer->start();
}

// The drag payload of toolbar buttons: the names of the dragged actions as a string list.
inline QByteArray actionNamesPayload(const QStringList &names)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << names;
    return payload;
}

// Drags the actions called @p names onto @p target at @p pos and drops them there, as a user would.
inline void dropActionNames(QWidget *target, const QStringList &names, const QPoint &pos)
{
    QMimeData data;
    data.setData(QStringLiteral("application/x-orvan-action-list"), actionNamesPayload(names));
    QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Writes content to the file at path, making its folder first. Returns whether all of it was written.
inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Deletes every group of the application's configuration and of its state configuration.
inline void clearSharedConfigs()
{
    const OvSharedConfig::Ptr configs[] = {OvSharedConfig::openConfig(), OvSharedConfig::openStateConfig()};
    for (const OvSharedConfig::Ptr &config : configs) {
        const QStringList groups = config->groupList();
        for (const QString &group : groups)
            config->deleteGroup(group);
        config->sync();
    }
}

// The entries of a menu as the user reads them: texts without accelerator markers, "-" for a
// separator; hidden entries are left out.
inline QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions) {
        if (!action->isVisible())
            continue;
        texts.append(action->isSeparator() ? QStringLiteral("-")
                                           : OvLocalizedString::removeAcceleratorMarker(action->text()));
    }
    return texts;
}

// Runs @p inside with the next modal dialog of type T as soon as it is active, within five
// seconds; the returned flag tells whether it ran.
template<typename T>
std::shared_ptr<bool> whenModalOpens(const std::function<void(T *)> &inside)
{
    auto ran = std::make_shared<bool>(false);
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QTimer::singleShot(5000, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inside, ran]() {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        *ran = true;
        inside(dialog);
    });
    timer->start();
    return ran;
}

// Answers every message box while it lives instead of showing it: boxes of the questioned type
// (by default warnings with two actions and Cancel) with the given answer, everything else with OK.
// The boxes seen are kept.
class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(OvMessageBox::ButtonCode questionAnswer = OvMessageBox::Cancel,
                                OvMessageBox::DialogType questioned = OvMessageBox::WarningTwoActionsCancel)
    {
        OvMessageBox::setAutoAnswer([this, questionAnswer, questioned](const OvMessageBox::Request &request) {
            requests.append(request);
            return int(request.type == questioned ? questionAnswer : OvMessageBox::Ok);
        });
    }
    ~MessageBoxAnswerer() { OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer()); }
    MessageBoxAnswerer(const MessageBoxAnswerer &) = delete;
    MessageBoxAnswerer &operator=(const MessageBoxAnswerer &) = delete;

    int count(OvMessageBox::DialogType type) const
    {
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [type](const OvMessageBox::Request &r) { return r.type == type; }));
    }

    // The titles of the boxes seen, in order.
    QStringList titles() const
    {
        QStringList result;
        for (const OvMessageBox::Request &request : requests)
            result << request.title;
        return result;
    }

    QList<OvMessageBox::Request> requests;
};

// Answers the shortcut conflict questions (warnings with Continue and Cancel) with the given
// answer, everything else with OK. The boxes seen are kept.
class ConflictAnswerer : public MessageBoxAnswerer
{
public:
    explicit ConflictAnswerer(OvMessageBox::ButtonCode answer = OvMessageBox::Continue)
        : MessageBoxAnswerer(answer, OvMessageBox::WarningContinueCancel)
    {
    }
};

// A catalogue for the "tessel5" domain while it lives: each (context, text) pair it knows reads as
// "T:" and the text (the plural text where the count asks for it); everything else stays English.
class FakeCatalogue
{
public:
    explicit FakeCatalogue(const QList<QPair<QString, QString>> &known)
    {
        OvLocalizedString::setCatalogueLookup([known](const QString &domain, const QString &context,
                                                      const QString &singular, const QString &plural, qlonglong count) {
            if (domain != QLatin1String("tessel5") || !known.contains({context, singular}))
                return QString();
            return QStringLiteral("T:") + (count == 1 || plural.isNull() ? singular : plural);
        });
    }
    // A catalogue that knows @p texts without a context.
    explicit FakeCatalogue(const QStringList &texts)
        : FakeCatalogue(withoutContext(texts))
    {
    }
    ~FakeCatalogue() { OvLocalizedString::setCatalogueLookup(OvLocalizedString::CatalogueLookup()); }
    FakeCatalogue(const FakeCatalogue &) = delete;
    FakeCatalogue &operator=(const FakeCatalogue &) = delete;

private:
    static QList<QPair<QString, QString>> withoutContext(const QStringList &texts)
    {
        QList<QPair<QString, QString>> known;
        for (const QString &text : texts)
            known.append({QString(), text});
        return known;
    }
};

// Records what the library logs while it is alive and passes every message on, so that
// QTest::ignoreMessage keeps working.
class LogRecorder
{
public:
    LogRecorder()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogRecorder::handle);
    }
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    QStringList messages(QtMsgType type) const
    {
        QStringList result;
        for (const auto &entry : m_entries) {
            if (entry.first == type)
                result.append(entry.second);
        }
        return result;
    }
    int count(QtMsgType type) const { return int(messages(type).size()); }

private:
    static LogRecorder *&current()
    {
        static LogRecorder *recorder = nullptr;
        return recorder;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        LogRecorder *self = current();
        if (self && qstrcmp(context.category, "ofw.tessel") == 0)
            self->m_entries.append({type, message});
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }
    QtMessageHandler m_previous = nullptr;
    QList<QPair<QtMsgType, QString>> m_entries;
};

} // namespace TesselTest

// Like QTEST_MAIN, but with test-mode standard paths cleaned before and after the run, so that a
// test never touches a real user's files and leaves nothing behind.
#define TESSEL_TEST_MAIN(TestObject)                                          \
    int main(int argc, char **argv)                                           \
    {                                                                         \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()       \
                                       ? QByteArray("offscreen")              \
                                       : qgetenv("QT_QPA_PLATFORM"));         \
        QStandardPaths::setTestModeEnabled(true);                             \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        TesselTest::cleanTestLocations();                                     \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        const int rc = QTest::qExec(&tc, argc, argv);                         \
        TesselTest::cleanTestLocations();                                     \
        return rc;                                                            \
    }

#endif
