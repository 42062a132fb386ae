// Reassembly and dispatch of CTI frames from a loopback socket, beside the raw read rate of
// the same bytes from the same kind of socket.
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/linklog.h"
#include "link/linkservices.h"
#include "link/tcplink.h"
#include "link/winsockcls.h"

#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/userquestions.h"
#include "platform/cp1252.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <time.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace dalvora;

QByteArray frames(qsizetype payloadSize, int count)
{
    QByteArray payload(payloadSize, 'x');
    for (qsizetype i = 4; i < payloadSize; i += 5)
        payload[i] = '|';
    QByteArray one = QByteArray::number(9999).rightJustified(4, '0')
        + QByteArray::number(payloadSize).rightJustified(6, '0') + payload;
    return one.repeated(count);
}

// A listening loopback socket whose single client is fed from a thread with blocking
// writes, one batch per request.
class Feeder {
public:
    Feeder()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        ::listen(m_listen, 1);
    }
    ~Feeder()
    {
        if (m_client >= 0)
            ::close(m_client);
        ::close(m_listen);
    }
    quint16 port() const { return m_port; }
    void accept() { m_client = ::accept(m_listen, nullptr, nullptr); }
    std::thread send(const QByteArray& bytes)
    {
        return std::thread([this, bytes] {
            qsizetype done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::send(m_client, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                done += n;
            }
        });
    }

private:
    int m_listen = -1;
    int m_client = -1;
    quint16 m_port = 0;
};

template <typename Done>
void runUntil(Done done)
{
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// Sends the batch once per iteration and runs the loop until the batch is taken: arm() gives,
// before each sending, the test that tells it was. The seconds the batches took.
template <typename Arm>
double timedBatches(benchmark::State& state, Feeder& feeder, const QByteArray& batch, Arm arm)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto taken = arm();
        const auto start = std::chrono::steady_clock::now();
        std::thread writer = feeder.send(batch);
        runUntil(taken);
        writer.join();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}

class NullLog final : public link::LinkLog {
public:
    void TraceInfo(const QString& text) override { benchmark::DoNotOptimize(text.size()); }
    bool tracing() const override { return false; }
    void LogErreur(const QString&, const QString&) override {}
};
class NullTexts final : public link::LinkTexts {
public:
    QString ReadString(int) const override { return QString(); }
};
class NoQuestions final : public foundation::UserQuestions {
public:
    void errorMessage(const QString&, const QString&) override {}
    void message(const QString&, const QString&) override {}
    bool yesNoQuestion(const QString&, const QString&) override { return false; }
};
class NoNeighbours final : public link::LinkCloseObserver {
public:
    void unloadLinkWindows() override {}
    void unloadSoftphone() override {}
    void FermerWebService() override {}
    void showLostLink() override {}
    void FermerFicheAutoAcd() override {}
    void showDisconnected(const QString&) override {}
    void unloadVoiceMailSession() override {}
    void unloadSessionWindows() override {}
    bool closeIdentificationWindow() override { return false; }
};

class CountingDispatchers final : public link::FrameDispatcherFactory {
public:
    class Dispatcher final : public link::FrameDispatcher {
    public:
        explicit Dispatcher(qint64& count) : m_count(count) {}
        void reception(int, const QString& data) override
        {
            benchmark::DoNotOptimize(data.size());
            ++m_count;
        }

    private:
        qint64& m_count;
    };
    std::unique_ptr<link::FrameDispatcher> createDispatcher(link::CtiLink&) override
    {
        return std::make_unique<Dispatcher>(count);
    }
    qint64 count = 0;
};

// Bytes per second of each benchmark, for the ratio printed at the end.
std::map<std::string, double>& rates()
{
    static std::map<std::string, double> table;
    return table;
}

void record(benchmark::State& state, const std::string& name, qint64 bytes, qint64 frameCount, double seconds)
{
    state.SetBytesProcessed(bytes);
    state.counters["frames/s"] = benchmark::Counter(double(frameCount), benchmark::Counter::kIsRate);
    rates()[name] = double(bytes) / seconds;
}

// traced: the real trace log of the program folder, as the program writes it (the message
// trace has no switch: every frame is traced, which is its default and only setting);
// otherwise a log that keeps no trace.
void dispatched(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name, bool traced)
{
    QTemporaryDir dir;
    Feeder feeder;
    QDir(dir.path()).mkpath(QStringLiteral("file"));
    QFile station(dir.filePath(QStringLiteral("file/gestion.txt")));
    station.open(QIODevice::WriteOnly);
    station.write("[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=" + QByteArray::number(feeder.port()) + "\r\n");
    station.close();
    foundation::AgentIdentity identity;
    foundation::Logs logs(dir.path(), identity);
    platform::RegistryStore registry(dir.filePath(QStringLiteral("registry.ini")));
    platform::DataProtection protection(dir.filePath(QStringLiteral("key")));
    foundation::Settings settings(dir.path(), logs, identity, registry, protection);
    foundation::Durations durations;
    NullLog nullLog;
    link::FoundationLinkLog traceLog(logs);
    link::LinkLog& log = traced ? static_cast<link::LinkLog&>(traceLog) : nullLog;
    NullTexts texts;
    NoQuestions questions;
    NoNeighbours neighbours;
    CountingDispatchers dispatchers;
    link::CtiLink cti(link::LinkDependencies{settings, identity, durations, log, texts, questions, neighbours});
    cti.setDispatcherFactory(&dispatchers);
    bool up = false;
    QObject::connect(&cti, &link::CtiLink::socketConnected, [&](link::FrmWinsock&) { up = true; });
    cti.createObjSocket().DemandeConnection();
    std::thread acceptor([&] { feeder.accept(); });
    runUntil([&] { return up; });
    acceptor.join();

    const QByteArray batch = frames(payloadSize, count);
    const double seconds = timedBatches(state, feeder, batch, [&] {
        return [&, target = dispatchers.count + count] { return dispatchers.count >= target; };
    });
    const qint64 iterations = qint64(state.iterations());
    record(state, name, iterations * batch.size(), iterations * count, seconds);
}

// A plain reader of the same kind of socket: onChunk takes each read and gives how much of
// the batch it has taken, frames or, with byBytes, bytes.
template <typename OnChunk>
void plainRead(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name, bool byBytes,
               OnChunk onChunk)
{
    Feeder feeder;
    link::TcpLink socket;
    qint64 taken = 0;
    bool up = false;
    QObject::connect(&socket, &link::TcpLink::connected, [&] { up = true; });
    QObject::connect(&socket, &link::TcpLink::dataArrived, [&](const QByteArray& chunk) { taken += onChunk(chunk); });
    socket.connectToHost(QStringLiteral("127.0.0.1"), feeder.port());
    std::thread acceptor([&] { feeder.accept(); });
    runUntil([&] { return up; });
    acceptor.join();

    const QByteArray batch = frames(payloadSize, count);
    const qint64 perBatch = byBytes ? batch.size() : count;
    const double seconds = timedBatches(state, feeder, batch, [&] {
        return [&, target = taken + perBatch] { return taken >= target; };
    });
    const qint64 iterations = qint64(state.iterations());
    record(state, name, iterations * batch.size(), iterations * count, seconds);
}

// Appends chunk to pending and calls each(at, length) for every whole frame, its header at
// pending[at]; what stays is the start of a frame cut by the read. The number of frames.
template <typename Each>
qint64 eachFrame(std::string& pending, const QByteArray& chunk, Each each)
{
    pending.append(chunk.constData(), std::size_t(chunk.size()));
    std::size_t at = 0;
    qint64 count = 0;
    while (pending.size() - at >= 10) {
        std::size_t length = 0;
        for (std::size_t i = 4; i < 10; ++i)
            length = length * 10 + std::size_t(pending[at + i] - '0');
        if (pending.size() - at < 10 + length)
            break;
        each(at, length);
        at += 10 + length;
        ++count;
    }
    pending.erase(0, at);
    return count;
}

void rawRead(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name)
{
    plainRead(state, payloadSize, count, name, true, [](const QByteArray& chunk) { return qint64(chunk.size()); });
}

// A second reference of the untraced reader: the same bytes read from the same kind of
// socket, cut into frames and each payload made into its text, the least any reader of
// this stream must do to hand the frames on as text; no queue, no trace, no handler.
void rawReadFrames(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name)
{
    std::string pending;
    plainRead(state, payloadSize, count, name, false, [&](const QByteArray& chunk) {
        return eachFrame(pending, chunk, [&](std::size_t at, std::size_t length) {
            const QString text = platform::fromCp1252(QByteArrayView(pending.data() + at + 10, qsizetype(length)));
            benchmark::DoNotOptimize(text.constData());
        });
    });
}

// The reference of the traced reader: the same bytes read from the same kind of socket, each
// frame's two trace lines (direction and message, stamped) written as plain C would, the
// lines of one read in one write to a file kept open, the file restarted past 3,000,000
// bytes. No escaping, masking or code page: the least the trace costs.
void rawReadTraced(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("InfoVyl_.log")));
    constexpr qint64 kCap = 3'000'000;
    int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    qint64 size = 0;
    std::string lines;
    std::string pending;
    char stamp[32] = {};
    time_t stampedAt = -1;
    plainRead(state, payloadSize, count, name, false, [&](const QByteArray& chunk) {
        const time_t now = ::time(nullptr);
        if (now != stampedAt) {
            tm local {};
            ::localtime_r(&now, &local);
            ::strftime(stamp, sizeof stamp, "%d/%m/%Y  %H:%M:%S  ", &local);
            stampedAt = now;
        }
        lines.clear();
        const qint64 taken = eachFrame(pending, chunk, [&](std::size_t at, std::size_t length) {
            lines.append(stamp).append("Receive <===== : ").append(pending, at, 4).append(" - ");
            lines.append(pending, at + 10, length).append("\r\n");
            lines.append(stamp).append("---------- Message ---------------- ").append(pending, at, 10 + length);
            lines.append("\r\n");
        });
        if (!lines.empty() && ::write(fd, lines.data(), lines.size()) == ssize_t(lines.size()))
            size += qint64(lines.size());
        if (size > kCap) {
            ::close(fd);
            ::unlink(path.constData());
            fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
            const std::string restart = std::string(stamp) + "suppression\r\n";
            size = ::write(fd, restart.data(), restart.size());
        }
        return taken;
    });
    ::close(fd);
}

constexpr qsizetype kSmall = 30;         // a 40-byte CSTA event frame
constexpr qsizetype kLarge = 100 * 1024; // a 100 KB list

void BM_DispatchSmall(benchmark::State& s) { dispatched(s, kSmall, 20000, "small", false); }
void BM_DispatchSmallTraced(benchmark::State& s) { dispatched(s, kSmall, 20000, "small traced", true); }
void BM_RawReadSmall(benchmark::State& s) { rawRead(s, kSmall, 20000, "raw small"); }
void BM_RawReadSmallTraced(benchmark::State& s) { rawReadTraced(s, kSmall, 20000, "raw small traced"); }
void BM_RawReadSmallFrames(benchmark::State& s) { rawReadFrames(s, kSmall, 20000, "raw small frames"); }
void BM_DispatchLarge(benchmark::State& s) { dispatched(s, kLarge, 40, "large", false); }
void BM_DispatchLargeTraced(benchmark::State& s) { dispatched(s, kLarge, 40, "large traced", true); }
void BM_RawReadLarge(benchmark::State& s) { rawRead(s, kLarge, 40, "raw large"); }

BENCHMARK(BM_DispatchSmall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DispatchSmallTraced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadSmall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadSmallTraced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadSmallFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DispatchLarge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DispatchLargeTraced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadLarge)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each dispatched rate over its reference: the plain read of the same bytes; for the
    // small frames also the plain read that cuts them into texts and, traced, the plain
    // read that writes the same trace lines.
    const auto ratio = [](const std::string& name, const std::string& reference) {
        const auto a = rates().find(name);
        const auto b = rates().find(reference);
        if (a != rates().end() && b != rates().end())
            std::printf("%s / %s = %.3f\n", name.c_str(), reference.c_str(), a->second / b->second);
    };
    for (const char* size : {"small", "large"})
        for (const char* trace : {"", " traced"})
            ratio(std::string(size) + trace, std::string("raw ") + size);
    ratio("small", "raw small frames");
    ratio("small traced", "raw small traced");
    return 0;
}
