#pragma once
// The local application sockets: applications that do not use the bus open one connection
// to the command port (2500) and one to the answer port (2501); the pair becomes one client
// slot, registered in the application-client table through its APISockCls object, which
// writes the events on the answer connection.
#include "appinterface/applicationclients.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace dalvora::foundation {
class Logs;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::session {
struct AgentProfile;
} // namespace dalvora::session
namespace dalvora::agent {
class AgentEventPublisher;
}

namespace dalvora::appinterface {

class AgentCommands;
class Api;
class TraceSockets;
class ApplicationSocketServer;

// APISockCls: the listener of one socket client; it writes each event framed on the slot's
// answer connection.
class APISockCls final : public ApplicationListener {
public:
    explicit APISockCls(ApplicationSocketServer& server) : m_server(server) {}
    SendResult SendOCX(const QString& message) override;
    void Numero_socket(qint32 index) { m_index = index; }

private:
    ApplicationSocketServer& m_server;
    qint32 m_index = 0;
};

class ApplicationSocketServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kSlotCount = 100;
    // Unread events a client may leave behind before it is dropped.
    static constexpr qint64 kWaitMax = 1 << 20;

    struct Services {
        Api& api;
        ApplicationClientTable& clients;
        agent::AgentEventPublisher& events;
        TraceSockets& trace;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
    };
    // Who the registration answer names, and the agent's state it sends.
    struct Agent {
        const session::AgentProfile& profile;
        const QString& nameBv;
        const AgentCommands& etat;
    };

    // Takes the connections of the command and answer listeners, which the main window
    // started.
    ApplicationSocketServer(Services services, Agent agent, QTcpServer& receive, QTcpServer& send,
                        QObject* parent = nullptr);
    ~ApplicationSocketServer() override;

    // The framing of one event on an answer connection: "1", the length (at least three
    // digits), the text, CR LF.
    static QByteArray eventFrame(const QString& message);

    // SendOCX of the slot's APISockCls.
    SendResult sendEvent(qint32 index, const QString& message);

private:
    struct Slot {
        bool Charge = false;
        bool Occupe = false;
        bool AttenteSend = false;
        bool AttenteReceive = false;
        qint32 NumClient = 0;
        std::shared_ptr<APISockCls> ObjSock;
        QPointer<QTcpSocket> receive;
        QPointer<QTcpSocket> send;
        QByteArray buffer;
        bool inProgress = false;
        quint32 generation = 0;
    };

    // The slot for a new connection (kSlotCount + 1: none); partner: it joins a waiting half.
    qint32 slotFor(bool Slot::*waiting, bool& partner) const;
    void onReceiveConnection();
    void onSendConnection();
    void readReceive(qint32 i);
    // One complete frame of slot i; false when the slot was freed meanwhile.
    bool handleFrame(qint32 i, char type, const QByteArray& length, const QString& payload);
    void acknowledge(qint32 i, bool accepted, const QString& onError);
    void takeSocket(qint32 i, QTcpSocket* socket, bool send, bool partner);
    void closeReceive(qint32 i);
    void closeSend(qint32 i);
    void onError(qint32 i, bool send, const QString& description);
    void write(qint32 i, const QByteArray& bytes);
    // Closes a client's socket and deletes it once none of its own signals is running.
    void remove(QTcpSocket* socket);
    // Runs f inside a signal of that socket: a handler that waits runs deferred deletions, so
    // the socket must outlive the signal it is emitting.
    template <typename F>
    void inSignal(QTcpSocket* socket, F&& f);

    Services m_s;
    Agent m_agent;
    QTcpServer& m_receive;
    QTcpServer& m_send;
    std::array<Slot, kSlotCount + 1> m_slots{};
    std::vector<QTcpSocket*> m_inSignal;   // one entry per running signal of the socket
    std::vector<QTcpSocket*> m_toRemove; // closed while in one of its signals
};

} // namespace dalvora::appinterface
