// The real program against the scripted CTI server: the log-in, an incoming call and its
// history row, and the demonstration mode that connects nothing.
#include "loggedinbinary.h"
#include "tests/support/stationlogin.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::historyRows;
using test::LoggedIn;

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
    test::ringUnnamedCall(s);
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

TEST(DalvoraEndToEnd, DemonstrationModeConnectsNothing)
{
    test::FakeCtiServer server;
    test::TempProgramFolder folder(test::stationFile(server.port(), "Demo=Oui\r\n"));
    test::DalvoraProcess program;
    ASSERT_TRUE(program.start(folder.path(), {}));
    // The demonstration session starts after the connect delay: the watch outlasts it.
    EXPECT_FALSE(server.waitForConnection(4500));
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_TRUE(program.isRunning()) << program.output().constData();
    EXPECT_TRUE(program.terminate()) << program.output().constData();
}

} // namespace
