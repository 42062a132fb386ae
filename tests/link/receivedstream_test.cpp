// What the reader makes of a stream of real frames, however the stream is cut into reads:
// each frame reaches its handler as its text, in order, before the close that follows it,
// and the trace file holds, byte for byte, the lines the text path writes for each frame.
#include "tests/support/linkharness.h"

#include "link/messagetrace.h"
#include "tests/support/ctiframes.h"

#include "foundation/logs.h"
#include "platform/cp1252.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace dalvora::link {
namespace {

using namespace testing;
using test::ctiFrame;

struct Frame {
    int opcode;
    QByteArray payload;
};

// Every byte value, once each, in a payload of its own.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// The frames a server sends in a busy minute: call events, field strings with empty fields,
// keyword messages, an empty frame, every byte value, accented text, a list longer than one
// read, and the frames whose payload may carry the mailbox code.
std::vector<Frame> realFrames()
{
    QByteArray list;
    for (int i = 0; list.size() < 300 * 1024; ++i)
        list += "2042|Martin|Anne|" + QByteArray::number(400 + i % 100) + "||";
    return {
        {9999, "2001|09|4711|0102030405|2001|2001||||||||||"},
        {9999, "2001|06|4711|0102030405||"},
        {9999, "2001|03|4711|"},
        {9996, "101|3|300|"},
        {0, "zor_abonne|3|2042|Martin|Anne|401||2043|Durand|Paul|402||2044|Petit|Luc|403||"},
        {0, "OkPark|0102030405|7|Alpha|0|"},
        {532, "7|11|Vente|"},
        {506, ""},
        {617, "101|ID9|00601020304|SVI2|"},
        {1, everyByte()},
        {9999, "2001|19|4711|Soci\xE9t\xE9 G\xE9n\xE9rale \x80 \x9C|DATA|"},
        {0, "chatVyl|201|Hello\nthere|"},
        {9997, "vm_request_nbmsg|101|Inbox|"},
        {9991, "ask_config_vyl|101|"},
        {9999, "x" + QByteArray(MessageTrace::kLongFrame, '|')},
        {538, list},
        {14, "19.6"},
    };
}

QByteArray streamOf(const std::vector<Frame>& frames)
{
    QByteArray stream;
    for (const Frame& f : frames)
        stream += ctiFrame(f.opcode, f.payload);
    return stream;
}

// The text of bytes converted one byte at a time, apart from the reader's block conversion.
QString textOf(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes)
        text += platform::fromCp1252(QByteArrayView(&c, 1));
    return text;
}

// Where the stream is cut into reads: whole, inside headers, inside payloads, at every frame's
// boundary, one byte after a boundary.
std::vector<QList<qsizetype>> cutsOf(const std::vector<Frame>& frames)
{
    QList<qsizetype> boundaries, inHeaders, inPayloads;
    qsizetype at = 0;
    for (const Frame& f : frames) {
        inHeaders << at + 1 + (at % 9);
        inPayloads << at + kHeaderSize + f.payload.size() / 2;
        at += kHeaderSize + f.payload.size();
        boundaries << at;
    }
    boundaries.removeLast();
    QList<qsizetype> afterBoundaries;
    for (const qsizetype b : boundaries)
        afterBoundaries << b + 1;
    return {{}, inHeaders, inPayloads, boundaries, afterBoundaries};
}

const QDateTime kNoon(QDate(2026, 3, 14), QTime(12, 0, 0));

TEST(ReceivedStream, EveryFrameReachesItsHandlerAsItsTextBeforeTheServerClose)
{
    const std::vector<Frame> frames = realFrames();
    const QByteArray stream = streamOf(frames);
    for (const QList<qsizetype>& cuts : cutsOf(frames)) {
        LinkHarness h;
        ASSERT_TRUE(h.connect());
        int framesAtClose = -1;
        QObject::connect(h.window(), &FrmWinsock::etatConnectionChanged, [&](int state) {
            if (state == 3)
                framesAtClose = int(h.dispatchers.frames.size());
        });
        h.server.sendSplit(stream, cuts, 5);
        h.server.closeGracefully();
        ASSERT_TRUE(waitFor([&] { return framesAtClose >= 0; }, 5000)) << cuts.size();
        ASSERT_EQ(h.dispatchers.frames.size(), frames.size()) << cuts.size();
        EXPECT_EQ(framesAtClose, int(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(h.dispatchers.frames[i].opcode, frames[i].opcode) << i;
            EXPECT_EQ(h.dispatchers.frames[i].data, textOf(frames[i].payload)) << i << " cuts " << cuts.size();
        }
        EXPECT_EQ(h.dispatchers.created, int(frames.size()));
        EXPECT_EQ(h.dispatchers.alive, 0);
    }
}

// The reader's trace lines of each frame are those the text path writes for the frame's text,
// in a file of their own: the receive lines of the link's file, in order, against a second
// program folder written by the text path.
TEST(ReceivedStream, TraceFileHoldsTheTextPathsLinesByteForByte)
{
    const std::vector<Frame> frames = realFrames();
    const QByteArray stream = streamOf(frames);

    test::TempProgramFolder expectedFolder;
    foundation::AgentIdentity expectedIdentity;
    foundation::Logs expectedLogs(expectedFolder.path(), expectedIdentity);
    expectedLogs.setNow([] { return kNoon; });
    FoundationLinkLog expectedLog(expectedLogs);
    MessageTrace textPath(expectedLog);
    for (const Frame& f : frames) {
        const QString text = textOf(f.payload);
        if (text.size() > MessageTrace::kLongFrame)
            textPath.traceLong(f.opcode, text);
        else
            textPath.TraceMsgOPWS(QStringLiteral("Receive"), f.opcode, text);
    }
    QFile expectedFile(expectedLogs.traceLogPath());
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QByteArray expected = expectedFile.readAll();

    for (const QList<qsizetype>& cuts : cutsOf(frames)) {
        LinkHarness h(test::fastDurations(), {}, LinkHarness::Trace::ToFiles);
        h.logs.setNow([] { return kNoon; });
        ASSERT_TRUE(h.connect());
        h.server.sendSplit(stream, cuts, 5);
        h.server.closeGracefully();
        ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == frames.size(); }, 5000));
        QFile file(h.logs.traceLogPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Only the frames' own lines: the connection's, the pieces' notices and the close's
        // lines are the reader's other traces.
        QByteArray received;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QByteArray text = line.mid(22);
            if (text.startsWith("Receive <===== : ") || text.startsWith("---------- Message ")
                || text.startsWith(" ---------- Message "))
                received += line + '\n';
        }
        EXPECT_EQ(received, expected) << "cuts " << cuts.size();
    }
}

} // namespace
} // namespace dalvora::link

namespace dalvora::link {
namespace {

// The handlers' lines follow the lines of the read their frame came in, in order; a handler
// that waits (a modal box, a pause) finds every line written before the wait in the file,
// its own and its read's included.
TEST(ReceivedStream, HandlersLinesFollowTheirReadAndAWaitWritesThemOut)
{
    LinkHarness h(test::fastDurations(), {}, LinkHarness::Trace::ToFiles);
    ASSERT_TRUE(h.connect());
    const auto fileText = [&] {
        QFile file(h.logs.traceLogPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray seenInTheWait;
    h.dispatchers.onReception = [&](int, const QString& data) {
        h.fileLog.TraceInfo(QStringLiteral("traite ") + data.section(QLatin1Char('|'), 1, 2));
        if (h.dispatchers.frames.size() == 4) {
            runFor(30);
            seenInTheWait = fileText();
        }
    };
    const QByteArray stream = ctiFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||")
        + ctiFrame(9999, "2001|06|4711|0102030405||") + ctiFrame(9999, "2001|03|4711|");
    h.server.send(stream);
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 3; }, 5000));
    h.server.send(ctiFrame(9999, "2001|09|4712|0102030406|2001|2001||||||||||"));
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 4; }, 5000));
    runFor(20);

    EXPECT_TRUE(seenInTheWait.contains("Receive <===== : 9999 - 2001|09|4712|0102030406|2001|2001||||||||||\r\n"));
    EXPECT_TRUE(seenInTheWait.contains("  traite 03|4711\r\n"));
    EXPECT_TRUE(seenInTheWait.contains("  traite 09|4712\r\n"));
    const QByteArray text = fileText();
    const QList<QByteArray> inOrder = {
        "Receive <===== : 9999 - 2001|09|4711|", "traite 09|4711", "traite 06|4711", "traite 03|4711",
        "Receive <===== : 9999 - 2001|09|4712|", "traite 09|4712"};
    qsizetype at = 0;
    for (const QByteArray& piece : inOrder) {
        const qsizetype found = text.indexOf(piece, at);
        ASSERT_GE(found, 0) << piece.constData() << "\n" << text.constData();
        at = found + piece.size();
    }
    for (const QByteArray& frame : {QByteArray("2001|06|4711|"), QByteArray("2001|03|4711|")})
        EXPECT_LT(text.indexOf("Receive <===== : 9999 - " + frame), text.indexOf("traite 06|4711")) << frame.constData();
}

// A backlog handled in slices writes each slice's lines when the slice ends: what runs
// between two slices finds the lines of the frames handled so far on disk, the received
// frames' and the handlers' own.
TEST(ReceivedStream, ABacklogsLinesReachTheFileSliceBySlice)
{
    LinkHarness h(test::fastDurations(), {}, LinkHarness::Trace::ToFiles);
    ASSERT_TRUE(h.connect());
    constexpr int kCalls = 100;
    QByteArray stream;
    for (int ref = 1000; ref < 1000 + kCalls; ++ref)
        stream += test::callCycle(ref);
    QByteArray seenBetweenSlices;
    std::size_t handledThen = 0;
    h.dispatchers.onReception = [&](int, const QString& data) {
        h.fileLog.TraceInfo(QStringLiteral("traite ") + data.section(QLatin1Char('|'), 1, 2));
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 1) {
        }
        if (h.dispatchers.frames.size() == 1)
            QMetaObject::invokeMethod(h.window(), [&] {
                handledThen = h.dispatchers.frames.size();
                QFile file(h.logs.traceLogPath());
                if (file.open(QIODevice::ReadOnly))
                    seenBetweenSlices = file.readAll();
            }, Qt::QueuedConnection);
    };
    h.server.send(stream);
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == std::size_t(3 * kCalls); }, 20000));
    // The posted reading ran between slices, before the backlog's end.
    ASSERT_GT(handledThen, 0u);
    ASSERT_LT(handledThen, std::size_t(3 * kCalls));
    EXPECT_TRUE(seenBetweenSlices.contains("Receive <===== : 9999 - 201|09|1000|0600001000|201|201||||||||||\r\n"));
    EXPECT_TRUE(seenBetweenSlices.contains("  traite 09|1000\r\n"));
    const QByteArray lastHandled = h.dispatchers.frames[handledThen - 1].data.section(QLatin1Char('|'), 1, 2).toLatin1();
    EXPECT_TRUE(seenBetweenSlices.contains("  traite " + lastHandled + "\r\n")) << lastHandled.constData();
}

} // namespace
} // namespace dalvora::link

namespace dalvora::link {
namespace {

// The trace file as the rules make it: each line stamped and ended by CR LF; the line that
// takes the file past its cap is followed by a new file that starts with it, "suppression"
// after its stamp.
class ExpectedTrace {
public:
    static constexpr QByteArrayView kStamp = "14/03/2026  12:00:00  ";
    explicit ExpectedTrace(QByteArray file) : m_file(std::move(file)) {}
    void line(const QByteArray& text)
    {
        m_file += kStamp.toByteArray() + text + "\r\n";
        if (m_file.size() > foundation::Logs::kTraceCap) {
            m_file = kStamp.toByteArray() + "suppression" + text + "\r\n";
            ++restarts;
        }
    }
    const QByteArray& file() const { return m_file; }
    int restarts = 0;

private:
    QByteArray m_file;
};


// A stream cut into reads anywhere, taken read by read: the file holds, byte for byte, the
// notices of the frames cut by the reads, then the lines of the frames each read completed,
// with the restart of the full file among them; each frame reaches its handler as its text.
TEST(ReceivedStream, ReadByReadTheTraceFileHoldsEveryLineByteForByte)
{
    QByteArray list;
    for (int i = 0; list.size() < 2000; ++i)
        list += "2042|Martin|Anne|" + QByteArray::number(400 + i) + "||";
    const QByteArray ringing = "2001|06|4711|0102030405||";
    const QByteArray accented = "2001|19|4711|Soci\xE9t\xE9 G\xE9n\xE9rale \x80 \x9C|0102030405|Dossier 2042 en cours|DATA|";
    const QByteArray ringingFrame = test::ctiFrame(9999, ringing);
    const QByteArray accentedFrame = test::ctiFrame(9999, accented);
    const QByteArray ringingLength = QByteArray::number(ringing.size()).rightJustified(6, '0');
    const QByteArray accentedLength = QByteArray::number(accented.size()).rightJustified(6, '0');
    struct Read {
        QByteArray bytes;
        std::vector<Frame> frames;  // completed by the read
        QList<QByteArray> notices;  // its lines before the frames'
    };
    const Frame ready{506, "2001|3|"};
    const Frame answered{9999, "2001|09|4711|0102030405|2001|2001||||||||||"};
    const Frame lines{9999, "2001|19|4711|Ligne 1\r\nLigne 2\t|DATA|"};
    const Frame notReady{506, ""};
    const Frame groups{538, list};
    const Frame cleared{9999, "2001|03|4711|"};
    const std::vector<Read> reads = {
        {test::ctiFrame(ready.opcode, ready.payload) + test::ctiFrame(answered.opcode, answered.payload)
             + ringingFrame.first(6),
         {ready, answered}, {"d\xE9" "but de trame incompl\xE8te : 6"}},
        {ringingFrame.sliced(6, 14), {}, {"Receive3 d\xE9" "but de trame : LngMessage " + ringingLength + " - lg buffer : 10"}},
        {ringingFrame.sliced(20, 5), {}, {"Receive4 trame incompl\xE8te  : LngMessage " + ringingLength + " - lg buffer : 15"}},
        {ringingFrame.sliced(25) + test::ctiFrame(lines.opcode, lines.payload) + accentedFrame.first(30),
         {{9999, ringing}, lines},
         {"Receive5 trame compl\xE8te  : LngMessage " + ringingLength + " - lg buffer : " + QByteArray::number(ringing.size()),
          " d\xE9" "but trame : " + ringing,
          "Receive3 d\xE9" "but de trame : LngMessage " + accentedLength + " - lg buffer : 20"}},
        {accentedFrame.sliced(30) + test::ctiFrame(notReady.opcode, notReady.payload)
             + test::ctiFrame(groups.opcode, groups.payload) + test::ctiFrame(cleared.opcode, cleared.payload),
         {{9999, accented}, notReady, groups, cleared},
         {"Receive5 trame compl\xE8te  : LngMessage " + accentedLength + " - lg buffer : " + QByteArray::number(accented.size()),
          " d\xE9" "but trame : " + accented.first(50)}},
    };
    // The direction line, the opcode named or numbered, then the message line.
    const auto framesLines = [](const Frame& f) {
        if (f.payload.size() > MessageTrace::kLongFrame)
            return QList<QByteArray>{" ---------- Message ---------------- " + f.payload.first(100)};
        const QByteArray escaped = QByteArray(f.payload).replace("\r", "\\x0D").replace("\n", "\\x0A").replace("\t", "\\x09");
        return QList<QByteArray>{
            "Receive <===== : " + (f.opcode == 506 ? QByteArray(" ACD_VYL_READY ") : "9999 - " + escaped),
            "---------- Message ---------------- " + QByteArray::number(f.opcode).rightJustified(4, '0')
                + QByteArray::number(f.payload.size()).rightJustified(6, '0') + escaped};
    };

    LinkHarness h(test::fastDurations(), {}, LinkHarness::Trace::ToFiles);
    h.logs.setNow([] { return kNoon; });
    // The file a few lines short of its cap: the fourth read restarts it between the two
    // lines of its first frame, after the line the connection traces.
    qsizetype before = ExpectedTrace::kStamp.size() + QByteArrayView("Form_Load : Winsock.Connect \r\n").size()
                       + ExpectedTrace::kStamp.size() + framesLines(reads[3].frames[0])[0].size() + 2;
    for (std::size_t r = 0; r < 3; ++r)
        for (const Frame& f : reads[r].frames)
            for (const QByteArray& line : framesLines(f))
                before += ExpectedTrace::kStamp.size() + line.size() + 2;
    for (std::size_t r = 0; r < 4; ++r)
        for (const QByteArray& line : reads[r].notices)
            before += ExpectedTrace::kStamp.size() + line.size() + 2;
    {
        QFile file(h.logs.traceLogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(foundation::Logs::kTraceCap - before - 2 - 10, 'o') + "\r\n");
    }
    ASSERT_TRUE(h.connect());
    const auto fileText = [&] {
        QFile file(h.logs.traceLogPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ExpectedTrace expected(fileText());
    std::vector<Frame> delivered;
    for (std::size_t r = 0; r < reads.size(); ++r) {
        const Read& read = reads[r];
        for (const QByteArray& notice : read.notices)
            expected.line(notice);
        for (const Frame& f : read.frames) {
            for (const QByteArray& line : framesLines(f))
                expected.line(line);
            delivered.push_back(f);
        }
        if (r == 3) {
            EXPECT_EQ(expected.restarts, 1);
        }
        h.server.send(read.bytes);
        ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == delivered.size() && fileText() == expected.file(); },
                            5000))
            << "read " << r << "\n" << fileText().right(1500).constData() << "\n---\n"
            << expected.file().right(1500).constData();
    }
    EXPECT_EQ(expected.restarts, 1);
    EXPECT_TRUE(expected.file().startsWith(ExpectedTrace::kStamp.toByteArray() + "suppression---------- Message"));
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        EXPECT_EQ(h.dispatchers.frames[i].opcode, delivered[i].opcode) << i;
        EXPECT_EQ(h.dispatchers.frames[i].data, textOf(delivered[i].payload)) << i;
    }
}

} // namespace
} // namespace dalvora::link
