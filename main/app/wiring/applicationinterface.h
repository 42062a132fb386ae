#pragma once
// The application interface in the program: the client table and the event writers, built
// before the subsystems that publish events; then the command decoder and the classes API and
// DIAL on the bus, built once the agent window, the calls and the link exist. The adapters
// here give the interface the pieces it reaches, through their owners.
#include "agent/agentevents.h"
#include "appinterface/api.h"
#include "appinterface/busapplications.h"
#include "appinterface/applicationclients.h"
#include "appinterface/commanddecoder.h"
#include "appinterface/dial.h"
#include "appinterface/applicationevents.h"
#include "appinterface/callidentification.h"
#include "appinterface/webgateway.h"
#include "appinterface/applicationsockets.h"
#include "appinterface/tabfictif.h"
#include "appinterface/traceinterface.h"
#include "appinterface/interfacetrace.h"
#include "appinterface/ddelink.h"
#include "cti/correspondentports.h"
#include "cti/decoderports.h"
#include "integrations/crmlink.h"
#include "integrations/exportfile.h"
#include "session/acdpeers.h"
#include "session/loginacceptance.h"
#include "session/windowsender.h"

#include <QDBusConnection>
#include <functional>

namespace dalvora::foundation {
class AgentIdentity;
class DialerCard;
class LocalListeners;
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
class Texts;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::cti {
class CommunicationList;
class Pabx;
class TabCom;
class TrayCallWindow;
} // namespace dalvora::cti
namespace dalvora::calls {
class CallContext;
class CallSoftphone;
class CallFailureWatch;
class Dialler;
class NumberFormatter;
} // namespace dalvora::calls
namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link
namespace dalvora::session {
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session
namespace dalvora::agent {
class ConnectCommand;
class ConnectFRM;
class LogOffQuit;
class TrayCallback;
} // namespace dalvora::agent

namespace dalvora::voicemail { class ApiExch; }

namespace dalvora::app {

// The DDE partner and the web-services gateway, both built with the commands, after the
// events: until then no partner is reached and the gateway is not connected.
class ApplicationChannels final : public appinterface::ApplicationChannels {
public:
    void EnvoyerDDE(const QString& message, qint32 level) override
    {
        if (m_setUp)
            m_setUp->EnvoyerDDE(message, level);
    }
    void setDde(appinterface::ApplicationDdeLink* dde) { m_setUp = dde; }
    bool Flag_WebService() const override { return m_gateway && m_gateway->Flag_WebService(); }
    void EnvoyerWebService(const QString& message) override { m_gateway->EnvoyerWebService(message); }
    void setGateway(appinterface::WebGateway* gateway) { m_gateway = gateway; }
    appinterface::WebGateway* gateway() const { return m_gateway; }

private:
    appinterface::ApplicationDdeLink* m_setUp = nullptr;
    appinterface::WebGateway* m_gateway = nullptr;
};

// The outcome of an outgoing call stops the dial pad's failure watch and reaches the mail
// client's automation class, bound by the mail-client unit built after this one.
class CallResultFollowUp final : public appinterface::CallResultFollowUp {
public:
    explicit CallResultFollowUp(calls::CallFailureWatch& watch) : m_watch(watch) {}
    void stopFailedTimer() override;
    void EvtAppelTel(qint32 resultat) override;
    void setMailClient(voicemail::ApiExch* client) { m_mailClient = client; }

private:
    calls::CallFailureWatch& m_watch;
    voicemail::ApiExch* m_mailClient = nullptr;
};

// The event ports of the decoder, the correspondent display and the link: the events go to
// the writers, the CRM's requests to the CRM link and the export file.
class ApplicationEventPorts final : public cti::ApplicationEvents,
                                    public cti::IdentificationRequests,
                                    public session::ApplicationEvents,
                                    public session::AcdApplicationSide {
public:
    struct Crm {
        integrations::CrmApplicationLink& crm;
        const integrations::ExportFile& exportFile;
    };
    ApplicationEventPorts(appinterface::ApplicationEventSender& events, const ApplicationChannels& channels,
                          const appinterface::TabFictif& simulatedLines, Crm crm)
        : m_events(events), m_channels(channels), m_simulatedLines(simulatedLines), m_crm(crm)
    {
    }
    void EnvoyerAppelTelephonique(const QString& caller, const QString& called) override;
    void EnvoyerResultatAppel(const QString& numberValue, qint32 resultat) override;
    void EnvoyerJournalAppelant(const QString& caller, const QString& called) override;
    void EnvoyerCommunicationTelephonique(const QString& caller, const QString& called) override;
    void EnvoyerFinCommunicationTelephonique(const QString& caller, const QString& called) override;
    void EnvoyerEvtCsta(const QString& code, const QString& refCom, const QString& party,
                        const QString& called) override;
    void EnvoyerEvtScriptACD(const QString& data) override;
    void EnvoyerEvtCallACD(const QString& refCom, const QString& nomACD, const QString& tempsAttente) override;
    std::optional<QString> simulatedLineCallText(qint32 refCom) const override { return m_simulatedLines.callText(refCom); }
    void EnvoyerRequestIdentification(qint32 refAppel, const QString& caller, const QString& called) override;
    void CrmIdentification(qint32 refAppel, const QString& numberValue, const QString& called) override;
    void EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox, const QString& extension) override;
    void ConnecterWebService() override;
    void EnvoyerEvtAgentACD(qint16 etat) override;
    void FichierInsee_Q7N(const QString& target, const QString& code) override;

private:
    appinterface::ApplicationEventSender& m_events;
    const ApplicationChannels& m_channels;
    const appinterface::TabFictif& m_simulatedLines;
    Crm m_crm;
};

// The client table and the event writers.
class ApplicationEventsUnit {
public:
    struct Foundation {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::AgentIdentity& identity;
    };
    ApplicationEventsUnit(Foundation f, const cti::Pabx& pabx, ApplicationEventPorts::Crm crm,
                          calls::CallFailureWatch& watch);

    appinterface::ApplicationEventSender& events() { return m_events; }
    ApplicationEventPorts& ports() { return m_ports; }
    appinterface::ApplicationClientTable& clients() { return m_clients; }
    appinterface::TraceInterface& trace() { return m_trace; }
    appinterface::DdeRegistration& dde() { return m_dde; }
    ApplicationChannels& channels() { return m_channels; }
    CallResultFollowUp& callResults() { return m_followUp; }
    // The simulated-line slots, which the line server fills.
    appinterface::TabFictif& simulatedLines() { return m_simulatedLines; }

private:
    appinterface::TabFictif m_simulatedLines;
    appinterface::TraceInterface m_trace;
    appinterface::ApplicationClientTable m_clients;
    appinterface::DdeRegistration m_dde;
    ApplicationChannels m_channels;
    CallResultFollowUp m_followUp;
    appinterface::ApplicationEventSender m_events;
    ApplicationEventPorts m_ports;
};

// The agent window's actions, as the commands run them.
class AgentCommandsAccess final : public appinterface::AgentCommands {
public:
    struct Parts {
        agent::ConnectFRM& agent;
        agent::ConnectCommand& connect;
        agent::LogOffQuit& logOff;
        agent::TrayCallback& tray;
        link::CtiLink& link;
    };
    AgentCommandsAccess(Parts parts, std::function<void()> end) : m_p(parts), m_end(std::move(end)) {}
    qint32 AgentACD() const override;
    void MnuConnexion_Click() override;
    void MnuDeconnexion_Click() override;
    void clearFlag_DemandeDeconnexion() override;
    void MnuPauseCafe_Click() override;
    void Mnudisponible_Click() override;
    void MnuPostTraitement_Click() override;
    void MnuQuitter_Click() override;
    void endProgram() override { m_end(); }

private:
    Parts m_p;
    std::function<void()> m_end;
};


// The command decoder, the classes API and DIAL, and their objects on the bus.
class ApplicationCommandsUnit {
public:
    struct Foundation {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        const foundation::AgentIdentity& identity;
        foundation::DialerCard& dialerCard;
        // The main window's listeners of the local sockets.
        foundation::LocalListeners& listeners;
        // The bus's address; empty: the user's session bus.
        QString busAddress;
    };
    struct Calls {
        foundation::ServerSender& sender;
        link::CtiLink& link;
        calls::Dialler& dialler;
        const calls::NumberFormatter& formatter;
        cti::TabCom& calls;
        calls::CallContext& context;
        const cti::Pabx& pabx;
        cti::CallFeatureWindows& features;
        const cti::CrmLink& crm;
        appinterface::CrmContactCard& maximizer;
        appinterface::CallIdentification::Views views;
        calls::CallSoftphone& softphone;
    };
    struct Agent {
        AgentCommandsAccess::Parts parts;
        std::function<void()> end;
        session::LinkSession& session;
        const session::AgentProfile& profile;
        session::SupervisionBoard& supervision; // command 27
        appinterface::IdentificationWindow& identification; // ObjUtilisateur
    };

    ApplicationCommandsUnit(ApplicationEventsUnit& events, Foundation foundation, Calls calls, Agent agent);
    ~ApplicationCommandsUnit();
    ApplicationCommandsUnit(const ApplicationCommandsUnit&) = delete;
    ApplicationCommandsUnit& operator=(const ApplicationCommandsUnit&) = delete;

    appinterface::Api& api() { return m_api; }
    appinterface::ApplicationSocketServer& sockets() { return m_sockets; }
    appinterface::WebGateway& gateway() { return m_gateway; }
    appinterface::ApplicationCommandDecoder& decoder() { return m_decoder; }
    // The connection the applications' classes are offered on.
    QDBusConnection& bus() { return m_bus; }

private:
    static QDBusConnection connectBus(const QString& address);

    AgentCommandsAccess m_agent;
    session::CtiLinkWindowSender m_windowSender;
    appinterface::CallIdentification m_identification;
    appinterface::ApplicationCommandDecoder m_decoder;
    appinterface::Api m_api;
    appinterface::Dial m_dial;
    appinterface::ApiBus m_apiBus;
    appinterface::DialBus m_dialBus;
    QString m_busAddress;
    QDBusConnection m_bus;
    appinterface::BusApplications m_busObjects;
    appinterface::ApplicationSocketServer m_sockets;
    appinterface::WebGateway m_gateway;
    ApplicationChannels& m_channels;
};

} // namespace dalvora::app
