#pragma once
// The link to the web-services gateway: one outgoing TCP connection on which the gateway
// sends application commands and receives every application event, in lines framed by STX
// and CR LF; it reconnects by itself a bounded number of times. A gateway that closes its
// writing side after a command still gets the answer: the link closes once it is written.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace dalvora::foundation {
class Logs;
class Settings;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session
namespace dalvora::agent {
class AgentEventPublisher;
}
namespace dalvora::platform {
class HalfCloseConnection;
}

namespace dalvora::appinterface {

class AgentCommands;
class ApplicationCommandDecoder;
class TraceSockets;

class WebGateway : public QObject {
    Q_OBJECT
public:
    static constexpr int kAttempts = 5;
    static constexpr qsizetype kBufferMax = 1024;

    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        TraceSockets& trace;
        ApplicationCommandDecoder& decoder;
        agent::AgentEventPublisher& events;
    };
    struct Agent {
        const session::AgentProfile& profile;
        const QString& nameBv;
        const AgentCommands& etat;
    };

    WebGateway(Services services, Agent agent, QObject* parent = nullptr);
    ~WebGateway() override;

    void ConnecterWebService();
    void FermerWebService();
    bool Flag_WebService() const { return m_connected; }
    void EnvoyerWebService(const QString& text);
    void AckWebService(const QByteArray& ack);
    // Attempts left before the link stays down.
    int attemptsLeft() const { return m_attempts; }

private:
    void onConnected();
    void readPending();
    // The gateway sends nothing more: the link closes, after the commands still in hand.
    void onInputEnded();
    // Closes the link once what is pending is written, and tries again later.
    void onClosed();
    // Ends the connection: with the bytes pending sent first, or dropped.
    void closeLink(bool sendPending);
    void parse(const QString& line);
    void tick();
    void aim();
    QString identity() const;

    Services m_s;
    Agent m_agent;
    // Connects; once connected, the link takes the connection over.
    QTcpSocket m_socket;
    platform::HalfCloseConnection* m_link = nullptr;
    QTimer m_timer;
    QByteArray m_buffer;
    bool m_connected = false;
    // The lines in hand are being handled: bytes that come meanwhile join them, and the end
    // of the input waits for them.
    bool m_reading = false;
    bool m_closeWhenRead = false;
    int m_attempts = kAttempts;
};

} // namespace dalvora::appinterface
