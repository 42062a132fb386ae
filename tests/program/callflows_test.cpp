// Calls through the program against the scripted CTI server: an outgoing call asked for
// through the dial hand-off that the network refuses, a ringing call that a rule of the
// agent's database redirects, and a backlog of calls sent faster than they are handled.
#include "loggedinprogram.h"
#include "calls/windows/formappelsortantcsta.h"
#include "common/dialhandoff.h"
#include "cti/tabcom.h"
#include "platform/folders.h"
#include "tests/support/ctiframes.h"
#include "tests/support/historydatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The agent database with one redirection rule: callers whose number starts with prefix go
// to destination at once.
bool writeRedirectionRule(const QString& file, const QString& prefix, const QString& destination)
{
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rule-setup"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            written = query.exec(QStringLiteral(
                          "CREATE TABLE Redirection (Telephone TEXT, Destination TEXT, Typevia TEXT, "
                          "Commentaire TEXT, Immediat INTEGER, Tempo INTEGER DEFAULT 5, Numero TEXT)"))
                      && query.prepare(QStringLiteral("INSERT INTO Redirection (Telephone, Destination, Typevia, "
                                                      "Commentaire, Immediat, Tempo, Numero) "
                                                      "VALUES (?, 'Renvoi', '', '', 1, 5, ?)"));
            query.addBindValue(prefix);
            query.addBindValue(destination);
            written = written && query.exec();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rule-setup"));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return written;
}

// The dial hand-off file in the program's windows folder, as another program writes it.
bool writeHandOff(const QByteArray& bytes)
{
    const QString file = platform::windowsFolder() + QStringLiteral("/MakeVyl.dat");
    // Under the writers' lock, as the telephony provider writes it: no poll resets it unread.
    const handoff::Lock lock(QFile::encodeName(file).toStdString());
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TEST(ProgramCallFlows, OutgoingCallThatFailsIsClearedAutomatically)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "ClearAuto=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(writeHandOff("[DIALER]\r\nAction=0612345678\r\n"));
        ASSERT_TRUE(s.server.expect("999800001401|00612345678", 5000)) << qPrintable(s.server.lastError());
        s.server.sendFrame(9999, "2001|01|77|");
        s.server.sendFrame(9999, "2001|04|77|00612345678||");
        s.server.sendFrame(9999, "2001|02|77|21|");
        EXPECT_TRUE(s.server.expect("999800000505|77", 5000)) << qPrintable(s.server.lastError());
        // The call is gone: the server's clear of it finds nothing to answer.
        s.server.sendFrame(9999, "2001|03|77|");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        EXPECT_TRUE(p.close());
    });
    EXPECT_EQ(test::historyRows(harness.folder().filePath(QStringLiteral("file/Vyl101.db"))), 1);
}

TEST(ProgramCallFlows, RuleOfTheAgentDatabaseRedirectsARingingCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(writeRedirectionRule(harness.folder().filePath(QStringLiteral("file/Vyl101.db")),
                                         QStringLiteral("0102"), QStringLiteral("0699887766")));
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect("999800002409|4711|2001|0699887766|", 5000))
            << qPrintable(s.server.lastError());
        // A caller no rule names rings on.
        s.server.sendFrame(9999, "2001|09|4712|0499000000|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        EXPECT_TRUE(p.close());
    });
}

// Frames that arrive together: the trace holds the read's frames' lines, then the lines
// their handling writes, in stream order, each line whole, every one on disk once the
// program is idle again.
TEST(ProgramCallFlows, AReadOfSeveralCallEventsTracesTheFramesThenTheirHandling)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        const QByteArray calls[] = {"2001|09|4711|0102030405|2001|2001||||||||||", "2001|06|4711|0102030405||",
                                    "2001|03|4711|", "2001|09|4712|0611223344|2001|2001||||||||||"};
        QByteArray burst;
        for (const QByteArray& frame : calls)
            burst += test::ctiFrame(9999, frame);
        s.server.send(burst);
        const auto trace = [&] { return harness.folder().read(QStringLiteral("InfoVyl_101.log")); };
        ASSERT_TRUE(p.waitFor([&] { return trace().contains("  - Appel de   :  0611223344 -> \r\n"); }));
        const QByteArray text = trace();
        const qsizetype from = text.indexOf("Receive <===== : 9999 - 2001|09|4711|");
        ASSERT_GE(from, 0) << text.right(2000).constData();
        const QList<QByteArray> inOrder = {
            "---------- Message ---------------- 99990000432001|09|4711|0102030405|2001|2001||||||||||\r\n",
            "---------- Message ---------------- 99990000252001|06|4711|0102030405||\r\n",
            "---------- Message ---------------- 99990000132001|03|4711|\r\n",
            "---------- Message ---------------- 99990000432001|09|4712|0611223344|2001|2001||||||||||\r\n",
            "  - Appel de   :  0102030405 -> \r\n",
            "  - Communication  :  0102030405 -> \r\n",
            "FinHistorique : 4711 ",
            "  - Appel de   :  0611223344 -> \r\n"};
        qsizetype at = from;
        for (const QByteArray& line : inOrder) {
            const qsizetype found = text.indexOf(line, at);
            ASSERT_GE(found, 0) << line.constData() << "\n" << text.mid(from).constData();
            at = found + line.size();
        }
        // Every line whole: stamped, ended by CR LF.
        for (const QByteArray& line : text.mid(text.lastIndexOf('\n', from) + 1).split('\n')) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(line.endsWith('\r') && line.size() > 22 && line.at(2) == '/') << line.constData();
            }
        }
        EXPECT_TRUE(p.close());
    });
}

} // namespace

// A backlog of 1,000 call cycles in one write (ringing with the caller's number, answered,
// cleared): every call is handled, its history row written, and nothing of it stays behind:
// the call table holds no call and has not grown, the communication window is closed.
TEST(ProgramCallFlows, ABacklogOfAThousandCallsLeavesNothingBehind)
{
    constexpr int kCalls = 1000;
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        QByteArray backlog;
        for (int ref = 1000; ref < 1000 + kCalls; ++ref)
            backlog += test::callCycle(ref);
        backlog += test::ctiFrame(9, "");
        s.server.send(backlog);
        // The echo's answer comes once every frame before it was handled.
        QElapsedTimer waited;
        waited.start();
        while (!s.server.received().contains("0009000000") && waited.elapsed() < 120000)
            s.server.waitForBytes(s.server.received().size() + 1, 1000);
        ASSERT_TRUE(s.server.received().contains("0009000000"));
        EXPECT_TRUE(p.read<bool>([&] { return !p.windows().calls.ExisteCom(); }));
        EXPECT_EQ(p.read<qint32>([&] { return p.windows().calls.NbComMax(); }), cti::TabCom::kInitialSize);
        EXPECT_TRUE(p.read<bool>([&] { return !p.windows().formAppelSortantCsta.isVisible(); }));
        EXPECT_TRUE(p.close());
    });
    EXPECT_EQ(test::historyRows(harness.folder().filePath(QStringLiteral("file/Vyl101.db"))), kCalls);
}
