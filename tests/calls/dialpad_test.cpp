// The dial pad's logic: grouping, dialling, redial, the keys and dial-by-name.
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kTelephone;

// Drives the dial pad without its window: text goes in through edit with a caret position, and the
// tests read back the grouped field, the board of colleagues and the pad's signals. Dialling
// passes through a real Dialler to the fake sender, so a test can follow a number from the keys to
// the frame. The board depends on context.protocoleTexte, which a test sets before it types.
// Redial depends on the number the Dialler kept from an earlier dial.
class DialPadTest : public ::testing::Test, public test::CallsFixture {
protected:
    DialPadTest()
    {
        // The user's own number is 4001, which keeps the entry Dupré off the board although its
        // name matches "dup".
        identity.setNameBv(QStringLiteral("4001"));
        // Dupuis is a first name, so it tests the match on the second field. The entry flagged
        // true is left off the board, and Adam stands last so that a sorted board differs from the
        // list.
        subscriberList.list = {
            {QStringLiteral("Dupont"), QStringLiteral("Jean"), QStringLiteral("4002"), false},
            {QStringLiteral("Martin"), QStringLiteral("Dupuis"), QStringLiteral("4003"), false},
            {QStringLiteral("Durand"), QStringLiteral("Anne"), QStringLiteral("4004"), false},
            {QStringLiteral("Dupré"), QStringLiteral("Self"), QStringLiteral("4001"), false},
            {QStringLiteral("Dupond"), QStringLiteral("Virtuel"), QStringLiteral("4005"), true},
            {QStringLiteral("Adam"), QStringLiteral("Paul"), QStringLiteral("4006"), false},
        };
    }

    // Types text one character at a time at the end of the field, as the keyboard does.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            // The new character joins the field as the pad left it, with any space that grouping
            // has put at the end. The caret is passed at the end because grouping depends on it.
            const QString next = pad.NumTelAppel() + c;
            pad.edit(next, int(next.size()));
        }
    }
    void backspace()
    {
        // Takes off one character, which after grouping is the trailing space and not a digit.
        const QString next = pad.NumTelAppel().chopped(1);
        pad.edit(next, int(next.size()));
    }
    QStringList boardNames() const
    {
        QStringList out;
        for (const calls::ColleagueEntry& c : pad.board())
            out << c.nameText;
        return out;
    }

    calls::NumberFormatter formatter{settings, {QStringLiteral("0"), QStringLiteral("33"), QStringLiteral("3651"), 10}};
    calls::CallFailureWatch watch;
    // Members are built in the order they are declared: the dialler needs the formatter and the
    // watch above it, and the pad needs the dialler. The null pointer means no softphone, so
    // numbers go to the sender.
    calls::Dialler dialler{settings, logs, durations, formatter, watch, {sender, calls, pabx, context, nullptr}};
    calls::DialPad pad{dialler, context, &subscriberList, identity, texts.order()};
};

TEST_F(DialPadTest, GroupsDigitsAsTyped)
{
    type(QStringLiteral("0123456"));
    // The seventh digit brings the pairs and a space at the end: seven digits, three spaces
    // between and one after make the caret 11.
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 6 "));
    EXPECT_EQ(pad.caret(), 11);
    // Removing the trailing space leaves seven digits, and the pad must not put the space straight
    // back, or backspace could not get past it.
    backspace();
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 6"));
    type(QStringLiteral("7"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 67 "));
    type(QStringLiteral("89"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 67 89 "));
}

TEST_F(DialPadTest, KeepsStarHashAndPlus)
{
    type(QStringLiteral("*31#0123456789"));
    // Ten digits follow the hash, yet nothing is grouped once the text holds a star or a hash. A
    // leading plus does not prevent grouping and stays with the first pair.
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("*31#0123456789"));
    pad.clear();
    type(QStringLiteral("+12345678"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("+12 34 56 78 "));
    pad.clear();
    type(QStringLiteral("0123,45"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("0123,45"));
}

TEST_F(DialPadTest, PreviousDigitCountOutlivesAClear)
{
    type(QStringLiteral("12345678"));
    pad.clear();
    type(QStringLiteral("123456"));
    // Six digits stay as typed even though the field held eight before the clear. The seventh
    // starts the pairs again.
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("123456"));
    type(QStringLiteral("7"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("12 34 56 7 "));
}

TEST_F(DialPadTest, NoGroupingAwayFromTheEnd)
{
    // With the caret after the second character the text stays as it is, so a correction in the
    // middle is not shifted by new spaces. The same text typed at the end becomes "01 23 45 6 ".
    pad.edit(QStringLiteral("0123456"), 2);
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("0123456"));
}

TEST_F(DialPadTest, DialsTheFieldAsShownAndHides)
{
    settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    QSignalSpy hides(&pad, &calls::DialPad::hideRequested);
    type(QStringLiteral("0123456789"));
    ASSERT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 67 89 "));
    pad.dial();
    // The dialler receives the field with its trailing space and keeps it so. The spaces go when
    // the frame's number is made.
    EXPECT_EQ(dialler.DernierNumero(), QStringLiteral("01 23 45 67 89 "));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
    EXPECT_EQ(hides.size(), 1);
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 67 89 "));

    // Redial sends the same number again; with an empty field the dial does nothing.
    sender.clear();
    // Clearing empties the field but not the dialler's last number, from which redial fills the
    // field again. Dialling the empty field must not hide the pad, so the count stays at 1 until
    // the redial.
    pad.clear();
    pad.dial();
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(hides.size(), 1);
    pad.redial();
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("01 23 45 67 89 "));
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00123456789")});
    EXPECT_EQ(hides.size(), 2);
}

TEST_F(DialPadTest, RedialWithNoNumberOnlyHides)
{
    QSignalSpy hides(&pad, &calls::DialPad::hideRequested);
    pad.redial();
    EXPECT_EQ(hides.size(), 1);
    EXPECT_TRUE(sender.sent().empty());
}

TEST_F(DialPadTest, EscapeClearsThenHides)
{
    QSignalSpy hides(&pad, &calls::DialPad::hideRequested);
    type(QStringLiteral("12"));
    // The first escape empties the field and keeps the pad open. The second finds it empty and
    // hides the pad.
    pad.escape();
    EXPECT_TRUE(pad.NumTelAppel().isEmpty());
    EXPECT_EQ(hides.size(), 0);
    pad.escape();
    EXPECT_EQ(hides.size(), 1);
}

TEST_F(DialPadTest, DialByNameListsColleagues)
{
    context.protocoleTexte = true;
    type(QStringLiteral("dup"));
    ASSERT_TRUE(pad.boardOpen());
    // The fragment matches a surname or a first name whatever its case. Dupré, the user's own
    // entry, and the flagged Dupond are missing.
    EXPECT_EQ(boardNames(), (QStringList{QStringLiteral("Dupont Jean"), QStringLiteral("Martin Dupuis")}));
    EXPECT_EQ(pad.board()[0].numberValue, QStringLiteral("4002"));

    pad.clear();
    // Three stars list everyone who may appear on the board, here four of the six entries.
    type(QStringLiteral("***"));
    EXPECT_EQ(boardNames(), (QStringList{QStringLiteral("Adam Paul"), QStringLiteral("Dupont Jean"),
                                         QStringLiteral("Durand Anne"), QStringLiteral("Martin Dupuis")}));
    // Nothing matching opens no board.
    pad.clear();
    type(QStringLiteral("zzz"));
    EXPECT_FALSE(pad.boardOpen());
}

// The board lists names in the order of the dictionary's language: accented capitals among
// their letters, a small particle by its letter, none after "Z".
TEST_F(DialPadTest, TheBoardSortsNamesAsTheLanguageOrdersThem)
{
    context.protocoleTexte = true;
    // The list is replaced after the pad was built, so the pad has to read it when text is typed
    // and not keep a copy from its construction.
    subscriberList.list = {{QStringLiteral("Zoé"), QStringLiteral("Blanc"), QStringLiteral("4010"), false},
                           {QStringLiteral("Étienne"), QStringLiteral("Marc"), QStringLiteral("4011"), false},
                           {QStringLiteral("de la Tour"), QStringLiteral("Anne"), QStringLiteral("4012"), false},
                           {QStringLiteral("Émilie"), QStringLiteral("Roux"), QStringLiteral("4013"), false},
                           {QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("4014"), false},
                           {QStringLiteral("Yves"), QStringLiteral("Noir"), QStringLiteral("4015"), false}};
    type(QStringLiteral("***"));
    // Comparing character codes would give another order: É (U+00C9) and the small d (U+0064) both
    // come after Z (U+005A). Here "de la Tour" precedes "Durand" and the two É names stand between
    // D and Y.
    EXPECT_EQ(boardNames(), (QStringList{"de la Tour Anne", "Durand Paul", "Émilie Roux", "Étienne Marc", "Yves Noir",
                                         "Zoé Blanc"}));
}

TEST_F(DialPadTest, BoardClosesOnShortOrNumericText)
{
    context.protocoleTexte = true;
    // Two characters are too few for a board, and a leading digit makes the text a number even
    // with "dup" after it.
    for (const QString& text : {QStringLiteral("du"), QStringLiteral("1dup")}) {
        pad.clear();
        type(QStringLiteral("dup"));
        ASSERT_TRUE(pad.boardOpen());
        pad.edit(text, int(text.size()));
        EXPECT_FALSE(pad.boardOpen()) << text.toStdString();
    }
    // A text that no longer matches anyone closes the open board.
    pad.clear();
    type(QStringLiteral("dup"));
    QSignalSpy boards(&pad, &calls::DialPad::boardChanged);
    // The spy starts with the board open. The first z closes it, and the second finds it closed
    // and must signal nothing, hence one change for two keys.
    type(QStringLiteral("zz"));
    EXPECT_FALSE(pad.boardOpen());
    EXPECT_TRUE(pad.board().empty());
    EXPECT_EQ(boards.size(), 1);
}

TEST_F(DialPadTest, NoBoardWithTheNumericProtocol)
{
    type(QStringLiteral("dup"));
    EXPECT_FALSE(pad.boardOpen());
}

TEST_F(DialPadTest, EnterWithOneColleagueCallsIt)
{
    context.protocoleTexte = true;
    QSignalSpy hides(&pad, &calls::DialPad::hideRequested);
    QSignalSpy focus(&pad, &calls::DialPad::boardFocusRequested);
    type(QStringLiteral("dup"));
    // With two colleagues listed, enter cannot choose between them, so it asks for the focus to go
    // to the board and dials nothing.
    pad.enter();
    EXPECT_EQ(focus.size(), 1);
    EXPECT_TRUE(sender.sent().empty());

    QSignalSpy callAgent(&pad, &calls::DialPad::callAgentRequested);
    type(QStringLiteral("ont"));
    ASSERT_EQ(pad.board().size(), 1u);
    // "dupont" leaves one colleague. The pad signals the request and sends nothing itself, and it
    // stays shown until release is called, since hides counts one for the whole test.
    pad.enter();
    EXPECT_EQ(callAgent.size(), 1);
    EXPECT_TRUE(sender.sent().empty());
    // The board's call releases the pad: field emptied, board closed, pad hidden.
    pad.release();
    EXPECT_TRUE(pad.NumTelAppel().isEmpty());
    EXPECT_FALSE(pad.boardOpen());
    EXPECT_EQ(hides.size(), 1);
}

TEST_F(DialPadTest, ABoardThatClosedItselfIsListedAfresh)
{
    context.protocoleTexte = true;
    type(QStringLiteral("dup"));
    // Tells the pad that its board was closed from outside. Without it the pad would go on
    // counting the board as open.
    pad.boardClosed();
    EXPECT_FALSE(pad.boardOpen());
    QSignalSpy boards(&pad, &calls::DialPad::boardChanged);
    type(QStringLiteral("o"));
    ASSERT_EQ(boards.size(), 1);
    EXPECT_TRUE(pad.boardOpen());
    EXPECT_EQ(boardNames(), QStringList{QStringLiteral("Dupont Jean")});
}

TEST_F(DialPadTest, CallButtonWithSeveralColleaguesDialsTheFragment)
{
    context.protocoleTexte = true;
    QSignalSpy results(&watch, &calls::CallFailureWatch::resultatAppel);
    type(QStringLiteral("dup"));
    // Unlike enter, dial passes the text to the dialler whatever the board shows. "dup" has no
    // digit, so the failure comes at once and nothing is sent.
    pad.dial();
    EXPECT_EQ(dialler.DernierNumero(), QStringLiteral("dup"));
    EXPECT_TRUE(sender.sent().empty());
    EXPECT_EQ(results.size(), 1);
    EXPECT_FALSE(pad.boardOpen());
}

} // namespace
