// The chat windows: a colleague's text shows as plain text in a window of its own, Enter sends
// the typing box and Shift+Enter breaks the line, the box keeps its text without the link, the
// window's close frees its slot and keeps its place; the supervisor list and conversation show
// beside the call window, prefilled with the call, and lock when the supervisor ends. Under
// Xvfb, both conversation windows are grabbed from the screen and saved.
#include "chatfixture.h"

#include "platform/twips.h"
#include "supervision/windows/chatwindow.h"
#include "supervision/windows/chatwindows.h"
#include "supervision/windows/listsupwindow.h"
#include "tests/support/screenshot.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The members build in declaration order: the chats in t and the call window exist before windows
// takes references to them. They are destroyed in reverse, so the window layer goes first, while
// the chats and the settings it still needs are alive.
struct Windows {
    Windows() : windows(t.agents, t.supervisors, {t.f.foundation.settings, t.f.foundation.texts, callWindow})
    {
        // The top at 500 leaves room on the screen above the call window, where the supervisor
        // conversation is expected to stand.
        callWindow.setGeometry(300, 500, 400, 150);
    }
    // A null result means that the slot has no window. The tests rely on this after a close, so a
    // pointer taken earlier must not be used once its window has been closed.
    supervision::ChatWindow* vyl(int slot) { return windows.FormChatVYL(slot); }
    supervision::ChatWindow* sup(int slot) { return windows.FormChatSUP(slot); }
    QString setting(const QString& section, const QString& key) const
    {
        return t.f.foundation.settings.LireParam(section, key);
    }
    // The conversation box's lines.
    static QStringList lines(const supervision::ChatWindow& w)
    {
        return w.conversation().toPlainText().split(QLatin1Char('\n'));
    }
    // The character format where that text starts in the conversation box.
    static QTextCharFormat formatOf(const supervision::ChatWindow& w, const QString& text)
    {
        QTextCursor c = w.conversation().document()->find(text);
        // charFormat() describes the character before the cursor, so the position goes one past
        // the start of the match to read its first character. At the start itself it would give
        // the format of whatever precedes the text.
        c.setPosition(c.selectionStart() + 1);
        return c.charFormat();
    }
    // Types at the cursor of the box, then presses Return with the given modifier. Without a
    // modifier the Return sends; with Shift it leaves a line break, so a second call continues the
    // same message.
    void type(supervision::ChatWindow& w, const QString& text, Qt::KeyboardModifiers end = Qt::NoModifier)
    {
        QTest::keyClicks(&w.typingBox(), text);
        QTest::keyClick(&w.typingBox(), Qt::Key_Return, end);
    }

    test::ChatFixture t;
    QWidget callWindow;
    supervision::ChatWindows windows;
};

TEST(ChatWindows, AColleaguesTextShowsAsPlainTextAndEnterSendsTheAnswer)
{
    Windows w;
    // receive() cuts off the word chatVyl and passes the rest to the keywords. The sender 2042 is
    // in the fixture's subscriber list, which is how the title and the header can show Martin Anne
    // instead of the number.
    w.t.receive(QStringLiteral("chatVyl|2042|<b>x</b>\nsecond|"));
    supervision::ChatWindow* chat = w.vyl(1);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->title().text(), "Discussion avec Martin Anne");
    const QStringList lines = Windows::lines(*chat);
    // One header line and two text lines are the minimum; the assertion stops the test before the
    // indexes below could run past the list.
    ASSERT_GE(lines.size(), 3);
    // Only the end of the header is compared, so whatever stands before the three spaces is left
    // open.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("   Martin Anne"))) << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], "<b>x</b>") << "received markup shows as typed";
    EXPECT_EQ(lines[2], "second");
    EXPECT_TRUE(Windows::formatOf(*chat, QStringLiteral("Martin")).font().bold());
    EXPECT_EQ(Windows::formatOf(*chat, QStringLiteral("second")).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(Windows::formatOf(*chat, QStringLiteral("second")).font().italic());

    // After this call the box holds "first" and a line break. The next call adds "next" and sends
    // both lines as one message, which is why the frame below carries "first\nnext" in a single
    // field.
    w.type(*chat, QStringLiteral("first"), Qt::ShiftModifier);
    EXPECT_TRUE(w.t.frames().isEmpty()) << "Shift+Enter only breaks the line";
    w.type(*chat, QStringLiteral("next"));
    // The frame has opcode 8001, then the addressee 2042, the keyword, the sender 105 set by the
    // chat fixture, and the text.
    EXPECT_EQ(w.t.frames(), QStringList({"8001:2042|chatVyl|105|first\nnext|"}));
    EXPECT_TRUE(chat->typingBox().toPlainText().isEmpty());
    EXPECT_EQ(Windows::formatOf(*chat, QStringLiteral("next")).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(Windows::lines(*chat).contains(QStringLiteral("first")));
}

TEST(ChatWindows, WithoutTheLinkTheTypedTextStaysInTheBox)
{
    Windows w;
    // The call returns the slot it took, counted from 1. The number 201 has no entry in the
    // subscriber list, and the conversation opens all the same.
    ASSERT_EQ(w.t.agents.OuvrirChatVyl(QStringLiteral("201"), false), 1);
    // A null sink in the holder stands for the lost link. The sink object itself stays alive, so
    // putting its address back below restores the link.
    w.t.f.holder.sink = nullptr;
    w.type(*w.vyl(1), QStringLiteral("Tu es la ?"));
    EXPECT_EQ(w.vyl(1)->typingBox().toPlainText(), "Tu es la ?");
    w.t.f.holder.sink = &w.t.f.sink;
    // Nothing is typed again: the button sends the text that the failed attempt left in the box.
    // The single frame also proves that the first attempt was not queued and sent later.
    QTest::mouseClick(&w.vyl(1)->sendButton(), Qt::LeftButton);
    EXPECT_EQ(w.t.frames(), QStringList({"8001:201|chatVyl|105|Tu es la ?|"}));
}

TEST(ChatWindows, AQuestionPrefixIsUnderlinedAndTheWindowOpensAtTheTopRight)
{
    Windows w;
    // The second argument asks for the question prefix, which fills the typing box before the user
    // types.
    ASSERT_EQ(w.t.agents.OuvrirChatVyl(QStringLiteral("2043"), true), 1);
    supervision::ChatWindow& chat = *w.vyl(1);
    EXPECT_EQ(chat.typingBox().toPlainText(), "Question : ");
    QTextCursor c(chat.typingBox().document());
    // Position 1 reads the format of the "Q". Position 10 reads the colon, since "Question" takes
    // characters 0 to 7 and the space is character 8. The underline must therefore end before the
    // colon.
    c.setPosition(1);
    EXPECT_TRUE(c.charFormat().fontUnderline());
    c.setPosition(10);
    EXPECT_FALSE(c.charFormat().fontUnderline());
    // First use: the load wrote its default place.
    EXPECT_EQ(w.setting(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Top")), "0");
    const QRect screen = chat.screen()->availableGeometry();
    // Widths are converted with the vertical DPI, here and in the expected value below, because
    // the comparison is on exact strings and another DPI could round differently.
    const int screenTwips = platform::pixelsToTwips(screen.width(), chat.logicalDpiY());
    EXPECT_EQ(w.setting(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Left")),
              QString::number(screenTwips - (platform::pixelsToTwips(chat.width(), chat.logicalDpiY()) + 1000)));
    // The stored Left counts 1000 twips more than the window's width, yet the window itself must
    // end exactly at the right edge of the available screen. The two are therefore checked
    // separately.
    EXPECT_EQ(chat.frameGeometry().right(), screen.right());
}

TEST(ChatWindows, ClosingAWindowFreesItsSlotAndKeepsItsPlace)
{
    Windows w;
    ASSERT_EQ(w.t.agents.OuvrirChatVyl(QStringLiteral("201"), false), 1);
    ASSERT_EQ(w.t.agents.OuvrirChatVyl(QStringLiteral("202"), false), 2);
    // At 96 DPI a pixel is 15 twips, so 150 across and 300 down must be stored as Left 2250 and
    // Top 4500. The expected strings below hold for that DPI only.
    w.vyl(1)->move(150, 300);
    QTest::mouseClick(&w.vyl(1)->quitButton(), Qt::LeftButton);
    EXPECT_TRUE(w.vyl(1) == nullptr);
    // The window and the chat's record are two separate states. Both must be released, or the slot
    // would stay taken without a window.
    EXPECT_FALSE(w.t.agents.record(1).EnCours);
    EXPECT_EQ(w.setting(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Left")), "2250");
    EXPECT_EQ(w.setting(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Top")), "4500");
    EXPECT_TRUE(w.t.frames().isEmpty()) << "nothing is sent to the colleague";
    // Slot 2 is still held by 202, so the reopened conversation with 201 must land in slot 1.
    w.t.receive(QStringLiteral("chatVyl|201|Re|"));
    EXPECT_NE(w.vyl(1), nullptr) << "the colleague's next text opens the lowest free slot";
}

TEST(ChatWindows, TheSupervisorListAndConversationShowBesideTheCallWindow)
{
    Windows w;
    const qint32 call = w.t.f.addCall(3, 4711, QStringLiteral("0102030405"));
    // addCall() fills Texte with "Client " and the number. It is replaced by the bare number here,
    // because the prefilled question adds its own "Client : " label and the test compares the
    // whole text.
    w.t.f.calls[call].Texte = QStringLiteral("0102030405");
    w.t.f.calls[call].NomACD = QStringLiteral("Ventes");
    // The call is selected before the conversation opens, since its number and its NomACD make up
    // the prefilled text.
    w.t.selection.selected = call;
    w.t.supervisors.requestList();
    supervision::ListSupWindow* list = w.windows.FormListSUP();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The message gives the count, then three fields for each supervisor: two texts shown as
    // "Dupont - Chef", and a number that goes back in the frames, 12 for Leroy.
    w.t.receive(QStringLiteral("liste_supto_vyl|3|Dupont|Chef|7|Leroy|Adjoint|12|Petit|Resp|9|"));
    ASSERT_EQ(list->ListSup().count(), 3);
    EXPECT_EQ(list->ListSup().item(0)->text(), "Dupont - Chef");
    // Row 1 is current without a click, so OK alone picks Leroy.
    EXPECT_EQ(list->ListSup().currentRow(), 1);
    QTest::mouseClick(&list->okButton(), Qt::LeftButton);
    // The list has exactly one element, so asking for the supervisors must not have recorded a
    // frame of its own.
    EXPECT_EQ(w.t.frames(), QStringList({"9992:open_chat|105|Leroy|12|"}));
    EXPECT_TRUE(w.windows.FormListSUP() == nullptr);

    supervision::ChatWindow* chat = w.sup(1);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->title().text(), "Discussion avec Leroy");
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first row
    // below it, which must be the call window's top.
    EXPECT_EQ(chat->frameGeometry().bottom() + 1, w.callWindow.frameGeometry().top()) << "just above the call window";
    EXPECT_EQ(chat->typingBox().toPlainText(), " Client : 0102030405   GC : Ventes\n Question : ");

    // The prefilled lines are removed first; otherwise they would be sent along with "Aide".
    chat->typingBox().clear();
    w.type(*chat, QStringLiteral("Aide"));
    EXPECT_EQ(w.t.frames().last(), "9992:chat_to_sup|105|Leroy|12|Aide|");
    w.t.receive(QStringLiteral("sup_chat_tovyl|12|Leroy|J'arrive|"));
    EXPECT_TRUE(Windows::lines(*chat).contains(QStringLiteral("J'arrive")));
    // The supervisor's close locks the window but leaves it open with its text, so the agent can
    // still read it. The slot is freed only by the close further down.
    w.t.receive(QStringLiteral("close_chat|12|Leroy||"));
    EXPECT_FALSE(chat->typingBox().isEnabled());
    EXPECT_FALSE(chat->sendButton().isEnabled());
    EXPECT_TRUE(Windows::lines(*chat).contains(QStringLiteral(" Discussion close")));

    // Program exit closes it.
    w.t.supervisors.closeAll();
    EXPECT_TRUE(w.sup(1) == nullptr);
    EXPECT_FALSE(w.t.supervisors.record(1).EnCours);
    EXPECT_EQ(w.setting(QStringLiteral("WIN_CHATSUP"), QStringLiteral("Top")).isEmpty(), false);
}

TEST(ChatWindows, AnEmptySupervisorListCannotBeUsedAndItsCloseKeepsItsHeight)
{
    Windows w;
    w.t.supervisors.requestList();
    w.t.receive(QStringLiteral("liste_supto_vyl|0|"));
    supervision::ListSupWindow* list = w.windows.FormListSUP();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ListSup().count(), 1);
    // A count of 0 still gives one row, which holds the notice. The list and OK are disabled so
    // that this row cannot be chosen as a supervisor.
    EXPECT_EQ(list->ListSup().item(0)->text(), "Aucun superviseur");
    EXPECT_FALSE(list->ListSup().isEnabled());
    EXPECT_FALSE(list->okButton().isEnabled());
    QTest::mouseClick(&list->quitButton(), Qt::LeftButton);
    EXPECT_TRUE(w.windows.FormListSUP() == nullptr);
    // Closing the list must also end the wait for it, not just remove the window.
    EXPECT_FALSE(w.t.supervisors.listWaiting());
    EXPECT_FALSE(w.setting(QStringLiteral("FORM_LIST_SUP"), QStringLiteral("Height")).isEmpty());
}

// The struct Windows is not used here because the windows have to be destroyed while the settings
// can still be read. The inner block ends their life, and the checks follow it.
TEST(ChatWindows, TheWindowsStillOpenKeepTheirPlaceWhenTheProgramEnds)
{
    test::ChatFixture t;
    QWidget callWindow;
    {
        supervision::ChatWindows windows(t.agents, t.supervisors,
                                         {t.f.foundation.settings, t.f.foundation.texts, callWindow});
        ASSERT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("201"), false), 1);
        // At 96 DPI, 300 and 150 pixels are 4500 and 2250 twips. No close is called: the
        // destructor of ChatWindows must store the place and release the record.
        windows.FormChatVYL(1)->move(300, 150);
        t.supervisors.requestList();
    }
    const foundation::Settings& settings = t.f.foundation.settings;
    EXPECT_EQ(settings.LireParam(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Left")), "4500");
    EXPECT_EQ(settings.LireParam(QStringLiteral("WIN_CHATVYL"), QStringLiteral("Top")), "2250");
    EXPECT_FALSE(t.agents.record(1).EnCours);
    EXPECT_FALSE(settings.LireParam(QStringLiteral("FORM_LIST_SUP"), QStringLiteral("Height")).isEmpty());
}

// A conversation window as drawn: its title, the conversation box from 350 twips down to
// 2500 twips above the bottom, the caption 100 under it, the typing box 250 under the caption,
// the two buttons under the typing box; both boxes in the window's width.
void expectConversationWindow(const QImage& shot, const supervision::ChatWindow& w, const foundation::Texts& texts,
                              const QString& colleague, const QString& comments)
{
    const double dpi = w.logicalDpiY();
    // Each distance is converted on its own and then added, as in the expected places below.
    // Converting a sum at once could round to another pixel.
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    EXPECT_TRUE(test::showsText(shot, test::named(w, "Lab_titre"), texts.ReadString(7802) + u' ' + colleague));
    const QRect from = test::placeIn(&w.conversation());
    EXPECT_EQ(from.top(), px(350));
    // The box never gets lower than 600 twips. At 96 DPI that is 40 pixels, so the floor applies
    // only to windows lower than about 207 pixels.
    EXPECT_EQ(from.height(), std::max(px(600), w.height() - px(2500)));
    QWidget* caption = test::named(w, "LabComments");
    EXPECT_TRUE(test::showsText(shot, caption, comments));
    EXPECT_EQ(test::placeIn(caption).top(), from.bottom() + 1 + px(100));
    const QRect to = test::placeIn(&w.typingBox());
    EXPECT_EQ(to.top(), test::placeIn(caption).top() + px(250));
    EXPECT_EQ(to.height(), px(1200));
    for (const QPushButton* button : {&w.quitButton(), &w.sendButton()})
        EXPECT_EQ(test::placeIn(button).top(), to.bottom() + 1 + px(100) + px(20));
    EXPECT_TRUE(test::showsText(shot, &w.quitButton(), texts.ReadString(11)));
    EXPECT_TRUE(test::showsText(shot, &w.sendButton(), texts.ReadString(1041)));
    EXPECT_LT(test::placeIn(&w.quitButton()).right(), test::placeIn(&w.sendButton()).left()) << "closing on the left";
    EXPECT_EQ(from.left(), to.left());
    EXPECT_EQ(from.width(), to.width());
}

// The runs of a conversation box as drawn, by their colours: received headers in black,
// received texts in red, own lines in blue.
struct Runs {
    QRect header;
    QRect received;
    QRect own;
};

// The search covers the viewport only, which leaves out the frame and the scroll bars of the box.
// The callers check that no run is empty before they compare edges, as an empty rectangle has no
// meaningful ones.
Runs runsIn(const QImage& shot, const supervision::ChatWindow& w)
{
    const QRect box = test::placeIn(w.conversation().viewport());
    return {test::inkBounds(shot, box, qRgb(0, 0, 0)), test::inkBounds(shot, box, qRgb(255, 0, 0)),
            test::inkBounds(shot, box, qRgb(0, 0, 255))};
}

// Under Xvfb: an agent conversation and a supervisor conversation, as the agent sees them.
TEST(ChatScreen, BothConversationWindowsAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    Windows w;
    // The captions "Votre commentaire" and "Votre question" are not among the fixture's few texts,
    // so the shipped ones are loaded before any conversation opens.
    test::loadShippedTexts(w.t.f.foundation.folder(), w.t.f.foundation.texts);
    w.t.receive(QStringLiteral("chatVyl|2042|Tu peux prendre le 0102030405 ?\nIl attend depuis 5 min|"));
    w.type(*w.vyl(1), QStringLiteral("Oui, je le prends"));
    w.t.supervisors.requestList();
    w.t.receive(QStringLiteral("liste_supto_vyl|1|Leroy|Adjoint|12|"));
    // Takes the first supervisor directly, without a click on the list window.
    w.t.supervisors.choose(0);
    ASSERT_NE(w.sup(1), nullptr);
    w.type(*w.sup(1), QStringLiteral("Le client demande un geste commercial"));
    w.t.receive(QStringLiteral("sup_chat_tovyl|12|Leroy|Accorde 10 %\nJe valide|"));
    const foundation::Texts& texts = w.t.f.foundation.texts;
    {
        // The colleague's header, then the colleague's text, then the agent's own line.
        const QImage shot = test::takeScreenshot(w.vyl(1), QStringLiteral("chat-agent"));
        ASSERT_FALSE(shot.isNull());
        expectConversationWindow(shot, *w.vyl(1), texts, QStringLiteral("Martin Anne"),
                                 QStringLiteral("Votre commentaire"));
        const Runs runs = runsIn(shot, *w.vyl(1));
        ASSERT_FALSE(runs.header.isEmpty() || runs.received.isEmpty() || runs.own.isEmpty());
        EXPECT_LT(runs.header.bottom(), runs.received.top());
        EXPECT_LT(runs.received.bottom(), runs.own.top());
        // A single line of ink is no higher than ascent plus descent, which is normally less than
        // two ascents, so this height needs both lines.
        EXPECT_GE(runs.received.height(), 2 * QFontMetrics(w.vyl(1)->conversation().font()).ascent())
            << "the two lines of the received text";
        // Hidden so that it cannot cover the supervisor window in the second grab.
        w.vyl(1)->hide();
    }
    {
        // The agent's question first, then the supervisor's header indented by 300 twips and
        // the supervisor's text by 500.
        const QImage shot = test::takeScreenshot(w.sup(1), QStringLiteral("chat-supervisor"), {420, 40});
        ASSERT_FALSE(shot.isNull());
        expectConversationWindow(shot, *w.sup(1), texts, QStringLiteral("Leroy"), QStringLiteral("Votre question"));
        const Runs runs = runsIn(shot, *w.sup(1));
        ASSERT_FALSE(runs.header.isEmpty() || runs.received.isEmpty() || runs.own.isEmpty());
        EXPECT_LT(runs.own.bottom(), runs.header.top());
        EXPECT_LT(runs.header.bottom(), runs.received.top());
        // Indents are horizontal, so this uses the horizontal DPI.
        const double dpi = w.sup(1)->logicalDpiX();
        // At 96 DPI the indents are 20 and about 33 pixels. The tolerance of 3 is there because
        // ink starts at the glyph's edge, which varies with the first letter.
        EXPECT_NEAR(runs.header.left() - runs.own.left(), platform::twipsToPixels(300, dpi), 3);
        EXPECT_NEAR(runs.received.left() - runs.own.left(), platform::twipsToPixels(500, dpi), 3);
    }
}

} // namespace
