// Business applications reach the running program through its classes on the bus (the
// station dials with the outside-line prefix 0): a separate
// process registers, places calls through API and DIAL, and hears the call events.
#include "loggedinprogram.h"
#include "tests/support/ctiframes.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// A business application's process on the program's bus, and the lines it has written.
struct BusApplication {
    QProcess process;
    QStringList seen;

    // Starts the process on the program's bus and waits for its registration.
    bool start(test::ProgramHarness& harness)
    {
        process.start(QStringLiteral(VYLCLIENT_PATH), {harness.applicationBusAddress()});
        return waitLine(QStringLiteral("SLOT 2"));
    }

    // Reads the application's lines on the script's thread until one equals line (or starts
    // with it, when prefix).
    bool waitLine(const QString& line, bool prefix = false)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                const QString l = QString::fromUtf8(process.readLine()).trimmed();
                seen << l;
                if (prefix ? l.startsWith(line) : l == line)
                    return true;
            }
            process.waitForReadyRead(100);
        }
        return false;
    }

    // Writes one line to the application at once: the script's thread runs no event loop of
    // its own to flush it later.
    void send(const char* line)
    {
        process.write(QByteArray(line) + '\n');
        process.waitForBytesWritten(5000);
    }

    QByteArray lines() const { return seen.join(u'\n').toLocal8Bit(); }
};

TEST(ProgramApplications, AnApplicationOnTheBusDialsAndHearsTheCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        BusApplication application;
        ASSERT_TRUE(application.start(harness)) << application.lines().constData();

        application.send("CMD 4|0612345678|");
        EXPECT_TRUE(s.server.expect("999800001401|00612345678", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(application.waitLine(QStringLiteral("RESULT true")));

        application.send("DIAL 0612345679");
        EXPECT_TRUE(application.waitLine(QStringLiteral("DIALED 0612345679")));
        EXPECT_TRUE(s.server.expect("999800001401|00612345679", 5000)) << qPrintable(s.server.lastError());

        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 1|0102030405|2001|")))
            << application.lines().constData();

        application.send("CMD 9|4711|");
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
        application.send("CMD 22|");
        EXPECT_TRUE(s.server.expect("999800000320|", 5000)) << qPrintable(s.server.lastError());

        // Stop: the program quits at once.
        application.send("CMD 98|");
        EXPECT_TRUE(p.waitFor([&] { return p.ended(); }, 10000))
            << harness.folder().read(QStringLiteral("InfoVyl_101.log")).right(3000).constData();
        application.process.kill();
        application.process.waitForFinished(5000);
    });
}

TEST(ProgramApplications, TheDiallerMessagesTellTheApplications)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        BusApplication application;
        ASSERT_TRUE(application.start(harness)) << application.lines().constData();
        // Each state change lets the next message run inside it: the three go one at a time.
        s.server.sendFrame(523);
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 10|9|"))) << application.lines().constData();
        s.server.sendFrame(524);
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 10|10|"))) << application.lines().constData();
        s.server.sendFrame(525, "45|");
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 10|11|"))) << application.lines().constData();
        application.process.kill();
        application.process.waitForFinished(5000);
    });
}

TEST(ProgramApplications, CommandsFromAnApplicationReachTheServerAsTheirFrames)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        BusApplication application;
        ASSERT_TRUE(application.start(harness)) << application.lines().constData();
        // Level 1: the agent's identity and state come back, and later the CSTA events too.
        application.send("CMD 3|2|1|");
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 13|"), true));
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 10|"), true));
        EXPECT_TRUE(application.waitLine(QStringLiteral("RESULT true")));
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(application.waitLine(QStringLiteral("EVT 1|0102030405|2001|")));
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 9|09|4711|0102030405|2001|")))
            << application.lines().constData();

        struct Row {
            const char* command;
            QByteArray frame;
        };
        const Row rows[] = {
            {"CMD 14|4711|300|", test::ctiFrame(9998, "09|4711|2001|300|")},
            {"CMD 22|", test::ctiFrame(9998, "20|")},
            {"CMD 23|", test::ctiFrame(9998, "21|")},
            {"CMD 24|", test::ctiFrame(9998, "22|")},
            {"CMD 25|", test::ctiFrame(9998, "23|")},
            {"CMD 28|T1|", test::ctiFrame(620, "T1|")},
            {"CMD 29|T1|1|", test::ctiFrame(621, "T1|1|")},
            {"CMD 32|C1|", test::ctiFrame(626, "C1|")},
            {"CMD 33|", test::ctiFrame(627, "")},
            {"CMD 20|C|d|s|e|k|", test::ctiFrame(616, "C|d|s|e|k|")},
            {"CMD 27|", test::ctiFrame(21, "127.0.0.1")},
            {"CMD 7|4711|", test::ctiFrame(9998, "05|4711")},
        };
        for (const Row& r : rows) {
            application.send(r.command);
            EXPECT_TRUE(s.server.expect(r.frame, 5000)) << r.command << " " << qPrintable(s.server.lastError());
            EXPECT_TRUE(application.waitLine(QStringLiteral("RESULT true"))) << r.command;
        }
        // The socket synchronisation answers event 14 to every application.
        application.send("CMD 21|");
        EXPECT_TRUE(application.waitLine(QStringLiteral("EVT 14")));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
        application.send("QUIT");
        application.process.waitForFinished(5000);
    });
}

} // namespace
