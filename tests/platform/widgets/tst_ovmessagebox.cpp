/*
 * Checks the message box functions: the answer each returns, how an answer is remembered under a
 * name, and how options change the box. A box blocks its caller, so a test that opens one arranges
 * the answer beforehand. It either installs an auto-answer callback, which replies in place of a
 * visible box, or starts a helper that waits for the real box and operates it. The callback and
 * the remembered answers in the "Notification Messages" group outlive a single call, so init() and
 * cleanup() reset both around each test.
 */
#include "tesseltest.h"

#include "ovconfiggroup.h"
#include "ovmessagebox.h"
#include "ovsharedconfig.h"
#include "ovstandardguiitem.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

// Runs check on the next message box once it is shown; check must close the box.
void inspectNextBox(const std::function<void(QMessageBox *)> &check)
{
    // The box does not exist yet when this is called, so a timer polls for it. The timer belongs
    // to the application to outlive this function, and it fires inside the event loop that the box
    // runs while it blocks its caller.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check]() {
        // With no modal widget, or one that is not a message box, this tick does nothing and the
        // timer tries again.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Stops after one box. The timer must not be deleted directly here, because this
            // lambda and its captures belong to the timer's own connection and are still in use.
            timer->deleteLater();
            // The check may close the box and let its owner destroy it, so the pointer is guarded
            // before it is used again.
            QPointer<QMessageBox> guard(box);
            check(box);
            // A check that failed half-way leaves the box open; close it so the test goes on.
            if (guard && guard->isVisible())
                guard->done(0);
        }
    });
    timer->start();
}

// Compares the whole text including the shortcut mark, so the caller has to ask for "&Save" and
// not "Save". Returns null when no button matches, which callers test before they click.
QPushButton *buttonWithText(QMessageBox *box, const QString &text)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Ticks the "don't show again" box, then presses the button with that text.
void tickAndPress(const QString &buttonText)
{
    // Has to be called before the box is opened, since that call returns only after the answer.
    inspectNextBox([buttonText](QMessageBox *box) {
        QVERIFY(box->checkBox());
        // The tick comes first because the click closes the box, and its state decides whether the
        // answer is remembered.
        box->checkBox()->setChecked(true);
        QPushButton *button = buttonWithText(box, buttonText);
        QVERIFY(button);
        button->click();
    });
}

// Gives access to the stored answers, so that a test can compare the raw entries with what the box
// functions report.
OvConfigGroup notifications()
{
    return OvConfigGroup(OvSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
}

// The question tests share these two items and look up their buttons by exactly these texts.
const OvGuiItem saveItem(QStringLiteral("&Save"));
const OvGuiItem discardItem(QStringLiteral("&Discard"));

} // namespace

class TestOvMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void autoAnswer_data();
    void autoAnswer();
    void autoAnswerSeesTheBox();
    void answeredByDone_data();
    void answeredByDone();
    void pressingButtons_data();
    void pressingButtons();
    void continueRemembered();
    void informationRemembered();
    void twoActionsRemembered_data();
    void twoActionsRemembered();
    void cancelIsNeverRemembered();
    void noCheckBoxWithoutName();
    void enableAllMessages();
    void linksOnlyWithAllowLink_data();
    void linksOnlyWithAllowLink();
    void dangerousMakesSafeButtonDefault();
};

// An empty function switches the auto-answer off. With one still installed no real box would
// appear, and the helpers that wait for a box would find nothing.
void TestOvMessageBox::init()
{
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    OvMessageBox::enableAllMessages();
}

// Some tests install callbacks that refer to their own local variables, so the callback must be
// gone before another test opens a box. Clearing the remembered answers also leaves nothing behind
// in the configuration after the last test.
void TestOvMessageBox::cleanup()
{
    OvMessageBox::setAutoAnswer(OvMessageBox::AutoAnswer());
    OvMessageBox::enableAllMessages();
}

using BoxCall = std::function<int()>;
// Makes the function type known to QVariant, which addColumn() and QFETCH need to carry it from a
// data row to its test.
Q_DECLARE_METATYPE(BoxCall)

void TestOvMessageBox::autoAnswer_data()
{
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    // Wrapping the call in a lambda lets a row name the box it wants; nothing opens until the test
    // invokes it.
    const BoxCall question = [] {
        return OvMessageBox::questionTwoActions(nullptr, QStringLiteral("Save?"), QString(), saveItem, discardItem);
    };
    // This question has a cancel button, so Cancel is one of its valid answers and comes back
    // unchanged.
    const BoxCall questionCancel = [] {
        return OvMessageBox::questionTwoActionsCancel(nullptr, QStringLiteral("Save?"), QString(), saveItem,
                                                      discardItem);
    };
    const BoxCall warning = [] {
        return OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Really?"));
    };
    QTest::newRow("question, primary") << question << int(OvMessageBox::PrimaryAction)
                                       << int(OvMessageBox::PrimaryAction);
    QTest::newRow("question, secondary") << question << int(OvMessageBox::SecondaryAction)
                                         << int(OvMessageBox::SecondaryAction);
    // A two-action question has no Continue button. The answer is treated like escaping the box,
    // which for this question means the secondary action.
    QTest::newRow("question, answer it does not offer counts as escape")
        << question << int(OvMessageBox::Continue) << int(OvMessageBox::SecondaryAction);
    QTest::newRow("question with cancel, cancel") << questionCancel << int(OvMessageBox::Cancel)
                                                  << int(OvMessageBox::Cancel);
    QTest::newRow("continue, continue") << warning << int(OvMessageBox::Continue) << int(OvMessageBox::Continue);
    // Ok is not a button of this box either, and here escaping means Cancel.
    QTest::newRow("continue, ok is not offered") << warning << int(OvMessageBox::Ok) << int(OvMessageBox::Cancel);
}

void TestOvMessageBox::autoAnswer()
{
    QFETCH(BoxCall, call);
    QFETCH(int, answer);
    QFETCH(int, expected);
    // The callback returns the row's number as it is, offered or not; mapping it to a valid answer
    // is left to the box function.
    OvMessageBox::setAutoAnswer([answer](const OvMessageBox::Request &) { return answer; });
    QCOMPARE(call(), expected);
}

void TestOvMessageBox::autoAnswerSeesTheBox()
{
    QList<OvMessageBox::Request> seen;
    OvMessageBox::setAutoAnswer([&seen](const OvMessageBox::Request &request) {
        // Keeps a copy, because the requests are examined after both box functions have returned.
        seen.append(request);
        return int(OvMessageBox::Ok);
    });
    OvMessageBox::information(nullptr, QStringLiteral("Done."), QStringLiteral("Status"), QStringLiteral("done"));
    OvMessageBox::detailedSorry(nullptr, QStringLiteral("Failed."), QStringLiteral("disk full"));
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).type, OvMessageBox::Information);
    QCOMPARE(seen.at(0).text, QStringLiteral("Done."));
    QCOMPARE(seen.at(0).title, QStringLiteral("Status"));
    QCOMPARE(seen.at(0).dontShowAgainName, QStringLiteral("done"));
    // The request lists the button texts, and an information box has just the one.
    QCOMPARE(seen.at(0).buttons, QStringList{OvStandardGuiItem::ok().text()});
    QCOMPARE(seen.at(1).details, QStringLiteral("disk full"));
    QVERIFY(!seen.at(1).title.isEmpty()); // a box without a title gets one
}

void TestOvMessageBox::answeredByDone_data()
{
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<int>("doneWith");
    QTest::addColumn<int>("expected");
    const BoxCall question = [] {
        return OvMessageBox::questionTwoActions(nullptr, QStringLiteral("Save?"), QString(), saveItem, discardItem);
    };
    const BoxCall warning = [] {
        return OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Really?"));
    };
    QTest::newRow("question, primary") << question << int(OvMessageBox::PrimaryAction)
                                       << int(OvMessageBox::PrimaryAction);
    // 0 and 1 are the dialog results Rejected and Accepted, not answers of the box. Rejected gives
    // the answer for escaping: the secondary action here, Cancel for the warning. Accepted gives
    // the default button's answer, which for the warning is Continue.
    QTest::newRow("question, rejected") << question << 0 << int(OvMessageBox::SecondaryAction);
    QTest::newRow("continue, continue") << warning << int(OvMessageBox::Continue) << int(OvMessageBox::Continue);
    QTest::newRow("continue, rejected") << warning << 0 << int(OvMessageBox::Cancel);
    QTest::newRow("continue, accepted chooses the default") << warning << 1 << int(OvMessageBox::Continue);
}

void TestOvMessageBox::answeredByDone()
{
    QFETCH(BoxCall, call);
    QFETCH(int, doneWith);
    QFETCH(int, expected);
    // Arranged first, as call() does not return until the box is closed.
    TesselTest::answerNextModal(doneWith);
    QCOMPARE(call(), expected);
}

void TestOvMessageBox::pressingButtons_data()
{
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("expected");
    QTest::newRow("primary") << "&Save" << int(OvMessageBox::PrimaryAction);
    QTest::newRow("secondary") << "&Discard" << int(OvMessageBox::SecondaryAction);
    // The text comes from the standard item, so the row does not depend on its wording.
    QTest::newRow("cancel") << OvStandardGuiItem::cancel().text() << int(OvMessageBox::Cancel);
}

void TestOvMessageBox::pressingButtons()
{
    QFETCH(QString, buttonText);
    QFETCH(int, expected);
    inspectNextBox([buttonText](QMessageBox *box) {
        // Text and title are checked while the box is open; the caller never gets hold of the box
        // itself.
        QCOMPARE(box->text(), QStringLiteral("Save changes?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Closing"));
        QPushButton *button = buttonWithText(box, buttonText);
        QVERIFY(button);
        button->click();
    });
    QCOMPARE(int(OvMessageBox::questionTwoActionsCancel(nullptr, QStringLiteral("Save changes?"),
                                                        QStringLiteral("Closing"), saveItem, discardItem)),
             expected);
}

void TestOvMessageBox::continueRemembered()
{
    const QString name = QStringLiteral("ReallyDelete");
    // Ticking the box and pressing Continue is what gets stored under the name below.
    tickAndPress(OvStandardGuiItem::cont().text());
    QCOMPARE(OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Delete?"), QString(),
                                                 OvStandardGuiItem::cont(), OvStandardGuiItem::cancel(), name),
             OvMessageBox::Continue);
    // A remembered Continue is stored as false under the box's name. Reading with true as the
    // default tells a stored false from a missing entry.
    QCOMPARE(notifications().readEntry(name, true), false);
    QVERIFY(!OvMessageBox::shouldBeShownContinue(name));
    // The answer reached the file, not only the shared handle.
    OvConfig fresh(OvSharedConfig::openConfig()->name());
    // A separate configuration object reads the entry for itself, so a value held only in memory
    // would fail here.
    QCOMPARE(OvConfigGroup(&fresh, QStringLiteral("Notification Messages")).readEntry(name, true), false);

    // The next box of that name is not shown at all: the auto-answer never sees it.
    int shown = 0;
    OvMessageBox::setAutoAnswer([&shown](const OvMessageBox::Request &) {
        ++shown;
        // Answers Cancel, the opposite of what is remembered, so the result tells where it came
        // from: Continue from the store, Cancel from this callback.
        return int(OvMessageBox::Cancel);
    });
    QCOMPARE(OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Delete?"), QString(),
                                                 OvStandardGuiItem::cont(), OvStandardGuiItem::cancel(), name),
             OvMessageBox::Continue);
    QCOMPARE(shown, 0);

    // Drops the stored answer, so the next call asks again: the callback runs once and its Cancel
    // is returned.
    OvMessageBox::enableMessage(name);
    QCOMPARE(OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Delete?"), QString(),
                                                 OvStandardGuiItem::cont(), OvStandardGuiItem::cancel(), name),
             OvMessageBox::Cancel);
    QCOMPARE(shown, 1);
}

void TestOvMessageBox::informationRemembered()
{
    // Names are arbitrary texts: they are stored as configuration keys as they are.
    const QString name = QStringLiteral("Cut and Delete=Shift+Del [x]");
    tickAndPress(OvStandardGuiItem::ok().text());
    OvMessageBox::information(nullptr, QStringLiteral("FYI"), QString(), name);
    QVERIFY(!OvMessageBox::shouldBeShownContinue(name));
    // Remembering applies to the one name; other boxes are still shown.
    QVERIFY(OvMessageBox::shouldBeShownContinue(QStringLiteral("other")));

    int shown = 0;
    OvMessageBox::setAutoAnswer([&shown](const OvMessageBox::Request &) {
        ++shown;
        return int(OvMessageBox::Ok);
    });
    OvMessageBox::information(nullptr, QStringLiteral("FYI"), QString(), name);
    OvMessageBox::information(nullptr, QStringLiteral("FYI"), QString(), QStringLiteral("other"));
    // Of the two calls, the remembered one is skipped and only "other" reaches the callback.
    QCOMPARE(shown, 1);
}

void TestOvMessageBox::twoActionsRemembered_data()
{
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("stored");
    // A two-action answer is stored as "yes" or "no", not as the boolean of a continue box.
    // Pressing "&Save" gives the primary action and the entry "yes".
    QTest::newRow("primary") << "&Save" << int(OvMessageBox::PrimaryAction) << "yes";
    QTest::newRow("secondary") << "&Discard" << int(OvMessageBox::SecondaryAction) << "no";
}

void TestOvMessageBox::twoActionsRemembered()
{
    QFETCH(QString, buttonText);
    QFETCH(int, expected);
    QFETCH(QString, stored);
    const QString name = QStringLiteral("SaveOnClose");
    tickAndPress(buttonText);
    QCOMPARE(int(OvMessageBox::questionTwoActions(nullptr, QStringLiteral("Save?"), QString(), saveItem,
                                                  discardItem, name)),
             expected);
    QCOMPARE(notifications().readEntry(name, QString()), stored);

    // qFatal() ends the whole run, so a question shown in spite of a remembered answer cannot pass
    // unnoticed.
    OvMessageBox::setAutoAnswer([](const OvMessageBox::Request &) -> int {
        qFatal("a remembered question was shown");
        return 0;
    });
    QCOMPARE(int(OvMessageBox::questionTwoActions(nullptr, QStringLiteral("Save?"), QString(), saveItem,
                                                  discardItem, name)),
             expected);
    // Starts as Ok, which this question cannot return, so a match with the expected answer proves
    // that the function filled it in.
    OvMessageBox::ButtonCode result = OvMessageBox::Ok;
    QVERIFY(!OvMessageBox::shouldBeShownTwoActions(name, result));
    QCOMPARE(int(result), expected);
}

// Cancel must leave no entry even with the tick set. If it were remembered, the action would be
// refused from then on without a box in which to choose differently.
void TestOvMessageBox::cancelIsNeverRemembered()
{
    const QString name = QStringLiteral("SaveOnQuit");
    tickAndPress(OvStandardGuiItem::cancel().text());
    QCOMPARE(OvMessageBox::questionTwoActionsCancel(nullptr, QStringLiteral("Save?"), QString(), saveItem,
                                                    discardItem, OvStandardGuiItem::cancel(), name),
             OvMessageBox::Cancel);
    OvMessageBox::ButtonCode result = OvMessageBox::Ok;
    QVERIFY(OvMessageBox::shouldBeShownTwoActions(name, result));
    // Looks for the key itself: an entry that merely read as "show it" would otherwise go
    // undetected.
    QVERIFY(!notifications().hasKey(name));

    // The same name can be used for another kind of box, since the first one left nothing stored.
    tickAndPress(OvStandardGuiItem::cancel().text());
    QCOMPARE(OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Go?"), QString(),
                                                 OvStandardGuiItem::cont(), OvStandardGuiItem::cancel(), name),
             OvMessageBox::Cancel);
    QVERIFY(OvMessageBox::shouldBeShownContinue(name));
}

void TestOvMessageBox::noCheckBoxWithoutName()
{
    // Starts as true, so the test fails if the check never runs.
    bool hadCheckBox = true;
    inspectNextBox([&hadCheckBox](QMessageBox *box) {
        hadCheckBox = box->checkBox() != nullptr;
        box->done(OvMessageBox::Ok);
    });
    // No name is passed, so there is nothing to store an answer under and the box must not offer
    // to remember it.
    OvMessageBox::error(nullptr, QStringLiteral("Broken."));
    QVERIFY(!hadCheckBox);
}

void TestOvMessageBox::enableAllMessages()
{
    // Stores one answer of each kind directly, without opening a box; both must be silenced before
    // the reset and shown again after it.
    OvMessageBox::saveDontShowAgainContinue(QStringLiteral("a"));
    OvMessageBox::saveDontShowAgainTwoActions(QStringLiteral("b"), OvMessageBox::PrimaryAction);
    OvMessageBox::ButtonCode result = OvMessageBox::Ok;
    QVERIFY(!OvMessageBox::shouldBeShownContinue(QStringLiteral("a")));
    QVERIFY(!OvMessageBox::shouldBeShownTwoActions(QStringLiteral("b"), result));
    OvMessageBox::enableAllMessages();
    QVERIFY(OvMessageBox::shouldBeShownContinue(QStringLiteral("a")));
    QVERIFY(OvMessageBox::shouldBeShownTwoActions(QStringLiteral("b"), result));
    // The group itself has to be gone, not just hold other values.
    QVERIFY(!notifications().exists());
}

void TestOvMessageBox::linksOnlyWithAllowLink_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("linksOpen");
    // Both rows include Notify, so that AllowLink is the one difference between them.
    QTest::newRow("notify") << int(OvMessageBox::Notify) << false;
    QTest::newRow("notify and allow links") << int(OvMessageBox::Notify | OvMessageBox::AllowLink) << true;
}

void TestOvMessageBox::linksOnlyWithAllowLink()
{
    QFETCH(int, options);
    QFETCH(bool, linksOpen);
    // Starts as the opposite of the expected value, so the comparison fails if the check never
    // runs.
    bool opens = !linksOpen;
    inspectNextBox([&opens](QMessageBox *box) {
        // This is the object name Qt gives to the label with the main text of a QMessageBox.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        // Both conditions are needed: the label must open links itself, and the mouse must be able
        // to reach them.
        opens = label->openExternalLinks()
            && (label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        box->done(OvMessageBox::Ok);
    });
    OvMessageBox::information(nullptr, QStringLiteral("See <a href=\"https://example.org\">the page</a>."),
                              QString(), QString(), OvMessageBox::Options(options));
    QCOMPARE(opens, linksOpen);
}

void TestOvMessageBox::dangerousMakesSafeButtonDefault()
{
    QString defaultText;
    inspectNextBox([&defaultText](QMessageBox *box) {
        // Read while the box is open, as it is out of reach after the call. Without a default
        // button the text stays empty and the comparison below fails.
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->done(0);
    });
    OvMessageBox::warningContinueCancel(nullptr, QStringLiteral("Erase disk?"), QString(),
                                        OvStandardGuiItem::cont(), OvStandardGuiItem::cancel(), QString(),
                                        OvMessageBox::Options(OvMessageBox::Notify | OvMessageBox::Dangerous));
    // Without the Dangerous option the default of this box is Continue, as the "accepted" row of
    // answeredByDone_data() shows; with it, pressing Enter by habit must not confirm.
    QCOMPARE(defaultText, OvStandardGuiItem::cancel().text());
}

TESSEL_TEST_MAIN(TestOvMessageBox)
#include "tst_ovmessagebox.moc"
