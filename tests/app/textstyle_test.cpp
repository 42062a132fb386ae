// The real program against a scripted CTI server that speaks the text style: the log-in
// accepted with its profile, then an incoming call that reaches the history; and a refused
// log-in.
#include "loggedinbinary.h"
#include "tests/support/ctiframes.h"
#include "tests/support/historydatabase.h"
#include "tests/support/stationlogin.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::LoggedIn;

// Starts the program, announces the text style during the log-in's pause and takes the text
// log-in.
void textLogIn(LoggedIn& s)
{
    ASSERT_TRUE(s.program.start(s.folder.path(), {}));
    ASSERT_TRUE(s.server.waitForConnection(15000)) << s.program.output().constData();
    s.server.sendFrame(0, "V7|");
    ASSERT_TRUE(s.server.expect(test::textLogin(), 15000)) << qPrintable(s.server.lastError());
}

TEST(DalvoraTextStyle, CnxOkThenAnIncomingCallIsWrittenToTheHistory)
{
    LoggedIn s;
    textLogIn(s);
    s.server.sendFrame(0, "cnx_ok|flg_renvoi|T|flg_enr|T|voicemail|555|");
    ASSERT_TRUE(s.server.expect(test::ctiFrame(9991, "ask_config_vyl|101|") + test::ctiFrame(9997, "vm_request_nbmsg|101|Inbox|"),
                                5000))
        << qPrintable(s.server.lastError());
    s.server.sendFrame(0, "config_vyl|nom|Dupont|pwd|97531|fct_park|T|");
    s.server.sendFrame(0, "zor_abonne|1|101|Dupont|Anne|201||");
    s.server.sendFrame(9999, test::kRinging4711);
    s.server.sendFrame(10, "0102030405@2001");
    // Outside an ACD session the identified call puts the agent in communication, which the
    // station reports.
    EXPECT_TRUE(s.server.expect("0102000000", 5000)) << qPrintable(s.server.lastError());
    s.server.sendFrame(9999, "2001|06|4711|0102030405||");
    s.server.sendFrame(0, "channelSIP|SIP/200-01|78|");
    s.server.sendFrame(9999, "2001|03|4711|");
    EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();
    EXPECT_TRUE(s.program.isRunning());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
    EXPECT_EQ(test::historyRows(s.folder.filePath(QStringLiteral("file/Vyl101.db"))), 1);
    for (const char* log : {"InfoVyl_101.log", "vylErr_101.log"})
        EXPECT_FALSE(s.folder.read(QString::fromLatin1(log)).contains("97531")) << log;
    EXPECT_TRUE(s.folder.read(QStringLiteral("InfoVyl_101.log")).contains("Acceptation_cnx : cnx_ok  Init Connection "));
}

// The refusal closes the link; the program stays up, showing its box, and makes no new
// connection of its own.
TEST(DalvoraTextStyle, CnxRefusedClosesTheLinkAndTheProgramStaysUp)
{
    LoggedIn s;
    textLogIn(s);
    s.server.sendFrame(0, "cnx_refused|unknown|");
    EXPECT_TRUE(s.server.waitForClose(5000));
    EXPECT_FALSE(s.server.waitForConnection(2000));
    EXPECT_EQ(s.server.connectionCount(), 1);
    EXPECT_TRUE(s.program.isRunning());
    EXPECT_TRUE(s.program.terminate()) << s.program.output().constData();
}

} // namespace
