// The component's five libraries, each loaded by a C host process (dlopen and the README's
// entry points) on the running program's bus: the object registers, hears the agent and a
// call that rings, and places a call that reaches the server; a host whose handler answers
// the call hears what its answer brought only after that handler.
#include "demoprogram.h"
#include "loggedinprogram.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <optional>

using namespace dalvora;

namespace {

// The C host of one library, read on the script's thread.
struct Host {
    QProcess process;
    QStringList seen;

    // Loads libraryFile of the build on the program's bus: false when it did not say READY.
    bool start(const char* libraryFile, const QString& busAddress)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VYLHOST_PATH), {QStringLiteral(VYL_LIBRARY_DIR "/") + QString::fromLatin1(libraryFile)});
        return waitLine(QStringLiteral("READY\t"));
    }
    // Reads lines until one starts with beginning.
    bool waitLine(const QString& beginning)
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                const QString l = QString::fromUtf8(process.readLine()).chopped(1);
                seen << l;
                if (l.startsWith(beginning))
                    return true;
            }
            process.waitForReadyRead(100);
        }
        return false;
    }
    void send(const QString& line)
    {
        process.write(line.toUtf8() + '\n');
        process.waitForBytesWritten(5000);
    }
    QByteArray lines() const { return seen.join(u'\n').toUtf8(); }
    // Destroys the object and ends the host: its exit code, or none.
    std::optional<int> end()
    {
        send(QStringLiteral("QUIT"));
        if (!process.waitForFinished(10000))
            return std::nullopt;
        return process.exitCode();
    }
};

class ProgramComponentLibraries : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramComponentLibraries, AnObjectOfTheLibraryRegistersHearsTheProgramAndDials)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        Host host;
        ASSERT_TRUE(host.start(GetParam(), harness.applicationBusAddress())) << host.lines().constData();

        // The link's state within StartMode, the program's answers once it has returned.
        host.send(QStringLiteral("CALL\tStartMode\t1"));
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t8\tEtatConnectionVYL\t-1"))) << host.lines().constData();
        ASSERT_TRUE(host.waitLine(QStringLiteral("RESULT\t1\t0")));
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t35\tEvtLogonAgent\t"))) << host.lines().constData();
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t28\tEvtAgentACD\t"))) << host.lines().constData();

        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t1\tAppelTelephonique\t0102030405\t2001")))
            << host.lines().constData();
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t18\tCstaAlerting\t4711\t0102030405\t2001")))
            << host.lines().constData();

        host.send(QStringLiteral("CALL\tFctCstaMakeCall\t0612345678"));
        EXPECT_TRUE(s.server.expect("999800001401|00612345678", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(host.waitLine(QStringLiteral("RESULT\t1\t-1")));
        EXPECT_EQ(host.end(), 0);
    });
}

// The demonstration's simulator answers the command at once: the call is established, and
// its events published, while the handler's call still waits for the program's answer.
TEST_P(ProgramComponentLibraries, AHandlerThatAnswersTheCallHearsItEstablishedOnlyAfterItHasReturned)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        Host host;
        ASSERT_TRUE(host.start(GetParam(), harness.applicationBusAddress())) << host.lines().constData();
        host.send(QStringLiteral("ON\tCstaAlerting\tFctCstaAnswerCall\t$1"));
        host.send(QStringLiteral("CALL\tStartMode\t1"));
        ASSERT_TRUE(host.waitLine(QStringLiteral("RESULT\t1\t0"))) << host.lines().constData();

        // Phone 1 calls the agent.
        d.click(d.kitChild(QStringLiteral("CdeTel1")));
        ASSERT_TRUE(host.waitLine(QStringLiteral("EVT\t18\tCstaAlerting\t"))) << host.lines().constData();
        const qsizetype handled = host.seen.size();
        const QStringList alerting = host.seen.last().split(u'\t'); // EVT, 18, name, RefCom, caller, called
        ASSERT_EQ(alerting.size(), 6) << host.lines().constData();
        const QString call = alerting.mid(4).join(u'\t');
        ASSERT_TRUE(host.waitLine(QStringLiteral("EVT\t15\tCstaEstablished\t"))) << host.lines().constData();
        const QStringList expected{QStringLiteral("HANDLED\t1\t-1"),
                                   QStringLiteral("EVT\t2\tCommunicationTelephonique\t") + call,
                                   QStringLiteral("EVT\t7\tRequestIdentification\t%1\t").arg(alerting[3]) + call,
                                   QStringLiteral("EVT\t15\tCstaEstablished\t%1\t").arg(alerting[3]) + call};
        EXPECT_EQ(host.seen.mid(handled).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_EQ(host.end(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Deliverables, ProgramComponentLibraries,
                         ::testing::Values("libVylActx_safe.so", "libVylActx.so", "libVyl.so", "libVYL_safe.so",
                                           "libVYL_unsafe.so"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string name = i.param;
                             std::erase_if(name, [](char c) { return c == '.' || c == '_'; });
                             return name;
                         });

} // namespace
