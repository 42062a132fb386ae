/*
 * Builds frames for sending and cuts a received byte stream back into frames, however the reads
 * split it. The decoder alternates between gathering a header and gathering a payload; m_inFrame
 * tells which, and the partial bytes carry over from one feed to the next. Views point into the
 * caller's bytes or into m_assembled, so they must be used while those bytes live and before the
 * next feed or reset. After a bad header every feed returns false until reset() is called.
 */
#include "ctiframe.h"

#include <cstdio>

namespace dalvora::link {

std::optional<QByteArray> FrameEncoder::encode(int opcode, QByteArrayView payload,
                                               EncodeRefusal* refusal)
{
    EncodeRefusal why = EncodeRefusal::None;
    if (opcode < 0 || opcode > kMaxOpcode)
        why = EncodeRefusal::OpcodeOutOfRange;
    else if (payload.size() > kMaxPayload)
        why = EncodeRefusal::PayloadTooLong;
    // The reason is written on success too, as None, so a caller may reuse the same variable.
    if (refusal)
        *refusal = why;
    if (why != EncodeRefusal::None)
        return std::nullopt;
    QByteArray frame = header(opcode, payload.size());
    frame.append(payload);
    return frame;
}

QByteArray FrameEncoder::header(int opcode, qsizetype payloadSize)
{
    // snprintf also writes a terminating null, hence the extra byte, which is left out of the
    // result. An out-of-range value would be cut to ten characters, so encode() checks both first.
    char text[kHeaderSize + 1];
    std::snprintf(text, sizeof text, "%04d%06d", opcode, int(payloadSize));
    return QByteArray(text, kHeaderSize);
}

void FrameDecoder::reset()
{
    m_header.clear();
    m_payload.clear();
    m_assembled.clear();
    m_length = 0;
    m_opcode = 0;
    m_inFrame = false;
    m_failed = false;
}

void FrameDecoder::notice(const QString& text)
{
    if (m_notices)
        m_notices->decoderNotice(text);
}

bool FrameDecoder::takeHeader(QByteArrayView header)
{
    // Each digit looked at once: every frame passes here.
    const auto digits = [header](int from, int to, qint64& value) {
        for (int i = from; i < to; ++i) {
            // A character below '0' wraps to a huge unsigned value, so this one comparison rejects
            // both sides of the digit range.
            const unsigned digit = unsigned(header[i]) - unsigned('0');
            if (digit > 9)
                return false;
            value = value * 10 + digit;
        }
        return true;
    };
    qint64 opcode = 0;
    qint64 length = 0;
    if (!digits(0, 4, opcode) || !digits(4, kHeaderSize, length))
        return false;
    // Both fields are stored only once all ten digits have passed: "0012000345" gives opcode 12
    // and length 345.
    m_opcode = int(opcode);
    m_length = length;
    return true;
}

bool FrameDecoder::feed(QByteArrayView bytes, std::deque<CtiFrame>& out)
{
    std::vector<CtiFrameView> views;
    const bool sound = feed(bytes, views);
    // Frames completed ahead of a corrupt header are still copied out, although the result is then
    // false.
    for (const CtiFrameView& v : views)
        out.push_back(CtiFrame{v.opcode, v.payload.toByteArray()});
    return sound;
}

bool FrameDecoder::feed(QByteArrayView bytes, std::vector<CtiFrameView>& out)
{
    m_assembled.clear();
    if (m_failed)
        return false;
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    // Reads the announced length from the header's digits, so m_header must stay filled until the
    // frame's last notice.
    auto lengthText = [this] {
        return QStringLiteral("LngMessage %1 - lg buffer : %2")
            .arg(QString::fromLatin1(m_header.mid(4, 6)))
            .arg(m_payload.size());
    };
    for (;;) {
        if (!m_inFrame) {
            // Bytes kept from earlier reads count too: 4 held and 6 new make a header.
            const qsizetype waiting = m_header.size() + (size - pos);
            if (waiting == 0)
                break;
            if (waiting < kHeaderSize) {
                m_header.append(bytes.sliced(pos));
                notice(QStringLiteral("début de trame incomplète : %1").arg(waiting));
                break;
            }
            // A header whole in the bytes is read where it lies; only one cut by a read is
            // gathered, and only the header of a frame that waits for more is kept.
            QByteArrayView header;
            if (m_header.isEmpty()) {
                header = bytes.sliced(pos, kHeaderSize);
                pos += kHeaderSize;
            } else {
                const qsizetype take = kHeaderSize - m_header.size();
                m_header.append(bytes.sliced(pos, take));
                pos += take;
                header = m_header;
            }
            if (!takeHeader(header)) {
                // badHeader() returns m_header, so a header read in place is copied there before
                // stopping.
                if (m_header.isEmpty())
                    m_header = header.toByteArray();
                m_failed = true;
                return false;
            }
            // An empty payload passes here even with no bytes left, so a frame that waits always
            // lacks at least one byte.
            if (m_length <= size - pos) {
                out.push_back(CtiFrameView{m_opcode, bytes.sliced(pos, m_length)});
                pos += m_length;
                if (!m_header.isEmpty())
                    m_header.clear();
                m_length = 0;
                continue;
            }
            if (m_header.isEmpty())
                m_header = header.toByteArray();
            // The buffer grows with what arrives, not with what the header announces: a
            // peer that announces the largest payload and sends a few bytes costs a few bytes.
            m_payload = QByteArray();
            m_payload.append(bytes.sliced(pos));
            pos = size;
        } else {
            const qsizetype available = size - pos;
            if (available == 0)
                break;
            // With 100 announced and 30 held, 70 are wanted: a read of 50 is kept whole, while one
            // of 90 gives 70 and leaves 20 for the next header.
            const qsizetype rest = m_length - m_payload.size();
            if (rest > available) {
                m_payload.append(bytes.sliced(pos));
                notice(QStringLiteral("Receive4 trame incomplète  : ") + lengthText());
                break;
            }
            m_payload.append(bytes.sliced(pos, rest));
            pos += rest;
            notice(QStringLiteral("Receive5 trame complète  : ") + lengthText());
            if (m_notices)
                m_notices->frameBeginning(m_opcode, m_payload);
        }
        if (m_payload.size() != m_length) {
            m_inFrame = true;
            notice(QStringLiteral("Receive3 début de trame : ") + lengthText());
            continue;
        }
        m_inFrame = false;
        // The payload moves to m_assembled first, so that the view refers to storage that outlives
        // the reassignment of m_payload below.
        m_assembled.push_back(std::move(m_payload));
        out.push_back(CtiFrameView{m_opcode, m_assembled.back(), &m_assembled.back()});
        m_payload = QByteArray();
        m_header.clear();
        m_length = 0;
    }
    return true;
}

} // namespace dalvora::link
