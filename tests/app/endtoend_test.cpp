// The real program against the scripted CTI server, with its real pauses: an incoming call and
// its history row, a second copy that ends at once, and a burst of notices behind the open
// message box.
#include "loggedinbinary.h"
#include "tests/support/historydatabase.h"
#include "tests/support/stationlogin.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::historyRows;
using test::LoggedIn;

TEST(DalvoraEndToEnd, IncomingCallIsIdentifiedAndWrittenToTheHistory)
{
    LoggedIn s;
    s.logIn();
    test::ringUnnamedCall(s.server);
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    // Still unnamed when answered: the server is asked again.
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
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

// The real program's message box is modal: nobody closes the first box, the others wait
// behind it, the frames after them are still handled in their order.
TEST(DalvoraEndToEnd, ABurstOfNoticesWaitsBehindTheOpenBoxAndTheStreamGoesOn)
{
    LoggedIn s;
    s.logIn();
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

} // namespace
