// The agent database across a killed program and across many operations of one session.
#include "historyfixture.h"

#include "history/directorylookup.h"
#include "history/historyjournal.h"
#include "history/speeddialstore.h"
#include "tests/support/manualclock.h"
#include "tests/support/testpaths.h"
#include "tests/support/storedsections.h"

#include <QProcess>

namespace dalvora::test {
namespace {

// The program killed (SIGKILL) in the middle of a burst of calls: the file is sound and holds
// every call whose writes had all returned.
TEST(AgentDatabaseDurability, KilledDuringABurstOfCallsLosesNothingWritten)
{
    TempProgramFolder folder;
    folder.write(QStringLiteral("file/gestion.txt"), "[SOFTWARE\\Velmor\\VYL]\r\nJournalAppellant=Oui\r\n");
    QProcess writer;
    writer.setProgram(binDir() + QStringLiteral("/history_burst_writer"));
    writer.setArguments({folder.path()});
    writer.start();
    ASSERT_TRUE(writer.waitForStarted(5000));
    QByteArray out;
    // A few hundred calls, then the kill lands in the middle of the next ones.
    while (out.count('\n') < 300 && writer.waitForReadyRead(10000))
        out += writer.readAllStandardOutput();
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(5000));
    out += writer.readAllStandardOutput();
    const QList<QByteArray> lines = out.left(out.lastIndexOf('\n')).split('\n');
    const int lastDone = lines.constLast().toInt();
    ASSERT_GE(lastDone, 300);

    RawDb db(folder.filePath(QStringLiteral("file/Vyl2001.db")));
    const auto check = db.rows(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_EQ(check.size(), 1);
    EXPECT_EQ(check[0].first().toString(), QStringLiteral("ok"));
    const auto closed = db.rows(QStringLiteral("SELECT COUNT(*) AS n, MIN(Tel) AS lo, MAX(Tel) AS hi FROM Historique "
                                               "WHERE Ref = 0 AND Tps IS NOT NULL AND Tel <= ?"),
                                {QStringLiteral("06%1").arg(lastDone, 8, 10, QLatin1Char('0'))});
    EXPECT_EQ(closed[0].value("n").toInt(), lastDone);
    EXPECT_EQ(closed[0].value("lo").toString(), QStringLiteral("0600000001"));
}

// A journalling agent with the journal and the caller lookup of one session.
class OneConnection : public HistoryFixture {
protected:
    OneConnection()
    {
        setParam(kVyl, QStringLiteral("JournalAppellant"), QStringLiteral("Oui"));
        db.InitBaseDonnees();
    }
    // Another file put in the place of the agent's (here a copy of the whole file).
    void replaceFile()
    {
        ASSERT_TRUE(QFile::copy(localDbPath(), localDbPath() + QStringLiteral(".copy")));
        ASSERT_TRUE(QFile::remove(localDbPath()));
        ASSERT_TRUE(QFile::rename(localDbPath() + QStringLiteral(".copy"), localDbPath()));
    }

    ManualClock clock;
    history::HistoryJournal journal{db, settings, logs, clock};
    history::SpeedDialStore speedDials{settings};
    FakeSubscribers subscriberList;
    history::DirectoryLookup lookup{db, speedDials, subscriberList, logs};
};

// The session's operations share one connection; the file's journal is WAL.
TEST_F(OneConnection, EveryOperationOfTheSessionSharesOneConnection)
{
    const quint64 before = db.connectionsOpened();
    for (qint32 ref = 1; ref <= 20; ++ref) {
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QStringLiteral("0102030405"), QString(), 4);
        lookup.RechercheRépertoire(QStringLiteral("0102030405"));
        journal.FinHistorique(ref, 4);
    }
    EXPECT_EQ(db.connectionsOpened(), before);
    {
        RawDb raw(localDbPath());
        EXPECT_EQ(raw.rows(QStringLiteral("PRAGMA journal_mode")).value(0).first().toString(), QStringLiteral("wal"));
        EXPECT_EQ(raw.rows(QStringLiteral("SELECT COUNT(*) AS n FROM Historique WHERE Ref = 0")).value(0).value("n").toInt(), 20);
    }

    // A file put in its place is opened afresh.
    replaceFile();
    journal.AjouterComHisto(QStringLiteral("IN"), 30, QStringLiteral("1"), QString(), 4);
    EXPECT_EQ(db.connectionsOpened(), before + 1);
    db.closeConnection();
    RawDb raw(localDbPath());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT COUNT(*) AS n FROM Historique")).value(0).value("n").toInt(), 21);
}

// The statements of a call are parsed once for the connection: later calls only bind new
// values, and each call still writes its own row. A file put in place of the old one gets
// its statements prepared again on its new connection.
TEST_F(OneConnection, ACallsStatementsArePreparedOnceForTheConnection)
{
    const auto call = [&](qint32 ref) {
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QStringLiteral("06%1").arg(ref, 8, 10, QLatin1Char('0')),
                                QStringLiteral("Durand"), 4);
        lookup.RechercheRépertoire(QStringLiteral("0102030405"));
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QString(), QString(), 3);
        journal.FinHistorique(ref, 3);
    };
    call(1);
    const quint64 afterOne = db.statementsPrepared();
    EXPECT_GT(afterOne, 0u);
    for (qint32 ref = 2; ref <= 10; ++ref)
        call(ref);
    EXPECT_EQ(db.statementsPrepared(), afterOne);
    {
        RawDb raw(localDbPath());
        const auto rows = raw.rows(QStringLiteral("SELECT Tel, Identification, Ref, AffTps FROM Historique ORDER BY RefHisto"));
        ASSERT_EQ(rows.size(), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(rows[i].value("Tel").toString(), QStringLiteral("06%1").arg(i + 1, 8, 10, QLatin1Char('0')));
            EXPECT_EQ(rows[i].value("Identification").toString(), QStringLiteral("Durand"));
            EXPECT_EQ(rows[i].value("Ref").toInt(), 0);
            EXPECT_EQ(rows[i].value("AffTps").toString(), QStringLiteral("0 s"));
        }
    }

    replaceFile();
    call(11);
    EXPECT_EQ(db.statementsPrepared(), 2 * afterOne);
    db.closeConnection();
    RawDb raw(localDbPath());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT COUNT(*) AS n FROM Historique WHERE Ref = 0")).value(0).value("n").toInt(), 11);
}

// A slot run from inside a write (the journal's change signal) that looks up the directory
// while the file has just been replaced keeps the operation's connection and statements: the
// outer write still completes, and the next operation opens the new file.
TEST_F(OneConnection, AnOperationNestedInAWriteKeepsItsConnection)
{
    journal.AjouterComHisto(QStringLiteral("IN"), 1, QStringLiteral("0102030405"), QString(), 4);
    const quint64 before = db.connectionsOpened();
    bool replaced = false;
    QObject::connect(&journal, &history::HistoryJournal::historyChanged, [&] {
        if (replaced)
            return;
        replaced = true;
        replaceFile();
        lookup.RechercheRépertoire(QStringLiteral("0102030405"));
    });
    journal.AjouterComHisto(QStringLiteral("IN"), 1, QString(), QString(), 3);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(db.connectionsOpened(), before);
    journal.FinHistorique(1, 3);
    EXPECT_EQ(db.connectionsOpened(), before + 1);
}

} // namespace
} // namespace dalvora::test
