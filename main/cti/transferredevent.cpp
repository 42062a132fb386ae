/*
 * Applies a transfer event to the table of calls. When the call goes on under a second reference,
 * its record is ended and a new one taken, with the values worth keeping copied out before and put
 * back after. Transferred reads the event's fields strictly in order (second reference, number,
 * device) and stateAfterTransfer may read one more, so these reads can't be reordered. The new
 * state is derived from the one held before the transfer, and the end differs for a dialler call
 * and an ordinary one.
 */
#include "transferredevent.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settingskeys.h"
#include "foundation/texts.h"
#include "platform/clock.h"
#include "platform/numbers.h"

namespace dalvora::cti {

namespace {
const QString kAutomate = QStringLiteral("Automate");
} // namespace

void TransferredEvent::textProtocolTransfer(qint32 index)
{
    const DecoderServices& s = m_tools.s;
    if (m_tools.zoiperActif() && m_tools.record(index).IdAppelZoiper == 0)
        m_tools.record(index).IdAppelZoiper = s.softphone->Fct_FindComActive();
    s.calls.StampCom(index);
    CallAnnouncements& a = s.announcements;
    if (!a.TrfComSipTopMs)
        return;
    // An announcement whose age equals the limit still counts. The stamp is cleared below whether
    // or not the ids were taken, so one announcement serves a single transfer and a late one is
    // ignored from then on.
    if (s.clock.nowMs() - *a.TrfComSipTopMs <= s.durations.trfComSipAge) {
        m_tools.record(index).IdEnregistrement = a.TrfComSipIdEnregistrement;
        m_tools.record(index).IdAppel = QString::number(a.TrfComSipIdAppel);
        a.TrfComSipIdAppel = 0;
        a.TrfComSipIdEnregistrement = 0;
    }
    a.TrfComSipTopMs.reset();
}

void TransferredEvent::handleDiallerCall(qint32 index)
{
    CallAnnouncements& a = m_tools.s.announcements;
    ComRecord& r = m_tools.record(index);
    // Only gaps are filled, so values the record already has win over the announced ones,
    // including an IdEnregistrement set just before by textProtocolTransfer.
    if (r.Numero.isEmpty())
        r.Numero = a.InfoAppelACD1;
    if (r.Texte.isEmpty())
        r.Texte = a.InfoAppelACD2;
    if (r.IdEnregistrement == 0)
        r.IdEnregistrement = a.InfoAppelACD3;
    if (r.NumACDAutomate == 0)
        r.NumACDAutomate = a.InfoAppelACD4;
    a.clearDiallerCall();
    r.TypeAppel = typeappel::kAutomate;
}

void TransferredEvent::stateAfterTransfer(Decoding& d, qint32 index, qint32 stateBefore)
{
    const DecoderServices& s = m_tools.s;
    ComRecord& r = m_tools.record(index);
    switch (stateBefore) {
    case etat::kCommunication: {
        r.Etat = etat::kCommunication;
        r.LibelleEtat = m_tools.label(textids::kConnected);
        m_tools.showRecorderButton(index);
        if (m_tools.record(index).Texte.isEmpty()) {
            QString numberValue = m_tools.record(index).Numero;
            const QString nameText = s.crm.RechercheNomContact(numberValue, index);
            m_tools.record(index).Numero = numberValue;
            m_tools.record(index).Texte = nameText;
        }
        if (m_tools.paramSaysYes(foundation::keys::kFicheOutlook) && m_tools.record(index).NomACD.isEmpty())
            s.crm.OuvrirClientOutLookTel(m_tools.record(index).Numero, QString(), index, true);
        break;
    }
    case etat::kMusic:
        // The field after the device decides: empty means the call is connected, anything else
        // that it still rings at the other end, so the state becomes 2.
        if (d.fields.next().isEmpty()) {
            r.Etat = etat::kCommunication;
            s.rights.clearLigneEcoute();
            m_tools.record(index).LibelleEtat = m_tools.label(textids::kConnected);
            s.applications.EnvoyerCommunicationTelephonique(m_tools.record(index).Numero,
                                                            m_tools.record(index).NumeroAppele);
            m_tools.showRecorderButton(index);
        } else {
            r.Etat = etat::kAppelEnCours;
            r.LibelleEtat = m_tools.label(textids::kRingingAtOtherEnd);
            s.applications.EnvoyerCommunicationTelephonique(r.Numero, r.NumeroAppele);
        }
        break;
    case etat::kSonnerie:
        r.Etat = etat::kSonnerie;
        r.LibelleEtat = m_tools.label(blank(r.Numero) ? textids::kCallStateCall : textids::kCallStateCallFrom);
        s.applications.EnvoyerAppelTelephonique(r.Numero, r.NumeroAppele);
        if (m_tools.paramSaysYes(foundation::keys::kFicheOutlook) && m_tools.record(index).NomACD.isEmpty())
            s.crm.OuvrirClientOutLookTel(m_tools.record(index).Numero, QString(), index, false);
        if (m_tools.paramSaysYes(foundation::keys::kInfoAppelEntrant))
            s.windows.AffichageCallWindows(index, s.display.AfficherNumero(index, true));
        break;
    case etat::kQueue:
        r.Etat = etat::kQueue;
        r.LibelleEtat = m_tools.label(textids::kQueued);
        break;
    default:
        break;
    }
}

Next TransferredEvent::Transferred(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    qint32 idx = d.index;
    qint32 secondRef = 0;
    QStringView eventNumber;
    // The event named a record in the idle state, so that record is dropped and the work goes on
    // with the call already known by the second reference. That call keeps its reference, which
    // leads to the branch without a new record below.
    if (m_tools.record(idx).Etat == etat::kIdle) {
        s.calls.SupprimerCom(idx);
        m_tools.removeItem(idx);
        secondRef = platform::toInt32(d.fields.next()).value_or(0);
        idx = secondRef != 0 ? s.calls.ChercherComParRefCom(secondRef) : 0;
        if (idx == 0)
            return Next::Stop;
        eventNumber = d.fields.next();
    } else {
        secondRef = platform::toInt32(d.fields.next()).value_or(0);
        eventNumber = d.fields.next();
        // Without a usable second reference the call stays under its own.
        if (secondRef == 0)
            secondRef = m_tools.record(idx).RefCom;
    }
    const QStringView device = d.fields.next();
    // Copied out of the record here because SupprimerCom blanks it further down, while these
    // values are still needed for the new one.
    const ComRecord& before = m_tools.record(idx);
    const qint32 stateBefore = before.Etat;
    const QString codeClient = before.CodeClient;
    const QString numeroAppele = before.NumeroAppele;
    const qint32 refBefore = before.RefCom;
    const QString nomAcd = before.NomACD;

    const bool newRef = secondRef != refBefore;
    if (newRef) {
        // Two records under one reference would leave one that no event ends.
        const qint32 other = s.calls.ChercherComParRefCom(secondRef);
        if (other > 0 && other != idx) {
            m_tools.removeItem(other);
            s.calls.SupprimerCom(other);
        }
        // Must come before SupprimerCom(idx), which asks for the history row of refBefore to be
        // closed; a call moving from 10 to 20 has its history switched to 20 first.
        s.journal.ChangeHistoCom(refBefore, secondRef);
        // The call's item gives way to its new record's item, which takes over its selection:
        // the agent's buttons go on acting on the call under its new reference.
        const int callItem = m_tools.item(idx);
        s.calls.SupprimerCom(idx);
        // The record just freed heads the free chain, so the same index normally comes back,
        // blank, with a new start time and at the tail of the used chain: from 4, 7 the order
        // becomes 7, 4.
        idx = s.calls.AllouerCom();
        if (idx == 0) {
            s.communication.ListView1().remove(callItem);
            s.logs.LogErreur(QStringLiteral(" AllouerCom "),
                             QStringLiteral("Aucun enregistrement libre pour l'appel ") + QString::number(secondRef));
            return Next::Refresh;
        }
        m_tools.record(idx).RefCom = secondRef;
        // Follows the assignment of RefCom because noteNewReference looks the new reference up in
        // the table and would otherwise erase entries that lead to it.
        s.calls.noteNewReference(refBefore, secondRef);
        s.communication.ListView1().replace(callItem, m_tools.tag(idx));
    } else {
        idx = s.calls.ChercherComParRefCom(refBefore);
        if (idx == 0)
            return Next::Stop;
        m_tools.record(idx).Texte.clear();
    }
    d.index = idx;

    if (s.rights.Flag_ProtocoleTexte())
        textProtocolTransfer(idx);
    // In a dialler event this field holds the word Automate and not a number, so it mustn't reach
    // Numero.
    const bool dialler = eventNumber == kAutomate;
    if (dialler)
        handleDiallerCall(idx);
    if (!dialler)
        m_tools.record(idx).Numero = eventNumber.toString();
    s.display.NormaliserNumero(idx);
    {
        // Put back before stateAfterTransfer, which tests NomACD and passes NumeroAppele on.
        // TypeAppel is set only if unknown, so a dialler call keeps its type.
        ComRecord& r = m_tools.record(idx);
        r.DeviceCom = device.toString();
        r.CodeClient = codeClient;
        r.NumeroAppele = numeroAppele;
        r.NomACD = nomAcd;
        if (r.TypeAppel == typeappel::kUnknown)
            r.TypeAppel = typeappel::kTransferred;
    }
    stateAfterTransfer(d, idx, stateBefore);

    if (dialler) {
        m_tools.record(idx).Entrant = false;
        m_tools.addHistoryEntry(common::calltype::kAut, idx);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
        return Next::CommonEnd;
    }
    // Comes after stateAfterTransfer so that the simulated line's text, when there is one,
    // replaces a contact name found there.
    if (const std::optional<QString> content = s.applications.simulatedLineCallText(m_tools.record(idx).RefCom))
        m_tools.record(idx).Texte = *content;
    m_tools.evtCsta(QStringLiteral("17"), refBefore, m_tools.record(idx).Numero,
                    QString::number(m_tools.record(idx).RefCom));
    m_tools.record(idx).Entrant = true;
    m_tools.addHistoryEntry(common::calltype::kTr, idx);
    if (m_tools.record(idx).CodeClient.isEmpty()) {
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true));
    } else {
        // A client code of C12 is sent as event 18 and shown after the number as "-C12".
        m_tools.evtCsta(QStringLiteral("18"), m_tools.record(idx).RefCom, m_tools.record(idx).CodeClient);
        m_tools.setItemText(idx, s.display.AfficherNumero(idx, true) + QLatin1Char('-') +
                                     m_tools.record(idx).CodeClient);
    }
    return Next::CommonEnd;
}

} // namespace dalvora::cti
