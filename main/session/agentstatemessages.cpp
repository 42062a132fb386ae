/*
 * Turns the server's agent-state messages into state changes, with their side effects on windows,
 * dialler card, icon and applications. reception notes which connection a message came in on; the
 * handlers then report states through etat, which drops a state once that connection is gone. The
 * check is repeated because reporting a state or waiting can let events run, and these can end the
 * session in the middle of a handler. The order of steps inside a handler therefore matters, most
 * of all in ready.
 */
#include "agentstatemessages.h"
#include "foundation/waits.h"

#include "acdpeers.h"
#include "agentprofile.h"
#include "link/linkflags.h"
#include "serverfields.h"
#include "common/agentstates.h"
#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "platform/clock.h"

#include <QScopedValueRollback>

namespace dalvora::session {

namespace {

namespace etat = common::agentstate;

const QString kCodeInsee = QStringLiteral("1111");

// The opcodes whose first field is read.
bool readsAField(int Opcode)
{
    namespace op = common::opcode;
    // Must match the handlers: an opcode whose handler builds a ServerFields belongs here, or
    // reception would hand its text to expectNone first. States 12 to 14 are left out because task
    // returns before reading a field for them.
    return Opcode == op::ACD_VYL_INFORMATIQUE || Opcode == op::kDiallerIcon3
        || (Opcode >= op::kAgentState15 && Opcode <= op::kAgentState17);
}

} // namespace

AgentStateMessages::AgentStateMessages(State state, Services services, Peers peers, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_peers(peers)
{
}

void AgentStateMessages::reception(int Opcode, QString& StrData)
{
    // Both values are put back when reception returns. A message handled while events run inside
    // another one thus leaves the outer message with its own link and connection number.
    const QScopedValueRollback linked(m_linkedAtArrival, m_services.socket.ObjSocket() != nullptr);
    const QScopedValueRollback connection(m_connectionAtArrival, m_state.flags.connection());
    if (!readsAField(Opcode))
        ServerFields::expectNone(Opcode, StrData, m_services.logs);
    switch (Opcode) {
    case common::opcode::ACD_VYL_BUSY: etat(etat::kOccupe); break;
    case common::opcode::ACD_VYL_ETABLISSEMENT: etat(etat::kCommunication); break;
    case common::opcode::ACD_VYL_FINCOM: finCom(); break;
    case common::opcode::ACD_VYL_INFORMATIQUE: computerSide(StrData); break;
    case common::opcode::ACD_VYL_READY: ready(); break;
    case common::opcode::kAgentRinging: etat(etat::kSonnerie); break;
    case common::opcode::kAgentNotWorkReady: pause(etat::kNotWorkReady); break;
    case common::opcode::kAgentNotReady: pause(etat::kNotReady); break;
    case common::opcode::kDiallerIcon1:
    case common::opcode::kDiallerIcon2:
    case common::opcode::kDiallerIcon3: dialler(Opcode, StrData); break;
    default:
        if (Opcode >= common::opcode::kAgentState12 && Opcode <= common::opcode::kAgentState17)
            task(Opcode, StrData);
        break;
    }
}

// A state report lets events run, and the agent's log-off or an application's can close the
// link there, or a new log-in replace it: the message's later states belong to a session that
// is over, and would take the connect command away from the agent shown disconnected, or
// report a state of the old session on the new connection.
bool AgentStateMessages::sessionOver() const
{
    // A message that arrived with no link is never considered over. With a link, an open socket
    // isn't enough: if the number was 4 at arrival and is 5 now, a new log-in has taken its place.
    return m_linkedAtArrival
           && (m_services.socket.ObjSocket() == nullptr || m_state.flags.connection() != m_connectionAtArrival);
}

// The handlers report their states here instead of calling the owner directly, so each one gets
// its own check. A dropped state doesn't stop the caller, whose remaining steps still run. The
// namespace alias of the same name doesn't clash, since a name before :: is looked up only among
// namespaces and types.
void AgentStateMessages::etat(qint32 state)
{
    if (sessionOver()) {
        m_services.logs.TraceInfo(QStringLiteral(" etat_agent : lien ferme, etat ignore : ") + QString::number(state));
        return;
    }
    m_services.agent.setAgentACD(state);
}

void AgentStateMessages::exportClient()
{
    const QString& target = m_state.start.Var_FileInseeQ7N;
    if (!target.isEmpty() && m_peers.applications)
        m_peers.applications->FichierInsee_Q7N(target, kCodeInsee);
}

void AgentStateMessages::evenement(qint16 code)
{
    if (m_peers.applications)
        m_peers.applications->EnvoyerEvtAgentACD(code);
}

void AgentStateMessages::wrapUpTime(int Opcode, QString& StrData)
{
    ServerFields fields(Opcode, StrData, m_services.logs);
    // QString::number writes no trailing zeros: a time of 30.0 is shown as "30", one of 12.5 as
    // "12.5".
    Q_EMIT wrapUpTimeShown(QString::number(fields.real("tps_wrapup")));
}

void AgentStateMessages::finCom()
{
    // The agent passes through the computer-work state before becoming busy. If reporting the
    // first state closes the link, the second is dropped.
    etat(etat::kTraitInformatique);
    etat(etat::kOccupe);
    m_services.logs.TraceInfo(QStringLiteral(" ACD_VYL_FINCOM "));
    exportClient();
}

void AgentStateMessages::computerSide(QString& StrData)
{
    m_services.logs.TraceInfo(QStringLiteral(" ACD_VYL_INFORMATIQUE "));
    exportClient();
    etat(etat::kTraitInformatique);
    wrapUpTime(common::opcode::ACD_VYL_INFORMATIQUE, StrData);
}

// Clearing Flag_RenvoiPause means that the next ready message won't cancel a forwarding, unless
// the flag has been set again by then.
void AgentStateMessages::pause(qint32 state)
{
    etat(state);
    m_services.card.FermerFicheAutoAcd();
    m_state.profile.Flag_RenvoiPause = false;
}

// The agent is made busy first in all three cases, and the opcode itself serves as the icon value.
void AgentStateMessages::dialler(int Opcode, QString& StrData)
{
    etat(etat::kOccupe);
    switch (Opcode) {
    case common::opcode::kDiallerIcon1:
        m_services.agent.setSelectIcone(Opcode);
        evenement(9);
        break;
    case common::opcode::kDiallerIcon2:
        // Here the applications hear of the event before the icon changes; the other two cases
        // change the icon first.
        evenement(10);
        m_services.agent.setSelectIcone(Opcode);
        break;
    default:
        m_services.agent.setSelectIcone(Opcode);
        if (m_peers.calls)
            m_peers.calls->clearDiallerCall();
        // This message moves the agent on from busy to computer work, and the applications get
        // their event only after the state and the wrap-up time.
        etat(etat::kTraitInformatique);
        wrapUpTime(Opcode, StrData);
        evenement(11);
        break;
    }
}

void AgentStateMessages::task(int Opcode, QString& StrData)
{
    // Opcodes and states must run in the same unbroken order: kAgentState14 is 2 above
    // kAgentState12, so it gives kReserveMail + 2.
    const qint32 state = etat::kReserveMail + (Opcode - common::opcode::kAgentState12);
    if (Opcode < common::opcode::kAgentState15) {
        etat(state);
        // States 12 to 14 have no text of their own, so the one left by an earlier state is
        // dropped.
        m_acdStateText.clear();
        return;
    }
    ServerFields fields(Opcode, StrData, m_services.logs);
    // Set first, so that the tooltip of the new state already shows it.
    m_acdStateText = fields.text("texte");
    etat(state);
}

// The forwarding is cancelled before the agent becomes free, and the windows are cleared last.
// Both the cancelling and the state change can let events run, so the session is checked again
// after each.
void AgentStateMessages::ready()
{
    m_services.logs.TraceInfo(QStringLiteral(" ACD_VYL_READY "));
    cancelPauseForwarding();
    // The windows and the card are the session's that the message came in.
    if (sessionOver()) {
        m_services.logs.TraceInfo(QStringLiteral(" ACD_VYL_READY : lien ferme pendant l'annulation du renvoi"));
        return;
    }
    exportClient();
    m_services.card.FermerFicheAutoAcd();
    enterReadyState();
    if (sessionOver()) {
        m_services.logs.TraceInfo(QStringLiteral(" ACD_VYL_READY : lien ferme, fenetres laissees"));
        return;
    }
    arrangeWindows();
}

void AgentStateMessages::cancelPauseForwarding()
{
    AgentProfile& profile = m_state.profile;
    if (!profile.Flag_RenvoiPause)
        return;
    // Cleared before the checks and the waits below: a second ready message handled while events
    // run returns at once and doesn't send the cancel command again.
    profile.Flag_RenvoiPause = false;
    if (!m_peers.calls || m_peers.calls->TypePABX() != common::pbx::kWholeSetForwarding)
        return;
    if (m_services.settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLALL).isEmpty())
        return;
    m_services.sender.EnvoyerServeur(common::opcode::CDE_PABX, common::PbxCommand::cancelImmediate());
    // Pending events are handled once without a delay, then for the configured time. ready sets
    // the free state only after this returns.
    platform::pumpEvents(waits::kReadyForwardCancel, 0);
    platform::pumpEvents(waits::kReadyForwardCancel, m_services.durations.readyForwardWait);
}

// Without a softphone, or with a registered one, the agent becomes free. A softphone that isn't
// registered can't take calls, so the agent is reported busy instead, and only during an ACD
// session; outside one the state stays as it is.
void AgentStateMessages::enterReadyState()
{
    link::LinkFlags& flags = m_state.flags;
    const bool softphone = m_peers.softphone && m_peers.softphone->ZoiperActif();
    if (!softphone || m_peers.softphone->RegisiterOk()) {
        etat(etat::kLibre);
        flags.setEtatACDPrecedent(true);
        return;
    }
    if (!flags.Flag_SessionACD())
        return;
    etat(etat::kOccupe);
    // The socket is fetched after the state report, since that report can close the link; without
    // a socket neither the frame nor the pause happens.
    if (foundation::FrameSink* sink = m_services.socket.ObjSocket()) {
        sink->SendSocket(common::opcode::OPWS_ClientOccupe, QString());
        platform::pumpEvents(waits::kReadyStatePause, 0);
    }
}

void AgentStateMessages::arrangeWindows()
{
    PreviousCallWindows* windows = m_peers.windows;
    if (!windows)
        return;
    windows->hidePopUps();
    windows->hideQueueWindows();
    // True means that the communication window is still referenced after the unload. The call
    // table is then initialised and the window hidden instead; after a complete unload neither
    // step is needed.
    if (windows->unloadCommunicationWindow()) {
        if (m_peers.calls)
            m_peers.calls->InitTableCom();
        windows->hideCommunicationWindow();
    }
}

} // namespace dalvora::session
