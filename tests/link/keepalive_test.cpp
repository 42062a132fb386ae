/*
 * Checks how the link watches a silent server, with times shortened to 40 ms between keep-alives
 * and 70 ms of waiting for an answer. The first expiry raises a count and resends; the second asks
 * a question, whose answer either closes the connection or opens a new one. Any frame received
 * answers the watch, and a new connection sets the count back to zero. The canned answer must be
 * set before the second expiry comes.
 */
#include "tests/support/linkharness.h"

#include "tests/support/ctiframes.h"

#include <gtest/gtest.h>

namespace dalvora::link {
namespace {

using namespace testing;

foundation::Durations keepAliveDurations()
{
    foundation::Durations d = test::fastDurations();
    // The period is shorter than the watch, so a second keep-alive leaves at 80 ms while the first
    // is still waiting for its answer.
    d.keepAlivePeriod = 40;
    d.keepAliveWatch = 70;
    return d;
}

const QByteArray kKeepAlive = "000400000419.6";

TEST(KeepAlive, SilentServerIsAskedAboutAfterTheSecondMissedAnswer)
{
    LinkHarness h(keepAliveDurations());
    ASSERT_TRUE(h.connect());
    h.questions.answer = false;
    ASSERT_TRUE(waitFor([&] { return !h.questions.asked.isEmpty(); }));
    EXPECT_EQ(h.questions.asked, QStringList({QStringLiteral("#100/#509\r\n#510")}));
    EXPECT_EQ(h.log.errors.value(0), QStringLiteral(" TimerEchecSynchro_Timer Pas de Synchro"));
    EXPECT_EQ(h.log.errors.value(1), QStringLiteral(" TimerEchecSynchro_Timer Pas de Synchro"));
    EXPECT_EQ(h.log.errors.value(2), QStringLiteral("VYL : Timer Echec Synchro  NbEchecSynchro%: 2"));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("VYL : Timer Echec Synchro   NbEchecSynchro%: 2")));
    // Ticks at 40, 80, 120 and 160 ms, the resend at the first expiry (110 ms); the
    // second expiry (180 ms) asks.
    const QByteArray sent = h.server.takeReceived();
    // Five are due, four ticks and one resend, with one either way left for timer delay. The
    // remainder check below shows that whole 14-byte keep-alives were all the server got.
    EXPECT_GE(sent.count(kKeepAlive), 4);
    EXPECT_LE(sent.count(kKeepAlive), 6);
    EXPECT_EQ(sent.size() % kKeepAlive.size(), 0);
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    EXPECT_EQ(h.server.connectionCount(), 1);
}

TEST(KeepAlive, FirstAnswerWatchExpiryResendsAtOnce)
{
    LinkHarness h(keepAliveDurations());
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(waitFor([&] { return h.log.errors.size() == 1; }));
    const std::vector<qint64> sends = h.log.timesOf(QStringLiteral("Send =====> :  OPWS_SYNCHRO_VYL "));
    ASSERT_GE(sends.size(), 3u);
    EXPECT_EQ(h.window()->NbEchecSynchro(), 1);
    // The watch started with the first keep-alive and expired before the third tick.
    EXPECT_LT(sends[2] - sends[0], 110);
}

TEST(KeepAlive, AnyArrivalAnswersTheWatch)
{
    LinkHarness h(keepAliveDurations());
    ASSERT_TRUE(h.connect());
    QElapsedTimer clock;
    clock.start();
    // 400 ms spans more than five watches. The reply has opcode 9999, not 4, so it counts merely
    // because something arrived.
    while (clock.elapsed() < 400) {
        if (h.server.waitForBytes(kKeepAlive.size(), 50)) {
            h.server.takeReceived();
            h.server.sendFrame(9999, "x|");
        }
    }
    EXPECT_TRUE(h.questions.asked.isEmpty());
    EXPECT_EQ(h.window()->NbEchecSynchro(), 0);
    EXPECT_TRUE(h.log.errors.isEmpty());
}

TEST(KeepAlive, YesReconnectsAndTheConnectResetsTheCount)
{
    LinkHarness h(keepAliveDurations());
    ASSERT_TRUE(h.connect());
    h.questions.answer = true;
    ASSERT_TRUE(h.server.waitForConnection(1000)) << qPrintable(h.server.lastError());
    // The first connect already counted one, so 2 means the reconnect is complete; the count and
    // the flag are read after that.
    ASSERT_TRUE(waitFor([&] { return h.connects == 2; }));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("TimerEchecSynchro_Timer 3 : Winsock.Connect ")));
    EXPECT_EQ(h.window()->NbEchecSynchro(), 0);
    EXPECT_FALSE(h.window()->Reconnexion());
    EXPECT_NE(h.link.objSocket(), nullptr);
}

} // namespace
} // namespace dalvora::link
