/*
 * Marks one of the agent's calls as held, clears the listened line, then refreshes and selects its
 * list item and tells the applications with event 12.
 */
#include "heldevent.h"

#include "cti/tabcom.h"
#include "foundation/texts.h"

namespace dalvora::cti {

Next HeldEvent::HoldMe(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    m_tools.record(d.index).Etat = etat::kAttente;
    m_tools.record(d.index).LibelleEtat = m_tools.label(textids::kOnHold);
    s.rights.clearLigneEcoute();
    QString content = s.display.AfficherNumero(d.index, true);
    // The customer code is appended only when known, so no dangling " - " appears.
    if (!m_tools.record(d.index).CodeClient.isEmpty())
        content += QStringLiteral(" - ") + m_tools.record(d.index).CodeClient;
    m_tools.setItemText(d.index, content);
    m_tools.selectItem(d.index);
    m_tools.evtCsta(QStringLiteral("12"), d.refCom, m_tools.record(d.index).Numero);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
