#include "secretmask.h"

#include "ctiframe.h"
#include "common/opcodes.h"
#include "platform/numbers.h"

#include <QStringList>

namespace dalvora::link {
namespace {

const QChar kSep = QLatin1Char('|');

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool SecretMask::mayCarryCode(int opcode)
{
    switch (opcode) {
    case common::opcode::OPWS_UserName:
    case common::opcode::OPWS_ComputerName:
    case common::opcode::CDE_TEXTE:
    case common::opcode::CDE_MESSAGERIE:
    case common::opcode::OPWS_ConfigBV:
        return true;
    default:
        return false;
    }
}

QString SecretMask::maskedPrefix(int opcode, const QString& payload, qsizetype length)
{
    return (mayCarryCode(opcode) ? mask(opcode, payload) : payload).left(length);
}

QString SecretMask::mask(int opcode, const QString& payload)
{
    if (!mayCarryCode(opcode))
        return payload;
    switch (opcode) {
    case common::opcode::OPWS_UserName: {
        const qsizetype at = payload.indexOf(QLatin1Char('@'));
        return at < 0 ? payload : payload.left(at + 1) + kMask;
    }
    case common::opcode::OPWS_ComputerName: {
        bool wasBurst = false;
        const QString burst = maskBurst(payload, &wasBurst);
        return wasBurst ? burst : maskKeywordMessage(payload);
    }
    case common::opcode::CDE_TEXTE:
    case common::opcode::CDE_MESSAGERIE:
        return maskKeywordMessage(payload);
    case common::opcode::OPWS_ConfigBV:
        return maskConfigBv(payload);
    default:
        return payload;
    }
}

QString SecretMask::loginFields(const QString& fields)
{
    QStringList parts = fields.split(kSep);
    if (parts.size() > 2 && !parts[2].isEmpty())
        parts[2] = kMask;
    return parts.join(kSep);
}

QString SecretMask::maskKeywordMessage(const QString& payload)
{
    if (!payload.contains(kSep))
        return payload;
    QStringList parts = payload.split(kSep);
    const QString& keyword = parts.first();
    if (keyword == QLatin1String("cnx_vyl") || keyword == QLatin1String("cnx_vyl_ack")
        || keyword == QLatin1String("cnx_vylnew")) {
        if (parts.size() > 3 && !parts[3].isEmpty())
            parts[3] = kMask;
    } else if (keyword == QLatin1String("config_vyl")) {
        for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
            const QString key = parts[i].trimmed();
            if (key.isEmpty())
                break;
            if (key == QLatin1String("pwd"))
                parts[i + 1] = kMask;
        }
    } else {
        return payload;
    }
    return parts.join(kSep);
}

// The binary login writes its frames in one send and traces them as one opcode 0.
QString SecretMask::maskBurst(const QString& payload, bool* wasBurst)
{
    *wasBurst = false;
    QString out;
    qsizetype pos = 0;
    while (pos < payload.size()) {
        const QStringView header = QStringView(payload).mid(pos, kHeaderSize);
        if (header.size() < kHeaderSize || !allDigits(header))
            return QString();
        const int opcode = header.left(4).toInt();
        const qsizetype length = header.mid(4).toInt();
        if (pos + kHeaderSize + length > payload.size())
            return QString();
        const QString inner = payload.mid(pos + kHeaderSize, length);
        out += header.toString() + mask(opcode == common::opcode::OPWS_ComputerName ? -1 : opcode, inner);
        pos += kHeaderSize + length;
    }
    *wasBurst = pos > 0;
    return out;
}

// Entries of two digits of field number, two of length, then the value.
QString SecretMask::maskConfigBv(const QString& payload)
{
    QString out = payload;
    qsizetype pos = 0;
    while (pos < out.size()) {
        const qint64 field = platform::valInteger(QStringView(out).mid(pos, 2));
        const qint64 announced = platform::valInteger(QStringView(out).mid(pos + 2, 2));
        const qsizetype length =
            std::min<qsizetype>(std::max<qint64>(announced, 0), std::max<qsizetype>(out.size() - pos - 4, 0));
        if (field == 5)
            out.replace(pos + 4, length, QString(length, QLatin1Char('*')));
        pos += 4 + length;
    }
    return out;
}

} // namespace dalvora::link
