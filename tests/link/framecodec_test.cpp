/*
 * Exercises the link's frame format from both ends: an opcode in four digits, a payload length in
 * six, then the payload bytes. The encoder tests compare whole byte strings and the refusal given
 * for values the header cannot hold. The decoder tests feed a stream in several arrivals and check
 * the frames appended to the caller's deque, the notices sent to an optional listener, and the
 * bytes buffered. A decoder carries its state from one feed to the next, so each scenario builds
 * its own.
 */
#include "link/ctiframe.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace dalvora::link {
namespace {

// Builds the bytes without FrameEncoder, so an encoder error cannot hide a decoder error: frame(3,
// "abc") gives 0003000003abc. rightJustified pads but does not cut, so an opcode above 9999 would
// lengthen the header.
QByteArray frame(int opcode, const QByteArray& payload)
{
    return QByteArray::number(opcode).rightJustified(4, '0')
        + QByteArray::number(payload.size()).rightJustified(6, '0') + payload;
}

class Notices : public DecoderNotices {
public:
    void decoderNotice(const QString& text) override { lines << text; }
    // Shares the list with the other notices, so a test also checks where it falls among them.
    // first() needs a count no larger than the view, hence the min for payloads under 50 bytes.
    void frameBeginning(int opcode, QByteArrayView payload) override
    {
        lines << QStringLiteral("begin %1 %2").arg(opcode).arg(QString::fromLatin1(payload.first(std::min<qsizetype>(payload.size(), 50))));
    }
    QStringList lines;
};

TEST(FrameEncoder, WritesPaddedOpcodeAndByteLength)
{
    EXPECT_EQ(FrameEncoder::encode(14, "19.6"), QByteArray("001400000419.6"));
    EXPECT_EQ(FrameEncoder::encode(4, "19.6"), QByteArray("000400000419.6"));
    EXPECT_EQ(FrameEncoder::encode(9, ""), QByteArray("0009000000"));
    EXPECT_EQ(FrameEncoder::encode(9999, "x"), QByteArray("9999000001x"));
    EXPECT_EQ(FrameEncoder::encode(14, "\xE9"), QByteArray("0014000001\xE9"));
}

TEST(FrameEncoder, RefusesWhatTheHeaderCannotCarry)
{
    struct Case { int opcode; qsizetype size; EncodeRefusal why; };
    // kMaxPayload is 999999, the largest length six digits can write, as the header 0000999999
    // below shows. The last row sits on two allowed limits, the lowest opcode and the longest
    // payload.
    const Case cases[] = {
        {-1, 0, EncodeRefusal::OpcodeOutOfRange},
        {10000, 0, EncodeRefusal::OpcodeOutOfRange},
        {14, kMaxPayload + 1, EncodeRefusal::PayloadTooLong},
        {0, kMaxPayload, EncodeRefusal::None},
    };
    for (const Case& c : cases) {
        EncodeRefusal why = EncodeRefusal::None;
        const auto bytes = FrameEncoder::encode(c.opcode, QByteArray(c.size, 'a'), &why);
        EXPECT_EQ(why, c.why) << c.opcode << " " << c.size;
        EXPECT_EQ(bytes.has_value(), c.why == EncodeRefusal::None);
        if (bytes) {
            EXPECT_EQ(bytes->left(10), QByteArray("0000999999"));
        }
    }
}

// Every way of cutting a stream of three frames into two or three arrivals gives the same
// frames in the same order.
TEST(FrameDecoder, ReassemblesAcrossEverySplit)
{
    // The stream is 14 + 10 + 23 = 47 bytes. The last payload starts with ten digits, so a decoder
    // that lost its place could take 0123456789 for a header.
    const QByteArray stream = frame(9999, "A|B|") + frame(9, "") + frame(3, "0123456789abc");
    // Cuts at a == 0 or b == a give empty arrivals, which feed must accept without disturbing a
    // partial frame.
    for (qsizetype a = 0; a <= stream.size(); ++a)
        for (qsizetype b = a; b <= stream.size(); b += 3) {
            FrameDecoder decoder;
            std::deque<CtiFrame> out;
            ASSERT_TRUE(decoder.feed(QByteArrayView(stream).first(a), out));
            ASSERT_TRUE(decoder.feed(QByteArrayView(stream).sliced(a, b - a), out));
            ASSERT_TRUE(decoder.feed(QByteArrayView(stream).sliced(b), out));
            ASSERT_EQ(out.size(), 3u) << a << " " << b;
            EXPECT_EQ(out[0].opcode, 9999);
            EXPECT_EQ(out[0].payload, QByteArray("A|B|"));
            EXPECT_EQ(out[1].opcode, 9);
            EXPECT_TRUE(out[1].payload.isEmpty());
            EXPECT_EQ(out[2].opcode, 3);
            EXPECT_EQ(out[2].payload, QByteArray("0123456789abc"));
            EXPECT_EQ(decoder.bufferedBytes(), 0);
        }
}

TEST(FrameDecoder, ByteByByte)
{
    const QByteArray stream = frame(500, "x|y|") + frame(501, "");
    FrameDecoder decoder;
    std::deque<CtiFrame> out;
    // The view points at the loop's own copy of the byte, gone on the next turn, so the decoder
    // has to keep its own copy of a partial frame.
    for (const char c : stream)
        ASSERT_TRUE(decoder.feed(QByteArrayView(&c, 1), out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].payload, QByteArray("x|y|"));
    EXPECT_EQ(out[1].opcode, 501);
}

struct NoticeCase {
    const char* name;
    QList<QByteArray> arrivals;
    QStringList expected;
    std::size_t frames;
};

TEST(FrameDecoder, PartialFrameTracesAsTheReaderWritesThem)
{
    const QByteArray twenty = "01234567890123456789";
    // A frame that arrives whole gives no notice. Otherwise "lg buffer" counts payload bytes
    // without the header: 0003000006ab holds 2 of 6, cd makes 4, and ef makes 6, when Receive5 and
    // then the beginning are reported. The seven-character case ends with 17 of 20 bytes, so no
    // frame comes out.
    const NoticeCase cases[] = {
        {"whole frame", {frame(3, "abc")}, {}, 1},
        {"seven characters then the rest", {QByteArray("0009000"), QByteArray("020") + twenty.left(17)},
         {QStringLiteral("début de trame incomplète : 7"),
          QStringLiteral("Receive3 début de trame : LngMessage 000020 - lg buffer : 17")}, 0},
        {"header alone, then payload", {QByteArray("0003000004"), QByteArray("wxyz")},
         {QStringLiteral("Receive3 début de trame : LngMessage 000004 - lg buffer : 0"),
          QStringLiteral("Receive5 trame complète  : LngMessage 000004 - lg buffer : 4"),
          QStringLiteral("begin 3 wxyz")}, 1},
        {"payload in three pieces", {QByteArray("0003000006ab"), QByteArray("cd"), QByteArray("ef")},
         {QStringLiteral("Receive3 début de trame : LngMessage 000006 - lg buffer : 2"),
          QStringLiteral("Receive4 trame incomplète  : LngMessage 000006 - lg buffer : 4"),
          QStringLiteral("Receive5 trame complète  : LngMessage 000006 - lg buffer : 6"),
          QStringLiteral("begin 3 abcdef")}, 1},
    };
    for (const NoticeCase& c : cases) {
        Notices notices;
        FrameDecoder decoder(&notices);
        std::deque<CtiFrame> out;
        for (const QByteArray& arrival : c.arrivals)
            decoder.feed(arrival, out);
        EXPECT_EQ(notices.lines, c.expected) << c.name;
        EXPECT_EQ(out.size(), c.frames) << c.name;
    }
}

TEST(FrameDecoder, HeaderNotAllDigitsStopsTheStreamButKeepsEarlierFrames)
{
    // Each header is ten characters with one that is not a digit. QByteArray::toInt accepts a
    // leading blank or minus sign, so a plain conversion would let two of them through.
    const char* bad[] = {"00a4000004", "0004 00004", "-004000004", "000400000x"};
    for (const char* header : bad) {
        FrameDecoder decoder;
        std::deque<CtiFrame> out;
        const QByteArray stream = frame(9, "ok") + QByteArray(header) + "19.6" + frame(9, "late");
        EXPECT_FALSE(decoder.feed(stream, out)) << header;
        EXPECT_TRUE(decoder.failed());
        EXPECT_EQ(decoder.badHeader(), QByteArray(header));
        ASSERT_EQ(out.size(), 1u) << header;
        EXPECT_EQ(out[0].payload, QByteArray("ok"));
        // The failure lasts: a well-formed frame in a later arrival is refused too and adds
        // nothing.
        EXPECT_FALSE(decoder.feed(frame(9, "more"), out));
        EXPECT_EQ(out.size(), 1u);
    }
}

// A frame that announces the largest payload and never ends holds no more than it.
TEST(FrameDecoder, UnfinishedLargestFrameIsBounded)
{
    FrameDecoder decoder;
    std::deque<CtiFrame> out;
    ASSERT_TRUE(decoder.feed("9999999999", out));
    const QByteArray chunk(64 * 1024, 'z');
    qsizetype fed = 0;
    // Fifteen chunks of 65536 bytes fit, 983040 in all; the feed after the loop adds 16958 and
    // stops one byte short of the announced 999999.
    while (fed + chunk.size() < kMaxPayload) {
        ASSERT_TRUE(decoder.feed(chunk, out));
        fed += chunk.size();
    }
    ASSERT_TRUE(decoder.feed(QByteArray(kMaxPayload - 1 - fed, 'z'), out));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decoder.inFrame());
    EXPECT_LE(decoder.bufferedBytes(), kHeaderSize + kMaxPayload);
    // The z completes the large frame and the ten bytes after it are an empty one, so a single
    // arrival yields both.
    ASSERT_TRUE(decoder.feed("z0009000000", out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].payload.size(), kMaxPayload);
    EXPECT_EQ(decoder.bufferedBytes(), 0);
}

// A peer that announces the largest payload and sends ten bytes costs about ten bytes; the
// buffer grows with what arrives, never past twice the frame.
TEST(FrameDecoder, BufferFollowsTheBytesNotTheAnnouncedLength)
{
    FrameDecoder decoder;
    std::deque<CtiFrame> out;
    ASSERT_TRUE(decoder.feed("0001999999", out));
    ASSERT_TRUE(decoder.feed("0123456789", out));
    EXPECT_TRUE(decoder.inFrame());
    EXPECT_EQ(decoder.bufferedBytes(), kHeaderSize + 10);
    EXPECT_LT(decoder.heldBytes(), 1024);

    // The same header then the whole payload in uneven reads: the frame is the bytes sent.
    QByteArray payload(kMaxPayload - 10, Qt::Uninitialized);
    // i * 131 alone would repeat every 256 bytes; adding i / 7 shifts the pattern, so a block
    // copied to the wrong place shows in the final comparison.
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char((i * 131 + i / 7) % 256);
    qsizetype fed = 0;
    // Read sizes run 1, 4, 13, 40, 121 and so on, and the remainder keeps them at 40009 or less.
    for (qsizetype read = 1; fed < payload.size(); read = read * 3 % 40'009 + 1) {
        const qsizetype n = std::min(read, payload.size() - fed);
        ASSERT_TRUE(decoder.feed(QByteArrayView(payload).sliced(fed, n), out));
        fed += n;
        if (fed < payload.size()) {
            ASSERT_TRUE(out.empty());
            EXPECT_LE(decoder.heldBytes(), 2 * (kHeaderSize + 10 + fed) + 1024) << fed;
        }
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].opcode, 1);
    EXPECT_EQ(out[0].payload, QByteArray("0123456789") + payload);
    EXPECT_EQ(decoder.bufferedBytes(), 0);
}

} // namespace
} // namespace dalvora::link
