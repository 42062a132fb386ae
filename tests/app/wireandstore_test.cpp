// The real program against the scripted CTI server: what goes to the server and what the
// history database keeps when calls are reset, outlive the program or are announced again.
#include "loggedinbinary.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::LoggedIn;

const QString kHistory = QStringLiteral("file/Vyl101.db");

// Two ended rows in the history: the call from 0102030405, never answered, then the call
// from 0499000000, answered or not.
void expectTwoEndedRows(const LoggedIn& s, bool secondAnswered)
{
    const QList<test::HistoryRow> rows = test::historyTable(s.folder.filePath(kHistory));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Tel, QStringLiteral("0102030405"));
    EXPECT_EQ(rows[0].Ref, 0);
    EXPECT_EQ(rows[1].Tel, QStringLiteral("0499000000"));
    EXPECT_EQ(rows[1].Ref, 0);
    EXPECT_EQ(rows[1].AffTps.isEmpty(), !secondAnswered);
}

TEST(DalvoraWireAndStore, AnUnnamedCallerIsAskedForAgainAtEachEventOfTheCall)
{
    LoggedIn s;
    s.logIn();
    test::ringUnnamedCall(s);
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}


TEST(DalvoraWireAndStore, TheApplicationSessionStartEmptiesTheCallTable)
{
    LoggedIn s;
    s.logIn();
    test::ringUnnamedCall(s);
    s.server.sendFrame(508);
    EXPECT_TRUE(s.server.expect("0601000000", 5000)) << qPrintable(s.server.lastError());
    // The call is gone with the reset: its transfer names no call and asks nothing.
    s.server.sendFrame(9999, "2001|17|4711|4712|0102030405|2001|");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

TEST(DalvoraWireAndStore, TheEndOfTheCtiSessionForwardsTheAwayAgentAndClosesTheLink)
{
    LoggedIn s;
    // Forwarding allowed, voice mail at 0123, forwarding while away.
    s.logIn("1|0|1|2|1|0123|0|0|0|1|0|");
    s.server.sendFrame(15);
    EXPECT_TRUE(s.server.expect("99950000061|0123", 5000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.server.waitForClose(5000));
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}


TEST(DalvoraWireAndStore, AResetEndsTheHistoryRowsOfTheCallsItDrops)
{
    LoggedIn s;
    s.logIn();
    s.server.sendFrame(9999, test::kRinging4711);
    s.server.sendFrame(9999, "2001|20|ComEnCours|");
    // The server gives the next call the same reference: it is a call of its own.
    s.server.sendFrame(9999, "2001|09|4711|0499000000|2001|2001||||||||||");
    s.server.sendFrame(9999, "2001|06|4711|0499000000||");
    s.server.sendFrame(9999, "2001|03|4711|");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
    expectTwoEndedRows(s, true);
}

TEST(DalvoraWireAndStore, ARowLeftOpenByAnEarlierRunEndsBeforeTheNextRunsCalls)
{
    LoggedIn s;
    s.logIn();
    s.server.sendFrame(9999, test::kRinging4711);
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    // The program ends with the call still up.
    ASSERT_TRUE(s.program.terminate()) << s.program.output().constData();

    // The next run: the server starts its references again.
    s.logIn();
    s.server.sendFrame(9999, "2001|09|4711|0499000000|2001|2001||||||||||");
    s.server.sendFrame(9999, "2001|03|4711|");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
    expectTwoEndedRows(s, false);
}


TEST(DalvoraWireAndStore, ABurstOfNoticesWaitsBehindTheOpenBoxAndTheStreamGoesOn)
{
    LoggedIn s;
    s.logIn();
    // Nobody closes the first box: the others wait behind it, the frames after them are
    // still handled in their order.
    QByteArray burst;
    for (int i = 0; i < 5000; ++i)
        burst += "0002000006Avis |";
    s.server.send(burst);
    s.server.sendFrame(9);
    s.server.sendFrame(9993, "ON|");
    s.server.sendFrame(9999, test::kRinging4711);
    EXPECT_TRUE(s.server.expect("0009000000" "99940000224711|0102030405||2001|", 30000))
        << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.program.isRunning());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}


TEST(DalvoraWireAndStore, ControlBytesOfAPayloadCannotForgeTraceLines)
{
    LoggedIn s;
    s.logIn();
    s.server.sendFrame(9999, "2001|09|4711|0102030405\r\n01/01/2026  00:00:00  forged\x01|2001|2001||||||||||");
    s.server.sendFrame(9);
    ASSERT_TRUE(s.server.expect("0009000000", 5000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();

    QFile trace(s.folder.filePath(QStringLiteral("InfoVyl_101.log")));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray bytes = trace.readAll();
    EXPECT_TRUE(bytes.contains("0102030405\\x0D\\x0A01/01/2026  00:00:00  forged\\x01|"));
    // Every line is one entry of its own: date, two blanks, time, two blanks, text.
    const QRegularExpression entry(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}  \\d\\d:\\d\\d:\\d\\d  "));
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        EXPECT_TRUE(entry.match(QString::fromLatin1(line)).hasMatch()) << line.constData();
        EXPECT_FALSE(line.contains("00:00:00  forged") && line.startsWith("01/01/2026")) << line.constData();
    }
}

} // namespace
