#pragma once
// The link to the web-services gateway: one outgoing TCP connection on which the gateway
// sends application commands and receives every application event, in lines framed by STX
// and CR LF; it reconnects by itself a bounded number of times.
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
namespace dalvora::link {
struct AgentProfile;
}
namespace dalvora::agent {
class AgentEventPublisher;
}

namespace dalvora::appinterface {

class AgentCommandes;
class DecodeurCdeAppli;
class TraceSockets;

class PasserelleWeb : public QObject {
    Q_OBJECT
public:
    static constexpr int kTentatives = 5;
    static constexpr qsizetype kTamponMax = 1024;

    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        TraceSockets& trace;
        DecodeurCdeAppli& decodeur;
        agent::AgentEventPublisher& evenements;
    };
    struct Agent {
        const link::AgentProfile& profil;
        const QString& nameBv;
        const AgentCommandes& etat;
    };

    PasserelleWeb(Services services, Agent agent, QObject* parent = nullptr);
    ~PasserelleWeb() override;

    void ConnecterWebService();
    void FermerWebService();
    bool Flag_WebService() const { return m_connecte; }
    void EnvoyerWebService(const QString& texte);
    void AckWebService(const QByteArray& ack);
    // Attempts left before the link stays down.
    int tentativesRestantes() const { return m_tentatives; }

private:
    void connecte();
    void lire();
    void ferme();
    void analyser(const QString& ligne);
    void tic();
    void viser();
    QString identite() const;

    Services m_s;
    Agent m_agent;
    QTcpSocket m_socket;
    QTimer m_timer;
    QByteArray m_tampon;
    bool m_connecte = false;
    int m_tentatives = kTentatives;
};

} // namespace dalvora::appinterface
