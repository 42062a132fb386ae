// Full call cycles through the running program: alerting, established and cleared events
// from the fake CTI server, handled with the history journal and the caller lookup, the
// trace log and the windows of the program. After each batch an echo request; its answer
// shows that every event before it was handled.
#include "loggedinprogram.h"
#include "programharness.h"
#include "bench/support/callcycles.h"
#include "platform/mallocthresholds.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace dalvora;

test::LoggedInProgram* g_session = nullptr;
int g_nextRef = 1000;

const QByteArray kEchoAnswer = "0009000000";

// Sends the echo request and waits for its answer, dropping what the program sent before it.
bool echo(int timeoutMs)
{
    test::FakeCtiServer& server = g_session->server;
    server.sendFrame(9);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const qsizetype at = server.received().indexOf(kEchoAnswer);
        if (at >= 0) {
            server.takeReceived();
            return true;
        }
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0 || !server.waitForBytes(server.received().size() + 1, int(left)))
            return server.received().contains(kEchoAnswer) && !server.takeReceived().isEmpty();
    }
}

qint64 residentKb() { return bench::residentKb(QStringLiteral("self")); }

// As fast as the program takes them: batches of calls, each batch closed by the echo.
void BM_CallCycles(benchmark::State& state)
{
    const int batch = int(state.range(0));
    qint64 calls = 0;
    for (auto _ : state) {
        QByteArray bytes;
        for (int i = 0; i < batch; ++i)
            bytes += bench::callCycle(g_nextRef++);
        g_session->server.send(bytes);
        if (!echo(60000)) {
            state.SkipWithError("no echo answer");
            return;
        }
        calls += batch;
    }
    state.counters["calls/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CallCycles)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Offered at a fixed rate for a few seconds, faster than the program absorbs: how late the
// last call is answered, and how the memory of the process moved meanwhile, over the whole
// offer and after its first second (once the caches of the program are warm). The process
// holds the fake server too, whose unsent calls wait in its own socket buffer.
void BM_OfferedRate(benchmark::State& state)
{
    const int perSecond = int(state.range(0));
    constexpr int kSeconds = 4;
    constexpr int kSliceMs = 10;
    for (auto _ : state) {
        QElapsedTimer clock;
        const bench::Offer o = bench::offerCalls(
            perSecond, kSeconds, g_nextRef, clock, [](const QByteArray& bytes) { g_session->server.send(bytes); },
            [] { return residentKb(); },
            [] {
                g_session->server.waitForBytes(g_session->server.received().size() + 1, kSliceMs);
                g_session->server.takeReceived();
            });
        const qint64 offeredMs = clock.elapsed();
        const qint64 unsent = g_session->server.unsentBytes();
        if (!echo(600000)) {
            state.SkipWithError("no echo answer");
            return;
        }
        state.counters["calls offered"] = double(o.sent);
        state.counters["late (ms)"] = double(clock.elapsed() - offeredMs);
        state.counters["absorbed calls/s"] = double(o.sent) * 1000.0 / double(clock.elapsed());
        state.counters["RSS growth (MB)"] = double(std::max(o.most, residentKb()) - o.before) / 1024.0;
        state.counters["server's unsent (MB)"] = double(unsent) / (1024.0 * 1024.0);
        state.counters["RSS growth after 1 s (MB)"] = double(std::max(o.mostWarm, residentKb()) - o.warm) / 1024.0;
    }
}
// The first offer also fills the program's caches and the allocator's pools once; the
// repetitions after it show whether memory keeps growing with the backlog.
BENCHMARK(BM_OfferedRate)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_OfferedRate)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The offscreen platform warns at every raise and window mask, which a desktop platform does
// not: those lines would be timed as part of each call.
QtMessageHandler g_previousHandler = nullptr;

void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

void pointAt(const char* name, const QString& path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's own main does.
    platform::fixMallocThresholds();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dalvora-bench-XXXXXX"));
    pointAt("HOME", home.path());
    pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral("data")));
    pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")));
    pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")));
    pointAt("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("runtime")));
    qunsetenv("DALVORA_RUNTIME_DIR");
    qputenv("DALVORA_SHARE", DALVORA_BENCH_SHARE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_previousHandler = qInstallMessageHandler(dropOffscreenNotices);
    benchmark::Initialize(&argc, argv);
    int result = 0;
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram session(harness, p);
        if (!session.logIn()) {
            std::fprintf(stderr, "log-in failed: %s\n", qPrintable(session.server.lastError()));
            result = 1;
            return;
        }
        g_session = &session;
        benchmark::RunSpecifiedBenchmarks();
        g_session = nullptr;
    });
    benchmark::Shutdown();
    return result;
}
