/*
 * Takes the agent out of service in two steps: a menu command does the work that needs the link,
 * then a single-shot timer finishes the rest. Both commands call forwardForAbsence before anything
 * that ends the connection, because it still has to send a frame. That call runs the event loop,
 * so other handlers can act before the command goes on.
 */
#include "logoff.h"
#include "foundation/waits.h"

#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/agentmenu.h"
#include "agent/agentsession.h"
#include "agent/connectfrm.h"
#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/clock.h"

namespace dalvora::agent {

// The struct is copied but its members are references, so each service must outlive this object.
// Both intervals are read once, here; a later change to the durations does not reach the timers.
LogOffQuit::LogOffQuit(Services services, QObject* parent) : QObject(parent), m_s(services)
{
    m_timerDeconnect.setSingleShot(true);
    m_timerDeconnect.setInterval(m_s.durations.logOffTimer);
    connect(&m_timerDeconnect, &QTimer::timeout, this, &LogOffQuit::TimerDeconnect_Timer);
    m_timerQuit.setSingleShot(true);
    m_timerQuit.setInterval(m_s.durations.quitTimer);
    connect(&m_timerQuit, &QTimer::timeout, this, &LogOffQuit::TimerQuit_Timer);
}

// Log-off on PBX 102 ends its payload with "|", quit does not.
void LogOffQuit::forwardForAbsence(bool quitting)
{
    if (!m_s.link.FlagRenvPause())
        return;
    QString payload;
    // On this PBX type the destination comes from the settings, and an empty one means no frame
    // and no pauses. On the others the set goes to the mailbox number, unless an immediate
    // forwarding is already in place, which is kept.
    if (m_s.pabx.TypePABX() == common::pbx::kWholeSetForwarding) {
        const QString destination = m_s.settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLALL);
        if (destination.isEmpty())
            return;
        payload = quitting ? common::PbxCommand::forwarding(common::PbxCommand::kForwardImmediate, destination)
                          : common::PbxCommand::forwardingClosed(destination);
    } else {
        if (!m_s.forwardings.LireRenvoiImmediat().isEmpty())
            return;
        payload = common::PbxCommand::forwarding(common::PbxCommand::kForwardImmediate, m_s.link.NumeroMessagerie());
    }
    m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, payload);
    // The frame needs a running event loop to go out, so these waits pump events instead of
    // blocking.
    platform::pumpEvents(waits::kAbsenceForwardPause, 0);
    platform::pumpEvents(waits::kAbsenceForwardPause, m_s.durations.awayForwardPause);
}

void LogOffQuit::showDisconnected()
{
    cti::MenuModel& m = m_s.agent.menu();
    m.setEnabled(menu::kMnuDeconnexion, false);
    m.setEnabled(menu::kMnuDisponible, false);
    m.setEnabled(menu::kMnuConnexion, true);
    m.setEnabled(menu::kMnuPauseCafe, false);
    m.setEnabled(menu::kMnuPostTraitement, false);
}

void LogOffQuit::MnuDeconnexion_Click()
{
    // Set before forwardForAbsence pumps events, so that a handler running during the pauses can
    // already see the request.
    m_s.session.setFlagDemandeDeconnexion();
    m_s.logs.TraceInfo(QStringLiteral("MnuDeconnexion_Click :Demanande de deconnexion"));
    forwardForAbsence(false);
    m_s.session.clearMonitoring();
    m_s.peers.FermerFicheAutoAcd();
    m_s.peers.ArreterTemposRedirection();
    const QString tip = m_s.texts.ReadString(textids::kDalvoraAgent);
    if (m_s.socket.ObjSocket() == nullptr) {
        showDisconnected();
        m_s.agent.setTray(AgentIcon::IconeAgentACDStop, tip);
        m_s.session.clearCnxAcceptee();
        m_timerDeconnect.start();
    } else {
        m_s.session.Deconnection();
        m_s.agent.setTray(AgentIcon::IconeAgentACDStop, tip);
        m_s.session.clearCnxAcceptee();
        m_s.peers.unloadMessageWindow();
        m_s.peers.unloadCallNotificationWindow();
        m_s.peers.unloadSupervisionWindows();
        m_timerDeconnect.start();
        showDisconnected();
    }
    // Comes after forwardForAbsence, which reads the forwarding destination from these same
    // settings.
    m_s.settings.resetToStation();
}

void LogOffQuit::TimerDeconnect_Timer()
{
    // The slot is public and can be called directly; stopping the timer then prevents a second
    // run.
    m_timerDeconnect.stop();
    m_s.agent.setAgentACD(etat::kDeconnecte);
    m_s.peers.unloadQueueWindows();
}

void LogOffQuit::MnuQuitter_Click()
{
    forwardForAbsence(true);
    m_s.peers.unloadQueueWindows();
    m_s.peers.unloadCommunicationWindow();
    m_s.peers.unloadMessageWindow();
    m_s.peers.unloadCallNotificationWindow();
    m_s.peers.unloadSupervisionWindows();
    m_s.peers.ArreterTemposRedirection();
    m_s.applications.EnvoyerEvtVYLQuit();
    m_s.session.CloseSocket();
    m_timerQuit.start();
}

void LogOffQuit::TimerQuit_Timer()
{
    m_timerQuit.stop();
    // Done before the signal, since its receiver ends the program.
    m_s.peers.CloseContactsOutLook();
    Q_EMIT programEndRequested();
}

} // namespace dalvora::agent
