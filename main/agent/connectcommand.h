#pragma once
// The agent's connect command (ConnectFRM.ClickIconeConnect, MnuConnexion_Click): makes sure
// the station is set up (else the set-up window), then, before any accepted log-in, arms
// TimerConnect, whose tick runs the connection; a further command within the delay starts
// the wait again, so commands in a row give one connection. Once logged in, the command
// toggles the agent between unavailable and available.
#include "agent/agentconnector.h"
#include "common/opcodes.h"

#include <QObject>
#include <QTimer>

namespace dalvora::foundation {
class AgentIdentity;
class InstallationWindow;
class Logs;
class Settings;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::link { class CtiLink; }

namespace dalvora::agent {

class ConnectFRM;
class ConnectionSequence;
class SessionWindows;

class ConnectCommand : public QObject, public AgentConnector {
    Q_OBJECT
public:

    struct Services {
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::AgentIdentity& identity;
        const foundation::Durations& durations;
        link::CtiLink& link;
        ConnectFRM& agent;
        ConnectionSequence& sequence;
        foundation::InstallationWindow& installation;
        SessionWindows* windows = nullptr; // null: the command brings no window up
    };

    explicit ConnectCommand(Services services, QObject* parent = nullptr);

    void ClickIconeConnect();
    void MnuConnexion_Click() override { ClickIconeConnect(); }

    void TimerConnect_Timer();
    bool TimerConnectActive() const { return m_timerConnect.isActive(); }
    // TimerConnect enabled alone, as the automation classes bring the link up.
    void armTimerConnect();
    // The program is ending: the pending connection is dropped, and the command does nothing
    // any more. A connection that fell due during the close would start after its end.
    void stop();

Q_SIGNALS:
    // The set-up window was cancelled: the program ends (TimerQuit).
    void quitRequested();

private:
    bool installationDone();
    bool ending() const;
    void toggleState();
    void sendData(int opcode);
    void copyNetworkFile();

    Services m_s;
    QTimer m_timerConnect;
    bool m_stopped = false;
};

} // namespace dalvora::agent
