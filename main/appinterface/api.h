#pragma once
// main/appinterface is how business applications meet the program. They reach it on the bus
// (ApiBus and DialBus, over the class API below), on the local sockets (ApplicationSocketServer),
// through the web gateway (WebGateway), by DDE (ApplicationDdeLink) and as simulated-line clients
// (SimulatedLineServer); ApplicationCommandDecoder runs their commands, ApplicationEventSender hands
// the program's events to every listener of the ApplicationClientTable, and TraceInterface
// writes the interface traces. KitDemo (with windows/) is the demonstration kit that plays the CTI server
// and the outside parties. main/app builds and wires these classes; main/integrations only
// implements CrmContactCard (dial.h) for the CRM card the DIAL class shows.
//
// The class API (VYLCTI.API): the door through which applications and the local-socket
// server register listeners, send commands and unregister. Every API object works on the
// one client table.
#include "appinterface/applicationclients.h"

#include <QString>
#include <memory>

namespace dalvora::foundation {
class Logs;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::appinterface {

class ApplicationCommandDecoder;

class Api {
public:
    Api(ApplicationClientTable& clients, ApplicationCommandDecoder& decoder, const foundation::Logs& logs,
        const foundation::Durations& durations)
        : m_clients(clients), m_decoder(decoder), m_logs(logs), m_durations(durations)
    {
    }

    // The slot of the new automation client (2 to 20), or of the socket client (1 to 20);
    // 0 when the table is full.
    qint32 ConnexionInformatique(std::shared_ptr<ApplicationListener> client);
    qint32 ConnexionInformatiqueSock(std::shared_ptr<ApplicationListener> client);
    // Always true.
    bool DeconnexionInformatique(qint32 id);
    // Decodes the command; always true, whatever the decoder answered.
    bool MessageOCXVYL(QString& message);

private:
    ApplicationClientTable& m_clients;
    ApplicationCommandDecoder& m_decoder;
    const foundation::Logs& m_logs;
    const foundation::Durations& m_durations;
};

} // namespace dalvora::appinterface
