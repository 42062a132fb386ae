/*
 * Reads the kind, slot and result code in that order, then takes one of two paths. An ordinary
 * result is answered at once with a word to the slot's client; a created call is first attached to
 * the slot, then replayed to the decoder as a text event.
 */
#include "simulatedlineresults.h"

#include "common/fields.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "platform/numbers.h"

namespace dalvora::session {

namespace {

constexpr qint32 kKindCommand = 4;
constexpr qint32 kCallCreated = 10;
const QString kReception = QStringLiteral(" Réception from Csta : ");

// A missing or non-numeric field, or one outside the type's range, reads 0.
qint32 field32(QString& data) { return platform::toInt32(common::ExtraireChamp(data)).value_or(0); }

} // namespace

// Codes 3, 4 and 5 share one word, and a code outside the list, negative ones included, gives
// RESNKO.
QString SimulatedLineResults::resultWord(qint32 code)
{
    switch (code) {
    case 0: return QStringLiteral("RESNERR");
    case 1: return QStringLiteral("RESNDEC");
    case 2: return QStringLiteral("RESNBAD");
    case 3:
    case 4:
    case 5: return QStringLiteral("RESNOCC");
    case 6: return QStringLiteral("RESNACK");
    case 7: return QStringLiteral("RESNSAT");
    case 8: return QStringLiteral("RESNNET");
    case 9: return QStringLiteral("RESNSON");
    case kCallCreated: return {};
    default: return QStringLiteral("RESNKO");
    }
}

void SimulatedLineResults::reception(int, QString& StrData)
{
    // Traced first, while the payload is still whole; the reads below cut it up.
    m_logs.TraceFictif(kReception + StrData);
    if (field32(StrData) != kKindCommand) {
        m_logs.TraceFictif(kReception + QStringLiteral("Inconnu"));
        return;
    }
    const qint16 slot = platform::toInt16(common::ExtraireChamp(StrData)).value_or(0);
    const qint32 code = field32(StrData);
    // Example: "4|3|1|" sends RESNDEC to the client of slot 3.
    if (code != kCallCreated) {
        m_slots.RepondreFictif(slot, resultWord(code));
        return;
    }
    const qint32 refCom = field32(StrData);
    const std::optional<QString> dial = m_slots.attachCall(slot, refCom);
    if (!dial)
        return;
    // A "|" of the client's number would add fields to the event.
    QString event = m_identity.nameBv() + QStringLiteral("|19|") + QString::number(refCom) + QLatin1Char('|')
                    + QString(*dial).remove(QLatin1Char('|')) + QLatin1Char('|');
    // For "4|3|10|815|" and a DIAL parameter of "01|23", the event is the agent's device name
    // followed by "|19|815|0123|".
    m_decoder.DecoderActionCTI(event);
}

} // namespace dalvora::session
