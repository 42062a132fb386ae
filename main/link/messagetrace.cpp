#include "messagetrace.h"

#include "ctiframe.h"
#include "linklog.h"
#include "opcodenames.h"
#include "secretmask.h"
#include "platform/numbers.h"

#include <array>
#include <cstdio>

namespace dalvora::link {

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
    // The frame's own header: four and six digits.
    char16_t header[kHeaderSize];
    qint64 value = length;
    for (int i = kHeaderSize - 1; i >= 4; --i, value /= 10)
        header[i] = char16_t(u'0' + value % 10);
    value = opcode;
    for (int i = 3; i >= 0; --i, value /= 10)
        header[i] = char16_t(u'0' + value % 10);
    m_log.tracePieces({kPrefix, QStringView(header, kHeaderSize), masked});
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
