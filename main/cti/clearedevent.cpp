/*
 * Ends a connection according to the state read from its record on entry. Reports to other
 * programs, the missed-call notice and the directory card all read the record, so they come before
 * SupprimerCom. An idle record takes a shorter path that reports no result, and on a Nortel PBX it
 * takes the current call with it.
 */
#include "clearedevent.h"

#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/settings.h"

namespace dalvora::cti {

// Reads the number, text and contact from the record, so callers run it before they remove the
// call.
void reportLostCall(EventTools& tools, qint32 index)
{
    const DecoderServices& s = tools.s;
    const ComRecord& r = tools.record(index);
    s.applications.EnvoyerJournalAppelant(r.Numero, r.NumeroAppele);
    s.features.SignalerAppelJournal(tools.record(index).Numero, tools.record(index).Texte);
    // The local shared pointer keeps the contact alive during Close, even if the record drops its
    // own. The false argument closes it without saving.
    if (auto contact = tools.record(index).ContactCRM)
        contact->Close(false);
}

void ClearedEvent::offerDirectoryCard(qint32 index)
{
    const DecoderServices& s = m_tools.s;
    const ComRecord& r = m_tools.record(index);
    // A card is offered when no CRM application is set, the call has a number and no name was
    // found for it. The setting, a fresh directory search and the agent's right to see the
    // directory must then agree too.
    if (s.crm.AppliInformatique() != 0 || blank(r.Numero) || !r.Texte.isEmpty())
        return;
    if (s.settings.LireParam(foundation::sections::kRepertoire, foundation::keys::kCreateFicheAuto)
        != foundation::values::kOui)
        return;
    const QString numberValue = r.Numero;
    // Asked now: another program may have saved the caller since the call's last display.
    if (!s.features.FindInDirectory(numberValue).isEmpty() || !s.rights.Flag_AnnuaireVisible())
        return;
    s.features.newDirectoryCard(numberValue);
}

Next ClearedEvent::ConnectionClear(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint32 etat = m_tools.record(d.index).Etat;
    if (etat == etat::kIdle) {
        m_tools.evtCsta(QStringLiteral("03"), d.refCom, QString());
        s.calls.SupprimerCom(d.index);
        m_tools.removeItem(d.index);
        if (s.pabx.TypePABX() == common::pbx::kNortel) {
            const qint32 j = s.calls.ChercherComEnCours();
            // Index 0 means that no call is current. The other call is announced under its own
            // reference, read before its record goes.
            if (j > 0) {
                m_tools.evtCsta(QStringLiteral("03"), m_tools.record(j).RefCom, QString());
                m_tools.removeItem(j);
                s.calls.SupprimerCom(j);
            }
        }
        return Next::CommonEnd;
    }
    if (etat == etat::kSonnerie || etat == etat::kQueue)
        reportLostCall(m_tools, d.index);
    if (etat == etat::kAppelEnCours)
        s.applications.EnvoyerResultatAppel(m_tools.record(d.index).Numero, kNotReachedResult);
    if (etat == etat::kCommunication) {
        // The result code goes out for outgoing calls alone; the end of communication is reported
        // for both directions.
        if (!m_tools.record(d.index).Entrant)
            s.applications.EnvoyerResultatAppel(m_tools.record(d.index).Numero, kFinishedResult);
        s.applications.EnvoyerFinCommunicationTelephonique(m_tools.record(d.index).Numero, QString());
        offerDirectoryCard(d.index);
    }
    m_tools.removeItem(d.index);
    m_tools.evtCsta(QStringLiteral("03"), d.refCom, m_tools.record(d.index).Numero);
    s.calls.SupprimerCom(d.index);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
