#include "cti/ctisettings.h"
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "cti/tabrenvoi.h"
#include "tests/support/foundationfixture.h"

#include <gtest/gtest.h>

using namespace dalvora;
using cti::TabRenvoi;

namespace {

class Flags final : public cti::ForwardingProfile {
public:
    bool FlagRenvoi() const override { return renvoi; }
    bool renvoi = true;
};

std::map<int, QString> textesRenvoi()
{
    std::map<int, QString> t{{540, QStringLiteral("Annuler le renvoi")}};
    for (int k = 1; k <= 9; ++k)
        t[540 + k] = QStringLiteral("Renvoi %1").arg(k);
    return t;
}

class TabRenvoiTest : public ::testing::Test {
protected:
    void definir(std::initializer_list<std::pair<int, const char*>> entrees)
    {
        for (const auto& [k, v] : entrees)
            renvois.DefinirRenvoi(k, QString::fromLatin1(v));
    }
    QString param(const QString& key) const
    {
        return f.settings.LireParam(foundation::sections::kVyl, key);
    }

    test::FoundationFixture f{textesRenvoi()};
    test::RecordingSender sender;
    Flags flags;
    cti::MenuModel menuAppel;
    TabRenvoi renvois{f.settings, sender, f.texts, flags, menuAppel};
};

TEST_F(TabRenvoiTest, NothingSetReadsEmptyAndCancelsOnlyTheProgramsOwnForwarding)
{
    f.settings.EcrireParam(foundation::sections::kVyl, cti::keys::kRenvoiVYLInt, QStringLiteral("600"));
    f.settings.EcrireParam(foundation::sections::kVyl, cti::keys::kRenvoiVYLExt, QStringLiteral("601"));
    EXPECT_TRUE(renvois.PremierRenvoi().isEmpty());
    EXPECT_TRUE(renvois.PremierRenvoiImmediat().isEmpty());
    EXPECT_TRUE(renvois.LireRenvoiImmediat().isEmpty());
    renvois.AnnulerRenvoisImmediats();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(param(cti::keys::kRenvoiVYLInt).isEmpty());
    EXPECT_TRUE(param(cti::keys::kRenvoiVYLExt).isEmpty());

    f.settings.EcrireParam(foundation::sections::kVyl, cti::keys::kRenvoiVYLInt, QStringLiteral("600"));
    renvois.AnnulerTousRenvois();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(param(cti::keys::kRenvoiVYLInt).isEmpty());
}

TEST_F(TabRenvoiTest, CancelsSetSlotsInTheirOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> set;
        QStringList immediats;
        QStringList tous;
    };
    const std::vector<Case> cases = {
        {{{2, "200"}, {5, "500"}}, {"9995000006" "22|200"}, {"9995000006" "22|200", "9995000006" "25|500"}},
        {{{1, "100"}, {2, "200"}, {3, "300"}},
         {"9995000006" "23|300", "9995000006" "21|100", "9995000006" "22|200"},
         {"9995000006" "21|100", "9995000006" "22|200", "9995000006" "23|300"}},
        {{{9, "7"}}, {}, {"9995000004" "29|7"}},
    };
    for (const Case& c : cases) {
        renvois.EffacerTousRenvois();
        for (const auto& [k, v] : c.set)
            renvois.DefinirRenvoi(k, QString::fromLatin1(v));
        sender.clear();
        renvois.AnnulerRenvoisImmediats();
        EXPECT_EQ(sender.frames(), c.immediats);
        sender.clear();
        renvois.AnnulerTousRenvois();
        EXPECT_EQ(sender.frames(), c.tous);
        // Only the PBX's confirmation clears a slot.
        for (const auto& [k, v] : c.set)
            EXPECT_TRUE(renvois.slot(k).Actif) << k;
    }
}

TEST_F(TabRenvoiTest, FirstForwardingLookups)
{
    definir({{2, "200"}, {5, "500"}});
    EXPECT_EQ(renvois.PremierRenvoi(), QStringLiteral("200"));
    EXPECT_EQ(renvois.PremierRenvoiImmediat(), QStringLiteral("200"));
    EXPECT_TRUE(renvois.LireRenvoiImmediat().isEmpty());
    renvois.EffacerRenvoi(2);
    EXPECT_EQ(renvois.PremierRenvoi(), QStringLiteral("500"));
    EXPECT_TRUE(renvois.PremierRenvoiImmediat().isEmpty());
    definir({{1, "100"}});
    EXPECT_EQ(renvois.LireRenvoiImmediat(), QStringLiteral("100"));
    renvois.EffacerTousRenvois();
    EXPECT_TRUE(renvois.PremierRenvoi().isEmpty());
}

TEST_F(TabRenvoiTest, DestinationsAreKeptAsText)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"1234", "1234"},
        {"0123", "123"},
        {"-5", "-5"},
        {"32767", "32767"},
        {"0612345678", "0612345678"}, // an outside number does not fit 16 bits
        {"40000", "40000"},
        {"+33 1 23", "+33 1 23"},
    };
    for (const auto& [recu, garde] : cases) {
        renvois.DefinirRenvoi(1, recu);
        EXPECT_EQ(renvois.slot(1).Valeur, garde) << recu.toStdString();
    }
    sender.clear();
    renvois.DefinirRenvoi(1, QStringLiteral("0612345678"));
    renvois.AnnulerTousRenvois();
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("9995000013" "21|0612345678")});
}

TEST_F(TabRenvoiTest, SlotNumbersOutsideOneToNineChangeNothing)
{
    renvois.DefinirRenvoi(0, QStringLiteral("1"));
    renvois.DefinirRenvoi(10, QStringLiteral("1"));
    renvois.EffacerRenvoi(-1);
    EXPECT_FALSE(renvois.slot(0).Actif);
    EXPECT_FALSE(renvois.slot(10).Actif);
    EXPECT_TRUE(renvois.PremierRenvoi().isEmpty());
    renvois.EnvoyerAnnulation(10);
    EXPECT_TRUE(sender.sent().empty());
}

TEST_F(TabRenvoiTest, InternalCallsForwarded)
{
    struct Case {
        std::vector<std::pair<int, const char*>> set;
        QString clientInt;
        bool actif;
    };
    const std::vector<Case> cases = {
        {{{3, "300"}}, "", true},
        {{{1, "100"}}, "", true},
        {{{2, "200"}}, "", false},
        {{{6, "600"}}, "", false},
        {{}, "600", true},
        {{}, "   ", false},
        {{}, "", false},
    };
    for (const Case& c : cases) {
        renvois.EffacerTousRenvois();
        for (const auto& [k, v] : c.set)
            renvois.DefinirRenvoi(k, QString::fromLatin1(v));
        f.settings.EcrireParam(foundation::sections::kVyl, cti::keys::kRenvoiVYLInt, c.clientInt);
        EXPECT_EQ(renvois.EstRenvoiInterneActif(), c.actif) << c.clientInt.toStdString();
    }
}

TEST_F(TabRenvoiTest, MenuShowsTheSetSlotsWithTheirDestinations)
{
    menuAppel.setVisible(QStringLiteral("MnuAnnulerRenvoi"), true);
    definir({{2, "200"}, {7, "0612345678"}});
    renvois.AfficherMenuRenvois();
    const cti::MenuEntry& annule = menuAppel.entry(QStringLiteral("MnuAnnuleRenvoiMatra"));
    EXPECT_TRUE(annule.visible);
    EXPECT_EQ(annule.caption, QStringLiteral("Annuler le renvoi"));
    EXPECT_FALSE(menuAppel.entry(QStringLiteral("MnuAnnulerRenvoi")).visible);
    for (int k = 1; k <= 9; ++k) {
        const cti::MenuEntry& e = menuAppel.entry(TabRenvoi::nomMnuRenvMatra(k));
        if (k == 2) {
            EXPECT_TRUE(e.visible);
            EXPECT_EQ(e.caption, QStringLiteral("Renvoi 2 200"));
        } else if (k == 7) {
            EXPECT_TRUE(e.visible);
            EXPECT_EQ(e.caption, QStringLiteral("Renvoi 7 0612345678"));
        } else {
            EXPECT_FALSE(e.visible) << k;
            EXPECT_EQ(e.caption, QStringLiteral(".")) << k;
        }
    }
}

TEST_F(TabRenvoiTest, MenuWithoutTheRightHidesOnlyTheCancelEntry)
{
    definir({{2, "200"}});
    renvois.AfficherMenuRenvois();
    renvois.EffacerRenvoi(2);
    flags.renvoi = false;
    renvois.AfficherMenuRenvois();
    EXPECT_FALSE(menuAppel.entry(QStringLiteral("MnuAnnuleRenvoiMatra")).visible);
    const cti::MenuEntry& e = menuAppel.entry(TabRenvoi::nomMnuRenvMatra(2));
    EXPECT_TRUE(e.visible) << "the nine entries are left as they were";
    EXPECT_EQ(e.caption, QStringLiteral("Renvoi 2 200"));
}

} // namespace
