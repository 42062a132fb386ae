// The real program against the scripted CTI server: what goes to the server and what the
// history database keeps when calls are reset, outlive the program or are announced again.
#include "loggedinbinary.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::LoggedIn;

const QString kHistory = QStringLiteral("file/Vyl101.db");

TEST(DalvoraWireAndStore, AnUnnamedCallerIsAskedForAgainAtEachEventOfTheCall)
{
    LoggedIn s;
    s.logIn();
    s.server.sendFrame(9993, "ON|");
    s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    EXPECT_TRUE(s.server.expect("99940000224711|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

} // namespace
