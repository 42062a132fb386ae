/*
 * Drives the connect command through its possible outcomes: a delayed connection, the installation
 * window, a local change of agent state, or a request to the server. Each test builds its own
 * ConnectHarness, prepares station text, flags or agent state, then clicks and checks what the
 * server received and what the windows and settings recorded. The click only arms a timer when a
 * connection is due, so those tests must run the event loop before they look for a result. Set-up
 * and local toggling are finished when the click returns and are checked at once.
 */
#include "connectharness.h"

#include "agent/agentmenu.h"
#include "tests/support/storedsections.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using test::ConnectHarness;
using test::ctiFrame;

namespace {

using test::kConnexion;

} // namespace

// The delay counts from the last click, not the first. The three clicks are spread over about 120
// ms, as long as one whole connectDelay, so a wait that was not started again would run out around
// the end of the loop.
TEST(ConnectCommand, ThreeCommandsInARowGiveOneConnection)
{
    ConnectHarness h;
    h.earlierLogin();
    h.acceptLogins();

    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i) {
        h.command.MnuConnexion_Click();
        sinceLast.start();
        // Must stay shorter than connectDelay, or the first click would connect before the second.
        link::testing::runFor(40);
    }
    EXPECT_EQ(h.server.connectionCount(), 0) << "each command starts the wait again";
    EXPECT_FALSE(h.frm.menu().entry(agent::menu::kMnuDeconnexion).enabled);
    EXPECT_FALSE(h.frm.menu().entry(agent::menu::kMnuDisponible).enabled);
    EXPECT_TRUE(h.frm.menu().entry(agent::menu::kMnuConnexion).enabled);

    ASSERT_TRUE(h.server.waitForConnection(2000));
    // Allows the timer to fire up to 5 ms early: 115 ms is enough for a delay of 120.
    EXPECT_GE(sinceLast.elapsed(), h.durations.connectDelay - 5);
    ASSERT_TRUE(link::testing::waitFor([&] { return !h.command.TimerConnectActive() && h.link.flags().Flag_CnxAcceptee(); }, 2000));
    // A leftover timer would fire within one delay; two delays give its connection time to show in
    // the count.
    link::testing::runFor(2 * h.durations.connectDelay);
    EXPECT_EQ(h.server.connectionCount(), 1);
    EXPECT_TRUE(h.windows.calls.contains(QStringLiteral("keypad")));
}

// The second click falls after the log-in burst has arrived and before the acceptance is sent,
// when the link is open but Flag_CnxAcceptee is not yet set. That flag alone therefore cannot be
// what holds back a second connection.
TEST(ConnectCommand, CommandsDuringTheConnectionMakeNoSecondOne)
{
    ConnectHarness h;
    h.earlierLogin();
    // The agent clicks again while the connection waits for the server.
    h.acceptLogins([&] { h.command.ClickIconeConnect(); });

    h.command.ClickIconeConnect();
    ASSERT_TRUE(link::testing::waitFor([&] { return h.link.flags().Flag_CnxAcceptee(); }, 2000));
    link::testing::runFor(2 * h.durations.connectDelay);

    EXPECT_EQ(h.server.connectionCount(), 1);
}

namespace {

struct SetupCase {
    const char* name;
    QByteArray station;
    bool shown;
};

class SetupPending : public ::testing::TestWithParam<SetupCase> {};

} // namespace

// The scripted window keeps validate at false, so showing it amounts to a cancel. A cancel leaves
// the set-up pending, which is why the second click shows the window again and the count goes from
// 1 to 2.
TEST_P(SetupPending, InstallationWindowOnlyWhileTheStationIsNotSetUp)
{
    const SetupCase& c = GetParam();
    ConnectHarness h(c.station);

    h.command.ClickIconeConnect();

    EXPECT_EQ(h.installation.shown.size(), c.shown ? 1u : 0u);
    EXPECT_EQ(h.command.TimerConnectActive(), !c.shown) << "a cancelled set-up arms nothing";
    h.command.ClickIconeConnect();
    EXPECT_EQ(h.installation.shown.size(), c.shown ? 2u : 0u);
}

// A mailbox of spaces counts as missing. The value of SetupConfig is compared with its case: "oui"
// does not ask for the set-up, and the click goes straight to the timer.
INSTANTIATE_TEST_SUITE_P(
    ConnectCommand, SetupPending,
    ::testing::Values(SetupCase{"BlankMailbox", "NAMEBV=   \r\n", true},
                      SetupCase{"SetupConfigOui", "NAMEBV=101\r\nSetupConfig=Oui\r\n", true},
                      SetupCase{"LowerCaseIsNotPending", "NAMEBV=101\r\nSetupConfig=oui\r\n", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ConnectCommand, CancelledSetUpEndsTheProgram)
{
    ConnectHarness h("NAMEBV=12\r\nNom=DUPONT\r\nPrenom=Jean\r\nConfig=Oui\r\nInitConfig=1\r\nSetupConfig=Oui\r\n"
                     "[TELEPHONE]\r\nTel=201\r\n");
    // The signal is emitted inside the click, so the spy has to exist before it.
    QSignalSpy quit(&h.command, &agent::ConnectCommand::quitRequested);

    h.command.ClickIconeConnect();

    // Stops the test here if no window was shown, because front() on an empty vector is undefined.
    ASSERT_EQ(h.installation.shown.size(), 1u);
    const foundation::InstallationFields& f = h.installation.shown.front();
    EXPECT_EQ(f.NumAbonneTxt, QStringLiteral("12"));
    EXPECT_EQ(f.NumPoste, QStringLiteral("201"));
    EXPECT_EQ(f.NomTxt, QStringLiteral("DUPONT"));
    EXPECT_EQ(f.PrenomTxt, QStringLiteral("Jean"));
    EXPECT_EQ(f.IPServeur, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(h.command.TimerConnectActive());
    // SetupConfig keeps its Oui, so the set-up is still due next time, while Config falls from Oui
    // to Non and InitConfig from 1 to 0.
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("SetupConfig")), QStringLiteral("Oui"));
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("Config")), QStringLiteral("Non"));
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("InitConfig")), QStringLiteral("0"));
    const QString trace = h.traceLog();
    EXPECT_TRUE(trace.contains(QStringLiteral(" ConnectFRM : KeyConfig : Oui"))) << qPrintable(trace);
    EXPECT_TRUE(trace.contains(QStringLiteral(" ConnectFRM : KeyInitConfig : 1")));
    EXPECT_TRUE(trace.contains(QStringLiteral(" ConnectFRM : Afficher la fenetre d'installation ")));
}

// The counterpart of the cancel: the scripted answer passes CdeOk_Click, the settings are marked
// as configured, and the same click goes on to arm the connection timer. The second answer field
// is left empty, and the form still accepts it.
TEST(ConnectCommand, ValidatedSetUpGoesOnToTheConnection)
{
    ConnectHarness h("SetupConfig=Oui\r\n");
    h.installation.validate = true;
    h.installation.answer = {QStringLiteral("1234"), QString(), QStringLiteral("dupont"), QStringLiteral("jEAN"),
                             QStringLiteral("127.0.0.1")};
    QSignalSpy quit(&h.command, &agent::ConnectCommand::quitRequested);

    h.command.ClickIconeConnect();

    EXPECT_FALSE(h.installation.failed);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(h.command.TimerConnectActive());
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("Config")), QStringLiteral("Oui"));
    EXPECT_EQ(h.settings.LireGestion(kConnexion, QStringLiteral("InitConfig")), QStringLiteral("1"));
}

namespace {

struct ToggleCase {
    const char* name;
    qint32 before;
    qint32 after;
};

class NotMonitored : public ::testing::TestWithParam<ToggleCase> {};

} // namespace

// Logged in, the server monitoring nothing: the command toggles the agent itself.
TEST_P(NotMonitored, CommandTogglesTheAgent)
{
    const ToggleCase& c = GetParam();
    ConnectHarness h;
    // Set by hand, with no server exchange; Flag_InitConnexion stays unset, and that is what makes
    // the agent unmonitored.
    h.link.flags().setFlag_CnxAcceptee(true);
    h.frm.setAgentACD(c.before);

    h.command.ClickIconeConnect();

    EXPECT_EQ(h.frm.AgentACD(), c.after);
    EXPECT_FALSE(h.command.TimerConnectActive());
}

// Only 1 goes to 0. The states 0, 2, 4 and 6 go to 1, while 5 and 9 must stay as they are.
INSTANTIATE_TEST_SUITE_P(ConnectCommand, NotMonitored,
                         ::testing::Values(ToggleCase{"Unavailable", 0, 1}, ToggleCase{"Available", 1, 0},
                                           ToggleCase{"Busy", 2, 1}, ToggleCase{"WrapUp", 4, 1},
                                           ToggleCase{"Communication", 6, 1}, ToggleCase{"Ringing", 5, 5},
                                           ToggleCase{"Reserved", 9, 9}),
                         [](const auto& test) { return std::string(test.param.name); });

// With Flag_InitConnexion set, a click sends a frame and leaves AgentACD alone: 600 from state 0,
// 610 from state 4, and nothing from state 1.
TEST(ConnectCommand, MonitoredAgentAsksTheServer)
{
    ConnectHarness h;
    h.earlierLogin();
    h.acceptLogins();
    // Calls the sequence directly, which skips the set-up check and the delay of the command.
    ASSERT_TRUE(h.sequence.EtablirConnexion());
    h.link.flags().setFlag_CnxAcceptee(true);
    h.link.flags().setFlag_InitConnexion(true);
    // The log-in replies must be in before the buffer is emptied, or late ones would mix with the
    // frames expected below.
    ASSERT_TRUE(h.server.waitForBytes(h.acceptanceReplies().size() + 20));
    h.server.takeReceived();

    h.command.ClickIconeConnect();
    EXPECT_TRUE(h.expect(ctiFrame(600))) << qPrintable(h.server.lastError());
    EXPECT_EQ(h.frm.AgentACD(), 0) << "the server's answer moves the state";

    h.frm.setAgentACD(4);
    h.server.takeReceived();
    h.command.ClickIconeConnect();
    EXPECT_TRUE(h.expect(ctiFrame(610))) << qPrintable(h.server.lastError());

    h.frm.setAgentACD(1);
    h.server.takeReceived();
    h.command.ClickIconeConnect();
    EXPECT_TRUE(h.server.expectSilence(30));
    EXPECT_EQ(h.frm.AgentACD(), 1);
}

TEST(ConnectCommand, SuccessfulConnectionRefreshesTheLocalCopy)
{
    // Declared before the harness, so it is destroyed after it and the folder outlasts the
    // program's use of it.
    QTemporaryDir net;
    QFile copy(net.filePath(QStringLiteral("101.txt")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("[TELEPHONE]\r\nTel=309\r\n");
    copy.close();
    ConnectHarness h("NAMEBV=101\r\nPATH=" + net.path().toUtf8() + "\r\n[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n");
    // A different number from the network copy, so that 309 can only have come from there.
    h.folder.write(QStringLiteral("file/101.txt"), "[TELEPHONE]\r\nTel=old\r\n");

    h.command.ClickIconeConnect();
    ASSERT_TRUE(link::testing::waitFor([&] { return h.link.flags().Flag_CnxAcceptee(); }, 2000));

    // Read back after the connection, so the two files are compared as they stand now, not with
    // the text written above.
    QFile network(net.filePath(QStringLiteral("101.txt")));
    ASSERT_TRUE(network.open(QIODevice::ReadOnly));
    EXPECT_EQ(h.folder.read(QStringLiteral("file/101.txt")), network.readAll());
    EXPECT_EQ(h.perUser(QStringLiteral("TELEPHONE"), QStringLiteral("Tel")), QStringLiteral("309"));
    EXPECT_TRUE(h.traceLog().contains(QStringLiteral(" VYL 1 CheminReseau : ") + net.path()));
    EXPECT_EQ(h.windows.calls.count(QStringLiteral("keypad")), 2) << "the demonstration set-up, then the command";
}
