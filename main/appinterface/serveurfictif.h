#pragma once
// The simulated-line ("fictif") server: another local program places a call from the agent's
// extension over a plain text connection, one call per connection. Its "DIAL:" line goes to
// the CTI server with the connection's slot; the server's result comes back as a word written
// to that connection, and the end of the placed call as "RESNOK".
#include "appinterface/tabfictif.h"
#include "session/locallineresults.h"

#include <QObject>
#include <QPointer>
#include <array>

class QTcpServer;

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
} // namespace dalvora::foundation
namespace dalvora::calls { class NumberFormatter; }
namespace dalvora::platform { class HalfCloseConnection; }
namespace dalvora::link {
class ConnectionWindowSender;
struct AgentProfile;
} // namespace dalvora::link

namespace dalvora::appinterface {

class ServeurFictif final : public QObject, public link::LocalLineSlots {
    Q_OBJECT
public:
    // Reply words a client may leave unread before it is dropped.
    static constexpr qint64 kAttenteMax = 16 * 1024;

    struct Services {
        const foundation::Logs& logs;                    // TraceFictif
        link::ConnectionWindowSender& serveur;           // opcode 280
        const calls::NumberFormatter& numerotation;      // FormaterNumero
        const foundation::AgentIdentity& identite;       // NAMEBV
        const link::AgentProfile& profil;                // Tel
    };

    // ecoute: WinsockFictif, listening since the main window's load; nbTcp: at most nbTcp - 1
    // clients at once.
    ServeurFictif(TabFictif& table, Services services, QTcpServer& ecoute, int nbTcp, QObject* parent = nullptr);
    ~ServeurFictif() override;

    std::optional<QString> attacherAppel(qint16 slot, qint32 refCom) override;
    void RepondreFictif(qint16 slot, const QString& word) override;
    // The call refCom ended: its client hears "RESNOK".
    void finAppel(qint32 refCom);

private:
    void connexion();
    void lecture(int i);
    void AnalyseCommandeFictif(int i, const QString& ligne);
    // The client sends nothing more: its slot stays while its request awaits its result.
    void finEntree(int i);
    // Writes one word to the client of the slot.
    void ecrire(int i, const QString& word);
    void fermeture(int i);
    void erreur(int i, int numero, const QString& description);
    void erreurEcoute();
    void abandonner(int i, const QString& raison);

    TabFictif& m_table;
    Services m_s;
    QTcpServer& m_ecoute;
    int m_nbTcp;
    std::array<QPointer<platform::HalfCloseConnection>, TabFictif::kNbSlots + 1> m_sockets{}; // WinsockFictif(1..10)
    // The slot's DIAL went to the server and its result (a result word, or the placed call's
    // end) has not been written yet.
    std::array<bool, TabFictif::kNbSlots + 1> m_attente{};
};

} // namespace dalvora::appinterface
