#include "queuedevent.h"

#include "common/calltypes.h"
#include "common/fields.h"
#include "cti/communicationwindow.h"
#include "cti/decodersettings.h"
#include "cti/tabcom.h"
#include "foundation/settings.h"
#include "foundation/texts.h"

namespace dalvora::cti {

Next QueuedEvent::Queue(Decoding& d)
{
    const DecoderServices& s = m_tools.s;
    if (!m_tools.answer(d))
        return Next::CommonEnd;
    const qint32 idx = d.index;
    m_tools.record(idx).Etat = etat::kQueue;
    m_tools.record(idx).Numero = d.fields.next().toString();
    if (s.settings.LireGestion(foundation::sections::kConnexion, decoderkeys::kDiscret) == foundation::values::kOui &&
        m_tools.record(idx).Numero.size() == m_tools.phoneLength()) {
        s.calls.SupprimerCom(idx);
        m_tools.removeItem(idx);
        return Next::Stop;
    }
    s.display.NormaliserNumero(idx);
    m_tools.record(idx).NumeroAppele = d.fields.next().toString();
    m_tools.record(idx).DeviceCom = d.fields.next().toString();
    const QString disp = s.display.AfficherNumero(idx, true);
    m_tools.record(idx).LibelleEtat = m_tools.label(textids::kQueued);
    m_tools.setItemText(idx, m_tools.record(idx).LibelleEtat + disp);
    m_tools.selectItem(idx);
    m_tools.evtCsta(QStringLiteral("07"), m_tools.record(idx).RefCom, m_tools.record(idx).Numero);
    if (m_tools.paramSaysYes(foundation::keys::kFicheOutlookRing) && s.crm.AppliInformatique() == kServiceCenter)
        s.crm.OuvrirClientOutLookTel(m_tools.record(idx).Numero, QString(), idx, false);
    if (s.tray.isSet())
        d.trayMode = true;
    s.windows.JouerSonAppelEntrant();
    s.filtering.FiltrerAppelEntrant(idx, false);
    if (m_tools.paramSaysYes(foundation::keys::kInfoAppelEntrant))
        s.windows.AffichageCallWindows(idx, disp);
    const ComRecord& r = m_tools.record(idx);
    s.journal.AjouterComHisto(common::calltype::kIn, r.RefCom, r.Numero, r.Texte, etat::kSonnerie);
    return Next::CommonEnd;
}

} // namespace dalvora::cti
