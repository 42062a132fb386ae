/*
 * Checks how qualification codes and pause reasons sent by the server are stored and put to use.
 * Codes arrive one message at a time and build tables whose element 0 is a filler, so real entries
 * start at 1. A later 514 looks its group up in the group table and asks for the qualification
 * window with the details of the current call. Unreadable and out-of-range numbers are tried too,
 * with the trace lines expected for them.
 */
#include "tests/acd/acdfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

class Qualification : public ::testing::Test, protected test::AcdFixture {
protected:
    // Opcode 500 starts the session, so the tables are in their started condition before a code
    // arrives.
    void SetUp() override { server(500); }
};

TEST_F(Qualification, CodesGoToTheirGroupInOrderOfFirstArrival)
{
    server(532, QStringLiteral("7|11|Vente|"));
    server(532, QStringLiteral("9|21|Devis|"));
    // Group 7 comes back after group 9 and must extend its existing entry, not open a third group.
    server(532, QStringLiteral("7|12|SAV|"));
    const auto& tab = qualifications.TabQualifACD();
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[1].NumACD, 7);
    EXPECT_EQ(tab[1].num_qualif, std::vector<qint32>({0, 11, 12}));
    EXPECT_EQ(tab[1].text_qualif, QStringList({"", "Vente", "SAV"}));
    EXPECT_EQ(tab[2].NumACD, 9);
    EXPECT_EQ(tab[2].num_qualif, std::vector<qint32>({0, 21}));
    EXPECT_EQ(traced(QStringLiteral("ACD_VYL_INIT_QUALIF num_acd : 9 - num_qualif: 21 - text_qualif :Devis")).size(), 1);

    QSignalSpy shown(&qualificationMessages, &session::QualificationMessages::qualificationWindowRequested);
    peers.communication = session::CallInCommunication{"0612", "Dupont", "Ventes", 4711};
    server(514, QStringLiteral("9|"));
    ASSERT_EQ(shown.size(), 1);
    // The window gets the position in the table, not the group number: group 9 arrived second, so
    // 2.
    EXPECT_EQ(shown[0][0].toInt(), 2);
    EXPECT_EQ(shown[0][1].toString(), QStringLiteral("0612"));
    EXPECT_EQ(shown[0][2].toString(), QStringLiteral("Dupont"));
    EXPECT_EQ(shown[0][3].toString(), QStringLiteral("Ventes"));
    EXPECT_EQ(shown[0][4].toString(), QStringLiteral("4711"));

    // Without a call the window is still requested, with empty call fields.
    peers.communication.reset();
    server(514, QStringLiteral("7|"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1][0].toInt(), 1);
    EXPECT_TRUE(shown[1][1].toString().isEmpty());
    EXPECT_TRUE(shown[1][4].toString().isEmpty());

    // Neither group 5 nor group 70000 has sent a code, so no window is asked for and the count
    // stays at 2.
    server(514, QStringLiteral("5|"));
    server(514, QStringLiteral("70000|"));
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(Qualification, GroupNumberThatIsNotANumberIsGroup0)
{
    server(532, QStringLiteral("abc|3|Autre|"));
    ASSERT_EQ(qualifications.TabQualifACD().size(), 2u);
    // The new group takes element 1 although its number is 0; it does not land in the filler at
    // element 0.
    EXPECT_EQ(qualifications.TabQualifACD()[1].NumACD, 0);
    EXPECT_EQ(traced(QStringLiteral(" Opcode 532 : num_acd n'est pas un nombre : abc")).size(), 1);
}

TEST_F(Qualification, IncomingAndOutgoingCodes)
{
    server(537, QStringLiteral("4|Info|"));
    server(536, QStringLiteral("5|Relance|"));
    server(536, QStringLiteral("6|Vente|"));
    EXPECT_TRUE(qualifications.NbQualifIN());
    EXPECT_TRUE(qualifications.NbQualifOUT());
    EXPECT_EQ(qualifications.TabQualifIN().Num, std::vector<qint32>({0, 4}));
    EXPECT_EQ(qualifications.TabQualifOUT().Num, std::vector<qint32>({0, 5, 6}));
    EXPECT_EQ(qualifications.TabQualifOUT().Texte, QStringList({"", "Relance", "Vente"}));
    EXPECT_EQ(traced(QStringLiteral("ACD_VYL_INIT_QUALIF_IN   - num_qualif: 4 - text_qualif :Info")).size(), 1);
    EXPECT_EQ(traced(QStringLiteral("ACD_VYL_INIT_QUALIF_OUT   - num_qualif: 6 - text_qualif :Vente")).size(), 1);
}

// The pickers read from element 1: codes that come before the first session start are
// kept there too, not lost in element 0.
TEST(QualificationCodes, BeforeAnySessionStartTheFirstCodeIsElement1)
{
    session::QualificationCodes codes;
    codes.addIn(4, QStringLiteral("Info"));
    codes.addOut(5, QStringLiteral("Vente"));
    EXPECT_EQ(codes.TabQualifIN().Num, std::vector<qint32>({0, 4}));
    EXPECT_EQ(codes.TabQualifIN().Texte, QStringList({"", "Info"}));
    EXPECT_EQ(codes.TabQualifOUT().Num, std::vector<qint32>({0, 5}));
    // Size 1 is the filler alone: incoming and outgoing codes do not touch the group table.
    EXPECT_EQ(codes.TabQualifACD().size(), 1u);
}

// Positions 1 to 10000 are accepted; 0 and 10001, just outside, are refused.
TEST_F(Qualification, PauseReasonsAreBoundedBeforeAnythingIsSized)
{
    struct Row {
        QString payload;
        QStringList stored;
        QString traceLine;
    };
    // Two large positions fail differently: 2000000000 fits in 32 bits and is refused by the
    // position bound, while 99999999999 does not fit and is traced as out of limits. A missing
    // label is no refusal: 1|5| is stored with an empty text, hence the space at the end of the
    // recorded call.
    const std::vector<Row> rows = {
        {"3|30|Repas|", {"AjouterMotif 3 30 Repas"}, {}},
        {"10000|1|Dernier|", {"AjouterMotif 10000 1 Dernier"}, {}},
        {"1|5|", {"AjouterMotif 1 5 "}, " Opcode 533 : libelle manquant"},
        {"0|1|x|", {}, " Opcode 533 : position de motif refusée : 0"},
        {"-4|1|x|", {}, " Opcode 533 : position de motif refusée : -4"},
        {"10001|1|x|", {}, " Opcode 533 : position de motif refusée : 10001"},
        {"2000000000|1|x|", {}, " Opcode 533 : position de motif refusée : 2000000000"},
        {"99999999999|1|x|", {}, " Opcode 533 : position hors limites, message ignoré : 99999999999"},
        {"abc|1|x|", {}, " Opcode 533 : position n'est pas un nombre : abc"},
        {"2|9999999999|x|", {}, " Opcode 533 : code hors limites, message ignoré : 9999999999"},
    };
    for (const Row& row : rows) {
        peers.calls.clear();
        server(533, row.payload);
        EXPECT_EQ(peers.calls, row.stored) << row.payload.toStdString();
        if (!row.traceLine.isEmpty()) {
            EXPECT_EQ(traced(row.traceLine).size(), 1) << row.traceLine.toStdString();
        }
    }
    peers.calls.clear();
    server(535);
    EXPECT_EQ(peers.calls, QStringList({"FinListe"}));
}

} // namespace
