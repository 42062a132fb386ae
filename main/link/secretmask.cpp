/*
 * Blanks the mailbox code in a payload before it is traced. Each opcode that can carry the code
 * has its own layout, so masked() picks the routine for it, and other payloads come back
 * unchanged. An opcode-0 payload is first tried as a run of whole frames, each masked by its own
 * opcode, and failing that as a keyword message. A limit only lets the keyword walk stop early;
 * the exact cut is made by maskedPrefix.
 */
#include "secretmask.h"

#include "ctiframe.h"
#include "common/opcodes.h"
#include "platform/numbers.h"

#include <QStringList>
#include <limits>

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

// Must list each opcode masked() handles: masked() returns the payload untouched for the others,
// and traceReceived writes their bytes without masking.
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
    // Cut after masking, not before: a burst cut short would no longer be recognised as one by
    // maskBurst.
    return (mayCarryCode(opcode) ? masked(opcode, payload, length) : payload).left(length);
}

QString SecretMask::mask(int opcode, const QString& payload)
{
    return masked(opcode, payload, std::numeric_limits<qsizetype>::max());
}

QString SecretMask::masked(int opcode, const QString& payload, qsizetype limit)
{
    if (!mayCarryCode(opcode))
        return payload;
    switch (opcode) {
    case common::opcode::OPWS_UserName: {
        const qsizetype at = payload.indexOf(QLatin1Char('@'));
        // "bob@1234" becomes "bob@****"; without an "@" there is nothing to blank.
        return at < 0 ? payload : payload.left(at + 1) + kMask;
    }
    case common::opcode::OPWS_ComputerName: {
        bool wasBurst = false;
        const QString burst = maskBurst(payload, &wasBurst);
        return wasBurst ? burst : maskKeywordMessage(payload, limit);
    }
    case common::opcode::CDE_TEXTE:
    case common::opcode::CDE_MESSAGERIE:
        return maskKeywordMessage(payload, limit);
    case common::opcode::OPWS_ConfigBV:
        return maskConfigBv(payload);
    default:
        return payload;
    }
}

QString SecretMask::loginFields(const QString& fields)
{
    QStringList parts = fields.split(kSep);
    // An empty code stays empty, so the log still shows that none was given: "12|34||x" is
    // unchanged, "12|34|99|x" becomes "12|34|****|x".
    if (parts.size() > 2 && !parts[2].isEmpty())
        parts[2] = kMask;
    return parts.join(kSep);
}

// The fields are walked where they lie and the text stops once it holds `limit` characters:
// the trace of a long list's beginning costs that beginning, not a copy of every field.
QString SecretMask::maskKeywordMessage(const QString& payload, qsizetype limit)
{
    const qsizetype bar = payload.indexOf(kSep);
    if (bar < 0)
        return payload;
    const QStringView keyword = QStringView(payload).first(bar);
    const bool login = keyword == u"cnx_vyl" || keyword == u"cnx_vyl_ack" || keyword == u"cnx_vylnew";
    if (!login && keyword != u"config_vyl")
        return payload;
    QString out;
    qsizetype field = 0;
    bool pairsGoOn = true; // config_vyl: its key and value pairs end at the first empty key
    bool valueOfPwd = false;
    for (const QStringView part : QStringView(payload).tokenize(kSep)) {
        // The last field goes in whole, so the text may run past the limit.
        if (out.size() >= limit)
            break;
        bool blank = false;
        if (login) {
            blank = field == 3 && !part.isEmpty();
        } else if (field % 2 == 1) {
            // Odd fields are keys, even ones their values: "config_vyl|pwd|1234|a|b" becomes
            // "config_vyl|pwd|****|a|b".
            const QStringView key = part.trimmed();
            pairsGoOn = pairsGoOn && !key.isEmpty();
            valueOfPwd = pairsGoOn && key == u"pwd";
        } else if (field > 0) {
            blank = valueOfPwd;
            valueOfPwd = false;
        }
        if (field++ > 0)
            out += kSep;
        out += blank ? QStringView(kMask) : part;
    }
    return out;
}

// The binary login writes its frames in one send and traces them as one opcode 0.
QString SecretMask::maskBurst(const QString& payload, bool* wasBurst)
{
    *wasBurst = false;
    QString out;
    qsizetype pos = 0;
    while (pos < payload.size()) {
        const QStringView header = QStringView(payload).mid(pos, kHeaderSize);
        // One bad header, or a length running past the end, rejects the whole payload; wasBurst is
        // still false then, and masked() falls back to the keyword form. An empty payload is no
        // burst either.
        if (header.size() < kHeaderSize || !allDigits(header))
            return QString();
        const int opcode = header.left(4).toInt();
        const qsizetype length = header.mid(4).toInt();
        if (pos + kHeaderSize + length > payload.size())
            return QString();
        const QString inner = payload.mid(pos + kHeaderSize, length);
        // The header is kept as it came: "0001000008bob@1234" is opcode 1 with 8 characters and
        // gives "0001000008bob@****".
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
        // A negative length counts as 0 and one past the end is cut to what remains. The step is
        // at least 4, so the loop ends.
        const qsizetype length =
            std::min<qsizetype>(std::max<qint64>(announced, 0), std::max<qsizetype>(out.size() - pos - 4, 0));
        // One star per character keeps the text's size, so the positions of later entries still
        // hold: "05041234" becomes "0504****".
        if (field == 5)
            out.replace(pos + 4, length, QString(length, QLatin1Char('*')));
        pos += 4 + length;
    }
    return out;
}

} // namespace dalvora::link
