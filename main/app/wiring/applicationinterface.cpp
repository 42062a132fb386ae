/*
 * Carries traffic both ways between the program and outside applications. Events pass from the
 * ports to the event sender, except CRM lookups and the export file, which go straight to their
 * integrations. Commands arriving by bus, socket or gateway reach the agent's actions through thin
 * adapters. The events unit must be built first, since the commands unit takes its clients, trace
 * and channels. Both units share the channels object, whose gateway pointer is set only while the
 * commands unit lives.
 */
#include "app/wiring/applicationinterface.h"

#include "agent/connectcommand.h"
#include "agent/connectfrm.h"
#include "agent/logoff.h"
#include "agent/traycallback.h"
#include "calls/dialler.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/locallisteners.h"
#include "foundation/logs.h"
#include "link/ctilink.h"
#include "link/frmwinsock.h"
#include "link/winsockcls.h"
#include "voicemail/apiexch.h"

namespace dalvora::app {

namespace {
// Qt looks up named connections in a process-wide table, so the destructor must pass the same name
// that connectBus registered.
const QString kPrivateBusName = QStringLiteral("dalvora-applications");
}

void CallResultFollowUp::stopFailedTimer() { m_watch.stop(); }

void CallResultFollowUp::EvtAppelTel(qint32 resultat)
{
    // The client is null until setMailClient is called; a result that arrives before then is
    // dropped.
    if (m_mailClient)
        m_mailClient->EvtAppelTel(resultat);
}

void ApplicationEventPorts::EnvoyerAppelTelephonique(const QString& caller, const QString& called)
{
    m_events.EnvoyerAppelTelephonique(caller, called);
}
void ApplicationEventPorts::EnvoyerResultatAppel(const QString& numberValue, qint32 resultat)
{
    m_events.EnvoyerResultatAppel(numberValue, resultat);
}
void ApplicationEventPorts::EnvoyerJournalAppelant(const QString& caller, const QString& called)
{
    m_events.EnvoyerJournalAppelant(caller, called);
}
void ApplicationEventPorts::EnvoyerCommunicationTelephonique(const QString& caller, const QString& called)
{
    m_events.EnvoyerCommunicationTelephonique(caller, called);
}
void ApplicationEventPorts::EnvoyerFinCommunicationTelephonique(const QString& caller, const QString& called)
{
    m_events.EnvoyerFinCommunicationTelephonique(caller, called);
}
void ApplicationEventPorts::EnvoyerEvtCsta(const QString& code, const QString& refCom, const QString& party,
                                           const QString& called)
{
    m_events.EnvoyerEvtCsta(code, refCom, party, called);
}
void ApplicationEventPorts::EnvoyerEvtScriptACD(const QString& data) { m_events.EnvoyerEvtScriptACD(data); }
void ApplicationEventPorts::EnvoyerEvtCallACD(const QString& refCom, const QString& nomACD,
                                              const QString& tempsAttente)
{
    m_events.EnvoyerEvtCallACD(refCom, nomACD, tempsAttente);
}
void ApplicationEventPorts::EnvoyerRequestIdentification(qint32 refAppel, const QString& caller,
                                                         const QString& called)
{
    m_events.EnvoyerRequestIdentification(refAppel, caller, called);
}
void ApplicationEventPorts::EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox,
                                                 const QString& extension)
{
    m_events.EnvoyerEvtLogonAgent(name, mailbox, extension);
}
void ApplicationEventPorts::ConnecterWebService()
{
    // The pointer is null before the commands unit is built and again once it is destroyed, so a
    // request at either time does nothing.
    if (appinterface::WebGateway* gateway = m_channels.gateway())
        gateway->ConnecterWebService();
}
void ApplicationEventPorts::EnvoyerEvtAgentACD(qint16 etat) { m_events.EnvoyerEvtAgentACD(etat); }
void ApplicationEventPorts::FichierInsee_Q7N(const QString& target, const QString& code)
{
    m_crm.exportFile.FichierInsee_Q7N(target, code);
}
// The third argument, the called number, is ignored: the CRM link gets the call reference and
// numberValue.
void ApplicationEventPorts::CrmIdentification(qint32 refAppel, const QString& numberValue, const QString&)
{
    m_crm.crm.CrmIdentification(refAppel, numberValue);
}

// m_trace is declared before m_clients and m_dde, so it receives m_dde and a lambda over m_clients
// before either is built; neither may be used until their own initializers have run. The lambda
// tests the CRM first: a nonzero AppliInformatique() gives true without asking the client table.
// It captures the CRM link itself, not the by-value crm parameter, which is gone after
// construction.
ApplicationEventsUnit::ApplicationEventsUnit(Foundation f, const cti::Pabx& pabx, ApplicationEventPorts::Crm crm,
                                             calls::CallFailureWatch& watch)
    : m_trace({f.settings, f.logs, f.texts, f.identity, m_dde,
               [this, &crm = crm.crm] { return crm.AppliInformatique() != 0 || m_clients.Flag_OcxConnecte(); }}),
      m_clients(m_trace), m_followUp(watch),
      m_events({m_clients, m_channels, m_trace, m_followUp, pabx}), m_ports(m_events, m_channels, m_simulatedLines, crm)
{
}

qint32 AgentCommandsAccess::AgentACD() const { return m_p.agent.AgentACD(); }
void AgentCommandsAccess::MnuConnexion_Click() { m_p.connect.MnuConnexion_Click(); }
void AgentCommandsAccess::MnuDeconnexion_Click() { m_p.logOff.MnuDeconnexion_Click(); }
void AgentCommandsAccess::clearFlag_DemandeDeconnexion() { m_p.link.flags().setFlag_DemandeDeconnexion(false); }
void AgentCommandsAccess::MnuPauseCafe_Click() { m_p.tray.MnuPauseCafe_Click(); }
void AgentCommandsAccess::Mnudisponible_Click() { m_p.tray.Mnudisponible_Click(); }
void AgentCommandsAccess::MnuPostTraitement_Click() { m_p.tray.MnuPostTraitement_Click(); }
void AgentCommandsAccess::MnuQuitter_Click() { m_p.logOff.MnuQuitter_Click(); }



// An empty address gives the session-bus connection that Qt shares across the process; a given
// address opens a separate connection under the private name, which the destructor must then
// release.
QDBusConnection ApplicationCommandsUnit::connectBus(const QString& address)
{
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(address, kPrivateBusName);
}

// Member order carries the wiring: m_agent, m_windowSender and m_identification come before the
// decoder that takes them, the decoder before m_api, and m_bus, m_apiBus and m_dialBus before
// m_busObjects. Only a.end is moved out, so the other fields of a stay readable in the later
// initializers.
ApplicationCommandsUnit::ApplicationCommandsUnit(ApplicationEventsUnit& events, Foundation f, Calls c, Agent a)
    : m_agent(a.parts, std::move(a.end)), m_windowSender(c.link),
      m_identification(c.views),
      m_decoder({f.settings, f.logs, f.durations, events.trace(), events.clients(), events.dde(), events.events(),
                 m_identification},
                {c.sender, c.link, m_windowSender, c.dialler, c.formatter, c.calls, c.context, &c.softphone, c.pabx,
                 c.features},
                {m_agent, a.identification, a.session, a.profile, f.identity.nameBv(), f.dialerCard, a.supervision}),
      m_api(events.clients(), m_decoder, f.logs, f.durations),
      m_dial({c.link.flags(), c.formatter.plan().PrefixeCountry, c.dialler, c.calls, m_identification, c.crm,
              c.maximizer}),
      m_apiBus(m_api, f.durations.appPushTimeout), m_dialBus(m_dial), m_busAddress(f.busAddress),
      m_bus(connectBus(f.busAddress)), m_busObjects(m_bus, m_apiBus, m_dialBus, f.logs),
      m_sockets({m_api, events.clients(), events.events(), events.trace(), f.logs, f.durations},
                {a.profile, f.identity.nameBv(), m_agent}, f.listeners.WinsockInformatiqueReceive(),
                f.listeners.WinsockInformatiqueSend()),
      m_gateway({f.settings, f.logs, f.durations, events.trace(), m_decoder, events.events()},
                {a.profile, f.identity.nameBv(), m_agent}),
      m_channels(events.channels())
{
    // From here on ConnecterWebService finds a gateway to call.
    m_channels.setGateway(&m_gateway);
}

ApplicationCommandsUnit::~ApplicationCommandsUnit()
{
    // The channels belong to the events unit, which must outlive this one, so the pointer is
    // cleared before m_gateway is destroyed and would be left dangling.
    m_channels.setGateway(nullptr);
    // Only the named connection is released; the session bus may be in use elsewhere in the
    // process. m_bus still holds a reference, so the connection stays open until m_bus goes, after
    // m_busObjects, which is declared later and therefore destroyed first.
    if (!m_busAddress.isEmpty())
        QDBusConnection::disconnectFromBus(kPrivateBusName);
}

} // namespace dalvora::app
