/*
 * Lets the session messages act on calls and on the previous call's windows without knowing their
 * classes. Both classes only forward to objects they hold by reference, so those objects must
 * outlive them.
 */
#include "app/wiring/sessionpeers.h"

#include "calls/incomingcall.h"
#include "cti/callannouncements.h"
#include "cti/communicationwindow.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "cti/tabrenvoi.h"
#include "features/qualificationpicker.h"
#include "queues/waitingcallmessages.h"

namespace dalvora::app {

void CallTableSide::InitTableCom() { m_calls.InitTableCom(); }

// Index 0 is the table's answer for no call in communication and becomes nullopt. Otherwise four
// fields of the record are handed on in a new value.
std::optional<session::CallInCommunication> CallTableSide::ChercherComEnCours() const
{
    const qint32 index = m_calls.ChercherComEnCours();
    if (index == 0)
        return std::nullopt;
    const cti::ComRecord& r = m_calls[index];
    return session::CallInCommunication{r.Numero, r.Texte, r.NomACD, r.RefCom};
}

bool CallTableSide::EstRenvoiInterneActif() const { return m_forwardings.EstRenvoiInterneActif(); }
bool CallTableSide::Flag_RenvoiAdministratif() const { return m_forwardings.Flag_RenvoiAdministratif(); }

qint16 CallTableSide::TypePABX() const { return m_pabx.TypePABX(); }

void CallTableSide::clearDiallerCall() { m_announcements.clearDiallerCall(); }

// Only a loaded pop-up is unloaded; the ACD qualification picker is hidden in either case.
void PreviousCallPutAway::hidePopUps()
{
    if (m_popup.loaded())
        m_popup.Unload();
    m_qualification.hideAcd();
}

// The result tells the caller whether there was a window to unload.
bool PreviousCallPutAway::unloadCommunicationWindow()
{
    // FrmCommunication keeps naming the window once it has been loaded.
    if (!m_communication.exists())
        return false;
    m_communication.unload();
    return true;
}

void PreviousCallPutAway::hideCommunicationWindow() { m_communication.hide(); }

void PreviousCallPutAway::hideQueueWindows() { m_queues.ready(); }

} // namespace dalvora::app
