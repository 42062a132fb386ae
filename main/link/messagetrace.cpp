#include "messagetrace.h"

#include "ctiframe.h"
#include "linklog.h"
#include "opcodenames.h"
#include "secretmask.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

#include <array>
#include <cstdio>

namespace dalvora::link {
namespace {

constexpr QByteArrayView kMessageBytes = "---------- Message ---------------- ";

// The frame's own header: four and six digits, as the frame carries them (both in range:
// the digits are worked out in 32 bits).
template <typename Char>
void writeHeader(Char (&header)[kHeaderSize], int opcode, qint64 length)
{
    auto value = quint32(length);
    for (int i = kHeaderSize - 1; i >= 4; --i, value /= 10)
        header[i] = Char('0' + value % 10);
    value = quint32(opcode);
    for (int i = 3; i >= 0; --i, value /= 10)
        header[i] = Char('0' + value % 10);
}

} // namespace

qsizetype MessageTrace::wireLength(const QString& text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    return text.size() - pairs;
}

// A header the frame cannot have (opcode or length out of range): as the general
// conversion writes it.
QString MessageTrace::messageLine(int opcode, const QString& data, const QString& masked) const
{
    static const QString kPrefix = QStringLiteral("---------- Message ---------------- ");
    char header[32];
    const int size = std::snprintf(header, sizeof header, "%04d%06lld", opcode, static_cast<long long>(wireLength(data)));
    return kPrefix + QLatin1String(header, size) + masked;
}

void MessageTrace::TraceMsgOPWS(const QString& side, int opcode, const QString& data)
{
    if (m_log.tracing())
        traceFrame(side == kSend ? u"Send =====> : " : u"Receive <===== : ", opcode, data);
}

void MessageTrace::traceLost(int opcode, const QString& data)
{
    if (m_log.tracing())
        traceFrame(u"Non connecté - perdu =====> : ", opcode, data);
}

// The two lines written from their pieces, without building their texts: every frame
// passes here.
void MessageTrace::traceFrame(QStringView prefix, int opcode, const QString& data)
{
    static const QString kPrefix = QStringLiteral("---------- Message ---------------- ");
    const QString masked = SecretMask::mask(opcode, data);
    if (const QString traced = OpcodeNames::tracedName(opcode); !traced.isNull()) {
        m_log.tracePieces({prefix, traced});
    } else {
        std::array<char16_t, 20> buffer;
        m_log.tracePieces({prefix, platform::writeDecimal(opcode, buffer), u" - ", masked});
    }
    const qint64 length = wireLength(data);
    if (opcode < 0 || opcode > kMaxOpcode || length > kMaxPayload) {
        m_log.TraceInfo(messageLine(opcode, data, masked));
        return;
    }
    char16_t header[kHeaderSize];
    writeHeader(header, opcode, length);
    m_log.tracePieces({kPrefix, QStringView(header, kHeaderSize), masked});
}

void MessageTrace::traceReceived(int opcode, QByteArrayView payload)
{
    if (!m_log.tracing())
        return;
    // A header no frame can have, like a payload that may carry the code, takes the text's way.
    if (SecretMask::mayCarryCode(opcode) || opcode < 0 || opcode > kMaxOpcode || payload.size() > kMaxPayload) {
        const QString data = platform::fromCp1252(payload);
        if (data.size() > kLongFrame)
            traceLong(opcode, data);
        else
            TraceMsgOPWS(QStringLiteral("Receive"), opcode, data);
        return;
    }
    // One character per byte: the text's lengths are the payload's.
    if (payload.size() > kLongFrame) {
        m_log.traceBytes({" ---------- Message ---------------- ", payload.first(100)});
        return;
    }
    constexpr QByteArrayView kPrefix = "Receive <===== : ";
    char header[kHeaderSize];
    writeHeader(header, opcode, payload.size());
    const QByteArrayView headerBytes(header, kHeaderSize);
    if (const QByteArrayView traced = OpcodeNames::tracedBytes(opcode); !traced.isEmpty()) {
        m_log.traceFrameLines({{kPrefix, traced}, {kMessageBytes, headerBytes, payload}}, payload);
        return;
    }
    // Four digits at most: the number without the zeros in front.
    char digits[4];
    int at = 4;
    for (int value = opcode; at == 4 || value > 0; value /= 10)
        digits[--at] = char('0' + value % 10);
    m_log.traceFrameLines({{kPrefix, QByteArrayView(digits + at, 4 - at), " - ", payload},
                           {kMessageBytes, headerBytes, payload}}, payload);
}

void MessageTrace::traceLong(int opcode, const QString& data)
{
    if (m_log.tracing())
        m_log.TraceInfo(QStringLiteral(" ---------- Message ---------------- ")
                        + SecretMask::maskedPrefix(opcode, data, 100));
}

void MessageTrace::traceBeginning(int opcode, const QString& data)
{
    if (m_log.tracing())
        m_log.TraceInfo(QStringLiteral(" début trame : ") + SecretMask::maskedPrefix(opcode, data, 50));
}

} // namespace dalvora::link
