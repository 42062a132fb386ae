// The real program (bin/dalvora) started as its own process on a program folder of its own,
// logged in by the fake CTI server on loopback and fed full call cycles: alerting with the
// caller asked for, established and cleared, with the history journal, the caller lookup,
// the trace log and the windows of the program. After each batch an echo request; its answer
// shows that every event before it was handled.
//
// The references run in the same run, started the same way: a minimal answering client (this
// program again, with --answering-client) that reads the same frames from its own fake server
// and answers the echo only, and a bare Qt widget program (--bare-widgets) for the start and
// the idle memory. Interleave the runs with --benchmark_enable_random_interleaving=true
// --benchmark_repetitions=N; the ratios are printed from the medians when there are some.
// To count instructions, BENCH_PROGRAM_PREFIX="valgrind --tool=callgrind" starts the program
// under that command.
#include "tests/app/dalvoraprocess.h"
#include "tests/support/fakectiserver.h"
#include "tests/support/stationlogin.h"
#include "tests/support/tempprogramfolder.h"
#include "bench/support/callcycles.h"
#include "bench/support/timesreporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dalvora;

const QByteArray kEcho = "0009000000";
constexpr int kBatch = 100;

qint64 residentKb(qint64 pid) { return bench::residentKb(QString::number(pid)); }

// User and system CPU time of the process so far, in ms (/proc/<pid>/stat's fields 14 and 15).
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// One peer of the fake server: the program or a reference, started as a process.
class Peer {
public:
    virtual ~Peer() = default;
    test::FakeCtiServer server;
    virtual qint64 pid() const = 0;

    // Sends the echo request and waits for its answer, dropping what the peer sent before it.
    bool echo(int timeoutMs)
    {
        server.sendFrame(9);
        QElapsedTimer waited;
        waited.start();
        qsizetype searched = 0;
        for (;;) {
            const QByteArray& got = server.received();
            if (got.indexOf(kEcho, std::max<qsizetype>(0, searched - kEcho.size())) >= 0) {
                server.takeReceived();
                return true;
            }
            searched = got.size();
            const qint64 left = timeoutMs - waited.elapsed();
            if (left <= 0 || !server.waitForBytes(got.size() + 1, int(left)))
                return false;
        }
    }
};

// The program on the station of the end-to-end tests, logged in, identification requests on.
class Program final : public Peer {
public:
    Program() : m_folder(test::stationFile(server.port()))
    {
        m_folder.write(QStringLiteral("file/101.txt"), test::agentFile());
    }
    bool launch()
    {
        const QString prefix = qEnvironmentVariable("BENCH_PROGRAM_PREFIX");
        m_process.setCommandPrefix(prefix.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return m_process.start(m_folder.path(), {});
    }
    bool start()
    {
        if (!launch())
            return false;
        if (!server.waitForConnection(30000) || !server.expect(test::loginBurst(), 30000))
            return fail();
        server.sendFrame(3, test::kAcceptance);
        if (!server.expect(test::acceptanceAnswer(), 10000) || !server.expect(test::sessionSetUp(), 10000))
            return fail();
        server.sendFrame(9993, "ON|");
        return echo(30000) || fail();
    }
    // Ends the program as the session's end does, so that it can be started again on its folder.
    bool stop() { return m_process.terminate(); }
    qint64 pid() const override { return m_process.processId(); }
    ~Program() override { m_process.terminate(); }

private:
    bool fail()
    {
        std::fprintf(stderr, "the program's log-in failed: %s\n%s\n", qPrintable(server.lastError()),
                     m_process.output().constData());
        return false;
    }
    test::TempProgramFolder m_folder;
    test::DalvoraProcess m_process;
};

// This program again in one of its reference modes, connected to its own fake server.
class Reference final : public Peer {
public:
    explicit Reference(const char* mode) : m_mode(mode) {}
    bool launch()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        QStringList{QString::fromLatin1(m_mode), QString::number(server.port())});
        return m_process.waitForStarted(10000);
    }
    bool start() { return launch() && server.waitForConnection(30000) && echo(30000); }
    qint64 pid() const override { return m_process.processId(); }
    ~Reference() override
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    const char* m_mode;
    QProcess m_process;
};

std::unique_ptr<Program> g_program;
std::unique_ptr<Reference> g_answering;
int g_nextRef = 1000;

Peer* peerOf(const benchmark::State& state)
{
    return state.range(0) ? static_cast<Peer*>(g_program.get()) : g_answering.get();
}

// As fast as the peer takes them: batches of calls, each closed by the echo. The CPU time is
// the peer's own, per call.
void BM_CallCycles(benchmark::State& state)
{
    Peer* peer = peerOf(state);
    qint64 calls = 0;
    const double cpuBefore = cpuMs(peer->pid());
    for (auto _ : state) {
        QByteArray bytes;
        for (int i = 0; i < kBatch; ++i)
            bytes += bench::callCycle(g_nextRef++);
        peer->server.send(bytes);
        if (!peer->echo(60000)) {
            state.SkipWithError("no echo answer");
            return;
        }
        calls += kBatch;
    }
    state.counters["calls/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
    state.counters["CPU us/call"] = (cpuMs(peer->pid()) - cpuBefore) * 1000.0 / double(std::max<qint64>(calls, 1));
}
BENCHMARK(BM_CallCycles)->ArgName("program")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Offered at a fixed rate for a few seconds: how late the last call is answered, and how the
// peer's memory moved meanwhile, over the whole offer and after its first second.
void BM_OfferedRate(benchmark::State& state)
{
    Peer* peer = peerOf(state);
    const int perSecond = int(state.range(1));
    constexpr int kSeconds = 4;
    constexpr int kSliceMs = 10;
    for (auto _ : state) {
        const qint64 pid = peer->pid();
        QElapsedTimer clock;
        const bench::Offer o = bench::offerCalls(
            perSecond, kSeconds, g_nextRef, clock, [&](const QByteArray& bytes) { peer->server.send(bytes); },
            [&] { return residentKb(pid); },
            [&] {
                peer->server.waitForBytes(peer->server.received().size() + 1, kSliceMs);
                peer->server.takeReceived();
            });
        const qint64 offeredMs = clock.elapsed();
        if (!peer->echo(600000)) {
            state.SkipWithError("no echo answer");
            return;
        }
        state.counters["late (ms)"] = double(clock.elapsed() - offeredMs);
        state.counters["absorbed calls/s"] = double(o.sent) * 1000.0 / double(clock.elapsed());
        state.counters["RSS growth (MB)"] = double(std::max(o.most, residentKb(pid)) - o.before) / 1024.0;
        state.counters["RSS growth after 1 s (MB)"] = double(std::max(o.mostWarm, residentKb(pid)) - o.warm) / 1024.0;
    }
}
BENCHMARK(BM_OfferedRate)->ArgNames({"program", "offered"})->Args({0, 5000})->Args({1, 5000})->Args({1, 1000})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The scheduler's account of the process's main thread: time run and time waited to run, ns.
std::pair<qint64, qint64> scheduled(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return fields.size() < 2 ? std::pair<qint64, qint64>(-1, -1)
                             : std::pair(fields[0].toLongLong(), fields[1].toLongLong());
}

// Waits until the process's main thread has neither run nor waited to run for kQuietMs;
// returns the clock's time at its last change, ns.
qint64 untilIdle(qint64 pid, const QElapsedTimer& clock)
{
    constexpr qint64 kQuietMs = 150;
    std::pair<qint64, qint64> last = scheduled(pid);
    qint64 changedAt = clock.nsecsElapsed();
    while (clock.nsecsElapsed() - changedAt < kQuietMs * 1'000'000) {
        QThread::usleep(500);
        const std::pair<qint64, qint64> now = scheduled(pid);
        if (now != last) {
            last = now;
            changedAt = clock.nsecsElapsed();
        }
    }
    return changedAt;
}

// From the process's start to its first idle moment (the program then waits for its timers
// and the server, the bare program for the server); then its resident memory. The program
// starts either on a new station folder, where its first start writes the settings it lacks,
// or as every later day on the folder a first start left.
enum StartCase { kBare = 0, kFirstStart = 1, kLaterStart = 2 };
void BM_StartToIdle(benchmark::State& state)
{
    const auto startCase = StartCase(state.range(0));
    double memoryMb = 0;
    for (auto _ : state) {
        // The program's folder and private bus, and its first start for a later one, are made
        // before the clock starts.
        std::unique_ptr<Program> p;
        std::unique_ptr<Reference> r;
        if (startCase == kBare) {
            r = std::make_unique<Reference>("--bare-widgets");
        } else {
            p = std::make_unique<Program>();
            if (startCase == kLaterStart) {
                QElapsedTimer first;
                first.start();
                if (!p->launch() || (untilIdle(p->pid(), first), !p->stop())) {
                    state.SkipWithError("the first start did not end");
                    return;
                }
            }
        }
        QElapsedTimer clock;
        clock.start();
        if (!(p ? p->launch() : r->launch())) {
            state.SkipWithError("a peer did not start");
            return;
        }
        const qint64 pid = p ? p->pid() : r->pid();
        state.SetIterationTime(double(untilIdle(pid, clock)) / 1e9);
        memoryMb = double(residentKb(pid)) / 1024.0;
    }
    state.counters["idle RSS (MB)"] = memoryMb;
}
BENCHMARK(BM_StartToIdle)->ArgName("program")->Arg(kBare)->Arg(kFirstStart)->Arg(kLaterStart)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The minimal answering client: reads frames from the server and answers the echo only.
int answeringClient(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
        return 1;
    std::vector<char> buffer(1 << 16);
    std::size_t held = 0;
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t n = ::read(fd, buffer.data() + held, buffer.size() - held);
        if (n <= 0)
            return 0;
        held += std::size_t(n);
        std::size_t at = 0;
        while (held - at >= 10) {
            const auto number = [&](std::size_t from, std::size_t digits) {
                std::size_t v = 0;
                for (std::size_t i = 0; i < digits; ++i)
                    v = v * 10 + std::size_t(buffer[at + from + i] - '0');
                return v;
            };
            const std::size_t length = number(4, 6);
            if (held - at < 10 + length)
                break;
            if (number(0, 4) == 9 && ::write(fd, kEcho.constData(), std::size_t(kEcho.size())) != kEcho.size())
                return 1;
            at += 10 + length;
        }
        std::memmove(buffer.data(), buffer.data() + at, held - at);
        held -= at;
    }
}

// The bare Qt widget program: a window shown, a socket that answers the echo.
int bareWidgets(int argc, char** argv, quint16 port)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTcpSocket socket;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        if (socket.readAll().contains(kEcho))
            socket.write(kEcho);
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return app.exec();
}

void printRatio(const bench::TimesReporter& times, const char* what, const std::string& name,
                const std::string& reference)
{
    if (const auto r = times.ratio(name, reference))
        std::printf("%s: %s / %s = %.3f\n", what, name.c_str(), reference.c_str(), *r);
}

void pointAt(const char* name, const QString& path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--answering-client") == 0)
        return answeringClient(quint16(std::atoi(argv[2])));
    if (argc == 3 && std::strcmp(argv[1], "--bare-widgets") == 0)
        return bareWidgets(argc, argv, quint16(std::atoi(argv[2])));

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dalvora-bench-XXXXXX"));
    pointAt("HOME", home.path());
    pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")));
    qputenv("DALVORA_BIN_DIR", DALVORA_BENCH_BIN);
    qputenv("DALVORA_SHARE", DALVORA_BENCH_SHARE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    g_program = std::make_unique<Program>();
    g_answering = std::make_unique<Reference>("--answering-client");
    if (!g_program->start() || !g_answering->start()) {
        std::fprintf(stderr, "a peer did not start\n");
        return 1;
    }
    bench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    // Times per batch: the ratio of the reference's time to the program's is the program's
    // rate over the reference's.
    printRatio(times, "call cycles, reference's time over the program's (the program's share of the reference's rate)",
               "BM_CallCycles/program:0/min_time:3.000/real_time", "BM_CallCycles/program:1/min_time:3.000/real_time");
    printRatio(times, "start to idle on a new station folder, program over the bare Qt widget program",
               "BM_StartToIdle/program:1/iterations:5/manual_time", "BM_StartToIdle/program:0/iterations:5/manual_time");
    printRatio(times, "start to idle on a folder it started in before, program over the bare Qt widget program",
               "BM_StartToIdle/program:2/iterations:5/manual_time", "BM_StartToIdle/program:0/iterations:5/manual_time");
    g_answering.reset();
    g_program.reset();
    return 0;
}
