/*
 * Handles three events of a call that leaves a plain two-party conversation. Each handler works on
 * the record whose index the decoding already carries, brings the record and its list item up to
 * date, and sends the applications an event. They end with CommonEnd, so the decoder finishes the
 * same way after each.
 */
#include "divertedevents.h"

#include "common/fields.h"
#include "cti/tabcom.h"
#include "foundation/texts.h"

namespace dalvora::cti {

Next DivertedEvents::Diverted(Decoding& d)
{
    m_tools.removeItem(d.index);
    if (auto contact = m_tools.record(d.index).ContactCRM)
        contact->Close(false);
    // Must come before SupprimerCom: the event still takes Numero from the record that the next
    // step deletes.
    m_tools.evtCsta(QStringLiteral("08"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.s.calls.SupprimerCom(d.index);
    return Next::CommonEnd;
}

Next DivertedEvents::HoldOther(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    m_tools.record(d.index).Etat = etat::kMusic;
    m_tools.record(d.index).LibelleEtat = m_tools.label(textids::kMusicOnHold);
    m_tools.setItemText(d.index, s.display.AfficherNumero(d.index, false));
    m_tools.evtCsta(QStringLiteral("16"), d.refCom, m_tools.record(d.index).Numero);
    m_tools.selectItem(d.index);
    return Next::CommonEnd;
}

Next DivertedEvents::Conference(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    ComRecord& r = m_tools.record(d.index);
    r.Etat = etat::kConference;
    r.LibelleEtat = m_tools.label(textids::kCallStateConference);
    r.NumeroConf[0] = d.fields.next().toString();
    r.NumeroConf[1] = d.fields.next().toString();
    const QString first = r.NumeroConf[0];
    const QString second = r.NumeroConf[1];
    // The label already has a blank on each side, so parties 201 and 202 follow it as "201 - 202".
    m_tools.setItemText(d.index, r.LibelleEtat + s.display.LibelleNumero(first) + QStringLiteral(" - ") +
                                     s.display.LibelleNumero(second));
    m_tools.evtCsta(QStringLiteral("11"), d.refCom, first, second);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
