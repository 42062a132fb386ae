/*
 * Brings a call into communication, either back from hold or newly answered. A retrieved call has
 * its record, list item and selection updated here. An established one either passes its reference
 * to the call already in communication, which asks for a refresh, or is stamped with its start
 * time and handed to m_established.
 */
#include "connectedevents.h"

#include "common/calltypes.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/texts.h"

namespace dalvora::cti {

Next ConnectedEvents::Retrieved(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    // A call already in communication skips the updates and the event, but the history entry below
    // is added in both cases.
    if (m_tools.record(d.index).Etat != etat::kCommunication) {
        m_tools.record(d.index).LibelleEtat = m_tools.label(textids::kConnected);
        m_tools.record(d.index).Etat = etat::kCommunication;
        m_tools.showRecorderButton(d.index);
        s.rights.clearLigneEcoute();
        m_tools.setItemText(d.index, s.display.AfficherNumero(d.index, false) + QLatin1Char('-') +
                                         m_tools.record(d.index).CodeClient);
        m_tools.selectItem(d.index);
        m_tools.evtCsta(QStringLiteral("14"), d.refCom, m_tools.record(d.index).Numero);
        // The softphone line is looked up once, while the record has none; zoiperActif() is tested
        // before the softphone pointer is used.
        if (m_tools.zoiperActif() && m_tools.record(d.index).IdAppelZoiper == 0)
            m_tools.record(d.index).IdAppelZoiper = s.softphone->Fct_FindComActive();
    }
    m_tools.addHistoryEntry(common::calltype::kPik, d.index);
    return Next::CommonEnd;
}

Next ConnectedEvents::Established(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint16 pabx = s.pabx.TypePABX();
    const qint32 j = s.calls.ChercherComEnCours();
    // The merge needs a different record that is really in communication, and is not done for the
    // two PBX models named here. Example: record 1 talks under reference 500 and 620 is
    // established as record 2; record 1 takes reference 620 and record 2 is removed.
    if (pabx != common::pbx::kNortel && pabx != common::pbx::kModel107 && j > 0 && j != d.index &&
        s.calls[j].Etat == etat::kCommunication) {
        // The call in communication lives on under the established reference. The record
        // of that reference goes without any end-of-call effect: its call has not ended,
        // and a simulated-line client waiting on it must not hear of a failure.
        const qint32 previousRef = s.calls[j].RefCom;
        const ComRecord& duplicate = s.calls[d.index];
        // The duplicate's history is closed before the surviving call's history takes over the
        // same reference; the other way round, both would stand under it when one is closed. The
        // duplicate is a reference into the table, so it is not used after RemoveCom.
        s.journal.FinHistorique(duplicate.RefCom, duplicate.Etat);
        s.journal.ChangeHistoCom(previousRef, d.refCom);
        m_tools.record(j).RefCom = d.refCom;
        m_tools.removeItem(d.index);
        s.calls.RemoveCom(d.index);
        return Next::Refresh;
    }
    m_tools.record(d.index).DateDebut = m_start.now();
    if (m_tools.zoiperActif() && m_tools.record(d.index).IdAppelZoiper == 0)
        m_tools.record(d.index).IdAppelZoiper = s.softphone->Fct_FindComActive();
    return m_established.process(d);
}

} // namespace dalvora::cti
