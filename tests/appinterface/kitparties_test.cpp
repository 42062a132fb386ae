// The outside parties played on the kit's phones, and the colleague scenario.
#include "kitfixture.h"

#include "cti/comrecord.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::appinterface::kitstate;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using dalvora::test::kTel2;

namespace {

// Drives the kit through its phone and scenario buttons and compares three results: the bodies the
// decoder recorded, the line records, and the segments, tooltips and buttons of the view. Loading
// in the constructor matters, since it gives the lines their numbers and idle state before a test
// changes them. References are issued from 1 upwards, so the number expected in a body tells how
// many were drawn before it.
class Parties : public ::testing::Test {
protected:
    Parties() { f.kit.form().load(); }
    appinterface::KitParties& c() { return f.kit.parties(); }
    const appinterface::KitView& view() { return f.kit.view(); }
    // Compares each segment from first to last, ends included, and stops at the first that
    // differs. With visible = false, a true result means that none of them is shown.
    bool segments(int tel, int first, int last, bool visible)
    {
        for (int s = first; s <= last; ++s)
            if (view().segmentVisible(tel, s) != visible)
                return false;
        return true;
    }
    KitFixture f;
};

TEST_F(Parties, Phone1CallsTheIdleAgent)
{
    c().CdeTel_Click(1);
    // Phone 1 presents its number unchanged. The eight bars after the last 101 stand for fields
    // that stay empty in a plain call.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|1|" + kTel1 + "|599|101|" + "||||||||"});
    EXPECT_EQ(f.line(1).Etat, kEngaged);
    EXPECT_EQ(f.line(1).RefCom, 1);
    EXPECT_TRUE(segments(1, 1, 3, true));
    EXPECT_EQ(view().toolTipText(1), "T1503");
}

TEST_F(Parties, Phone2CallsAnAgentAlreadyOnALine)
{
    // The call only needs to be in the table in this state: its reference 40 has no effect on the
    // kit's own counter, which still starts at 1.
    f.addCall(40, cti::etat::kCommunication);
    c().CdeTel_Click(2);
    // A busy agent gets event 07, a shorter body than the 09 of an idle one. The extra 0 belongs
    // to the way phone 2 presents its number.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|07|1|0" + kTel2 + "|599|"});
    EXPECT_EQ(f.line(2).Etat, kEngaged);
    EXPECT_TRUE(segments(2, 1, 3, true));
}

TEST_F(Parties, AnAcdCallFromTheDiallerIsAnsweredAtOnce)
{
    f.kit.inputs().setEmu_CheckTypeCall(true);
    f.kit.inputs().setEmu_checkcallAutomate(true);
    c().CdeTel_Click(2);
    // The 09 names the dialler as caller, and the 06 with the same reference 1 then connects the
    // real phone without a second click.
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|09|1|Automate|599|101|||10 s|CallAcd|1|52421|1|ACDCALL|",
                                             "101|06|1|0" + kTel2 + "|"}));
    EXPECT_EQ(f.line(2).Etat, kEngaged);
}

TEST_F(Parties, AnAcdCallWithoutTheDialler)
{
    f.kit.inputs().setEmu_CheckTypeCall(true);
    f.kit.inputs().setField(appinterface::KitInputs::Acd, "VENTES");
    c().CdeTel_Click(3);
    // A single body: without the dialler box the agent still has to answer. The Acd field supplies
    // VENTES.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|1|102|102|101|||10 s|CallAcd|1|52421|1|VENTES|"});
}

TEST_F(Parties, ARingingPhoneAnswersThenHangsUp)
{
    f.simulate("01|" + kTel1 + "|");
    // Drops the events of the ringing, so that the list holds only what the click sends.
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|06|1|" + kTel1 + "|"});
    EXPECT_EQ(f.line(1).Etat, kEngaged);
    EXPECT_EQ(view().toolTipText(1), "T1503");
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies.last(), "101|15|1|");
    EXPECT_EQ(f.line(1).Etat, kIdle);
    // Hanging up also resets the reference to 0, so a later command for reference 1 no longer
    // finds this line.
    EXPECT_EQ(f.line(1).RefCom, 0);
    EXPECT_TRUE(segments(1, 1, 3, false));
    EXPECT_EQ(view().toolTipText(1), "T1502");
}

TEST_F(Parties, APhoneLeavesTheConferenceAndTheOtherStaysWithTheAgent)
{
    f.setLine(1, kEngaged, 1);
    f.setLine(2, kEngaged, 2);
    // The lines were given references 1 and 2 by hand, so the counter must catch up or the
    // conference would be given a number already in use. It takes 3 here, and the click takes 4.
    f.advanceRefCom(2);
    f.simulate("08|1|2|");
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    // The 03 ends the conference as a whole; the 06 then sets up phone 2 alone with the agent
    // under a fresh reference.
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|03|3|", "101|06|4|" + kTel2 + "|"}));
    EXPECT_EQ(f.line(1).Etat, kIdle);
    EXPECT_EQ(f.line(2).Etat, kEngaged);
    EXPECT_EQ(f.line(2).RefCom, 4);
    // A later clear of the new reference frees line 2.
    f.simulate("05|4|");
    EXPECT_EQ(f.line(2).Etat, kIdle);
}

TEST_F(Parties, ConferenceWithoutAnotherPartyStopsAfterTheFirstStep)
{
    f.setLine(1, kConference, 5);
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|5|"});
    EXPECT_EQ(f.line(1).Etat, kIdle);
    // The counter is still at 0 because setLine does not move it and the second step, which would
    // draw a reference, is not reached.
    EXPECT_EQ(f.kit.data().RefComKit(), 0);
}

TEST_F(Parties, CommunicationBetweenPhones1And3WithoutEvent)
{
    c().CdeComExt_Click();
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.line(1).Etat, kBetweenThem);
    EXPECT_EQ(f.line(3).Etat, kBetweenThem);
    // Both ends share one reference, drawn although no event is sent.
    EXPECT_EQ(f.line(1).RefCom, 1);
    EXPECT_EQ(f.line(3).RefCom, 1);
    EXPECT_TRUE(segments(1, 2, 4, true));
    EXPECT_FALSE(view().CdeComExt());
    // The two buttons swap roles: once the phones are talking, the call can no longer be started,
    // but the colleague can consult the agent.
    EXPECT_TRUE(view().CdeConsult());
    EXPECT_EQ(view().toolTipText(1), "T424");
    EXPECT_EQ(view().toolTipText(3), "T424");

    c().CdeTel_Click(3);
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.line(1).Etat, kIdle);
    EXPECT_EQ(f.line(3).Etat, kIdle);
    EXPECT_EQ(f.line(1).RefCom, 0);
    EXPECT_TRUE(segments(1, 2, 4, false));
    EXPECT_TRUE(view().CdeComExt());
    EXPECT_FALSE(view().CdeConsult());
    EXPECT_EQ(view().toolTipText(1), "T1502");
}

TEST_F(Parties, CommunicationWhileTheColleagueRingsMakesItAnswer)
{
    f.simulate("16|0600000000|");
    f.decoder.bodies.clear();
    c().CdeComExt_Click();
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|22|1|", "101|06|1|102|"}));
    // The answer events go out while the record stays in the ringing state.
    EXPECT_EQ(f.line(3).Etat, kRinging);
}

TEST_F(Parties, CommunicationWithoutItsConditionDoesNothing)
{
    // Phone 1 is already engaged, which is enough to refuse the call between the phones.
    f.setLine(1, kEngaged, 1);
    c().CdeComExt_Click();
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.line(3).Etat, kIdle);
    EXPECT_TRUE(view().CdeComExt());
}

TEST_F(Parties, TheColleagueCallsTheAgentThenTheAgentHangsUp)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    // Reference 1 belongs to the call between the phones, so the consultation is number 2.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|2|102|101|"});
    EXPECT_EQ(f.line(1).Etat, kColleagueCalling);
    EXPECT_EQ(f.line(3).Etat, kColleagueCalling);
    EXPECT_TRUE(segments(3, 1, 3, true));
    EXPECT_TRUE(view().CdeTrfData());
    EXPECT_TRUE(view().CdeTransfertAppel());
    EXPECT_FALSE(view().CdeConsult());

    f.simulate("02|2|");
    EXPECT_EQ(f.line(3).Etat, kColleagueAnswered);
    // Clearing the colleague's reference also frees phone 1, which was waiting behind it.
    f.simulate("05|2|");
    EXPECT_EQ(f.line(1).Etat, kIdle);
    EXPECT_EQ(f.line(3).Etat, kIdle);
    EXPECT_TRUE(view().CdeComExt());
    EXPECT_FALSE(view().CdeTrfData());
}

TEST_F(Parties, TheColleagueCallsABusyAgent)
{
    c().CdeComExt_Click();
    f.addCall(40, cti::etat::kCommunication);
    c().CdeConsult_Click();
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|07|2|102|101|"});
}

TEST_F(Parties, TheColleagueTransfersItsParty)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    c().CdeTransfertAppel_Click();
    // Reference 2 is replaced by 3, and phone 1 keeps the new one, as the clear at the end of the
    // test confirms.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|17|2|3|" + kTel1 + "|"});
    EXPECT_EQ(f.line(1).Etat, kEngaged);
    EXPECT_EQ(f.line(1).RefCom, 3);
    EXPECT_EQ(f.line(3).Etat, kIdle);
    EXPECT_EQ(f.line(3).RefCom, 0);
    EXPECT_TRUE(segments(1, 1, 3, true));
    // Segment 4 belongs to the link between the phones, which ends with the transfer.
    EXPECT_FALSE(view().segmentVisible(1, 4));
    EXPECT_TRUE(segments(3, 1, 3, false));
    EXPECT_EQ(view().toolTipText(1), "T1503");
    EXPECT_EQ(view().toolTipText(3), "T1502");
    EXPECT_TRUE(view().CdeComExt());
    // The agent now talks to phone 1 under the new reference.
    f.simulate("05|3|");
    EXPECT_EQ(f.line(1).Etat, kIdle);
}

TEST_F(Parties, TheColleagueSendsData)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    f.prompt.answer = QStringLiteral("dossier 7");
    c().CdeTrfData_Click();
    ASSERT_EQ(f.prompt.asked.size(), 1u);
    // The question comes first and the box title second, in the order askText receives them.
    EXPECT_EQ(f.prompt.asked[0], (std::pair<QString, QString>{"T426", "T425"}));
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|18|2|dossier 7|"});

    // Cancelled: an empty data field. A "|" typed in would shift the decoder's fields.
    f.prompt.answer.reset();
    c().CdeTrfData_Click();
    f.prompt.answer = QStringLiteral("a|b");
    c().CdeTrfData_Click();
    // A cancelled box still sends the event, with nothing between the bars; "a|b" arrives as "ab".
    EXPECT_EQ(f.decoder.bodies.mid(1), (QStringList{"101|18|2||", "101|18|2|ab|"}));
    EXPECT_EQ(f.line(3).Etat, kColleagueCalling);
}

TEST_F(Parties, AClickOnTheScenarioFreesBothPhones)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|2|"});
    EXPECT_EQ(f.line(1).Etat, kIdle);
    EXPECT_EQ(f.line(3).Etat, kIdle);
    EXPECT_EQ(f.line(3).RefCom, 0);
    // All four segments are checked, since the scenario uses 2 to 4 between the phones and 1 to 3
    // towards the agent.
    EXPECT_TRUE(segments(1, 1, 4, false));
    EXPECT_TRUE(segments(3, 1, 3, false));
    EXPECT_TRUE(view().CdeComExt());
}

} // namespace
