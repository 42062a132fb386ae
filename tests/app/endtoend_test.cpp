// The real program against the scripted CTI server: the log-in, an incoming call and its
// history row, and the demonstration mode that connects nothing.
#include "dalvoraprocess.h"
#include "tests/support/ctiframes.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/tempprogramfolder.h"

#include "platform/folders.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

QByteArray station(quint16 port, const QByteArray& more = {})
{
    return "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=" + QByteArray::number(port)
           + "\r\nIDENTIFICATION=Oui\r\nNAMEBV=101\r\nAZT=8642\r\nSetupConfig=Non\r\nConfig=Oui\r\n"
             "[TELEPHONE]\r\nTel=201\r\n"
             "[SOFTWARE\\Velmor\\VYL]\r\nJournalAppellant=Oui\r\n"
           + more;
}

// The agent's own file from an earlier log-in.
const QByteArray kAgentFile = "[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nJournalAppellant=Oui\r\n";

QByteArray loginBurst()
{
    return "0007000003201" + test::ctiFrameText(0, QStringLiteral("V 19.6 - ") + platform::computerName())
           + "0001000008101@8642";
}

const QByteArray kAcceptanceAnswer = "0210000000" "0208000000" "001400000419.6" "0020000009127.0.0.1";
// The session set-up after the acceptance: the subscriber list request, then its end.
const QByteArray kSessionSetUp = "0206000000" "0224000000";

struct LoggedIn {
    LoggedIn() : folder(station(server.port()))
    {
        folder.write(QStringLiteral("file/101.txt"), kAgentFile);
    }
    // Starts the program and runs the log-in up to the server's acceptance.
    void logIn()
    {
        ASSERT_TRUE(program.start(folder.path(), {}));
        ASSERT_TRUE(server.waitForConnection(15000)) << program.output().constData();
        ASSERT_TRUE(server.expect(loginBurst(), 15000)) << qPrintable(server.lastError());
        server.sendFrame(3, "1|0|1|2|1|555|0|0|0|0|0|");
        ASSERT_TRUE(server.expect(kAcceptanceAnswer, 5000)) << qPrintable(server.lastError());
        ASSERT_TRUE(server.expect(kSessionSetUp, 5000)) << qPrintable(server.lastError());
    }

    test::FakeCtiServer server;
    test::TempProgramFolder folder;
    test::DalvoraProcess program;
};

qint64 historyRows(const QString& file)
{
    qint64 rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("history-check"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM Historique")) && query.next())
                rows = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("history-check"));
    return rows;
}

TEST(DalvoraEndToEnd, LogsInWithTheStoredIdentity)
{
    LoggedIn s;
    s.logIn();
    EXPECT_TRUE(s.program.isRunning());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

TEST(DalvoraEndToEnd, IncomingCallIsIdentifiedAndWrittenToTheHistory)
{
    LoggedIn s;
    s.logIn();
    s.server.sendFrame(9993, "ON|");
    s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    s.server.sendFrame(9999, "2001|03|4711|");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
    EXPECT_EQ(historyRows(s.folder.filePath(QStringLiteral("file/Vyl101.db"))), 1);
}

TEST(DalvoraEndToEnd, ASecondCopyEndsAtOnce)
{
    LoggedIn s;
    ASSERT_TRUE(s.program.start(s.folder.path(), {}));
    ASSERT_TRUE(s.server.waitForConnection(15000)) << s.program.output().constData();
    test::DalvoraProcess second;
    ASSERT_TRUE(second.start(s.folder.path(), {}));
    EXPECT_TRUE(second.waitForEnd(10000));
    EXPECT_FALSE(second.crashed());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_TRUE(s.program.isRunning());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

TEST(DalvoraEndToEnd, DemonstrationModeConnectsNothing)
{
    test::FakeCtiServer server;
    test::TempProgramFolder folder(station(server.port(), "Demo=Oui\r\n"));
    test::DalvoraProcess program;
    ASSERT_TRUE(program.start(folder.path(), {}));
    EXPECT_FALSE(server.waitForConnection(1500));
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_TRUE(program.isRunning()) << program.output().constData();
    EXPECT_TRUE(program.terminate()) << program.output().constData();
}

} // namespace
