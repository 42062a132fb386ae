// The voice-mail actions that ask before they act, in the running program on a real X server:
// the agent picks a message with the mouse and clicks the action; while the question, the
// mailbox chooser or the studio's call to the set is open, the server's messages change the
// list or end the studio session, or the link closes; then the agent answers. The action names
// the message the agent picked, by its id, or sends nothing and says so in the trace when that
// message, dialog or window is gone.
#include "loggedinprogram.h"

#include "app/wiring/voicemailwiring.h"
#include "foundation/texts.h"
#include "platform/clock.h"
#include "tests/support/ctiframes.h"
#include "tests/support/seenpointer.h"
#include "voicemail/windows/choixbvdialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;
using voicemail::BoiteMessageWindow;

namespace {

// Each asks before it acts: the agent, or for a play the server, which first calls the set.
enum class Asking { Delete, Redirect, LeaveMessage, PlayOnTheSet, DiscardRecording };

struct ServerFrame {
    int opcode;
    const char* payload;
};

struct AskingCase {
    const char* name;
    bool textStyle;
    Asking action;
    // The caller of the row the agent clicks; none where the action names no message.
    const char* chosenCaller;
    // Sent while the question, the chooser or the studio's call is open.
    std::vector<ServerFrame> meanwhile;
    // The ids of the message list once the frames above are in; none where no list is read.
    const char* listAfter;
    // What the program sends once the agent has answered; none: nothing at all.
    std::vector<ServerFrame> sentAfter;
    // The link closes while the question or the chooser is open, instead of the frames above.
    bool linkCloses = false;
};

// The agent's mailbox is 2001: each message heard, its caller 06000 and its id's last digits.
constexpr const char* kSubscribers = "00024" "200105Agent" "300204Anna";
constexpr const char* kBinaryList = "30" "20002" "2026-12-15" "09:00:00" "0600002"
                                    "30" "20005" "2026-12-15" "09:05:00" "0600005"
                                    "30" "20007" "2026-12-15" "09:07:00" "0600007"
                                    "30" "20010" "2026-12-15" "09:10:00" "0600010";
constexpr const char* kTextSubscribers = "zor_abonne|2|2001|Agent|A|201||3002|Martin|Anna|3000|anna@example.org|";
const std::vector<ServerFrame> kTextList = {
    {0, "vm_nbmsg|Inbox|0|"},
    {0, "vm_nbmsg|Old|0|"},
    {0, "vm_msg_folder|Inbox|msg01|2026-12-15 09:01:00|0600001||True|"},
    {0, "vm_msg_folder|Inbox|msg02|2026-12-15 09:02:00|0600002||True|"},
    {0, "vm_msg_folder|Inbox|msg03|2026-12-15 09:03:00|0600003||True|"},
    {0, "vm_msg_folder|Inbox|msg04|2026-12-15 09:04:00|0600004||True|"},
};
// The refresh of the text style: a new message listed first, the others after it.
const std::vector<ServerFrame> kTextRefreshWithANewMessage = {
    {0, "vm_nbmsg|Inbox|1|"},
    {0, "vm_nbmsg|Old|0|"},
    {0, "vm_msg_folder|Inbox|msg00|2026-12-16 11:00:00|0600009||False|"},
    {0, "vm_msg_folder|Inbox|msg01|2026-12-15 09:01:00|0600001||True|"},
    {0, "vm_msg_folder|Inbox|msg02|2026-12-15 09:02:00|0600002||True|"},
    {0, "vm_msg_folder|Inbox|msg03|2026-12-15 09:03:00|0600003||True|"},
    {0, "vm_msg_folder|Inbox|msg04|2026-12-15 09:04:00|0600004||True|"},
};
// msg04 deleted elsewhere, msg05 come in its place.
const std::vector<ServerFrame> kTextRefreshWithoutMsg04 = {
    {0, "vm_nbmsg|Inbox|0|"},
    {0, "vm_nbmsg|Old|0|"},
    {0, "vm_msg_folder|Inbox|msg01|2026-12-15 09:01:00|0600001||True|"},
    {0, "vm_msg_folder|Inbox|msg02|2026-12-15 09:02:00|0600002||True|"},
    {0, "vm_msg_folder|Inbox|msg03|2026-12-15 09:03:00|0600003||True|"},
    {0, "vm_msg_folder|Inbox|msg05|2026-12-16 11:05:00|0600005||True|"},
};
// A server that numbers its messages again after a deletion elsewhere: the chosen message is
// msg03 now, and msg04 another.
const std::vector<ServerFrame> kTextRefreshRenumbered = {
    {0, "vm_nbmsg|Inbox|0|"},
    {0, "vm_nbmsg|Old|0|"},
    {0, "vm_msg_folder|Inbox|msg01|2026-12-15 09:01:00|0600001||True|"},
    {0, "vm_msg_folder|Inbox|msg02|2026-12-15 09:02:00|0600002||True|"},
    {0, "vm_msg_folder|Inbox|msg03|2026-12-15 09:04:00|0600004||True|"},
    {0, "vm_msg_folder|Inbox|msg04|2026-12-16 11:05:00|0600005||True|"},
};
const std::vector<ServerFrame> kTextRefreshRequest = {
    {9997, "vm_request_nbmsg|2001|Inbox|"},
    {9997, "vm_request_nbmsg|2001|Old|"},
    {9997, "vm_listfolder|2001|Inbox|"},
    {9997, "vm_listfolder|2001|Old|"},
};

std::vector<ServerFrame> operator+(std::vector<ServerFrame> a, const std::vector<ServerFrame>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const AskingCase kAskingCases[] = {
    {"BinaryDeleteOfTheChosenAfterAnotherWasDeleted", false, Asking::Delete, "0600010", {{227, "0005"}},
     "0002,0007,0010", {{227, "0010"}}},
    {"BinaryDeleteOfTheChosenAfterANewMessage", false, Asking::Delete, "0600007",
     {{226, "0009" "2026-12-16" "11:00:00" "0600009"}}, "0009,0005,0007,0010,0002", {{227, "0007"}}},
    {"BinaryDeleteOfAMessageDeletedMeanwhileSendsNothing", false, Asking::Delete, "0600010", {{227, "0010"}},
     "0002,0005,0007", {}},
    // The server deletes the chosen message elsewhere and gives its id to a new one.
    {"BinaryDeleteOfAnIdGivenToANewMessageMeanwhileSendsNothing", false, Asking::Delete, "0600010",
     {{227, "0010"}, {226, "0010" "2026-12-16" "11:00:00" "0600099"}}, "0010,0005,0007,0002", {}},
    {"BinaryDeleteWithNothingMeanwhile", false, Asking::Delete, "0600010", {}, "0002,0005,0007,0010",
     {{227, "0010"}}},
    {"TextDeleteOfTheChosenAfterANewMessage", true, Asking::Delete, "0600004", kTextRefreshWithANewMessage,
     "msg00,msg01,msg02,msg03,msg04",
     std::vector<ServerFrame>{{9997, "vm_delete|2001|Inbox|msg04|"}} + kTextRefreshRequest},
    {"TextDeleteOfAMessageGoneFromTheRefreshSendsNothing", true, Asking::Delete, "0600004",
     kTextRefreshWithoutMsg04, "msg01,msg02,msg03,msg05", {}},
    {"TextDeleteOfAMessageNumberedAgainSendsNothing", true, Asking::Delete, "0600004", kTextRefreshRenumbered,
     "msg01,msg02,msg03,msg04", {}},
    {"TextDeleteWithNothingMeanwhile", true, Asking::Delete, "0600004", {}, "msg01,msg02,msg03,msg04",
     std::vector<ServerFrame>{{9997, "vm_delete|2001|Inbox|msg04|"}} + kTextRefreshRequest},
    {"BinaryDeleteWhileTheLinkClosesSendsNothing", false, Asking::Delete, "0600010", {}, nullptr, {}, true},
    {"BinaryRedirectOfTheChosenAfterAnotherWasDeleted", false, Asking::Redirect, "0600010", {{227, "0005"}},
     "0002,0007,0010", {{259, "00103002"}}},
    {"BinaryRedirectOfAMessageDeletedMeanwhileSendsNothing", false, Asking::Redirect, "0600010",
     {{227, "0010"}}, "0002,0005,0007", {}},
    {"TextRedirectOfAMessageGoneFromTheRefreshSendsNothing", true, Asking::Redirect, "0600004",
     kTextRefreshWithoutMsg04, "msg01,msg02,msg03,msg05", {}},
    {"TextRedirectOfTheChosenAfterANewMessage", true, Asking::Redirect, "0600004", kTextRefreshWithANewMessage,
     "msg00,msg01,msg02,msg03,msg04", {{9997, "vm_redirect|2001|Inbox|msg04|3002|"}}},
    {"BinaryRedirectWhileTheLinkClosesChoosesNothing", false, Asking::Redirect, "0600010", {}, nullptr, {}, true},
    {"LeaveAMessageWhileTheLinkClosesChoosesNothing", false, Asking::LeaveMessage, nullptr, {}, nullptr, {}, true},
    {"BinaryPlayOfTheChosenAfterANewMessageWhileTheSetRings", false, Asking::PlayOnTheSet, "0600007",
     {{226, "0009" "2026-12-16" "11:00:00" "0600009"}}, "0009,0005,0007,0010,0002", {{256, "0007"}}},
    {"BinaryPlayOfAMessageDeletedWhileTheSetRingsPlaysNothing", false, Asking::PlayOnTheSet, "0600007",
     {{227, "0007"}}, "0002,0005,0010", {}},
    {"BinaryPlayWithNothingMeanwhile", false, Asking::PlayOnTheSet, "0600007", {}, "0002,0005,0007,0010",
     {{256, "0007"}}},
    {"DiscardOfARecordingWhoseSessionEndedSendsNothing", false, Asking::DiscardRecording, nullptr, {{251, ""}},
     nullptr, {}},
    {"DiscardOfARecordingWithNothingMeanwhile", false, Asking::DiscardRecording, nullptr, {}, nullptr,
     {{262, ""}}},
};

void PrintTo(const AskingCase& c, std::ostream* out) { *out << c.name; }

QByteArray askingBytes(const std::vector<ServerFrame>& frames)
{
    QByteArray out;
    for (const ServerFrame& f : frames)
        out += test::ctiFrame(f.opcode, f.payload);
    return out;
}

void sendAll(test::FakeCtiServer& server, const std::vector<ServerFrame>& frames)
{
    for (const ServerFrame& f : frames)
        server.sendFrame(f.opcode, f.payload);
}

voicemail::VoiceMailViews& askingViews(test::ProgramScript& p) { return *p.windows().voiceMail.windowGroup(); }
BoiteMessageWindow& askingMailbox(test::ProgramScript& p) { return *askingViews(p).mailboxNumber; }

// On the main thread: the ids of the message list, in order.
QString askingIds(test::ProgramScript& p)
{
    const voicemail::MajBoite& tables = p.windows().voiceMail.tables();
    QStringList ids;
    for (qsizetype i = 1; i <= tables.NbMessages(); ++i)
        ids << tables.message(i).IdMessage;
    return ids.join(u',');
}

// The station of the end-to-end tests with the agent's mailbox 2001, logged in.
bool logInWithMailbox2001(test::ProgramHarness& harness, test::LoggedInProgram& s)
{
    harness.folder().write(QStringLiteral("file/gestion.txt"),
                           test::stationFile(s.server.port()).replace("NAMEBV=101", "NAMEBV=2001"));
    harness.folder().write(QStringLiteral("file/2001.txt"), test::agentFile());
    if (!s.script.start()) {
        ADD_FAILURE() << "the program ended at once";
        return false;
    }
    const QByteArray burst = test::loginBurst().replace("0001000008101@8642", "00010000092001@8642");
    const auto step = [&s](bool done) {
        if (!done)
            ADD_FAILURE() << qPrintable(s.server.lastError());
        return done;
    };
    if (!step(s.server.waitForConnection(15000)) || !step(s.server.expect(burst, 15000)))
        return false;
    s.server.sendFrame(3, test::kAcceptance);
    return step(s.server.expect(test::acceptanceAnswer(), 5000)) && step(s.server.expect(test::sessionSetUp(), 5000));
}

// A window of the program brought clear of the others, Xvfb having no window manager.
void bringClear(test::ProgramScript& p, const std::function<QWidget*()>& window, QPoint place)
{
    p.gui([&] {
        window()->move(place);
        window()->raise();
    });
    ASSERT_TRUE(p.waitFor([&] {
        const QWindow* w = window()->windowHandle();
        return window()->pos() == place && w && w->isExposed();
    }));
}

// A click on the first row whose column starts with that text; false when there is none.
bool clickRow(test::SeenPointer& pointer, QTreeWidget* list, int column, QStringView text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column).startsWith(text))
            return pointer.click(list->viewport(), list->visualItemRect(list->topLevelItem(i)).center());
    return false;
}

// The mailbox window open with its list in, and the row of that caller clicked.
void clickMessageRow(test::ProgramScript& p, test::FakeCtiServer& server, test::SeenPointer& pointer, const AskingCase& c)
{
    p.post([&p] { askingMailbox(p).openWindow(); });
    if (c.textStyle) {
        ASSERT_TRUE(server.expect(askingBytes(kTextRefreshRequest), 5000)) << qPrintable(server.lastError());
        sendAll(server, kTextList);
    }
    const QString initial = QString::fromLatin1(c.textStyle ? "msg01,msg02,msg03,msg04" : "0002,0005,0007,0010");
    ASSERT_TRUE(p.waitFor([&] { return askingMailbox(p).isVisible() && askingIds(p) == initial; }))
        << qPrintable(p.read<QString>([&] { return askingIds(p); }));
    ASSERT_NO_FATAL_FAILURE(bringClear(p, [&p]() -> QWidget* { return &askingMailbox(p); }, QPoint(420, 300)));
    // The window opens on the archive tab: the agent goes to the current messages.
    p.gui([&] {
        const QTabBar* tabs = askingMailbox(p).ClasseurMessage()->tabBar();
        EXPECT_TRUE(pointer.click(tabs, tabs->tabRect(0).center()));
    });
    ASSERT_TRUE(p.waitFor([&] { return askingMailbox(p).ListView1(0)->isVisible(); }));
    p.gui([&] { EXPECT_TRUE(clickRow(pointer, askingMailbox(p).ListView1(0), 2, QString::fromLatin1(c.chosenCaller))); });
    ASSERT_TRUE(p.waitFor([&] {
        const QList<QTreeWidgetItem*> chosen = askingMailbox(p).ListView1(0)->selectedItems();
        return chosen.size() == 1 && chosen.first()->text(2).startsWith(QLatin1String(c.chosenCaller));
    }));
}

voicemail::ChoixBvDialog* openChooser()
{
    return qobject_cast<voicemail::ChoixBvDialog*>(QApplication::activeModalWidget());
}

// In the open chooser, the row of that mailbox and OK clicked.
void pickChooserMailbox(test::ProgramScript& p, test::SeenPointer& pointer, const QString& mailboxNumber)
{
    const auto chooser = [] { return openChooser(); };
    ASSERT_TRUE(p.waitFor([&] { return chooser() && chooser()->windowHandle() && chooser()->windowHandle()->isExposed(); }));
    p.gui([&] { EXPECT_TRUE(clickRow(pointer, chooser()->ListeViewBV(), 1, mailboxNumber)); });
    ASSERT_TRUE(p.waitFor([&] {
        const QList<QTreeWidgetItem*> chosen = chooser()->ListeViewBV()->selectedItems();
        return chosen.size() == 1 && chosen.first()->text(1) == mailboxNumber;
    }));
    p.gui([&] { EXPECT_TRUE(pointer.click(chooser()->Cde_Ok())); });
}

// The mailbox window opened and its button to leave a message clicked: the chooser opens.
void askToLeaveAMessage(test::ProgramScript& p, test::SeenPointer& pointer)
{
    p.post([&p] { askingMailbox(p).openWindow(); });
    ASSERT_TRUE(p.waitFor([&] { return askingMailbox(p).isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(bringClear(p, [&p]() -> QWidget* { return &askingMailbox(p); }, QPoint(420, 300)));
    // The window opens on the archive tab, whose button it is.
    p.post([&p, &pointer] { EXPECT_TRUE(pointer.click(askingMailbox(p).toolButton(1, BoiteMessageWindow::CdeSendMsg))); });
}

// The agent leaves a message for Anna: the studio session, the recording and its stop, up to
// the send dialog.
void recordUpToSendDialog(test::ProgramScript& p, test::FakeCtiServer& server, test::SeenPointer& pointer)
{
    ASSERT_NO_FATAL_FAILURE(askToLeaveAMessage(p, pointer));
    ASSERT_NO_FATAL_FAILURE(pickChooserMailbox(p, pointer, QStringLiteral("3002")));
    ASSERT_TRUE(server.expect(test::ctiFrame(250), 5000)) << qPrintable(server.lastError());
    server.sendFrame(250, "");
    ASSERT_TRUE(server.expect(test::ctiFrame(252, "201"), 5000)) << qPrintable(server.lastError());
    server.sendFrame(255, "");
    ASSERT_TRUE(p.waitFor([&] { return askingViews(p).recording.isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(bringClear(p, [&p]() -> QWidget* { return &askingViews(p).recording; }, QPoint(60, 300)));
    p.gui([&] { EXPECT_TRUE(pointer.click(askingViews(p).recording.CdeOk())); });
    ASSERT_TRUE(server.expect(test::ctiFrame(260, "3002"), 5000)) << qPrintable(server.lastError());
    p.gui([&] { EXPECT_TRUE(pointer.click(askingViews(p).recording.CdeStop())); });
    ASSERT_TRUE(server.expect(test::ctiFrame(265), 5000)) << qPrintable(server.lastError());
    ASSERT_TRUE(p.waitFor([&] { return askingViews(p).sending.isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(bringClear(p, [&p]() -> QWidget* { return &askingViews(p).sending; }, QPoint(60, 300)));
}

class ProgramVoiceMailOnScreen : public ::testing::TestWithParam<AskingCase> {};

TEST_P(ProgramVoiceMailOnScreen, TheAnswerActsOnWhatTheAgentChoseIfItIsStillThere)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const AskingCase& c = GetParam();
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        test::SeenPointer pointer;
        ASSERT_TRUE(pointer.available()) << "no XTEST on the X server";
        ASSERT_TRUE(logInWithMailbox2001(harness, s));
        if (c.textStyle) {
            s.server.sendFrame(0, "V7|");
            s.server.sendFrame(0, kTextSubscribers);
        } else {
            s.server.sendFrame(207, kSubscribers);
            s.server.sendFrame(225, kBinaryList);
        }
        ASSERT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();

        test::RecordedQuestions& questions = harness.recordedQuestions();
        switch (c.action) {
        case Asking::Delete:
            ASSERT_NO_FATAL_FAILURE(clickMessageRow(p, s.server, pointer, c));
            questions.holdNextQuestion();
            p.post([&p, &pointer] { EXPECT_TRUE(pointer.click(askingMailbox(p).toolButton(0, BoiteMessageWindow::CdeDelMsg))); });
            ASSERT_TRUE(questions.waitForHeldQuestion());
            if (c.linkCloses) {
                s.server.closeGracefully();
                ASSERT_TRUE(p.waitFor([&] { return !askingMailbox(p).isVisible(); }));
            } else {
                sendAll(s.server, c.meanwhile);
                ASSERT_TRUE(p.waitFor([&] { return askingIds(p) == QLatin1String(c.listAfter); }))
                    << qPrintable(p.read<QString>([&] { return askingIds(p); }));
            }
            questions.answerHeldQuestion(true);
            break;
        case Asking::Redirect:
        case Asking::LeaveMessage:
            if (c.action == Asking::Redirect) {
                ASSERT_NO_FATAL_FAILURE(clickMessageRow(p, s.server, pointer, c));
                p.post([&p, &pointer] { EXPECT_TRUE(pointer.click(askingMailbox(p).toolButton(0, BoiteMessageWindow::CdeRedirigeMsg))); });
            } else {
                ASSERT_NO_FATAL_FAILURE(askToLeaveAMessage(p, pointer));
            }
            ASSERT_TRUE(p.waitFor([] { return openChooser() != nullptr; }));
            if (c.linkCloses) {
                s.server.closeGracefully();
                const bool gone = p.waitFor([] { return openChooser() == nullptr; });
                if (!gone)
                    p.post([] { openChooser()->Cde_Annuler()->click(); });
                ASSERT_TRUE(gone) << "the chooser outlives the mailbox window that opened it";
                break;
            }
            sendAll(s.server, c.meanwhile);
            ASSERT_TRUE(p.waitFor([&] { return askingIds(p) == QLatin1String(c.listAfter); }))
                << qPrintable(p.read<QString>([&] { return askingIds(p); }));
            ASSERT_NO_FATAL_FAILURE(pickChooserMailbox(p, pointer, QStringLiteral("3002")));
            break;
        case Asking::PlayOnTheSet:
            ASSERT_NO_FATAL_FAILURE(clickMessageRow(p, s.server, pointer, c));
            p.gui([&] { EXPECT_TRUE(pointer.click(askingMailbox(p).toolButton(0, BoiteMessageWindow::CdePlayMsg))); });
            ASSERT_TRUE(s.server.expect(test::ctiFrame(250), 5000)) << qPrintable(s.server.lastError());
            s.server.sendFrame(250, "");
            ASSERT_TRUE(s.server.expect(test::ctiFrame(252, "201"), 5000)) << qPrintable(s.server.lastError());
            sendAll(s.server, c.meanwhile);
            ASSERT_TRUE(p.waitFor([&] { return askingIds(p) == QLatin1String(c.listAfter); }))
                << qPrintable(p.read<QString>([&] { return askingIds(p); }));
            s.server.sendFrame(255, "");
            break;
        case Asking::DiscardRecording:
            ASSERT_NO_FATAL_FAILURE(recordUpToSendDialog(p, s.server, pointer));
            questions.holdNextQuestion();
            p.post([&p, &pointer] { EXPECT_TRUE(pointer.click(askingViews(p).sending.Cde_Annuler())); });
            ASSERT_TRUE(questions.waitForHeldQuestion());
            sendAll(s.server, c.meanwhile);
            ASSERT_TRUE(p.waitFor([&] { return askingViews(p).sending.isVisible() == c.meanwhile.empty(); }));
            questions.answerHeldQuestion(true);
            break;
        }

        if (c.sentAfter.empty())
            EXPECT_TRUE(s.server.expectSilence(700)) << s.server.received().constData();
        else
            EXPECT_TRUE(s.server.expect(askingBytes(c.sentAfter), 5000)) << qPrintable(s.server.lastError());
        // The link's close forgets the agent: the trace goes on in the file of no agent.
        const QByteArray trace = harness.folder().read(QStringLiteral("InfoVyl_2001.log"))
                                 + harness.folder().read(QStringLiteral("InfoVyl_.log"));
        EXPECT_EQ(trace.contains(" Messagerie : ") && trace.contains(" sans suite, "), c.sentAfter.empty())
            << trace.right(1500).constData();
        if (c.action == Asking::PlayOnTheSet) {
            EXPECT_TRUE(p.waitFor([&] { return askingViews(p).playback.isVisible() == !c.sentAfter.empty(); }))
                << "the play window shows the message that plays";
        } else if (c.linkCloses) {
            EXPECT_TRUE(p.read<bool>([&] {
                return !askingMailbox(p).isVisible() && p.windows().voiceMail.session().ModeSessionBV.isEmpty();
            })) << "no studio session asked for a window that is gone";
        } else {
            EXPECT_TRUE(p.waitFor([&] { return askingMailbox(p).isVisible() && askingMailbox(p).isEnabled(); }))
                << "the mailbox window is the agent's again";
        }
    });
}

// The agent asks the chooser for a fresh subscriber list, and the link closes while it waits for
// it: the chooser goes with the mailbox window, and the list that can no longer come is not
// announced as missing afterwards.
TEST(ProgramOnScreen, AChooserWaitingForItsListWhenTheLinkClosesShowsNothingMore)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    foundation::Durations durations = test::fastDurations();
    // Long enough for the link's close to come inside the wait.
    durations.subscriberListWait = 1000;
    test::ProgramHarness harness(durations);
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        test::SeenPointer pointer;
        ASSERT_TRUE(pointer.available()) << "no XTEST on the X server";
        ASSERT_TRUE(logInWithMailbox2001(harness, s));
        s.server.sendFrame(207, kSubscribers);
        s.server.sendFrame(225, kBinaryList);
        ASSERT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();
        ASSERT_NO_FATAL_FAILURE(askToLeaveAMessage(p, pointer));
        ASSERT_TRUE(p.waitFor([] { return openChooser() && openChooser()->windowHandle() && openChooser()->windowHandle()->isExposed(); }));
        // From the script's thread: the click's handler waits, and nothing of the test's waits under it.
        test::XPointer hand;
        s.server.takeReceived();
        hand.click(p.read<QPoint>([] {
            const QWidget* refresh = openChooser()->Cde_Actualiser();
            return refresh->mapToGlobal(refresh->rect().center());
        }));
        // The refresh's request taken in by the server: the chooser waits for the list.
        ASSERT_TRUE(s.server.expect(test::ctiFrame(206), 5000)) << qPrintable(s.server.lastError());

        s.server.closeGracefully();
        EXPECT_TRUE(p.waitFor([] { return openChooser() == nullptr; })) << "the chooser outlives the mailbox window";
        EXPECT_TRUE(p.waitFor([] { return platform::NestedWaits::depth() == 0; })) << "the refresh goes on waiting";
        const QString missing = p.read<QString>([&p] { return p.windows().texts.ReadString(foundation::textids::kSubscriberListHasNotArrived); });
        for (const QString& shown : harness.recordedQuestions().shown())
            EXPECT_FALSE(shown.contains(missing)) << qPrintable(shown);
        EXPECT_FALSE(p.ended());
        EXPECT_TRUE(p.close()) << "the program did not end on its close request";
    });
}

INSTANTIATE_TEST_SUITE_P(Questions, ProgramVoiceMailOnScreen, ::testing::ValuesIn(kAskingCases),
                         [](const ::testing::TestParamInfo<AskingCase>& test) { return std::string(test.param.name); });

} // namespace
