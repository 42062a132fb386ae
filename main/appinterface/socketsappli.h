#pragma once
// The local application sockets: applications that do not use the bus open one connection
// to the command port (2500) and one to the answer port (2501); the pair becomes one client
// slot, registered in the application-client table through its APISockCls object, which
// writes the events on the answer connection.
#include "appinterface/clientsappli.h"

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
namespace dalvora::link {
struct AgentProfile;
}
namespace dalvora::agent {
class AgentEventPublisher;
}

namespace dalvora::appinterface {

class AgentCommandes;
class Api;
class TraceSockets;
class ServeurSocketsAppli;

// APISockCls: the listener of one socket client; it writes each event framed on the slot's
// answer connection.
class ApiSockCls final : public AuditeurAppli {
public:
    explicit ApiSockCls(ServeurSocketsAppli& serveur) : m_serveur(serveur) {}
    ResultatEnvoi SendOCX(const QString& message) override;
    void Numero_socket(qint32 index) { m_index = index; }

private:
    ServeurSocketsAppli& m_serveur;
    qint32 m_index = 0;
};

class ServeurSocketsAppli : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kNbSlots = 100;
    // Unread events a client may leave behind before it is dropped.
    static constexpr qint64 kAttenteMax = 1 << 20;

    struct Services {
        Api& api;
        TableClientsAppli& clients;
        agent::AgentEventPublisher& evenements;
        TraceSockets& trace;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
    };
    // Who the registration answer names, and the agent's state it sends.
    struct Agent {
        const link::AgentProfile& profil;
        const QString& nameBv;
        const AgentCommandes& etat;
    };

    // Takes the connections of the command and answer listeners, which the main window
    // started.
    ServeurSocketsAppli(Services services, Agent agent, QTcpServer& receive, QTcpServer& send,
                        QObject* parent = nullptr);
    ~ServeurSocketsAppli() override;

    // The framing of one event on an answer connection: "1", the length (at least three
    // digits), the text, CR LF.
    static QByteArray trameEvenement(const QString& message);

    // SendOCX of the slot's APISockCls.
    ResultatEnvoi envoyerEvenement(qint32 index, const QString& message);

private:
    struct Slot {
        bool Charge = false;
        bool Occupe = false;
        bool AttenteSend = false;
        bool AttenteReceive = false;
        qint32 NumClient = 0;
        std::shared_ptr<ApiSockCls> ObjSock;
        QPointer<QTcpSocket> receive;
        QPointer<QTcpSocket> send;
        QByteArray tampon;
        bool enCours = false;
        quint32 generation = 0;
    };

    // The slot for a new connection (kNbSlots + 1: none); partenaire: it joins a waiting half.
    qint32 slotPour(bool Slot::*attente, bool& partenaire) const;
    void connexionReceive();
    void connexionSend();
    void lireReceive(qint32 i);
    // One complete frame of slot i; false when the slot was freed meanwhile.
    bool traiterTrame(qint32 i, char type, const QByteArray& longueur, const QString& payload);
    void acquitter(qint32 i, bool accepte, const QString& erreur);
    void fermerReceive(qint32 i);
    void fermerSend(qint32 i);
    void erreur(qint32 i, bool send, const QString& description);
    void ecrire(qint32 i, const QByteArray& octets);
    // Closes a client's socket and deletes it once none of its own signals is running.
    void retirer(QTcpSocket* socket);
    // Runs f inside a signal of that socket: a handler that waits runs deferred deletions, so
    // the socket must outlive the signal it is emitting.
    template <typename F>
    void dansSignal(QTcpSocket* socket, F&& f);

    Services m_s;
    Agent m_agent;
    QTcpServer& m_receive;
    QTcpServer& m_send;
    std::array<Slot, kNbSlots + 1> m_slots{};
    std::vector<QTcpSocket*> m_enSignal;   // one entry per running signal of the socket
    std::vector<QTcpSocket*> m_aSupprimer; // closed while in one of its signals
};

} // namespace dalvora::appinterface
