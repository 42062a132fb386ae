/*
 * Drives the agent window by assigning states and checks the results: tray icon and tooltip,
 * enabled menu commands, frames to the server, events to the applications, statistics and trace.
 * The link's connexionOK and initConnexion change the outcome: with both off the window reports
 * its state in a frame, with either on the server drives the state and no such report goes out.
 * Two tables cover these two modes, and separate tests take the cases that need more setup.
 * Towards the end, some tests let other events run in the middle of an assignment, and the last
 * ones cover closing, language and a missing tray.
 */
#include "agent/agentmenu.h"
#include "tests/support/agentfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::AgentIcon;
using agent::ConnectFRM;
namespace menu = agent::menu;

namespace {
using test::kVyl;

// Enabled state of the five commands that the state sets, then MnuQuitter: "TTFFF T".
QString commandSet(const ConnectFRM& frm)
{
    QString out;
    // The letters follow this order. TFFTT T thus means that disconnect, both pause commands and
    // quit can be used, while available and connect cannot.
    for (const QString& name : {menu::kMnuDeconnexion, menu::kMnuDisponible, menu::kMnuConnexion,
                                menu::kMnuPauseCafe, menu::kMnuPostTraitement}) {
        out += frm.menu().entry(name).enabled ? u'T' : u'F';
    }
    out += u' ';
    out += frm.menu().entry(menu::kMnuQuitter).enabled ? u'T' : u'F';
    return out;
}

class ConnectFRMTest : public ::testing::Test, protected test::AgentFixture {
protected:
    // Load runs before each test body, so the tests start from state 0 with the captions and the
    // logged-off icon in place.
    void SetUp() override { frm.Load(); }
};

TEST_F(ConnectFRMTest, LoadCaptionsTheMenuAndShowsTheLoggedOffIcon)
{
    EXPECT_EQ(frm.trayIcon(), AgentIcon::IconeAgentACDStop);
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1423"));
    EXPECT_EQ(commandSet(frm), QStringLiteral("TTFFF T"));
    // Most captions are T plus the number of the text, so a mix-up of two texts shows at once.
    const std::vector<std::pair<QString, QString>> captions = {
        {menu::kMnuEnregistreur, "T1510"},   {menu::kMnuChoixlanquage, "T1"},
        {menu::kMnuConfiguration, "T1400"},  {menu::kMnuStat, "T1402"},
        {menu::kMnuSupervision, "T704"},     {menu::kMnuReceptionAppelsACD, "T277"},
        {menu::kMnuConnexion, "T1403"},      {menu::kMnuPostTraitement, "T1404"},
        {menu::kMnuPauseCafe, "T1405"},      {menu::kMnuDisponible, "T1406"},
        {menu::kMnuDeconnexion, "T1407"},    {menu::kMnuQuitter, "T1401"},
        {menu::kMnuFrench, "Français"},      {menu::kMnuEspagnol, "Español"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(frm.menu().entry(name).caption, caption) << name.toStdString();
    for (const QString& hidden : {menu::kMnuEnregistreur, menu::kMnuSupervision, menu::kMnuReceptionAppelsACD})
        EXPECT_FALSE(frm.menu().entry(hidden).visible) << hidden.toStdString();
    EXPECT_EQ(frm.AgentACD(), 0);
}

TEST_F(ConnectFRMTest, ReportsEachStateWithItsOwnFrame)
{
    frm.setAgentACD(6);
    frm.setAgentACD(4);
    frm.setAgentACD(1);
    EXPECT_EQ(sender.frames(), QStringList({"0102000000", "0103000000", "0101000000"}));
    // The applications get the state number itself, unlike the server, to which state 6 goes out
    // as 0102.
    EXPECT_EQ(applications.events, QStringList({"10|6|", "10|4|", "10|1|"}));
}

// Expected outcome of a state while the program reports for itself. An empty frames list means
// that the state is shown but not reported.
struct RowA {
    qint32 state;
    QStringList frames;
    AgentIcon icon;
    QString tip;
    QString commands;
};

class TableA : public ConnectFRMTest, public ::testing::WithParamInterface<RowA> {};

TEST_P(TableA, SetsIconTooltipMenusAndReport)
{
    const RowA& row = GetParam();
    frm.setAgentACD(3); // start from a state that reports nothing
    sender.clear();
    // Set before the assignment, since the tooltip of state 6 takes the caller's name at that
    // moment.
    link.nomAppelant = QStringLiteral("Dupont");
    frm.setAgentACD(row.state);
    EXPECT_EQ(sender.frames(), row.frames);
    EXPECT_EQ(frm.trayIcon(), row.icon);
    EXPECT_EQ(frm.trayTip(), row.tip);
    EXPECT_EQ(commandSet(frm), row.commands);
    EXPECT_EQ(frm.AgentACD(), row.state);
}

// States 2 and 6 send the same frame, so the server cannot tell them apart by it, though icon and
// tooltip differ. State 5 has the icon and text of state 2 but turns off all five commands.
INSTANTIATE_TEST_SUITE_P(
    States, TableA,
    ::testing::Values(RowA{0, {"0100000000"}, AgentIcon::FeuRougeIco, "T1424", "TTFFF T"},
                      RowA{1, {"0101000000"}, AgentIcon::FeuVertIco, "T1425", "TFFFF T"},
                      RowA{2, {"0102000000"}, AgentIcon::FeuOrangeIco, "T1426", "FFFTT T"},
                      RowA{4, {"0103000000"}, AgentIcon::FeuBleuIco, "T1427", "FTFFF T"},
                      RowA{5, {}, AgentIcon::FeuOrangeIco, "T1426", "FFFFF T"},
                      RowA{6, {"0102000000"}, AgentIcon::FeuVoix, "T1429 : Dupont", "FFFTT T"},
                      RowA{7, {}, AgentIcon::FeuPauseCafe, "T1417", "TTFFF T"},
                      RowA{8, {}, AgentIcon::FeuPauseAdministrative, "T1418", "TTFFF T"}));

TEST_F(ConnectFRMTest, CommunicationWithoutACallerNameShowsBusy)
{
    frm.setAgentACD(6);
    // No caller name was set, so the tooltip falls back to T1426, the text that state 2 also uses.
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1426"));
}

TEST_F(ConnectFRMTest, WithoutALinkNothingIsReportedButTheTrayFollows)
{
    // The link is gone before the assignments, so the display must be updated although nothing can
    // be sent. A link lost midway is a different case, tested further down.
    socket.present = false;
    frm.setAgentACD(2);
    frm.setAgentACD(1);
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuVertIco);
    EXPECT_EQ(commandSet(frm), QStringLiteral("TFFFF T"));
}

// A repeated state is handled in two parts: the frame and the trace line come again, while the
// event to the applications and agentStateChanged need a real change. The single 10|2| is from the
// first assignment.
TEST_F(ConnectFRMTest, AssigningTheSameStateAgainTracesAndReportsAgain)
{
    frm.setAgentACD(2);
    QSignalSpy changed(&frm, &ConnectFRM::agentStateChanged);
    frm.setAgentACD(2);
    EXPECT_EQ(sender.frames(), QStringList({"0102000000", "0102000000"}));
    EXPECT_EQ(applications.events, QStringList{"10|2|"});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(f.traceLines().filter(QStringLiteral(" etat_agent : CT_AgentOccupe ==> CT_AgentOccupe")).size(), 1);
}

TEST_F(ConnectFRMTest, EveryAssignmentIsTracedWithBothStateNames)
{
    frm.setAgentACD(6);
    frm.setAgentACD(12);
    frm.setAgentACD(3);
    const QStringList lines = f.traceLines().filter(QStringLiteral("etat_agent"));
    // The left side of a line is the right side of the one before, starting from state 0 as Load
    // left it.
    EXPECT_EQ(lines, QStringList({" etat_agent : CT_AgentIndisponible ==> CT_Agent_Communication",
                                  " etat_agent : CT_Agent_Communication ==> 12",
                                  " etat_agent : 12 ==> CT_AgentDeconnecté"}));
}

TEST(StrEtat, NamesStatesZeroToElevenAndNumbersTheRest)
{
    const QStringList names = {"CT_AgentIndisponible", "CT_AgentLibre", "CT_AgentOccupe",
                               "CT_AgentDeconnecté", "CT_AgentTraitInformatique", "CT_Agent_Sonnerie",
                               "CT_Agent_Communication", "CT_AgentNotReady", "CT_AgentNotWorkReady",
                               "CT_Agent_Reserve", "CT_Agent_Automate", "CT_Agent_Post_Automate"};
    // The index in the list is the state number, so the order of the names matters.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(ConnectFRM::StrEtat(i), names[i]);
    EXPECT_EQ(ConnectFRM::StrEtat(12), QStringLiteral("12"));
    EXPECT_EQ(ConnectFRM::StrEtat(-1), QStringLiteral("-1"));
}

TEST_F(ConnectFRMTest, StatesWithoutARowLeaveTheTrayAsItWas)
{
    // State 1 gives a known icon, tooltip and command set that the states below must leave
    // untouched.
    frm.setAgentACD(1);
    sender.clear();
    // 12 and 17 do have a display of their own, but when the server drives the state, which is not
    // the case here.
    for (const qint32 state : {3, 9, 10, 11, 12, 17}) {
        // A new spy for each state, so that the count restarts at 0.
        QSignalSpy changed(&frm, &ConnectFRM::agentStateChanged);
        frm.setAgentACD(state);
        EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuVertIco) << state;
        EXPECT_EQ(frm.trayTip(), QStringLiteral("T1425")) << state;
        EXPECT_EQ(commandSet(frm), QStringLiteral("TFFFF T")) << state;
        EXPECT_EQ(changed.count(), 1) << "the status bar follows every change";
    }
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(applications.events.last(), QStringLiteral("10|17|"));
}

TEST_F(ConnectFRMTest, TooltipIsCutTo63Characters)
{
    link.nomAppelant = QString(80, u'x');
    frm.setAgentACD(6);
    EXPECT_EQ(frm.trayTip().size(), 63);
    // The prefix takes 8 characters, so 55 of the 80 x remain.
    EXPECT_EQ(frm.trayTip(), (QStringLiteral("T1429 : ") + link.nomAppelant).left(63));
    // Exactly 63 characters, the longest text that is kept whole.
    frm.setTray(AgentIcon::FeuVertIco, QString(63, u'y'));
    EXPECT_EQ(frm.trayTip().size(), 63);
}

// Expected outcome of a server-driven state. There is no frames field because the test expects
// none in any row.
struct RowB {
    qint32 state;
    AgentIcon icon;
    QString tip;
    QString commands;
};

class TableB : public ConnectFRMTest, public ::testing::WithParamInterface<RowB> {};

TEST_P(TableB, ServerDrivenStateIsShownButNotReported)
{
    const RowB& row = GetParam();
    // connexionOK alone is enough to stop the reports; this test does not set initConnexion.
    link.connexionOK = true;
    link.nomAppelant = QStringLiteral("Dupont");
    // States 15 to 17 show taskInfo, states 5 and 6 show nomAppelant. Both are set for all rows,
    // so a tooltip that picks up the wrong one fails.
    link.taskInfo = QStringLiteral("ticket 42");
    frm.setAgentACD(3);
    frm.setAgentACD(row.state);
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(frm.trayIcon(), row.icon);
    EXPECT_EQ(frm.trayTip(), row.tip);
    EXPECT_EQ(commandSet(frm), row.commands);
}

// State 1 is not listed: its result depends on which of the two link flags is on, and two tests
// below cover it. Compared with the other table, state 5 now has the ringing icon and joins the
// name to its text without a separator, and state 4 offers the pause commands.
INSTANTIATE_TEST_SUITE_P(
    States, TableB,
    ::testing::Values(RowB{0, AgentIcon::FeuRougeIco, "T1424", "TFFFF T"},
                      RowB{2, AgentIcon::FeuOrangeIco, "T1428", "TFFTT T"},
                      RowB{4, AgentIcon::FeuBleuIco, "T1427", "FTFTT T"},
                      RowB{5, AgentIcon::FeuSonnerie, "T1419Dupont", "FFFFF T"},
                      RowB{6, AgentIcon::FeuVoix, "T1429 : Dupont", "FFFTT T"},
                      RowB{7, AgentIcon::FeuPauseCafe, "T1417", "TTFFF T"},
                      RowB{8, AgentIcon::FeuPauseAdministrative, "T1418", "TTFFF T"},
                      RowB{12, AgentIcon::IcoReservedMail, "T7828", "TFFTT T"},
                      RowB{13, AgentIcon::IcoReservedTache, "T7829", "TFFTT T"},
                      RowB{14, AgentIcon::IcoReservedTchat, "T7830", "TFFTT T"},
                      RowB{15, AgentIcon::IcoMail, "T7831 : ticket 42", "TFFTT T"},
                      RowB{16, AgentIcon::IcoTache, "T7832 : ticket 42", "TFFTT T"},
                      RowB{17, AgentIcon::IcoTchat, "T7833 : ticket 42", "TFFTT T"}));

TEST_F(ConnectFRMTest, TaskStatesWithoutTextShowTheirTextAlone)
{
    link.initConnexion = true;
    frm.setAgentACD(16);
    // With no task text the separator is dropped as well.
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T7832"));
}

TEST_F(ConnectFRMTest, UnavailableUnderMonitoringClearsThePreviousReadyMark)
{
    link.initConnexion = true;
    // State 2 comes first because it sets the mark; without that, the false below would prove
    // nothing.
    frm.setAgentACD(2);
    EXPECT_TRUE(link.etatACDPrecedent);
    frm.setAgentACD(0);
    EXPECT_FALSE(link.etatACDPrecedent);
}

TEST_F(ConnectFRMTest, ReadyUnderAcdMonitoringOffersThePauseCommandsAndUndoesTheForwarding)
{
    link.initConnexion = true;
    link.stat = true;
    // Two slots are filled, but ready undoes slot 1 alone. The single frame expected below also
    // shows that filling a slot sends nothing; its payload 21|100 has six characters, hence
    // 000006.
    forwardings.SetForwarding(1, QStringLiteral("100"));
    forwardings.SetForwarding(4, QStringLiteral("400"));
    frm.setAgentACD(1);
    EXPECT_EQ(commandSet(frm), QStringLiteral("TFFTT T"));
    for (const QString& name : {menu::kMnuPauseCafe, menu::kMnuPostTraitement, menu::kMnuStat,
                                menu::kMnuDisponible, menu::kMnuSep1})
        EXPECT_TRUE(frm.menu().entry(name).visible) << name.toStdString();
    EXPECT_EQ(sender.frames(), QStringList{"9995000006" "21|100"});
}

TEST_F(ConnectFRMTest, ReadyUnderApplicationMonitoringOnlyHidesThePauseCommands)
{
    link.connexionOK = true;
    // Slot 1 is filled so that an undo would have something to send; under connexionOK alone ready
    // sends nothing.
    forwardings.SetForwarding(1, QStringLiteral("100"));
    frm.setAgentACD(1);
    for (const QString& name : {menu::kMnuPauseCafe, menu::kMnuPostTraitement, menu::kMnuStat,
                                menu::kMnuDisponible, menu::kMnuSep1})
        EXPECT_FALSE(frm.menu().entry(name).visible) << name.toStdString();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuVertIco);
}

TEST_F(ConnectFRMTest, StatisticsEntryFollowsTheProfile)
{
    link.initConnexion = true;
    // False comes first, so the second pass shows that a hidden entry also comes back.
    for (const bool stat : {false, true}) {
        link.stat = stat;
        for (const qint32 state : {4, 7}) {
            frm.setAgentACD(state);
            EXPECT_EQ(frm.menu().entry(menu::kMnuStat).visible, stat) << state;
        }
    }
}

TEST_F(ConnectFRMTest, MeetingPauseShowsItsReason)
{
    link.initConnexion = true;
    QSignalSpy barTip(&frm, &ConnectFRM::statusBarPauseTipChanged);
    frm.setAgentACD(8);
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1418"));
    EXPECT_EQ(barTip.count(), 0) << "an empty reason leaves the status bar's tooltip";
    frm.setMotifPauseEnCours(QStringLiteral("Réunion"));
    // The reason is shown when state 8 is entered, so the test goes through 7 and back.
    frm.setAgentACD(7);
    frm.setAgentACD(8);
    EXPECT_EQ(frm.trayTip(), QStringLiteral("T1418 - Réunion"));
    ASSERT_EQ(barTip.count(), 1);
    // The status bar puts the same reason behind a different text, T1404 instead of the tray's
    // T1418.
    EXPECT_EQ(barTip.at(0).at(0).toString(), QStringLiteral("T1404 - Réunion"));
}

// One pause-forwarding case. An empty slot1 leaves the slot unfilled, and an empty frames list
// means that no forwarding goes out.
struct RowForward {
    const char* name;
    qint16 pabx;
    bool renvPause;
    QString renvoiAll;
    QString slot1;
    qint32 state;
    QStringList frames;
};

class PauseForwarding : public ConnectFRMTest, public ::testing::WithParamInterface<RowForward> {};

TEST_P(PauseForwarding, ForwardsTheSetWhileInPause)
{
    const RowForward& row = GetParam();
    link.initConnexion = true;
    link.renvPause = row.renvPause;
    pabx.setTypePABX(row.pabx);
    f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLALL"), row.renvoiAll);
    if (!row.slot1.isEmpty())
        forwardings.SetForwarding(1, row.slot1);
    frm.setAgentACD(row.state);
    EXPECT_EQ(sender.frames(), row.frames) << row.name;
}

// Type 102 forwards to the RenvoiVYLALL setting with bars removed: 600|9 becomes 6009, and 1|6009
// has six characters, hence 000006. Types 100 and 104 send 8888, be the setting 600 or empty. No
// frame goes out when the profile flag is off, when type 102 has no destination, or when slot 1
// already holds 300 under type 100. The names become part of the test names, so keep them unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseForwarding,
    ::testing::Values(
        RowForward{"pbx102", 102, true, "600", "", 7, {"9995000005" "1|600"}},
        RowForward{"pbx102Meeting", 102, true, "600", "", 8, {"9995000005" "1|600"}},
        RowForward{"pbx102NoDestination", 102, true, "", "", 7, {}},
        RowForward{"pbx102BarStripped", 102, true, "600|9", "", 7, {"9995000006" "1|6009"}},
        RowForward{"voiceMail", 100, true, "600", "", 7, {"9995000006" "1|8888"}},
        RowForward{"voiceMailMeeting", 104, true, "", "", 8, {"9995000006" "1|8888"}},
        RowForward{"alreadyForwarded", 100, true, "", "300", 7, {}},
        RowForward{"profileSaysNo", 102, false, "600", "", 7, {}},
        RowForward{"profileSaysNoVoiceMail", 100, false, "", "", 8, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ConnectFRMTest, PauseIsNotForwardedWhileTheProgramReportsItself)
{
    // The profile asks for forwarding, but neither link flag is on, so the pause is shown without
    // a frame.
    link.renvPause = true;
    frm.setAgentACD(7);
    EXPECT_TRUE(sender.sent().empty());
}

// A call is counted when wrap-up, state 4, ends: into 1 the first time and into 2 the second. Its
// talk time runs from 6 to 4 and its wrap-up time from 4 to the next state; the 5 seconds from 110
// to 115, in state 5, enter neither sum.
TEST_F(ConnectFRMTest, StatisticsCountCallsAtTheEndOfWrapUp)
{
    QSignalSpy refreshed(&frm, &ConnectFRM::statisticsChanged);
    timeOfDay.seconds = 100;
    // Entering 5 from state 3 restarts the counters, whereas the later 5, reached from 1, leaves
    // them alone.
    frm.setAgentACD(3);
    timeOfDay.seconds = 110;
    frm.setAgentACD(5); // log-in: the counters restart
    EXPECT_EQ(refreshed.count(), 1);
    timeOfDay.seconds = 115;
    frm.setAgentACD(6);
    timeOfDay.seconds = 175;
    frm.setAgentACD(4);
    EXPECT_EQ(frm.DureeDerniereCom(), 60);
    timeOfDay.seconds = 190;
    frm.setAgentACD(1);
    EXPECT_EQ(refreshed.count(), 2);
    agent::AgentStatistics s = frm.statistics();
    EXPECT_EQ(s.StatNbAppel, 1);
    // 175 - 115 = 60 seconds of talk and 190 - 175 = 15 of wrap-up; StatCumulAppel holds the
    // wrap-up.
    EXPECT_EQ(s.StatCumulCom, 60);
    EXPECT_EQ(s.StatMoyCom, 60);
    EXPECT_EQ(s.StatCumulAppel, 15);
    EXPECT_EQ(s.StatMoyAppel, 15);

    timeOfDay.seconds = 200;
    frm.setAgentACD(5);
    timeOfDay.seconds = 205;
    frm.setAgentACD(6);
    timeOfDay.seconds = 235;
    frm.setAgentACD(4);
    timeOfDay.seconds = 261;
    frm.setAgentACD(2);
    s = frm.statistics();
    EXPECT_EQ(s.StatNbAppel, 2);
    // The second call adds 235 - 205 = 30 and 261 - 235 = 26, so the sums grow to 90 and 41.
    EXPECT_EQ(s.StatCumulCom, 90);
    EXPECT_EQ(s.StatMoyCom, 45);
    EXPECT_EQ(s.StatCumulAppel, 41);
    EXPECT_EQ(s.StatMoyAppel, 20) << "20.5 goes to the even neighbour";

    timeOfDay.seconds = 300;
    frm.setAgentACD(3);
    frm.setAgentACD(0);
    EXPECT_EQ(frm.statistics().StatNbAppel, 0) << "leaving the logged-off state resets";
}

TEST_F(ConnectFRMTest, LeavingCommunicationElsewhereStoresItsTimeButCountsNoCall)
{
    timeOfDay.seconds = 1000;
    frm.setAgentACD(6);
    timeOfDay.seconds = 1042;
    frm.setAgentACD(2);
    // Leaving 6 is enough to store 1042 - 1000 = 42 seconds; the call counter moves at the end of
    // state 4, which this path does not enter.
    EXPECT_EQ(frm.DureeDerniereCom(), 42);
    EXPECT_EQ(frm.statistics().StatNbAppel, 0);
}

TEST_F(ConnectFRMTest, TimeBeforeMidnightIsNotCounted)
{
    timeOfDay.seconds = 86390;
    frm.setAgentACD(6);
    // The clock counts seconds since midnight and restarts at 0, so 5 - 86390 is negative. The
    // duration then becomes 0, not the 15 seconds that passed.
    timeOfDay.seconds = 5;
    frm.setAgentACD(4);
    EXPECT_EQ(frm.DureeDerniereCom(), 0);
    // The next call lies within one day and is measured normally, 55 - 25 = 30: nothing of the
    // midnight case is carried over.
    timeOfDay.seconds = 25;
    frm.setAgentACD(6);
    timeOfDay.seconds = 55;
    frm.setAgentACD(2);
    EXPECT_EQ(frm.DureeDerniereCom(), 30);
}

TEST_F(ConnectFRMTest, LeavingPauseAsksForThePauseTime)
{
    QSignalSpy pause(&frm, &ConnectFRM::pauseTimeRefreshRequested);
    frm.setAgentACD(7);
    EXPECT_EQ(pause.count(), 1) << "left 0";
    frm.setAgentACD(1);
    EXPECT_EQ(pause.count(), 2) << "left 7";
    // Going from 1 to 2 leaves neither 0 nor 7, so the count stays at 2.
    frm.setAgentACD(2);
    EXPECT_EQ(pause.count(), 2);
}

TEST_F(ConnectFRMTest, DiallerIconsForTheServersAnnouncements)
{
    const std::vector<std::pair<qint32, AgentIcon>> cases = {
        {523, AgentIcon::Ico1Automate}, {524, AgentIcon::Ico2Automate}, {525, AgentIcon::Ico3Automate}};
    for (const auto& [value, icon] : cases) {
        frm.setSelectIcone(value);
        EXPECT_EQ(frm.trayIcon(), icon);
        EXPECT_EQ(frm.trayTip(), QStringLiteral("T1600"));
    }
    // Assigning a state replaces the dialler icon, so the values below can be seen to leave the
    // green light alone.
    frm.setAgentACD(1);
    QSignalSpy tray(&frm, &ConnectFRM::trayChanged);
    // 522 and 526 are the neighbours of the accepted range 523 to 525: not even trayChanged may be
    // emitted.
    frm.setSelectIcone(522);
    frm.setSelectIcone(526);
    EXPECT_EQ(tray.count(), 0);
    EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuVertIco);
}

TEST_F(ConnectFRMTest, AssignmentMadeWhileTheReportYieldsKeepsTheTray)
{
    // The server's pause arrives while the ready report lets events run.
    QTimer::singleShot(0, &frm, [this] { frm.setAgentACD(7); });
    // The report inside this call lets the timer fire, so the pause is fully applied before the
    // outer call resumes. That call must then notice that its state is out of date; if it carried
    // on, the green light would cover the pause icon while the agent is in 7.
    frm.setAgentACD(1);
    EXPECT_EQ(frm.AgentACD(), 7);
    EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuPauseCafe);
    EXPECT_EQ(commandSet(frm), QStringLiteral("TTFFF T"));
    // State 7 sends no frame in this mode, so the ready report stands alone.
    EXPECT_EQ(sender.frames(), QStringList{"0101000000"});
}

TEST_F(ConnectFRMTest, CommunicationReportYieldingToAnotherStateLeavesItsIconAlone)
{
    QTimer::singleShot(0, &frm, [this] { frm.setAgentACD(5); });
    frm.setAgentACD(6);
    EXPECT_EQ(frm.AgentACD(), 5);
    // The orange light is what state 5 shows without monitoring; FeuVoix here would mean that the
    // outer call had gone on to draw state 6.
    EXPECT_EQ(frm.trayIcon(), AgentIcon::FeuOrangeIco);
}

TEST_F(ConnectFRMTest, ALinkClosedWhileTheReportYieldsKeepsTheConnectCommand)
{
    // The server's refusal arrives while the communication report lets events run: the close
    // takes the socket away and shows the agent disconnected, with the connect command.
    QTimer::singleShot(0, &frm, [this] {
        socket.present = false;
        frm.setTray(AgentIcon::IconeAgentACDStop, QStringLiteral("T1401"));
        for (const QString& off : {menu::kMnuDeconnexion, menu::kMnuDisponible, menu::kMnuPauseCafe,
                                   menu::kMnuPostTraitement})
            frm.menu().setEnabled(off, false);
        frm.menu().setEnabled(menu::kMnuConnexion, true);
    });
    // Here the state is still 6 when the report returns, so comparing states would not reveal the
    // interruption; what changed is the link. Drawing state 6 now would enable the pause commands
    // and turn off the connect command, which is the way back in.
    frm.setAgentACD(6);
    EXPECT_EQ(frm.AgentACD(), 6);
    EXPECT_EQ(frm.trayIcon(), AgentIcon::IconeAgentACDStop);
    EXPECT_EQ(commandSet(frm), QStringLiteral("FFTFF T"));
}

TEST_F(ConnectFRMTest, ClosingRemovesTheIconFirstThenTellsTheApplications)
{
    QStringList order;
    QObject::connect(&frm, &ConnectFRM::trayRemoveRequested, [&] { order << QStringLiteral("tray"); });
    // The events and window closings are read inside the handler, so the string shows what had
    // already happened when the end was requested: 17| sent and the link window closed once.
    QObject::connect(&frm, &ConnectFRM::programEndRequested, [&] {
        order << QStringLiteral("end %1 %2").arg(applications.events.join(QString())).arg(link.linkWindowCloses);
    });
    frm.QueryUnload();
    EXPECT_EQ(order, QStringList({"tray", "end 17| 1"}));
    frm.QueryUnload();
    EXPECT_EQ(order.size(), 2) << "the closing runs once";
}

TEST_F(ConnectFRMTest, LanguageSwitchCaptionsTheMenuAgain)
{
    std::map<int, QString> texts = test::agentTexts();
    texts[1403] = QStringLiteral("Se connecter");
    QByteArray dictionary;
    // The whole dictionary is written again with one entry changed, so the new caption has to come
    // from this file.
    for (const auto& [n, text] : texts)
        dictionary += test::dictionaryLine(n, text);
    f.folder().write(QStringLiteral("VYL.lg"), dictionary);
    // The switch alone must refresh the captions; the window is not loaded again.
    f.texts.SetLangueVYL(2);
    EXPECT_EQ(frm.menu().entry(menu::kMnuConnexion).caption, QStringLiteral("Se connecter"));
}

TEST_F(ConnectFRMTest, MissingTrayIsSaidOnce)
{
    frm.TrayUnavailable();
    // The second call must leave no second trace line.
    frm.TrayUnavailable();
    EXPECT_EQ(f.traceLines().filter(QStringLiteral("zone de notification")).size(), 1);
}

} // namespace
