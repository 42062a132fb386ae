// The simulated CTI server: each command, from given line states, hands the decoder the
// exact CSTA event bodies and leaves the kit's lines in the expected states.
#include "kitfixture.h"

#include "appinterface/kitsettings.h"
#include "cti/comrecord.h"
#include "foundation/serversend.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::appinterface::etatkit;
using dalvora::test::KitFixture;
using dalvora::test::kTel1;
using dalvora::test::kTel2;

namespace {

// The defaults describe an idle line, so Ligne{} needs no values.
struct Ligne {
    qint32 etat = kLibre;
    qint16 refCom = 0;
};

// One row of the table: the situation before a command, the command, and the bodies and line
// states it must produce. Only Etat and RefCom are set; the numbers of the lines are those given
// by the load.
struct Cas {
    const char* nom;
    std::array<Ligne, 3> avant;  // lines 1, 2, 3
    qint32 dernierRef;           // RefComKit before the command
    qint32 refComEnCours;        // a call of the agent in communication; 0: none
    QString commande;            // the payload followed by "|", as EnvoyerServeur gives it
    QStringList evenements;
    std::array<Ligne, 3> apres;
};

// Names the case, not its bytes, in test listings.
void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom;
}

// The body sent when a consultation fails and the held caller of reference 1 rings back. Unlike a
// call made from the phone's button, it stops after the number.
const QString kAlerteTel1 = QStringLiteral("101|09|1|") + kTel1 + QStringLiteral("|");

// The reference numbers in the bodies follow from the counter value in each row. A call to an idle
// phone draws one: from 0, the 13 and the 05 both carry 1. Consulting an engaged phone draws two:
// from 5, the 13 carries 6 and the 02 carries 7, whereas a plain call to an engaged phone uses 8
// for both after 7. The colleague's phone, 102, rings without a 13.
std::vector<Cas> cas()
{
    // An idle line has reference 0, so 0 in a command can match one: "05|0|" gives a 03 for
    // reference 0, and so does the unreadable "05|abc|". Rows about an unknown reference therefore
    // give the three lines references 1, 2 and 3 and ask for 9, which matches none of them.
    const Ligne libre{};
    return {
        {"appel vers le poste 1", {libre, libre, libre}, 0, 0, "01|" + kTel1 + "|",
         {"101|13|1|" + kTel1 + "|", "101|05|1|" + kTel1 + "|"}, {Ligne{kSonne, 1}, libre, libre}},
        {"appel avec prefixe, 11 chiffres", {libre, libre, libre}, 0, 0, "01|0" + kTel1 + "|",
         {"101|13|1|" + kTel1 + "|", "101|05|1|" + kTel1 + "|"}, {Ligne{kSonne, 1}, libre, libre}},
        {"appel du poste 2 comme il se presente", {libre, libre, libre}, 0, 0, "01|0" + kTel2 + "|",
         {"101|13|1|" + kTel2 + "|", "101|05|1|" + kTel2 + "|"}, {libre, Ligne{kSonne, 1}, libre}},
        {"appel du collegue, sans evenement 13", {libre, libre, libre}, 0, 0, "01|102|",
         {"101|05|1|102|"}, {libre, libre, Ligne{kSonne, 1}}},
        {"appel d'un poste occupe", {Ligne{kOccupe, 7}, libre, libre}, 7, 0, "01|" + kTel1 + "|",
         {"101|13|8|" + kTel1 + "|", "101|02|8|" + kTel1 + "|"}, {Ligne{kOccupe, 7}, libre, libre}},
        {"appel d'un numero hors kit", {libre, libre, libre}, 3, 0, "01|0999999999|",
         {"101|02|4|0999999999|"}, {libre, libre, libre}},
        {"reponse", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "02|1|",
         {"101|06|1|" + kTel1 + "|"}, {Ligne{kOccupe, 1}, libre, libre}},
        {"reponse au poste 2 en parlant au poste 1", {Ligne{kOccupe, 4}, Ligne{kOccupe, 5}, libre}, 5, 4, "02|5|",
         {"101|06|5|" + kTel2 + "|", "101|12|4|"}, {Ligne{kOccupe, 4}, Ligne{kOccupe, 5}, libre}},
        {"reponse au collegue", {Ligne{kCollegueAppelle, 2}, libre, Ligne{kCollegueAppelle, 3}}, 3, 0, "02|3|",
         {"101|06|3|102|"}, {Ligne{kCollegueAppelle, 2}, libre, Ligne{kCollegueRepondu, 3}}},
        {"reponse sans ligne", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}, 3, 0, "02|9|",
         {}, {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}},
        {"mise en attente", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "03|1|", {"101|12|1|"},
         {Ligne{kOccupe, 1}, libre, libre}},
        {"mise en attente sans ligne", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}, 3, 0, "03|9|",
         {}, {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}},
        {"reprise en parlant a un autre", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, libre}, 2, 2, "04|1|",
         {"101|14|1|", "101|12|2|"}, {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, libre}},
        {"liberation", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "05|1|", {"101|03|1|"}, {libre, libre, libre}},
        {"liberation d'une conference", {Ligne{kConference, 6}, Ligne{kConference, 6}, libre}, 6, 0, "05|6|",
         {"101|03|6|"}, {libre, libre, libre}},
        {"liberation du collegue: son correspondant part aussi",
         {Ligne{kCollegueAppelle, 2}, libre, Ligne{kCollegueRepondu, 3}}, 3, 0, "05|3|", {"101|03|3|"},
         {libre, libre, libre}},
        {"liberation de la reference 0", {libre, libre, libre}, 0, 0, "05|0|", {"101|03|0|"}, {libre, libre, libre}},
        {"liberation d'une reference illisible", {libre, libre, libre}, 0, 0, "05|abc|", {"101|03|0|"},
         {libre, libre, libre}},
        {"transfert", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, libre}, 2, 0, "06|1|2|", {"101|03|1|", "101|03|2|"},
         {Ligne{kOccupe, 0}, Ligne{kOccupe, 0}, libre}},
        {"va-et-vient", {libre, libre, libre}, 0, 0, "07|1|2|", {"101|14|1|", "101|12|2|"}, {libre, libre, libre}},
        {"va-et-vient sans premiere reference", {libre, libre, libre}, 0, 0, "07|0|2|", {"101|12|2|"},
         {libre, libre, libre}},
        {"conference", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, libre}, 2, 0, "08|1|2|",
         {"101|03|1|", "101|11|3|" + kTel1 + "|" + kTel2 + "|", "101|03|2|"},
         {Ligne{kConference, 3}, Ligne{kConference, 3}, libre}},
        {"conference sans seconde ligne", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}, 3, 0,
         "08|1|9|", {"101|03|1|"}, {Ligne{kConference, 0}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}},
        {"redirection", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "09|1|101|0600000000|", {"101|03|1|"},
         {Ligne{kOccupe, 0}, libre, libre}},
        {"consultation du poste 2", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "11|1|" + kTel2 + "|",
         {"101|12|1|", "101|13|2|" + kTel2 + "|", "101|05|2|" + kTel2 + "|"},
         {Ligne{kOccupe, 1}, Ligne{kSonne, 2}, libre}},
        {"consultation du collegue", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "11|1|102|",
         {"101|12|1|", "101|05|2|102|"}, {Ligne{kOccupe, 1}, libre, Ligne{kSonne, 2}}},
        {"consultation d'un poste occupe", {Ligne{kOccupe, 1}, Ligne{kOccupe, 5}, libre}, 5, 0, "11|1|" + kTel2 + "|",
         {"101|12|1|", "101|13|6|" + kTel2 + "|", "101|02|7|" + kTel2 + "|"},
         {Ligne{kOccupe, 1}, Ligne{kOccupe, 5}, libre}},
        {"consultation hors kit: l'appel tenu resonne", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "11|1|0999|",
         {"101|12|1|", "101|02|2|0999|", kAlerteTel1}, {Ligne{kOccupe, 1}, libre, libre}},
        {"fin de ne pas deranger: la consultation de la reference 0", {libre, libre, libre}, 0, 0, "11|",
         {"101|12|0|"}, {libre, libre, libre}},
        {"fin de consultation", {Ligne{kOccupe, 1}, Ligne{kSonne, 2}, libre}, 2, 0, "12|2|1|",
         {"101|14|1|", "101|03|2|"}, {Ligne{kOccupe, 1}, libre, libre}},
        {"fin de consultation sans ligne", {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}, 3, 0,
         "12|9|1|", {"101|14|1|"}, {Ligne{kOccupe, 1}, Ligne{kOccupe, 2}, Ligne{kOccupe, 3}}},
        {"transfert avec donnees", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "13|1|0600|client 42|x|", {},
         {Ligne{kOccupe, 1}, libre, libre}},
        {"transfert au clavier", {Ligne{kOccupe, 1}, libre, libre}, 1, 1, "16|0600000000|",
         {"101|12|ComEnCours|", "101|05|2|102|"}, {Ligne{kOccupe, 1}, libre, Ligne{kSonne, 2}}},
        {"commande 18 de la fenetre d'appel", {Ligne{kOccupe, 1}, Ligne{kConference, 2}, Ligne{kSonne, 3}}, 3, 0,
         "18|", {"101|20|ConmTrf|"}, {libre, libre, libre}},
        {"17 ne fait rien", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "17|1|", {}, {Ligne{kOccupe, 1}, libre, libre}},
        {"19 ne fait rien", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "19|", {}, {Ligne{kOccupe, 1}, libre, libre}},
        {"code inconnu", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "1|1|", {}, {Ligne{kOccupe, 1}, libre, libre}},
        {"texte sans champ", {Ligne{kOccupe, 1}, libre, libre}, 1, 0, "x", {}, {Ligne{kOccupe, 1}, libre, libre}},
    };
}

class SimulateurTable : public ::testing::TestWithParam<Cas> {};

// Prepares the situation of one row, sends its command once and compares the complete list of
// bodies, so an extra event or a different order fails as much as a missing one.
TEST_P(SimulateurTable, EvenementsEtEtats)
{
    const Cas& c = GetParam();
    KitFixture f;
    // Must come before the lines are set. The first command loads a kit that is still closed, and
    // that load would replace the prepared states.
    f.kit.form().Charger();
    for (int i = 0; i < 3; ++i)
        f.setLigne(i + 1, c.avant[i].etat, c.avant[i].refCom);
    // The states above are written directly and draw no reference, so the counter is moved
    // separately. For 0 the loop ends at once.
    f.avancerRefCom(c.dernierRef);
    // 0 leaves the call table without a call in communication. Otherwise the agent is talking, and
    // answering or resuming another call also puts this one on hold with a 12.
    if (c.refComEnCours != 0)
        f.addCall(c.refComEnCours, cti::etat::kCommunication);

    f.simuler(c.commande);

    EXPECT_EQ(f.decoder.bodies, c.evenements);
    for (int i = 0; i < 3; ++i) {
        // The arrays count from 0 and the kit's lines from 1; the message gives the kit's number.
        EXPECT_EQ(f.ligne(i + 1).Etat, c.apres[i].etat) << "ligne " << i + 1;
        EXPECT_EQ(f.ligne(i + 1).RefCom, c.apres[i].refCom) << "ligne " << i + 1;
    }
    EXPECT_EQ(f.ligne(4).RefCom, 0);
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique. The index ensures the second point: "appel vers le poste 1" becomes
// "0_appel_vers_le_poste_1".
INSTANTIATE_TEST_SUITE_P(Commandes, SimulateurTable, ::testing::ValuesIn(cas()),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             std::string n = std::to_string(info.index) + "_";
                             // The cast is needed because isalnum is undefined for a negative char
                             // other than EOF.
                             for (const char* p = info.param.nom; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(Simulateur, ReferencesDe1A9998PuisRetourA1)
{
    KitFixture f;
    EXPECT_EQ(f.kit.data().NouvelleRefComKit(), 1);
    // Stops just below the limit, so the first call takes 9998 and the second wraps round. The
    // counter restarts at 1 and skips 0, the value of a line without a call.
    f.avancerRefCom(9997);
    // 0999 belongs to no kit phone, so the call fails at once and its body shows the reference
    // drawn.
    f.simuler("01|0999|");
    f.simuler("01|0999|");
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|02|9998|0999|", "101|02|1|0999|"}));
}

TEST(Simulateur, LaPremiereCommandeChargeLeKit)
{
    KitFixture f;
    EXPECT_FALSE(f.kit.form().KitOuvert());
    // Nothing has loaded the kit yet: the command has to do it before looking for the number, or
    // phone 1 would not be found.
    f.simuler("01|" + kTel1 + "|");
    EXPECT_TRUE(f.kit.form().KitOuvert());
    EXPECT_EQ(f.ligne(1).Etat, kSonne);
}

TEST(Simulateur, UnAppelQuiSonneMontreLaLiaisonEtLaBulle)
{
    KitFixture f;
    f.kit.form().Charger();
    EXPECT_EQ(f.kit.vue().infoBulle(1), "T1502");
    f.simuler("01|" + kTel1 + "|");
    EXPECT_EQ(f.kit.vue().infoBulle(1), "T1504");
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(f.kit.vue().segmentVisible(1, s)) << s;
    // The fourth segment is used only for the link between two phones.
    EXPECT_FALSE(f.kit.vue().segmentVisible(1, 4));

    f.simuler("05|1|");
    EXPECT_EQ(f.kit.vue().infoBulle(1), "T1502");
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(f.kit.vue().segmentVisible(1, s)) << s;
}

TEST(Simulateur, ConferenceEtLiberationRemettentLesBulles)
{
    KitFixture f;
    f.kit.form().Charger();
    f.setLigne(1, kOccupe, 1);
    f.setLigne(2, kOccupe, 2);
    // Brings the counter level with the references set by hand, so that the conference gets 3, the
    // number cleared further on.
    f.avancerRefCom(2);
    f.simuler("08|1|2|");
    EXPECT_EQ(f.kit.vue().infoBulle(1), "T1505");
    EXPECT_EQ(f.kit.vue().infoBulle(2), "T1505");
    f.decoder.bodies.clear();
    f.simuler("05|3|");
    // Both lines share reference 3, so one 03 is sent although two phones are freed.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|03|3|"});
    EXPECT_EQ(f.kit.vue().infoBulle(1), "T1502");
    EXPECT_EQ(f.kit.vue().infoBulle(2), "T1502");
}

TEST(Simulateur, TransfertAvecDonneesAfficheLaDonnee)
{
    KitFixture f;
    f.simuler("13|1|0600|client 42|x|");
    EXPECT_EQ(f.kit.vue().LabTrfData(), "Data: client 42");
    // The data is the fourth field. When it is absent the label keeps its prefix and the earlier
    // "client 42" disappears.
    f.simuler("13|1|0600|");
    EXPECT_EQ(f.kit.vue().LabTrfData(), "Data: ");
}

TEST(Simulateur, LeCollegueLibereRemetLeScenario)
{
    KitFixture f;
    f.kit.form().Charger();
    f.kit.correspondants().CdeComExt_Click();
    f.kit.correspondants().CdeConsult_Click();
    // Fills the data label first; otherwise finding it empty at the end would prove nothing.
    f.simuler("13|2|0600|d|");
    f.simuler("02|2|");
    // The rest of the test is about a clear after the agent has answered, so it stops here if that
    // state was not reached.
    ASSERT_EQ(f.ligne(3).Etat, kCollegueRepondu);
    f.simuler("05|2|");
    EXPECT_TRUE(f.kit.vue().CdeComExt());
    EXPECT_FALSE(f.kit.vue().CdeConsult());
    EXPECT_FALSE(f.kit.vue().CdeTrfData());
    EXPECT_FALSE(f.kit.vue().CdeTransfertAppel());
    // Here the label loses its prefix too, unlike after a transfer with an empty data field.
    EXPECT_TRUE(f.kit.vue().LabTrfData().isEmpty());
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(f.kit.vue().segmentVisible(1, s)) << s;
}

TEST(Simulateur, UnNumeroModifieDansLeKitSuitLaLigne)
{
    KitFixture f;
    f.kit.form().Charger();
    f.kit.saisie().setTel(2, "0388776655");
    f.simuler("01|0388776655|");
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|13|1|0388776655|", "101|05|1|0388776655|"}));
    EXPECT_EQ(f.ligne(2).Etat, kSonne);
    f.decoder.bodies.clear();
    // The old number no longer belongs to any line, so the call fails. It still draws reference 2,
    // the first call having taken 1.
    f.simuler("01|" + kTel2 + "|");
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|02|2|" + kTel2 + "|"});
}

TEST(Simulateur, UnChampSaisiNeDecalePasLesChampsDeLEvenement)
{
    KitFixture f;
    f.kit.form().Charger();
    f.kit.saisie().setTel(1, "01|23");
    // The typed bar splits the number into the fields "01" and "23", and only the first is read as
    // the number to call.
    f.simuler("11|0|01|23|");
    // The number field reads "01": no kit phone; the held caller rings back.
    ASSERT_EQ(f.decoder.bodies.size(), 3);
    // The held caller is phone 1, found through reference 0. Its number is sent as 0123: with the
    // bar left in, "23" would land in the next field.
    EXPECT_EQ(f.decoder.bodies[2], "101|09|0|0123|");
}

// The decoder of a failed call may clear it at once (ClearAuto): the clear re-enters the
// simulator and must find no line, since a failed call's reference is never stored.
class Reentree : public ::testing::Test {
protected:
    // The callback runs after the body is recorded but before the decoder returns, so the clear it
    // sends is handled inside the command still in progress. In a body, field 1 is the event code
    // and field 2 the reference: "101|02|8|..." leads to "05|8". The clear's own answer is a 03,
    // which the test does not match, so the nesting ends there.
    Reentree()
    {
        f.kit.form().Charger();
        f.decoder.onEvent = [this](const QString& body) {
            QString s = body;
            const QStringList champs = s.split('|');
            // Missing fields read as empty text through value(), so a short body is ignored
            // instead of failing.
            if (champs.value(1) == "02" || (clearOnDelivered && champs.value(1) == "05"))
                sender.EnvoyerServeur(9998, "05|" + champs.value(2));
        };
    }
    // Without a socket there is nowhere else to send, which leaves the simulator as the only
    // receiver.
    class NoSocket final : public foundation::SocketHolder {
    public:
        foundation::FrameSink* ObjSocket() const override { return nullptr; }
    };
    KitFixture f;
    NoSocket socket;
    // Declared after f and socket because members are initialised in order of declaration and this
    // one is built from both.
    foundation::ServerSend sender{f.settings, socket, &f.kit.simulateur()};
    bool clearOnDelivered = false;
};

TEST_F(Reentree, LeClearDUnAppelEchoueNeTrouvePasDeLigne)
{
    f.setLigne(1, kOccupe, 7);
    f.avancerRefCom(7);
    sender.EnvoyerServeur(9998, "01|" + kTel1);
    // No 03 follows: the clear for reference 8 found nothing, and the call that phone 1 already
    // had under 7 is untouched.
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|13|8|" + kTel1 + "|", "101|02|8|" + kTel1 + "|"}));
    EXPECT_EQ(f.ligne(1).Etat, kOccupe);
    EXPECT_EQ(f.ligne(1).RefCom, 7);
}

TEST_F(Reentree, UnClearPendantLaSonnerieTrouveLaLigne)
{
    clearOnDelivered = true;
    sender.EnvoyerServeur(9998, "01|102");
    // The 03 proves that the line held reference 1 before the 05 was sent. Storing it afterwards
    // would make the nested clear miss the line and leave the phone ringing.
    EXPECT_EQ(f.decoder.bodies, (QStringList{"101|05|1|102|", "101|03|1|"}));
    // The outer command must not write the reference back once the nested clear has removed it.
    EXPECT_EQ(f.ligne(3).RefCom, 0);
}

// The same sender is used before and after the setting changes, which shows that Demo is looked up
// when a command is sent and not once at construction.
TEST(EnvoyerServeur, NeNourritLeSimulateurQuEnDemonstration)
{
    KitFixture f(QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nDemo=Non\r\n"));
    class NoSocket final : public foundation::SocketHolder {
    public:
        foundation::FrameSink* ObjSocket() const override { return nullptr; }
    } socket;
    foundation::ServerSend sender(f.settings, socket, &f.kit.simulateur());
    sender.EnvoyerServeur(9998, "01|102");
    EXPECT_TRUE(f.decoder.bodies.isEmpty());
    f.settings.EcrireGestion(foundation::sections::kVyl, foundation::keys::kDemo, "Oui");
    sender.EnvoyerServeur(9998, "01|102");
    // Reference 1 confirms that the earlier send did not reach the simulator, since it would have
    // used that number.
    EXPECT_EQ(f.decoder.bodies, QStringList{"101|05|1|102|"});
}

} // namespace
