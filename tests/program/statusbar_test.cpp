// The agent's own controls in the running program: the status bar's pause icon, then the
// agent menu's quit and log-off, with the exact frames the server sees before the link ends
// and the windows and connections they close.
#include "demoprogram.h"
#include "loggedinprogram.h"

#include "agent/agentmenu.h"
#include "agent/statusbar.h"
#include "agent/countertimers.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/formappelsortantcsta.h"
#include "platform/numbers.h"
#include "tests/support/stationlogin.h"
#include "voicemail/messagewindow.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/voicemailviews.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The acceptance of the log-in with the profile's away forwarding on (its tenth field), to
// the voice mail 555: log-off and quit then forward the set to it.
constexpr const char* kAcceptanceAwayForwarding = "1|0|1|2|1|555|0|0|0|1|0|";
// The forwarding of the agent's set to the voice mail, as log-off and quit send it.
constexpr const char* kAwayForwarding = "99950000051|555";

constexpr int kPause = 0; // the status bar's pause icon
constexpr int kBusy = 2;  // the agent state the server's ACD session start gives

// The log-in of LoggedInProgram, answered with that acceptance.
bool logIn(test::LoggedInProgram& s, const QByteArray& acceptance)
{
    if (!s.script.start()) {
        ADD_FAILURE() << "the program ended at once";
        return false;
    }
    test::FakeCtiServer& server = s.server;
    if (!server.waitForConnection(15000) || !server.expect(test::loginBurst(), 15000)) {
        ADD_FAILURE() << qPrintable(server.lastError());
        return false;
    }
    server.sendFrame(3, acceptance);
    if (!server.expect(test::acceptanceAnswer(), 5000) || !server.expect(test::sessionSetUp(), 5000)) {
        ADD_FAILURE() << qPrintable(server.lastError());
        return false;
    }
    return true;
}

// The server starts the agent's ACD session (500); the program asks for the agent to be
// made available and shows him busy meanwhile.
bool startAcdSession(test::LoggedInProgram& s)
{
    s.server.sendFrame(500);
    if (!s.server.expect("0600000000", 5000)) {
        ADD_FAILURE() << qPrintable(s.server.lastError());
        return false;
    }
    test::ProgramScript& p = s.script;
    const bool shown = p.waitFor([&] {
        const agent::StatusBarIcons& icons = p.windows().statusBar.icons();
        return icons.EtatAffiche() == kBusy && icons.activeIcon() == 3;
    });
    if (!shown)
        ADD_FAILURE() << "the status bar does not show the busy agent";
    return shown;
}

bool waitForEnd(const test::ProgramScript& p, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!p.ended()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// Chooses that entry of the agent menu as the agent would: only an enabled entry answers.
bool choose(test::ProgramScript& p, const QString& entry)
{
    QAction* action = p.read<QAction*>([&] { return p.windows().connectWindow.action(entry); });
    if (action == nullptr || !p.read<bool>([action] { return action->isEnabled(); })) {
        ADD_FAILURE() << qPrintable(entry) << " is not an enabled entry of the agent menu";
        return false;
    }
    p.post([action] { action->trigger(); });
    return true;
}

TEST(ProgramStatusBar, PauseIconAsksForThePauseThenQuitForwardsTheSetClosesTheLinkAndEnds)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logIn(s, kAcceptanceAwayForwarding));
        ASSERT_TRUE(startAcdSession(s));

        QLabel* pause = p.read<QLabel*>([&] { return p.windows().formLogVYL.ImgEtat(kPause); });
        p.post([pause] { QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(5, 5)); });
        EXPECT_TRUE(s.server.expect("0104000000", 5000)) << qPrintable(s.server.lastError());
        // Until the server grants it, the state stays and the asked-for pause blinks.
        EXPECT_TRUE(p.waitFor([&] { return p.windows().statusBar.icons().blinkActive(kPause); }));
        EXPECT_EQ(p.read<qint32>([&] { return p.windows().statusBar.icons().EtatAffiche(); }), kBusy);

        ASSERT_TRUE(choose(p, agent::menu::kMnuQuitter));
        EXPECT_TRUE(s.server.expect(kAwayForwarding, 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.waitForClose()) << "the link stays open";
        EXPECT_EQ(s.server.received(), QByteArray()) << "nothing follows the forwarding";
        EXPECT_TRUE(waitForEnd(p)) << "the program does not end";
        EXPECT_EQ(s.server.connectionCount(), 1);
    });
}

TEST(ProgramStatusBar, LogOffAndQuitSendTheirFramesBeforeTheLinkCloses)
{
    const struct {
        const char* name;
        QString entry;
        QByteArray acceptance;
        QByteArray frames;
        bool programEnds;
    } cases[] = {
        {"log-off with the away forwarding", agent::menu::kMnuDeconnexion, kAcceptanceAwayForwarding,
         kAwayForwarding, false},
        {"quit without it", agent::menu::kMnuQuitter, test::kAcceptance, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            ASSERT_TRUE(logIn(s, c.acceptance));
            ASSERT_TRUE(startAcdSession(s));
            ASSERT_TRUE(choose(p, c.entry));
            if (!c.frames.isEmpty()) {
                EXPECT_TRUE(s.server.expect(c.frames, 5000)) << qPrintable(s.server.lastError());
            }
            EXPECT_TRUE(s.server.waitForClose()) << "the link stays open";
            EXPECT_EQ(s.server.received(), QByteArray()) << "nothing else reaches the server";
            if (c.programEnds) {
                EXPECT_TRUE(waitForEnd(p)) << "the program does not end";
                return;
            }
            // Logged off, the program goes on: the agent shows disconnected and may connect again.
            EXPECT_TRUE(p.waitFor([&] { return p.windows().statusBar.icons().EtatAffiche() == 3; }));
            EXPECT_TRUE(p.read<bool>([&] {
                return p.windows().connectWindow.action(agent::menu::kMnuConnexion)->isEnabled();
            }));
            EXPECT_FALSE(p.ended());
            EXPECT_TRUE(s.server.expectSilence(300)) << qPrintable(s.server.lastError());
            EXPECT_EQ(s.server.connectionCount(), 1) << "no reconnection after a log-off";
        });
    }
}

// The program's trace, whichever agent name the logs carry by then.
QString traces(const test::ProgramHarness& harness)
{
    return QString::fromLatin1(harness.folder().read(QStringLiteral("InfoVyl_101.log"))
                               + harness.folder().read(QStringLiteral("InfoVyl_.log")));
}

// The message indication on the status bar (the tests' desktop has no notification area).
QLabel* messagePicture(test::ProgramScript& p)
{
    return p.read<QLabel*>([&] { return p.windows().voiceMail.windowGroup()->tray.fallback(); });
}

// Log-off and quit with a call in the communication window, the message indication on the
// status bar and the desktop's address books open: the window and the indication go with
// either; quit also ends the address books' connection, which log-off leaves to the next
// log-in.
TEST(ProgramStatusBar, LogOffAndQuitCloseTheCallWindowTheMessagesAndQuitTheAddressBooks)
{
    const struct {
        const char* name;
        QString entry;
        bool quits;
    } cases[] = {
        {"log-off", agent::menu::kMnuDeconnexion, false},
        {"quit", agent::menu::kMnuQuitter, true},
    };
    const QString closed = QStringLiteral("CloseContactsOutLook : Fermeture Outlook ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        const QString books = harness.folder().filePath(QStringLiteral("contacts"));
        ASSERT_TRUE(QDir().mkpath(books + QStringLiteral("/Contacts")));
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p, {},
                                    "AppliInformatique=1\r\n[OUTLOOK]\r\nDossierContacts=" + books.toUtf8() + "\r\n");
            ASSERT_TRUE(logIn(s, test::kAcceptance));
            ASSERT_TRUE(startAcdSession(s));
            ASSERT_TRUE(p.waitFor([&] { return traces(harness).contains(QStringLiteral("TROulook :  OutLookApp is nothing ")); }))
                << "the address books are not open";
            s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
            s.server.sendFrame(9999, "2001|06|4711|0102030405||");
            const calls::FormAppelSortantCsta& window = p.windows().formAppelSortantCsta;
            ASSERT_TRUE(p.waitFor([&] { return window.isVisible(); }));
            QLabel* picture = messagePicture(p);
            ASSERT_NE(picture, nullptr);
            ASSERT_TRUE(p.waitFor([&] { return picture->isVisible(); }));

            ASSERT_TRUE(choose(p, c.entry));
            EXPECT_TRUE(s.server.waitForClose()) << "the link stays open";
            if (c.quits) {
                EXPECT_TRUE(waitForEnd(p)) << "the program does not end";
            } else {
                EXPECT_TRUE(p.waitFor([&] { return p.windows().statusBar.icons().EtatAffiche() == 3; }));
            }
            EXPECT_TRUE(p.waitFor([&] { return !window.isVisible(); })) << "the communication window stays";
            EXPECT_FALSE(p.read<bool>([&] { return p.windows().voiceMail.messages().isLoaded(); }));
            EXPECT_FALSE(p.read<bool>([&] { return picture->isVisible(); }));
            EXPECT_EQ(traces(harness).contains(closed), c.quits) << qPrintable(traces(harness));
        });
    }
}

// In demonstration there is no link whose close would take the message indication away:
// quit itself unloads the message window.
TEST(ProgramStatusBar, QuitInDemonstrationUnloadsTheMessageWindow)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        const voicemail::MessageWindow& messages = p.windows().voiceMail.messages();
        ASSERT_TRUE(p.waitFor([&] { return messages.isLoaded(); }));
        QLabel* picture = messagePicture(p);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(p.waitFor([&] { return picture->isVisible(); }));

        ASSERT_TRUE(choose(p, agent::menu::kMnuQuitter));
        ASSERT_TRUE(waitForEnd(p)) << "the program does not end";
        EXPECT_FALSE(p.read<bool>([&] { return messages.isLoaded(); }));
        EXPECT_FALSE(p.read<bool>([&] { return picture->isVisible(); }));
    });
}

// The server's wrap-up message (505) writes its duration into the status bar's countdown,
// which counts it down by the second: a duration of the usual size, then one of any size the
// field can hold.
TEST(ProgramStatusBar, TheWrapUpDurationCountsDownWhateverItsSize)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        const auto countdown = [&p] {
            const agent::CounterTimers& c = p.windows().statusBar.counters();
            return c.Cpt_TpsWrapUpVisible() ? c.Cpt_TpsWrapUp() : QString();
        };
        s.server.sendFrame(505, "45|");
        EXPECT_TRUE(p.waitFor([&] { return countdown() == QStringLiteral("44"); }, 5000))
            << qPrintable(p.read<QString>(countdown));

        // Once counted, the countdown is whole decimal digits again.
        s.server.sendFrame(505, "30366700000000000000000000000000|");
        const auto counted = [&] {
            const QString c = countdown();
            return std::all_of(c.begin(), c.end(), [](QChar d) { return d.isDigit(); }) && platform::val(c) > 3e31;
        };
        EXPECT_TRUE(p.waitFor(counted, 5000)) << qPrintable(p.read<QString>(countdown));
    });
}

} // namespace
