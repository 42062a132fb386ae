// Call park against fakes: the confirmed park, the notices between colleagues, the parked-call
// list and the end of a park, with the exact frames they send; and the busy-queue request.
#include "foundation/settings.h"
#include "parkfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using features::InfoPark;
using features::ListePark;
using features::Parcage;

namespace {
using test::kVyl;
// Settings section the park window keeps its place in, under the keys Top and Left. The tests read
// it back through place(), so the name must stay the one the form writes.
const QString kWinParcage = QStringLiteral("WIN_PARCAGE");

// Names the three park cards for the tests. Each test gets a fresh fixture, so no card is loaded,
// no frame recorded and no place stored when its body starts. ParkFixture is inherited as
// protected because the bodies, which gtest turns into derived classes, use its members directly.
class ParkTest : public ::testing::Test, protected test::ParkFixture {
protected:
    Parcage& parkForm() { return park.parkForm(); }
    InfoPark& notice() { return park.infoPark(); }
    ListePark& list() { return park.parkList(); }
    QString place(const QString& section, const QString& key) const { return f.settings.LireParam(section, key); }
};

TEST_F(ParkTest, AParkForNobodyTakesTheShortLayout)
{
    // The fields after the keyword are the caller's number, the park id, the client's name and the
    // colleague the call is meant for. A colleague of 0 stands for nobody, which selects the short
    // layout.
    receive(QStringLiteral("OkPark|0102030405|7|Alpha|0|"));
    ASSERT_TRUE(parkForm().loaded());
    EXPECT_TRUE(parkForm().shortForm());
    EXPECT_EQ(parkForm().boxSize(), QSize(6360, 1900));
    EXPECT_EQ(parkForm().buttonsTop(), 1400);
    // The ten digits are cut into pairs, and two blanks stand before the dash: one belongs to the
    // dash, the other comes on top after a number cut into pairs.
    EXPECT_EQ(parkForm().Label_park(), QStringLiteral("01 02 03 04 05  - Alpha"));
    EXPECT_EQ(parkForm().Commentaires(), QStringLiteral("Alpha : ")) << "the hidden comment box holds the client";
    EXPECT_EQ(parkForm().IdPark(), 7);
    EXPECT_TRUE(parkForm().DestinataireParcage().isEmpty());
}

TEST_F(ParkTest, AParkForAColleagueIsOfferedWithTheTypedComment)
{
    // Same message with an empty client and the colleague 2042, whom the fixture's subscriber list
    // knows as Martin Paul. The name in the label comes from that list, not from the message.
    receive(QStringLiteral("OkPark|5001|7||2042|"));
    EXPECT_FALSE(parkForm().shortForm());
    EXPECT_EQ(parkForm().boxSize(), QSize(6360, 3330));
    EXPECT_EQ(parkForm().Label_park(), QStringLiteral("5001")) << "short numbers unspaced, no client: no dash";
    EXPECT_TRUE(parkForm().Commentaires().isEmpty());
    EXPECT_EQ(parkForm().LabelComments_ForVyl(), QStringLiteral("Votre commentaire    Martin Paul"));

    // The comment holds both characters that would upset the frame: a bar, which separates fields,
    // and a line break. The bar goes without a replacement, so "toi|Paul" becomes "toiPaul", while
    // the CR LF pair becomes one blank, not two.
    parkForm().setCommentaires(QStringLiteral("à toi|Paul\r\nmerci"));
    parkForm().Cde_envoyer_Click();
    // Opcode 8001 goes to a colleague, so the text starts with the addressee 2042. Then come the
    // notice keyword, the sender 101, the park id, the empty client, the number and the comment.
    // The empty client keeps its place between two bars; dropping it would shift the fields after
    // it.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|infovyl_park|101|7||5001|à toiPaul merci|")})
        << "the bar is cleaned out of the comment, the line break travels as a blank";
    EXPECT_FALSE(parkForm().loaded());
    // Offering the call to somebody else must not arm the automatic answer, since no call is
    // coming back to this agent.
    EXPECT_EQ(actions.autoAnswers, 0);
}

TEST_F(ParkTest, ClientNamesAndColleaguesShapeTheCallerLineAndTheLabel)
{
    // A blank client name fills the comment box (not trimmed) but adds no dash (trimmed).
    receive(QStringLiteral("OkPark|5001|7|   |3000|"));
    // Three blanks from the message plus the separator " : " give four blanks before the colon.
    // The test for an empty client looks at the raw field here and at the trimmed one for the
    // caller line below.
    EXPECT_EQ(parkForm().Commentaires(), QStringLiteral("    : "));
    EXPECT_EQ(parkForm().Label_park(), QStringLiteral("5001"));
    EXPECT_EQ(parkForm().LabelComments_ForVyl(), QStringLiteral("Votre commentaire    "))
        << "a colleague missing from the subscribers: four blanks, no name";
    parkForm().Cde_Quit_Click();
    EXPECT_TRUE(frames().isEmpty()) << "close sends nothing";

    // The form was closed above, so this message loads it afresh with park id 8.
    receive(QStringLiteral("OkPark|5001|8|Alpha|abc|"));
    EXPECT_TRUE(parkForm().shortForm()) << "a colleague field that is no number: nobody";
}

TEST_F(ParkTest, TakingBackArmsTheAutomaticAnswerWithOrWithoutTheLink)
{
    receive(QStringLiteral("OkPark|5001|7||0|"));
    parkForm().Cde_Reprendre_Click();
    // Opcode 8000 goes to the server and carries no addressee: the request, the agent 101 and the
    // park id are enough to get the call back.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_EQ(actions.autoAnswers, 1);
    EXPECT_FALSE(parkForm().loaded());

    // From here the holder has no sink. The click must still arm the automatic answer and close
    // the form; the frame counted below is the one sent before the cut.
    linkCut();
    receive(QStringLiteral("OkPark|5001|8||0|"));
    parkForm().Cde_Reprendre_Click();
    EXPECT_EQ(frames().size(), 1) << "no link: nothing sent";
    EXPECT_EQ(actions.autoAnswers, 2);
    EXPECT_FALSE(parkForm().loaded());
}

TEST_F(ParkTest, TheParkWindowComesBackWhereItWasLeft)
{
    receive(QStringLiteral("OkPark|5001|7||0|"));
    // Nothing is stored yet, so the place is computed from the fake screen: 19200 - (6360 + 1000)
    // = 11840 twips from the left, at the top edge.
    EXPECT_EQ(parkForm().position(), QPoint(19200 - (6360 + 1000), 0)) << "first time: top right, 1000 twips in";
    // The computed place is stored as soon as the form loads, before any move or close.
    EXPECT_EQ(place(kWinParcage, QStringLiteral("Top")), QStringLiteral("0"));
    EXPECT_EQ(place(kWinParcage, QStringLiteral("Left")), QString::number(19200 - 7360));
    // Moving and closing replaces the stored place with the new one. Both values differ from the
    // defaults 11840 and 0, so a form that ignored the move would be noticed.
    parkForm().moveTo({1500, 2250});
    parkForm().Cde_Quit_Click();
    EXPECT_EQ(place(kWinParcage, QStringLiteral("Left")), QStringLiteral("1500"));
    EXPECT_EQ(place(kWinParcage, QStringLiteral("Top")), QStringLiteral("2250"));

    // The colleague 2042 asks for the full layout. The form must take its place from the settings
    // and its height from the full layout, not from the short one it had before closing.
    receive(QStringLiteral("OkPark|5001|9||2042|"));
    EXPECT_EQ(parkForm().position(), QPoint(1500, 2250));
    EXPECT_EQ(parkForm().boxSize().height(), 3330) << "a new load starts from the full layout";
}

TEST_F(ParkTest, AConfirmationWhoseParkIdIsNoNumberIsDropped)
{
    // The spy counts emissions from its construction on, so it has to exist before the message is
    // received.
    QSignalSpy shown(&parkForm(), &features::ParkCard::shown);
    // "1e3" would be 1000 to a parser of floating-point numbers. Park ids are read as whole
    // numbers, so the text is refused, the form stays closed and the refused text goes to the
    // trace.
    receive(QStringLiteral("OkPark|5001|1e3||0|"));
    EXPECT_FALSE(parkForm().loaded());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" Parcage : numero de parcage invalide 1e3")))
        << f.traceLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParkTest, AnOfferFromAColleagueIsAcceptedWithTheReply)
{
    QSignalSpy shown(&notice(), &features::ParkCard::shown);
    // A notice orders its fields differently from OkPark: the sending colleague, the park id, the
    // client, the number and the comment. Mixing up the two orders would put the client's name
    // where the number belongs.
    receive(QStringLiteral("infovyl_park|2042|7|Alpha|0102030405|à toi|"));
    ASSERT_TRUE(notice().loaded());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(notice().LabClient(), QStringLiteral("01 02 03 04 05  - Alpha"));
    // The comment box starts with a line naming the sender, and the colleague's own comment
    // follows after a CR LF.
    EXPECT_EQ(notice().CommentsfromVyl(), QStringLiteral(" De la part de Martin Paul (2042)\r\nà toi"));
    EXPECT_TRUE(notice().acceptVisible() && notice().refuseVisible() && notice().answerVisible());
    EXPECT_TRUE(notice().answerBoxVisible());
    // An offer has to be accepted, refused or taken, so the plain close button gives way to these
    // three.
    EXPECT_FALSE(notice().quitVisible());
    EXPECT_EQ(notice().boxSize().height(), 4395);

    notice().setCommentaires(QStringLiteral("je prends"));
    notice().Cde_accepter_Click();
    // The reply hands back the park id, client and number of the offer in the same order. The
    // sender field now holds 101, and the comment is the answer typed here, not the one received.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8001:2042|accept_park|101|7|Alpha|0102030405|je prends|")});
    EXPECT_FALSE(notice().loaded());
}

TEST_F(ParkTest, TakingAnOfferedCallAnswersTheParkerThenTakesItBack)
{
    receive(QStringLiteral("infovyl_park|2042|7||5001||"));
    notice().Cde_Repondre_Click();
    // The order counts: the colleague is told first, then the server is asked for the call. The
    // client and the comment are empty, so their places stay as bare bars.
    EXPECT_EQ(frames(), QStringList({QStringLiteral("8001:2042|answer_park|101|7||5001||"),
                                     QStringLiteral("8000:UnPark|101|7|")}));
    EXPECT_EQ(actions.autoAnswers, 1);
    EXPECT_FALSE(notice().loaded());

    // The notice closed after the first reply, so this offer loads it again with park id 8. Frames
    // pile up over the test, hence the look at the last one.
    receive(QStringLiteral("infovyl_park|2042|8||5001||"));
    notice().Cde_refuser_Click();
    EXPECT_EQ(frames().last(), QStringLiteral("8001:2042|refus_park|101|8||5001||"));
}

TEST_F(ParkTest, AnOfferFromAnUnknownAgentNamesOnlyTheIdentifier)
{
    // 3000 is not among the fake subscribers, so the name is empty and the blanks on either side
    // of it meet.
    receive(QStringLiteral("infovyl_park|3000|7||5001|vu|"));
    EXPECT_EQ(notice().CommentsfromVyl(), QStringLiteral(" De la part de  (3000)\r\nvu")) << "two blanks before it";
}

// One kind of reply as the agent who parked the call gets it: the keyword received, the phrase the
// notice adds after the colleague's name, and whether the call can be taken back.
struct AnswerCase {
    const char* keyword;
    const char* phrase;
    bool takeBackShown;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test beside the one ParkTest already derives from.
class ParkAnswerTest : public ParkTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ParkAnswerTest, ShowsOnTheParkersDesktopWithOnlyTheButtonsLeft)
{
    const AnswerCase c = GetParam();
    receive(QString::fromLatin1(c.keyword) + QStringLiteral("|2042|7|Alpha|5001|ok|"));
    ASSERT_TRUE(notice().loaded());
    // The phrase stands between the closing parenthesis and the line break. It carries its own
    // leading and trailing blank, so nothing is added around it.
    EXPECT_EQ(notice().CommentsfromVyl(),
              QStringLiteral(" De la part de Martin Paul (2042)") + QString::fromLatin1(c.phrase) + QStringLiteral("\r\nok"));
    EXPECT_FALSE(notice().acceptVisible());
    EXPECT_FALSE(notice().refuseVisible());
    EXPECT_FALSE(notice().answerBoxVisible());
    EXPECT_TRUE(notice().quitVisible());
    EXPECT_EQ(notice().quitTop(), 2650);
    EXPECT_EQ(notice().answerVisible(), c.takeBackShown);
    if (c.takeBackShown) {
        EXPECT_EQ(notice().answerTop(), 2650) << "take back and close side by side";
    }
    // Without the answer box and its label the notice is 3210 twips high, against 4395 for an
    // offer.
    EXPECT_EQ(notice().boxSize().height(), 3210);

    // The button is hidden, but its handler can still be called. The kind of the notice has to
    // stop it, or two desktops could answer each other's answers.
    notice().Cde_accepter_Click();
    EXPECT_TRUE(frames().isEmpty()) << "only an offer is answered";
}

// accept_park and answer_park read the same to the one who parked: the colleague has the call, so
// there is nothing to take back. After refus_park the call is still parked, and the take-back
// button stays. The keyword doubles as the test name, which works because gtest accepts letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Kinds, ParkAnswerTest,
                         ::testing::Values(AnswerCase{"accept_park", " Accepte de prendre le client ", false},
                                           AnswerCase{"answer_park", " Accepte de prendre le client ", false},
                                           AnswerCase{"refus_park", " Refuse de prendre le client ", true}),
                         [](const ::testing::TestParamInfo<AnswerCase>& test) { return std::string(test.param.keyword); });

TEST_F(ParkTest, AfterARefusalTheParkerTakesTheCallBack)
{
    receive(QStringLiteral("refus_park|2042|7||5001|non|"));
    // The same button on an offer sends answer_park first. On a refusal the colleague is owed
    // nothing, so the request to the server goes out alone.
    notice().Cde_Repondre_Click();
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_EQ(actions.autoAnswers, 1);
    EXPECT_FALSE(notice().loaded());
}

TEST_F(ParkTest, TheOpenNoticeTakesTheNextNoticeAndItsKind)
{
    receive(QStringLiteral("infovyl_park|2042|7||5001|à toi|"));
    // The notice is still open from the offer. It is refilled in place, and its kind, buttons and
    // height must follow the new message: 4395, then 3210, then 4395 again below.
    receive(QStringLiteral("accept_park|2042|7||5001|ok|"));
    EXPECT_EQ(notice().GenreInfo(), QStringLiteral("accept_park"));
    EXPECT_EQ(notice().boxSize().height(), 3210);
    receive(QStringLiteral("infovyl_park|2042|9||5002|encore|"));
    EXPECT_EQ(notice().IdPark(), 9);
    EXPECT_TRUE(notice().acceptVisible() && notice().answerBoxVisible()) << "an offer gets its buttons back";
    EXPECT_EQ(notice().boxSize().height(), 4395);

    // "x9" is no number, so the whole message is dropped before any field is copied. Had the kind
    // been set first, the notice would turn into an answer about park 9.
    receive(QStringLiteral("accept_park|2042|x9||5002||"));
    EXPECT_EQ(notice().GenreInfo(), QStringLiteral("infovyl_park")) << "a notice without a park id changes nothing";
    EXPECT_EQ(notice().IdPark(), 9);
}

TEST_F(ParkTest, TheChatButtonFollowsTheServersRightAndLeavesTheNoticeOpen)
{
    receive(QStringLiteral("infovyl_park|2042|7||5001||"));
    EXPECT_TRUE(notice().chatVisible());
    notice().Cde_discuter_Click();
    // The flag recorded after the identifier says that the chat is opened as a request.
    EXPECT_EQ(actions.chats, QStringList{QStringLiteral("2042 True")});
    EXPECT_TRUE(notice().loaded());
    notice().Cde_Quit_Click();
    EXPECT_TRUE(frames().isEmpty());

    // The right is changed between two notices, and the next one loaded must show its effect.
    context.chat = false;
    receive(QStringLiteral("infovyl_park|2042|7||5001||"));
    EXPECT_FALSE(notice().chatVisible());
}

TEST_F(ParkTest, AnEmptyListShrinksToTheBoxAndTakesATypedParkId)
{
    // The field after the keyword is the number of rows. Zero gives the short layout: no grid,
    // just the box for typing a park id.
    receive(QStringLiteral("Liste_Park|0|"));
    ASSERT_TRUE(list().loaded());
    EXPECT_TRUE(list().shortForm());
    EXPECT_EQ(list().titleText(), QStringLiteral("Reprise de parcage"));
    EXPECT_EQ(list().boxSize(), QSize(4620, 1000));
    // The list rests its bottom edge on the dial pad, so its top depends on its height: 9000 -
    // 1000 = 8000 twips here, and 9000 - 2145 = 6855 for the full list.
    EXPECT_EQ(list().position(), QPoint(3000, 9000 - 1000)) << "on the dial pad's top edge";

    list().setCodeParkTxt(QStringLiteral("1e3"));
    list().CodeParkTxt_Enter();
    EXPECT_TRUE(frames().isEmpty()) << "no park id: nothing happens";
    EXPECT_TRUE(list().loaded());
    // Blanks around a typed id are ignored; the frame carries the bare 7.
    list().setCodeParkTxt(QStringLiteral(" 7 "));
    list().CodeParkTxt_Enter();
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_EQ(actions.autoAnswers, 1);
    EXPECT_FALSE(list().loaded());
}

TEST_F(ParkTest, ListRowsShowTheSpacedNumberAndTheClient)
{
    // Each row takes three fields: the park id, the number and the client. The row's text joins
    // the last two, again with an extra blank after a number cut into pairs.
    receive(QStringLiteral("Liste_Park|1|7|0102030405|Alpha|"));
    ASSERT_EQ(list().rows().size(), 1u);
    EXPECT_EQ(list().rows()[0].parkId, 7);
    EXPECT_EQ(list().rows()[0].content, QStringLiteral("01 02 03 04 05  Alpha"));
    EXPECT_EQ(list().CodeParkTxt(), QStringLiteral("7")) << "the only call is one click away";
    EXPECT_EQ(list().titleText(), QStringLiteral("Liste des communications en parcage"));
    EXPECT_EQ(list().position(), QPoint(3000, 9000 - 2145));

    // This list replaces the open one. The 7 put into the box for the single row must go, since
    // with two rows there is no obvious call to take.
    receive(QStringLiteral("Liste_Park|2|7|5001||9|5002|Beta|"));
    ASSERT_EQ(list().rows().size(), 2u);
    EXPECT_EQ(list().rows()[0].content, QStringLiteral("5001"));
    EXPECT_EQ(list().rows()[1].content, QStringLiteral("5002 Beta"));
    // Both rows must also be new ones: appending to the old list would give three.
    EXPECT_TRUE(list().CodeParkTxt().isEmpty()) << "a new list starts afresh";
}

TEST_F(ParkTest, AClickCopiesTheParkIdADoubleClickTakesTheCall)
{
    receive(QStringLiteral("Liste_Park|2|7|5001||9|5002||"));
    list().ListeCallParck_Click(1);
    // Rows count from 0, so a click on row 1 copies the second id. Copying alone sends nothing.
    EXPECT_EQ(list().CodeParkTxt(), QStringLiteral("9"));
    EXPECT_TRUE(frames().isEmpty());
    // The box holds 9 by now, yet row 0 is the one double-clicked. The frame must carry that row's
    // id, 7, and not what the box held.
    list().ListeCallParck_DblClick(0);
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|7|")});
    EXPECT_FALSE(list().loaded());
}

TEST_F(ParkTest, ThePopupOpensOverARowOnlyAndTakesThatCall)
{
    receive(QStringLiteral("Liste_Park|2|7|5001||9|5002||"));
    // The result tells the window whether to open the popup. With two rows, -1 and 2 lie just
    // outside the valid range 0 to 1.
    EXPECT_FALSE(list().rowMenuPress(-1)) << "under the last row";
    EXPECT_FALSE(list().rowMenuPress(2));
    EXPECT_TRUE(list().rowMenuPress(1));
    // The menu entry receives no row. It relies on the one remembered by the accepted press just
    // before, row 1 with park id 9.
    list().Mnu_Park_Click();
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:UnPark|101|9|")});
}

// One list message with the park ids it should leave in the list, in order, and whether reading it
// should leave a line in the trace. The name becomes the test's suffix.
struct ListCase {
    const char* name;
    const char* message;
    std::vector<qint32> ids;
    bool traced;
};

class ParkListInputTest : public ParkTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ParkListInputTest, ShowsTheRowsTheMessageHolds)
{
    const ListCase c = GetParam();
    receive(QString::fromLatin1(c.message));
    std::vector<qint32> ids;
    for (const ListePark::Row& l : list().rows())
        ids.push_back(l.parkId);
    EXPECT_EQ(ids, c.ids);
    // Even a message that yields no row opens the list, where an id can still be typed.
    EXPECT_TRUE(list().loaded());
    // Only the start of the trace line is compared, so the wording after it may change without
    // touching this test.
    bool traced = false;
    for (const QString& line : f.traceLines())
        traced = traced || line.startsWith(QStringLiteral(" Liste_Park"));
    EXPECT_EQ(traced, c.traced);
}

// The count and the rows both limit the reading. A count of 3 with one row gives that row, a count
// of 1 with two rows gives the first, and a count of 999999999 ends with the fields. A negative
// count gives no row, although one follows. A row with an unreadable id is skipped alone, and the
// next one is kept. Every disagreement is traced.
INSTANTIATE_TEST_SUITE_P(
    Messages, ParkListInputTest,
    ::testing::Values(ListCase{"countMatches", "Liste_Park|2|7|5001||9|5002||", {7, 9}, false},
                      ListCase{"countAboveRows", "Liste_Park|3|7|5001||", {7}, true},
                      ListCase{"countBelowRows", "Liste_Park|1|7|5001||9|5002||", {7}, true},
                      ListCase{"hugeCount", "Liste_Park|999999999|", {}, true},
                      ListCase{"negativeCount", "Liste_Park|-2|7|5001||", {}, true},
                      ListCase{"rowWithoutParkId", "Liste_Park|2|1e3|5001||9|5002||", {9}, true}),
    [](const ::testing::TestParamInfo<ListCase>& test) { return std::string(test.param.name); });

TEST_F(ParkTest, EndOfAParkClosesWhatBelongsToItOnly)
{
    // All three cards are loaded at once: the list with 7 and 9, the notice and the park form both
    // about 7.
    receive(QStringLiteral("Liste_Park|2|7|5001||9|5002||"));
    receive(QStringLiteral("infovyl_park|2042|7||5001||"));
    receive(QStringLiteral("OkPark|5001|7||0|"));
    // Ending 9 takes one row out of the list. The two cards about 7 must stay.
    receive(QStringLiteral("End_Park|9|"));
    EXPECT_TRUE(notice().loaded());
    EXPECT_TRUE(parkForm().loaded());
    ASSERT_EQ(list().rows().size(), 1u);
    EXPECT_EQ(list().rows()[0].parkId, 7);

    // The end of 7 concerns all three. It is news from the server, so closing the cards must not
    // send anything back.
    receive(QStringLiteral("End_Park|7|"));
    EXPECT_FALSE(notice().loaded());
    EXPECT_FALSE(parkForm().loaded());
    EXPECT_FALSE(list().loaded()) << "the last row closes the list";
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ParkTest, EndOfAParkShownNowhereChangesNothing)
{
    receive(QStringLiteral("Liste_Park|1|7|5001||"));
    receive(QStringLiteral("infovyl_park|2042|9||5001||"));
    // Three ends that match nothing: an id no card shows, a text that is no number and an empty
    // field.
    receive(QStringLiteral("End_Park|8|"));
    receive(QStringLiteral("End_Park|1e3|"));
    receive(QStringLiteral("End_Park|"));
    EXPECT_TRUE(list().loaded());
    EXPECT_EQ(list().rows().size(), 1u);
    EXPECT_TRUE(notice().loaded());
    EXPECT_TRUE(f.traceLines().contains(QStringLiteral(" End_Park : numero de parcage invalide 1e3")));

    // "007" reads as 7 and so ends the call in the only row; compared as text it would leave the
    // list open.
    receive(QStringLiteral("End_Park|007|"));
    EXPECT_FALSE(list().loaded()) << "park ids compare as numbers";
}

// Prepares what a busy-queue request draws on: the agent's identity and name, the group 3 in the
// group table, and one call in the call table with values that can be recognised in the frames.
class BusyQueueTest : public ::testing::Test, protected test::ParkFixture {
protected:
    BusyQueueTest()
    {
        f.identity.setNameBv(QStringLiteral("101"));
        profile.NomAgent = QStringLiteral("Dupont Jean");
        tabAcd.add({.NumACD = 3, .FlagACD = true, .NomACD = QStringLiteral("Ventes"), .NumeroACD = 30});
        // AllouerCom() hands out the index of an entry in the call table. The opening passes that
        // index, and the redirect looks up the call's identifier K42 through it.
        callInfo = calls.AllouerCom();
        calls[callInfo].RefCom = 4711;
        calls[callInfo].IdAppel = QStringLiteral("K42");
    }
    // With choice, the window first asks whether to transfer the caller and gets the call and the
    // destination 5 for it. Without, both are 0 and the request form shows at once.
    features::CallAcdBusy::Opening opening(bool choice) const
    {
        return {.P_id_acd = 3, .Telephone_Txt = QStringLiteral("0612345678"), .P_Refcom = 4711,
                .P_RefcomActive = choice ? callInfo : 0, .P_Arborescence = choice ? 5 : 0, .FrameForV7 = choice,
                .withoutTitle = false, .position = {1200, 900}};
    }
    qint32 callInfo = 0;
};

TEST_F(BusyQueueTest, TheCallBackRequestLosesEveryBarAndNamesTheAgent)
{
    // Stored before the window opens, as the visibility of the data box is checked right after.
    f.settings.EcrireParam(kVyl, QStringLiteral("CTIRappel"), QStringLiteral("Oui"));
    busyQueue.open(opening(false));
    EXPECT_TRUE(busyQueue.visible());
    EXPECT_TRUE(busyQueue.dataVisible());
    EXPECT_EQ(busyQueue.caption(), QStringLiteral("Ventes occupé"));
    EXPECT_EQ(busyQueue.position(), QPoint(1200, 900));
    // Each of the three boxes gets a bar. One left in would add a field to the frame and push the
    // call reference 4711 out of its place at the end.
    busyQueue.setTelephone_Txt(QStringLiteral("06|12"));
    busyQueue.setComment_Txt(QStringLiteral("rappel|urgent"));
    busyQueue.setAssociate_Data(QStringLiteral("dossier|9"));
    busyQueue.Cde_Ok_Click();
    // Opcode 633 carries the agent's name, the group, the number, the comment, the data and the
    // call reference. The agent's name is put before the comment when the request is confirmed,
    // after the typed text has replaced the box's content.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("633:Dupont Jean|3|0612|Dupont Jean : rappelurgent|dossier9|4711|")});
    EXPECT_EQ(busyQueue.Comment_Txt(), QStringLiteral("Dupont Jean : rappelurgent")) << "the boxes are updated";
    EXPECT_FALSE(busyQueue.visible());
}

TEST_F(BusyQueueTest, WithoutTheSettingTheDataBoxIsHiddenAndItsFieldEmpty)
{
    f.settings.EcrireParam(kVyl, QStringLiteral("CTIRappel"), QStringLiteral("oui"));
    busyQueue.open(opening(false));
    EXPECT_FALSE(busyQueue.dataVisible()) << "exactly \"Oui\"";
    // Nothing was typed, yet the comment still names the agent. The hidden data box leaves an
    // empty field, which keeps 4711 in sixth place.
    busyQueue.Cde_Ok_Click();
    EXPECT_EQ(frames(), QStringList{QStringLiteral("633:Dupont Jean|3|0612345678|Dupont Jean : ||4711|")});
}

TEST_F(BusyQueueTest, TheCaptionNamesTheGroupWhenTheTableHoldsIt)
{
    features::CallAcdBusy::Opening o = opening(false);
    // The table holds group 3 alone, so 8 has no name and the caption keeps just the fixed text
    // with its leading blank.
    o.P_id_acd = 8;
    busyQueue.open(o);
    EXPECT_EQ(busyQueue.caption(), QStringLiteral(" occupé"));
    o.withoutTitle = true;
    busyQueue.open(o);
    EXPECT_TRUE(busyQueue.caption().isEmpty());
}

TEST_F(BusyQueueTest, TheChoiceEitherRedirectsTheCallOrShowsTheRequestForm)
{
    busyQueue.open(opening(true));
    EXPECT_TRUE(busyQueue.FrameForV7());
    busyQueue.setTransfer(false);
    // Applying with the transfer unchosen sends nothing; it uncovers the request form in the same
    // window.
    busyQueue.Cde_Appliquer_Click();
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_FALSE(busyQueue.FrameForV7());
    EXPECT_TRUE(busyQueue.visible());
    busyQueue.Cde_Annuler_Click();
    EXPECT_FALSE(busyQueue.visible());
    EXPECT_TRUE(frames().isEmpty());

    // The choice made above must not carry over: opening the window again selects the transfer
    // anew.
    busyQueue.open(opening(true));
    EXPECT_TRUE(busyQueue.transfer()) << "the transfer is chosen at first";
    busyQueue.Cde_Appliquer_Click();
    // The redirect names the agent, the call's identifier K42, the destination 5 and the call
    // reference 4711.
    EXPECT_EQ(frames(), QStringList{QStringLiteral("8000:Redirect|101|K42|5|4711|")});
    EXPECT_FALSE(busyQueue.visible());
}

TEST_F(BusyQueueTest, NoRedirectWithoutTheLinkOrForACallOutsideTheTable)
{
    features::CallAcdBusy::Opening o = opening(true);
    // One past the highest index, so there is no entry to take a call identifier from. The click
    // must close the window without reading the table there.
    o.P_RefcomActive = calls.NbComMax() + 1;
    busyQueue.open(o);
    busyQueue.Cde_Appliquer_Click();
    EXPECT_FALSE(busyQueue.visible());

    // Without the link both ways out, the redirect and the request, still close the window. The
    // recording outlives the cut, so the last check covers the attempt before it as well.
    linkCut();
    busyQueue.open(opening(true));
    busyQueue.Cde_Appliquer_Click();
    busyQueue.open(opening(false));
    busyQueue.Cde_Ok_Click();
    EXPECT_FALSE(busyQueue.visible());
    EXPECT_TRUE(frames().isEmpty());
}

} // namespace
