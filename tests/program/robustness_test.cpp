// The program under a server that misbehaves: a thousand malformed call events and
// malformed messages of every other opcode, after which it still runs and still handles a
// normal call.
#include "loggedinprogram.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <random>

using namespace dalvora;

namespace {

// Fields a confused server could put anywhere: references in use and unknown, the reference
// words, numbers out of every range, text where numbers go, bytes outside Windows-1252.
const QByteArray kFields[] = {"",     "2001",       "4711",        "ComEnCours", "ConmTrf", "-1",
                              "0",    "2147483648", "99999999999", "abc",        "\x81\x8d\xff",
                              "0102030405", "13", "   ", "1|2"};

QByteArray pick(std::mt19937& random)
{
    return kFields[random() % std::size(kFields)];
}

// A call event body: device, two-digit code (or a wrong one), reference and further fields,
// with or without the final "|".
QByteArray malformedEvent(std::mt19937& random)
{
    static const QByteArray kCodes[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "11", "12",
                                        "13", "14", "15", "16", "17", "18", "19", "22", "23", "99", "",  "x"};
    QByteArray body = pick(random) + '|' + kCodes[random() % std::size(kCodes)];
    const int fields = int(random() % 16);
    for (int i = 0; i < fields; ++i)
        body += '|' + pick(random);
    if (random() % 2)
        body += '|';
    return body;
}

// A payload of a few fields from the same pool.
QByteArray malformedPayload(std::mt19937& random)
{
    QByteArray payload;
    const int fields = int(random() % 8);
    for (int i = 0; i < fields; ++i)
        payload += pick(random) + '|';
    return payload;
}

// The server's stop and its not-ready order log the agent off, as they should.
constexpr int kStopOrder = 501;
constexpr int kNotReadyOrder = 507;

TEST(ProgramRobustness, MalformedEventsAndMessagesLeaveTheProgramWorking)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        std::mt19937 random(20261215);
        for (int round = 0; round < 10; ++round) {
            for (int i = 0; i < 100; ++i)
                s.server.sendFrame(9999, malformedEvent(random));
            // Messages of every other opcode, the server's two orders to log off aside.
            for (int i = 0; i < 50; ++i) {
                int opcode = 0;
                do
                    opcode = random() % 4 == 0 ? 9990 + int(random() % 10) : int(random() % 1000);
                while (opcode == kStopOrder || opcode == kNotReadyOrder);
                s.server.sendFrame(opcode, malformedPayload(random));
            }
            // Whatever the program answers is not checked here: only that it goes on reading.
            s.server.expectSilence(50);
            s.server.takeReceived();
            ASSERT_FALSE(p.ended()) << "round " << round;
        }
        // The program works through what it was sent (its answers, its timers' commands) and then
        // falls quiet.
        bool quiet = false;
        for (int second = 0; second < 30 && !quiet; ++second) {
            quiet = s.server.expectSilence(1000);
            s.server.takeReceived();
        }
        ASSERT_TRUE(quiet);

        // A normal call still gets its correspondent request.
        s.server.sendFrame(9993, "ON|");
        s.server.sendFrame(9999, "2001|09|5150|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(s.server.expect("99940000225150|0102030405||2001|", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.close());
    });
}

} // namespace
