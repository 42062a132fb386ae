// The call history journal across the life of calls: ring, answer, transfer and clear.
#include "historyfixture.h"

#include "history/historyjournal.h"
#include "tests/support/manualclock.h"
#include "tests/support/storedsections.h"

namespace dalvora::test {
namespace {

using history::HistoryJournal;

// Plays the events of a call into HistoryJournal and reads the resulting rows through a separate
// connection. Calls are added or updated by AjouterComHisto, moved to another reference by
// ChangeHistoCom and closed by FinHistorique, with the call's state as the last argument of the
// first and the third. Time moves only when a test moves it.
class HistoryJournalTest : public HistoryFixture {
protected:
    HistoryJournalTest() : journal(db, settings, logs, clock, [this] { return wallClock; })
    {
        // The journal does not create the file itself, so this has to come before the first call
        // to it.
        db.InitBaseDonnees();
        // Adding calls is switched on by this exact value; the tests that need it off overwrite
        // it.
        setParam(kVyl, QStringLiteral("JournalAppellant"), QStringLiteral("Oui"));
    }

    // Opens a new connection for each reading and closes it on return, so no reader stays on the
    // file while the journal writes. The order by key lets tests address rows in the order they
    // were added.
    QList<QVariantMap> rows()
    {
        RawDb raw(localDbPath());
        return raw.rows(QStringLiteral("SELECT * FROM Historique ORDER BY RefHisto"));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. With no row,
    // value(0) gives an empty map, so the caller's checks fail without a crash.
    QVariantMap onlyRow()
    {
        const auto all = rows();
        EXPECT_EQ(all.size(), 1);
        return all.value(0);
    }
    // Moves both the monotonic clock and the time of day.
    void elapse(int seconds)
    {
        // The clock counts in milliseconds; the product is widened first so that long durations do
        // not overflow an int.
        clock.advance(qint64(seconds) * 1000);
        wallClock = wallClock.addSecs(seconds);
    }

    // Both time sources are declared before journal, which is given them at construction.
    ManualClock clock;
    QDateTime wallClock{QDate(2024, 3, 5), QTime(9, 0, 0)};
    HistoryJournal journal;
};

TEST_F(HistoryJournalTest, JournalOnlyForExactlyOui)
{
    // The comparison is exact: lower case and an empty value both leave the journal off, and then
    // not even a trace is written.
    for (const QString& value : {QStringLiteral("oui"), QStringLiteral("Non"), QString()}) {
        setParam(kVyl, QStringLiteral("JournalAppellant"), value);
        journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("0612345678"), QStringLiteral("X"), 4);
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(traceLog().contains("AjouterComHisto"));
}

TEST_F(HistoryJournalTest, UnansweredIncomingCallKeepsNoDuration)
{
    // State 4 is ringing and 3 is communication, as the closing traces name them. This call never
    // reaches 3, so the 30 seconds that pass are not stored as a duration.
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("0612345678"), QStringLiteral("Durand"), 4);
    elapse(30);
    journal.FinHistorique(10, 4);

    const QVariantMap r = onlyRow();
    EXPECT_EQ(r.value("TypeCall").toString(), QStringLiteral("IN"));
    EXPECT_EQ(r.value("DateHisto").toString(), QStringLiteral("2024-03-05 09:00:00"));
    EXPECT_EQ(r.value("Tel").toString(), QStringLiteral("0612345678"));
    EXPECT_EQ(r.value("Identification").toString(), QStringLiteral("Durand"));
    // Closing sets Ref to 0, which frees the reference number for a later call.
    EXPECT_EQ(r.value("Ref").toInt(), 0);
    EXPECT_TRUE(r.value("DateCom").isNull());
    EXPECT_TRUE(r.value("Tps").isNull());
    EXPECT_TRUE(r.value("AffTps").isNull());
    EXPECT_TRUE(traceLog().contains("FinHistorique Etat sonnerie : 10"));
}

TEST_F(HistoryJournalTest, AnsweredCallMeasuresFromTheAnswerNotTheRing)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("0612345678"), QString(), 4);
    elapse(5);
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QString(), QString(), 3);
    // While the call is up, AffTps holds a bare "1"; the close replaces it with the real text.
    EXPECT_EQ(onlyRow().value("AffTps").toString(), QStringLiteral("1"));
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 1 h 2 mn 5 s. Counted from the ring it would be
    // 3730.
    elapse(3725);
    journal.FinHistorique(10, 3);

    const QVariantMap r = onlyRow();
    EXPECT_EQ(r.value("DateCom").toString(), QStringLiteral("2024-03-05 09:00:05"));
    EXPECT_EQ(r.value("Tps").toString(), QStringLiteral("3725"));
    EXPECT_EQ(r.value("AffTps").toString(), QStringLiteral("1 h 2 mn 5 s"));
    EXPECT_EQ(r.value("Tel").toString(), QStringLiteral("0612345678")) << "an empty number leaves the stored one";
    EXPECT_EQ(r.value("Ref").toInt(), 0);
    // The literal is split after \xe9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter, e, is one.
    EXPECT_TRUE(traceLog().contains("FinHistorique : 10 Dur\xe9""e : 3725"));
    EXPECT_TRUE(traceLog().contains("AjouterComHisto  Refcom& : 10 DateCom : 05/03/2024 09:00:05"));
}

TEST_F(HistoryJournalTest, CallFirstSeenInCommunicationAndRepeatedAnswers)
{
    journal.AjouterComHisto(QStringLiteral("OUT"), 11, QStringLiteral("3000"), QString(), 3);
    elapse(8);
    // The second answer comes 8 seconds later and must neither add a row nor move DateCom, or the
    // two dates below would differ.
    journal.AjouterComHisto(QStringLiteral("OUT"), 11, QString(), QString(), 3);
    const QVariantMap r = onlyRow();
    EXPECT_EQ(r.value("DateHisto").toString(), r.value("DateCom").toString());
    EXPECT_EQ(r.value("TypeCall").toString(), QStringLiteral("OUT"));
}

TEST_F(HistoryJournalTest, TransferredCallKeepsItsRowUnderTheNewReference)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("0612345678"), QStringLiteral("Durand"), 4);
    elapse(2);
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QString(), QString(), 3);
    elapse(10);
    // The row has to move to 20 before the next event arrives under that reference; otherwise
    // AjouterComHisto would find no open row for it and add a second one.
    journal.ChangeHistoCom(10, 20);
    journal.AjouterComHisto(QStringLiteral("TR"), 20, QString(), QString(), 3);
    elapse(50);
    journal.FinHistorique(10, 3); // the old reference names no open row any more
    journal.FinHistorique(20, 3);

    const QVariantMap r = onlyRow();
    EXPECT_EQ(r.value("TypeCall").toString(), QStringLiteral("TR"));
    EXPECT_EQ(r.value("DateHisto").toString(), QStringLiteral("2024-03-05 09:00:00"));
    EXPECT_EQ(r.value("DateCom").toString(), QStringLiteral("2024-03-05 09:00:02"));
    // 10 seconds before the transfer and 50 after it: the count runs on from the answer at
    // 09:00:02 and does not start again under the new reference.
    EXPECT_EQ(r.value("Tps").toString(), QStringLiteral("60"));
    EXPECT_EQ(r.value("AffTps").toString(), QStringLiteral("1 mn 0 s"));
    EXPECT_TRUE(traceLog().contains(" ChangeHistoCom Refcom :10 par 20"));
}

TEST_F(HistoryJournalTest, DiallerTransferAndOtherCodesLeaveTheTypeOfAnExistingRow)
{
    journal.AjouterComHisto(QStringLiteral("OUT"), 12, QStringLiteral("3000"), QString(), 1);
    journal.ChangeHistoCom(12, 13);
    // On an existing row none of these codes replaces OUT, in contrast to TR in the transfer test
    // above.
    for (const QString& code : {QStringLiteral("AUT"), QStringLiteral("IN"), QString(), QStringLiteral("XYZ")})
        journal.AjouterComHisto(code, 13, QString(), QString(), 2);
    EXPECT_EQ(onlyRow().value("TypeCall").toString(), QStringLiteral("OUT"));
}

TEST_F(HistoryJournalTest, TypeCodeOfANewRow)
{
    // Unknown, empty and lower-case codes are all stored as IN when the row is new.
    const struct {
        QString given;
        QString stored;
    } cases[] = {
        {"IN", "IN"}, {"OUT", "OUT"}, {"TR", "TR"}, {"PIK", "PIK"}, {"AUT", "AUT"},
        {"", "IN"},   {"out", "IN"},  {"X", "IN"},
    };
    qint32 ref = 100;
    // A new reference for each case makes each call add its own row; a repeated one would update
    // the row already open.
    for (const auto& c : cases)
        journal.AjouterComHisto(c.given, ref++, QStringLiteral("1"), QString(), 4);
    const auto all = rows();
    // Must stop the test on a mismatch, because the loop below uses the row index on cases too.
    ASSERT_EQ(all.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].value("TypeCall").toString(), cases[i].stored) << qPrintable(cases[i].given);
}

TEST_F(HistoryJournalTest, NumbersAreStoredWholeAndIdentityCutTo50)
{
    const QString longNumber = QStringLiteral("0033612345678901234567890");
    // The first 60 characters are the letter n, so the stored 50 hold nothing of the text with the
    // quote.
    const QString longName = QString(60, QLatin1Char('n')) + QStringLiteral("'; DROP TABLE Historique; --");
    journal.AjouterComHisto(QStringLiteral("IN"), 10, longNumber, longName, 3);
    // Only the monotonic clock moves here, so the duration is shown not to come from the time of
    // day. 100000 seconds are 27 * 3600 + 46 * 60 + 40.
    clock.advance(100000LL * 1000);
    journal.FinHistorique(10, 3);
    const QVariantMap r = onlyRow();
    EXPECT_EQ(r.value("Tel").toString(), longNumber);
    EXPECT_EQ(r.value("Identification").toString(), longName.left(50));
    EXPECT_EQ(r.value("Tps").toString(), QStringLiteral("100000"));
    EXPECT_EQ(r.value("AffTps").toString(), QStringLiteral("27 h 46 mn 40 s"));
}

TEST_F(HistoryJournalTest, DurationTexts)
{
    // Each pair sits at a change of unit: once a larger unit appears, the smaller ones are written
    // even when they are 0, as in "1 h 0 mn 0 s" for 3600.
    const struct {
        qint64 d;
        const char* text;
    } cases[] = {{0, "0 s"},          {59, "59 s"},           {60, "1 mn 0 s"},
                 {3599, "59 mn 59 s"}, {3600, "1 h 0 mn 0 s"}, {3725, "1 h 2 mn 5 s"}};
    for (const auto& c : cases)
        EXPECT_EQ(HistoryJournal::formatDuration(c.d), QString::fromLatin1(c.text)) << c.d;
}

TEST_F(HistoryJournalTest, FinalStateDecidesWhetherADurationIsStored)
{
    // States 3, 6, 8 and 9 at the close store a duration, the others do not, including 12, which
    // falls to the general case. The reference is appended to each trace text when it is checked.
    const struct {
        qint32 etat;
        const char* trace;
        bool duration;
    } cases[] = {
        {0, "FinHistorique Etat iddle : ", false},       {1, "FinHistorique Etat Num\xe9rotation : ", false},
        {2, "FinHistorique Etat AppelEnCours : ", false}, {3, "FinHistorique Etat Communication : ", true},
        {4, "FinHistorique Etat sonnerie : ", false},     {5, "FinHistorique Etat Queue : ", false},
        {6, "**FinHistorique Etat attente : ", true},     {7, "FinHistorique Etat Failed : ", false},
        {8, "FinHistorique Etat Conf\xe9rence : ", true},  {9, "FinHistorique Etat Music : ", true},
        {12, "FinHistorique Etat Else : 12- Refcom :", false},
    };
    for (const auto& c : cases) {
        const qint32 ref = 500 + c.etat;
        // The call is added in state 2 and no answer is ever reported, so the 7 seconds stored for
        // some states run from the moment the row was added.
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QStringLiteral("1"), QString(), 2);
        elapse(7);
        journal.FinHistorique(ref, c.etat);
        RawDb raw(localDbPath());
        // The newest key is this pass's row; the earlier passes have left theirs in the table.
        const QVariantMap r = raw.rows(QStringLiteral("SELECT * FROM Historique ORDER BY RefHisto DESC LIMIT 1")).first();
        EXPECT_EQ(r.value("Ref").toInt(), 0) << c.etat;
        // Each close resets the reference, whether or not it stores a duration.
        EXPECT_EQ(r.value("Tps").toString(), c.duration ? QStringLiteral("7") : QString()) << c.etat;
        EXPECT_EQ(r.value("AffTps").toString(), c.duration ? QStringLiteral("7 s") : QString()) << c.etat;
        EXPECT_TRUE(traceLog().contains(QByteArray(c.trace) + QByteArray::number(ref))) << c.trace;
    }
}

TEST_F(HistoryJournalTest, TwoOpenRowsOfOneReferenceCloseNewestFirst)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("1"), QString(), 4);
    // Added under 0 and changed to 10 by SQL, because a second call under 10 would update the
    // first row. That is how two open rows come to share a reference.
    journal.AjouterComHisto(QStringLiteral("IN"), 0, QStringLiteral("2"), QString(), 4);
    {
        // The inner block closes this connection before the journal writes again.
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("UPDATE Historique SET Ref = 10 WHERE Tel = '2'"));
    }
    journal.FinHistorique(10, 4);
    const auto all = rows();
    ASSERT_EQ(all.size(), 2);
    // One close ends one row: the older one keeps reference 10 and stays open.
    EXPECT_EQ(all[0].value("Ref").toInt(), 10);
    EXPECT_EQ(all[1].value("Ref").toInt(), 0);
}

TEST_F(HistoryJournalTest, ReferenceZeroNamesNoOpenRow)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("1"), QString(), 3);
    elapse(4);
    journal.FinHistorique(10, 3);
    // A closed row carries Ref 0, so a search for reference 0 could hit it. This copy shows later
    // that nothing in it was touched.
    const QVariantMap closed = onlyRow();

    // Calls given reference 0 are stored with a null Ref, so the second of them does not find the
    // first and a row is added for each.
    journal.AjouterComHisto(QStringLiteral("IN"), 0, QStringLiteral("2"), QString(), 3);
    journal.AjouterComHisto(QStringLiteral("IN"), 0, QStringLiteral("3"), QString(), 3);
    elapse(90);
    // Neither call may match anything: not the closed row with 0, nor the two with null.
    journal.FinHistorique(0, 3);
    journal.ChangeHistoCom(0, 44);

    const auto all = rows();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0], closed);
    EXPECT_TRUE(all[1].value("Ref").isNull());
    EXPECT_TRUE(all[2].value("Ref").isNull());
}

TEST_F(HistoryJournalTest, JournalOffStillMovesAndClosesRows)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("1"), QString(), 3);
    // The setting governs the adding of calls alone. A row opened while it was on must still be
    // moved and closed, or it would stay open for good.
    setParam(kVyl, QStringLiteral("JournalAppellant"), QStringLiteral("Non"));
    journal.ChangeHistoCom(10, 20);
    // No row has reference 77, which is traced with leading asterisks and changes nothing.
    journal.ChangeHistoCom(77, 78);
    elapse(3);
    journal.FinHistorique(20, 3);
    EXPECT_EQ(onlyRow().value("Tps").toString(), QStringLiteral("3"));
    EXPECT_TRUE(traceLog().contains("**ChangeHistoCom Refcom :77 par 78"));
}

TEST_F(HistoryJournalTest, RowOpenedBeforeARestartIsMeasuredFromItsStoredStart)
{
    {
        // Inserted by SQL, so this journal object has not seen the call start and must go by the
        // stored dates. From DateCom, 08:59:00, to 09:00:00 is 60 seconds; from DateHisto it would
        // be 120.
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("INSERT INTO Historique (DateHisto, Ref, TypeCall, DateCom, AffTps) VALUES (?, 30, 'IN', ?, '1')"),
                 {"2024-03-05 08:58:00", "2024-03-05 08:59:00"});
    }
    journal.FinHistorique(30, 3);
    EXPECT_EQ(onlyRow().value("Tps").toString(), QStringLiteral("60"));
}

TEST_F(HistoryJournalTest, MissingFileIsReportedByTheCloseOnly)
{
    QFile::remove(localDbPath());
    // A failed addition goes to the trace log alone, so the error log is still empty until the
    // close fails too.
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("1"), QString(), 4);
    EXPECT_TRUE(traceLog().contains("Erreur base  AjouterComHisto Refcom& : 10-"));
    EXPECT_TRUE(errorLog().isEmpty());
    journal.FinHistorique(10, 4);
    EXPECT_TRUE(errorLog().contains("FinHistorique Erreur base "));
    EXPECT_FALSE(QFileInfo::exists(localDbPath())) << "only the log-in creates the file";
}

// A damaged file is told once, with its name, at the first failure; every routine still
// traces its own failure, and the file is never rewritten. A new damage is told again.
TEST_F(HistoryJournalTest, ADamagedFileIsToldOnceAndIsNeverRewritten)
{
    // This content has no SQLite header, so the statements fail with "file is not a database".
    const QByteArray garbage = QByteArray("\x01\x02 damaged history ").repeated(500);
    folder.write(QStringLiteral("file/Vyl2001.db"), garbage);
    // Two rounds of three calls make six failures, against the single line expected in the error
    // log.
    for (qint32 ref : {10, 20}) {
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QStringLiteral("1"), QString(), 3);
        journal.ChangeHistoCom(ref, ref + 1);
        journal.FinHistorique(ref + 1, 3);
    }
    EXPECT_EQ(readAll(localDbPath()), garbage);
    const QByteArray told = "Base de l'agent - Err=  fichier illisible, laiss\xe9 tel quel : " + localDbPath().toLocal8Bit()
                            + " - file is not a database";
    QByteArray errors = errorLog();
    EXPECT_EQ(errors.count(told), 1) << errors.constData();
    EXPECT_EQ(errors.count('\n'), 1) << errors.constData();
    // Qt reports this text when a query whose preparation failed is executed with bound values. It
    // would hide the real reason, so neither log may contain it.
    EXPECT_FALSE(errors.contains("Parameter count mismatch"));
    const QByteArray trace = traceLog();
    EXPECT_TRUE(trace.contains("Erreur base  AjouterComHisto Refcom& : 20-file is not a database")) << trace.constData();
    EXPECT_TRUE(trace.contains("Erreur base  ChangeHistoCom Refcom :20 par 21"));
    EXPECT_TRUE(trace.contains("Erreur base  FinHistorique Refcom :21-file is not a database"));
    EXPECT_FALSE(trace.contains("Parameter count mismatch"));

    // Different content at the same path counts as a new damage, so the same message is written a
    // second time.
    const QByteArray other = QByteArray("another damage ").repeated(400);
    folder.write(QStringLiteral("file/Vyl2001.db"), other);
    journal.FinHistorique(30, 3);
    EXPECT_EQ(errorLog().count(told), 2);
    EXPECT_EQ(readAll(localDbPath()), other);
}

TEST_F(HistoryJournalTest, LockedFileLogsAndKeepsRows)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 10, QStringLiteral("1"), QString(), 3);
    // This second connection keeps the file locked through the next two journal calls.
    RawDb locker(localDbPath());
    locker.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    // The call that arrives during the lock is lost: no row for 11 is written afterwards.
    journal.AjouterComHisto(QStringLiteral("IN"), 11, QStringLiteral("2"), QString(), 3);
    journal.FinHistorique(10, 3);
    // Releases the lock so that rows() can read the table.
    locker.exec(QStringLiteral("COMMIT"));
    EXPECT_TRUE(errorLog().contains("FinHistorique Err "));
    const auto all = rows();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].value("Ref").toInt(), 10) << "the row stays open for a later close";
}

} // namespace
} // namespace dalvora::test
