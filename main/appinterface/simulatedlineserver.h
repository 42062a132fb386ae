#pragma once
// The simulated-line server: another local program places a call from the agent's
// extension over a plain text connection, one call per connection. Its "DIAL:" line goes to
// the CTI server with the connection's slot; the server's result comes back as a word written
// to that connection, and the end of the placed call as "RESNOK".
#include "appinterface/tabfictif.h"
#include "session/simulatedlineresults.h"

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
namespace dalvora::session {
class ConnectionWindowSender;
struct AgentProfile;
} // namespace dalvora::session

namespace dalvora::appinterface {

class SimulatedLineServer final : public QObject, public session::SimulatedLineSlots {
    Q_OBJECT
public:
    // Reply words a client may leave unread before it is dropped.
    static constexpr qint64 kWaitMax = 16 * 1024;

    struct Services {
        const foundation::Logs& logs;                    // TraceFictif
        session::ConnectionWindowSender& server;           // opcode 280
        const calls::NumberFormatter& dialling;      // FormaterNumero
        const foundation::AgentIdentity& identity;       // NAMEBV
        const session::AgentProfile& profile;                // Tel
    };

    // listener: WinsockFictif, listening since the main window's load; nbTcp: at most nbTcp - 1
    // clients at once.
    SimulatedLineServer(TabFictif& table, Services services, QTcpServer& listener, int nbTcp, QObject* parent = nullptr);
    ~SimulatedLineServer() override;

    std::optional<QString> attachCall(qint16 slot, qint32 refCom) override;
    void RepondreFictif(qint16 slot, const QString& word) override;
    // The call refCom ended: its client hears "RESNOK".
    void callEnded(qint32 refCom);

private:
    void onConnection();
    void onReadyRead(int i);
    void AnalyseCommandeFictif(int i, const QString& line);
    // The client sends nothing more: its slot stays while its request awaits its result.
    void onInputEnded(int i);
    // Writes one word to the client of the slot.
    void write(int i, const QString& word);
    void onDisconnected(int i);
    void onError(int i, int number, const QString& description);
    void onListenError();
    void abandon(int i, const QString& reason);

    TabFictif& m_table;
    Services m_s;
    QTcpServer& m_listener;
    int m_nbTcp;
    std::array<QPointer<platform::HalfCloseConnection>, TabFictif::kSlotCount + 1> m_sockets{}; // WinsockFictif(1..10)
    // The slot's DIAL went to the server and its result (a result word, or the placed call's
    // end) has not been written yet.
    std::array<bool, TabFictif::kSlotCount + 1> m_waiting{};
};

} // namespace dalvora::appinterface
