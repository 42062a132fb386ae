#include "messagetrace.h"

#include "ctiframe.h"
#include "linklog.h"
#include "opcodenames.h"
#include "secretmask.h"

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

QString MessageTrace::directionLine(QStringView prefix, int opcode, const QString& masked) const
{
    QString line;
    const QString traced = OpcodeNames::tracedName(opcode);
    if (!traced.isNull()) {
        line.reserve(prefix.size() + traced.size());
        line.append(prefix).append(traced);
        return line;
    }
    const QString number = QString::number(opcode);
    line.reserve(prefix.size() + number.size() + 3 + masked.size());
    line.append(prefix).append(number).append(u" - ").append(masked);
    return line;
}

// The header counts the bytes that travel; only the shown text is masked.
QString MessageTrace::messageLine(int opcode, const QString& data, const QString& masked) const
{
    static const QString kPrefix = QStringLiteral("---------- Message ---------------- ");
    const qint64 length = wireLength(data);
    QString line;
    if (opcode >= 0 && opcode <= kMaxOpcode && length <= kMaxPayload) {
        // The frame's own header: four and six digits.
        char16_t header[kHeaderSize];
        qint64 value = length;
        for (int i = kHeaderSize - 1; i >= 4; --i, value /= 10)
            header[i] = char16_t(u'0' + value % 10);
        value = opcode;
        for (int i = 3; i >= 0; --i, value /= 10)
            header[i] = char16_t(u'0' + value % 10);
        line.reserve(kPrefix.size() + kHeaderSize + masked.size());
        line.append(kPrefix).append(QStringView(header, kHeaderSize)).append(masked);
        return line;
    }
    char header[32];
    const int size = std::snprintf(header, sizeof header, "%04d%06lld", opcode, static_cast<long long>(length));
    return kPrefix + QLatin1String(header, size) + masked;
}

void MessageTrace::TraceMsgOPWS(const QString& sens, int opcode, const QString& data)
{
    if (!m_log.tracing())
        return;
    const QString masked = SecretMask::mask(opcode, data);
    m_log.TraceInfo(directionLine(sens == kSend ? u"Send =====> : " : u"Receive <===== : ", opcode, masked));
    m_log.TraceInfo(messageLine(opcode, data, masked));
}

void MessageTrace::traceLost(int opcode, const QString& data)
{
    if (!m_log.tracing())
        return;
    const QString masked = SecretMask::mask(opcode, data);
    m_log.TraceInfo(directionLine(u"Non connecté - perdu =====> : ", opcode, masked));
    m_log.TraceInfo(messageLine(opcode, data, masked));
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
