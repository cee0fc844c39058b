/*
 * Checks what happens when one key sequence belongs to more than one action. The key tests show a
 * window with two actions on Ctrl+D, install an automatic answer for message boxes, send the key
 * press and then look at the message and at the triggered() signals. The detector itself is never
 * called here: it is expected to exist as a child of the application, so the key press alone must
 * set it off.
 */
#include "tesseltest.h"

#include "ovactionconflictdetector_p.h"
#include "ovmessagebox.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// A shown window with two actions on Ctrl+D.
struct WindowFixture {
    WindowFixture()
    {
        first = new QAction(QStringLiteral("First"), &window);
        second = new QAction(QStringLiteral("Second"), &window);
        for (QAction *action : {first, second}) {
            action->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
            window.addAction(action);
        }
        window.resize(200, 100);
        window.show();
        window.activateWindow();
    }

    QWidget window;
    QAction *first = nullptr;
    QAction *second = nullptr;
};

class TestActionConflictDetector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The handlers capture local variables of a test by reference, so they must not outlive it;
    // this runs after each data row as well.
    void cleanup() { OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer()); }

    void installedOnTheApplication()
    {
        const auto detectors = qApp->findChildren<OrvanPrivate::OvActionConflictDetector *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(detectors.size(), 1);
    }

    void keyPress_data()
    {
        QTest::addColumn<bool>("secondEnabled");
        QTest::addColumn<bool>("secondBound");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("triggered");

        // The last two columns give the expected outcome: two enabled actions yield one message
        // and no trigger, while a disabled or unbound second action leaves Ctrl+D unambiguous, so
        // no message and one trigger.
        QTest::newRow("two enabled actions") << true << true << 1 << 0;
        QTest::newRow("second action disabled") << false << true << 0 << 1;
        QTest::newRow("one action on the key") << true << false << 0 << 1;
    }

    void keyPress()
    {
        QFETCH(bool, secondEnabled);
        QFETCH(bool, secondBound);
        QFETCH(int, messages);
        QFETCH(int, triggered);

        QList<OvMessageBox::Request> requests;
        OvMessageBox::setAutoAnswer([&requests](const OvMessageBox::Request &request) {
            requests.append(request);
            return int(OvMessageBox::Ok);
        });
        WindowFixture f;
        f.second->setEnabled(secondEnabled);
        if (!secondBound)
            f.second->setShortcut(QKeySequence());
        // Window shortcuts work while their window is active, so the key press has to wait for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy firstSpy(f.first, &QAction::triggered);
        QSignalSpy secondSpy(f.second, &QAction::triggered);

        QTest::keyClick(&f.window, Qt::Key_D, Qt::ControlModifier);

        QCOMPARE(requests.size(), messages);
        // The sum covers both actions at once: 0 means neither ran, 1 that exactly one did.
        QCOMPARE(firstSpy.count() + secondSpy.count(), triggered);
        if (messages) {
            QCOMPARE(requests.first().type, OvMessageBox::Information);
            QCOMPARE(requests.first().title, QStringLiteral("Ambiguous shortcut detected"));
            const QString sequence = QKeySequence(QStringLiteral("Ctrl+D")).toString(QKeySequence::NativeText);
            QCOMPARE(requests.first().text,
                     QStringLiteral("The key sequence '%1' is ambiguous. Use 'Configure Keyboard Shortcuts'\n"
                                    "from the 'Settings' menu to solve the ambiguity.\nNo action will be triggered.")
                         .arg(sequence));
            QVERIFY(requests.first().dontShowAgainName.isEmpty());
        }
    }

    // The message is a real modal box: answering it lets the key press return, with no action run.
    void messageIsModal()
    {
        WindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy firstSpy(f.first, &QAction::triggered);
        QSignalSpy secondSpy(f.second, &QAction::triggered);
        QString shownText;
        OvMessageBox::setAutoAnswer([&shownText](const OvMessageBox::Request &request) {
            shownText = request.text;
            return 0; // show it
        });
        // This has to be arranged before the key press, because keyClick() does not return while
        // the modal box waits for its answer.
        TesselTest::answerNextModal(OvMessageBox::Ok);

        QTest::keyClick(&f.window, Qt::Key_D, Qt::ControlModifier);

        QVERIFY(shownText.contains(QLatin1String("is ambiguous")));
        QCOMPARE(firstSpy.count(), 0);
        QCOMPARE(secondSpy.count(), 0);
    }
};

TESSEL_TEST_MAIN(TestActionConflictDetector)

#include "tst_actionconflictdetector.moc"
