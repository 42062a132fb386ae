// The program against the scripted CTI server: what goes to the server and what the history
// database keeps when calls are reset, outlive the program or are announced again.
#include "loggedinprogram.h"
#include "tests/support/historydatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::LoggedInProgram;
using test::ProgramHarness;
using test::ProgramScript;

const QString kHistory = QStringLiteral("file/Vyl101.db");

// Two ended rows in the history: the call from 0102030405, never answered, then the call
// from 0499000000, answered or not.
void expectTwoEndedRows(const ProgramHarness& harness, bool secondAnswered)
{
    const QList<test::HistoryRow> rows = test::historyTable(harness.folder().filePath(kHistory));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].Tel, QStringLiteral("0102030405"));
    EXPECT_EQ(rows[0].Ref, 0);
    EXPECT_EQ(rows[1].Tel, QStringLiteral("0499000000"));
    EXPECT_EQ(rows[1].Ref, 0);
    EXPECT_EQ(rows[1].AffTps.isEmpty(), !secondAnswered);
}

TEST(ProgramWireAndStore, AnUnnamedCallerIsAskedForAgainAtEachEventOfTheCall)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        test::ringUnnamedCall(s.server);
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramWireAndStore, TheApplicationSessionStartEmptiesTheCallTable)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        test::ringUnnamedCall(s.server);
        s.server.sendFrame(508);
        EXPECT_TRUE(s.server.expect("0601000000", 5000)) << qPrintable(s.server.lastError());
        // The call is gone with the reset: its transfer names no call and asks nothing.
        s.server.sendFrame(9999, "2001|17|4711|4712|0102030405|2001|");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramWireAndStore, TheEndOfTheCtiSessionForwardsTheAwayAgentAndClosesTheLink)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        // Forwarding allowed, voice mail at 0123, forwarding while away.
        ASSERT_TRUE(s.logIn("1|0|1|2|1|0123|0|0|0|1|0|"));
        s.server.sendFrame(15);
        EXPECT_TRUE(s.server.expect("99950000061|0123", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.waitForClose(5000));
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramWireAndStore, AResetEndsTheHistoryRowsOfTheCallsItDrops)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, test::kRinging4711);
        s.server.sendFrame(9999, "2001|20|ComEnCours|");
        // The server gives the next call the same reference: it is a call of its own.
        s.server.sendFrame(9999, "2001|09|4711|0499000000|2001|2001||||||||||");
        s.server.sendFrame(9999, "2001|06|4711|0499000000||");
        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        EXPECT_TRUE(p.close());
    });
    expectTwoEndedRows(harness, true);
}

TEST(ProgramWireAndStore, ARowLeftOpenByAnEarlierRunEndsBeforeTheNextRunsCalls)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, test::kRinging4711);
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        // The program ends with the call still up.
        ASSERT_TRUE(p.close());
    });
    if (testing::Test::HasFatalFailure())
        return;

    // The next run on the same folder: the server starts its references again.
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0499000000|2001|2001||||||||||");
        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
        EXPECT_TRUE(p.close());
    });
    expectTwoEndedRows(harness, false);
}

// A damaged database file at log-in: the error log names it once, the calls are handled
// all the same, and the file stays as it was.
TEST(ProgramWireAndStore, ADamagedDatabaseIsToldOnceAndKept)
{
    ProgramHarness harness;
    const QByteArray garbage = QByteArray("\x01 not the agent's history ").repeated(600);
    harness.folder().write(kHistory, garbage);
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        for (const char* ref : {"4711", "4712"}) {
            s.server.sendFrame(9999, QByteArray("2001|09|") + ref + "|0102030405|2001|2001||||||||||");
            s.server.sendFrame(9999, QByteArray("2001|06|") + ref + "|0102030405||");
            s.server.sendFrame(9999, QByteArray("2001|03|") + ref + '|');
        }
        s.server.sendFrame(9);
        ASSERT_TRUE(s.server.expect("0009000000", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.close());
    });
    const QByteArray errors = harness.folder().read(QStringLiteral("vylErr_101.log"));
    const QByteArray told = "fichier illisible, laiss\xe9 tel quel : "
                            + QFile::encodeName(harness.folder().filePath(kHistory)) + " - file is not a database";
    EXPECT_EQ(errors.count(told), 1) << errors.constData();
    EXPECT_FALSE(errors.contains("Parameter count mismatch")) << errors.constData();
    EXPECT_FALSE(harness.folder().read(QStringLiteral("InfoVyl_101.log")).contains("Parameter count mismatch"));
    EXPECT_EQ(harness.folder().read(kHistory), garbage);
}

TEST(ProgramWireAndStore, ControlBytesOfAPayloadCannotForgeTraceLines)
{
    ProgramHarness harness;
    harness.execute([&](ProgramScript& p) {
        LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405\r\n01/01/2026  00:00:00  forged\x01|2001|2001||||||||||");
        s.server.sendFrame(9);
        ASSERT_TRUE(s.server.expect("0009000000", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.close());
    });

    QFile trace(harness.folder().filePath(QStringLiteral("InfoVyl_101.log")));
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
