// The dial pad, the incoming-call pop-up and the communication window, driven offscreen
// with the mouse and the keyboard.
#include "calls/callcommands.h"
#include "calls/callrows.h"
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/dialpadpanel.h"
#include "history/speeddialstore.h"
#include "calls/failurewatch.h"
#include "calls/incomingcall.h"
#include "calls/numberformat.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "cti/communicationwindow.h"
#include "tests/support/callsfixture.h"
#include "tests/support/scriptedcrmnumbers.h"
#include "tests/callswindows/communicationfixture.h"
#include "tests/support/storedsections.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;

namespace {
using test::kTelephone;

// Drives the call windows as a user would, with synthetic keys and clicks, and checks the frames
// that reach the recording sender. The dial pad tests stack three objects: DialPad holds the
// field's logic, DialPadPanel the tools and FormClavier the widgets, and a number passes from them
// through the Dialler and the NumberFormatter to the sender. The pop-up and the communication
// window are likewise thin windows over logic objects. Calls are put into the shared call table by
// the fixtures, and a window refers to them by the index that this returns.
class CallsWindowsTest : public ::testing::Test, public test::CallsFixture {
protected:
    CallsWindowsTest()
    {
        // This body runs after the members below are built, so the extension is stored when the
        // formatter and the dialler already exist. That works because the formatter reads it at
        // each call.
        softphone.active = false;
        settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    }

    // Members are initialised in the order of declaration: the formatter and the watch must stay
    // above the dialler, which is built from them.
    calls::NumberFormatter formatter{settings, {QStringLiteral("0"), QStringLiteral("33"), QStringLiteral("3651"), 10}};
    calls::CallFailureWatch watch;
    calls::Dialler dialler{settings, logs, durations, formatter, watch, {sender, calls, pabx, context, nullptr}};
    history::SpeedDialStore speedDials{settings};
    test::ScriptedCrmNumbers crmNumbers;
};

// Digits are grouped in pairs while typing, with a blank also behind the last group, even an
// incomplete one. The blanks are for display: the frame carries the number without them and with
// the outside 0 in front.
TEST_F(CallsWindowsTest, DialPadGroupsTypedDigitsAndDialsOnEnter)
{
    calls::DialPad pad(dialler, context, &subscriberList, identity, texts.order());
    calls::DialPadPanel panel({settings, texts, speedDials, pad, dialler, socket, identity, crmNumbers});
    calls::FormClavier window(pad, panel, texts);
    window.showForDialling();
    QLineEdit* field = window.NumTelAppel();

    QTest::keyClicks(field, QStringLiteral("0123456"));
    EXPECT_EQ(field->text(), QStringLiteral("01 23 45 6 "));
    // The caret stands behind the trailing blank: 7 digits and 4 blanks make 11.
    EXPECT_EQ(field->cursorPosition(), 11);
    // Takes away the trailing blank, not the 6: the digits typed next complete 67 and 89.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("789"));
    EXPECT_EQ(field->text(), QStringLiteral("01 23 45 67 89 "));

    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
    EXPECT_FALSE(window.isVisible());
}

// A number starting with * is left ungrouped. Escape works in two steps: with text in the field it
// empties the field, and on an empty field it closes the pad without dialling.
TEST_F(CallsWindowsTest, DialPadKeepsServiceCodesAndEscapes)
{
    calls::DialPad pad(dialler, context, &subscriberList, identity, texts.order());
    calls::DialPadPanel panel({settings, texts, speedDials, pad, dialler, socket, identity, crmNumbers});
    calls::FormClavier window(pad, panel, texts);
    window.showForDialling();
    QLineEdit* field = window.NumTelAppel();

    QTest::keyClicks(field, QStringLiteral("*31#0123456789"));
    EXPECT_EQ(field->text(), QStringLiteral("*31#0123456789"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(window.isVisible());
    QTest::keyClicks(field, QStringLiteral("+1212555"));
    // The + does not count as half of a pair: +12, 12, 55, then the single 5.
    EXPECT_EQ(field->text(), QStringLiteral("+12 12 55 5 "));
    QTest::keyClick(field, Qt::Key_Escape);
    // The first Escape emptied the field; this second one finds it empty and hides the window.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(sender.sent().empty());
}

// Letters in the field search the colleagues and open the board, digits dial. The test plays the
// board's part itself: it receives the pad's request for a call and then calls release().
TEST_F(CallsWindowsTest, DialPadButtonsAndColleagueBoard)
{
    context.protocoleTexte = true;
    // The two entries match "dup" through different names, the first by Dupont and the second by
    // Dupuis, so the search has to cover both name fields.
    subscriberList.list = {{QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("4002"), false},
                    {QStringLiteral("Martin"), QStringLiteral("Dupuis"), QStringLiteral("4003"), false}};
    calls::DialPad pad(dialler, context, &subscriberList, identity, texts.order());
    calls::DialPadPanel panel({settings, texts, speedDials, pad, dialler, socket, identity, crmNumbers});
    calls::FormClavier window(pad, panel, texts);
    window.showForDialling();
    QLineEdit* field = window.NumTelAppel();

    // The spies must be connected before the first key, since a spy does not see earlier signals.
    QSignalSpy boards(&pad, &calls::DialPad::boardChanged);
    QSignalSpy callAgent(&pad, &calls::DialPad::callAgentRequested);
    QTest::keyClicks(field, QStringLiteral("dup"));
    ASSERT_TRUE(pad.boardOpen());
    EXPECT_EQ(pad.board().size(), 2u);
    QTest::keyClicks(field, QStringLiteral("ui"));
    ASSERT_EQ(pad.board().size(), 1u);
    // Five keys were typed but three changes announced.
    EXPECT_EQ(boards.size(), 3);
    // With one colleague the call button hands the call to the board, which releases the pad.
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("CdeGoAppel")), Qt::LeftButton);
    EXPECT_EQ(callAgent.size(), 1);
    EXPECT_TRUE(sender.sent().empty());
    // Until this call the pad keeps its text and its board; release() empties the field, closes
    // the board and hides the window.
    pad.release();
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(pad.boardOpen());

    // A number dials from the call button; redial shows and dials it again.
    window.showForDialling();
    QTest::keyClicks(field, QStringLiteral("4003"));
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("CdeGoAppel")), Qt::LeftButton);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000701|4003")});
    // Empties the record, so that the comparison below sees the frame of the redial alone.
    sender.clear();
    window.showForDialling();
    // One click on redial both fills the field and sends; the call button is not needed.
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ImgBis")), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("4003"));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000701|4003")});
}

// Takes the pop-up from its first call to the answer. The value returned by addCall is the place
// in the call table, used to fill in the number and to show the call, while the frames carry the
// reference 10 given to addCall.
TEST_F(CallsWindowsTest, PopupShowsTheCallerAndItsButtons)
{
    // Both values are set before the call is shown; with them the third button is visible.
    context.redirection = true;
    context.numeroMessagerie = QStringLiteral("800");
    calls::IncomingCallPopup popup(settings, texts, questions, {sender, calls, pabx, context, &softphone, &subscriberList});
    calls::FrmCall window(popup, texts);
    // Until the first call the pop-up holds no widgets.
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    const qint32 i = addCall(10, etat::kSonnerie, 0, QStringLiteral("D10"));
    calls[i].Numero = QStringLiteral("0123456789");
    popup.AffichageCallWindows(i);

    ASSERT_TRUE(window.isVisible());
    // The pop-up groups the number in pairs like the dial pad, but with a blank in front as well.
    EXPECT_EQ(window.LabelTel()->text(), QStringLiteral(" 01 23 45 67 89 "));
    EXPECT_EQ(window.LabelTel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(window.toolButton(0)->isVisible());
    EXPECT_TRUE(window.toolButton(1)->isVisible());
    EXPECT_TRUE(window.toolButton(2)->isVisible());
    EXPECT_FALSE(window.toolButton(3)->isVisible());

    // The strip: buttons square and as tall as the caller line, side by side after the
    // gap, and AffCall_4 ending under the last shown button.
    const int h = window.LabelTel()->height();
    EXPECT_EQ(window.toolButton(0)->size(), QSize(h, h));
    EXPECT_EQ(window.toolButton(1)->x(), window.toolButton(0)->x() + h);
    EXPECT_EQ(window.toolButton(0)->x(), window.piece(3)->x() + 20);
    EXPECT_EQ(window.piece(3)->x() + window.piece(3)->width(), window.toolButton(2)->x() + h);
    EXPECT_EQ(window.piece(4)->x(), window.piece(3)->x() + window.piece(3)->width());
    EXPECT_EQ(window.width(), window.piece(4)->x() + window.piece(4)->width());
    EXPECT_EQ(window.height(), h + 10);

    QTest::mouseClick(window.toolButton(2), Qt::LeftButton);
    // The device D10 given to addCall follows the call's reference in this frame.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001015|10|D10|")});
    QTest::mouseClick(window.toolButton(0), Qt::LeftButton);
    // The record was not cleared, so the newest frame is compared. This click also hides the
    // window, so it has to come last.
    EXPECT_EQ(sender.frames().last(), QStringLiteral("999800000502|10"));
    EXPECT_FALSE(window.isVisible());
}

// A double click with the right button on the caller line changes its font size, and the strip's
// buttons must follow the line's new height.
TEST_F(CallsWindowsTest, PopupTextSizeByDoubleClick)
{
    calls::IncomingCallPopup popup(settings, texts, questions, {sender, calls, pabx, context, &softphone, &subscriberList});
    calls::FrmCall window(popup, texts);
    const qint32 i = addCall(10, etat::kSonnerie);
    // The text has markup in it; the pop-up takes a caption here, where the test above gives a
    // number.
    calls[i].Texte = QStringLiteral("Dupont <b>x</b>");
    popup.AffichageCallWindows(i);
    const int before = window.LabelTel()->height();
    QTest::mouseDClick(window.LabelTel(), Qt::RightButton);
    EXPECT_DOUBLE_EQ(window.LabelTel()->font().pointSizeF(), 15.25);
    // Not strictly greater: the line may keep its height if the larger font still fits.
    EXPECT_GE(window.LabelTel()->height(), before);
    EXPECT_EQ(window.toolButton(0)->height(), window.LabelTel()->height());
}

class CommunicationWindowTest : public ::testing::Test, public test::CommunicationFixture {};

// Follows the selection through both of its displays, the label rows and the tree view, and checks
// that an action goes to the selected call. Rows count from 1, while a and b are places in the
// call table.
TEST_F(CommunicationWindowTest, ListsCallsInRowsAndSendsTheSelectedButton)
{
    calls::FormAppelSortantCsta window({communication.ListView1(), labels, rows, frame, texts}, dispatcher);
    window.show();

    const qint32 a = addListedCall(10, etat::kCommunication, QStringLiteral("Call A"));
    const qint32 b = addListedCall(11, etat::kSonnerie, QStringLiteral("Call B"));
    ASSERT_EQ(window.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(window.CallRef(1)->text(), QStringLiteral("Call A"));
    EXPECT_EQ(window.CallRef(2)->text(), QStringLiteral("Call B"));
    EXPECT_TRUE(window.CallRef(2)->isVisible());
    EXPECT_TRUE(window.TimeCallRef(2)->isVisible());
    EXPECT_FALSE(window.CallRef(3)->isVisible());

    // Nothing selected: a button sends nothing.
    window.setAction(0, QStringLiteral("05"), QStringLiteral("Raccrocher"), QStringLiteral("Fin"));
    // The button has a code but there is no selected call to apply it to, so the click ends
    // without a frame.
    QTest::mouseClick(window.CdeAction(0), Qt::LeftButton);
    EXPECT_TRUE(sender.sent().empty());
    // The caption is drawn once, by the label.
    EXPECT_TRUE(window.CdeAction(0)->text().isEmpty());

    QTest::mouseClick(window.CallRef(2), Qt::LeftButton);
    EXPECT_EQ(rows.selection(), b);
    window.setAction(0, QStringLiteral("02"), QStringLiteral("Répondre"), QStringLiteral("Rép"));
    EXPECT_EQ(window.LabAction(0)->text(), QStringLiteral("Rép"));
    // The caption lies over the button, so a click on the label has to work like one on the
    // button. The action code 02 ends the command and 11 is the reference given for call B.
    QTest::mouseClick(window.LabAction(0), Qt::LeftButton);
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800000502|11")});

    // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not to
    // the tree itself.
    const QRect first = window.ListView1()->visualItemRect(window.ListView1()->topLevelItem(0));
    QTest::mouseClick(window.ListView1()->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(rows.selection(), a);

    // Call A is selected, yet the double click answers B: the stored reference counts here, not
    // the selection. It is used up by the answer and returns to 0.
    window.setRefComAnswer(b);
    QTest::mouseDClick(window.Select_Call(), Qt::LeftButton);
    EXPECT_EQ(sender.frames().last(), QStringLiteral("999800000502|11"));
    EXPECT_EQ(window.refComAnswer(), 0);
    window.hideActions();
    EXPECT_FALSE(window.CdeAction(0)->isVisible());
}

// The view's rows follow the list through every change: a row taken out of the middle, a new
// caption, a selection moved or dropped.
TEST_F(CommunicationWindowTest, TheListsRowsFollowEachChangeOfTheCallList)
{
    // The window is never shown here: the view has to follow the list's changes even while hidden.
    calls::FormAppelSortantCsta window({communication.ListView1(), labels, rows, frame, texts}, dispatcher);
    cti::CommunicationList& list = communication.ListView1();
    addListedCall(10, etat::kCommunication, QStringLiteral("Call A"));
    const qint32 b = addListedCall(11, etat::kSonnerie, QStringLiteral("Call B"));
    const qint32 c = addListedCall(12, etat::kSonnerie, QStringLiteral("Call C"));
    QTreeWidget* view = window.ListView1();
    // Joins a row's caption and the call index kept in its user data, so a row that took the wrong
    // call's data would be noticed.
    const auto shown = [&] {
        QStringList out;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            out << view->topLevelItem(i)->text(0) + QLatin1Char('/')
                       + view->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return out;
    };
    // Adds 1 to the view's row, which counts from 0, to compare it with the list's numbering from
    // 1.
    const auto selectedRows = [&] {
        QList<int> out;
        for (QTreeWidgetItem* item : view->selectedItems())
            out << view->indexOfTopLevelItem(item) + 1;
        return out;
    };
    list.select(3);
    EXPECT_EQ(selectedRows(), QList<int>{3});

    // B and C move up to rows 1 and 2 but keep their own call indexes.
    list.remove(1);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Call B/%1").arg(b), QStringLiteral("Call C/%1").arg(c)}));
    list.setText(1, QStringLiteral("Call B held"));
    EXPECT_EQ(view->topLevelItem(0)->text(0), QStringLiteral("Call B held"));
    list.select(1);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    // The view's current item is kept in step too; it is separate from the selection in Qt.
    EXPECT_EQ(view->currentItem(), view->topLevelItem(0));
    list.clear();
    EXPECT_EQ(view->topLevelItemCount(), 0);
    // A row added after clear() must not inherit the earlier selection or current item.
    addListedCall(13, etat::kSonnerie, QStringLiteral("Call D"));
    EXPECT_EQ(view->topLevelItemCount(), 1);
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_EQ(view->currentItem(), nullptr);
}

} // namespace
