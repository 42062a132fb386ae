// Client-side forwarding, the filtering rules and their exceptions, and the delayed
// redirections.
#include "historyfixture.h"

#include "history/filterengine.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>

namespace dalvora::test {
namespace {

using history::CurrentCall;
using history::FilterEngine;

// State codes placed in CurrentCall::Etat. present() also turns 4 into the engine's second
// argument, the ringing flag. For a delayed redirection, 4 and 5 let it go out when its delay
// ends, while 3 makes it lapse.
constexpr qint32 kRing = 4;
constexpr qint32 kQueue = 5;
constexpr qint32 kTalk = 3;

// One row of the Redirection table. The fields are QVariant so that a test can store SQL null,
// which the engine has to tell apart from an empty text or 0.
struct Rule {
    QVariant telephone;
    QVariant typevia;
    QVariant immediate;
    QVariant tempo;
    QVariant numberValue;
};

// Runs a FilterEngine against a real database file and fake collaborators. Rules go in through raw
// SQL, calls go in through present(), and the result is read from sender.frames. A frame such as
// "9998 09|9|2001|3000|" carries the call's reference, the extension and the destination.
class CallFilterTest : public HistoryFixture {
protected:
    CallFilterTest() : engine(db, settings, logs, sender, calls, subscriberList, durations)
    {
        // addRule and addException insert rows without creating any table, so the database has to
        // be initialised before a test body runs.
        db.InitBaseDonnees();
        setParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("2001"));
    }

    // Writes through a connection of its own that closes on return, so the rule is in the file
    // before the engine is asked about a call.
    void addRule(const Rule& r)
    {
        RawDb raw(localDbPath());
        // An invalid tempo leaves the column out of the INSERT, so the table's own default
        // applies. That differs from a typed QVariant without a value, which is valid and is bound
        // as null.
        if (r.tempo.isValid())
            raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Typevia, Immediat, Tempo, Numero) VALUES (?, ?, ?, ?, ?)"),
                     {r.telephone, r.typevia, r.immediate, r.tempo, r.numberValue});
        else
            raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Typevia, Immediat, Numero) VALUES (?, ?, ?, ?)"),
                     {r.telephone, r.typevia, r.immediate, r.numberValue});
    }
    void addException(const QString& telephone)
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("INSERT INTO Exceptions (Telephone) VALUES (?)"), {telephone});
    }
    // Puts the call in the table and presents it to the engine.
    void present(qint32 ref, const QString& numberValue, qint32 etat)
    {
        // The call enters the table before the engine sees it, because a delayed redirection looks
        // its call up again when the delay ends. Tests change or remove this entry afterwards to
        // play an answer or a hang-up.
        const CurrentCall a{ref, etat, numberValue, QStringLiteral("2001")};
        calls.calls.insert(ref, a);
        engine.TestFiltrageAppel(a, etat == kRing);
    }
    // Waits for the next send of the delayed redirections.
    bool waitForSend(int timeoutMs = 2000)
    {
        // The spy counts only signals emitted after it is made, and wait() returns at the first
        // one. Tests therefore call this once for each delayed send they expect, and a frame
        // already sent does not satisfy it.
        QSignalSpy spy(&sender, &FakeSender::sent);
        return spy.wait(timeoutMs);
    }

    // The fakes are declared before the engine, so they are built before its constructor receives
    // them and destroyed after it.
    FakeSender sender;
    FakeCalls calls;
    FakeSubscribers subscriberList;
    FilterEngine engine;
};

// Typevia texts that tie a rule to a call state: the first applies to a ringing call, the second
// to a queued one. The comparison is on the stored text, accent included.
const QString kFree = QStringLiteral("Poste Libre");
const QString kBusy = QStringLiteral("Poste Occup\u00e9");

// The caller number picks the setting: 2002 uses the internal destination, while an empty number,
// 061234 or 0612345678 uses the external one. Neither stands in for the other, so 2002 with only
// the external 4000 set sends nothing.
TEST_F(CallFilterTest, ClientSideForwarding)
{
    const struct {
        const char* ext;
        const char* internal;
        const char* caller;
        const char* sent; // empty: nothing
    } cases[] = {
        {"4000", "", "", "9998 09|7|2001|4000|"},
        {"4000", "", "0612345678", "9998 09|7|2001|4000|"},
        {"4000", "", "2002", ""},
        {" 4000 ", "5000", "2002", "9998 09|7|2001|5000|"},
        {"", "5000", "2002", "9998 09|7|2001|5000|"},
        {"", "5000", "061234", ""},
        {"", "5000", "", ""},
    };
    // Both settings are rewritten on each pass, empty ones included, so nothing carries over from
    // the previous row. No rule is stored in this test, so a frame can come only from these
    // settings.
    for (const auto& c : cases) {
        sender.frames.clear();
        setParam(kVyl, QStringLiteral("RenvoiVYLExt"), QString::fromLatin1(c.ext));
        setParam(kVyl, QStringLiteral("RenvoiVYLInt"), QString::fromLatin1(c.internal));
        present(7, QString::fromLatin1(c.caller), kRing);
        const QStringList expected = *c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{};
        EXPECT_EQ(sender.frames, expected) << c.ext << "/" << c.internal << "/" << c.caller;
    }
}

// Among the rules that fit the call's state, the longest prefix of the caller number wins. An
// exception cancels the rule when its own matching prefix is at least as long: for 061234,
// exception 0612 stops rule 0612, but exception 06 leaves rule 061234 in force. The star stands
// for a call without a number, not for any number.
TEST_F(CallFilterTest, RulesByPrefixConditionAndException)
{
    // In each rule the fourth value, {}, is an invalid tempo, so the column is left out. It has no
    // effect here because Immediat is 1 and the frame goes out during present(), with no wait.
    const struct {
        const char* name;
        std::vector<Rule> rules;
        std::vector<QString> exceptions;
        const char* caller;
        qint32 etat;
        // The bar separates the fields of a frame, so a destination stored as 30|00 with a line
        // end must go out as 3000 or the frame would gain a field.
        const char* sent;
    } cases[] = {
        {"free rule, ringing", {{"061", kFree, 1, {}, "3000"}}, {}, "061234", kRing, "9998 09|9|2001|3000|"},
        {"busy rule, ringing", {{"061", kBusy, 1, {}, "3000"}}, {}, "061234", kRing, ""},
        {"busy rule, queued", {{"061", kBusy, 1, {}, "3000"}}, {}, "061234", kQueue, "9998 09|9|2001|3000|"},
        {"free rule, queued", {{"061", kFree, 1, {}, "3000"}}, {}, "061234", kQueue, ""},
        {"other word, both", {{"061", "Tous", 1, {}, "3000"}}, {}, "061234", kQueue, "9998 09|9|2001|3000|"},
        {"longest prefix", {{"06", kFree, 1, {}, "1111"}, {"0612", kFree, 1, {}, "2222"}}, {}, "061234", kRing,
         "9998 09|9|2001|2222|"},
        {"whole number", {{"061234", kFree, 1, {}, "3000"}}, {}, "061234", kRing, "9998 09|9|2001|3000|"},
        {"rule longer than caller", {{"0612", kFree, 1, {}, "3000"}}, {}, "061", kRing, ""},
        {"exception longer than rule", {{"06", kFree, 1, {}, "3000"}}, {"061234"}, "061234", kRing, ""},
        {"exception as long as rule", {{"0612", kFree, 1, {}, "3000"}}, {"0612"}, "061234", kRing, ""},
        {"shorter exception", {{"061234", kFree, 1, {}, "3000"}}, {"06"}, "061234", kRing, "9998 09|9|2001|3000|"},
        {"star, no number", {{"*", kFree, 1, {}, "3000"}}, {}, "", kRing, "9998 09|9|2001|3000|"},
        {"star, a number", {{"*", kFree, 1, {}, "3000"}}, {}, "061234", kRing, ""},
        {"null condition", {{"061", QVariant(), 1, {}, "3000"}}, {}, "061234", kRing, ""},
        {"empty destination", {{"061", kFree, 1, {}, ""}}, {}, "061234", kRing, ""},
        {"exact text", {{"O'1", kFree, 1, {}, "3000"}}, {}, "O'1 OR 1=1", kRing, "9998 09|9|2001|3000|"},
        {"bars stripped", {{"061", kFree, 1, {}, "30|00\r\n"}}, {}, "061234", kRing, "9998 09|9|2001|3000|"},
        {"longer prefix of the other condition", {{"0612", kBusy, 1, {}, "1111"}, {"06", kFree, 1, {}, "2222"}}, {},
         "061234", kRing, "9998 09|9|2001|2222|"},
        {"very long number, rule on its start", {{"061", kFree, 1, {}, "3000"}}, {},
         "06123456789012345678901234567890123456789", kRing, "9998 09|9|2001|3000|"},
        {"very long number, no rule", {{"07", kFree, 1, {}, "3000"}}, {}, "06123456789012345678901234567890123456789",
         kRing, ""},
    };
    for (const auto& c : cases) {
        {
            // Both tables are emptied on every pass, since a leftover rule or exception with a
            // longer prefix would decide the next case. The block closes this connection before
            // addRule opens its own.
            RawDb raw(localDbPath());
            raw.exec(QStringLiteral("DELETE FROM Redirection"));
            raw.exec(QStringLiteral("DELETE FROM Exceptions"));
        }
        for (const Rule& r : c.rules)
            addRule(r);
        for (const QString& e : c.exceptions)
            addException(e);
        sender.frames.clear();
        present(9, QString::fromLatin1(c.caller), c.etat);
        const QStringList expected = *c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{};
        EXPECT_EQ(sender.frames, expected) << c.name;
    }
    // Checked once for all the rows: a null condition or an empty destination is passed over
    // without an error, unlike the null destination of RuleWithoutANumberIsLoggedAndLeavesTheCall.
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().constData();
    EXPECT_TRUE(traceLog().contains(" VYL 12 CheminReseau : "));
    EXPECT_EQ(engine.pendingTempoRedirections(), 0);
}

// The rule's destination 3000 is the third value of the second subscriber, so that entry's fourth
// value is sent in its place. With the empty list of the other tests, 3000 goes out unchanged.
TEST_F(CallFilterTest, RuleToASubscriberGoesToItsReachNumber)
{
    subscriberList.list = {{"Anne", "Durand", "2005", "0611111111"}, {"Luc", "Martin", "3000", "0622222222"}};
    addRule({"061", kFree, 1, {}, "3000"});
    present(9, QStringLiteral("061234"), kRing);
    EXPECT_EQ(sender.frames, QStringList{QStringLiteral("9998 09|9|2001|0622222222|")});
}

// A null destination is an error, logged once, and the call is neither redirected at once nor put
// on a delay.
TEST_F(CallFilterTest, RuleWithoutANumberIsLoggedAndLeavesTheCall)
{
    addRule({"061", kFree, 1, {}, QVariant()});
    present(9, QStringLiteral("061234"), kRing);
    EXPECT_TRUE(sender.frames.isEmpty());
    EXPECT_EQ(engine.pendingTempoRedirections(), 0);
    EXPECT_EQ(errorLog().count("TestFiltrageAppel Err :94 - Err=  "), 1) << errorLog().constData();
}

// An older file may hold a rule whose box was never ticked as no value: it is delayed.
TEST_F(CallFilterTest, RuleWithoutAnImmediateValueIsDelayed)
{
    // Length in milliseconds of one second of Tempo, cut down to keep the test quick: the rule's
    // delay of 2 becomes about 20 ms.
    durations.redirectionSecond = 10;
    addRule({"07", kFree, QVariant(), 2, "3000"});
    present(10, QStringLiteral("0712"), kRing);
    EXPECT_TRUE(sender.frames.isEmpty());
    // The pending entry shows that the rule matched and was put on a delay; the absence of a frame
    // alone would also fit a rule that was ignored.
    EXPECT_EQ(engine.pendingTempoRedirections(), 1);
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(sender.frames, QStringList{QStringLiteral("9998 09|10|2001|3000|")});
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().constData();
}

// A rule written without the column, as another tool may insert it, is delayed too.
TEST_F(CallFilterTest, ARuleInsertedWithoutTheImmediateColumnIsDelayed)
{
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Typevia, Numero) VALUES (?, ?, ?)"),
                 {QStringLiteral("07"), kFree, QStringLiteral("3000")});
        EXPECT_EQ(raw.rows(QStringLiteral("SELECT Immediat FROM Redirection")).value(0).value("Immediat").toInt(), 0);
    }
    // Neither Immediat nor Tempo was given, yet the rule is still armed. The test stops at the
    // arming and does not wait for the send.
    present(10, QStringLiteral("0712"), kRing);
    EXPECT_EQ(engine.pendingTempoRedirections(), 1);
}

TEST_F(CallFilterTest, MissingOrDamagedFileFiltersNothing)
{
    addRule({"061", kFree, 1, {}, "3000"});
    // With the file gone the filter finds no rule, reports no error and does not create a new
    // file.
    QFile::remove(localDbPath());
    present(9, QStringLiteral("061234"), kRing);
    EXPECT_TRUE(sender.frames.isEmpty());
    EXPECT_TRUE(errorLog().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));

    // 7 characters repeated 700 times give 4900 bytes that SQLite cannot read as a database.
    const QByteArray garbage = QByteArray("rules? ").repeated(700);
    folder.write(QStringLiteral("file/Vyl2001.db"), garbage);
    present(9, QStringLiteral("061234"), kRing);
    EXPECT_TRUE(sender.frames.isEmpty());
    // A second call meets the same unreadable file, yet the log must hold a single entry for both.
    // The file's bytes must also stay as they were, so the engine neither repairs nor replaces it.
    present(10, QStringLiteral("061234"), kRing);
    EXPECT_TRUE(sender.frames.isEmpty());
    EXPECT_EQ(errorLog().count("fichier illisible"), 1) << errorLog().constData();
    EXPECT_EQ(readAll(localDbPath()), garbage);
}

// In the WAL journal a reader passes another program's write transaction: the rules still apply.
TEST_F(CallFilterTest, AnotherProgramWritingDoesNotStopTheFilter)
{
    addRule({"061", kFree, 1, {}, "3000"});
    RawDb writer(localDbPath());
    // In WAL mode an exclusive transaction keeps other writers out but not readers. The DELETE is
    // not committed, so the engine still reads the last committed state, where the rule exists.
    writer.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    writer.exec(QStringLiteral("DELETE FROM Redirection"));
    present(9, QStringLiteral("061234"), kRing);
    writer.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(sender.frames.size(), 1);
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().constData();
}

TEST_F(CallFilterTest, DelayedRedirectionFiresWhileTheCallStillRings)
{
    // Zero, null and a negative delay all fall back to 5 seconds. The middle value is a QVariant
    // of type int that holds nothing, which is bound as SQL null.
    for (const QVariant& tempo : {QVariant(0), QVariant(QMetaType::fromType<int>()), QVariant(-3)}) {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("DELETE FROM Redirection"));
        raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Typevia, Immediat, Tempo, Numero) VALUES ('061', ?, 0, ?, '3000')"),
                 {kFree, tempo});
        sender.frames.clear();
        QElapsedTimer t;
        // Started before present(), so the measured time covers the whole delay.
        t.start();
        present(9, QStringLiteral("061234"), kRing);
        EXPECT_TRUE(sender.frames.isEmpty());
        EXPECT_EQ(engine.pendingTempoRedirections(), 1);
        ASSERT_TRUE(waitForSend());
        // Both sides are in milliseconds; the 5 taken off leaves room for a timer that fires
        // slightly early.
        EXPECT_GE(t.elapsed(), 5 * durations.redirectionSecond - 5) << "0 or empty means 5 s";
        EXPECT_EQ(sender.frames, QStringList{QStringLiteral("9998 09|9|2001|3000|")});
        EXPECT_EQ(engine.pendingTempoRedirections(), 0);
    }
    // Three redirections armed one after the other leave the table at its starting size, since
    // each entry is free again once its redirection has fired.
    EXPECT_EQ(engine.NbTempoRedirection(), FilterEngine::kInitialSize);
}

// The state that counts is the one at the end of the delay, not at arming: all four calls are
// ringing when armed, and the table is changed afterwards.
TEST_F(CallFilterTest, AnsweredOrGoneCallIsNotRedirected)
{
    addRule({"061", kFree, 0, 2, "3000"});
    addRule({"062", kFree, 0, 6, "4000"});
    present(1, QStringLiteral("061111"), kRing);
    present(2, QStringLiteral("061222"), kRing);
    present(3, QStringLiteral("061333"), kRing);
    // Its delay of 6 ends well after the 2 of the other three. When its frame arrives, calls 1 and
    // 2 have had their turn, so their absence from the list is a real result and not a matter of
    // timing.
    present(4, QStringLiteral("062444"), kRing); // a later control redirection
    calls.calls[1].Etat = kTalk;       // answered: the fault was to deflect the live call
    calls.calls.remove(2);             // cleared
    calls.calls[3].Etat = kQueue;      // waiting: still redirected
    ASSERT_TRUE(waitForSend());
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(sender.frames, (QStringList{QStringLiteral("9998 09|3|2001|3000|"), QStringLiteral("9998 09|4|2001|4000|")}));
    // The two redirections that sent nothing have released their entries as well.
    EXPECT_EQ(engine.pendingTempoRedirections(), 0);
}

// The queued call arms the busy rule towards 3000, then the same call ringing arms the free rule
// towards 5000. The second replaces the first, so only 5000 is sent.
TEST_F(CallFilterTest, OneCallHasOnePendingRedirection)
{
    addRule({"061", kBusy, 0, 3, "3000"});
    addRule({"061", kFree, 0, 3, "5000"});
    present(9, QStringLiteral("061234"), kQueue);
    present(9, QStringLiteral("061234"), kRing);
    EXPECT_EQ(engine.pendingTempoRedirections(), 1);
    // Call 8, with a delay of 6 against 3, closes the sequence: a leftover send to 3000 would show
    // up before its frame.
    engine.ArmerTempoRedirection(8, QStringLiteral("6000"), 6);
    // Entering the call after arming it is enough, because the table is consulted only when the
    // delay ends.
    calls.calls.insert(8, CurrentCall{8, kRing, QStringLiteral("1"), QStringLiteral("2001")});
    ASSERT_TRUE(waitForSend());
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(sender.frames, (QStringList{QStringLiteral("9998 09|9|2001|5000|"), QStringLiteral("9998 09|8|2001|6000|")}));
}

TEST_F(CallFilterTest, CancelledRedirectionsNeverFire)
{
    calls.calls.insert(1, CurrentCall{1, kRing, QStringLiteral("1"), QStringLiteral("2001")});
    calls.calls.insert(2, CurrentCall{2, kRing, QStringLiteral("2"), QStringLiteral("2001")});
    engine.ArmerTempoRedirection(1, QStringLiteral("3000"), 1);
    engine.ArmerTempoRedirection(2, QStringLiteral("3000"), 1);
    // Cancels by call reference and leaves call 2 armed, hence the count of 1 below.
    engine.cancelTempoRedirection(1);
    EXPECT_EQ(engine.pendingTempoRedirections(), 1);
    engine.ArreterTemposRedirection();
    EXPECT_EQ(engine.pendingTempoRedirections(), 0);
    EXPECT_EQ(engine.NbTempoRedirection(), FilterEngine::kInitialSize);
    // Arming works again after the general stop. The delay of 3 outlasts the cancelled delays of
    // 1, so a timer that had survived would send to 3000 before this frame.
    engine.ArmerTempoRedirection(2, QStringLiteral("7000"), 3);
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(sender.frames, QStringList{QStringLiteral("9998 09|2|2001|7000|")});
}

// NbTempoRedirection gives the size of the table, free entries included, while
// pendingTempoRedirections counts only the armed ones.
TEST_F(CallFilterTest, TableGrowsPastFiftyAndReusesFreedEntries)
{
    for (qint32 ref = 1; ref <= 51; ++ref) {
        calls.calls.insert(ref, CurrentCall{ref, kRing, QStringLiteral("1"), QStringLiteral("2001")});
        // Only call 1 has a short delay; the other 50 stay armed throughout, so exactly one entry
        // is freed.
        engine.ArmerTempoRedirection(ref, QStringLiteral("3000"), ref == 1 ? 1 : 100);
    }
    EXPECT_EQ(engine.NbTempoRedirection(), 51);
    EXPECT_EQ(engine.pendingTempoRedirections(), 51);
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(sender.frames, QStringList{QStringLiteral("9998 09|1|2001|3000|")});
    engine.ArmerTempoRedirection(52, QStringLiteral("3000"), 100);
    EXPECT_EQ(engine.NbTempoRedirection(), 51) << "the freed entry is reused";
    // No entry is free any more, so the table grows by one, from 51 to 52.
    engine.ArmerTempoRedirection(53, QStringLiteral("3000"), 100);
    EXPECT_EQ(engine.NbTempoRedirection(), 52);
    // Drops the long delays that are still running before the test ends.
    engine.ArreterTemposRedirection();
}

} // namespace
} // namespace dalvora::test
