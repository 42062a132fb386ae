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
    void errorMessage(const platform::WaitSite&, const QString&, const QString&) override {}
    void message(const platform::WaitSite&, const QString&, const QString&) override {}
    bool yesNoQuestion(const platform::WaitSite&, const QString&, const QString&) override { return false; }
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

// Calls each(at, length) for every whole frame of pending, its header at pending[at], and
// takes them away; what stays is the start of a frame cut by the read. The number of frames.
template <typename Each>
qint64 eachFrame(std::string& pending, Each each)
{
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
        pending.append(chunk.constData(), std::size_t(chunk.size()));
        return eachFrame(pending, [&](std::size_t at, std::size_t length) {
            const QString text = platform::fromCp1252(QByteArrayView(pending.data() + at + 10, qsizetype(length)));
            benchmark::DoNotOptimize(text.constData());
        });
    });
}

// The trace file of the traced reference, as plain C would keep it: open for appending, its
// size in memory; the line that takes it past 3,000,000 bytes is written to it as every line
// is, then the file is deleted and starts again with that line, "suppression" after its stamp.
class RawTraceFile {
public:
    explicit RawTraceFile(QByteArray path) : m_path(std::move(path)) { open(); }
    ~RawTraceFile() { ::close(m_fd); }
    // The lines of the read gather here, each counted by ended().
    std::string& lines() { return m_lines; }
    // The line from lines()[from] on is complete.
    void ended(std::size_t from, std::size_t stampSize)
    {
        m_size += qint64(m_lines.size() - from);
        if (m_size <= kCap)
            return;
        const std::string line = m_lines.substr(from);
        write();
        ::close(m_fd);
        ::unlink(m_path.constData());
        open();
        m_lines.assign(line, 0, stampSize).append("suppression").append(line, stampSize);
        m_size = qint64(m_lines.size());
    }
    // The read's lines, in one write.
    void write()
    {
        if (!m_lines.empty())
            benchmark::DoNotOptimize(::write(m_fd, m_lines.data(), m_lines.size()));
        m_lines.clear();
    }

private:
    static constexpr qint64 kCap = 3'000'000;
    void open() { m_fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666); }

    QByteArray m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    std::string m_lines;
};

// Whether bytes hold a control character, which a trace line carries as \xHH.
bool hasControl(const char* bytes, std::size_t size)
{
    bool any = false;
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        any |= c < 0x20 || c == 0x7F;
    }
    return any;
}

// Appends bytes to line, each control character as \xHH.
void appendEscaped(std::string& line, const char* bytes, std::size_t size)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 || c == 0x7F)
            line.append("\\x").append(1, kHex[c >> 4]).append(1, kHex[c & 0xF]);
        else
            line.append(1, char(c));
    }
}

// A server's bytes as a trace line carries them.
void appendTraced(std::string& line, const char* bytes, std::size_t size, bool control)
{
    if (control)
        appendEscaped(line, bytes, size);
    else
        line.append(bytes, size);
}

// The reference of the traced reader: the same bytes read from the same kind of socket and
// the same trace lines written as plain C would, the lines of one read in one write to the
// file kept open, restarted as the program's. First the notices of a frame cut by the reads
// (its start, its end and its first 50 bytes), then each frame's two lines (direction and
// message), all stamped. No masking or code page: the least the trace costs.
void rawReadTraced(benchmark::State& state, qsizetype payloadSize, int count, const std::string& name)
{
    QTemporaryDir dir;
    RawTraceFile file(QFile::encodeName(dir.filePath(QStringLiteral("InfoVyl_.log"))));
    std::string& lines = file.lines();
    std::string pending;
    char stamp[32] = {};
    std::size_t stampSize = 0;
    time_t stampedAt = -1;
    const auto notice = [&](const char* format, auto... values) {
        const std::size_t from = lines.size();
        char text[96];
        lines.append(stamp, stampSize).append(text, std::size_t(std::snprintf(text, sizeof text, format, values...)));
        lines.append("\r\n");
        file.ended(from, stampSize);
    };
    const auto lengthOf = [&](std::size_t at) {
        std::size_t length = 0;
        for (std::size_t i = at + 4; i < at + 10; ++i)
            length = length * 10 + std::size_t(pending[i] - '0');
        return length;
    };
    plainRead(state, payloadSize, count, name, false, [&](const QByteArray& chunk) {
        const time_t now = ::time(nullptr);
        if (now != stampedAt) {
            tm local {};
            ::localtime_r(&now, &local);
            stampSize = ::strftime(stamp, sizeof stamp, "%d/%m/%Y  %H:%M:%S  ", &local);
            stampedAt = now;
        }
        // A payload carried from the last read ends in this one, or goes on waiting.
        const std::size_t carried = pending.size();
        pending.append(chunk.constData(), std::size_t(chunk.size()));
        const std::size_t length = carried >= 10 ? lengthOf(0) : 0;
        const bool stillCut = carried >= 10 && pending.size() < 10 + length;
        if (stillCut) {
            notice("Receive4 trame incompl\xE8te  : LngMessage %.6s - lg buffer : %zu", pending.data() + 4,
                   pending.size() - 10);
        } else if (carried >= 10) {
            notice("Receive5 trame compl\xE8te  : LngMessage %.6s - lg buffer : %zu", pending.data() + 4, length);
            const std::size_t from = lines.size();
            lines.append(stamp, stampSize).append(" d\xE9" "but trame : ");
            const std::size_t shown = std::min<std::size_t>(length, 50);
            appendTraced(lines, pending.data() + 10, shown, hasControl(pending.data() + 10, shown));
            lines.append("\r\n");
            file.ended(from, stampSize);
        }
        // A frame cut at the end of the read has its notice before the frames' lines.
        std::size_t whole = 0;
        while (pending.size() - whole >= 10 && pending.size() - whole >= 10 + lengthOf(whole))
            whole += 10 + lengthOf(whole);
        if (!stillCut && whole < pending.size()) {
            if (pending.size() - whole < 10)
                notice("d\xE9" "but de trame incompl\xE8te : %zu", pending.size() - whole);
            else
                notice("Receive3 d\xE9" "but de trame : LngMessage %.6s - lg buffer : %zu", pending.data() + whole + 4,
                       pending.size() - whole - 10);
        }
        const qint64 taken = eachFrame(pending, [&](std::size_t at, std::size_t size) {
            const char* payload = pending.data() + at + 10;
            const bool control = hasControl(payload, size);
            std::size_t from = lines.size();
            lines.append(stamp, stampSize).append("Receive <===== : ").append(pending, at, 4).append(" - ");
            appendTraced(lines, payload, size, control);
            lines.append("\r\n");
            file.ended(from, stampSize);
            from = lines.size();
            lines.append(stamp, stampSize).append("---------- Message ---------------- ").append(pending, at, 10);
            appendTraced(lines, payload, size, control);
            lines.append("\r\n");
            file.ended(from, stampSize);
        });
        file.write();
        return taken;
    });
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
