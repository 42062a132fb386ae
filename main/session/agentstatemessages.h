#pragma once
// The server's agent-state messages of the ACD session (502 to 506, 511 to 513, 523 to
// 525, 543 to 548). Each sets the state through its single owner, ConnectFRM.AgentACD; the
// ready message also cleans up after the previous call, the wrap-up messages show the
// wrap-up time and the dialler messages switch the dialler icon and tell the applications.
#include "dispatchhandlers.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace dalvora::foundation {
class DialerCard;
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
struct Durations;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct AgentProfile;
class AcdApplicationSide;
class AgentStateOwner;
class CallSide;
class PreviousCallWindows;
class SoftphoneSide;

class AgentStateMessages : public QObject, public BinaryMessageHandler {
    Q_OBJECT
public:
    struct State {
        link::LinkFlags& flags;
        AgentProfile& profile;
        const foundation::StartupState& start; // Var_FileInseeQ7N
    };
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        const foundation::Durations& durations;
        foundation::DialerCard& card;
        AgentStateOwner& agent;
    };
    // Any of these may be null: what would be asked of it is then skipped.
    struct Peers {
        CallSide* calls = nullptr;
        const SoftphoneSide* softphone = nullptr;
        AcdApplicationSide* applications = nullptr;
        PreviousCallWindows* windows = nullptr;
    };

    AgentStateMessages(State state, Services services, Peers peers, QObject* parent = nullptr);

    void reception(int Opcode, QString& StrData) override;

    // TexteEtatACD: the text of states 15 to 17, which the tray tooltip shows with them.
    const QString& TexteEtatACD() const { return m_acdStateText; }

Q_SIGNALS:
    // Cpt_TpsWrapUp of the status bar shows this, when the status bar is open.
    void wrapUpTimeShown(const QString& text);

private:
    // The link that the message came on has closed, or another connection holds the session.
    bool sessionOver() const;
    void etat(qint32 state);
    void exportClient();
    void evenement(qint16 code);
    void wrapUpTime(int Opcode, QString& StrData);
    void finCom();                              // 504
    void computerSide(QString& StrData);        // 505
    void ready();                               // 506
    void pause(qint32 state);                   // 512, 513
    void dialler(int Opcode, QString& StrData); // 523 to 525
    void task(int Opcode, QString& StrData);    // 543 to 548
    void cancelPauseForwarding();
    void enterReadyState();
    void arrangeWindows();

    State m_state;
    Services m_services;
    Peers m_peers;
    QString m_acdStateText;
    // The link was open when the message being handled arrived.
    bool m_linkedAtArrival = false;
    std::uint64_t m_connectionAtArrival = 0;
};

} // namespace dalvora::session
