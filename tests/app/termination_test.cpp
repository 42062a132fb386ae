// A SIGTERM, as the desktop sends it, at any moment of the real program's life: around the
// connect command's delay, during the log-in, behind an open box, and after the lost-link
// notice's reconnection, with the CTI server answering, silent or down. Each ends the program
// within 10 s with exit code 0; a business application on the local sockets hears event 17
// (the program is closing); and the next start finds the ports and the single-instance lock free.
#include "ctiserverstate.h"
#include "dalvoraprocess.h"
#include "common/automation.h"
#include "tests/support/eventwait.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"
#include "tests/support/xcbcalls.h"
#include "tests/support/xkeyboard.h"
#include "tests/support/xtestconnection.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QRect>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

using namespace dalvora;

namespace {

namespace terminationBus = common::automation;

using CtiState = test::CtiServerState;

// Where the program stands when the signal goes.
enum class SignalStage {
    AfterName,          // ms after the program's bus name appeared, the connect command armed
    ConnectionAccepted, // the server has just accepted the connection: the log-in's pause
    LogInSent,          // the log-in frames have reached the silent server: the wait for its answer
    BoxOpen,            // logged in, a server notice's box is open
};

struct SignalMoment {
    SignalStage stage;
    CtiState server;
    int ms = 0;
};

void PrintTo(const SignalMoment& m, std::ostream* os)
{
    *os << int(m.stage) << " server " << test::ctiServerStateName(m.server) << " " << m.ms << " ms";
}

// Application event 17 as the answer port frames it.
const QByteArray kQuitEventFrame = "1003" "17|\r\n";
constexpr int kTerminationLimitMs = 10000;

// The state and CPU time of a process that has not ended: the spin shows as R with seconds
// of CPU.
QByteArray schedulerState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return "gone";
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return line;
    return "state " + fields[0] + ", utime " + fields[11] + " ticks, stime " + fields[12] + " ticks";
}

// A business application on the program's fixed local ports: its command connection and the
// answer connection the program writes its events on.
struct QuitListener {
    // Connects as soon as the ports listen; true once both connections stand.
    bool connect()
    {
        for (QTcpSocket* socket : {&commands, &events}) {
            if (socket->state() == QAbstractSocket::UnconnectedState)
                socket->connectToHost(QHostAddress::LocalHost, socket == &commands ? 2500 : 2501);
            if (socket->state() != QAbstractSocket::ConnectedState)
                return false;
        }
        return true;
    }
    const QByteArray& read()
    {
        if (events.isOpen())
            received += events.readAll();
        return received;
    }
    QTcpSocket commands;
    QTcpSocket events;
    QByteArray received;
};

// The program of one run, its server and the test's view of both.
class TerminatedRun {
public:
    explicit TerminatedRun(CtiState server) : m_kind(server), m_folder(test::stationFile(m_server.port()))
    {
        // Down: the port is held without a listener, so the connection is refused.
        if (server == CtiState::Down)
            m_server.stopListening();
        m_folder.write(QStringLiteral("file/101.txt"), test::agentFile());
    }

    // Starts the program with a business application on its ports, which the program's load
    // opens before its event loop runs, and waits for its bus name: the connect command is
    // armed then. The application's registration is the event loop's first work; its pause of
    // 1 s blocks the program, so the start waits for its answer too.
    bool start(const QString& platform = QStringLiteral("offscreen"))
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(m_program.busAddress(), QStringLiteral("termination-watch"));
        bool named = false;
        QDBusServiceWatcher watcher(QLatin1String(terminationBus::kBusName), bus, QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, [&] { named = true; });
        const bool started = m_program.start(m_folder.path(), {}, platform)
            && runUntil([&] { return m_application.connect() || !m_program.isRunning(); }, 30000)
            && runUntil([&] { return named; }, 30000);
        QDBusConnection::disconnectFromBus(QStringLiteral("termination-watch"));
        m_sinceName.start();
        return started && runUntil([&] { return m_folder.read(QStringLiteral("InfoKitVyl.log")).contains("NumOcxClient : 1"); }, 15000);
    }

    // Runs the test's events, the server's answers and the application's reading until done.
    template <typename Done>
    bool runUntil(Done done, int timeoutMs)
    {
        return test::runEventsUntil(
            [&] {
                serve();
                m_application.read();
                return done();
            },
            timeoutMs);
    }
    void waitUntilAfterName(int ms) { runUntil([&] { return m_sinceName.elapsed() >= ms; }, ms + 1000); }

    // The error log's lines of the start: the local ports held by another program show there.
    QByteArray startErrors() const { return m_folder.read(QStringLiteral("vylErr_.log")); }

    // The signal goes now; true when the program ended by itself in time with exit code 0.
    bool terminateAndWait(QByteArray* failure)
    {
        const qint64 pid = m_program.processId();
        ::kill(pid_t(pid), SIGTERM);
        QElapsedTimer since;
        since.start();
        if (!runUntil([&] { return !m_program.isRunning(); }, kTerminationLimitMs)) {
            *failure = "still running " + QByteArray::number(since.elapsed()) + " ms after the signal, "
                       + schedulerState(pid);
            return false;
        }
        // What the program wrote before it ended is all there.
        runUntil([&] { return m_application.events.state() == QAbstractSocket::UnconnectedState; }, 2000);
        m_application.read();
        m_program.waitForEnd(1000);
        return !m_program.crashed() && m_program.exitCode() == 0;
    }

    const QByteArray& heard() const { return m_application.received; }
    QByteArray output() { return m_program.output(); }
    test::FakeCtiServer& server() { return m_server; }
    const test::TempProgramFolder& folder() const { return m_folder; }

    // The answering server accepts the log-in as soon as it has read it.
    void serve()
    {
        if (m_kind != CtiState::Answers || m_accepted || !m_server.received().startsWith(test::loginBurst()))
            return;
        m_server.takeReceived();
        m_server.sendFrame(3, test::kAcceptance);
        m_accepted = true;
    }
    bool loggedIn() const { return m_accepted; }
    // After a reconnection the answering server accepts the new log-in too.
    void acceptAgain() { m_accepted = false; }

private:
    CtiState m_kind;
    test::FakeCtiServer m_server;
    test::TempProgramFolder m_folder;
    test::DalvoraProcess m_program;
    QuitListener m_application;
    QElapsedTimer m_sinceName;
    bool m_accepted = false;
};

// The next start on the same folder takes the lock and the ports: it does not end as a second
// copy does, and its command port answers.
void expectNextStartWorks(const test::TempProgramFolder& folder)
{
    const qsizetype errorsBefore = folder.read(QStringLiteral("vylErr_.log")).size();
    test::DalvoraProcess next;
    ASSERT_TRUE(next.start(folder.path(), {}));
    QTcpSocket port;
    const bool listening = test::runEventsUntil(
        [&] {
            if (!next.isRunning())
                return true;
            if (port.state() == QAbstractSocket::UnconnectedState)
                port.connectToHost(QHostAddress::LocalHost, 2500);
            return port.state() == QAbstractSocket::ConnectedState;
        },
        15000, 20);
    EXPECT_TRUE(listening && next.isRunning()) << "the next start ended at once or never listened\n"
                                               << next.output().constData();
    const QByteArray errors = folder.read(QStringLiteral("vylErr_.log")).mid(errorsBefore);
    EXPECT_FALSE(errors.contains("2500") || errors.contains("2501")) << errors.constData();
    port.abort();
    EXPECT_TRUE(next.terminate(kTerminationLimitMs)) << next.output().constData();
}

class Termination : public ::testing::TestWithParam<SignalMoment> {};

TEST_P(Termination, EndsTheProgramAndFreesItsPlace)
{
    const SignalMoment m = GetParam();
    TerminatedRun run(m.server);
    // The log-in's answer is the moment's own business.
    if (m.stage == SignalStage::LogInSent) {
        ASSERT_EQ(m.server, CtiState::Silent);
    }
    ASSERT_TRUE(run.start()) << run.output().constData() << run.startErrors().constData();
    switch (m.stage) {
    case SignalStage::AfterName:
        run.waitUntilAfterName(m.ms);
        break;
    case SignalStage::ConnectionAccepted:
        ASSERT_TRUE(run.runUntil([&] { return run.server().isClientConnected(); }, 15000)) << run.output().constData();
        break;
    case SignalStage::LogInSent:
        ASSERT_TRUE(run.runUntil([&] { return run.server().received().contains(test::loginBurst()); }, 15000))
            << run.server().received().constData();
        break;
    case SignalStage::BoxOpen:
        ASSERT_TRUE(run.runUntil([&] { return run.loggedIn(); }, 15000)) << run.output().constData();
        ASSERT_TRUE(run.server().expect(test::acceptanceAnswer() + test::sessionSetUp(), 5000))
            << qPrintable(run.server().lastError());
        // The notice's box opens; the keep-alive after it is answered from inside the box.
        run.server().sendFrame(2, "Avis |");
        run.server().sendFrame(9);
        ASSERT_TRUE(run.server().expect("0009000000", 5000)) << qPrintable(run.server().lastError());
        break;
    }
    QByteArray failure;
    ASSERT_TRUE(run.terminateAndWait(&failure)) << failure.constData() << "\n" << run.output().constData();
    EXPECT_TRUE(run.heard().contains(kQuitEventFrame)) << run.heard().constData() << "\n" << run.startErrors().constData();
    expectNextStartWorks(run.folder());
}

std::vector<SignalMoment> signalMoments()
{
    std::vector<SignalMoment> out;
    // The connect command falls due 3 s after the name: before, inside and after the close's
    // 2 s sleep, and once the connection is under way. The application's registration keeps
    // the program in its pause until about 1 s after the name: the 0.5 s signal waits behind it.
    for (const CtiState server : {CtiState::Answers, CtiState::Silent, CtiState::Down})
        for (const int ms : {500, 1500, 2000, 2500, 4000})
            out.push_back({SignalStage::AfterName, server, ms});
    out.push_back({SignalStage::ConnectionAccepted, CtiState::Answers});
    out.push_back({SignalStage::ConnectionAccepted, CtiState::Silent});
    out.push_back({SignalStage::LogInSent, CtiState::Silent});
    out.push_back({SignalStage::BoxOpen, CtiState::Answers});
    return out;
}

std::string signalMomentName(const ::testing::TestParamInfo<SignalMoment>& info)
{
    const SignalMoment& m = info.param;
    std::string stage;
    switch (m.stage) {
    case SignalStage::AfterName: stage = std::to_string(m.ms) + "msAfterStart"; break;
    case SignalStage::ConnectionAccepted: stage = "DuringTheLogInPause"; break;
    case SignalStage::LogInSent: stage = "AwaitingTheLogInAnswer"; break;
    case SignalStage::BoxOpen: stage = "BehindAnOpenBox"; break;
    }
    return stage + "Server" + test::ctiServerStateName(m.server);
}

INSTANTIATE_TEST_SUITE_P(Moments, Termination, ::testing::ValuesIn(signalMoments()), signalMomentName);

// The lost-link notice stands in the middle of the screen, where no other window of the
// program is: the topmost viewable window there; 0 when there is none.
quint32 windowInTheMiddle(const test::XTestConnection& x)
{
    xcb_connection_t* c = x.get();
    const auto root = test::reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, x.root()), nullptr));
    const auto tree = test::reply(xcb_query_tree_reply(c, xcb_query_tree(c, x.root()), nullptr));
    if (!root || !tree)
        return 0;
    const QPoint middle(root->width / 2, root->height / 2);
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        const auto attributes =
            test::reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
        const auto place = test::reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
        if (attributes && place && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && QRect(place->x, place->y, place->width, place->height).contains(middle))
            return children[i];
    }
    return 0;
}

class TerminationAfterReconnection : public ::testing::TestWithParam<CtiState> {};

// The lost-link notice's "Se reconnecter" arms the connect command again: the signal 1.5 s
// later falls 1.5 s before the connection is due.
TEST_P(TerminationAfterReconnection, EndsTheProgramAndFreesItsPlace)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const test::XKeyboard keys;
    const test::XTestConnection screen;
    ASSERT_TRUE(keys.available() && screen.get());
    TerminatedRun run(CtiState::Answers);
    ASSERT_TRUE(run.start(QStringLiteral("xcb"))) << run.output().constData() << run.startErrors().constData();
    ASSERT_TRUE(run.runUntil([&] { return run.loggedIn(); }, 15000)) << run.output().constData();
    ASSERT_TRUE(run.server().expect(test::acceptanceAnswer() + test::sessionSetUp(), 5000))
        << qPrintable(run.server().lastError());
    // The server drops the link: the notice offers the reconnection.
    run.server().closeGracefully();
    if (GetParam() == CtiState::Down)
        run.server().stopListening();
    else
        run.acceptAgain();
    quint32 notice = 0;
    ASSERT_TRUE(run.runUntil([&] { return (notice = windowInTheMiddle(screen)) != 0; }, 15000))
        << run.output().constData();
    // Its reconnection button is the first of its focus chain, which a space presses. Qt takes
    // the window's focus a moment after the X server gave it: the key goes again, into the
    // notice only, until the notice has gone.
    QElapsedTimer lastKey;
    ASSERT_TRUE(run.runUntil(
        [&] {
            if (windowInTheMiddle(screen) != notice)
                return true;
            if (!lastKey.isValid() || lastKey.elapsed() >= 300) {
                keys.type(notice, QStringLiteral(" "));
                lastKey.start();
            }
            return false;
        },
        5000))
        << "the notice stays";
    QElapsedTimer sinceClick;
    sinceClick.start();
    run.runUntil([&] { return sinceClick.elapsed() >= 1500; }, 2500);
    QByteArray failure;
    ASSERT_TRUE(run.terminateAndWait(&failure)) << failure.constData() << "\n" << run.output().constData();
    EXPECT_TRUE(run.heard().contains(kQuitEventFrame)) << run.heard().constData() << "\n" << run.startErrors().constData();
    expectNextStartWorks(run.folder());
}

INSTANTIATE_TEST_SUITE_P(Servers, TerminationAfterReconnection, ::testing::Values(CtiState::Answers, CtiState::Down),
                         [](const ::testing::TestParamInfo<CtiState>& info) { return std::string("Server") + test::ctiServerStateName(info.param); });

} // namespace
