// The kit window's load, its PBX option, its trace half and its emulation buttons.
#include "kitfixture.h"

#include "appinterface/kitsettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::KitForm;
using dalvora::test::KitFixture;

namespace {

QByteArray station(const QByteArray& lignesVyl)
{
    return "[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n" + lignesVyl + "[CONNEXION]\r\nInitConfig=1\r\n";
}

struct CasNiveau {
    QByteArray reglage;
    int hauteur;
    bool frameAcd;
};

class Niveau : public ::testing::TestWithParam<CasNiveau> {};

TEST_P(Niveau, FixeLaHauteurEtLeCadreAcd)
{
    KitFixture f(station(GetParam().reglage));
    f.kit.form().Charger();
    EXPECT_EQ(f.kit.form().hauteurTwips(), GetParam().hauteur);
    EXPECT_EQ(f.kit.form().frameAcdVisible(), GetParam().frameAcd);
}

INSTANTIATE_TEST_SUITE_P(Reglages, Niveau,
                         ::testing::Values(CasNiveau{"", KitForm::kHauteurNiveau0, false},
                                           CasNiveau{"Niveau=0\r\n", KitForm::kHauteurNiveau0, false},
                                           CasNiveau{"Niveau=1\r\n", KitForm::kHauteurNiveau1, true},
                                           CasNiveau{"Niveau=2\r\n", KitForm::kHauteurConception, false},
                                           CasNiveau{"Niveau=abc\r\n", KitForm::kHauteurNiveau0, false}));

TEST(KitCharge, PrepareLesLignesLesBullesEtInitConfig)
{
    KitFixture f(station(""));
    f.kit.form().Charger();
    EXPECT_TRUE(f.kit.form().KitOuvert());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.ligne(i).Actif, 1);
        EXPECT_EQ(f.ligne(i).Etat, appinterface::etatkit::kLibre);
    }
    EXPECT_EQ(f.ligne(1).Numero, dalvora::test::kTel1);
    EXPECT_EQ(f.ligne(2).Numero, dalvora::test::kTel2);
    EXPECT_EQ(f.ligne(3).Numero, "102");
    EXPECT_TRUE(f.ligne(4).Numero.isEmpty());
    EXPECT_EQ(f.kit.vue().infoBulle(2), "T1502");
    EXPECT_EQ(f.kit.form().infoBulleTraces(), "T1500");
    EXPECT_EQ(f.settings.LireGestion(foundation::sections::kConnexion, appinterface::kitkeys::kInitConfig), "0");
}

TEST(KitCharge, UneSeuleFois)
{
    KitFixture f(station(""));
    f.kit.form().Charger();
    f.setLigne(1, appinterface::etatkit::kOccupe, 3);
    f.kit.form().Charger();
    EXPECT_EQ(f.ligne(1).Etat, appinterface::etatkit::kOccupe);
}

TEST(PabxNortel, CocheAuChargement)
{
    KitFixture f(station("PabxNortel=1\r\n"));
    f.profil.Flag_Renvoi = true;
    f.profil.Flag_Redirection = true;
    QSignalSpy nortel(&f.kit.form(), &KitForm::nortelChoisi);
    f.kit.form().Charger();
    EXPECT_TRUE(f.kit.form().PabxNortel());
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_EQ(f.settings.LireGestion(foundation::sections::kVyl, appinterface::kitkeys::kPabxNortel), "1");
    EXPECT_FALSE(f.profil.Flag_Renvoi);
    EXPECT_FALSE(f.profil.Flag_Redirection);
    EXPECT_EQ(nortel.count(), 1);
}

TEST(PabxNortel, NonCocheAuChargement)
{
    for (const QByteArray& reglage : {QByteArray(), QByteArray("PabxNortel=0\r\n")}) {
        KitFixture f(station(reglage));
        f.profil.Flag_Renvoi = true;
        f.kit.form().Charger();
        EXPECT_FALSE(f.kit.form().PabxNortel());
        EXPECT_EQ(f.pabx.TypePABX(), 100);
        EXPECT_TRUE(f.profil.Flag_Renvoi);
    }
}

TEST(PabxNortel, LeClicEcritLeReglageEtNeDefaitRien)
{
    KitFixture f(station(""));
    f.kit.form().Charger();
    f.profil.Flag_Renvoi = true;
    f.kit.form().PabxNortel_Click(true);
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_FALSE(f.profil.Flag_Renvoi);
    f.kit.form().PabxNortel_Click(false);
    EXPECT_EQ(f.pabx.TypePABX(), 100);
    EXPECT_EQ(f.settings.LireGestion(foundation::sections::kVyl, appinterface::kitkeys::kPabxNortel), "0");
    EXPECT_FALSE(f.profil.Flag_Renvoi);
}

TEST(MoitieTraces, DeuxClics)
{
    KitFixture f(station(""));
    f.kit.form().Charger();
    EXPECT_EQ(f.kit.form().largeurTwips(), 7875);
    f.kit.form().CdeTraceVYL_Click();
    EXPECT_EQ(f.kit.form().largeurTwips(), 14595);
    EXPECT_EQ(f.kit.form().infoBulleTraces(), "T1501");
    f.kit.form().CdeTraceVYL_Click();
    EXPECT_EQ(f.kit.form().largeurTwips(), 7875);
    EXPECT_EQ(f.kit.form().infoBulleTraces(), "T1500");
}

TEST(Emulation, LesTroisBoutonsEnvoientLeursEvenements)
{
    KitFixture f(station(""));
    f.kit.form().Cde_Ficheautomate_Click();
    f.kit.saisie().setChamp(appinterface::KitSaisie::FichePreview, "2|9|");
    f.kit.form().Cde_fichePreview_Click();
    f.kit.form().Cde_ResultPreview_Click();
    EXPECT_EQ(f.automate.events, (std::vector<std::pair<int, QString>>{
                                     {25, "1|1|"}, {26, "2|9|"}, {27, "1|1|1|qualif|"}}));
}

} // namespace
