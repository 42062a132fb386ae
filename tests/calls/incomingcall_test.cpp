// The incoming-call pop-up: caller line, buttons, answering, deflections, text size,
// position and the strip layout.
#include "calls/incomingcall.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;
using calls::PopupLayout;

namespace {
using test::kTelephone;
using test::kVyl;

// Exercises the incoming-call pop-up from its display to its closing, with fake peers in place of
// the server and the softphone. A test puts a ringing call in the table, shows it by its table
// index, then clicks and reads the commands, the questions or the stored settings. The pop-up and
// the table share the call's AffichageCom flag, true while the call is shown and false after
// Unload. Size and position go through the settings, so they must be written before the pop-up is
// displayed. The last test checks the layout arithmetic without a pop-up.
class IncomingCallTest : public ::testing::Test, public test::CallsFixture {
protected:
    IncomingCallTest()
    {
        softphone.active = false;
        // These three values together give the pop-up its four buttons. Tests clear them one by
        // one to see what disappears.
        context.redirection = true;
        context.posteSecretaire = QStringLiteral("2222");
        context.numeroMessagerie = QStringLiteral("800");
        // The user's own number is 201: a call to it needs no mention of whom it was for.
        settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("201"));
        subscriberList.list = {{QStringLiteral("Durand"), QStringLiteral("Anne"), QStringLiteral("205"), false}};
    }

    // Adds a ringing call with reference 10 and identifier D10, the two values that the deflection
    // commands carry. It returns the table index, which the pop-up works with, and not the
    // reference.
    qint32 ringing(const QString& content, const QString& numberValue, const QString& called = {})
    {
        const qint32 i = addCall(10, etat::kSonnerie, 0, QStringLiteral("D10"));
        calls[i].Texte = content;
        calls[i].Numero = numberValue;
        calls[i].NumeroAppele = called;
        return i;
    }

    calls::IncomingCallPopup popup{settings, texts, questions,
                                   {sender, calls, pabx, context, &softphone, &subscriberList}};
};

TEST_F(IncomingCallTest, CallerLine)
{
    struct Case {
        const char* content;
        const char* numberValue;
        const char* called;
        const char* nomAcd;
        const char* line;
    };
    // A blank name gives way to the number in pairs. The part after "pour" is left out for the
    // user's own 201. Otherwise it is the subscriber's name for 205, NomACD for -7, and the bare
    // number for 299, which nobody in the list has.
    const Case cases[] = {
        {"Dupont Jean", "0123456789", "", "", " Dupont Jean "},
        {"   ", "0123456789", "", "", " 01 23 45 67 89 "},
        {"", "0123456789", "201", "", " 01 23 45 67 89 "},
        {"Dupont", "", "205", "", " Dupont pour Durand Anne "},
        {"Dupont", "", "-7", "Ventes", " Dupont pour Ventes "},
        {"Dupont", "", "299", "", " Dupont pour 299 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        calls.InitTableCom();
        const qint32 i = ringing(QString::fromUtf8(c.content), QString::fromUtf8(c.numberValue), QString::fromUtf8(c.called));
        calls[i].NomACD = QString::fromUtf8(c.nomAcd);
        popup.AffichageCallWindows(i);
        EXPECT_EQ(popup.LabelTel(), QString::fromUtf8(c.line));
        EXPECT_EQ(popup.index(), i);
        EXPECT_TRUE(calls[i].AffichageCom);
    }
}

TEST_F(IncomingCallTest, ButtonsFollowTheProfile)
{
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    // The flags stand in the order answer, redirect, voice mail, secretary.
    EXPECT_EQ(popup.visibleFlags(), (std::array<bool, 4>{true, true, true, true}));
    popup.Unload();

    context.posteSecretaire.clear();
    popup.AffichageCallWindows(i);
    EXPECT_EQ(popup.visibleFlags(), (std::array<bool, 4>{true, true, true, false}));

    // Without the redirection right the voice mail goes too, although its number is still set.
    // Answering does not depend on the profile.
    context.redirection = false;
    popup.AffichageCallWindows(i);
    EXPECT_EQ(popup.visibleFlags(), (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(IncomingCallTest, AnswerByPbxModelAndSoftphone)
{
    struct Case {
        const char* name;
        qint16 pabx;
        bool inCommunication;
        bool zoiper;
        QStringList sent;
        QStringList ops;
    };
    // Model 108 needs the call in communication held first, 03|9, before 02|10 answers. Model 105
    // gets the answer alone for the same calls. With the softphone both steps go to it and the
    // sender stays empty.
    const Case cases[] = {
        {"108 holds the call in communication", 108, true, false, {"03|9", "02|10"}, {}},
        {"108 alone", 108, false, false, {"02|10"}, {}},
        {"another model", 105, true, false, {"02|10"}, {}},
        {"softphone", 108, true, true, {}, {"Hold(4)", "Answer()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase(c.pabx, c.zoiper);
        if (c.inCommunication)
            addCall(9, etat::kCommunication, 4);
        const qint32 i = ringing(QStringLiteral("Dupont"), {});
        popup.AffichageCallWindows(i);
        // Set up after the display, so it counts what the answer causes: one unload.
        QSignalSpy unloaded(&popup, &calls::IncomingCallPopup::unloaded);
        popup.Cde_Repondre_Click();
        QStringList sent;
        for (const auto& [opcode, text] : sender.sent()) {
            EXPECT_EQ(opcode, 9998);
            sent << text;
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(softphone.ops, c.ops);
        EXPECT_EQ(unloaded.size(), 1);
        EXPECT_FALSE(popup.loaded());
        EXPECT_FALSE(calls[i].AffichageCom);
        if (c.zoiper) {
            // The call keeps the line that the softphone's answer returned, which ties the table
            // row to the softphone's call.
            EXPECT_EQ(calls[i].IdAppelZoiper, softphone.answerLine);
        }
    }
}

TEST_F(IncomingCallTest, DeflectionsOnlyWhileRingingOrQueued)
{
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    popup.Cde_Secretaire_Click();
    popup.Cde_Messagerie_Click();
    // The state is changed in the table while the pop-up stays open, so each click has to read it
    // afresh. Voice mail is still allowed in the queue, and once in communication both clicks send
    // nothing.
    calls[i].Etat = etat::kQueue;
    popup.Cde_Messagerie_Click();
    calls[i].Etat = etat::kCommunication;
    popup.Cde_Secretaire_Click();
    popup.Cde_Messagerie_Click();
    EXPECT_EQ(sender.frames(), (QStringList{QStringLiteral("999800001509|10|D10|2222|"),
                                            QStringLiteral("999800001015|10|D10|"),
                                            QStringLiteral("999800001015|10|D10|")}));
    // A deflection does not close the pop-up by itself.
    EXPECT_TRUE(popup.loaded());
}

TEST_F(IncomingCallTest, VoiceMailRefusals)
{
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    context.supervision = true;
    popup.Cde_Messagerie_Click();
    // Supervision is switched off again so that the second click gets as far as the check on the
    // voice-mail number. Each refusal asks its own question and sends nothing.
    context.supervision = false;
    context.numeroMessagerie.clear();
    popup.Cde_Messagerie_Click();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(questions.asked, (QStringList{QStringLiteral("Dalvora:Superviseur"),
                                            QStringLiteral("Dalvora:Pas de messagerie")}));
}

TEST_F(IncomingCallTest, SecretaryNumberCannotAddFields)
{
    // The bar and the line end are dropped, leaving 2299. Otherwise 22 would be the secretary's
    // field and 99 an extra one.
    context.posteSecretaire = QStringLiteral("22|99\n");
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    popup.Cde_Secretaire_Click();
    EXPECT_EQ(sender.sent().front().second, QStringLiteral("09|10|D10|2299|"));
}

TEST_F(IncomingCallTest, RedirectAsksForTheRedirectWindow)
{
    QSignalSpy redirect(&popup, &calls::IncomingCallPopup::redirectionRequested);
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    popup.Cde_rediriger_Click();
    ASSERT_EQ(redirect.size(), 1);
    // The signal carries the table index, not the reference 10, and the pop-up stays open while
    // the redirect window is asked for.
    EXPECT_EQ(redirect.front().front().toInt(), i);
    EXPECT_TRUE(popup.loaded());
}

TEST_F(IncomingCallTest, TextSizeAndPositionAreKept)
{
    const struct {
        const char* stored;
        // Sizes 7, 12 and 20 are taken as stored. Values outside the range, such as 6 and 25, and
        // text that is no number give 14.25.
        double size;
    } loads[] = {{"", 14.25}, {"25", 14.25}, {"abc", 14.25}, {"6", 14.25}, {"7", 7}, {"20", 20}, {"12", 12}};
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    for (const auto& l : loads) {
        SCOPED_TRACE(l.stored);
        settings.EcrireParam(kVyl, QStringLiteral("AffCallsize"), QString::fromUtf8(l.stored));
        popup.AffichageCallWindows(i);
        EXPECT_DOUBLE_EQ(popup.fontSize(), l.size);
        // Closes the pop-up so that the next display loads the size again. Unload also writes the
        // position, so the places below have to be stored after this loop.
        popup.Unload();
    }

    settings.EcrireParam(kVyl, QStringLiteral("AffCallsize"), QStringLiteral("7"));
    settings.EcrireParam(kVyl, QStringLiteral("AffCallLeft"), QStringLiteral("1500"));
    // A stored top that is not a number counts as 0.
    settings.EcrireParam(kVyl, QStringLiteral("AffCallTop"), QStringLiteral("abc"));
    popup.AffichageCallWindows(i);
    EXPECT_EQ(popup.left(), 1500);
    EXPECT_EQ(popup.top(), 0);
    // True makes the text smaller and false larger, by 1 each time. At 7 the smaller step changes
    // nothing, and the larger one stores 8 at once, without waiting for Unload.
    popup.LabelTel_DblClick(true);
    EXPECT_DOUBLE_EQ(popup.fontSize(), 7);
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AffCallsize")), QStringLiteral("7"));
    popup.LabelTel_DblClick(false);
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AffCallsize")), QStringLiteral("8"));
    // A move is written to the settings when the pop-up unloads.
    popup.setPosition(3000, 4500);
    popup.Unload();
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AffCallLeft")), QStringLiteral("3000"));
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AffCallTop")), QStringLiteral("4500"));
    EXPECT_FALSE(calls[i].AffichageCom);

    settings.EcrireParam(kVyl, QStringLiteral("AffCallsize"), QStringLiteral("20"));
    popup.AffichageCallWindows(i);
    // 20 is the largest size, so the step up is ignored.
    popup.LabelTel_DblClick(false);
    EXPECT_DOUBLE_EQ(popup.fontSize(), 20);
}

TEST_F(IncomingCallTest, AFirstPopUpOpensAtItsDefaultPlace)
{
    // No place kept yet: the one its window gives, clear of the other windows.
    popup.setDefaultPlace({500, 13360});
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    EXPECT_EQ(popup.left(), 500);
    EXPECT_EQ(popup.top(), 13360);
    // Unloading keeps the place just shown, 500 and 13360. The left value is then overwritten with
    // 0, which must count as a place and not as a missing setting.
    popup.Unload();
    // Once kept, the kept place holds, even a stored 0.
    settings.EcrireParam(kVyl, QStringLiteral("AffCallLeft"), QStringLiteral("0"));
    popup.AffichageCallWindows(i);
    EXPECT_EQ(popup.left(), 0);
    EXPECT_EQ(popup.top(), 13360);
}

TEST_F(IncomingCallTest, CallTableUnloadClosesIt)
{
    // The table does not know the pop-up: when a call is removed it emits this signal, and the
    // connection is what closes the window. It has to be made before SupprimerCom.
    QObject::connect(&calls, &cti::TabCom::incomingCallWindowUnloadRequested, &popup,
                     &calls::IncomingCallPopup::Unload);
    const qint32 i = ringing(QStringLiteral("Dupont"), {});
    popup.AffichageCallWindows(i);
    calls.SupprimerCom(i);
    EXPECT_FALSE(popup.loaded());
}

TEST(PopupLayout, StripEndsUnderTheLastShownButton)
{
    // Widths of the five background pieces. The two zeros belong to the pieces that stretch, one
    // under the label and one under the buttons.
    const std::array<int, 5> pieces{120, 0, 90, 0, 150};
    const QSize label(3000, 345);

    const PopupLayout all = calls::layOutPopup(label, pieces, {true, true, true, true});
    EXPECT_EQ(all.height, 495);
    EXPECT_EQ(all.pieces[0], QRect(0, 0, 120, 545));
    // The label's piece is 10 wider than the label, 3010, so the next one starts at 120 + 3010 =
    // 3130. After its 90 the button strip starts at 3220, and the first button 300 further on, at
    // 3520.
    EXPECT_EQ(all.pieces[1], QRect(120, 0, 3010, 545));
    EXPECT_EQ(all.labelTel, QRect(120, 0, 3000, 345));
    EXPECT_EQ(all.pieces[2], QRect(3130, 0, 90, 545));
    EXPECT_EQ(all.buttonList[0], QRect(3520, 0, 345, 345));
    EXPECT_EQ(all.buttonList[3], QRect(3520 + 3 * 345, 0, 345, 345));
    // 300 and four buttons of 345 make 1680, so the last piece starts at 4900 and the whole width
    // is 5050.
    EXPECT_EQ(all.pieces[3], QRect(3220, 0, 300 + 4 * 345, 545));
    EXPECT_EQ(all.pieces[4].x(), 3220 + 300 + 4 * 345);
    EXPECT_EQ(all.width, 3220 + 300 + 4 * 345 + 150);

    // Answer only: 300 twips and one button after AffCall_3.
    const PopupLayout answer = calls::layOutPopup(label, pieces, {true, false, false, false});
    // The strip shrinks to 645, while the third button keeps its place at 4210, the one it has
    // when shown.
    EXPECT_EQ(answer.pieces[3].width(), 300 + 345);
    EXPECT_EQ(answer.buttonList[2].x(), 3520 + 2 * 345); // placed even when hidden

    // No secretary: the strip ends under the voice-mail button.
    const PopupLayout noSecretary = calls::layOutPopup(label, pieces, {true, true, true, false});
    EXPECT_EQ(noSecretary.pieces[3].width(), 300 + 3 * 345);
}

} // namespace
