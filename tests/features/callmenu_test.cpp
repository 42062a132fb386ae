// The call menu's commands: which forwarding dialog each opener shows on each PBX model,
// the cancel entries, do-not-disturb and the cancellation of forwarding.
#include "features/callmenucommands.h"
#include "featurefixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using features::CallMenuCommands;
using features::ForwardingDialog;
using features::ForwardingOpener;

namespace {

struct DialogCase {
    qint16 pabx;
    ForwardingOpener opener;
    ForwardingDialog dialog;
};

// The opener makes a difference on model 109 alone: the menu gives the extension dialog, the image
// the Matra one. Models 102 and 104 have their own dialog from either opener, and 0, the model not
// set, falls back to the extension dialog.
TEST(ForwardingDialogChoice, FollowsThePbxModelAndTheOpener)
{
    const DialogCase cases[] = {
        {100, ForwardingOpener::Menu, ForwardingDialog::Extension},     {100, ForwardingOpener::Image, ForwardingDialog::Extension},
        {102, ForwardingOpener::Menu, ForwardingDialog::Pabx4004},  {102, ForwardingOpener::Image, ForwardingDialog::Pabx4004},
        {104, ForwardingOpener::Menu, ForwardingDialog::Matra},     {104, ForwardingOpener::Image, ForwardingDialog::Matra},
        {109, ForwardingOpener::Menu, ForwardingDialog::Extension},     {109, ForwardingOpener::Image, ForwardingDialog::Matra},
        {106, ForwardingOpener::Menu, ForwardingDialog::Extension},     {0, ForwardingOpener::Image, ForwardingDialog::Extension},
    };
    for (const DialogCase& c : cases)
        EXPECT_EQ(features::forwardingDialog(c.pabx, c.opener), c.dialog) << c.pabx << " " << int(c.opener);
}

// Inheriting the fixture as protected lets the test bodies use its members directly. As a base it
// is built before commands, which is handed several of those members.
class CallMenuTest : public ::testing::Test, protected test::FeatureFixture {
protected:
    CallMenuCommands commands{{f.settings, f.texts, sender, pabx, forwardings, callMenu}};
};

// In each expected frame the opcode is 20 plus the slot, so slot 3 gives 23 and slot 4 gives 24.
// The digits before it count the characters from the opcode to the end: 5 for 23|45, 8 for
// 24|40001. An unset slot is sent with an empty text.
TEST_F(CallMenuTest, CancelEntriesSendTheirSlotVerbatimAndDndItsCode)
{
    forwardings.SetForwarding(3, QStringLiteral("45"));
    forwardings.SetForwarding(4, QStringLiteral("40001"));
    commands.MenuClick(cti::TabRenvoi::nameOfMnuRenvMatra(3));
    commands.MenuClick(cti::TabRenvoi::nameOfMnuRenvMatra(4));
    commands.MenuClick(cti::TabRenvoi::nameOfMnuRenvMatra(5)); // not set: sent all the same
    commands.MenuClick(features::menu::kMnuDndOn);
    commands.MenuClick(features::menu::kMnuDndOff);
    EXPECT_EQ(sender.frames(), QStringList({"999500000523|45", "999500000824|40001", "999500000325|",
                                            "999500000210", "999500000211"}));
}

TEST_F(CallMenuTest, MenuEntriesOpenTheDialogOfTheModelAndThePresets)
{
    // The spies must exist before the first click, because they record what is emitted after their
    // creation.
    QSignalSpy dialogs(&commands, &CallMenuCommands::forwardingDialogRequested);
    QSignalSpy presets(&commands, &CallMenuCommands::presetsRequested);
    pabx.setTypePABX(109);
    commands.MenuClick(features::menu::kMnuRenvoi);
    commands.ImgRenvoi2_Click();
    pabx.setTypePABX(102);
    commands.MenuClick(features::menu::kMnuActiveRenvoi);
    commands.MenuClick(features::menu::kMnuRedirection);
    // Stops the test on a wrong count, as reading dialogs.at(2) below would otherwise go past the
    // end.
    ASSERT_EQ(dialogs.count(), 3);
    EXPECT_EQ(dialogs.at(0).at(0).value<ForwardingDialog>(), ForwardingDialog::Extension);
    EXPECT_EQ(dialogs.at(1).at(0).value<ForwardingDialog>(), ForwardingDialog::Matra);
    EXPECT_EQ(dialogs.at(2).at(0).value<ForwardingDialog>(), ForwardingDialog::Pabx4004);
    EXPECT_EQ(presets.count(), 1);
    // Opening a dialog or the presets is a local matter; nothing may reach the PBX before the user
    // confirms.
    EXPECT_TRUE(sender.sent().empty());
}

// The cancel and forwarding entries are a pair: showing one hides the other. With no PBX slot set,
// cancelling clears RenvoiVYLInt and swaps them back at once, without waiting for an answer.
TEST_F(CallMenuTest, CancellingClientSideForwardingRestoresTheForwardingEntry)
{
    pabx.setTypePABX(101);
    commands.showForwardingCancel(QStringLiteral("Internes vers 600"));
    EXPECT_EQ(callMenu.entry(features::menu::kMnuAnnulerRenvoi).caption, QStringLiteral("Internes vers 600"));
    EXPECT_TRUE(callMenu.entry(features::menu::kMnuAnnulerRenvoi).visible);
    EXPECT_FALSE(callMenu.entry(features::menu::kMnuRenvoi).visible);
    EXPECT_TRUE(commands.cancelVisible());
    setParam(QStringLiteral("RenvoiVYLInt"), QStringLiteral("600"));

    commands.MenuClick(features::menu::kMnuAnnulerRenvoi);
    EXPECT_TRUE(param(QStringLiteral("RenvoiVYLInt")).isEmpty());
    EXPECT_FALSE(callMenu.entry(features::menu::kMnuAnnulerRenvoi).visible);
    EXPECT_TRUE(callMenu.entry(features::menu::kMnuRenvoi).visible);
    EXPECT_FALSE(commands.cancelVisible());
    EXPECT_TRUE(sender.sent().empty()) << "no PBX slot to cancel";
}

// Slots 1 and 7 are both cancelled, in slot order, and the client-side parameter is cleared in the
// same step. The entry stays because the slots still count as set on this side.
TEST_F(CallMenuTest, CancellingWithPbxSlotsSendsEachAndKeepsTheCancelEntry)
{
    pabx.setTypePABX(101);
    commands.showForwardingCancel(QStringLiteral("x"));
    setParam(QStringLiteral("RenvoiVYLExt"), QStringLiteral("600"));
    forwardings.SetForwarding(1, QStringLiteral("0612345678"));
    forwardings.SetForwarding(7, QStringLiteral("300"));
    commands.ImgCancelRenvoi_Click();
    EXPECT_EQ(sender.frames(), QStringList({"999500001321|0612345678", "999500000627|300"}));
    EXPECT_TRUE(param(QStringLiteral("RenvoiVYLExt")).isEmpty());
    EXPECT_TRUE(commands.cancelVisible()) << "a PBX forwarding is still set until the PBX confirms";
}

// On model 104 the cancel image sends nothing itself. It fills a menu in which the set slot 5 is
// visible with its target, Renvoi 5 12, and the unset slot 1 is hidden; clicking the entry for
// slot 5 then sends the cancellation.
TEST_F(CallMenuTest, OnTheMatraPbxCancelOffersTheSetSlots)
{
    pabx.setTypePABX(104);
    forwardings.SetForwarding(5, QStringLiteral("12"));
    QSignalSpy menu(&commands, &CallMenuCommands::forwardingMenuRequested);
    commands.ImgCancelRenvoi_Click();
    EXPECT_EQ(menu.count(), 1);
    EXPECT_TRUE(sender.sent().empty());
    const cti::MenuModel& m = commands.forwardingMenu();
    EXPECT_EQ(m.entry(features::menu::kMnuActiveRenvoi).caption, QStringLiteral("T217"));
    EXPECT_EQ(m.entry(features::menu::kMnudesactiveRenvoi).caption, QStringLiteral("T540"));
    EXPECT_TRUE(m.entry(cti::TabRenvoi::nameOfMnuRenvMatra(5)).visible);
    EXPECT_EQ(m.entry(cti::TabRenvoi::nameOfMnuRenvMatra(5)).caption, QStringLiteral("Renvoi 5 12"));
    EXPECT_FALSE(m.entry(cti::TabRenvoi::nameOfMnuRenvMatra(1)).visible);
    commands.MenuClick(cti::TabRenvoi::nameOfMnuRenvMatra(5));
    EXPECT_EQ(sender.frames(), QStringList{"999500000525|12"});
}

} // namespace
