/*
 * Feeds server opcodes to the agent-state messages and checks what follows: the states passed to
 * the owner, the frames on the wire, the trace lines, and the calls and events that reach the
 * peers. A table covers the mapping from opcode to state, and the later tests take a few opcodes
 * at a time for their side effects. The recorders keep adding up within a test, so a step that
 * needs a fresh view clears them first. Flag_InitConnexion decides who reports: while it is off
 * the program sends its own state frames, while it is on the table expects none.
 */
#include "tests/acd/acdfixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class AgentStates : public ::testing::Test, protected test::AcdFixture {
protected:
    // The agent in state s with nothing recorded yet.
    void startIn(qint32 s)
    {
        // Assigning the state can record a report of its own, so it has to come before the
        // clearing.
        frm.setAgentACD(s);
        owner.states.clear();
        wire.take();
        peers.events.clear();
    }
};

// One opcode and its expected outcome. The last entry of states is also the state the agent must
// be left in.
struct StateRow {
    int opcode;
    QString data;
    std::vector<qint32> states;  // what the owner is told, in order
    QStringList unmonitored;     // frames while the server does not monitor the agent
};

// 504 and 525 pass through two states in opposite order: 504 tells 4 then 2 and ends in 2, 525
// tells 2 then 4 and ends in 4. States 2 and 6 share the frame 0102000000, while 5, 7, 8 and 12 to
// 17 have none.
const std::vector<StateRow> kStateRows = {
    {502, {}, {2}, {"server 0102000000"}},
    {503, {}, {6}, {"server 0102000000"}},
    {504, {}, {4, 2}, {"server 0103000000", "server 0102000000"}},
    {505, "45|", {4}, {"server 0103000000"}},
    {506, {}, {1}, {"server 0101000000"}},
    {511, {}, {5}, {}},
    {512, {}, {8}, {}},
    {513, {}, {7}, {}},
    {523, {}, {2}, {"server 0102000000"}},
    {524, {}, {2}, {"server 0102000000"}},
    {525, "45|", {2, 4}, {"server 0102000000", "server 0103000000"}},
    {543, {}, {12}, {}},
    {544, {}, {13}, {}},
    {545, {}, {14}, {}},
    {546, "a|", {15}, {}},
    {547, "b|", {16}, {}},
    {548, "c|", {17}, {}},
};

// Two modes, six starting states and 17 opcodes make 204 runs; the outcome must not depend on the
// starting state.
TEST_F(AgentStates, EachOpcodeFromEachStartingStateMonitoredAndNot)
{
    for (const bool monitored : {false, true}) {
        for (const qint32 from : {0, 1, 2, 4, 6, 7}) {
            for (const StateRow& row : kStateRows) {
                // Set before startIn, so that the starting state is already assigned in the mode
                // under test.
                flags.setFlag_InitConnexion(monitored);
                startIn(from);
                server(row.opcode, row.data);
                const std::string where = "opcode " + std::to_string(row.opcode) + " from " + std::to_string(from)
                    + (monitored ? " monitored" : " unmonitored");
                EXPECT_EQ(owner.states, row.states) << where;
                EXPECT_EQ(frm.AgentACD(), row.states.back()) << where;
                EXPECT_EQ(wire.take(), monitored ? QStringList() : row.unmonitored) << where;
            }
        }
    }
}

TEST_F(AgentStates, UnmonitoredTalkingThenReadyReportsEachTimeEvenTheSameState)
{
    server(503);
    // Assigns state 6 over 6 and still sends 0102000000: the report follows the assignment, not a
    // change of state.
    server(503);
    server(506);
    EXPECT_EQ(wire.take(), QStringList({"server 0102000000", "server 0102000000", "server 0101000000"}));
}

TEST_F(AgentStates, PayloadWhereNoneIsExpectedIsTracedAndTheStateStillSet)
{
    server(503, QStringLiteral("x|y|"));
    EXPECT_EQ(frm.AgentACD(), 6);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 503 : données non attendues, ignorées : x|y|")).size(), 1);
}

TEST_F(AgentStates, WrapUpTimeIsShownAsANumber)
{
    QSignalSpy shown(&states, &session::AgentStateMessages::wrapUpTimeShown);
    server(505, QStringLiteral("45|"));
    // A time that cannot be read still produces the signal, with 0; abc and the missing field each
    // get their own trace line.
    server(525, QStringLiteral("abc|"));
    server(505);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("45"));
    EXPECT_EQ(shown[1][0].toString(), QStringLiteral("0"));
    EXPECT_EQ(shown[2][0].toString(), QStringLiteral("0"));
    EXPECT_EQ(traced(QStringLiteral(" Opcode 525 : tps_wrapup n'est pas un nombre : abc")).size(), 1);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 505 : tps_wrapup manquant")).size(), 1);
    // Two, not three: both 505 messages leave this line and 525 does not.
    EXPECT_EQ(traced(QStringLiteral(" ACD_VYL_INFORMATIQUE ")).size(), 2);
}

TEST_F(AgentStates, DiallerMessagesSetTheIconAndTellTheApplications)
{
    startIn(0);
    server(523);
    server(524);
    EXPECT_EQ(owner.actions, QStringList({"SelectIcone 523", "SelectIcone 524"}));
    // Both opcodes set state 2, but the applications hear 10|2| just once, on the change from 0.
    // 10|9| and 10|10| come on top of the state.
    EXPECT_EQ(peers.events, QStringList({"10|2|", "10|9|", "10|10|"}));

    owner.actions.clear();
    peers.events.clear();
    QSignalSpy shown(&states, &session::AgentStateMessages::wrapUpTimeShown);
    server(525, QStringLiteral("45|"));
    // owner.states was not cleared, so the first two entries are from 523 and 524, and 525 adds 2
    // and 4. State 2 was already held, hence no new 10|2| below.
    EXPECT_EQ(owner.states, std::vector<qint32>({2, 2, 2, 4}));
    EXPECT_EQ(owner.actions, QStringList({"SelectIcone 525"}));
    EXPECT_EQ(peers.calls, QStringList({"viderAppelAutomate"}));
    // The applications hear of the wrap-up after the state changed.
    EXPECT_EQ(peers.events, QStringList({"10|4|", "10|11|"}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("45"));
}

TEST_F(AgentStates, TaskTextIsSetBeforeItsStateAndClearedAfterTheReservedOnes)
{
    flags.setFlag_InitConnexion(true);
    // The tooltip is built when the state is assigned, so the text has to be stored first or
    // Dossier 12 would be absent from it.
    server(546, QStringLiteral("Dossier 12|"));
    EXPECT_EQ(frm.AgentACD(), 15);
    EXPECT_TRUE(frm.trayTip().endsWith(QStringLiteral(" : Dossier 12"))) << qPrintable(frm.trayTip());
    server(543);
    EXPECT_EQ(frm.AgentACD(), 12);
    EXPECT_TRUE(states.TexteEtatACD().isEmpty());
}

TEST_F(AgentStates, EndOfCallAndPausesRunTheirSideEffects)
{
    start.Var_FileInseeQ7N = QStringLiteral("/srv/insee");
    QSignalSpy closed(&card, &foundation::DialerCard::ficheAutoAcdClosed);
    server(504);
    EXPECT_EQ(traced(QStringLiteral(" ACD_VYL_FINCOM ")).size(), 1);
    EXPECT_EQ(peers.calls, QStringList({"FichierInsee_Q7N /srv/insee 1111"}));

    for (const int opcode : {512, 513}) {
        // Both flags are armed anew for each opcode, because the first pass clears
        // Flag_RenvoiPause. One closing per pass gives the two counted below.
        profile.Flag_RenvoiPause = true;
        card.Flag_AppelAutomate = true;
        server(opcode);
        EXPECT_FALSE(profile.Flag_RenvoiPause) << opcode;
    }
    EXPECT_EQ(closed.size(), 2);
}

TEST_F(AgentStates, ReadyCancelsThePauseForwardingWaitsAndPutsThePreviousCallAway)
{
    flags.setFlag_InitConnexion(true);
    start.Var_FileInseeQ7N = QStringLiteral("/srv/insee");
    profile.Flag_RenvoiPause = true;
    peers.typePabx = 102;
    peers.communicationStillSet = true;
    param(QStringLiteral("RenvoiVYLALL"), QStringLiteral("0612"));
    durations.readyForwardWait = 60;
    card.Flag_AppelAutomate = true;
    QSignalSpy closed(&card, &foundation::DialerCard::ficheAutoAcdClosed);

    QElapsedTimer elapsed;
    elapsed.start();
    server(506);
    // The handler itself waits for readyForwardWait before it returns, 60 ms here; the loose upper
    // bound fails if a much longer wait is used.
    EXPECT_GE(elapsed.elapsed(), 60);
    EXPECT_LT(elapsed.elapsed(), 900);

    EXPECT_EQ(traced(QStringLiteral(" ACD_VYL_READY ")).size(), 1);
    EXPECT_FALSE(profile.Flag_RenvoiPause);
    // One string: opcode 9995, the payload length in six digits, then the payload. 21| has three
    // characters, hence 000003.
    EXPECT_EQ(wire.take(), QStringList({"server 9995000003" "21|"}));
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(owner.states, std::vector<qint32>({1}));
    EXPECT_TRUE(flags.EtatACDPrecedent());
    // The last two calls go with communicationStillSet: the next test leaves it unset and its list
    // ends at unloadCommunicationWindow.
    EXPECT_EQ(peers.calls, QStringList({"FichierInsee_Q7N /srv/insee 1111", "hidePopUps", "hideQueueWindows",
                                        "unloadCommunicationWindow", "InitTableCom", "hideCommunicationWindow"}));
}

TEST_F(AgentStates, ReadyWithTheGeneralForwardingModelButNoDestinationOnlyClearsTheFlag)
{
    flags.setFlag_InitConnexion(true);
    profile.Flag_RenvoiPause = true;
    peers.typePabx = 102;
    // With RenvoiVYLALL not set there is no frame to send, yet the flag is cleared all the same.
    server(506);
    EXPECT_FALSE(profile.Flag_RenvoiPause);
    EXPECT_TRUE(wire.take().isEmpty());
    EXPECT_EQ(peers.calls, QStringList({"hidePopUps", "hideQueueWindows", "unloadCommunicationWindow"}));
}

// One softphone situation for opcode 506: registered leads to state 1, unregistered with an ACD
// session to state 2, and neither of them to no state at all.
struct SoftphoneRow {
    bool registered;
    bool sessionAcd;
    bool linkObject;
    std::vector<qint32> states;
    QStringList frames;
    bool etatAcdPrecedent;
};

TEST_F(AgentStates, ReadyInSoftphoneMode)
{
    const std::vector<SoftphoneRow> rows = {
        {true, false, true, {1}, {}, true},
        {false, true, true, {2}, {"link 0102000000"}, false},
        {false, true, false, {2}, {}, false},
        {false, false, true, {}, {}, false},
    };
    // In the table test a monitored agent sends no frames; here state 2 does send 0102000000, over
    // the link, provided the link object exists.
    flags.setFlag_InitConnexion(true);
    peers.zoiper = true;
    for (const SoftphoneRow& row : rows) {
        peers.registered = row.registered;
        flags.setFlag_SessionACD(row.sessionAcd);
        // The first row ends with true; without this reset the later rows, which expect false,
        // would start from it.
        flags.setEtatACDPrecedent(false);
        wire.linkObject = row.linkObject;
        owner.states.clear();
        peers.calls.clear();
        wire.take();
        server(506);
        EXPECT_EQ(owner.states, row.states) << row.registered << row.sessionAcd;
        EXPECT_EQ(wire.take(), row.frames) << row.registered << row.sessionAcd;
        EXPECT_EQ(flags.EtatACDPrecedent(), row.etatAcdPrecedent);
        // The pop-ups are hidden even in the last row, where no state is set.
        EXPECT_TRUE(peers.calls.contains(QStringLiteral("hidePopUps")));
    }
}

} // namespace
