// The forwarding dialogs' logic: what each PBX model's dialog sends or writes for a kind
// and a destination, and what it refuses.
#include "features/forwardinggeometry.h"
#include "features/renvoiposte.h"
#include "features/renvoiposte4004.h"
#include "features/renvoipostematra.h"
#include "featurefixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using features::RenvoiPoste;
using features::RenvoiPosteMatra;

namespace {
using test::kRenvoi;

// The length field counts the payload alone, in six digits: "1|5000" is six characters long, so
// the frame is 99950000061|5000. The cases below therefore list only the digit, the bar and the
// destination.
QString frame(const QString& payload)
{
    return QStringLiteral("9995%1").arg(payload.size(), 6, 10, QLatin1Char('0')) + payload;
}

// Tests compare the whole list of questions with this single entry, so a second message in the
// same run fails them too.
const QString kRefusal = QStringLiteral("Renvoi/Pas un numero");

class ForwardingTest : public ::testing::Test, protected test::FeatureFixture {};

struct StationCase {
    const char* name;
    qint16 pabx;
    RenvoiPoste::Choice choice;
    const char* destination;
    const char* frame; // nullptr: refused with text 364, nothing sent
};

class ExtensionDialogFrames : public ForwardingTest, public ::testing::WithParamInterface<StationCase> {};

// Each case must end in one of two ways: a single frame, one close request and no question, or one
// information message with nothing sent, nothing stored and no close request. The model is set
// before the dialog is built, so construction already sees it.
TEST_P(ExtensionDialogFrames, SendsExactlyOneFrameOrRefuses)
{
    const StationCase& c = GetParam();
    pabx.setTypePABX(c.pabx);
    RenvoiPoste dialog(services());
    QSignalSpy closed(&dialog, &RenvoiPoste::closeRequested);
    dialog.setChoice(c.choice);
    dialog.form().destination().setPosteDestinataire(QString::fromLatin1(c.destination));
    dialog.CdeOk_Click();
    if (c.frame) {
        EXPECT_EQ(sender.frames(), QStringList{frame(QString::fromLatin1(c.frame))});
        EXPECT_EQ(closed.count(), 1);
        EXPECT_TRUE(questions.asked.isEmpty());
    } else {
        EXPECT_TRUE(sender.sent().empty());
        EXPECT_EQ(closed.count(), 0) << "the window stays open";
        EXPECT_EQ(questions.asked, QStringList{kRefusal});
        EXPECT_EQ(questions.icons, QStringList{QStringLiteral("information")});
        EXPECT_TRUE(param(QStringLiteral("RenvoiAdministratif")).isEmpty()) << "nothing written";
    }
    EXPECT_TRUE(agent.clicks.isEmpty());
}

using C = RenvoiPoste::Choice;
// The digit before the bar depends on model and choice together. On model 100, All, External and
// Internal give 1, 2 and 3; on 103, Busy gives 4. A choice the model lacks falls back to 1, as
// Busy does on 100 and 105. Outer blanks are dropped, leading zeros kept. Only digits pass, so
// 1e3, -5 and 1.5 are refused although a numeric conversion would take them. The limit is 32
// digits; 33 are refused.
INSTANTIATE_TEST_SUITE_P(
    PerModel, ExtensionDialogFrames,
    ::testing::Values(StationCase{"pbx100All", 100, C::All, "5000", "1|5000"},
                      StationCase{"pbx100External", 100, C::External, "5000", "2|5000"},
                      StationCase{"pbx100Internal", 100, C::Internal, "5000", "3|5000"},
                      StationCase{"pbx101Immediate", 101, C::Immediate, "5000", "1|5000"},
                      StationCase{"pbx103Busy", 103, C::Busy, "0612345678", "4|0612345678"},
                      StationCase{"pbx105OnlyImmediate", 105, C::Busy, "5000", "1|5000"},
                      StationCase{"pbx107OnlyImmediate", 107, C::InternalClient, "5000", "1|5000"},
                      StationCase{"pbx100AlcatelKindNotOffered", 100, C::Busy, "5000", "1|5000"},
                      StationCase{"blanksAroundDropped", 101, C::Immediate, " 5000 ", "1|5000"},
                      StationCase{"leadingZeroKept", 101, C::Immediate, "0123", "1|0123"},
                      StationCase{"letters", 100, C::All, "abc", nullptr},
                      StationCase{"empty", 101, C::Immediate, "", nullptr},
                      StationCase{"blank", 101, C::Immediate, "   ", nullptr},
                      StationCase{"bar", 101, C::Immediate, "50|00", nullptr},
                      StationCase{"exponent", 101, C::Immediate, "1e3", nullptr},
                      StationCase{"negative", 101, C::Immediate, "-5", nullptr},
                      StationCase{"decimal", 101, C::Immediate, "1.5", nullptr},
                      StationCase{"longest", 101, C::Immediate, "01234567890123456789012345678901",
                                "1|01234567890123456789012345678901"},
                      StationCase{"tooLong", 101, C::Immediate, "012345678901234567890123456789012", nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

// All 200 characters are digits, so only the length can cause the refusal.
TEST_F(ForwardingTest, ADestinationOf200DigitsIsRefused)
{
    pabx.setTypePABX(101);
    RenvoiPoste dialog(services());
    dialog.form().destination().setPosteDestinataire(QString(200, u'1'));
    dialog.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(questions.asked, QStringList{kRefusal});
}

// internalDestination and external are the values expected in RenvoiVYLInt and RenvoiVYLExt after
// OK, where an empty string means that the setting must have been emptied; pause names the agent
// button clicked.
struct ClientCase {
    const char* name;
    RenvoiPoste::Choice choice;
    bool administrative;
    const char* internalDestination;
    const char* external;
    const char* pause;
    const char* caption;
};

class ClientSideForwarding : public ForwardingTest, public ::testing::WithParamInterface<ClientCase> {};

// OK with 600 must replace the setting of the chosen direction and empty the other one, so
// internalPersonal turns 111 and 222 into 600 and nothing. The pause flag decides both the stored
// Oui or Non and the button, PostTraitement or PauseCafe.
TEST_P(ClientSideForwarding, WritesItsSettingPausesAndOffersTheCancelEntry)
{
    const ClientCase& c = GetParam();
    pabx.setTypePABX(101);
    // Without these earlier values, a setting emptied by OK could not be told from one that was
    // never written.
    setParam(QStringLiteral("RenvoiVYLInt"), QStringLiteral("111"));
    setParam(QStringLiteral("RenvoiVYLExt"), QStringLiteral("222"));
    RenvoiPoste dialog(services());
    dialog.setChoice(c.choice);
    dialog.form().setPauseAdministrative(c.administrative);
    dialog.form().destination().setPosteDestinataire(QStringLiteral("600"));
    dialog.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty()) << "no PBX command";
    EXPECT_EQ(param(QStringLiteral("RenvoiVYLInt")), QString::fromLatin1(c.internalDestination));
    EXPECT_EQ(param(QStringLiteral("RenvoiVYLExt")), QString::fromLatin1(c.external));
    EXPECT_EQ(param(QStringLiteral("RenvoiAdministratif")), c.administrative ? QStringLiteral("Oui") : QStringLiteral("Non"));
    EXPECT_EQ(agent.clicks, QStringList{QString::fromLatin1(c.pause)});
    EXPECT_EQ(cancel.captions, QStringList{QString::fromLatin1(c.caption)});
}

INSTANTIATE_TEST_SUITE_P(
    BothDirections, ClientSideForwarding,
    ::testing::Values(ClientCase{"internalPersonal", C::InternalClient, false, "600", "", "PauseCafe", "Internes vers 600"},
                      ClientCase{"externalAdministrative", C::ExternalClient, true, "", "600", "PostTraitement",
                                 "Externes vers 600"}),
    [](const auto& test) { return std::string(test.param.name); });

// The pause follows from what is stored, not from the choice just made. The dialog keeps its
// initial choice and sends 1|600 to the PBX, yet the external forwarding to 700 left from before
// still makes OK press PauseCafe. With nothing stored, as in the frame cases above, no button is
// pressed.
TEST_F(ForwardingTest, AnEarlierClientSideForwardingPausesAfterAPbxForwardingToo)
{
    pabx.setTypePABX(101);
    account.forwarding = false;
    setParam(QStringLiteral("RenvoiVYLExt"), QStringLiteral("700"));
    RenvoiPoste dialog(services());
    dialog.form().destination().setPosteDestinataire(QStringLiteral("600"));
    dialog.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{frame(QStringLiteral("1|600"))});
    EXPECT_EQ(agent.clicks, QStringList{QStringLiteral("PauseCafe")});
    EXPECT_TRUE(cancel.captions.isEmpty()) << "forwarding not allowed by the profile: no cancel entry";
}

// Ticking the box locks the extension field and sends the account's voice mail number in place of
// the typed 123. A blank number or a supervisor account makes the tick undo itself with a message.
// The three dialogs share one fixture, so sender and questions are cleared in between.
TEST_F(ForwardingTest, VoiceMailBoxSendsTheVoiceMailNumberOrIsRefused)
{
    pabx.setTypePABX(101);
    {
        RenvoiPoste dialog(services());
        dialog.form().destination().setPosteDestinataire(QStringLiteral("123"));
        dialog.form().destination().CheckRenvMV_Click(true);
        EXPECT_FALSE(dialog.form().destination().extensionEnabled());
        dialog.CdeOk_Click();
        EXPECT_EQ(sender.frames(), QStringList{frame(QStringLiteral("1|8888"))});
    }
    sender.clear();
    // Blanks alone count as having no mailbox.
    account.voiceMail = QStringLiteral("  ");
    {
        RenvoiPoste dialog(services());
        dialog.form().destination().CheckRenvMV_Click(true);
        EXPECT_FALSE(dialog.form().destination().CheckRenvMV());
        EXPECT_TRUE(dialog.form().destination().extensionEnabled());
        EXPECT_EQ(questions.asked, QStringList{QStringLiteral("T100/Pas de messagerie")});
    }
    questions.asked.clear();
    account.supervision = true;
    // A usable number again, so that the next refusal can come only from the supervision flag.
    account.voiceMail = QStringLiteral("8888");
    {
        RenvoiPoste dialog(services());
        dialog.form().destination().CheckRenvMV_Click(true);
        EXPECT_FALSE(dialog.form().destination().CheckRenvMV());
        EXPECT_EQ(questions.asked, QStringList{QStringLiteral("T100/Superviseur")});
        questions.asked.clear();
        dialog.form().destination().CheckRenvMV_Click(false);
        EXPECT_TRUE(questions.asked.isEmpty());
    }
}

// Row indexes count the rows as displayed: row 1 is Durand, whereas index 1 of the source list is
// the hidden Ann with 0202. A double-click copies 0203, not the shorter 203, and OK sends it with
// its zero.
TEST_F(ForwardingTest, TheGridListsVisibleSubscribersSortsByHeaderAndFillsTheDestination)
{
    subscribers.list = {{QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("0201"), QStringLiteral("201"), false},
                     {QStringLiteral("Cache"), QStringLiteral("Ann"), QStringLiteral("0202"), QStringLiteral("202"), true},
                     {QStringLiteral("Durand"), QStringLiteral("Eve"), QStringLiteral("0203"), QStringLiteral("203"), false}};
    pabx.setTypePABX(101);
    RenvoiPoste dialog(services());
    auto& grid = dialog.form().grid();
    ASSERT_EQ(grid.rows().size(), 2u) << "a hidden subscriber is not offered";
    EXPECT_EQ(grid.rows()[0].nameText, QStringLiteral("Martin Paul"));
    // The direction is kept for the grid as a whole, not per column: this click sorts downwards,
    // and the next one sorts upwards although it hits another column.
    grid.sortBy(1);
    EXPECT_EQ(grid.rows()[0].nameText, QStringLiteral("Martin Paul")) << "first click: descending";
    // Had the grid still sorted on names, ascending order would have put Durand's 0203 first.
    grid.sortBy(2);
    EXPECT_EQ(grid.rows()[0].numberValue, QStringLiteral("0201")) << "second click, any column: ascending";
    dialog.form().SpreadBV_DblClick(1);
    EXPECT_EQ(dialog.form().destination().PosteDestinataire(), QStringLiteral("0203"));
    dialog.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{frame(QStringLiteral("1|0203"))});
}

struct MatraCase {
    const char* name;
    qint16 pabx;
    RenvoiPosteMatra::When time;
    RenvoiPosteMatra::CallType type;
    const char* frame;
};

class MatraDialogFrames : public ForwardingTest, public ::testing::WithParamInterface<MatraCase> {};

// The destination is 4000 throughout, so the cases differ in the leading digit alone. OK stores
// Non even though no client-side forwarding exists, which is why no button is pressed.
TEST_P(MatraDialogFrames, SendsTheKindOfTimeAndCallTypeAndStaysOpen)
{
    const MatraCase& c = GetParam();
    pabx.setTypePABX(c.pabx);
    RenvoiPosteMatra dialog(services());
    dialog.setWhen(c.time);
    dialog.setCallType(c.type);
    dialog.form().destination().setPosteDestinataire(QStringLiteral("4000"));
    dialog.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{frame(QString::fromLatin1(c.frame))});
    EXPECT_EQ(param(QStringLiteral("RenvoiAdministratif")), QStringLiteral("Non"));
    EXPECT_TRUE(agent.clicks.isEmpty());
    EXPECT_TRUE(cancel.captions.isEmpty());
}

using T = RenvoiPosteMatra::When;
using A = RenvoiPosteMatra::CallType;
// Each time covers three digits, in the order All, External, Internal: NoAnswer starts at 7, so
// with External it gives 8. The model 109 cases ignore the call type and use the digit for All:
// Busy with Internal gives 4 instead of 6, NoAnswer with External 7 instead of 8.
INSTANTIATE_TEST_SUITE_P(
    NineKinds, MatraDialogFrames,
    ::testing::Values(MatraCase{"immediateAll", 104, T::Immediate, A::All, "1|4000"},
                      MatraCase{"immediateExternal", 104, T::Immediate, A::External, "2|4000"},
                      MatraCase{"immediateInternal", 104, T::Immediate, A::Internal, "3|4000"},
                      MatraCase{"busyAll", 104, T::Busy, A::All, "4|4000"},
                      MatraCase{"busyExternal", 104, T::Busy, A::External, "5|4000"},
                      MatraCase{"busyInternal", 104, T::Busy, A::Internal, "6|4000"},
                      MatraCase{"noAnswerAll", 104, T::NoAnswer, A::All, "7|4000"},
                      MatraCase{"noAnswerExternal", 104, T::NoAnswer, A::External, "8|4000"},
                      MatraCase{"noAnswerInternal", 104, T::NoAnswer, A::Internal, "9|4000"},
                      MatraCase{"pbx109BusyAllOnly", 109, T::Busy, A::Internal, "4|4000"},
                      MatraCase{"pbx109NoAnswerAllOnly", 109, T::NoAnswer, A::External, "7|4000"}),
    [](const auto& test) { return std::string(test.param.name); });

// One dialog serves several OK clicks, each reading the controls afresh. The initial state gives
// 1; after setWhen the destination is still 4000 and the digit becomes 4. The sender is not
// cleared, so two frames at the end mean that the letters added none.
TEST_F(ForwardingTest, MatraSecondOkSendsASecondCommandAndRefusesLetters)
{
    pabx.setTypePABX(104);
    RenvoiPosteMatra dialog(services());
    dialog.form().destination().setPosteDestinataire(QStringLiteral("4000"));
    dialog.CdeOk_Click();
    dialog.setWhen(T::Busy);
    dialog.form().setPauseAdministrative(true);
    dialog.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList({frame(QStringLiteral("1|4000")), frame(QStringLiteral("4|4000"))}));
    EXPECT_EQ(param(QStringLiteral("RenvoiAdministratif")), QStringLiteral("Oui"));
    dialog.form().destination().setPosteDestinataire(QStringLiteral("quatre"));
    dialog.CdeOk_Click();
    EXPECT_EQ(sender.sent().size(), 2u);
    EXPECT_EQ(questions.asked, QStringList{kRefusal});
}

// Here the destination lives in RenvoiVYLALL between dialogs, and the four blocks hand it on: 7000
// is loaded and sent, survives the refusal of letters, is emptied by an empty field, and is
// finally replaced by 8888. Unlike RenvoiPoste, this dialog accepts an empty field: it closes and
// sends nothing.
TEST_F(ForwardingTest, Pbx4004KeepsItsDestinationAndForgetsItWhenEmptied)
{
    pabx.setTypePABX(102);
    setParam(QStringLiteral("RenvoiVYLALL"), QStringLiteral("7000"));
    {
        features::RenvoiPoste4004 dialog(services());
        QSignalSpy closed(&dialog, &features::RenvoiPoste4004::closeRequested);
        EXPECT_EQ(dialog.destination().PosteDestinataire(), QStringLiteral("7000"));
        dialog.CdeOk_Click();
        EXPECT_EQ(sender.frames(), QStringList{frame(QStringLiteral("1|7000"))});
        EXPECT_EQ(param(QStringLiteral("RenvoiAdministratif")), QStringLiteral("Non"));
        EXPECT_EQ(closed.count(), 1);
    }
    sender.clear();
    {
        features::RenvoiPoste4004 dialog(services());
        dialog.destination().setPosteDestinataire(QStringLiteral("sept"));
        dialog.CdeOk_Click();
        EXPECT_TRUE(sender.sent().empty());
        EXPECT_EQ(questions.asked, QStringList{kRefusal});
        EXPECT_EQ(param(QStringLiteral("RenvoiVYLALL")), QStringLiteral("7000")) << "kept after a refusal";
    }
    {
        features::RenvoiPoste4004 dialog(services());
        QSignalSpy closed(&dialog, &features::RenvoiPoste4004::closeRequested);
        dialog.destination().setPosteDestinataire(QString());
        dialog.CdeOk_Click();
        EXPECT_TRUE(sender.sent().empty()) << "the PBX forwarding is not cancelled here";
        EXPECT_TRUE(param(QStringLiteral("RenvoiVYLALL")).isEmpty());
        EXPECT_EQ(closed.count(), 1);
    }
    {
        features::RenvoiPoste4004 dialog(services());
        // Voice mail wins over the typed extension: 5555 is neither sent nor stored.
        dialog.destination().setPosteDestinataire(QStringLiteral("5555"));
        dialog.destination().CheckRenvMV_Click(true);
        dialog.CdeOk_Click();
        EXPECT_EQ(sender.frames(), QStringList{frame(QStringLiteral("1|8888"))});
        EXPECT_EQ(param(QStringLiteral("RenvoiVYLALL")), QStringLiteral("8888"));
    }
}

// The default corner keeps the current size and leaves 500 units to the right and bottom edges:
// left is 19200 - 5145 - 500 = 13555, top is 15360 - 7000 - 500 = 7860. A stored place is used
// only while its Top lies above 0 and below the screen height.
TEST_F(ForwardingTest, GeometryRestoresAStoredPlaceOrTheBottomRightCorner)
{
    const features::ForwardingGeometry geometry(f.settings);
    const QSize screen(19200, 15360);
    const QRect current(0, 0, 5145, 7000);
    const QRect corner(19200 - 5645, 15360 - 7500, 5145, 7000);
    EXPECT_EQ(geometry.RestoreFormPositions(current, screen), corner) << "nothing stored";
    geometry.SaveFormPositions(QRect(100, 200, 5145, 8000));
    EXPECT_EQ(f.settings.LireParam(kRenvoi, QStringLiteral("Height")), QStringLiteral("8000"));
    EXPECT_EQ(geometry.RestoreFormPositions(current, screen), QRect(100, 200, 5145, 8000));
    // Only Top is at its limit here, yet the whole stored place is dropped, its height of 8000
    // included.
    geometry.SaveFormPositions(QRect(100, 0, 5145, 8000));
    EXPECT_EQ(geometry.RestoreFormPositions(current, screen), corner) << "Top 0";
    geometry.SaveFormPositions(QRect(100, 15360, 5145, 8000));
    EXPECT_EQ(geometry.RestoreFormPositions(current, screen), corner) << "Top at the screen's height";
}

} // namespace
