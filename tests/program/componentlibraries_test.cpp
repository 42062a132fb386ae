// The component's five libraries, each loaded by a C host process (dlopen and the README's
// entry points) on the running program's bus: the object registers, hears the agent and a
// call that rings, and places a call that reaches the server.
#include "loggedinprogram.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The C host of one library, read on the script's thread.
struct Host {
    QProcess process;
    QStringList seen;

    void start(const QString& library, const QString& busAddress)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(VYLHOST_PATH), {library});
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
};

class ProgramComponentLibraries : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramComponentLibraries, AnObjectOfTheLibraryRegistersHearsTheProgramAndDials)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        Host host;
        host.start(QStringLiteral(VYL_LIBRARY_DIR "/") + QString::fromLatin1(GetParam()), harness.applicationBusAddress());
        ASSERT_TRUE(host.waitLine(QStringLiteral("READY\t"))) << host.lines().constData();

        host.send(QStringLiteral("CALL\tStartMode\t1"));
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t8\tEtatConnectionVYL\t-1"))) << host.lines().constData();
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t35\tEvtLogonAgent\t"))) << host.lines().constData();
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t28\tEvtAgentACD\t"))) << host.lines().constData();
        ASSERT_TRUE(host.waitLine(QStringLiteral("RESULT\t1\t0")));

        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t1\tAppelTelephonique\t0102030405\t2001")))
            << host.lines().constData();
        EXPECT_TRUE(host.waitLine(QStringLiteral("EVT\t18\tCstaAlerting\t4711\t0102030405\t2001")))
            << host.lines().constData();

        host.send(QStringLiteral("CALL\tFctCstaMakeCall\t0612345678"));
        EXPECT_TRUE(s.server.expect("999800001401|00612345678", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(host.waitLine(QStringLiteral("RESULT\t1\t-1")));
        host.send(QStringLiteral("QUIT"));
        EXPECT_TRUE(host.process.waitForFinished(10000));
        EXPECT_EQ(host.process.exitCode(), 0);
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
