// The campaign, lost-call and web call-back cards driven by the server's card messages and
// the agent's clicks, against fakes and a fixed clock: the frames they send, the events they
// publish, the call-back file they write.
#include "cardfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using features::CampaignCard;
using features::CallBackDelay;

namespace {

// Each test passes numbered server messages to server(), then calls the cards' click methods
// directly, without any window. Results are read from the cards' own getters and from what the
// inherited fixture records: window.frames holds what was sent to the server, events.events what
// the applications were told, lookups and launcher the side requests. Those lists grow through a
// test, so a test interested only in a late step clears them first. Table-driven tests build a
// fresh fixture per row, because a card left open changes how the next message is handled.
class Cards : public ::testing::Test, protected test::CardFixture {};

// The first field selects the layout, then come the caption, the mode and, in fifth place, the
// number to call. The 2 announces two name and value pairs. Commands sent back reorder the
// identifiers: id7 leads, then Camp1, id4 and id6, and the number is left out.
const QString kCampaign = QStringLiteral("1|Camp1|Preview|id4|0601020304|id6|id7|2|Nom|Dupont|Ville|Lyon|");

TEST_F(Cards, AFullCampaignCardListsItsPairsAndOpensTheCustomerSheet)
{
    // The customer sheet command has to be in Client.ini before the message arrives, since showing
    // the card is what starts the program. The launcher records the program path alone, so the %1
    // argument does not appear in the check.
    f.folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nFiche=/usr/bin/fiche %1\r\n");
    server(515, kCampaign);
    EXPECT_TRUE(campaign.isVisible());
    EXPECT_EQ(campaign.caption(), QStringLiteral("Camp1"));
    ASSERT_EQ(campaign.rows().size(), 2u);
    EXPECT_EQ(campaign.rows()[1], std::make_pair(QStringLiteral("Ville"), QStringLiteral("Lyon")));
    EXPECT_TRUE(campaign.acceptEnabled());
    EXPECT_FALSE(campaign.rescheduleEnabled());
    EXPECT_TRUE(dialer.Flag_AppelAutomate);
    EXPECT_EQ(launcher.started, QStringList({"/usr/bin/fiche"}));
    EXPECT_EQ(dialer.header(), QStringLiteral("id7|Camp1|id4|id6|"));
}

TEST_F(Cards, TheCampaignModesShowTheCardAsTheirTypeAllows)
{
    // One line per combination of layout and mode. Layout 1 shows its pairs, but Progressive
    // leaves accept disabled. Layout 0 shows the number as a single row in Preview and nothing in
    // Progressive. Layout 2 depends on whether an application is connected: with one, the card
    // stays hidden and event 11 carries the mode, campaign, number and the two extra fields;
    // without one, the card appears. Layout 3 neither shows nor publishes.
    struct Row {
        const char* payload;
        bool applications;
        bool shown;
        bool accept;
        int rowCount;
        QStringList events;
    };
    const std::vector<Row> rows = {
        {"1|C|Progressive|a|0601|b|c|1|Nom|X|", false, true, false, 1, {}},
        {"0|C|Preview|a|0601|b|c|", false, true, true, 1, {}},
        {"0|C|Progressive|a|0601|b|c|", false, false, false, 0, {}},
        {"2|C|Preview|a|0601|b|c|x|y|", false, true, true, 1, {}},
        {"2|C|Preview|a|0601|b|c|x|y|", true, false, false, 0, {"11|Preview|C|0601|x|y||"}},
        {"3|C|Preview|a|0601|b|c|", false, false, false, 0, {}},
    };
    for (const Row& r : rows) {
        test::CardFixture c;
        // The connection state must be set before the message, because it decides between the card
        // and the event while the message is handled.
        c.events.connected = r.applications;
        c.server(515, QString::fromUtf8(r.payload));
        EXPECT_EQ(c.campaign.isVisible(), r.shown) << r.payload;
        EXPECT_EQ(c.campaign.acceptEnabled(), r.accept) << r.payload;
        EXPECT_EQ(int(c.campaign.rows().size()), r.rowCount) << r.payload;
        EXPECT_EQ(c.events.events, r.events) << r.payload;
        // The number is kept whichever way the message is handled, even when no card is shown.
        EXPECT_EQ(c.dialer.IdAutomate4, QStringLiteral("0601"));
    }
}

TEST_F(Cards, TwoPreviewCardsStackTheirNumbers)
{
    // Layout 0 adds to an open card instead of replacing it, so the second message leaves 0601 in
    // row 0 and puts 0602 in row 1, both labelled Numéro.
    server(515, QStringLiteral("0|C|Preview|a|0601|b|c|"));
    server(515, QStringLiteral("0|C|Preview|a|0602|b|c|"));
    ASSERT_EQ(campaign.rows().size(), 2u);
    EXPECT_EQ(campaign.rows()[1], std::make_pair(QStringLiteral("Numéro"), QStringLiteral("0602")));
}

// A count the rows do not fill gives empty rows; a count beyond any card is not followed.
TEST_F(Cards, TheRowCountIsBounded)
{
    // Three pairs are announced and one is supplied, so two of the three rows are empty. With
    // 30000 announced the card stops at kMaxRows. The layout 0 message that follows finds the card
    // full and adds nothing, yet the card stays visible.
    server(515, QStringLiteral("1|C|Preview|a|0601|b|c|3|Nom|X|"));
    EXPECT_EQ(campaign.rows().size(), 3u);
    server(515, QStringLiteral("1|C|Preview|a|0601|b|c|30000|Nom|X|"));
    EXPECT_EQ(campaign.rows().size(), std::size_t(features::CampaignCard::kMaxRows));
    // Previews stack their numbers on the card up to the same bound.
    server(515, QStringLiteral("0|C|Preview|a|0601|b|c|"));
    EXPECT_EQ(campaign.rows().size(), std::size_t(features::CampaignCard::kMaxRows));
    EXPECT_TRUE(campaign.isVisible());
}

TEST_F(Cards, AcceptAndAbortSendTheCampaignHeader)
{
    // The order matters here: accepting disables the accept button and lets close() hide the card,
    // yet the campaign header survives the close. The abort can therefore still send 613 with the
    // same header as 612, and only then is IdAutomate2 emptied.
    server(515, kCampaign);
    campaign.CdeAccepterAppel_Click();
    EXPECT_FALSE(campaign.acceptEnabled());
    campaign.close();
    EXPECT_FALSE(campaign.isVisible());
    campaign.CdeAbortAppel_Click();
    EXPECT_EQ(window.frames, QStringList({"612 id7|Camp1|id4|id6|", "613 id7|Camp1|id4|id6|"}));
    EXPECT_TRUE(dialer.IdAutomate2.isEmpty());
}

// Before the call is accepted the close box leaves the card where it is.
TEST_F(Cards, TheCloseBoxKeepsACardNotYetAccepted)
{
    server(515, kCampaign);
    campaign.close();
    EXPECT_TRUE(campaign.isVisible());
}

TEST_F(Cards, TheCloseMessagesPutTheCardAway)
{
    for (const int opcode : {516}) {
        server(515, kCampaign);
        // A newly shown card has reschedule disabled, so it is offered first; otherwise the later
        // check that 516 disables it would pass without 516 doing anything.
        campaign.offerReschedule();
        server(opcode, QString());
        EXPECT_FALSE(campaign.isVisible());
        EXPECT_TRUE(campaign.rows().empty());
        EXPECT_FALSE(campaign.rescheduleEnabled());
        EXPECT_FALSE(dialer.Flag_AppelAutomate);
    }
}

class Reschedule : public Cards {
protected:
    void SetUp() override
    {
        // The call-back file path is put in Client.ini before the card is opened. relance.txt
        // itself is not created here, so file() reads as empty until a range has been accepted.
        f.folder().write(QStringLiteral("file/Client.ini"),
                         "[CLIENT]\r\nFileAutoRelance=" + f.folder().filePath(QStringLiteral("relance.txt")).toLocal8Bit()
                             + "\r\n");
        server(515, kCampaign);
        campaign.offerReschedule();
        campaign.CdeRelanceAppel_Click();
    }
    // Fills start hour, start minute, end hour and end minute, in that order, without any check;
    // validation waits for CdeOk_Click. Tests that skip this helper work with the boxes' initial
    // 17:00 to 19:00.
    void boxes(const char* h1, const char* m1, const char* h2, const char* m2)
    {
        campaign.setField(CampaignCard::Field::Heuredeb, QString::fromUtf8(h1));
        campaign.setField(CampaignCard::Field::MinuteDeb, QString::fromUtf8(m1));
        campaign.setField(CampaignCard::Field::HeureFin, QString::fromUtf8(h2));
        campaign.setField(CampaignCard::Field::MinuteFin, QString::fromUtf8(m2));
    }
    QByteArray file() { return f.folder().read(QStringLiteral("relance.txt")); }
};

TEST_F(Reschedule, AValidRangeIsSentAndWrittenToTheCallBackFile)
{
    // The frame is the campaign header followed by day, start and end. The file line uses
    // semicolons, has the campaign name and the called number instead of the header, and ends with
    // CRLF. Success also hides both windows and empties IdAutomate2, so the same card cannot be
    // sent twice.
    campaign.setCalendar(QDate(2026, 3, 20));
    campaign.CdeOk_Click();
    EXPECT_EQ(window.frames, QStringList({"614 id7|Camp1|id4|id6|20/03/2026|17:00|19:00|"}));
    EXPECT_EQ(file(), QByteArray("Camp1;0601020304;20/03/2026;17:00;19:00;\r\n"));
    EXPECT_FALSE(campaign.rescheduleVisible());
    EXPECT_FALSE(campaign.isVisible());
    EXPECT_TRUE(dialer.IdAutomate2.isEmpty());
}

TEST_F(Reschedule, TheBoxesAreCheckedInOrderAndTheFirstBadOneGetsTheFocus)
{
    struct Row {
        const char* h1;
        const char* m1;
        const char* h2;
        const char* m2;
        CampaignCard::Field focus; // None: accepted
    };
    using C = CampaignCard::Field;
    // Boxes take plain digits only: an empty box, a sign, an exponent, a leading space or a
    // decimal point is refused, even where a lenient number parser would accept it. Hours stop at
    // 23 and minutes at 59. A range that ends before it starts, such as 18:30 to 09:00, sends the
    // focus to the start hour, while an empty range such as 17:00 to 17:00 is accepted, as are
    // single digits.
    const std::vector<Row> rows = {
        {"24", "00", "19", "00", C::Heuredeb},  {"17", "60", "19", "00", C::MinuteDeb},
        {"17", "00", "", "00", C::HeureFin},    {"17", "00", "19", "x", C::MinuteFin},
        {"-1", "00", "19", "00", C::Heuredeb},  {"1e1", "00", "19", "00", C::Heuredeb},
        {" 7", "00", "19", "00", C::Heuredeb},  {"1.5", "00", "19", "00", C::Heuredeb},
        {"18", "30", "09", "00", C::Heuredeb},  {"17", "00", "17", "00", C::None},
        {"7", "5", "23", "59", C::None},
    };
    for (const Row& r : rows) {
        test::CardFixture c;
        c.server(515, kCampaign);
        // The click opens the reschedule window although offerReschedule was not called in this
        // fixture; the offer governs the button's enabled state, not the click method.
        c.campaign.CdeRelanceAppel_Click();
        c.campaign.setField(C::Heuredeb, QString::fromUtf8(r.h1));
        c.campaign.setField(C::MinuteDeb, QString::fromUtf8(r.m1));
        c.campaign.setField(C::HeureFin, QString::fromUtf8(r.h2));
        c.campaign.setField(C::MinuteFin, QString::fromUtf8(r.m2));
        // The spy is attached after the boxes are filled, so it counts only the focus requests
        // made by OK. A refusal must give exactly one, name the faulty box, send no frame and
        // leave the window open.
        QSignalSpy focus(&c.campaign, &CampaignCard::focusRequested);
        c.campaign.CdeOk_Click();
        if (r.focus == C::None) {
            EXPECT_TRUE(focus.isEmpty()) << r.h1 << ":" << r.m1;
            ASSERT_EQ(c.window.frames.size(), 1) << r.h1 << ":" << r.m1;
            EXPECT_TRUE(c.window.frames[0].startsWith(QStringLiteral("614 "))) << r.h1;
        } else {
            ASSERT_EQ(focus.size(), 1) << r.h1 << ":" << r.m1 << "-" << r.h2 << ":" << r.m2;
            EXPECT_EQ(focus[0][0].value<C>(), r.focus) << r.h1 << ":" << r.m1 << "-" << r.h2 << ":" << r.m2;
            EXPECT_TRUE(c.window.frames.isEmpty());
            EXPECT_TRUE(c.campaign.rescheduleVisible());
        }
    }
}

TEST_F(Reschedule, SingleDigitsAreWrittenWithTwo)
{
    // 7, 5, 9 and 0 are padded to 07:05 and 09:00. The calendar was not touched, so the day sent
    // is the fixture's today, 13/03/2026.
    boxes("7", "5", "9", "0");
    campaign.CdeOk_Click();
    EXPECT_EQ(window.frames, QStringList({"614 id7|Camp1|id4|id6|13/03/2026|07:05|09:00|"}));
}

TEST_F(Reschedule, ADayBeforeTodayGoesBackToToday)
{
    // The clock stands at 13 March, so the 12th is in the past. OK then sends nothing, puts the
    // calendar back to today and keeps the window open instead of silently sending another day
    // than the one chosen.
    campaign.setCalendar(QDate(2026, 3, 12));
    campaign.CdeOk_Click();
    EXPECT_EQ(campaign.Calendar(), QDate(2026, 3, 13));
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_TRUE(campaign.rescheduleVisible());
}

// The reschedule window's close box brings the card back and the calendar to today.
TEST_F(Reschedule, TheCloseBoxBringsTheCardBack)
{
    campaign.setCalendar(QDate(2026, 4, 2));
    campaign.closeReschedule();
    EXPECT_FALSE(campaign.rescheduleVisible());
    EXPECT_TRUE(campaign.isVisible());
    EXPECT_EQ(campaign.Calendar(), QDate(2026, 3, 13));
    EXPECT_TRUE(window.frames.isEmpty());
}

TEST_F(Reschedule, AfterAnAbortOkOnlyHides)
{
    // Cancelling the reschedule brings the card back, and the abort then empties the campaign
    // header. With no header left, a later OK has no call to reschedule: it hides the window
    // without sending a frame or writing a file line. The frames are cleared in between because
    // the abort sent its own.
    campaign.CdeAnnuler_Click();
    EXPECT_TRUE(campaign.isVisible());
    campaign.CdeAbortAppel_Click();
    window.frames.clear();
    campaign.CdeRelanceAppel_Click();
    campaign.CdeOk_Click();
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_FALSE(campaign.rescheduleVisible());
    EXPECT_TRUE(file().isEmpty());
}

TEST_F(Cards, WithNoCallBackFileRescheduleOnlySends)
{
    // Client.ini is not written in this test, so no call-back file is configured. The frame must
    // still go out: the file is an extra, not a condition for rescheduling.
    server(515, kCampaign);
    campaign.CdeRelanceAppel_Click();
    campaign.CdeOk_Click();
    EXPECT_EQ(window.frames.size(), 1);
}

TEST_F(Cards, TheDiallerNoticeShowsOneOfFourTexts)
{
    // The fixture's texts come back as T plus their number, so the text is 1512 plus the code:
    // code 2 gives T1514. A code of 4 or an empty payload has no text, and the notice then stays
    // hidden instead of opening blank.
    const std::vector<std::pair<QString, QString>> rows = {
        {"0|", "T1512\r\n"}, {"1|", "T1513\r\n"}, {"2|", "T1514\r\n"}, {"3|", "T1515\r\n"}, {"4|", ""}, {"", ""}};
    for (const auto& [payload, text] : rows) {
        test::CardFixture c;
        c.server(527, payload);
        EXPECT_EQ(c.notice.InfoCommentaire(), text) << qPrintable(payload);
        EXPECT_EQ(c.notice.isVisible(), !text.isEmpty());
    }
}

TEST_F(Cards, TheDiallerRecordIsKeptForTheNextCall)
{
    // Without the text protocol flag the number comes first and the fourth field fills
    // InfoAppelACD3. With the flag set, a leading field goes to InfoAppelACD4 and the others move
    // one place along. The text is trimmed, so " Texte " is kept as "Texte".
    server(528, QStringLiteral("0601| Texte |id|42|"));
    EXPECT_EQ(announcements.InfoAppelACD1, QStringLiteral("0601"));
    EXPECT_EQ(announcements.InfoAppelACD2, QStringLiteral("Texte"));
    EXPECT_EQ(announcements.InfoAppelACD3, 42);
    flags.setFlag_ProtocoleTexte(true);
    server(528, QStringLiteral("9|0602|T|id|x|"));
    EXPECT_EQ(announcements.InfoAppelACD4, 9);
    EXPECT_EQ(announcements.InfoAppelACD1, QStringLiteral("0602"));
    EXPECT_EQ(announcements.InfoAppelACD3, 42); // not a number: kept
}

TEST_F(Cards, DiallerDataGoesToTheApplicationsWithTheCallInCommunication)
{
    f.folder().write(QStringLiteral("file/gestion.txt"), "[SOFTWARE\\Velmor\\VYL]\r\nEvtAlerteAuto=Oui\r\n");
    // With no call in communication the data still goes out as event 25, and the absence of a call
    // is traced. Once a call is in that state, the same message adds event 1 and two events 9,
    // built from the number kept from the dialler, the called number and the call's reference.
    server(522, QStringLiteral("a|b|"));
    EXPECT_EQ(events.events, QStringList({"25|a|b|"}));
    EXPECT_EQ(events.traces, QStringList({" Pas de communication sur Fiche Automate "}));
    const qint32 i = calls.AllouerCom();
    calls[i].RefCom = 77;
    calls[i].Etat = cti::etat::kCommunication;
    calls[i].NumeroAppele = QStringLiteral("201");
    announcements.InfoAppelACD1 = QStringLiteral("0601");
    events.events.clear();
    server(522, QStringLiteral("a|"));
    EXPECT_EQ(events.events, QStringList({"25|a|", "1|0601|201|", "9|09|77|0601|201|", "9|06|77|0601|201|"}));
    server(526, QStringLiteral("p|"));
    server(531, QStringLiteral("r|"));
    // The first four entries come from the 522 message above, so the list is read from the fifth
    // on. Messages 526 and 531 pass their payload on unchanged as events 26 and 27.
    EXPECT_EQ(events.events.mid(4), QStringList({"26|p|", "27|r|"}));
}

// --- The lost-call card ---

const QString kLostCall = QStringLiteral("x|ID9|SVI2|0601020304|Ventes|T|30|13/03/2026 09:05:00|y||data |");

TEST_F(Cards, ALostCallCardShowsTheCallerAndAsksForItsName)
{
    // A long number with no known name starts every lookup: event 3 for the applications, the CRM
    // request and the request to the server. The card occupies a call slot under reference 100000,
    // which ties later answers to it. The comment field is empty, hence the compact height.
    server(517, kLostCall);
    EXPECT_TRUE(lostCall.isOpen());
    EXPECT_EQ(lostCall.NumTelCallLostTxt(), QStringLiteral("06 01 02 03 04 "));
    EXPECT_EQ(lostCall.AcdCallLostTxt(), QStringLiteral("Ventes SVI2"));
    EXPECT_EQ(lostCall.DateCall(), QStringLiteral("Aujourd'hui à 09h05"));
    EXPECT_EQ(calls[0].RefCom, 100000);
    EXPECT_EQ(calls[0].Numero, QStringLiteral("0601020304"));
    EXPECT_EQ(events.events, QStringList({"3|100000|0601020304||"}));
    EXPECT_EQ(lookups.crm, QStringList({"100000 0601020304"}));
    EXPECT_FALSE(lostCall.nameVisible());
    EXPECT_EQ(lookups.serverInfoSent, QStringList({"100000|0601020304|SVI2||"}));
    EXPECT_EQ(lostCall.frameHeight(), features::LostCallCard::kCompactHeight);
    EXPECT_TRUE(lostCall.Flag_RappelEnCours());
    // An application's name is shown, and the call decoder's may still follow.
    lostCall.setProperty_NameClient(QStringLiteral("Société Dupont"));
    EXPECT_TRUE(lostCall.nameVisible());
    EXPECT_TRUE(lostCall.Flag_RappelEnCours());
    lostCall.nameFromDecoder(QStringLiteral("Dupont"));
    EXPECT_TRUE(lostCall.nameVisible());
    EXPECT_EQ(lostCall.NameLab(), QStringLiteral("Dupont"));
    EXPECT_FALSE(lostCall.Flag_RappelEnCours());
}

TEST_F(Cards, AShortNumberIsNamedByTheDirectoryAlone)
{
    // The internal number 2001 is shown without pairing and is found in the directory, so neither
    // the applications nor the server are asked. The empty third field leaves the group alone in
    // its label, and the comment selects the taller layout with its buttons at 3720 and pickers at
    // 3750.
    lookups.directory[QStringLiteral("2001")] = QStringLiteral("Accueil");
    server(517, QStringLiteral("x|ID9||2001|Ventes|F|30|12/03/2026 23:59:00|y|Rappeler vite|data|"));
    EXPECT_EQ(lostCall.NumTelCallLostTxt(), QStringLiteral("2001"));
    EXPECT_EQ(lostCall.NameLab(), QStringLiteral("Accueil"));
    EXPECT_TRUE(lostCall.nameVisible());
    EXPECT_TRUE(events.events.isEmpty());
    EXPECT_TRUE(lookups.serverInfoSent.isEmpty());
    EXPECT_EQ(lostCall.AcdCallLostTxt(), QStringLiteral("Ventes"));
    EXPECT_EQ(lostCall.DateCall(), QStringLiteral("Hier à 23h59"));
    EXPECT_EQ(lostCall.frameHeight(), features::LostCallCard::kCommentHeight);
    EXPECT_EQ(lostCall.buttonsTop(), 3720);
    EXPECT_EQ(lostCall.topPickers(), 3750);
    EXPECT_TRUE(lostCall.commentVisible());
}

TEST_F(Cards, TakingCancellingAndTheTakenCard)
{
    server(517, kLostCall);
    events.events.clear();
    // The agent's edit is what gets taken: the frame carries only its digits, 0711, while event 31
    // keeps it as typed. Message 519 acts like the OK button. After a take, cancelling just closes
    // the card, without a second frame or event.
    lostCall.setNumTelCallLostTxt(QStringLiteral("07 11"));
    server(519, QString());
    EXPECT_EQ(window.frames, QStringList({"617 101|ID9|0711|SVI2|"}));
    EXPECT_EQ(events.events, QStringList({"31|07 11|SVI2|1||"}));
    EXPECT_FALSE(lostCall.okVisible());
    EXPECT_FALSE(lostCall.presentationVisible());
    EXPECT_FALSE(lostCall.countdownRunning());
    lostCall.CdeAnnuler_Click();
    EXPECT_EQ(window.frames.size(), 1);
    EXPECT_EQ(events.events.size(), 1);
    EXPECT_FALSE(lostCall.isOpen());
}

TEST_F(Cards, ACancelBeforeTakingSendsTheNumberAsReceived)
{
    server(517, kLostCall);
    events.events.clear();
    // Unlike a take, a cancel sends the server the number it originally gave, so the edit shows
    // only in the event. The fourth field of event 31 tells the outcomes apart: 0 cancelled, 1
    // taken, 2 rescheduled.
    lostCall.setNumTelCallLostTxt(QStringLiteral("07 11"));
    lostCall.CdeAnnuler_Click();
    EXPECT_EQ(window.frames, QStringList({"618 101|ID9|0601020304|"}));
    EXPECT_EQ(events.events, QStringList({"31|07 11|SVI2|0||"}));
    EXPECT_FALSE(lostCall.isOpen());
}

// A new request on a card left open after a take can be taken and cancelled again.
TEST_F(Cards, ANewRequestOnAnOpenCardStartsUntaken)
{
    server(517, kLostCall);
    lostCall.CdeOk_Click();
    // Choosing Other replaces the menu with the date pickers, so the card holds both a taken state
    // and an open date entry when ID10 arrives. Both have to be reset; otherwise cancelling would
    // close the card without sending 618 for the new request.
    lostCall.chooseCallBackDelay(CallBackDelay::Other);
    server(517, QStringLiteral("x|ID10|SVI2|0601020305|Ventes|T|30|13/03/2026 09:05:00|y||data|"));
    EXPECT_TRUE(lostCall.okVisible());
    EXPECT_TRUE(lostCall.rescheduleVisible());
    EXPECT_FALSE(lostCall.dateEntry());
    EXPECT_TRUE(lostCall.Flag_RappelEnCours());
    window.frames.clear();
    lostCall.CdeAnnuler_Click();
    EXPECT_EQ(window.frames, QStringList({"618 101|ID10|0601020305|"}));
}

TEST_F(Cards, WithoutAnOpenCardTheServersMessagesDoNothing)
{
    server(519, QString());
    server(518, QString());
    server(530, QString());
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_FALSE(lostCall.isOpen());
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" CALLLOST_VYL_VALIDE_FICHE sans fiche de rappel ouverte")));
}

TEST_F(Cards, TheCancelButtonFollowsTheProfile)
{
    // The profile is set before the card opens. Hiding the button removes only the agent's way
    // out: message 518 from the server still closes the card.
    profile.Flag_HideCancelRappel = true;
    server(517, kLostCall);
    EXPECT_FALSE(lostCall.cancelVisible());
    server(518, QString());
    EXPECT_FALSE(lostCall.isOpen());
}

TEST_F(Cards, TheFixedCallBackTimesAreCalendarArithmetic)
{
    struct Row {
        QDateTime now;
        CallBackDelay choice;
        const char* server;
        const char* application;
    };
    // Late evening on 31 December makes a delay cross midnight, month and year together: 23:30:10
    // plus 45 minutes is 00:15:10 on 01/01/2027. TomorrowMorning ignores the current time and
    // gives 08:00:00 the next day. The frame writes the day first, the event the year first.
    const QDateTime nye(QDate(2026, 12, 31), QTime(23, 30, 10));
    const QDateTime march(QDate(2026, 3, 13), QTime(18, 42, 5));
    const std::vector<Row> rows = {
        {nye, CallBackDelay::Mn45, "01/01/2027 00:15:10", "2027-01-01 00:15:10"},
        {nye, CallBackDelay::Mn15, "31/12/2026 23:45:10", "2026-12-31 23:45:10"},
        {nye, CallBackDelay::H1, "01/01/2027 00:30:10", "2027-01-01 00:30:10"},
        {march, CallBackDelay::TomorrowMorning, "14/03/2026 08:00:00", "2026-03-14 08:00:00"},
        {march, CallBackDelay::Mn30, "13/03/2026 19:12:05", "2026-03-13 19:12:05"},
        {march, CallBackDelay::H2, "13/03/2026 20:42:05", "2026-03-13 20:42:05"},
        {march, CallBackDelay::H3, "13/03/2026 21:42:05", "2026-03-13 21:42:05"},
        {march, CallBackDelay::H4, "13/03/2026 22:42:05", "2026-03-13 22:42:05"},
    };
    for (const Row& r : rows) {
        test::CardFixture c;
        c.clock.at = r.now;
        c.server(517, kLostCall);
        c.lostCall.CdeOk_Click(); // a taken card is still rescheduled
        c.events.events.clear();
        c.window.frames.clear();
        c.lostCall.chooseCallBackDelay(r.choice);
        EXPECT_EQ(c.window.frames, QStringList({QStringLiteral("619 101|ID9|") + r.server + u'|'}))
            << qPrintable(features::callBackDelayLabel(r.choice));
        // The third field is empty here because the card was already taken; rescheduling an
        // untaken card leaves SVI2 in that place.
        EXPECT_EQ(c.events.events,
                  QStringList({QStringLiteral("31|06 01 02 03 04 ||2|") + r.application + u'|'}));
        EXPECT_FALSE(c.lostCall.isOpen());
    }
}

TEST_F(Cards, AnotherTimeIsTypedOnTheCardAndAPastOneMovesOn)
{
    clock.at = QDateTime(QDate(2026, 12, 31), QTime(23, 58, 0));
    server(517, kLostCall);
    events.events.clear();
    lostCall.chooseCallBackDelay(CallBackDelay::Other);
    EXPECT_TRUE(window.frames.isEmpty());
    EXPECT_TRUE(lostCall.dateEntry());
    EXPECT_FALSE(lostCall.presentationVisible());
    // Both from the same moment: just before midnight the proposal is tomorrow.
    EXPECT_EQ(lostCall.DateNewCallLost(), QDate(2027, 1, 1));
    // The proposal is five minutes ahead: 23:58:00 becomes 00:03:00, which is why the date has to
    // move with it.
    EXPECT_EQ(lostCall.TimeNewCallLost(), QTime(0, 3, 0));
    lostCall.setDateNewCallLost(QDate(2026, 12, 31));
    // 23:57 is one minute behind the clock. The past time is not sent as typed, and the frame and
    // the event must both carry the same corrected moment.
    lostCall.setTimeNewCallLost(QTime(23, 57, 0));
    lostCall.CdeRelanceOk_Click();
    EXPECT_EQ(window.frames, QStringList({"619 101|ID9|01/01/2027 00:00:00|"}));
    EXPECT_EQ(events.events, QStringList({"31|06 01 02 03 04 |SVI2|2|2027-01-01 00:00:00|"}));
    EXPECT_FALSE(lostCall.isOpen());
}

TEST_F(Cards, TheCountdownEndsWithAClearedLabel)
{
    server(517, QStringLiteral("x|ID9|SVI2|0601020304|Ventes|T|2|13/03/2026 09:05:00|y||data|"));
    // The fixed clock does not drive the countdown, which runs on a real timer; wait() spins the
    // event loop until the card changes. Starting from 2 seconds, the first change reads 1 s and
    // the second clears the label. Reaching zero neither closes the card nor sends anything.
    QSignalSpy changed(&lostCall, &features::LostCallCard::changed);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(lostCall.Lab_Presentation(), QStringLiteral("Rappel dans 1 s"));
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_TRUE(lostCall.Lab_Presentation().isEmpty());
    EXPECT_FALSE(lostCall.countdownRunning());
    EXPECT_TRUE(lostCall.isOpen());
    EXPECT_TRUE(window.frames.isEmpty());
}

TEST_F(Cards, CopyHandsTheNumberAsReceived)
{
    server(517, kLostCall);
    events.events.clear();
    // Copying puts the unspaced number on the clipboard. The data field decides which event is
    // published: data gives event 30 with the data in it, whereas a field of blanks counts as
    // empty and gives event 12.
    lostCall.CdeCopy_Click();
    EXPECT_EQ(lookups.clipboard, QStringLiteral("0601020304"));
    EXPECT_EQ(events.events, QStringList({"30|0|0601020304||data|"}));
    server(517, QStringLiteral("x|ID9|SVI2|0601020304|Ventes|T|30|13/03/2026 09:05:00|y||  |"));
    events.events.clear();
    lostCall.CdeCopy_Click();
    EXPECT_EQ(events.events, QStringList({"12||0601020304||"}));
}

TEST_F(Cards, TheDateOfACallIsToldInWords)
{
    // Today is passed in, not read from the system, so the wording depends only on the arguments.
    // The current day becomes a word, and hours and minutes always have two digits, as in 07h03.
    const QDate today(2026, 3, 13);
    EXPECT_EQ(features::LostCallCard::dateText(QDateTime(today, QTime(7, 3)), today, f.texts),
              QStringLiteral("Aujourd'hui à 07h03"));
    // Another day in words of the dictionary's language, whatever the system's.
    EXPECT_EQ(features::LostCallCard::dateText(QDateTime(QDate(2026, 3, 1), QTime(17, 30)), today, f.texts),
              QStringLiteral("dimanche 01 mars à 17h30"));
}

TEST(CardNumbers, TheDisplayedNumberIsDigitsInPairs)
{
    // Everything but digits is dropped before pairing, so existing spacing has no influence:
    // 3312345 becomes 33 12 34 5. Each group, even an incomplete last one, is followed by a space,
    // which the labels elsewhere therefore end with.
    EXPECT_EQ(features::spaceDigits(QStringLiteral("+33 1 23.45")), QStringLiteral("33 12 34 5 "));
    EXPECT_EQ(features::spaceDigits(QStringLiteral("0601020304")), QStringLiteral("06 01 02 03 04 "));
}

// --- The web call-back card ---

const QString kWeb = QStringLiteral("55|W1|Service|0601020304|13/03/2026 10:00:00|0|  Rappelez-moi  | data |");

TEST_F(Cards, AWebCallBackIsShownAndTaken)
{
    // A delay of 0 in the request starts the countdown at 20 instead of ending it at once. Comment
    // and data are trimmed. The web card uses call reference 100001, distinct from the lost-call
    // card's 100000, so answers for one do not reach the other.
    server(529, kWeb);
    EXPECT_TRUE(webCall.isOpen());
    EXPECT_EQ(webCall.lab_form(), QStringLiteral("T727 : Service"));
    EXPECT_EQ(webCall.NumTelWebCallTxt(), QStringLiteral("0601020304"));
    EXPECT_EQ(webCall.EditWebCallTxt(), QStringLiteral("Rappelez-moi"));
    EXPECT_EQ(webCall.countdown(), 20);
    EXPECT_EQ(calls[0].RefCom, 100001);
    EXPECT_EQ(events.events, QStringList({"3|100001|0601020304||"}));
    // The number comes before the data, so the request's data field is still empty.
    EXPECT_EQ(lookups.serverInfoSent, QStringList({"100001|0601020304|||"}));
    // The taken frame carries the digits of the edited number, 0699, but copying still gives the
    // number as received. Once taken, the quit button replaces OK and closes the card without
    // another frame.
    webCall.setNumTelWebCallTxt(QStringLiteral("06 99"));
    webCall.CdeOk_Click();
    EXPECT_EQ(window.frames, QStringList({"623 55|101|0699|data|"}));
    EXPECT_TRUE(webCall.quitButtonVisible());
    EXPECT_FALSE(webCall.okVisible());
    webCall.CdeCopy_Click();
    EXPECT_EQ(lookups.clipboard, QStringLiteral("0601020304"));
    webCall.cde_quitter_Click();
    EXPECT_FALSE(webCall.isOpen());
    EXPECT_EQ(window.frames.size(), 1);
}

TEST_F(Cards, ASecondWebRequestReusesTheCardWithoutTheSound)
{
    lookups.contacts[QStringLiteral("0601020304")] = QStringLiteral("Durand");
    server(529, kWeb);
    ASSERT_EQ(webCall.Lab_NameClient(), QStringLiteral("Durand"));
    // Taking the first request hides OK, so seeing it again after W2 proves that the card was
    // reset. The sound program is started once for both requests. A blank comment leaves the
    // previous text in place, while the name is cleared because 2001 is not among the contacts.
    webCall.CdeOk_Click();
    server(529, QStringLiteral("56|W2|Autre|2001|13/03/2026 10:00:00|9|   |d|"));
    EXPECT_EQ(launcher.started, QStringList({"/opt/dalvora/ruvelko"}));
    EXPECT_EQ(webCall.lab_form(), QStringLiteral("T727 : Autre"));
    EXPECT_EQ(webCall.EditWebCallTxt(), QStringLiteral("Rappelez-moi"));
    EXPECT_EQ(webCall.countdown(), 9);
    EXPECT_TRUE(webCall.Lab_NameClient().isEmpty()) << "the first customer's name is not shown for the second";
    EXPECT_EQ(lookups.serverInfoSent, QStringList({"100001|2001|||"})) << "nor its data sent with the second number";
    EXPECT_TRUE(webCall.okVisible());
    EXPECT_TRUE(webCall.Flag_FicheWebCall());
    server(530, QString());
    EXPECT_FALSE(webCall.isOpen());
    EXPECT_FALSE(webCall.Flag_FicheWebCall());
}

TEST_F(Cards, AWebCallerFoundByTheContactsIsNamedAtOnce)
{
    // A contact match ends the search: no request goes to the server, and the name is also stored
    // as the text of the call slot the card occupies.
    lookups.contacts[QStringLiteral("0601020304")] = QStringLiteral("Durand");
    server(529, kWeb);
    EXPECT_EQ(webCall.Lab_NameClient(), QStringLiteral("Durand"));
    EXPECT_TRUE(lookups.serverInfoSent.isEmpty());
    EXPECT_EQ(calls[0].Texte, QStringLiteral("Durand"));
}

} // namespace
