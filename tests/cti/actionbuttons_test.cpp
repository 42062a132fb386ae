/*
 * Checks which action buttons are offered for the selected call, and with which texts. A test puts
 * call records in TabCom and items in the window's list, linked by a tag that holds the record
 * index, then calls AffecterBoutonsCom. The result depends on the selection, the call's state, the
 * other calls, the PBX type and the rights, so the tests repeat that call after changing one of
 * them. The same refresh also sets the answer label, the customer card button and the recording
 * button.
 */
#include "tests/support/foundationfixture.h"

#include "cti/actionbuttons.h"
#include "cti/communicationwindow.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using cti::ActionButtons;

namespace {
using test::kTelephone;

// Every text of the buttons, "T<n>" in the dictionary so a test sees which number it got.
std::map<int, QString> buttonTexts()
{
    std::map<int, QString> texts;
    for (int n : {198, 199})
        texts[n] = QStringLiteral("T%1").arg(n);
    for (int n = 222; n <= 245; ++n)
        texts[n] = QStringLiteral("T%1").arg(n);
    return texts;
}

// Keeps the rights in plain fields, so that a test can change one between two refreshes. They
// start refused, with no secretary.
struct Rights final : cti::ButtonRights {
    bool Flag_ProtocoleTexte() const override { return protocoleTexte; }
    bool Flag_Enr() const override { return enr; }
    bool Flag_FctPark() const override { return park; }
    bool Flag_Redirection() const override { return redirection; }
    QString Poste_Secretaire() const override { return secretary; }

    bool protocoleTexte = false;
    bool enr = false;
    bool park = false;
    bool redirection = false;
    QString secretary;
};

class ActionButtonsTest : public ::testing::Test {
protected:
    ActionButtonsTest()
    {
        fx.settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("2001"));
    }

    // A call in that state with its list item; returns the record index.
    qint32 callInfo(qint32 etat, const QString& numberValue = QStringLiteral("0102030405"))
    {
        const qint32 k = calls.AllouerCom();
        // The reference differs from the index, so code that mixed the two up would find the wrong
        // call or none.
        calls[k].RefCom = 100 + k;
        calls[k].Etat = etat;
        calls[k].Numero = numberValue;
        const int item = list.add();
        // The tag is the record index as text, and it is the link from the list item to the call.
        list.setTag(item, QString::number(k));
        return k;
    }

    void selectEntries(qint32 k) { list.select(list.findTag(QString::number(k))); }

    // "code:tooltip/caption" of the shown buttons, in position order.
    QStringList buttonList() const
    {
        QStringList out;
        for (int n = 0; n < ActionButtons::kButtonCount; ++n) {
            const cti::ActionButton& b = buttons.CdeAction(n);
            // Hidden buttons are left out, so the expected lists give the shown buttons in order
            // without their positions.
            if (b.visible)
                out << b.code + QLatin1Char(':') + b.tooltip + QLatin1Char('/') + b.caption;
        }
        return out;
    }

    QStringList codes() const
    {
        QStringList out;
        for (const QString& b : buttonList())
            out << b.left(2);
        return out;
    }

    // Declaration order matters: members are built from top to bottom, calls needs clock and
    // durations, list refers into window, and buttons is built from objects declared above it.
    test::FoundationFixture fx{buttonTexts()};
    test::ManualClock clock;
    foundation::Durations durations;
    cti::TabCom calls{clock, durations};
    cti::CommunicationWindow window;
    cti::CommunicationList& list = window.ListView1();
    cti::Pabx pabx;
    Rights rights;
    ActionButtons buttons{{list, window, calls, pabx, rights, fx.settings, fx.texts}};
};

// A call that changes its reference is ended and taken up by a new record, whose item takes
// the place of the call's: the call stays selected, and the buttons and the answer label act
// on its new record. Only with no item selected at all (the list emptied) do the buttons stay
// as they were while the answer label is reset.
TEST_F(ActionButtonsTest, ASelectedCallKeepsItsButtonsThroughItsChangeOfReference)
{
    const qint32 k = callInfo(cti::etat::kSonnerie);
    selectEntries(k);
    buttons.AffecterBoutonsCom();
    ASSERT_EQ(buttons.LabRefComAnswer(), QString::number(k));
    const QStringList before = buttonList();

    // Allocated before the old record is ended, so the two calls cannot share an index and the
    // tags really differ.
    const qint32 moved = calls.AllouerCom();
    calls[moved].RefCom = calls[k].RefCom + 1;
    calls[moved].Etat = cti::etat::kSonnerie;
    calls.SupprimerCom(k);
    list.replace(list.findTag(QString::number(k)), QString::number(moved));
    // Created after the first refresh, so it counts the two that follow; the signal comes even
    // when the buttons are the same as before.
    QSignalSpy changed(&buttons, &ActionButtons::changed);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(list.item(list.selected()).tag, QString::number(moved));
    EXPECT_EQ(buttons.LabRefComAnswer(), QString::number(moved));
    EXPECT_EQ(buttonList(), before);
    EXPECT_EQ(changed.count(), 1);

    list.clear();
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttons.LabRefComAnswer(), QStringLiteral("0"));
    EXPECT_EQ(buttonList(), before);
    EXPECT_EQ(changed.count(), 2);
}

// After a transfer the selected call goes: the selection moves to the call that is left and
// the buttons follow it, rather than staying on a call that no longer exists.
TEST_F(ActionButtonsTest, WhenTheSelectedCallGoesTheButtonsFollowTheCallLeft)
{
    const qint32 held = callInfo(cti::etat::kAttente);
    const qint32 talking = callInfo(cti::etat::kCommunication);
    selectEntries(talking);
    buttons.AffecterBoutonsCom();
    ASSERT_EQ(codes(), (QStringList{"03", "07", "08", "05"}));

    list.remove(list.findTag(QString::number(talking)));
    EXPECT_EQ(list.selected(), list.findTag(QString::number(held)));
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes().value(0), QStringLiteral("04"));

    // The first of three goes: the one that takes its place is selected.
    const qint32 a = callInfo(cti::etat::kCommunication);
    const qint32 b = callInfo(cti::etat::kAttente);
    selectEntries(held);
    list.remove(list.findTag(QString::number(held)));
    EXPECT_EQ(list.selected(), list.findTag(QString::number(a)));
    // An item other than the selected one goes, and the selection stays on a. Removing a then
    // leaves the list empty, and 0 means no selection.
    list.remove(list.findTag(QString::number(b)));
    EXPECT_EQ(list.selected(), list.findTag(QString::number(a)));
    list.remove(list.findTag(QString::number(a)));
    EXPECT_EQ(list.selected(), 0);
}

TEST_F(ActionButtonsTest, ButtonsWithTheirTextsPerState)
{
    struct Case {
        qint32 etat;
        QStringList expected;
    };
    // The last row uses a bare number as its state, and like kIdle and kFailed it shows no button.
    const Case cases[] = {
        {cti::etat::kNumerotation, {"01:T232/T233", "05:T230/T231"}},
        {cti::etat::kAppelEnCours, {"05:T228/T229"}},
        {cti::etat::kCommunication, {"03:T223/T222", "05:T228/T229"}},
        {cti::etat::kSonnerie, {"02:T234/T235"}},
        {cti::etat::kQueue, {"02:T234/T235"}},
        {cti::etat::kAttente, {"04:T242/T243"}},
        {cti::etat::kConference, {"05:T228/T229"}},
        {cti::etat::kMusic, {"05:T228/T229"}},
        {cti::etat::kIdle, {}},
        {cti::etat::kFailed, {}},
        {42, {}},
    };
    for (const Case& c : cases) {
        const qint32 k = callInfo(c.etat);
        selectEntries(k);
        buttons.AffecterBoutonsCom();
        EXPECT_EQ(buttonList(), c.expected) << "state " << c.etat;
        // Record and item both go before the next row, since a call left behind could change the
        // result: a held one adds 07 and 08 to a connected call.
        calls.SupprimerCom(k);
        list.remove(list.findTag(QString::number(k)));
    }
}

TEST_F(ActionButtonsTest, RingingCallWithTheRedirectionRight)
{
    struct Case {
        bool redirection;
        const char* secretary;
        QStringList expected;
    };
    // Without the right, 09, 14 and 15 are absent even with a secretary. With it, 14 also needs a
    // secretary number that is not blank: three spaces give the same list as an empty string.
    const Case cases[] = {
        {true, "2001", {"02", "09", "14", "15"}},
        {true, "   ", {"02", "09", "15"}},
        {true, "", {"02", "09", "15"}},
        {false, "2001", {"02"}},
    };
    const qint32 k = callInfo(cti::etat::kSonnerie);
    selectEntries(k);
    for (const Case& c : cases) {
        rights.redirection = c.redirection;
        rights.secretary = QString::fromLatin1(c.secretary);
        buttons.AffecterBoutonsCom();
        EXPECT_EQ(codes(), c.expected) << c.redirection << " '" << c.secretary << "'";
        EXPECT_EQ(buttons.LabRefComAnswer(), QString::number(k));
    }
    rights.secretary = QStringLiteral("2001");
    rights.redirection = true;
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttonList(), (QStringList{"02:T234/T235", "09:T236/T237", "14:T238/T239", "15:T240/T241"}));
}

TEST_F(ActionButtonsTest, ConnectedCallButtons)
{
    const qint32 k = callInfo(cti::etat::kCommunication);
    selectEntries(k);
    rights.park = true;
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), (QStringList{"03", "05"})) << "no park without a call id";

    // Code 30 needs both the park right and a call id; the test goes without one and then the
    // other.
    calls[k].IdAppel = QStringLiteral("A77");
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttonList(), (QStringList{"03:T223/T222", "30:T198/T199", "05:T228/T229"}));

    rights.park = false;
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), (QStringList{"03", "05"}));

    rights.park = true;
    // The held call brings 07 and 08, and 30 disappears although the right and the call id are
    // still there.
    callInfo(cti::etat::kAttente);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttonList(), (QStringList{"03:T223/T222", "07:T224/T225", "08:T226/T227", "05:T228/T229"}));
}

TEST_F(ActionButtonsTest, CallInProgressOffersCommand18OnlyWithAMarkedCall)
{
    const qint32 k = callInfo(cti::etat::kAppelEnCours);
    selectEntries(k);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), QStringList{"05"});
    const qint32 marked = callInfo(cti::etat::kCommunication);
    // The mark that counts is 1, and it sits on another call than the selected one; a mark of 2
    // removes the button again.
    calls[marked].MarqueCom = 1;
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttonList(), (QStringList{"05:T228/T229", "18:T244/T245"}));
    calls[marked].MarqueCom = 2;
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), QStringList{"05"});
}

TEST_F(ActionButtonsTest, HeldCallPerPbxModelAndOtherCalls)
{
    struct Case {
        qint16 pabx;
        qint32 other; // state of the other call, 0 for none
        QStringList expected;
    };
    // With type 106 another call takes away even 04, so nothing is shown. Type 109 gives 06 beside
    // a connected call but not beside one in progress, where type 100 does. Type 0 behaves like
    // 100 for a connected call.
    const Case cases[] = {
        {100, 0, {"04"}},
        {100, cti::etat::kCommunication, {"04", "06"}},
        {100, cti::etat::kAppelEnCours, {"04", "06"}},
        {109, cti::etat::kAppelEnCours, {"04"}},
        {109, cti::etat::kCommunication, {"04", "06"}},
        {106, cti::etat::kCommunication, {}},
        {106, cti::etat::kAppelEnCours, {}},
        {106, 0, {"04"}},
        {0, cti::etat::kCommunication, {"04", "06"}},
    };
    for (const Case& c : cases) {
        pabx.setTypePABX(c.pabx);
        const qint32 k = callInfo(cti::etat::kAttente);
        const qint32 other = c.other ? callInfo(c.other) : 0;
        selectEntries(k);
        buttons.AffecterBoutonsCom();
        EXPECT_EQ(codes(), c.expected) << "PBX " << c.pabx << " other state " << c.other;
        for (qint32 r : {k, other}) {
            if (r) {
                calls.SupprimerCom(r);
                list.remove(list.findTag(QString::number(r)));
            }
        }
    }
}

TEST_F(ActionButtonsTest, CustomerCardGoesToTheColleagueOfTheTransfer)
{
    pabx.setTypePABX(100);
    const qint32 held = callInfo(cti::etat::kAttente);
    // 2002 counts as a colleague's number, so the card button is tagged with this call's index and
    // not with the held call's.
    const qint32 colleague = callInfo(cti::etat::kCommunication, QStringLiteral("2002"));
    selectEntries(held);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(buttonList(), (QStringList{"04:T242/T243", "06:T244/T245"}));
    EXPECT_TRUE(buttons.cardTransferVisible());
    EXPECT_EQ(buttons.cardTransferTag(), QString::number(colleague));

    // The button would overlap the window's right border: it stays hidden, tagged.
    buttons.setTransferCardGeometry(3000, 400, 3200);
    // 3000 + 400 = 3400 goes past 3200, so the button is hidden; with 200 it ends exactly at 3200
    // and can be shown.
    buttons.AffecterBoutonsCom();
    EXPECT_FALSE(buttons.cardTransferVisible());
    EXPECT_EQ(buttons.cardTransferTag(), QString::number(colleague));

    // An outside number is no colleague; a dialled colleague is used instead.
    buttons.setTransferCardGeometry(3000, 200, 3200);
    calls[colleague].Numero = QStringLiteral("0102030405");
    // The geometry fits again, so the button is hidden because of the number alone, and the tag
    // falls back to 0.
    buttons.AffecterBoutonsCom();
    EXPECT_FALSE(buttons.cardTransferVisible());
    EXPECT_EQ(buttons.cardTransferTag(), QStringLiteral("0"));
    // The connected call still has its outside number, so it is passed over and the call in
    // progress to 2003 gives the tag.
    const qint32 dialled = callInfo(cti::etat::kAppelEnCours, QStringLiteral("2003"));
    buttons.AffecterBoutonsCom();
    EXPECT_TRUE(buttons.cardTransferVisible());
    EXPECT_EQ(buttons.cardTransferTag(), QString::number(dialled));

    // Another selection hides it again.
    selectEntries(colleague);
    buttons.AffecterBoutonsCom();
    EXPECT_FALSE(buttons.cardTransferVisible());
    EXPECT_EQ(buttons.cardTransferTag(), QStringLiteral("0"));
}

TEST_F(ActionButtonsTest, RecordingButtonInTheTextProtocol)
{
    const qint32 k = callInfo(cti::etat::kCommunication);
    selectEntries(k);
    window.setRecordingButtonVisible(true);
    buttons.AffecterBoutonsCom();
    EXPECT_TRUE(window.recordingButtonVisible()) << "the binary protocol leaves it alone";

    rights.protocoleTexte = true;
    buttons.AffecterBoutonsCom();
    EXPECT_FALSE(window.recordingButtonVisible());

    rights.enr = true;
    // In the text protocol the button shows here with the right given and a recording number on
    // the connected call.
    calls[k].IdEnregistrement = 55;
    buttons.AffecterBoutonsCom();
    EXPECT_TRUE(window.recordingButtonVisible());

    // The right and the recording number are unchanged; the state alone hides the button.
    calls[k].Etat = cti::etat::kAttente;
    buttons.AffecterBoutonsCom();
    EXPECT_FALSE(window.recordingButtonVisible());
}

TEST_F(ActionButtonsTest, SelectionIsFoundByItsExactTag)
{
    // Call 1 rings, call 12 is connected: the item tagged "12" must not stand for call 1.
    for (int i = 1; i <= 12; ++i)
        calls.AllouerCom();
    calls[1].Etat = cti::etat::kSonnerie;
    calls[12].Etat = cti::etat::kCommunication;
    // The item for 12 comes first, so a search matching part of a tag would stop at it when asked
    // for "1".
    const int item12 = list.add();
    list.setTag(item12, QStringLiteral("12"));
    const int item1 = list.add();
    list.setTag(item1, QStringLiteral("1"));

    list.select(item12);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), (QStringList{"03", "05"}));
    // The result is a position counted from 0: 03 is at 0 and 05 at 1. Part of a code, or the code
    // of a button that is not shown, gives -1.
    EXPECT_EQ(buttons.buttonOfCode(QStringLiteral("05")), 1);
    EXPECT_EQ(buttons.buttonOfCode(QStringLiteral("0")), -1);
    EXPECT_EQ(buttons.buttonOfCode(QStringLiteral("02")), -1);

    list.select(item1);
    buttons.AffecterBoutonsCom();
    EXPECT_EQ(codes(), QStringList{"02"});
    EXPECT_EQ(buttons.LabRefComAnswer(), QStringLiteral("1"));
}

TEST_F(ActionButtonsTest, BadTagsShowNoButton)
{
    calls[0].Etat = cti::etat::kSonnerie; // the scratch record is never a call
    // A tag that is empty or no number must not be taken for record 0, which rings here and would
    // offer 02; "999" has no allocated call behind it.
    for (const char* tag : {"abc", "0", "", "999"}) {
        const int item = list.add();
        list.setTag(item, QString::fromLatin1(tag));
        list.select(item);
        buttons.AffecterBoutonsCom();
        EXPECT_TRUE(buttonList().isEmpty()) << tag;
        EXPECT_EQ(buttons.LabRefComAnswer(), QStringLiteral("0")) << tag;
        list.remove(item);
    }
}

} // namespace
