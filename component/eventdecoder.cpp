/*
 * Splits an event text into fields and builds the event it stands for. decodeMessage reads the
 * code from the first field, eventOf picks the event for it, and csta does the same one level down
 * with the sub-code that follows code 9. They all draw on one FieldReader, so the order of the
 * reads is the layout of the text. A text whose event is refused, or not raised in that host,
 * still returns its code, with the event left empty.
 */
#include "eventdecoder.h"

#include "common/fields.h"
#include "fieldnumbers.h"

namespace dalvora::component {

namespace {

using common::ExtraireChamp;

// Each read takes the next field off rest, so a field can be read only once. int32 and int16
// accept a number with other text after it, and give 0 when there is none or it does not fit.
struct FieldReader {
    QString rest;
    QString text() { return ExtraireChamp(rest); }
    qint32 int32() { return qint32(leadingInteger(ExtraireChamp(rest), 32)); }
    qint16 int16() { return qint16(leadingInteger(ExtraireChamp(rest), 16)); }
};

std::optional<EventVYL> csta(FieldReader& l)
{
    const QString subCode = l.text();
    // The reference must fill its field: "12ab" drops the event here, though int32 would read it
    // as 12.
    const std::optional<qint32> ref = exactInteger(l.text());
    if (!ref)
        return std::nullopt;
    struct Row {
        const char* code;
        Event event;
        int texts; // text fields after the reference
    };
    // Sub-codes are compared as text, so "1" does not match "01". "17" has no row because its last
    // field must be a number, not a text.
    static constexpr Row kTable[] = {
        {"01", Event::CstaServiceInitiated, 0}, {"02", Event::CstaFailed, 0},
        {"03", Event::CstaConnectionClear, 0},  {"04", Event::CstaOriginated, 1},
        {"05", Event::CstaDelivered, 1},        {"06", Event::CstaEstablished, 2},
        {"07", Event::CstaQueue, 1},            {"08", Event::CstaDiverted, 1},
        {"09", Event::CstaAlerting, 2},         {"10", Event::CstaClearCall, 1},
        {"11", Event::CstaConference, 2},       {"12", Event::CstaHoldMe, 1},
        {"13", Event::CstaNetworkReached, 1},   {"14", Event::CstaRetrieved, 1},
        {"15", Event::CstaConnectionClear, 0},  {"16", Event::CstaHoldOther, 1},
        {"18", Event::TransferedData, 1},
    };
    if (subCode == QLatin1String("17")) {
        const QString party = l.text();
        const std::optional<qint32> newRef = exactInteger(l.text());
        if (!newRef)
            return std::nullopt;
        return EventVYL{Event::CstaTransferred, {*ref, party, *newRef}};
    }
    for (const Row& row : kTable) {
        if (subCode != QLatin1String(row.code))
            continue;
        // The braces make a list holding the reference; parentheses would ask for a list of that
        // size. The fields 06, 12, A, B end as CstaEstablished with 12, A and B.
        QVariantList p{*ref};
        for (int i = 0; i < row.texts; ++i)
            p << l.text();
        return EventVYL{row.event, p};
    }
    return std::nullopt;
}

// For events that only the Dll host has; in the other host their codes are known but raise
// nothing.
std::optional<EventVYL> withoutArguments(Event e, Host host)
{
    if (host != Host::Dll)
        return std::nullopt;
    return EventVYL{e, {}};
}

// Reads inside a braced list run from left to right, so they follow the order of the fields; as
// plain function arguments they would have no fixed order.
std::optional<EventVYL> eventOf(qint32 code, FieldReader& l, Host host)
{
    switch (code) {
    case 1:
        return EventVYL{Event::AppelTelephonique, {l.text(), l.text()}};
    case 2:
        return EventVYL{Event::AppelIdClientEntrant, {l.text(), l.text()}};
    case 3: {
        const qint32 ref = l.int32();
        return EventVYL{Event::RequestIdentification, {ref, l.text(), l.text()}};
    }
    case 4: {
        // The text has the number before the result and the event has them the other way round, so
        // the number is read first. fromValue keeps the 16-bit type, where a plain qint16 would
        // become an int.
        const QString number = l.text();
        return EventVYL{Event::ResultatAppel, {QVariant::fromValue(l.int16()), number}};
    }
    case 5:
        return EventVYL{Event::JournalAppelant, {l.text(), l.text()}};
    case 6:
        return EventVYL{Event::CommunicationTelephonique, {l.text(), l.text()}};
    case 7:
        return EventVYL{Event::CommunicationIdClientEntrant, {l.text(), l.text()}};
    case 8:
        return EventVYL{Event::FinCommunicationTelephonique, {l.text(), l.text()}};
    case 9:
        return csta(l);
    case 10:
        return EventVYL{Event::EvtAgentACD, {l.int32()}};
    case 11: {
        QVariantList p{l.text(), l.text(), l.text()};
        // What is left after three fields goes out unsplit, as a single argument.
        p << l.rest;
        return EventVYL{Event::AutomateAppel, p};
    }
    case 12: {
        const qint32 n = l.int32();
        return EventVYL{Event::ViewDataCTI, {n, l.text(), l.text()}};
    }
    case 13:
        return EventVYL{Event::EvtLogonAgent, {l.text(), l.text(), l.text()}};
    case 15:
        return withoutArguments(Event::EvtNortelVYLInitialized, host);
    case 16:
        return withoutArguments(Event::EvtNortelVYLNotInitialized, host);
    case 17:
        return EventVYL{Event::EvtVYLQuit, {}};
    case 18:
        return withoutArguments(Event::EvtNortelVYLShutDown, host);
    case 19:
        return withoutArguments(Event::EvtNortelLogOn, host);
    case 20:
        return withoutArguments(Event::EvtNortelLogOff, host);
    case 21:
        return withoutArguments(Event::EvtNortelReady, host);
    case 22:
        return withoutArguments(Event::EvtNortelNotReady, host);
    case 24: {
        const QString a = leadingValueText(l.text());
        const QString b = leadingValueText(l.text());
        return EventVYL{Event::EvtSupervisionAgent, {a, b, l.int32()}};
    }
    case 25:
    case 26: {
        const qint32 ticket = l.int32();
        const qint32 agent = l.int32();
        return EventVYL{code == 25 ? Event::EvtDataFromAutomateCrm : Event::EvtDataPreviewFromAutomateCrm,
                            {ticket, agent, l.rest}};
    }
    case 27: {
        const qint32 ticket = l.int32();
        const qint32 agent = l.int32();
        return EventVYL{Event::EvtResultPreviewFromAutomateCrm, {ticket, agent, QString::number(l.int32())}};
    }
    case 28: {
        const qint32 script = l.int32();
        const qint32 stat = l.int32();
        const qint32 acd = l.int32();
        const QString name = l.text();
        // A field without a leading number reads as 0, so it is dropped here along with 0 and
        // negative values.
        if (script < 1)
            return std::nullopt;
        return EventVYL{Event::EvtScriptACD, {script, stat, acd, name}};
    }
    case 29: {
        const qint32 ref = l.int32();
        const QString name = l.text();
        // A last field of "7x" gives 0, not 7, since the whole field has to be a number.
        return EventVYL{Event::EvtCallACD, {ref, name, exactInteger(l.text()).value_or(0)}};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

DecodedMessage decodeMessage(const QString& message, Host host)
{
    // The reader holds its own copy of the text, which the reads use up.
    FieldReader l{message};
    DecodedMessage d;
    d.code = exactInteger(l.text()).value_or(0);
    if (d.code != 0)
        d.event = eventOf(d.code, l, host);
    return d;
}

} // namespace dalvora::component
