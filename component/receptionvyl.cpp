/*
 * Reads an event text field by field and turns it into an event with typed arguments.
 * decoderMessage takes the code, evenement chooses the event and its argument types, and code 9
 * goes on to csta, where a second code decides. The one Lecteur is handed down by reference, so
 * each function continues where the one before stopped, and a read added or moved shifts the
 * fields after it. A failed decoding is not an error: the code comes back without an event.
 */
#include "receptionvyl.h"

#include "common/fields.h"
#include "conversionsvyl.h"

namespace dalvora::component {

namespace {

using common::ExtraireChamp;

// reste is what has not been read yet. The two numeric reads are lenient: "12ab" is 12, and a
// field with no number at its start is 0, as is 40000 read by entier16.
struct Lecteur {
    QString reste;
    QString texte() { return ExtraireChamp(reste); }
    qint32 long32() { return qint32(nombre(ExtraireChamp(reste), 32)); }
    qint16 entier16() { return qint16(nombre(ExtraireChamp(reste), 16)); }
};

std::optional<EvenementVYL> csta(Lecteur& l)
{
    const QString sousCode = l.texte();
    // Unlike long32, nombreExact tells a missing or malformed reference from a real 0, so that
    // only the former drops the event.
    const std::optional<qint32> ref = nombreExact(l.texte());
    if (!ref)
        return std::nullopt;
    struct Ligne {
        const char* code;
        Evenement evenement;
        int textes; // text fields after the reference
    };
    // The last column must match the event's argument count less the reference. "03" and "15"
    // share one event. The two digits are part of the text compared, so a sub-code of "4" finds no
    // row.
    static constexpr Ligne kTable[] = {
        {"01", Evenement::CstaServiceInitiated, 0}, {"02", Evenement::CstaFailed, 0},
        {"03", Evenement::CstaConnectionClear, 0},  {"04", Evenement::CstaOriginated, 1},
        {"05", Evenement::CstaDelivered, 1},        {"06", Evenement::CstaEstablished, 2},
        {"07", Evenement::CstaQueue, 1},            {"08", Evenement::CstaDiverted, 1},
        {"09", Evenement::CstaAlerting, 2},         {"10", Evenement::CstaClearCall, 1},
        {"11", Evenement::CstaConference, 2},       {"12", Evenement::CstaHoldMe, 1},
        {"13", Evenement::CstaNetworkReached, 1},   {"14", Evenement::CstaRetrieved, 1},
        {"15", Evenement::CstaConnectionClear, 0},  {"16", Evenement::CstaHoldOther, 1},
        {"18", Evenement::TransferedData, 1},
    };
    // The transfer carries two references, the old and the new, and both must be numeric. With the
    // fields 17, 12, A, 15 the arguments are 12, A, 15.
    if (sousCode == QLatin1String("17")) {
        const QString correspondant = l.texte();
        const std::optional<qint32> nouvelle = nombreExact(l.texte());
        if (!nouvelle)
            return std::nullopt;
        return EvenementVYL{Evenement::CstaTransferred, {*ref, correspondant, *nouvelle}};
    }
    for (const Ligne& ligne : kTable) {
        if (sousCode != QLatin1String(ligne.code))
            continue;
        // A list with one element, not a list of that length, because braces prefer the element
        // form.
        QVariantList p{*ref};
        for (int i = 0; i < ligne.textes; ++i)
            p << l.texte();
        return EvenementVYL{ligne.evenement, p};
    }
    return std::nullopt;
}

std::optional<EvenementVYL> sansParametre(Evenement e, Hote hote)
{
    // The build's event table gives these events no number in the other host, so they are stopped
    // here already.
    if (hote != Hote::Dll)
        return std::nullopt;
    return EvenementVYL{e, {}};
}

// Where a braced list holds several reads, the language runs them from left to right; moving them
// into function arguments would lose that order.
std::optional<EvenementVYL> evenement(qint32 code, Lecteur& l, Hote hote)
{
    switch (code) {
    case 1:
        return EvenementVYL{Evenement::AppelTelephonique, {l.texte(), l.texte()}};
    case 2:
        return EvenementVYL{Evenement::AppelIdClientEntrant, {l.texte(), l.texte()}};
    case 3: {
        const qint32 ref = l.long32();
        return EvenementVYL{Evenement::RequestIdentification, {ref, l.texte(), l.texte()}};
    }
    case 4: {
        // The fields arrive as number, then result, but the event wants the result first, hence
        // the variable. QVariant has no constructor of its own for a short, so fromValue is needed
        // to keep the type.
        const QString numero = l.texte();
        return EvenementVYL{Evenement::ResultatAppel, {QVariant::fromValue(l.entier16()), numero}};
    }
    case 5:
        return EvenementVYL{Evenement::JournalAppelant, {l.texte(), l.texte()}};
    case 6:
        return EvenementVYL{Evenement::CommunicationTelephonique, {l.texte(), l.texte()}};
    case 7:
        return EvenementVYL{Evenement::CommunicationIdClientEntrant, {l.texte(), l.texte()}};
    case 8:
        return EvenementVYL{Evenement::FinCommunicationTelephonique, {l.texte(), l.texte()}};
    case 9:
        return csta(l);
    case 10:
        return EvenementVYL{Evenement::EvtAgentACD, {l.long32()}};
    case 11: {
        QVariantList p{l.texte(), l.texte(), l.texte()};
        // reste is passed on whole, so the last argument may itself still contain several fields.
        p << l.reste;
        return EvenementVYL{Evenement::AutomateAppel, p};
    }
    case 12: {
        const qint32 n = l.long32();
        return EvenementVYL{Evenement::ViewDataCTI, {n, l.texte(), l.texte()}};
    }
    case 13:
        return EvenementVYL{Evenement::EvtLogonAgent, {l.texte(), l.texte(), l.texte()}};
    case 15:
        return sansParametre(Evenement::EvtNortelVYLInitialized, hote);
    case 16:
        return sansParametre(Evenement::EvtNortelVYLNotInitialized, hote);
    case 17:
        // This event also has no arguments, but both hosts raise it, so it does not go through
        // sansParametre.
        return EvenementVYL{Evenement::EvtVYLQuit, {}};
    case 18:
        return sansParametre(Evenement::EvtNortelVYLShutDown, hote);
    case 19:
        return sansParametre(Evenement::EvtNortelLogOn, hote);
    case 20:
        return sansParametre(Evenement::EvtNortelLogOff, hote);
    case 21:
        return sansParametre(Evenement::EvtNortelReady, hote);
    case 22:
        return sansParametre(Evenement::EvtNortelNotReady, hote);
    case 24: {
        // The first two arguments are texts holding a cleaned number: "007" becomes "7" and "ab"
        // becomes "0". The third stays an integer.
        const QString a = nombreEnTexte(l.texte());
        const QString b = nombreEnTexte(l.texte());
        return EvenementVYL{Evenement::EvtSupervisionAgent, {a, b, l.long32()}};
    }
    case 25:
    case 26: {
        const qint32 ticket = l.long32();
        const qint32 agent = l.long32();
        return EvenementVYL{code == 25 ? Evenement::EvtDataFromAutomateCrm : Evenement::EvtDataPreviewFromAutomateCrm,
                            {ticket, agent, l.reste}};
    }
    case 27: {
        const qint32 ticket = l.long32();
        const qint32 agent = l.long32();
        // The number is read as an integer and handed out as text, so "05" arrives as "5".
        return EvenementVYL{Evenement::EvtResultPreviewFromAutomateCrm, {ticket, agent, QString::number(l.long32())}};
    }
    case 28: {
        const qint32 script = l.long32();
        const qint32 stat = l.long32();
        const qint32 acd = l.long32();
        const QString nom = l.texte();
        // Only a script number of 1 or more raises the event; an unreadable one has become 0 by
        // now.
        if (script < 1)
            return std::nullopt;
        return EvenementVYL{Evenement::EvtScriptACD, {script, stat, acd, nom}};
    }
    case 29: {
        const qint32 ref = l.long32();
        const QString nom = l.texte();
        // The strict reading applies to the last field only: ref accepts "7x" as 7, while the last
        // argument would be 0.
        return EvenementVYL{Evenement::EvtCallACD, {ref, nom, nombreExact(l.texte()).value_or(0)}};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

MessageDecode decoderMessage(const QString& message, Hote hote)
{
    Lecteur l{message};
    MessageDecode d;
    // Code 0 stands for a first field that is no number as well as for a real "0", and neither is
    // looked up.
    d.code = nombreExact(l.texte()).value_or(0);
    if (d.code != 0)
        d.evenement = evenement(d.code, l, hote);
    return d;
}

} // namespace dalvora::component
