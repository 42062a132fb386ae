/*
 * Handles a cleared call by the state its record had reached. A conference is reduced to the party
 * that stays and handed to m_established as a two-party call; otherwise the list item, the CTI
 * event and the record are dealt with in that order, after the missed-call report if the call was
 * still waiting.
 */
#include "clearcallevent.h"

#include "common/fields.h"
#include "cti/clearedevent.h"
#include "cti/tabcom.h"

namespace dalvora::cti {

Next ClearCallEvent::reducedConference(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    const qint32 idx = d.index;
    const QStringView party = d.fields.next();
    if (!party.isEmpty()) {
        // Both slots are visited: the one equal to the party that left is emptied, the other
        // becomes the call's number. With slots "201" and "305" and party "201", slot 0 is cleared
        // and Numero becomes "305".
        for (std::size_t k = 0; k < 2; ++k) {
            QString& entry = m_tools.record(idx).NumeroConf[k];
            if (entry == party) {
                entry.clear();
                continue;
            }
            m_tools.record(idx).Numero = entry;
            s.display.NormaliserNumero(idx);
            QString numberValue = m_tools.record(idx).Numero;
            const QString nameText = s.crm.RechercheNomContact(numberValue, idx);
            m_tools.record(idx).Numero = numberValue;
            m_tools.record(idx).Texte = nameText;
        }
    } else {
        ComRecord& r = m_tools.record(idx);
        r.NumeroConf[0].clear();
        r.NumeroConf[1].clear();
        r.Numero.clear();
        s.display.NormaliserNumero(idx);
        m_tools.record(idx).Texte.clear();
    }
    return m_established.process(d);
}

Next ClearCallEvent::ClearCall(Decoding& d)
{
    const qint32 etat = m_tools.record(d.index).Etat;
    if (etat == etat::kConference)
        return reducedConference(d);
    if (etat == etat::kSonnerie || etat == etat::kQueue)
        reportLostCall(m_tools, d.index);
    m_tools.removeItem(d.index);
    // The number is read from the record here, so the event has to go out before SupprimerCom.
    m_tools.evtCsta(QStringLiteral("15"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.s.calls.SupprimerCom(d.index);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
