// The outside parties played on the kit's phones, and the colleague scenario.
#include "kitfixture.h"

#include "cti/comrecord.h"

#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::appinterface::etatkit;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using dalvora::test::kTel2;

namespace {

// Each test clicks a phone or a scenario button, then checks the bodies the decoder recorded, the
// Etat and RefCom of the lines, and what the view shows. The constructor loads the kit first, so
// lines start idle and no reference has been issued; that is why the first call carries reference
// 1. The recorded bodies pile up during a test, so tests interested only in later events clear
// them beforehand.
class Correspondants : public ::testing::Test {
protected:
    Correspondants() { f.kit.form().Charger(); }
    appinterface::KitCorrespondants& c() { return f.kit.correspondants(); }
    const appinterface::KitVue& vue() { return f.kit.vue(); }
    // Both ends are included, and one segment that differs gives false. Asking for visible = false
    // therefore requires the whole range to be hidden, which a false result for visible = true
    // would not prove.
    bool segments(int tel, int premier, int dernier, bool visible)
    {
        for (int s = premier; s <= dernier; ++s)
            if (vue().segmentVisible(tel, s) != visible)
                return false;
        return true;
    }
    KitFixture f;
};

TEST_F(Correspondants, LePoste1AppelleLAgentLibre)
{
    c().CdeTel_Click(1);
    // The eight closing bars are eight empty fields. An ACD call fills the last six of them, from
    // "10 s" to the ACD name.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|1|" + kTel1 + "|599|101|" + "||||||||"});
    EXPECT_EQ(f.ligne(1).Etat, kOccupe);
    EXPECT_EQ(f.ligne(1).RefCom, 1);
    EXPECT_TRUE(segments(1, 1, 3, true));
    EXPECT_EQ(vue().infoBulle(1), "T1503");
}

TEST_F(Correspondants, LePoste2AppelleUnAgentDejaEnLigne)
{
    // A call in communication in the table makes the agent busy, so the incoming call is announced
    // by event 07 instead of 09.
    f.addCall(40, cti::etat::kCommunication);
    c().CdeTel_Click(2);
    // Phone 2 presents its number with one more leading 0: 0478901234 becomes 00478901234.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|07|1|0" + kTel2 + "|599|"});
    EXPECT_EQ(f.ligne(2).Etat, kOccupe);
    EXPECT_TRUE(segments(2, 1, 3, true));
}

TEST_F(Correspondants, AppelAcdDuNumeroteurDecrocheAussitot)
{
    f.kit.saisie().setEmu_CheckTypeCall(true);
    f.kit.saisie().setEmu_checkcallAutomate(true);
    c().CdeTel_Click(2);
    // With the dialler box ticked, "Automate" takes the caller's place in the 09. The phone's real
    // number appears only in the 06 that follows under the same reference.
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|09|1|Automate|599|101|||10 s|CallAcd|1|52421|1|ACDCALL|",
                                             "101|06|1|0" + kTel2 + "|"}));
    EXPECT_EQ(f.ligne(2).Etat, kOccupe);
}

TEST_F(Correspondants, AppelAcdSansNumeroteur)
{
    f.kit.saisie().setEmu_CheckTypeCall(true);
    f.kit.saisie().setChamp(appinterface::KitSaisie::Acd, "VENTES");
    c().CdeTel_Click(3);
    // Without the dialler box no 06 follows. Phone 3 gives 102 in both number fields, and the text
    // of the Acd field replaces ACDCALL.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|1|102|102|101|||10 s|CallAcd|1|52421|1|VENTES|"});
}

TEST_F(Correspondants, UnPosteQuiSonneDecrochepuisRaccroche)
{
    f.simuler("01|" + kTel1 + "|");
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|06|1|" + kTel1 + "|"});
    EXPECT_EQ(f.ligne(1).Etat, kOccupe);
    EXPECT_EQ(vue().infoBulle(1), "T1503");
    c().CdeTel_Click(1);
    // The 06 of the first click is still in the list, so only the last body is compared.
    EXPECT_EQ(f.decoder.bodies.last(), "101|15|1|");
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    EXPECT_EQ(f.ligne(1).RefCom, 0);
    EXPECT_TRUE(segments(1, 1, 3, false));
    EXPECT_EQ(vue().infoBulle(1), "T1502");
}

TEST_F(Correspondants, UnPosteQuitteLaConferenceEtLAutreResteAvecLAgent)
{
    f.setLigne(1, kOccupe, 1);
    f.setLigne(2, kOccupe, 2);
    // setLigne writes the records without issuing references. Bringing the counter to 2 makes the
    // conference take 3 and the remaining pair take 4.
    f.avancerRefCom(2);
    f.simuler("08|1|2|");
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|03|3|", "101|06|4|" + kTel2 + "|"}));
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    EXPECT_EQ(f.ligne(2).Etat, kOccupe);
    EXPECT_EQ(f.ligne(2).RefCom, 4);
    // A later clear of the new reference frees line 2.
    f.simuler("05|4|");
    EXPECT_EQ(f.ligne(2).Etat, kLibre);
}

TEST_F(Correspondants, ConferenceSansAutreParticipantSArreteApresLaPremiereEtape)
{
    f.setLigne(1, kConference, 5);
    c().CdeTel_Click(1);
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|5|"});
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    // With no other line in the conference there is nobody to reconnect, so no new reference is
    // drawn.
    EXPECT_EQ(f.kit.data().RefComKit(), 0);
}

TEST_F(Correspondants, CommunicationEntreLesPostes1Et3SansEvenement)
{
    c().CdeComExt_Click();
    // The agent has no part in this call, so the decoder hears nothing, yet the call still uses up
    // reference 1.
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.ligne(1).Etat, kEntreEux);
    EXPECT_EQ(f.ligne(3).Etat, kEntreEux);
    EXPECT_EQ(f.ligne(1).RefCom, 1);
    EXPECT_EQ(f.ligne(3).RefCom, 1);
    // The link between the two phones is drawn with segments 2 to 4, whereas a link to the agent
    // uses 1 to 3.
    EXPECT_TRUE(segments(1, 2, 4, true));
    EXPECT_FALSE(vue().CdeComExt());
    EXPECT_TRUE(vue().CdeConsult());
    EXPECT_EQ(vue().infoBulle(1), "T424");
    EXPECT_EQ(vue().infoBulle(3), "T424");

    // A click on either end is enough: phone 3 hangs up and phone 1 is freed with it.
    c().CdeTel_Click(3);
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    EXPECT_EQ(f.ligne(3).Etat, kLibre);
    EXPECT_EQ(f.ligne(1).RefCom, 0);
    EXPECT_TRUE(segments(1, 2, 4, false));
    EXPECT_TRUE(vue().CdeComExt());
    EXPECT_FALSE(vue().CdeConsult());
    EXPECT_EQ(vue().infoBulle(1), "T1502");
}

TEST_F(Correspondants, CommunicationQuandLeCollegueSonneLeFaitRepondre)
{
    f.simuler("16|0600000000|");
    f.decoder.bodies.clear();
    c().CdeComExt_Click();
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|22|1|", "101|06|1|102|"}));
    // The click sends the answer but leaves the Etat of phone 3 as the ringing set it.
    EXPECT_EQ(f.ligne(3).Etat, kSonne);
}

TEST_F(Correspondants, CommunicationSansConditionNeFaitRien)
{
    f.setLigne(1, kOccupe, 1);
    c().CdeComExt_Click();
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    EXPECT_EQ(f.ligne(3).Etat, kLibre);
    EXPECT_TRUE(vue().CdeComExt());
}

TEST_F(Correspondants, LeCollegueAppelleLAgentPuisLAgentRaccroche)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    // CdeComExt already took reference 1 for the call between the phones, so the call to the agent
    // gets 2.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|09|2|102|101|"});
    EXPECT_EQ(f.ligne(1).Etat, kCollegueAppelle);
    EXPECT_EQ(f.ligne(3).Etat, kCollegueAppelle);
    EXPECT_TRUE(segments(3, 1, 3, true));
    EXPECT_TRUE(vue().CdeTrfData());
    EXPECT_TRUE(vue().CdeTransfertAppel());
    EXPECT_FALSE(vue().CdeConsult());

    f.simuler("02|2|");
    EXPECT_EQ(f.ligne(3).Etat, kCollegueRepondu);
    f.simuler("05|2|");
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    EXPECT_EQ(f.ligne(3).Etat, kLibre);
    EXPECT_TRUE(vue().CdeComExt());
    EXPECT_FALSE(vue().CdeTrfData());
}

TEST_F(Correspondants, LeCollegueAppelleUnAgentOccupe)
{
    c().CdeComExt_Click();
    f.addCall(40, cti::etat::kCommunication);
    c().CdeConsult_Click();
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|07|2|102|101|"});
}

TEST_F(Correspondants, LeCollegueTransfereSonCorrespondant)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    c().CdeTransfertAppel_Click();
    // The body gives the old reference 2, the new reference 3 and the number of the phone that
    // stays with the agent.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|17|2|3|" + kTel1 + "|"});
    EXPECT_EQ(f.ligne(1).Etat, kOccupe);
    EXPECT_EQ(f.ligne(1).RefCom, 3);
    EXPECT_EQ(f.ligne(3).Etat, kLibre);
    EXPECT_EQ(f.ligne(3).RefCom, 0);
    EXPECT_TRUE(segments(1, 1, 3, true));
    EXPECT_FALSE(vue().segmentVisible(1, 4));
    EXPECT_TRUE(segments(3, 1, 3, false));
    EXPECT_EQ(vue().infoBulle(1), "T1503");
    EXPECT_EQ(vue().infoBulle(3), "T1502");
    EXPECT_TRUE(vue().CdeComExt());
    // The agent now talks to phone 1 under the new reference.
    f.simuler("05|3|");
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
}

TEST_F(Correspondants, LeCollegueEnvoieDesDonnees)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    f.demande.answer = QStringLiteral("dossier 7");
    c().CdeTrfData_Click();
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(f.demande.asked.size(), 1u);
    EXPECT_EQ(f.demande.asked[0], (std::pair<QString, QString>{"T426", "T425"}));
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|18|2|dossier 7|"});

    // Cancelled: an empty data field. A "|" typed in would shift the decoder's fields.
    f.demande.answer.reset();
    c().CdeTrfData_Click();
    f.demande.answer = QStringLiteral("a|b");
    c().CdeTrfData_Click();
    // mid(1) skips the "dossier 7" body. The bar is dropped from "a|b", leaving "ab" in a single
    // field.
    EXPECT_EQ(f.decoder.bodies.mid(1), (QStringList{"101|18|2||", "101|18|2|ab|"}));
    EXPECT_EQ(f.ligne(3).Etat, kCollegueAppelle);
}

TEST_F(Correspondants, UnClicSurLeScenarioLibereLesDeuxPostes)
{
    c().CdeComExt_Click();
    c().CdeConsult_Click();
    f.decoder.bodies.clear();
    c().CdeTel_Click(1);
    // One 03 for reference 2 covers both phones; the call between them was never announced, so its
    // end is not either.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|2|"});
    EXPECT_EQ(f.ligne(1).Etat, kLibre);
    EXPECT_EQ(f.ligne(3).Etat, kLibre);
    EXPECT_EQ(f.ligne(3).RefCom, 0);
    EXPECT_TRUE(segments(1, 1, 4, false));
    EXPECT_TRUE(segments(3, 1, 3, false));
    EXPECT_TRUE(vue().CdeComExt());
}

} // namespace
