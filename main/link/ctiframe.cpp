#include "ctiframe.h"

#include <algorithm>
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
    char text[kHeaderSize + 1];
    std::snprintf(text, sizeof text, "%04d%06d", opcode, int(payloadSize));
    return QByteArray(text, kHeaderSize);
}

void FrameDecoder::reset()
{
    m_header.clear();
    m_payload.clear();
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

bool FrameDecoder::takeHeader()
{
    if (!std::all_of(m_header.cbegin(), m_header.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    m_opcode = m_header.left(4).toInt();
    m_length = m_header.mid(4, 6).toLongLong();
    return true;
}

bool FrameDecoder::feed(QByteArrayView bytes, std::deque<CtiFrame>& out)
{
    if (m_failed)
        return false;
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    auto lengthText = [this] {
        return QStringLiteral("LngMessage %1 - lg buffer : %2")
            .arg(QString::fromLatin1(m_header.mid(4, 6)))
            .arg(m_payload.size());
    };
    for (;;) {
        if (!m_inFrame) {
            const qsizetype waiting = m_header.size() + (size - pos);
            if (waiting == 0)
                break;
            if (waiting < kHeaderSize) {
                m_header.append(bytes.sliced(pos));
                notice(QStringLiteral("début de trame incomplète : %1").arg(waiting));
                break;
            }
            const qsizetype take = kHeaderSize - m_header.size();
            m_header.append(bytes.sliced(pos, take));
            pos += take;
            if (!takeHeader()) {
                m_failed = true;
                return false;
            }
            const qsizetype now = std::min<qsizetype>(m_length, size - pos);
            m_payload = QByteArray(bytes.sliced(pos, now).data(), now);
            pos += now;
        } else {
            const qsizetype available = size - pos;
            if (available == 0)
                break;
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
        out.push_back(CtiFrame{m_opcode, std::move(m_payload)});
        m_payload = QByteArray();
        m_header.clear();
        m_length = 0;
    }
    return true;
}

} // namespace dalvora::link
