// The server's session and agent-state messages in the running program: what they do to the
// calls and the windows of the previous call.
#include "loggedinprogram.h"

#include "app/wiring/cardswiring.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Fields are split by "|": the second, 09, becomes 06 in the later frame that puts the same call
// in communication. The third, 4711, is the reference by which the call is looked up, and the
// fourth is the correspondent's number the picker shows.
const QByteArray kRinging = "2001|09|4711|0102030405|2001|2001||||||||||";

TEST(ProgramSessionMessages, ReadyPutsAwayThePreviousCallsWindowsAndCalls)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\nFenetreGestionCom=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        // Both windows must be seen open before 506 is sent. Otherwise the final check, which
        // wants them hidden and the table empty, could pass before the call had ever arrived.
        ASSERT_TRUE(p.waitFor([&] {
            return p.windows().frmCall.isVisible() && p.windows().formAppelSortantCsta.isVisible();
        }));
        s.server.sendFrame(506);
        EXPECT_TRUE(p.waitFor([&] {
            return !p.windows().frmCall.isVisible() && !p.windows().formAppelSortantCsta.isVisible()
                   && !p.windows().calls.ExisteCom();
        }));
    });
}

TEST(ProgramSessionMessages, TheNortelSessionStartEmptiesTheCallTable)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        // Written before the log-in, as its LineName is expected back in the answer to 521.
        harness.folder().write(QStringLiteral("file/101.txt"),
                               "[TELEPHONE]\r\nTel=201\r\nLineName=L1\r\n[SOFTWARE\\Velmor\\VYL]\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, kRinging);
        // The table must hold the call first, or finding it empty at the end would prove nothing.
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.ExisteCom(); }));
        s.server.sendFrame(521);
        // Four digits of message number, six of text length, then the text: 0602, 000007, and the
        // seven characters "101|L1|".
        EXPECT_TRUE(s.server.expect("0602000007101|L1|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().calls.ExisteCom(); }));
    });
}

// The server's qualification request fills the ACD picker with the group's codes and the
// call in communication, tells the server the picker is open, and shows it.
TEST(ProgramSessionMessages, AQualificationRequestShowsThePickerForTheCallInCommunication)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(500);
        // The leading 7 is the group that 514 names below; its one code, Vente, gives the picker
        // its single row.
        s.server.sendFrame(532, "7|11|Vente|");
        s.server.sendFrame(9999, kRinging);
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        // Index 0 means no such call, so it is ruled out before the table is indexed.
        ASSERT_TRUE(p.waitFor([&] {
            const qint32 i = p.windows().calls.ChercherComParRefCom(4711);
            return i != 0 && p.windows().calls[i].Etat == cti::etat::kCommunication;
        }));
        s.server.sendFrame(514, "7|");
        // The session start's own answer (600) comes first.
        EXPECT_TRUE(s.server.expect("0600000000" "0611000002" "6|", 5000)) << qPrintable(s.server.lastError());
        const features::QualificationPicker& picker = p.windows().callCards.pickers.acd();
        // The row count is tested before rows()[0], so a picker still empty just keeps the wait
        // going.
        EXPECT_TRUE(p.waitFor([&] {
            return p.windows().callCards.formQualification.isVisible() && picker.rows().size() == 1
                   && picker.rows()[0].label == QStringLiteral("Vente") && picker.RefcomStr() == QStringLiteral("4711")
                   && picker.CorrespondantTel() == QStringLiteral("0102030405");
        }));
    });
}

} // namespace
