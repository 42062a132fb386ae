// The voice-mail tables as the server's messages of both generations fill them: contents,
// order, what is skipped, and what bad input leaves behind.
#include "tests/support/voicemailfixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using dalvora::test::VoiceMailFixture;

namespace {

// One entry of the binary message list, with its two-digit length.
QString entry(const QString& etat, const QString& id, const QString& caller, const QString& ref = {})
{
    // Fixed widths put the fields in place: state 1, id 4, date 10, time 8, and the caller takes
    // the rest. A null caller adds nothing, so such an entry is 23 characters long.
    QString e = etat + id + QStringLiteral("2026-12-15") + QStringLiteral("10:20:30") + caller;
    // The default argument is a null string, so no bar is written. An empty but non-null ref would
    // still add the bar.
    if (!ref.isNull())
        e += QLatin1Char('|') + ref;
    // The length counts everything after itself, the bar and the reference included: state "1", id
    // "0001" and caller "0100" give 1+4+10+8+4 = 27, written "27". Two digits hold at most 99, so
    // keep test entries below 100 characters. The text is joined after arg(), so a percent sign in
    // it is never taken for a placeholder.
    return QStringLiteral("%1").arg(e.size(), 2, 10, QLatin1Char('0')) + e;
}

// Matches a part of a line, so tests can look for the telling words of a trace without its prefix.
bool anyTraceHolds(const VoiceMailFixture& t, const QString& part)
{
    for (const QString& l : t.f.traceLines())
        if (l.contains(part))
            return true;
    return false;
}

// Opcode 201: field number, length, value; a field that is no field of the settings is
// skipped and the fields after it are still stored; the code is never traced.
TEST(MailboxSettings, FieldsAreStoredByNumberAndABadOneIsSkipped)
{
    VoiceMailFixture t;
    // Reads as field 02, length 05, "Dupon", then field 11, length 01, "T".
    t.binary(201, QStringLiteral("0205Dupon1101T"));
    EXPECT_EQ(t.tables.ConfigBV(2), QStringLiteral("Dupon"));
    EXPECT_EQ(t.tables.ConfigBV(11), QStringLiteral("T"));

    // Field 05 is the code, with four characters. Field 12 has length 00, which stores an empty
    // value and does not end the message.
    t.binary(201, QStringLiteral("05045789") + QStringLiteral("1200"));
    EXPECT_EQ(t.tables.ConfigBV(5), QStringLiteral("5789"));
    EXPECT_EQ(t.tables.ConfigBV(12), QString());
    EXPECT_EQ(t.tables.ConfigBV(2), QStringLiteral("Dupon")) << "fields not in the message keep their value";

    // Field "-1" carries its own length 02, so "zz" can be stepped over and reading goes on at
    // "0201A". The last entry, again for field 02, announces 10 characters but only "ab" is left:
    // the short value is taken and replaces the "A" stored just before.
    t.binary(201, QStringLiteral("-102zz0201A0210ab"));
    EXPECT_EQ(t.tables.ConfigBV(2), QStringLiteral("ab")) << "the entry after the skipped one, then a short value";
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("paramètre -1 ignoré")));
    // One call for each of the three messages, the one with the skipped field included.
    EXPECT_EQ(t.peers.calls.count(QStringLiteral("viderNbMotifsPause")), 3);
    // The code stored by the second message must stay out of the whole trace, including the line
    // written for the skipped field.
    for (const QString& l : t.f.traceLines())
        EXPECT_FALSE(l.contains(QStringLiteral("5789"))) << qPrintable(l);
}

TEST(SubscriberList, BinaryListWithNamesMailAndTheAgentsOwnRecord)
{
    VoiceMailFixture t;
    QSignalSpy date(&t.tables, &voicemail::MajBoite::dateListeACDChanged);
    // The head is a count of four digits and one digit for the width of the mailbox numbers:
    // "0003" and "3". Each record is then a mailbox of that width, a two-digit name length and the
    // name. Length 00 means no name, and a mail address may follow between bars.
    t.binary(207, QStringLiteral("00033") + QStringLiteral("100") + QStringLiteral("05Alice")
                      + QStringLiteral("101") + QStringLiteral("00|bob@site|") + QStringLiteral("200")
                      + QStringLiteral("05Agent"));
    // Records are numbered from 1. The count is asserted, not just expected, because the lines
    // below index into the list.
    ASSERT_EQ(t.tables.NbAbonnes(), 3);
    EXPECT_EQ(t.tables.subscriberAt(1).NumeroBV, QStringLiteral("100"));
    EXPECT_EQ(t.tables.subscriberAt(1).NomAbo, QStringLiteral("Alice"));
    EXPECT_EQ(t.tables.subscriberAt(1).PosteAbo, QStringLiteral("100"));
    EXPECT_EQ(t.tables.subscriberAt(2).NomAbo, QString());
    EXPECT_EQ(t.tables.subscriberAt(2).MailAbo, QStringLiteral("bob@site"));
    EXPECT_EQ(t.tables.subscriberAt(3).NomAbo, QStringLiteral("Agent"));
    // Mailbox 200 is the agent's own, so its record also fills the profile and is announced to the
    // peers. The number 2001 is not in the message.
    EXPECT_EQ(t.profile.NomAgent, QStringLiteral("Agent"));
    EXPECT_EQ(t.profile.Tel, QStringLiteral("2001"));
    EXPECT_EQ(t.peers.calls, QStringList{QStringLiteral("13|Agent|200|2001")});
    EXPECT_TRUE(t.tables.DateListeACD());
    EXPECT_EQ(date.count(), 1);
}

// The head announces four subscribers and one follows. The list takes the announced size, so the
// records beyond the first exist with empty fields, and code walking the list must expect them.
TEST(SubscriberList, ACountLargerThanTheRecordsLeavesEmptyRecordsAndATrace)
{
    VoiceMailFixture t;
    t.binary(207, QStringLiteral("00043") + QStringLiteral("10002Al"));
    ASSERT_EQ(t.tables.NbAbonnes(), 4);
    EXPECT_EQ(t.tables.subscriberAt(1).NomAbo, QStringLiteral("Al"));
    EXPECT_EQ(t.tables.subscriberAt(4).NumeroBV, QString());
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("4 abonnés annoncés, 1 reçus")));
    EXPECT_TRUE(t.peers.calls.isEmpty()) << "an empty record is not the agent's";
}

// What the format always carries as digits: a list without them is dropped whole, the
// list already held stays.
TEST(SubscriberList, AWidthOrANameLengthThatIsNoNumberKeepsTheHeldList)
{
    VoiceMailFixture t;
    t.binary(207, QStringLiteral("00013") + QStringLiteral("10002Al"));
    // In turn: a width that is "x", a count that is "00x1", and a good head for two records whose
    // first name length is "xx". The last one fails only after a mailbox has been read, so it
    // shows that nothing is applied before the whole list has been understood.
    for (const QString& bad : {QStringLiteral("0001x10002Al"), QStringLiteral("00x13"),
                               QStringLiteral("00023") + QStringLiteral("100xxAl")}) {
        t.binary(207, bad);
        ASSERT_EQ(t.tables.NbAbonnes(), 1) << qPrintable(bad);
        EXPECT_EQ(t.tables.subscriberAt(1).NomAbo, QStringLiteral("Al"));
    }
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("liste des abonnés illisible")));
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("longueur de nom illisible")));
}

TEST(SubscriberList, HiddenSubscribersAndTheirNumbers)
{
    VoiceMailFixture t;
    // Mailbox 100 is given twice, as records 1 and 3, to tell apart the updates that touch every
    // record of a mailbox from those that stop at the first.
    t.binary(207, QStringLiteral("00033") + QStringLiteral("10002Al") + QStringLiteral("10102Bo")
                      + QStringLiteral("10002Cy"));
    // A count, then the mailboxes to hide. Mailbox 999 is in no record and is passed over without
    // harm to the others.
    t.binary(209, QStringLiteral("2|100|999|"));
    EXPECT_TRUE(t.tables.subscriberAt(1).MasqueAbo);
    EXPECT_FALSE(t.tables.subscriberAt(2).MasqueAbo);
    EXPECT_TRUE(t.tables.subscriberAt(3).MasqueAbo) << "every record of the mailbox";
    EXPECT_TRUE(t.tables.Flag_MasquageAbonnes());

    // A count, then pairs of mailbox and number. Unlike the hiding above, a pair changes only the
    // first record found, so record 3 keeps the number it got from the list.
    t.binary(213, QStringLiteral("2|100|2100|101|2101|"));
    EXPECT_EQ(t.tables.subscriberAt(1).PosteAbo, QStringLiteral("2100"));
    EXPECT_EQ(t.tables.subscriberAt(3).PosteAbo, QStringLiteral("100")) << "only the first record of the mailbox";
    EXPECT_EQ(t.tables.subscriberAt(2).PosteAbo, QStringLiteral("2101"));

    t.binary(213, QStringLiteral("x|100|1|"));
    EXPECT_EQ(t.tables.subscriberAt(1).PosteAbo, QStringLiteral("2100")) << "a count that is no number changes nothing";
    // Five pairs are announced and one is there; it is applied all the same.
    t.binary(213, QStringLiteral("5|101|3101|"));
    EXPECT_EQ(t.tables.subscriberAt(2).PosteAbo, QStringLiteral("3101")) << "a count beyond the pairs stops at the last";
}

// A hidden list before the list: the list rebuilds the records and leaves the received
// flag as the requester cleared it.
TEST(SubscriberList, HiddenListBeforeTheListIsLost)
{
    VoiceMailFixture t;
    t.binary(209, QStringLiteral("1|100|"));
    EXPECT_TRUE(t.tables.DateListeACD());
    // Cleared by hand because the hidden list has just raised it; otherwise the last check could
    // not tell whether the list raised it again.
    t.tables.setDateListeACD(false);
    t.binary(207, QStringLiteral("00013") + QStringLiteral("10002Al"));
    EXPECT_FALSE(t.tables.subscriberAt(1).MasqueAbo);
    // In the test with the agent's record the same opcode raised this flag. Here the list comes
    // after a hidden list and has no record of the agent, and the flag stays down.
    EXPECT_FALSE(t.tables.DateListeACD());
}

// Each opcode 211 stores or clears the secretary's number and then asks for the settings again.
// The form of the request follows the protocol flag at that moment, not the form of the message
// that arrived.
TEST(MailboxSettings, SecretaryAsksTheSettingsInTheServersGeneration)
{
    VoiceMailFixture t;
    t.binary(211, QStringLiteral("2100"));
    EXPECT_EQ(t.profile.Poste_Secretaire, QStringLiteral("2100"));
    EXPECT_TRUE(t.profile.Flag_Secretaire);
    t.flags.setFlag_ProtocoleTexte(true);
    // An empty number clears the flag. The message is still a binary one, yet the request it
    // causes is now in text.
    t.binary(211, QString());
    EXPECT_FALSE(t.profile.Flag_Secretaire);
    EXPECT_EQ(t.frames(), (QStringList{QStringLiteral("200:"), QStringLiteral("9991:ask_config_vyl|200|")}));
    // Without a link the handler must return quietly; the two frames counted are those sent
    // before.
    t.holder.sink = nullptr;
    t.binary(211, QString());
    EXPECT_EQ(t.sink.frames.size(), 2u) << "no link object, nothing sent";
    t.binary(205, QString());
    EXPECT_EQ(t.peers.calls.last(), QStringLiteral("afficherConfiguration"));
}

// The entries arrive in states 2, 1, 3, 1 and must end as 1, 1, 2, 3. Names are looked up in the
// subscriber list, so that list has to be received first.
TEST(MessageList, WholeListIsSortedByStateCountedAndNamed)
{
    VoiceMailFixture t;
    // Width 4 this time: the mailbox is "0100", the same text as the caller in the entries below,
    // which is what lets the name be found.
    t.binary(207, QStringLiteral("00014") + QStringLiteral("010005Alice"));
    t.peers.calls.clear();
    QSignalSpy rebuilt(&t.tables, &voicemail::MajBoite::listsToRebuild);
    t.binary(225, entry("2", "0001", "0100") + entry("1", "0002", "0612345678", "ref-2")
                      + entry("3", "0003", "0100") + entry("1", "0004", QString()));
    EXPECT_EQ(t.ids(), (QStringList{"1:0002", "1:0004", "2:0001", "3:0003"}));
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 2);
    EXPECT_EQ(t.peers.calls, (QStringList{"ScreenActif=1", "MessageActif=2"}));
    EXPECT_EQ(rebuilt.count(), 1);
    const voicemail::MessageRecord& m = t.tables.message(1);
    EXPECT_EQ(m.NumeroAppelant, QStringLiteral("0612345678"));
    EXPECT_EQ(m.RefMessage, QStringLiteral("ref-2"));
    EXPECT_EQ(m.DateMessage, QStringLiteral("2026-12-15"));
    EXPECT_EQ(m.HeureMessage, QStringLiteral("10:20:30"));
    EXPECT_EQ(m.LibelleAppelant, QStringLiteral("  ")) << "no subscriber's number";
    EXPECT_EQ(t.tables.message(3).LibelleAppelant, QStringLiteral("Alice ")) << "binary names have no first name";
    EXPECT_EQ(t.tables.message(4).LibelleAppelant, QStringLiteral("Alice "));
    EXPECT_EQ(t.tables.message(2).LibelleAppelant, QString()) << "no number, no name";

    const QVector<voicemail::MessageRow> rows = t.tables.rows();
    // Rows follow the sorted messages but are numbered from 0, while the tag keeps the message's
    // number from 1: rows[3] has tag 4. Whoever acts on a row must use the tag to find its
    // message.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].column2, QStringLiteral("2026-12-15   10:20:30"));
    EXPECT_EQ(rows[2].column2, QStringLiteral("2026-12-15 .  10:20:30")) << "a heard message";
    EXPECT_EQ(rows[2].column3, QStringLiteral("0100 .  Alice "));
    EXPECT_EQ(rows[3].listing, 1) << "archived messages in the second list";
    EXPECT_EQ(rows[3].icon, 3);
    EXPECT_EQ(rows[3].tag, 4);
}

TEST(MessageList, AnEntryLengthThatIsNoNumberEndsTheListWithATrace)
{
    VoiceMailFixture t;
    // Without a length there is no telling where the next entry starts, so reading stops at "xx".
    // What was read before it is kept, and the good entry behind it is lost.
    t.binary(225, entry("1", "0001", "0100") + QStringLiteral("xx1000") + entry("1", "0002", "0100"));
    EXPECT_EQ(t.ids(), QStringList{"1:0001"});
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("longueur de message illisible")));
    t.binary(225, QString());
    EXPECT_EQ(t.tables.NbMessages(), 0);
    // The first two calls belong to the list before. An empty list is still announced, with a
    // count of 0.
    EXPECT_EQ(t.peers.calls.mid(2), (QStringList{"ScreenActif=1", "MessageActif=0"}));
    // Length 00 is a valid number, so it makes a record, unlike the empty message above, which
    // makes none.
    t.binary(225, QStringLiteral("00"));
    ASSERT_EQ(t.tables.NbMessages(), 1) << "an empty entry is a record with empty fields";
    EXPECT_EQ(t.tables.message(1).IdMessage, QString());
}

// The steps build on each other: every expected order depends on the one before it, so a step
// moved or added changes the results further down.
TEST(MessageList, UpdatesOfOneMessage)
{
    VoiceMailFixture t;
    t.binary(225, entry("2", "0001", "0100") + entry("2", "0002", "0100") + entry("2", "0003", "0100"));
    t.peers.calls.clear();
    QSignalSpy rebuilt(&t.tables, &voicemail::MajBoite::listsToRebuild);

    // A single new message has neither length nor state: id, date and time have fixed widths, the
    // rest is the caller, and the state becomes 1.
    t.binary(226, QStringLiteral("0004") + QStringLiteral("2026-12-16") + QStringLiteral("08:00:00")
                      + QStringLiteral("0699"));
    // The sort swaps records and does not keep equal ones in order. The new record joins at the
    // end, 0001 0002 0003 0004, and trades places with 0001 because its state is lower, which
    // leaves 0001 last.
    EXPECT_EQ(t.ids(), (QStringList{"1:0004", "2:0002", "2:0003", "2:0001"}));
    EXPECT_EQ(t.tables.message(1).NumeroAppelant, QStringLiteral("0699"));
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 1);

    t.binary(227, QStringLiteral("0002"));
    EXPECT_EQ(t.ids(), (QStringList{"1:0004", "2:0003", "2:0001"}));
    t.binary(227, QStringLiteral("0777"));
    EXPECT_EQ(rebuilt.count(), 2) << "an id not in the list: nothing, not even a redraw";

    t.binary(228, QStringLiteral("0003"));
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 1) << "already heard";
    t.binary(229, QStringLiteral("0004"));
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 0);
    // From 0004 0003 0001, with 0004 now in state 3, the first swap gives 0003 0004 0001 and the
    // second 0003 0001 0004.
    EXPECT_EQ(t.ids(), (QStringList{"2:0003", "2:0001", "3:0004"})) << "the exchange order, not the arrival";
    EXPECT_EQ(t.peers.calls, (QStringList{"ScreenActif=1", "MessageActif=1", "ScreenActif=0", "MessageActif=1"}));

    // Ids are compared as numbers, so "3" finds the record stored as "0003", which is now first in
    // the list.
    t.binary(230, QStringLiteral("3|ref-3|"));
    EXPECT_EQ(t.tables.message(1).RefMessage, QStringLiteral("ref-3"));
    t.binary(230, QStringLiteral("9|ref-9|"));
    // A hundred digits fit no integer. The id is refused and traced, and must not wrap round or
    // turn into the number of another message; the deletion below is held to the same rule.
    t.binary(230, QString(100, QLatin1Char('7')) + QStringLiteral("|ref|"));
    t.binary(227, QString(100, QLatin1Char('7')));
    EXPECT_EQ(t.ids(), (QStringList{"2:0003", "2:0001", "3:0004"}));
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("identifiant de message illisible : 7777777777777777")));
}

// The tables are used alone, without server messages, to fix what the searches return: a position
// from 1, and 0 when nothing matches.
TEST(MessageList, SearchesAndTheDeletionOfTheFirstRecord)
{
    voicemail::MajBoite tables;
    tables.replaceMessages({{"0010", "2", {}, {}, {}, {}, "r1", {}, {}},
                              {"0011", "2", {}, {}, {}, {}, "r2", {}, {}},
                              {"12", "2", {}, {}, {}, {}, "r3", {}, {}}});
    // The number 11 matches the text "0011", and the result is its position.
    EXPECT_EQ(tables.ChercherMessage(11), 2);
    EXPECT_EQ(tables.ChercherMessageRef(QStringLiteral("r3")), 3);
    // A reference has to match whole; the start of one is not enough.
    EXPECT_EQ(tables.ChercherMessageRef(QStringLiteral("r")), 0);
    // The argument is the id, not the position. The first record is the edge case: those behind it
    // move up by one, and positions held from before no longer fit.
    EXPECT_TRUE(tables.SupprimerMessage(10));
    ASSERT_EQ(tables.NbMessages(), 2);
    EXPECT_EQ(tables.message(1).IdMessage, QStringLiteral("0011"));
    EXPECT_EQ(tables.message(2).IdMessage, QStringLiteral("12"));
    EXPECT_FALSE(tables.SupprimerMessage(99));
    tables.replaceSubscribers({{"A", "", "", "100", "100", "a@x", false}});
    // The search is by mail address, and the answer is the number, not the name "A".
    EXPECT_EQ(tables.NomAbonne(QStringLiteral("a@x")), QStringLiteral("100"));
    EXPECT_EQ(tables.NomAbonne(QStringLiteral("b@x")), QString());
}

// The order of the messages matters: the Inbox count starts a new total, the Old count adds to it
// and empties the list, and the messages listed afterwards are appended one by one.
TEST(TextMessages, CountsOfBothFoldersThenTheListing)
{
    VoiceMailFixture t;
    t.keyword(QStringLiteral("vm_nbmsg|Inbox|3|"));
    EXPECT_EQ(t.peers.calls, (QStringList{"charger", "ScreenActif=1", "MessageActif=3"}));
    QSignalSpy emptied(&t.tables, &voicemail::MajBoite::listsToEmpty);
    QSignalSpy added(&t.tables, &voicemail::MajBoite::rowToAdd);
    // An empty record put in by hand, so that the emptying caused by the next count can be seen.
    t.tables.addMessage({});
    t.keyword(QStringLiteral("vm_nbmsg|Old|2|"));
    // 3 from Inbox plus 2 from Old.
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 5);
    EXPECT_EQ(t.tables.NbMessages(), 0);
    EXPECT_EQ(emptied.count(), 1);

    // Folder, id, date with time, caller, information and heard flag. Date and time share one
    // field and are split; when the text cannot be read as a date, it is stored whole in both.
    t.keyword(QStringLiteral("vm_msg_folder|Inbox|17|2026-12-15 10:20:30|0612345678|info|False|"));
    t.keyword(QStringLiteral("vm_msg_folder|Old|18|not a date|0100|x|True|"));
    ASSERT_EQ(t.tables.NbMessages(), 2);
    const voicemail::MessageRecord& m = t.tables.message(1);
    EXPECT_EQ(m.DossierMessage, QStringLiteral("Inbox"));
    EXPECT_EQ(m.IdMessage, QStringLiteral("17"));
    EXPECT_EQ(m.DateMessage, QStringLiteral("2026-12-15"));
    EXPECT_EQ(m.HeureMessage, QStringLiteral("10:20:30"));
    EXPECT_EQ(m.NumeroAppelant, QStringLiteral("0612345678"));
    EXPECT_EQ(m.InfoMessage, QStringLiteral("info"));
    EXPECT_EQ(m.EtatMessage, QStringLiteral("1"));
    EXPECT_EQ(m.LibelleAppelant, QString());
    EXPECT_EQ(t.tables.message(2).DateMessage, QStringLiteral("not a date"));
    EXPECT_EQ(t.tables.message(2).HeureMessage, QStringLiteral("not a date"));
    EXPECT_EQ(t.ids(), (QStringList{"1:17", "3:18"})) << "arrival order";
    ASSERT_EQ(added.count(), 2);
    // The signal carries the position of the added record, counted from 1.
    EXPECT_EQ(added.at(1).at(0).toInt(), 2);

    t.keyword(QStringLiteral("vm_nbmsg|Inbox|0|"));
    // The count of Inbox replaces the total of 5 and does not add to it. Skipping three calls also
    // shows that the Old count and the two listed messages told the peers nothing.
    EXPECT_EQ(t.peers.calls.mid(3), (QStringList{"ScreenActif=0", "MessageActif=0"}));
    t.keyword(QStringLiteral("vm_nbmsg|Inbox|99999|"));
    EXPECT_EQ(t.tables.NbNouveauxMessages(), 0) << "a count beyond 16 bits leaves the count";
}

// "False" gives state 1 in either folder. Otherwise only "True" in Inbox gives 2, and everything
// else falls to 3, an unknown flag included.
TEST(TextMessages, StateOfAListedMessageByFolderAndHeardFlag)
{
    struct Row {
        const char* folder;
        const char* flag;
        const char* state;
    };
    for (const Row& r : {Row{"Inbox", "False", "1"}, Row{"Old", "False", "1"}, Row{"Inbox", "True", "2"},
                         Row{"Old", "True", "3"}, Row{"Inbox", "Maybe", "3"}}) {
        // A new fixture for each row, so that the message looked at is always number 1.
        VoiceMailFixture t;
        t.keyword(QStringLiteral("vm_msg_folder|%1|5|2026-12-15 10:20:30|01||%2|").arg(r.folder, r.flag));
        ASSERT_EQ(t.tables.NbMessages(), 1);
        EXPECT_EQ(t.tables.message(1).EtatMessage, QLatin1String(r.state)) << r.folder << " " << r.flag;
    }
}

// The trace gives the length of the refused id and not its digits, and the refusal leaves nothing
// behind that would disturb the next message.
TEST(TextMessages, AMessageIdOfAHundredDigitsIsDroppedAndTheNextIsStored)
{
    VoiceMailFixture t;
    t.keyword(QStringLiteral("vm_msg_folder|Inbox|") + QString(100, QLatin1Char('9'))
              + QStringLiteral("|2026-12-15 10:20:30|01||False|"));
    t.keyword(QStringLiteral("vm_msg_folder|Inbox|6|2026-12-15 10:20:30|01||False|"));
    EXPECT_EQ(t.ids(), QStringList{"1:6"});
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("identifiant de message trop long (100 caractères)")));
}

TEST(TextMessages, NewMessageNoMessageAndTheEndsOfStudioWork)
{
    VoiceMailFixture t;
    t.flags.setFlag_ProtocoleTexte(true);
    // The news carries no count; the answer is a request for the count of Inbox.
    t.keyword(QStringLiteral("vm_new|"));
    EXPECT_EQ(t.frames(), QStringList{"9997:vm_request_nbmsg|200|Inbox|"});
    t.holder.sink = nullptr;
    t.keyword(QStringLiteral("vm_new|"));
    EXPECT_EQ(t.sink.frames.size(), 1u);

    t.keyword(QStringLiteral("vm_nomsg|"));
    EXPECT_TRUE(t.peers.calls.isEmpty()) << "no message window, nothing shown";
    // The same keyword is sent on both sides of this switch, so the calls that follow are due to
    // the window being loaded.
    t.peers.loaded = true;
    t.keyword(QStringLiteral("vm_nomsg|"));
    t.keyword(QStringLiteral("vm_end_play|"));
    t.keyword(QStringLiteral("vm_end_playacc|"));
    t.keyword(QStringLiteral("vm_end_recordacc|"));
    t.keyword(QStringLiteral("vm_endrecord|"));
    // The first two calls come from the missing messages. The four keywords of ended work leave
    // only three calls, which is why vm_endrecord is also looked up in the keyword list at the
    // end.
    EXPECT_EQ(t.peers.calls, (QStringList{"ScreenActif=0", "MessageActif=0", "fermerLecture", "fermerLecture",
                                          "fermerEnregistrementAccueil"}));
    // The link is put back first, so that the silence can only come from the capital letters.
    t.holder.sink = &t.sink;
    t.keyword(QStringLiteral("VM_NEW|a|"));
    EXPECT_EQ(t.sink.frames.size(), 1u) << "keywords match in their own case";
    EXPECT_TRUE(t.keywordFamily.keywords().contains(QStringLiteral("vm_endrecord")));
}

TEST(TextSubscribers, ListThenVirtualSubscribers)
{
    VoiceMailFixture t;
    // Set before the list arrives, because the agent's record is recognised while the list is
    // read.
    t.f.identity.setNameBv(QStringLiteral("101"));
    // Five fields for each subscriber: mailbox, name, first name, number and mail. The second has
    // an empty mail, hence the two bars at the end.
    t.keyword(QStringLiteral("zor_abonne|2|100|AAA|BBB|200|X|101|CCC|DDD|201||"));
    ASSERT_EQ(t.tables.NbAbonnes(), 2);
    EXPECT_EQ(t.tables.subscriberAt(1).NomCompletAbo, QStringLiteral("AAA BBB"));
    EXPECT_EQ(t.tables.subscriberAt(1).PosteAbo, QStringLiteral("200"));
    EXPECT_EQ(t.tables.subscriberAt(1).MailAbo, QStringLiteral("X"));
    EXPECT_EQ(t.profile.NomAgent, QStringLiteral("CCC DDD"));
    EXPECT_EQ(t.peers.calls, QStringList{"13|CCC DDD|101|2001"});
    // The text list comes in two parts, and only the virtual subscribers complete it. Raising the
    // flag here would end a wait too early.
    EXPECT_FALSE(t.tables.DateListeACD());

    // Virtual subscribers are appended behind the held ones and hidden from the start.
    t.keyword(QStringLiteral("zor_virtual|1|900|QUEUE|"));
    ASSERT_EQ(t.tables.NbAbonnes(), 3);
    EXPECT_EQ(t.tables.subscriberAt(3).NumeroBV, QStringLiteral("900"));
    EXPECT_EQ(t.tables.subscriberAt(3).NomAbo, QStringLiteral("QUEUE"));
    EXPECT_TRUE(t.tables.subscriberAt(3).MasqueAbo);
    EXPECT_EQ(t.tables.subscriberAt(2).NomAbo, QStringLiteral("CCC"));
    EXPECT_TRUE(t.tables.DateListeACD());

    // The announced count sizes the list before the records are read, so it is held to the cap and
    // traced, though only one record follows.
    t.keyword(QStringLiteral("zor_abonne|30000|100|A|B|200||"));
    EXPECT_EQ(t.tables.NbAbonnes(), voicemail::MajBoite::kMaxSubscribers) << "a count is never a size beyond the cap";
    EXPECT_TRUE(anyTraceHolds(t, QStringLiteral("zor_abonne annonce 30000 abonnés")));
}

TEST(TextSettings, MailboxKeysAreStoredTrimmedAndTheCodeIsNeverTraced)
{
    VoiceMailFixture t;
    // Keys and values alternate, and each key has its field number: "nom" is 2, "prenom" 4, "pwd"
    // 5, "greeting" 7 and "poste_secretaire" 36. The blanks around the first key show that it is
    // trimmed before it is looked up.
    t.keyword(QStringLiteral("config_vyl| nom |Dupont|prenom|Anne|pwd|4321|fct_chat|T|greeting|3|poste_secretaire|2100|"));
    EXPECT_EQ(t.tables.ConfigBV(2), QStringLiteral("Dupont"));
    EXPECT_EQ(t.tables.ConfigBV(4), QStringLiteral("Anne"));
    EXPECT_EQ(t.tables.ConfigBV(5), QStringLiteral("4321"));
    EXPECT_EQ(t.tables.ConfigBV(7), QStringLiteral("3"));
    EXPECT_EQ(t.tables.ConfigBV(36), QStringLiteral("2100"));
    for (const QString& l : t.f.traceLines())
        EXPECT_FALSE(l.contains(QStringLiteral("4321")));
    // The empty key comes first, so the pair behind it is never reached.
    t.keyword(QStringLiteral("config_vyl||nom|Other|"));
    EXPECT_EQ(t.tables.ConfigBV(2), QStringLiteral("Dupont")) << "an empty key ends the pairs";
}

} // namespace
