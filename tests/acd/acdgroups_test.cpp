/*
 * Checks how announced ACD groups end up in two tables: opcode 541 fills the site table acd, while
 * 538, 539 and 540 add, withdraw and restore groups in tabAcdAgent. Each test sends frames through
 * the dispatcher and then reads the tables, the signals and the trace. Records in both tables are
 * numbered from 1.
 */
#include "tests/acd/acdfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class AcdGroups : public ::testing::Test, protected test::AcdFixture {};

// Without the text protocol the fields after the name are ignored, so "1234|T" leaves the number
// at 0 and the flag off. A group number that is not a number is traced but the group is still
// stored, as 0.
TEST_F(AcdGroups, SiteGroupsFillTabAcdAndIgnoreTextFieldsInTheBinaryStyle)
{
    server(541, QStringLiteral("1|Ventes|1234|T|"));
    server(541, QStringLiteral("2|SAV|"));
    server(541, QStringLiteral("abc|Divers|"));
    ASSERT_EQ(acd.NbACD(), 3);
    EXPECT_EQ(acd.record(1).NumACD, 1);
    EXPECT_EQ(acd.record(1).NomACD, QStringLiteral("Ventes"));
    EXPECT_FALSE(acd.record(1).FlagACD);
    EXPECT_EQ(acd.record(1).NumeroACD, 0);
    EXPECT_FALSE(groups.Flag_AttenteACD());
    EXPECT_EQ(acd.record(3).NumACD, 0);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 541 : num_acd n'est pas un nombre : abc")).size(), 1);
    EXPECT_EQ(acd.NomAcdParId(2), QStringLiteral("SAV"));
}

// The first group's T turns Flag_AttenteACD on, and the F of the second group must not turn it off
// again.
TEST_F(AcdGroups, TextStyleWallboardFlagStaysOn)
{
    flags.setFlag_ProtocoleTexte(true);
    server(541, QStringLiteral("5|Ventes|1234|T|"));
    server(541, QStringLiteral("6|SAV|77|F|"));
    ASSERT_EQ(acd.NbACD(), 2);
    EXPECT_TRUE(acd.record(1).FlagACD);
    EXPECT_EQ(acd.record(1).NumeroACD, 1234);
    EXPECT_FALSE(acd.record(2).FlagACD);
    EXPECT_TRUE(groups.Flag_AttenteACD());
}

// The range is -32768 to 32767, so 70000 and -40000 both fall outside. The whole message is
// dropped and neither table gets a shortened number.
TEST_F(AcdGroups, GroupNumberOutsideSixteenBitsIsDropped)
{
    server(541, QStringLiteral("70000|Trop|"));
    server(538, QStringLiteral("-40000|F|Trop|"));
    EXPECT_EQ(acd.NbACD(), 0);
    EXPECT_EQ(tabAcdAgent.NbACDAgent(), 0);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 541 : num_acd hors limites, message ignoré : 70000")).size(), 1);
}

TEST_F(AcdGroups, AgentGroupsWithdrawnAndBack)
{
    QSignalSpy menu(&groups, &session::AcdGroupMessages::receptionMenuShown);
    QSignalSpy added(&groups, &session::AcdGroupMessages::agentGroupAdded);
    QSignalSpy withdrawn(&groups, &session::AcdGroupMessages::agentGroupWithdrawn);
    QSignalSpy restored(&groups, &session::AcdGroupMessages::agentGroupRestored);

    server(538, QStringLiteral("3|T|Support|"));
    server(538, QStringLiteral("4|F|Ventes|"));
    ASSERT_EQ(tabAcdAgent.NbACDAgent(), 2);
    EXPECT_EQ(session.NbACDAgent, 2);
    EXPECT_TRUE(tabAcdAgent.record(1).FlagACD);
    EXPECT_EQ(tabAcdAgent.record(1).NomACD, QStringLiteral("Support"));
    EXPECT_FALSE(tabAcdAgent.record(2).FlagACD);
    EXPECT_EQ(menu.size(), 2);
    EXPECT_EQ(added.size(), 2);

    // FlagACD set means withdrawn: 540 clears it on group 3, which was announced with T, and 539
    // sets it on group 4, announced with F.
    server(540, QStringLiteral("3|"));
    EXPECT_FALSE(tabAcdAgent.record(1).FlagACD);
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0][0].toInt(), 3);
    server(539, QStringLiteral("4|"));
    EXPECT_TRUE(tabAcdAgent.record(2).FlagACD);
    ASSERT_EQ(withdrawn.size(), 1);
    EXPECT_EQ(withdrawn[0][0].toInt(), 4);

    // Group 8 was not announced and 70000 is out of range, so neither message may emit a signal.
    server(539, QStringLiteral("8|"));
    server(540, QStringLiteral("70000|"));
    EXPECT_EQ(withdrawn.size(), 1);
    EXPECT_EQ(restored.size(), 1);
}

TEST_F(AcdGroups, AnAgentGroupNumberThatIsNotANumberDropsTheMessage)
{
    QSignalSpy added(&groups, &session::AcdGroupMessages::agentGroupAdded);
    QSignalSpy withdrawn(&groups, &session::AcdGroupMessages::agentGroupWithdrawn);
    // A real group 0 comes first. If "abc" or "x0" were read as 0, it would match this record and
    // the checks below would fail.
    server(538, QStringLiteral("0|F|Zero|"));
    server(538, QStringLiteral("abc|F|Ventes|"));
    server(538, QStringLiteral("|F|Vide|"));
    ASSERT_EQ(tabAcdAgent.NbACDAgent(), 1);
    EXPECT_EQ(added.size(), 1);
    server(539, QStringLiteral("x0|"));
    EXPECT_FALSE(tabAcdAgent.record(1).FlagACD) << "group 0 is not taken for a garbled number";
    EXPECT_EQ(withdrawn.size(), 0);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 538 : num_acd n'est pas un nombre : abc")).size(), 1);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 538 : num_acd vide, message ignoré")).size(), 1);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 539 : num_acd n'est pas un nombre : x0")).size(), 1);
}

TEST_F(AcdGroups, LoginAcceptanceEmptiesTabAcdAndTheLoginCountEmptiesTabAcdAgent)
{
    server(541, QStringLiteral("1|Ventes|"));
    server(538, QStringLiteral("1|F|Ventes|"));
    server(538, QStringLiteral("2|F|SAV|"));
    // An accepted login empties the site table but does not touch the agent table, whose count is
    // reset separately.
    server(3, QStringLiteral("1|0|1|2|1|555|0|0|0|0|0|"));
    EXPECT_EQ(acd.NbACD(), 0);

    // The login sets NbACDAgent to 0: the groups of the earlier session are gone.
    session.NbACDAgent = 0;
    EXPECT_EQ(tabAcdAgent.NbACDAgent(), 0);
    // Group 2 belonged to the earlier session. Withdrawing it must not bring its record back, so
    // group 7 takes position 1.
    server(539, QStringLiteral("2|"));
    server(538, QStringLiteral("7|T|Nouveau|"));
    ASSERT_EQ(tabAcdAgent.NbACDAgent(), 1);
    EXPECT_EQ(tabAcdAgent.record(1).NumACD, 7);
    server(541, QStringLiteral("9|Nouveau|"));
    ASSERT_EQ(acd.NbACD(), 1);
    EXPECT_EQ(acd.record(1).NumACD, 9);
}

} // namespace
