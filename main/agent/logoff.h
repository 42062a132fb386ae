#pragma once
// Log-off (MnuDeconnexion_Click) and quit (MnuQuitter_Click). Both first forward the
// agent's set while away when the profile asks for it, and let that frame leave before
// the link closes. Log-off ends in TimerDeconnect (state 3, queue windows closed); quit
// publishes application event 17, closes the socket and ends in TimerQuit, which asks
// for the program's end.
#include <QObject>
#include <QTimer>

namespace dalvora::foundation {
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
class Texts;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class Pabx;
class TabRenvoi;
} // namespace dalvora::cti

namespace dalvora::agent {

class AgentEventPublisher;
class AgentLink;
class AgentSession;
class ConnectFRM;
class ShutdownPeers;

class LogOffQuit : public QObject {
    Q_OBJECT
public:
    struct Services {
        ConnectFRM& agent;
        const AgentLink& link;
        AgentSession& session;
        ShutdownPeers& peers;
        AgentEventPublisher& applications;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        foundation::Settings& settings;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        const cti::TabRenvoi& forwardings;
        const cti::Pabx& pabx;
        const foundation::Durations& durations;
    };

    explicit LogOffQuit(Services services, QObject* parent = nullptr);

    void MnuDeconnexion_Click();
    void MnuQuitter_Click();

    void TimerDeconnect_Timer();
    void TimerQuit_Timer();
    bool TimerDeconnectActive() const { return m_timerDeconnect.isActive(); }
    bool TimerQuitActive() const { return m_timerQuit.isActive(); }

Q_SIGNALS:
    // The program is to end now: main connects it to the application's quit.
    void programEndRequested();

private:
    void forwardForAbsence(bool quitting);
    void showDisconnected();

    Services m_s;
    QTimer m_timerDeconnect;
    QTimer m_timerQuit;
};

} // namespace dalvora::agent
