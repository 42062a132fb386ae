// The program against the scripted CTI server: the log-in with the stored identity, and the
// demonstration mode that connects nothing.
#include "loggedinprogram.h"
#include "tests/support/stationlogin.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

TEST(ProgramEndToEnd, LogsInWithTheStoredIdentity)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        EXPECT_FALSE(p.ended());
        EXPECT_TRUE(p.close());
    });
}

TEST(ProgramEndToEnd, DemonstrationModeConnectsNothing)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::FakeCtiServer server;
        harness.folder().write(QStringLiteral("file/gestion.txt"), test::stationFile(server.port(), "Demo=Oui\r\n"));
        ASSERT_TRUE(p.start());
        // The demonstration session starts after the connect delay: the watch outlasts it.
        EXPECT_FALSE(server.waitForConnection(test::fastDurations().connectDelay + 1500));
        EXPECT_EQ(server.connectionCount(), 0);
        EXPECT_FALSE(p.ended());
        EXPECT_TRUE(p.close());
    });
}

} // namespace
