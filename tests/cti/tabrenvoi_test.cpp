/*
 * Tests TabRenvoi, which holds nine forwarding slots, each with an active flag and a destination
 * text, and turns them into cancellation frames and menu entries. Slots are filled by
 * SetForwarding and emptied by EffacerRenvoi or EffacerTousRenvois; the cancelling methods send
 * frames but leave the slots active. The program's own forwarding is separate and lives in the
 * settings entries RenvoiVYLInt and RenvoiVYLExt, which cancelling empties without sending a
 * frame.
 */
#include "cti/forwardingprofile.h"
#include "cti/menumodel.h"
#include "cti/tabrenvoi.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using cti::TabRenvoi;

namespace {
using test::kVyl;

// Stands for the right to forward calls, granted unless a test withdraws it. The menu's cancel
// entry depends on it.
class Flags final : public cti::ForwardingProfile {
public:
    bool FlagRenvoi() const override { return forwarding; }
    bool forwarding = true;
};

// Text 540 is the caption of the cancel entry and 540 + k that of slot k, so slot 7 uses text 547.
std::map<int, QString> forwardingTexts()
{
    std::map<int, QString> t{{540, QStringLiteral("Annuler le renvoi")}};
    for (int k = 1; k <= 9; ++k)
        t[540 + k] = QStringLiteral("Renvoi %1").arg(k);
    return t;
}

class TabRenvoiTest : public ::testing::Test {
protected:
    // Adds to what is already set: slots that are not listed keep their content.
    void define(std::initializer_list<std::pair<int, const char*>> entries)
    {
        for (const auto& [k, v] : entries)
            forwardings.SetForwarding(k, QString::fromLatin1(v));
    }
    QString param(const QString& key) const
    {
        return f.settings.LireParam(kVyl, key);
    }

    test::FoundationFixture f{forwardingTexts()};
    test::RecordingSender sender;
    Flags flags;
    cti::MenuModel callNotificationMenu;
    TabRenvoi forwardings{f.settings, sender, f.texts, flags, callNotificationMenu};
};

TEST_F(TabRenvoiTest, NothingSetReadsEmptyAndCancelsOnlyTheProgramsOwnForwarding)
{
    f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLInt"), QStringLiteral("600"));
    f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLExt"), QStringLiteral("601"));
    EXPECT_TRUE(forwardings.PremierRenvoi().isEmpty());
    EXPECT_TRUE(forwardings.PremierRenvoiImmediat().isEmpty());
    EXPECT_TRUE(forwardings.LireRenvoiImmediat().isEmpty());
    // No slot is set, so no frame goes out, yet both settings entries must be emptied.
    forwardings.AnnulerRenvoisImmediats();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(param(QStringLiteral("RenvoiVYLInt")).isEmpty());
    EXPECT_TRUE(param(QStringLiteral("RenvoiVYLExt")).isEmpty());

    f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLInt"), QStringLiteral("600"));
    forwardings.AnnulerTousRenvois();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_TRUE(param(QStringLiteral("RenvoiVYLInt")).isEmpty());
}

TEST_F(TabRenvoiTest, CancelsSetSlotsInTheirOrder)
{
    struct Case {
        std::vector<std::pair<int, const char*>> set;
        QStringList immediate;
        QStringList all;
    };
    // After 9995 come six digits with the length of the rest: "22|200" has 6 characters, "29|7"
    // has 4. The rest is a 2, the slot number, a bar and the destination. Immediate cancellation
    // takes slots 3, 1, 2 in that order and leaves out 5 and 9, while full cancellation goes
    // upwards.
    const std::vector<Case> cases = {
        {{{2, "200"}, {5, "500"}}, {"9995000006" "22|200"}, {"9995000006" "22|200", "9995000006" "25|500"}},
        {{{1, "100"}, {2, "200"}, {3, "300"}},
         {"9995000006" "23|300", "9995000006" "21|100", "9995000006" "22|200"},
         {"9995000006" "21|100", "9995000006" "22|200", "9995000006" "23|300"}},
        {{{9, "7"}}, {}, {"9995000004" "29|7"}},
    };
    for (const Case& c : cases) {
        // Cancelling does not empty the slots, so those of the previous round have to be cleared
        // here.
        forwardings.EffacerTousRenvois();
        for (const auto& [k, v] : c.set)
            forwardings.SetForwarding(k, QString::fromLatin1(v));
        sender.clear();
        forwardings.AnnulerRenvoisImmediats();
        EXPECT_EQ(sender.frames(), c.immediate);
        sender.clear();
        forwardings.AnnulerTousRenvois();
        EXPECT_EQ(sender.frames(), c.all);
        // Only the PBX's confirmation clears a slot.
        for (const auto& [k, v] : c.set)
            EXPECT_TRUE(forwardings.slot(k).Actif) << k;
    }
}

TEST_F(TabRenvoiTest, FirstForwardingLookups)
{
    define({{2, "200"}, {5, "500"}});
    EXPECT_EQ(forwardings.PremierRenvoi(), QStringLiteral("200"));
    EXPECT_EQ(forwardings.PremierRenvoiImmediat(), QStringLiteral("200"));
    // Slot 2 is enough for PremierRenvoiImmediat but not for LireRenvoiImmediat, which gives a
    // destination below once slot 1 is set.
    EXPECT_TRUE(forwardings.LireRenvoiImmediat().isEmpty());
    forwardings.EffacerRenvoi(2);
    EXPECT_EQ(forwardings.PremierRenvoi(), QStringLiteral("500"));
    // Slot 5 is still active but is not an immediate forwarding.
    EXPECT_TRUE(forwardings.PremierRenvoiImmediat().isEmpty());
    define({{1, "100"}});
    EXPECT_EQ(forwardings.LireRenvoiImmediat(), QStringLiteral("100"));
    forwardings.EffacerTousRenvois();
    EXPECT_TRUE(forwardings.PremierRenvoi().isEmpty());
}

TEST_F(TabRenvoiTest, DestinationsAreKeptAsText)
{
    // Text that reads as a signed 16-bit number is kept in its plain form, so 0123 loses its
    // leading zero. 0612345678 is above 32767 and keeps it, as does any text that is no number.
    const std::vector<std::pair<QString, QString>> cases = {
        {"1234", "1234"},
        {"0123", "123"},
        {"-5", "-5"},
        {"32767", "32767"},
        {"0612345678", "0612345678"}, // an outside number does not fit 16 bits
        {"40000", "40000"},
        {"+33 1 23", "+33 1 23"},
    };
    for (const auto& [received, kept] : cases) {
        forwardings.SetForwarding(1, received);
        EXPECT_EQ(forwardings.slot(1).Valeur, kept) << received.toStdString();
    }
    sender.clear();
    forwardings.SetForwarding(1, QStringLiteral("0612345678"));
    forwardings.AnnulerTousRenvois();
    // The leading zero must also reach the frame: "21|0612345678" has 13 characters, hence 000013.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("9995000013" "21|0612345678")});
}

TEST_F(TabRenvoiTest, SlotNumbersOutsideOneToNineChangeNothing)
{
    forwardings.SetForwarding(0, QStringLiteral("1"));
    forwardings.SetForwarding(10, QStringLiteral("1"));
    forwardings.EffacerRenvoi(-1);
    // Reading a slot outside the range is allowed too and gives an inactive one.
    EXPECT_FALSE(forwardings.slot(0).Actif);
    EXPECT_FALSE(forwardings.slot(10).Actif);
    EXPECT_TRUE(forwardings.PremierRenvoi().isEmpty());
    forwardings.SendCancellation(10);
    EXPECT_TRUE(sender.sent().empty());
}

TEST_F(TabRenvoiTest, InternalCallsForwarded)
{
    struct Case {
        std::vector<std::pair<int, const char*>> set;
        QString clientInt;
        bool active;
    };
    // Slots 1 and 3 forward internal calls, slots 2 and 6 do not. Without a slot, the settings
    // entry decides, and spaces alone count as empty.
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
        forwardings.EffacerTousRenvois();
        for (const auto& [k, v] : c.set)
            forwardings.SetForwarding(k, QString::fromLatin1(v));
        // Written in every round, so that the 600 of one case does not carry over into the next.
        f.settings.EcrireParam(kVyl, QStringLiteral("RenvoiVYLInt"), c.clientInt);
        EXPECT_EQ(forwardings.EstRenvoiInterneActif(), c.active) << c.clientInt.toStdString();
    }
}

TEST_F(TabRenvoiTest, MenuShowsTheSetSlotsWithTheirDestinations)
{
    // Made visible first, so that the check below proves that AfficherMenuRenvois hides it. This
    // entry is not the similarly named MnuAnnuleRenvoiMatra, which gets shown.
    callNotificationMenu.setVisible(QStringLiteral("MnuAnnulerRenvoi"), true);
    define({{2, "200"}, {7, "0612345678"}});
    forwardings.AfficherMenuRenvois();
    const cti::MenuEntry& cancelEntry = callNotificationMenu.entry(QStringLiteral("MnuAnnuleRenvoiMatra"));
    EXPECT_TRUE(cancelEntry.visible);
    EXPECT_EQ(cancelEntry.caption, QStringLiteral("Annuler le renvoi"));
    EXPECT_FALSE(callNotificationMenu.entry(QStringLiteral("MnuAnnulerRenvoi")).visible);
    for (int k = 1; k <= 9; ++k) {
        const cti::MenuEntry& e = callNotificationMenu.entry(TabRenvoi::nameOfMnuRenvMatra(k));
        if (k == 2) {
            EXPECT_TRUE(e.visible);
            // The caption is the slot's text, a space and the destination.
            EXPECT_EQ(e.caption, QStringLiteral("Renvoi 2 200"));
        } else if (k == 7) {
            EXPECT_TRUE(e.visible);
            EXPECT_EQ(e.caption, QStringLiteral("Renvoi 7 0612345678"));
        } else {
            EXPECT_FALSE(e.visible) << k;
            // An unset slot is hidden and its caption replaced by a dot.
            EXPECT_EQ(e.caption, QStringLiteral(".")) << k;
        }
    }
}

TEST_F(TabRenvoiTest, MenuWithoutTheRightHidesOnlyTheCancelEntry)
{
    define({{2, "200"}});
    // Fills the entry of slot 2 while the right is still granted. The slot is then emptied and the
    // right withdrawn, so an update of the nine entries by the second call would show as a hidden
    // entry with a changed caption.
    forwardings.AfficherMenuRenvois();
    forwardings.EffacerRenvoi(2);
    flags.forwarding = false;
    forwardings.AfficherMenuRenvois();
    EXPECT_FALSE(callNotificationMenu.entry(QStringLiteral("MnuAnnuleRenvoiMatra")).visible);
    const cti::MenuEntry& e = callNotificationMenu.entry(TabRenvoi::nameOfMnuRenvMatra(2));
    EXPECT_TRUE(e.visible) << "the nine entries are left as they were";
    EXPECT_EQ(e.caption, QStringLiteral("Renvoi 2 200"));
}

} // namespace
