// The chat tables: the agent chat's slots, what it shows of a colleague's text and what it
// relays; the supervisor chat's list, conversations, texts and end; the words as the link's
// dispatch hands them over. Frames are checked byte for byte.
#include "chatfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dalvora;
using supervision::ChatSendResult;
using supervision::ChatRun;

namespace {

const QRegularExpression kTime(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));

// The runs appended to the conversations, as (slot, run).
std::vector<std::pair<int, ChatRun>> runsOf(const QSignalSpy& spy)
{
    std::vector<std::pair<int, ChatRun>> out;
    for (const QList<QVariant>& args : spy)
        out.emplace_back(args.at(0).toInt(), args.at(1).value<ChatRun>());
    return out;
}

// The run's text with its time of day replaced by "T".
QString withoutTime(QString text)
{
    // The time changes from run to run, so it is masked before a text is compared in full. The
    // pattern is static and is built once.
    static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    return text.replace(time, QStringLiteral("T"));
}

// One received text gives two runs in the same slot, first the header with the time and the name,
// then the text itself.
TEST(AgentChat, AColleaguesTextOpensItsConversationWithTheHeaderAndTheTextOnTwoLines)
{
    test::ChatFixture t;
    QSignalSpy opened(&t.agents, &supervision::AgentChat::opened);
    QSignalSpy appended(&t.agents, &supervision::AgentChat::appended);
    // The fields are the keyword, the sender and the text, each ended by a bar. The single line
    // feed inside the text is shown as a carriage return and line feed.
    t.receive(QStringLiteral("chatVyl|201|Hello\nthere|"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 1);
    EXPECT_EQ(opened.at(0).at(1).toString(), "Discussion avec ") << "201 is not in the subscriber list";
    EXPECT_FALSE(opened.at(0).at(2).toBool()) << "no question prefix for a received text";
    const auto runs = runsOf(appended);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].second.rgb, 0x000000u);
    EXPECT_EQ(runs[0].second.a, true);
    EXPECT_EQ(runs[0].second.indent, 10);
    // The name would follow the three spaces. It is missing here because 201 is unknown, as in the
    // title.
    EXPECT_EQ(withoutTime(runs[0].second.text), "T   \r\n");
    EXPECT_EQ(runs[1].second, (ChatRun{.rgb = 0xFF0000, .a = {}, .b = true, .indent = 20, .text = "Hello\r\nthere\r\n"}));
    EXPECT_TRUE(t.frames().isEmpty());

    // A second text of the same colleague goes to the same conversation.
    t.receive(QStringLiteral("chatVyl|201|Encore|"));
    EXPECT_EQ(opened.size(), 1);
    // The runs carry the slot number, which is how the second text is seen to land in conversation
    // 1.
    EXPECT_EQ(runsOf(appended).back().first, 1);
    EXPECT_EQ(t.agents.record(1).IdDestinataire, "201");
}

TEST(AgentChat, AKnownColleagueIsNamedInTheTitleAndTheHeaders)
{
    test::ChatFixture t;
    QSignalSpy opened(&t.agents, &supervision::AgentChat::opened);
    QSignalSpy appended(&t.agents, &supervision::AgentChat::appended);
    // The return value is the slot, counted from 1. The flag passed here comes out again as the
    // third argument of opened().
    EXPECT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("2042"), true), 1);
    EXPECT_EQ(opened.at(0).at(1).toString(), "Discussion avec Martin Anne");
    EXPECT_TRUE(opened.at(0).at(2).toBool());
    // This shows a text directly, without a received message, and the first run is still the
    // header.
    t.agents.AfficherChatVyl(1, QStringLiteral("Salut"));
    EXPECT_EQ(withoutTime(runsOf(appended).front().second.text), "T   Martin Anne\r\n");
}

TEST(AgentChat, TwentyConversationsAtMostAndTheLowestFreeSlotIsReused)
{
    test::ChatFixture t;
    // Colleagues 301 to 320 take slots 1 to 20 in order, so 307 is in slot 7.
    for (int k = 1; k <= 20; ++k)
        ASSERT_EQ(t.agents.OuvrirChatVyl(QString::number(300 + k), false), k);
    // The spies are created once the slots are full, so they count only what follows.
    QSignalSpy opened(&t.agents, &supervision::AgentChat::opened);
    QSignalSpy restored(&t.agents, &supervision::AgentChat::restored);
    QSignalSpy appended(&t.agents, &supervision::AgentChat::appended);
    t.receive(QStringLiteral("chatVyl|999|Vingt et unieme|"));
    EXPECT_EQ(opened.size(), 0) << "the 21st colleague opens nothing";
    EXPECT_EQ(appended.size(), 0);

    // An open conversation asked for again is shown as it is: same slot, no prefix.
    EXPECT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("307"), true), 7);
    EXPECT_EQ(opened.size(), 0);
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.at(0).at(0).toInt(), 7);

    // Two slots are freed out of the twenty. The calls below fill 7 and then 12, after which the
    // table is full again and the next colleague gets 0, meaning no conversation.
    t.agents.shutDown(7);
    t.agents.shutDown(12);
    EXPECT_FALSE(t.agents.record(7).EnCours);
    EXPECT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("307"), false), 7) << "the closed colleague gets the lowest free slot";
    EXPECT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("999"), false), 12);
    EXPECT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("998"), false), 0);
}

TEST(AgentChat, SendingRelaysTheTextToTheColleagueAndShowsTheOwnLine)
{
    // The result and the frame are separate, because a text can be cleared from the box without
    // being sent, as happens with "ok" and with six spaces.
    struct Case {
        const char* typed;
        bool link;
        ChatSendResult result;
        const char* frame; // nullptr: nothing sent
        const char* own;   // the own line's text, time as T
    };
    // In the frame, 201 is the recipient and 105 the sender, in the same place as the sender of a
    // received chatVyl. A line break goes out as a single line feed, and each bar is replaced by a
    // broken bar, since a real one would end the field.
    const Case cases[] = {
        {"abcd", true, ChatSendResult::Cleared, "8001:201|chatVyl|105|abcd|", "\r\nT\r\nabcd\r\n"},
        {"ok", true, ChatSendResult::Cleared, nullptr, nullptr},
        {"      ", true, ChatSendResult::Cleared, nullptr, nullptr},
        {"one\r\ntwo", true, ChatSendResult::Cleared, "8001:201|chatVyl|105|one\ntwo|", "\r\nT\r\none\ntwo\r\n"},
        // A bar cannot end the text early nor add a field.
        {"a|b|999", true, ChatSendResult::Cleared, "8001:201|chatVyl|105|a\u00a6b\u00a6999|", "\r\nT\r\na\u00a6b\u00a6999\r\n"},
        // Without the link the text stays in the box.
        {"abcd", false, ChatSendResult::Kept, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        test::ChatFixture t;
        // A null sink stands for a lost link. The conversation still opens, and only the sending
        // is held back.
        t.f.holder.sink = c.link ? &t.f.sink : nullptr;
        ASSERT_EQ(t.agents.OuvrirChatVyl(QStringLiteral("201"), false), 1);
        QSignalSpy appended(&t.agents, &supervision::AgentChat::appended);
        EXPECT_EQ(t.agents.send(1, QString::fromUtf8(c.typed)), c.result) << c.typed;
        EXPECT_EQ(t.frames(), c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList()) << c.typed;
        if (c.own) {
            // The agent's own text is a single run with the time inside it, where a received text
            // gives two.
            ASSERT_EQ(appended.size(), 1) << c.typed;
            const ChatRun run = runsOf(appended).front().second;
            EXPECT_EQ(run.rgb, 0x0000FFu);
            EXPECT_FALSE(run.a.has_value());
            EXPECT_FALSE(run.b.has_value());
            EXPECT_EQ(withoutTime(run.text), QString::fromUtf8(c.own)) << c.typed;
        } else {
            EXPECT_EQ(appended.size(), 0) << c.typed;
        }
    }
}

TEST(AgentChat, AWindowWithoutAnOpenSlotClosesItselfAndSendsNothing)
{
    test::ChatFixture t;
    // Slot 0 is no conversation at all, and slot 3 was never opened. Both tell the window to close
    // instead of keeping the text.
    EXPECT_EQ(t.agents.send(0, QStringLiteral("abcd")), ChatSendResult::Close);
    EXPECT_EQ(t.agents.send(3, QStringLiteral("abcd")), ChatSendResult::Close);
    EXPECT_EQ(t.agents.OuvrirChatVyl(QString(), true), 0) << "no conversation with nobody";
    EXPECT_TRUE(t.frames().isEmpty());
}

// The supervisor list, as the server sends it: the count, then name, label and identifier.
TEST(SupervisorChat, TheListKeepsSupervisorsWithAPositiveIdentifierAndMakesTheSecondCurrent)
{
    // The current entry is an index from 0 into the entries that were kept, or -1 when fewer than
    // two remain.
    struct Case {
        const char* payload;
        QList<supervision::SupEntry> entries;
        int current;
        bool available;
    };
    // In the first row Leroy is dropped for identifier 0, so Petit moves up to index 1 and becomes
    // current. An identifier is read as a number, so 012 becomes 12, and an entry whose fields run
    // out is dropped.
    const Case cases[] = {
        {"3|Dupont|Chef|7|Leroy|Adjoint|0|Petit|Resp|9|", {{"Dupont", "Chef", 7}, {"Petit", "Resp", 9}}, 1, true},
        {"2|Dupont|Chef|7|Leroy|Adjoint|0|", {{"Dupont", "Chef", 7}}, -1, true},
        {"2|Dupont|Chef|012|Leroy|Adjoint|-4|", {{"Dupont", "Chef", 12}}, -1, true},
        {"0|", {}, -1, false},
        {"-1|Dupont|Chef|7|", {}, -1, false},
        // A count far beyond the fields ends with them.
        {"2000000000|Dupont|Chef|7|", {{"Dupont", "Chef", 7}}, -1, true},
        {"5|Dupont|Chef|7|Leroy|", {{"Dupont", "Chef", 7}}, -1, true},
    };
    for (const Case& c : cases) {
        test::ChatFixture t;
        // The list has to be asked for first, otherwise it would be dropped and nothing filled.
        t.supervisors.requestList();
        QSignalSpy filled(&t.supervisors, &supervision::SupervisorChat::listFilled);
        t.receive(QStringLiteral("liste_supto_vyl|") + QString::fromUtf8(c.payload));
        ASSERT_EQ(filled.size(), 1) << c.payload;
        EXPECT_EQ(t.supervisors.listing(), c.entries) << c.payload;
        EXPECT_EQ(filled.at(0).at(0).toInt(), c.current) << c.payload;
        EXPECT_EQ(filled.at(0).at(1).toBool(), c.available) << c.payload;
        EXPECT_EQ(filled.at(0).at(2).toString(), c.available ? QString() : QStringLiteral("Aucun superviseur"));
    }
}

// A list is accepted only while a request is pending. Without one it fills nothing and closes the
// window.
TEST(SupervisorChat, AListNobodyAskedForClosesTheListWindow)
{
    test::ChatFixture t;
    QSignalSpy filled(&t.supervisors, &supervision::SupervisorChat::listFilled);
    QSignalSpy closed(&t.supervisors, &supervision::SupervisorChat::listClosed);
    t.receive(QStringLiteral("liste_supto_vyl|1|Dupont|Chef|7|"));
    EXPECT_EQ(filled.size(), 0);
    EXPECT_EQ(closed.size(), 1);

    // Once the list window went, a late list is dropped too.
    t.supervisors.requestList();
    t.supervisors.closeList();
    t.receive(QStringLiteral("liste_supto_vyl|1|Dupont|Chef|7|"));
    EXPECT_EQ(filled.size(), 0);
}

// Asks for the supervisor list and delivers it, leaving the choice itself to the test. In the
// default list Dupont is at index 0 and Leroy at index 1.
struct Chosen {
    explicit Chosen(test::ChatFixture& t, const char* list = "2|Dupont|Chef|7|Leroy|Adjoint|12|")
        : opened(&t.supervisors, &supervision::SupervisorChat::opened),
          restored(&t.supervisors, &supervision::SupervisorChat::restored),
          closed(&t.supervisors, &supervision::SupervisorChat::listClosed)
    {
        // The spies are members and are already connected here, so they also see what the list's
        // arrival causes.
        t.supervisors.requestList();
        t.receive(QStringLiteral("liste_supto_vyl|") + QLatin1String(list));
    }
    // Each new object starts its counts at zero, so a test can build a second one to watch only a
    // second choice.
    QSignalSpy opened;
    QSignalSpy restored;
    QSignalSpy closed;
};

TEST(SupervisorChat, ChoosingASupervisorOpensTheConversationOnce)
{
    test::ChatFixture t;
    Chosen c(t);
    // The argument is an index into the list, counted from 0, while the conversation it opens is
    // slot 1, counted from 1.
    t.supervisors.choose(1);
    // The frame gives the agent's own number, then the supervisor's name and identifier.
    EXPECT_EQ(t.frames(), QStringList({"9992:open_chat|105|Leroy|12|"}));
    ASSERT_EQ(c.opened.size(), 1);
    EXPECT_EQ(c.opened.at(0).at(0).toInt(), 1);
    EXPECT_EQ(c.opened.at(0).at(1).toString(), "Discussion avec Leroy");
    EXPECT_EQ(c.opened.at(0).at(2).toString(), QString()) << "no call selected: no description";
    EXPECT_EQ(c.closed.size(), 1);
    EXPECT_EQ(t.supervisors.record(1).NomSup, "Leroy");
    EXPECT_EQ(t.supervisors.record(1).IdSup, 12);

    // The same supervisor chosen again: the open conversation is shown, nothing is sent.
    Chosen again(t);
    t.supervisors.choose(1);
    EXPECT_EQ(t.frames().size(), 1);
    EXPECT_EQ(again.opened.size(), 0);
    ASSERT_EQ(again.restored.size(), 1);
    EXPECT_EQ(again.restored.at(0).at(0).toInt(), 1);
    // The list window closes on this path too, although no conversation was opened.
    EXPECT_EQ(again.closed.size(), 1);
}

TEST(SupervisorChat, NoCurrentEntryOrNoLinkOpensNothing)
{
    test::ChatFixture t;
    Chosen c(t, "1|Dupont|Chef|7|");
    t.supervisors.choose(-1);
    EXPECT_EQ(c.closed.size(), 0) << "OK without a current entry does nothing";
    // The link is taken away after the list has arrived, so the choice is valid and only the
    // sending is impossible.
    t.f.holder.sink = nullptr;
    t.supervisors.choose(0);
    EXPECT_EQ(c.opened.size(), 0);
    EXPECT_EQ(c.closed.size(), 1) << "without the link the list window closes";
    EXPECT_TRUE(t.frames().isEmpty());
}

TEST(SupervisorChat, WithTwentyConversationsOpenTheAgentIsToldAndNothingIsSent)
{
    test::ChatFixture t;
    for (int k = 1; k <= 20; ++k) {
        // Each pass offers a different supervisor, from Sup1 with identifier 1 to Sup20 with 20.
        // Repeating one would only show the conversation already open and take no new slot.
        Chosen c(t, qPrintable(QStringLiteral("1|Sup%1|x|%1|").arg(k)));
        t.supervisors.choose(0);
    }
    ASSERT_EQ(t.frames().size(), 20);
    Chosen c(t, "1|Dupont|Chef|7|");
    t.supervisors.choose(0);
    EXPECT_EQ(t.frames().size(), 20) << "no open_chat for a conversation that cannot show";
    EXPECT_EQ(c.opened.size(), 0);
    EXPECT_EQ(c.closed.size(), 0) << "the list stays open";
    ASSERT_EQ(t.questions.asked.size(), 1);
    EXPECT_TRUE(t.questions.asked.first().contains(QStringLiteral("20 discussions")));
}

TEST(SupervisorChat, TheSelectedCallIsDescribedForTheQuestion)
{
    struct Case {
        const char* numberValue;
        const char* content;
        const char* code;
        const char* group;
        const char* description;
    };
    // The name is left out when it equals the number, as in the first row, and an empty code or
    // group leaves its part out as well. Markup and bars appear unchanged in the description,
    // unlike bars in a text that is sent.
    const Case cases[] = {
        {"0102030405", "0102030405", "", "Ventes", " Client : 0102030405   GC : Ventes"},
        {"0102030405", "Dupuis SA", "C42", "", " Client : 0102030405 Nom : Dupuis SA   Code : C42"},
        {"0102030405", "<b>Dupuis</b>", "C|42", "Ventes", " Client : 0102030405 Nom : <b>Dupuis</b>   Code : C|42   GC : Ventes"},
    };
    for (const Case& k : cases) {
        test::ChatFixture t;
        const qint32 i = t.f.addCall(3, 4711, QLatin1String(k.numberValue));
        t.f.calls[i].Texte = QLatin1String(k.content);
        t.f.calls[i].CodeClient = QLatin1String(k.code);
        t.f.calls[i].NomACD = QLatin1String(k.group);
        // The call must be selected before the choice, because the description is handed over when
        // the conversation opens.
        t.selection.selected = i;
        Chosen c(t, "1|Dupont|Chef|7|");
        t.supervisors.choose(0);
        ASSERT_EQ(c.opened.size(), 1);
        EXPECT_EQ(c.opened.at(0).at(2).toString(), QLatin1String(k.description));
    }
}

TEST(SupervisorChat, TheAgentsTextGoesToTheSupervisorWithoutAMinimum)
{
    struct Case {
        const char* typed;
        bool link;
        ChatSendResult result;
        const char* frame;
    };
    // An empty text is sent as an empty field, where the agent chat drops short ones. Line breaks
    // and bars are treated as in that chat.
    const Case cases[] = {
        {"Besoin\r\nd'aide", true, ChatSendResult::Cleared, "9992:chat_to_sup|105|Leroy|12|Besoin\nd'aide|"},
        {"", true, ChatSendResult::Cleared, "9992:chat_to_sup|105|Leroy|12||"},
        {"x|y", true, ChatSendResult::Cleared, "9992:chat_to_sup|105|Leroy|12|x\u00a6y|"},
        {"Besoin", false, ChatSendResult::Kept, nullptr},
    };
    for (const Case& c : cases) {
        test::ChatFixture t;
        Chosen chosen(t);
        t.supervisors.choose(1);
        // Removes the open_chat frame, so that only what send() produces is compared.
        t.f.sink.frames.clear();
        t.f.holder.sink = c.link ? &t.f.sink : nullptr;
        QSignalSpy appended(&t.supervisors, &supervision::SupervisorChat::appended);
        EXPECT_EQ(t.supervisors.send(1, QString::fromUtf8(c.typed)), c.result);
        EXPECT_EQ(t.frames(), c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList()) << c.typed;
        EXPECT_EQ(appended.size(), c.frame ? 1 : 0);
    }
    // In a new fixture no conversation is open, so slot 1 is refused in the same way as in the
    // agent chat.
    test::ChatFixture t;
    EXPECT_EQ(t.supervisors.send(1, QStringLiteral("abc")), ChatSendResult::Close);
}

TEST(SupervisorChat, ASupervisorsTextReachesItsConversationOrIsAnsweredClosed)
{
    struct Case {
        const char* message;
        const char* answer; // nullptr: shown in slot 1
    };
    // A conversation is found only when both identifier and name match. The identifier is compared
    // as a number, so 012 finds 12, while the name is case-sensitive. The message gives the
    // identifier first and the answer gives the name first, and an identifier that is not a number
    // goes back as it came.
    const Case cases[] = {
        {"sup_chat_tovyl|12|Leroy|Je regarde\nça|", nullptr},
        {"sup_chat_tovyl|012|Leroy|Je regarde\nça|", nullptr},
        {"sup_chat_tovyl|12|leroy|Je regarde|", "9992:close_chat|105|leroy|12|"},
        {"sup_chat_tovyl|13|Leroy|Je regarde|", "9992:close_chat|105|Leroy|13|"},
        {"sup_chat_tovyl|douze|Leroy|Je regarde|", "9992:close_chat|105|Leroy|douze|"},
    };
    for (const Case& c : cases) {
        test::ChatFixture t;
        Chosen chosen(t);
        t.supervisors.choose(1);
        t.f.sink.frames.clear();
        QSignalSpy appended(&t.supervisors, &supervision::SupervisorChat::appended);
        QSignalSpy restored(&t.supervisors, &supervision::SupervisorChat::restored);
        t.receive(QString::fromUtf8(c.message));
        if (c.answer) {
            EXPECT_EQ(t.frames(), QStringList{QString::fromUtf8(c.answer)}) << c.message;
            EXPECT_EQ(appended.size(), 0);
            // A refused text has shown nothing, so the checks on the runs below do not apply to
            // it.
            continue;
        }
        EXPECT_TRUE(t.frames().isEmpty()) << c.message;
        const auto runs = runsOf(appended);
        ASSERT_EQ(runs.size(), 2u) << c.message;
        EXPECT_EQ(runs[0].first, 1);
        // The indents here are 300 for the header and 500 for the text, against 10 and 20 in the
        // agent chat.
        EXPECT_EQ(runs[0].second.indent, 300);
        EXPECT_EQ(runs[0].second.a, true);
        EXPECT_EQ(withoutTime(runs[0].second.text), "\r\nT   Leroy\r\n");
        EXPECT_EQ(runs[1].second, (ChatRun{.rgb = 0xFF0000, .a = {}, .b = true, .indent = 500, .text = "Je regarde\r\nça\r\n"}));
        EXPECT_EQ(restored.size(), 1);
    }
}

TEST(SupervisorChat, TheSupervisorsCloseLocksTheirConversationOnly)
{
    test::ChatFixture t;
    // Leroy gets slot 1 and Dupont slot 2, so locking the wrong conversation would show in the
    // slot number.
    for (const char* list : {"1|Leroy|Adjoint|12|", "1|Dupont|Chef|7|"}) {
        Chosen c(t, list);
        t.supervisors.choose(0);
    }
    t.f.sink.frames.clear();
    QSignalSpy locked(&t.supervisors, &supervision::SupervisorChat::locked);
    QSignalSpy appended(&t.supervisors, &supervision::SupervisorChat::appended);
    t.receive(QStringLiteral("close_chat|012|Leroy|x|"));
    ASSERT_EQ(locked.size(), 1);
    EXPECT_EQ(locked.at(0).at(0).toInt(), 1);
    ASSERT_EQ(appended.size(), 1);
    const ChatRun notice = runsOf(appended).front().second;
    EXPECT_EQ(notice.indent, 300);
    EXPECT_EQ(notice.a, true);
    EXPECT_EQ(withoutTime(notice.text), "\r\nT   Leroy  \r\n\r\n Discussion close\r\n");
    EXPECT_TRUE(t.supervisors.record(1).EnCours) << "the slot stays open until the agent closes it";
    EXPECT_TRUE(t.frames().isEmpty()) << "nothing is answered to the close";
    // The identifier matches but the name does not, so nothing is locked. No answer goes out
    // either, unlike for a text that finds no conversation.
    t.receive(QStringLiteral("close_chat|12|Inconnu|x|"));
    EXPECT_EQ(locked.size(), 1);
    EXPECT_TRUE(t.frames().isEmpty());
}

TEST(SupervisorChat, ProgramExitClosesEveryOpenConversation)
{
    test::ChatFixture t;
    for (const char* list : {"1|Leroy|Adjoint|12|", "1|Dupont|Chef|7|", "1|Petit|Resp|9|"}) {
        Chosen c(t, list);
        t.supervisors.choose(0);
    }
    // Slot 2 is closed beforehand, which leaves a gap between the two open ones.
    t.supervisors.shutDown(2);
    QSignalSpy close(&t.supervisors, &supervision::SupervisorChat::closeRequested);
    // The table asks for the closing through a signal, one for each open slot and in slot order,
    // and skips the gap.
    t.supervisors.closeAll();
    ASSERT_EQ(close.size(), 2);
    EXPECT_EQ(close.at(0).at(0).toInt(), 1);
    EXPECT_EQ(close.at(1).at(0).toInt(), 3);
    EXPECT_EQ(t.supervisors.record(2).NomSup, QString()) << "a closed slot is emptied";
}

TEST(ChatKeywords, BadInputIsTracedAndDropped)
{
    test::ChatFixture t;
    QSignalSpy opened(&t.agents, &supervision::AgentChat::opened);
    // An empty sender and a missing one end the same way: a trace line and no conversation.
    t.receive(QStringLiteral("chatVyl||Qui parle ?|"));
    t.receive(QStringLiteral("chatVyl|"));
    EXPECT_EQ(opened.size(), 0) << "a text from nobody opens nothing";
    t.receive(QStringLiteral("chatVyl|201||"));
    EXPECT_EQ(opened.size(), 1) << "an empty text from a colleague still shows";

    // Without this request the next list would be dropped as unasked for, and its count would not
    // be checked.
    t.supervisors.requestList();
    t.receive(QStringLiteral("liste_supto_vyl|2000000000|Dupont|Chef|7|"));
    // A supervisor's text without fields is still answered, with an empty name and identifier. The
    // close below it is not, so one close_chat frame is expected for the two.
    t.receive(QStringLiteral("sup_chat_tovyl|"));
    t.receive(QStringLiteral("close_chat|"));
    // Slot 1 was opened by the empty text from 201 above.
    ASSERT_EQ(t.agents.send(1, QStringLiteral("a|b|c")), ChatSendResult::Cleared);
    // The lines come in the order of the messages. The two bars replaced in one text give a single
    // line.
    EXPECT_EQ(t.f.foundation.traceLines(),
              QStringList({" chatVyl sans expediteur : ignore", " chatVyl sans expediteur : ignore",
                           " liste_supto_vyl : 2000000000 superviseurs annonces, 1 lus",
                           " Chat : caracteres remplaces dans le texte pour 201"}));
    EXPECT_EQ(t.frames(), QStringList({"9992:close_chat|105|||", "8001:201|chatVyl|105|a\u00a6b\u00a6c|"}));
}

} // namespace
