// The qualification pickers and the call cards in the running program: the server's card
// messages open them, the agent's clicks answer the server, byte for byte.
#include "loggedinprogram.h"

#include "agent/agentmenu.h"
#include "agent/traycallback.h"
#include "app/wiring/cardswiring.h"
#include "cti/tabcom.h"
#include "foundation/texts.h"
#include "tests/support/ctiframes.h"

#include <QDate>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

const QByteArray kRinging = "2001|09|4711|0102030405|2001|2001||||||||||";
const QByteArray kEstablished = "2001|06|4711|0102030405||";

using CardsBody = std::function<void(test::ProgramScript&, test::LoggedInProgram&, app::CallCardsUnit&)>;

// Runs the body in the program once its log-in is accepted, with its call cards.
void withCards(test::ProgramHarness& harness, const CardsBody& body, const char* acceptance = test::kAcceptance)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn(acceptance));
        body(p, s, p.windows().callCards);
    });
}

// The server received that frame next.
::testing::AssertionResult received(test::LoggedInProgram& s, const QByteArray& frame)
{
    if (s.server.expect(frame, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(s.server.lastError());
}

// The dialler's preview is accepted, the call comes through, the agent reschedules it: the
// server receives 612 then 614, and the call-back file gets its line.
TEST(ProgramCallCards, ACampaignPreviewIsAcceptedAndRescheduled)
{
    test::ProgramHarness harness;
    const QString file = harness.folder().filePath(QStringLiteral("relance.txt"));
    harness.folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nFileAutoRelance=" + file.toLocal8Bit() + "\r\n");
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(515, "0|Camp1|Preview|id4|0601020304|id6|id7|");
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheAutoAcd.isVisible(); }));
        p.post([&] { cards.formFicheAutoAcd.CdeAccepterAppel()->click(); });
        EXPECT_TRUE(received(s, test::ctiFrame(612, "id7|Camp1|id4|id6|")));
        s.server.sendFrame(9999, kRinging);
        s.server.sendFrame(9999, kEstablished);
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheAutoAcd.CdeRelanceAppel()->isEnabled(); }));
        p.post([&] { cards.formFicheAutoAcd.CdeRelanceAppel()->click(); });
        ASSERT_TRUE(p.waitFor([&] { return cards.formRelanceAutoAcd.isVisible(); }));
        p.post([&] { cards.formRelanceAutoAcd.CdeOk()->click(); });
        const QString dayText = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_TRUE(received(s, test::ctiFrameText(614, QStringLiteral("id7|Camp1|id4|id6|") + dayText
                                                               + QStringLiteral("|17:00|19:00|"))));
        EXPECT_TRUE(p.waitFor([&] { return !cards.formRelanceAutoAcd.isVisible(); }));
        EXPECT_EQ(harness.folder().read(QStringLiteral("relance.txt")),
                  (QStringLiteral("Camp1;0601020304;") + dayText + QStringLiteral(";17:00;19:00;\r\n")).toLatin1());
    });
}

// The server takes the lost-call card in the agent's name, then withdraws it.
TEST(ProgramCallCards, ALostCallCardIsTakenByTheServerAndWithdrawn)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(517, "x|ID9|SVI2|0601020304|Ventes|T|30|01/01/2026 09:05:00|y||data|");
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheRappelCallLost.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return cards.formFicheRappelCallLost.NumTelCallLostTxt()->text(); }),
                  QStringLiteral("06 01 02 03 04 "));
        s.server.sendFrame(519);
        EXPECT_TRUE(received(s, test::ctiFrame(617, "101|ID9|00601020304|SVI2|")));
        s.server.sendFrame(518);
        EXPECT_TRUE(p.waitFor([&] { return !cards.formFicheRappelCallLost.isVisible(); }));
    });
}

// A caller's name found later by the server's identification reaches the open card.
TEST(ProgramCallCards, TheLostCallersNameComesWithTheCallEvent)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(517, "x|ID9|SVI2|0601020304|Ventes|T|30|01/01/2026 09:05:00|y||data|");
        ASSERT_TRUE(p.waitFor([&] { return cards.lostCall.isOpen() && cards.lostCall.Flag_RappelEnCours(); }));
        s.server.sendFrame(9999, "2001|19|100000|Dupont|");
        EXPECT_TRUE(p.waitFor([&] {
            return cards.lostCall.NameLab() == QStringLiteral("Dupont") && cards.lostCall.nameVisible()
                   && !cards.lostCall.Flag_RappelEnCours();
        }));
    });
}

TEST(ProgramCallCards, AWebCallBackIsTaken)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(529, "55|W1|Service|0601020304|01/01/2026 10:00:00|30|Rappel|data|");
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheWebCall.isVisible(); }));
        p.post([&] { cards.formFicheWebCall.CdeOk()->click(); });
        EXPECT_TRUE(received(s, test::ctiFrame(623, "55|101|00601020304|data|")));
        s.server.sendFrame(530);
        EXPECT_TRUE(p.waitFor([&] { return !cards.formFicheWebCall.isVisible(); }));
    });
}

// Each web request's identification carries its own data only: the number comes before the
// data, so a card reused while open or opened after 530 asks with an empty data field, and
// the taking sends the request's own data.
TEST(ProgramCallCards, AWebCardNeverSendsThePreviousRequestsData)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(9993, "ON|");
        s.server.sendFrame(529, "55|W1|Service|0601020304|13/03/2026 10:00:00|30|Rappel|DATA8|");
        EXPECT_TRUE(received(s, test::ctiFrame(9994, "100001|0601020304|||")));
        s.server.sendFrame(529, "56|W2|Service|0698765432|13/03/2026 10:05:00|30|Rappel|DATA9|");
        EXPECT_TRUE(received(s, test::ctiFrame(9994, "100001|0698765432|||")));
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheWebCall.isVisible(); }));
        p.post([&] { cards.formFicheWebCall.CdeOk()->click(); });
        EXPECT_TRUE(received(s, test::ctiFrame(623, "56|101|00698765432|DATA9|")));
        s.server.sendFrame(530);
        EXPECT_TRUE(p.waitFor([&] { return !cards.formFicheWebCall.isVisible(); }));
        s.server.sendFrame(529, "57|W3|Service|0611111111|13/03/2026 10:10:00|30|Rappel|DATA10|");
        EXPECT_TRUE(received(s, test::ctiFrame(9994, "100001|0611111111|||")));
    });
}

// The card's date is written in the dictionary's language, French at the first start, English
// once the agent chose it, whatever the system's language.
TEST(ProgramCallCards, TheWebCallBackDateFollowsTheDictionarysLanguage)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(529, "55|W1|Service|0601020304|13/03/2026 10:00:00|30|Rappel|data|");
        ASSERT_TRUE(p.waitFor([&] { return cards.formFicheWebCall.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return cards.webCall.DateWebCallTxt(); }),
                  QStringLiteral("vendredi 13 mars 2026  10:00:00"));
        p.post([&p] { p.windows().trayCallback.MenuClick(agent::menu::kMnuEnglish); });
        ASSERT_TRUE(p.waitFor([&] { return p.windows().texts.language() == 2; }));
        s.server.sendFrame(529, "56|W2|Service|0601020304|14/03/2026 08:30:05|30|Rappel|data|");
        EXPECT_TRUE(p.waitFor([&] { return cards.webCall.DateWebCallTxt() == QLatin1String("Saturday 14 Mar 2026  08:30:05"); }))
            << qPrintable(p.read<QString>([&] { return cards.webCall.DateWebCallTxt(); }));
    });
}

// An incoming call established with incoming codes on the server opens the incoming picker;
// the agent's pick goes back with the call's reference.
TEST(ProgramCallCards, AnEstablishedIncomingCallIsQualified)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(537, "4|Info|");
        s.server.sendFrame(537, "5|Vente|");
        s.server.sendFrame(9999, kRinging);
        s.server.sendFrame(9999, kEstablished);
        ASSERT_TRUE(p.waitFor([&] {
            const qint32 i = p.windows().calls.ChercherComParRefCom(4711);
            return cards.formQualificationIn.isVisible() && i != 0 && p.windows().calls[i].FenetreQualif;
        }));
        EXPECT_EQ(p.read<int>([&] { return cards.formQualificationIn.SpreadQualif()->rowCount(); }), 2);
        p.post([&] {
            cards.pickers.incoming().select(2);
            cards.formQualificationIn.Cde_Ok()->click();
        });
        EXPECT_TRUE(received(s, test::ctiFrame(628, "101|5|4711|")));
        EXPECT_TRUE(p.waitFor([&] {
            const qint32 i = p.windows().calls.ChercherComParRefCom(4711);
            return !cards.formQualificationIn.isVisible() && i != 0 && !p.windows().calls[i].FenetreQualif;
        }));
    });
}

TEST(ProgramCallCards, TheDiallerNoticeIsShown)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(527, "3|");
        EXPECT_TRUE(p.waitFor([&] {
            return cards.formInfo.isVisible()
                   && !cards.notice.InfoCommentaire().isEmpty();
        }));
    });
}

// An acceptance that carries no profile tells the agent so in the same notice window.
TEST(ProgramCallCards, AnAcceptanceWithoutAProfileShowsTheNotice)
{
    test::ProgramHarness harness;
    withCards(
        harness,
        [&](test::ProgramScript& p, test::LoggedInProgram&, app::CallCardsUnit& cards) {
            EXPECT_TRUE(p.waitFor([&] {
                return cards.formInfo.isVisible() && cards.notice.InfoCommentaire().count(QStringLiteral("\r\n")) == 2;
            }));
        },
        " ");
}

// Messages cut short by the server open their cards with empty fields; nothing goes out but
// what the cards send on their own.
TEST(ProgramCallCards, CardMessagesWithMissingFieldsOpenTheirCardsEmpty)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(529, "55|");
        s.server.sendFrame(517, "x|ID9|");
        s.server.sendFrame(515, "1|");
        s.server.sendFrame(514, "99|");
        ASSERT_TRUE(p.waitFor([&] { return cards.webCall.isOpen() && cards.lostCall.isOpen(); }));
        EXPECT_TRUE(p.read<bool>([&] {
            return cards.webCall.NumTelWebCallTxt().isEmpty() && cards.webCall.countdown() == 20
                   && cards.lostCall.idText() == QStringLiteral("ID9") && cards.lostCall.NumTelCallLostTxt().isEmpty()
                   && cards.campaign.isVisible() && cards.campaign.rows().empty()
                   && !cards.formQualification.isVisible();
        }));
        EXPECT_TRUE(s.server.expectSilence(300)) << qPrintable(s.server.lastError());
    });
}

// The agent-ready message puts the ACD picker away with the previous call's windows; the
// next request shows it again.
TEST(ProgramCallCards, TheReadyMessageHidesTheAcdPicker)
{
    test::ProgramHarness harness;
    withCards(harness, [&](test::ProgramScript& p, test::LoggedInProgram& s, app::CallCardsUnit& cards) {
        s.server.sendFrame(500);
        s.server.sendFrame(532, "7|11|Vente|");
        s.server.sendFrame(514, "7|");
        ASSERT_TRUE(p.waitFor([&] { return cards.formQualification.isVisible(); }));
        s.server.sendFrame(506);
        EXPECT_TRUE(p.waitFor([&] { return !cards.formQualification.isVisible() && cards.pickers.acd().isLoaded(); }));
        s.server.sendFrame(514, "7|");
        EXPECT_TRUE(p.waitFor([&] { return cards.formQualification.isVisible(); }));
    });
}

// Only an executable file of that name in the program folder is started.
TEST(CallCardsSound, TheSoundProgramIsAnExecutableInTheProgramFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(app::CallCardsUnit::soundProgram(dir.path()).isEmpty());
    QFile soundEntry(dir.filePath(QStringLiteral("ruvelko")));
    ASSERT_TRUE(soundEntry.open(QIODevice::WriteOnly));
    soundEntry.close();
    EXPECT_TRUE(app::CallCardsUnit::soundProgram(dir.path()).isEmpty()) << "not executable";
    soundEntry.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(app::CallCardsUnit::soundProgram(dir.path()), QFileInfo(soundEntry).absoluteFilePath());
    QDir(dir.path()).mkdir(QStringLiteral("dossier"));
    EXPECT_TRUE(app::CallCardsUnit::soundProgram(dir.filePath(QStringLiteral("dossier"))).isEmpty());
}

} // namespace
