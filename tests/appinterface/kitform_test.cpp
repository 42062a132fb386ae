// The kit window's load, its PBX option, its trace half and its emulation buttons.
#include "kitfixture.h"
#include "tests/support/storedsections.h"


#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using appinterface::KitForm;
using dalvora::test::KitFixture;

namespace {
using test::kConnexion;
using test::kVyl;

// Demo and the given lines share one section, so vylLines must be empty or made of whole lines
// ending in \r\n; otherwise the [CONNEXION] header would be glued to the last one. InitConfig
// starts at 1 so that its reset to 0 by the load can be seen.
QByteArray station(const QByteArray& vylLines)
{
    return "[SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n" + vylLines + "[CONNEXION]\r\nInitConfig=1\r\n";
}

// One value of the Niveau setting, as a complete line, with the window height and the ACD frame
// state it must give.
struct LevelCase {
    QByteArray setting;
    int height;
    bool frameAcd;
};

class LayoutLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LayoutLevel, SetsTheHeightAndTheAcdFrame)
{
    KitFixture f(station(GetParam().setting));
    f.kit.form().load();
    EXPECT_EQ(f.kit.form().heightTwips(), GetParam().height);
    EXPECT_EQ(f.kit.form().frameAcdVisible(), GetParam().frameAcd);
}

// Only level 1 shows the ACD frame. A missing setting and the unreadable "abc" both count as level
// 0.
INSTANTIATE_TEST_SUITE_P(Settings, LayoutLevel,
                         ::testing::Values(LevelCase{"", KitForm::kHeightLevel0, false},
                                           LevelCase{"Niveau=0\r\n", KitForm::kHeightLevel0, false},
                                           LevelCase{"Niveau=1\r\n", KitForm::kHeightLevel1, true},
                                           LevelCase{"Niveau=2\r\n", KitForm::kDesignHeight, false},
                                           LevelCase{"Niveau=abc\r\n", KitForm::kHeightLevel0, false}));

TEST(KitLoad, PreparesTheLinesTheToolTipsAndInitConfig)
{
    KitFixture f(station(""));
    f.kit.form().load();
    EXPECT_TRUE(f.kit.form().KitOuvert());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.line(i).Actif, 1);
        EXPECT_EQ(f.line(i).Etat, appinterface::kitstate::kIdle);
    }
    EXPECT_EQ(f.line(1).Numero, dalvora::test::kTel1);
    EXPECT_EQ(f.line(2).Numero, dalvora::test::kTel2);
    EXPECT_EQ(f.line(3).Numero, "102");
    EXPECT_TRUE(f.line(4).Numero.isEmpty());
    EXPECT_EQ(f.kit.view().toolTipText(2), "T1502");
    EXPECT_EQ(f.kit.form().tracesToolTip(), "T1500");
    EXPECT_EQ(f.settings.LireGestion(kConnexion, QStringLiteral("InitConfig")), "0");
}

TEST(KitLoad, OnlyOnce)
{
    KitFixture f(station(""));
    f.kit.form().load();
    // The changed state serves as a marker: a second load that ran again would put the line back
    // to idle.
    f.setLine(1, appinterface::kitstate::kEngaged, 3);
    f.kit.form().load();
    EXPECT_EQ(f.line(1).Etat, appinterface::kitstate::kEngaged);
}

TEST(PabxNortel, TickedAtLoad)
{
    KitFixture f(station("PabxNortel=1\r\n"));
    f.profile.Flag_Renvoi = true;
    f.profile.Flag_Redirection = true;
    // The signal is emitted during the load, so the spy has to be connected before it.
    QSignalSpy nortel(&f.kit.form(), &KitForm::nortelChosen);
    f.kit.form().load();
    EXPECT_TRUE(f.kit.form().PabxNortel());
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_EQ(f.settings.LireGestion(kVyl, QStringLiteral("PabxNortel")), "1");
    EXPECT_FALSE(f.profile.Flag_Renvoi);
    EXPECT_FALSE(f.profile.Flag_Redirection);
    EXPECT_EQ(nortel.count(), 1);
}

TEST(PabxNortel, UntickedAtLoad)
{
    for (const QByteArray& setting : {QByteArray(), QByteArray("PabxNortel=0\r\n")}) {
        // A kit loads only once, so each setting needs a fixture of its own.
        KitFixture f(station(setting));
        f.profile.Flag_Renvoi = true;
        f.kit.form().load();
        EXPECT_FALSE(f.kit.form().PabxNortel());
        EXPECT_EQ(f.pabx.TypePABX(), 100);
        EXPECT_TRUE(f.profile.Flag_Renvoi);
    }
}

TEST(PabxNortel, TheClickWritesTheSettingAndUndoesNothing)
{
    KitFixture f(station(""));
    f.kit.form().load();
    // Raised after the load, so that only the click can account for its being lowered.
    f.profile.Flag_Renvoi = true;
    f.kit.form().PabxNortel_Click(true);
    EXPECT_EQ(f.pabx.TypePABX(), 106);
    EXPECT_FALSE(f.profile.Flag_Renvoi);
    f.kit.form().PabxNortel_Click(false);
    EXPECT_EQ(f.pabx.TypePABX(), 100);
    EXPECT_EQ(f.settings.LireGestion(kVyl, QStringLiteral("PabxNortel")), "0");
    // Unticking restores type 100 and stores "0", but the flag lowered by the tick stays down.
    EXPECT_FALSE(f.profile.Flag_Renvoi);
}

TEST(HalfTraces, TwoClicks)
{
    KitFixture f(station(""));
    f.kit.form().load();
    EXPECT_EQ(f.kit.form().widthTwips(), 7875);
    f.kit.form().CdeTraceVYL_Click();
    // The trace half adds 6720 twips (7875 + 6720 = 14595), and the second click takes them away
    // again.
    EXPECT_EQ(f.kit.form().widthTwips(), 14595);
    EXPECT_EQ(f.kit.form().tracesToolTip(), "T1501");
    f.kit.form().CdeTraceVYL_Click();
    EXPECT_EQ(f.kit.form().widthTwips(), 7875);
    EXPECT_EQ(f.kit.form().tracesToolTip(), "T1500");
}

TEST(Emulation, TheThreeButtonsSendTheirEvents)
{
    KitFixture f(station(""));
    f.kit.form().Cde_Ficheautomate_Click();
    // A text different from the initial one shows that the button sends what the field holds at
    // the time of the click.
    f.kit.inputs().setField(appinterface::KitInputs::FichePreview, "2|9|");
    f.kit.form().Cde_fichePreview_Click();
    f.kit.form().Cde_ResultPreview_Click();
    // 25, 26 and 27 are added by the recording class to tell which of its three methods was
    // called; they are not part of the data sent.
    EXPECT_EQ(f.automaton.events, (std::vector<std::pair<int, QString>>{
                                     {25, "1|1|"}, {26, "2|9|"}, {27, "1|1|1|qualif|"}}));
}

} // namespace
