// A business application that registers while the real program starts: whatever the CTI
// server does meanwhile (answers the log-in, accepts the connection and stays silent, or
// refuses it), the registration sleeps its pause and is answered with its slot. The
// application is a process of its own that reads the program's API object by introspection
// before it calls it, at several moments counted from the program's bus name appearing.
#include "ctiserverstate.h"
#include "dalvoraprocess.h"
#include "common/automation.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/testpaths.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace dalvora;

namespace {

namespace automation = common::automation;

using Server = test::CtiServerState;

struct Registration {
    Server server;
    int afterNameMs; // when the application starts, counted from the bus name appearing
};

void PrintTo(const Registration& r, std::ostream* os)
{
    *os << "server " << test::ctiServerStateName(r.server) << ", " << r.afterNameMs << " ms after the name";
}

// The pause of the registration is 1 s: this leaves room for a loaded machine and a sanitized
// build, far below a registration that is never answered.
constexpr int kAnswerMs = 15000;

// The application's lines on its standard output.
class Application {
public:
    explicit Application(const QString& busAddress)
    {
        m_process.start(test::binDir() + QStringLiteral("/test_vylclient"),
                        {busAddress, QStringLiteral("--introspect")});
    }
    ~Application()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("QUIT\n");
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
    bool started() { return m_process.waitForStarted(10000); }
    // The next line that starts with prefix, the others read past; nothing once the process
    // ended or the time is up. serve runs meanwhile with the test's own events.
    template <typename Serve>
    std::optional<QString> line(const QString& prefix, int timeoutMs, Serve serve)
    {
        std::optional<QString> found;
        test::runEventsUntil(
            [&] {
                serve();
                while (m_process.canReadLine()) {
                    const QString l = QString::fromUtf8(m_process.readLine()).trimmed();
                    m_lines << l;
                    if (l.startsWith(prefix)) {
                        found = l;
                        return true;
                    }
                }
                return m_process.state() == QProcess::NotRunning && !m_process.canReadLine();
            },
            timeoutMs);
        return found;
    }
    QString transcript()
    {
        return m_lines.join(u'\n') + QStringLiteral("\nexit: ")
               + (m_process.state() == QProcess::NotRunning ? QString::number(m_process.exitCode())
                                                             : QStringLiteral("still running"))
               + u'\n' + QString::fromUtf8(m_process.readAllStandardError());
    }

private:
    QProcess m_process;
    QStringList m_lines;
};

// The test's own connection to the program's bus, to see the program's name appear.
struct BusConnection {
    explicit BusConnection(const QString& address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("startup-watch")))
    {
    }
    ~BusConnection() { QDBusConnection::disconnectFromBus(QStringLiteral("startup-watch")); }
    QDBusConnection bus;
};

// The last lines of the program's trace: where its start-up was when the call came.
QByteArray traceTail(const test::TempProgramFolder& folder)
{
    const QList<QByteArray> lines = folder.read(QStringLiteral("InfoVyl_.log")).split('\n');
    QByteArray out;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - 12); i < lines.size(); ++i)
        out += lines[i] + '\n';
    return out;
}

class StartupRegistration : public ::testing::TestWithParam<Registration> {};

TEST_P(StartupRegistration, IsAnsweredWithTheFirstSlot)
{
    const Registration r = GetParam();
    test::FakeCtiServer server;
    ASSERT_NE(server.port(), 0);
    // Down: the port is held without a listener, so the connection is refused.
    if (r.server == Server::Down)
        server.stopListening();
    test::TempProgramFolder folder(test::stationFile(server.port()));
    folder.write(QStringLiteral("file/101.txt"), test::agentFile());

    // The answering server accepts the log-in as soon as it has read it.
    bool accepted = false;
    const auto serve = [&] {
        if (r.server != Server::Answers || accepted || !server.received().startsWith(test::loginBurst()))
            return;
        server.takeReceived();
        server.sendFrame(3, test::kAcceptance);
        accepted = true;
    };

    test::DalvoraProcess program;
    ASSERT_FALSE(program.busAddress().isEmpty());
    const BusConnection watch(program.busAddress());
    ASSERT_TRUE(watch.bus.isConnected());
    bool named = false;
    QDBusServiceWatcher watcher(QLatin1String(automation::kBusName), watch.bus,
                                QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, [&] { named = true; });
    ASSERT_TRUE(program.start(folder.path(), {}));
    ASSERT_TRUE(test::runEventsUntil(
        [&] {
            serve();
            return named;
        },
        30000))
        << program.output().constData();
    QElapsedTimer sinceName;
    sinceName.start();
    test::runEventsUntil(
        [&] {
            serve();
            return sinceName.elapsed() >= r.afterNameMs;
        },
        r.afterNameMs + 1000);

    Application application(program.busAddress());
    ASSERT_TRUE(application.started());
    const std::optional<QString> introspected = application.line(QStringLiteral("INTROSPECTED"), 30000, serve);
    ASSERT_TRUE(introspected) << qPrintable(application.transcript()) << program.output().constData();
    const qint64 calledAt = sinceName.elapsed();
    QElapsedTimer waited;
    waited.start();
    const std::optional<QString> slot = application.line(QStringLiteral("SLOT "), kAnswerMs, serve);
    EXPECT_EQ(slot.value_or(QStringLiteral("no answer")).toStdString(), "SLOT 2")
        << "called " << calledAt << " ms after the name appeared, waited " << waited.elapsed() << " ms\n"
        << qPrintable(application.transcript()) << program.output().constData() << "trace:\n"
        << traceTail(folder).constData();
    EXPECT_TRUE(program.isRunning()) << program.output().constData();
    // How it closes is not this test's matter: one that takes longer is ended.
    program.terminate(5000);
}

std::string caseName(const ::testing::TestParamInfo<Registration>& info)
{
    return std::string("Server") + test::ctiServerStateName(info.param.server) + "At" + std::to_string(info.param.afterNameMs) + "ms";
}

// From the name's appearance through the first seconds of the start-up: the connection
// attempt comes about 3 s after the start, then the log-in pause, the server's answer or its
// silence, the failure message. The moments are close together around the attempt, whose
// moment varies by a few hundred milliseconds from one start to the next; each run takes the
// real program's own start, and they take turns on its ports.
std::vector<Registration> registrations()
{
    std::vector<Registration> out;
    for (const Server server : {Server::Answers, Server::Silent, Server::Down})
        for (const int ms : {0, 2000, 2500, 3000})
            out.push_back({server, ms});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Moments, StartupRegistration, ::testing::ValuesIn(registrations()), caseName);

} // namespace
