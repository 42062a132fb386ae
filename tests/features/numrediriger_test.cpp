// Deflection of a ringing call from FormNumRediriger: by call state, by number source, and
// the presets.
#include "cti/tabcom.h"
#include "features/numrediriger.h"
#include "featurefixture.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using features::NumRediriger;

namespace {
using test::kPreredirect;

// The declaration order matters: calls is built from clock and durations, and window from calls.
// callInfo fills an allocated record directly, so a test can put a call in whatever state it
// needs.
class DeflectionTest : public ::testing::Test, protected test::FeatureFixture {
protected:
    // A call of reference ref in that state, on device 2001; its record index.
    qint32 callInfo(qint32 ref, qint32 etat)
    {
        const qint32 i = calls.AllouerCom();
        calls[i].RefCom = ref;
        calls[i].Etat = etat;
        calls[i].DeviceCom = QStringLiteral("2001");
        return i;
    }

    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    NumRediriger window{f.settings, f.logs, sender, calls, subscribers, questions, f.texts};
};

struct StateCase {
    qint32 etat;
    bool sent;
};

// The frame is 9998, the payload length in six digits, then the payload: 09|4711|2001|5000| is 18
// characters long, hence 000018. In the states that send nothing, OK still closes the window and
// clears its Tag.
TEST_F(DeflectionTest, OnlyARingingOrQueuedCallIsDeflected)
{
    const StateCase cases[] = {{cti::etat::kSonnerie, true},       {cti::etat::kQueue, true},
                               {cti::etat::kCommunication, false}, {cti::etat::kAttente, false},
                               {cti::etat::kAppelEnCours, false},  {cti::etat::kIdle, false}};
    for (const StateCase& c : cases) {
        sender.clear();
        const qint32 i = callInfo(4711, c.etat);
        window.openForCall(i);
        EXPECT_TRUE(window.visible());
        EXPECT_TRUE(window.entryVisible());
        window.setTxtRedirection(QStringLiteral("5000"));
        window.CdeOk_Click();
        EXPECT_EQ(sender.frames(), c.sent ? QStringList{"999800001809|4711|2001|5000|"} : QStringList{})
            << "state " << c.etat;
        EXPECT_FALSE(window.visible());
        EXPECT_TRUE(window.Tag().isEmpty());
        calls.SupprimerCom(i);
    }
}

// Blanks are sent as typed and counted in the length: " 0612345678 " has 12 characters, which
// makes a payload of 26. An empty or blank entry closes the window without a message, while a bar
// or letters bring one and leave it open.
TEST_F(DeflectionTest, NumbersAreSentAsTypedOrRefused)
{
    struct Case {
        const char* typed;
        const char* frame;
        bool told; // the agent is told why nothing was sent, the window stays for a new number
    };
    const Case cases[] = {{" 0612345678 ", "999800002609|4711|2001| 0612345678 |", false},
                          {"+33 1 23", "999800002209|4711|2001|+33 1 23|", false},
                          {"0123", "999800001809|4711|2001|0123|", false},
                          {"   ", nullptr, false},
                          {"", nullptr, false},
                          {"50|00", nullptr, true},
                          {"cinq", nullptr, true},
                          {"06 12 AB", nullptr, true}};
    const qint32 i = callInfo(4711, cti::etat::kSonnerie);
    for (const Case& c : cases) {
        sender.clear();
        questions.asked.clear();
        window.openForCall(i);
        window.setTxtRedirection(QString::fromLatin1(c.typed));
        window.CdeOk_Click();
        EXPECT_EQ(sender.frames(), c.frame ? QStringList{QString::fromLatin1(c.frame)} : QStringList{}) << c.typed;
        EXPECT_EQ(questions.asked, c.told ? QStringList{QStringLiteral("T215/Pas un numero")} : QStringList{})
            << c.typed;
        EXPECT_EQ(window.visible(), c.told) << c.typed;
    }
    // The number mended, OK deflects the call.
    window.openForCall(i);
    // The window is not reopened between the two OK clicks, so it must still hold the call after a
    // refusal. The last loop pass sent nothing, so only the frame of the second OK is counted.
    window.setTxtRedirection(QStringLiteral("cinq"));
    window.CdeOk_Click();
    window.setTxtRedirection(QStringLiteral("5000"));
    window.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001809|4711|2001|5000|")});
    EXPECT_FALSE(window.visible());
}

// The record index alone does not identify a call: here the record is taken again by call 4712,
// which is ringing as well, and the number typed for 4711 must not deflect it.
TEST_F(DeflectionTest, AStaleIndexDeflectsNothing)
{
    const qint32 i = callInfo(4711, cti::etat::kSonnerie);
    window.openForCall(i);
    window.setTxtRedirection(QStringLiteral("5000"));
    // The call goes and another one rings in the same record before OK.
    calls.SupprimerCom(i);
    const qint32 j = callInfo(4712, cti::etat::kSonnerie);
    // Had the second call received another index, the silence after OK would prove nothing about
    // reuse.
    ASSERT_EQ(i, j);
    window.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty());

    // Neither 0 nor 100000 leads to a call that can be deflected; opening, typing and OK must all
    // cope with them.
    window.openForCall(0);
    window.setTxtRedirection(QStringLiteral("5000"));
    window.CdeOk_Click();
    window.openForCall(100000);
    window.setTxtRedirection(QStringLiteral("5000"));
    window.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty());
}

// Unlike the forwarding grid, this list also shows the subscriber whose last field is true. The
// entry displays the third field, 0201, but a double-click takes the fourth, 201, and that is what
// is sent. An empty fourth field empties the entry, with no fallback to 0203.
TEST_F(DeflectionTest, ASubscriberNumberKeepsItsLeadingZero)
{
    subscribers.list = {{QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("0201"), QStringLiteral("201"), true},
                     {QStringLiteral("Durand"), QStringLiteral("Eve"), QStringLiteral("0203"), QString(), false}};
    const qint32 i = callInfo(4711, cti::etat::kQueue);
    window.openForCall(i);
    ASSERT_EQ(window.ListeBv().size(), 2u) << "every subscriber is listed";
    EXPECT_EQ(window.ListeBv()[0].content, QStringLiteral("Martin Paul ( 0201)"));
    window.ListeBv_DblClick(0);
    EXPECT_EQ(window.TxtRedirection(), QStringLiteral("201")) << "the subscriber's extension";
    window.ListeBv_DblClick(1);
    EXPECT_EQ(window.TxtRedirection(), QString()) << "the subscriber's empty extension";
    window.ListeBv_DblClick(0);
    window.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{"999800001709|4711|2001|201|"});
}

// A preset is a pair of settings whose keys start with its number, such as 4Comments and
// 4NumtelRedirect. A missing pair stays as an empty slot, so number 4 keeps its place.
// preset_Click and savePreset count from 1, while presets() is indexed from 0.
TEST_F(DeflectionTest, PresetsAreReadWithHolesUsedAndConfigured)
{
    const QString s = kPreredirect;
    f.settings.EcrireParam(s, QStringLiteral("1Comments"), QStringLiteral("Accueil"));
    f.settings.EcrireParam(s, QStringLiteral("1NumtelRedirect"), QStringLiteral("0100"));
    f.settings.EcrireParam(s, QStringLiteral("4Comments"), QStringLiteral("Standard"));
    f.settings.EcrireParam(s, QStringLiteral("4NumtelRedirect"), QStringLiteral("9|9"));
    const qint32 i = callInfo(4711, cti::etat::kSonnerie);
    window.openForCall(i);
    EXPECT_EQ(window.presets()[0].label, QStringLiteral("Accueil"));
    EXPECT_TRUE(window.presets()[1].label.isEmpty());
    // Choosing a preset copies its number unchecked; the check comes at OK, where the bar would
    // otherwise split the number into two fields of the frame.
    window.preset_Click(4);
    EXPECT_EQ(window.TxtRedirection(), QStringLiteral("9|9"));
    window.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty()) << "a bar in a preset is refused, nothing half-sent";

    window.openForCall(i);
    window.preset_Click(2);
    EXPECT_TRUE(window.TxtRedirection().isEmpty()) << "an empty preset";
    window.preset_Click(1);
    window.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{"999800001809|4711|2001|0100|"});

    sender.clear();
    // In configuration mode a preset click asks for an edit of that preset through
    // presetEditRequested instead of filling in its number, and OK merely closes the window.
    window.openConfiguration();
    EXPECT_FALSE(window.entryVisible());
    EXPECT_EQ(window.Tag(), NumRediriger::kConfig);
    std::vector<int> edits;
    QObject::connect(&window, &NumRediriger::presetEditRequested, [&](int n) { edits.push_back(n); });
    window.preset_Click(3);
    EXPECT_EQ(edits, std::vector<int>{3});
    window.savePreset(3, QStringLiteral("Secrétariat"), QStringLiteral("0300"));
    EXPECT_EQ(f.settings.LireParam(s, QStringLiteral("3Comments")), QStringLiteral("Secrétariat"));
    EXPECT_EQ(f.settings.LireParam(s, QStringLiteral("3NumtelRedirect")), QStringLiteral("0300"));
    window.CdeOk_Click();
    EXPECT_TRUE(sender.sent().empty()) << "configuration mode redirects nothing";
    EXPECT_FALSE(window.visible());

    // Opening for a call brings back the normal mode, and preset 3 now supplies the number saved
    // just before.
    window.openForCall(i);
    window.preset_Click(3);
    window.CdeOk_Click();
    EXPECT_EQ(sender.frames(), QStringList{"999800001809|4711|2001|0300|"});
}

} // namespace
