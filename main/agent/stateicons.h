#pragma once
// ImgEtat_Click: a click on one of the status bar's state icons asks the CTI server for a
// pause, a pause with a reason, a wrap-up or its end, or a return to ready, and logs the
// agent in from the disconnected state. The shown state changes only when the server's
// answer comes back through the agent state; meanwhile the requested icon blinks.
#include <QObject>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class SocketHolder;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::cti {
class Pabx;
class TabRenvoi;
} // namespace dalvora::cti

namespace dalvora::agent {

class AcdOptions;
class AgentConnector;
class AgentLink;
class ConnectFRM;
class PauseReasons;
class StatusBarIcons;
class StatusBarLayout;

// Back to ready, the forwarding of the pause goes: on a PBX that forwards the whole set, the
// set's forwarding is cancelled when the agent paused forwarded and a set forwarding is
// configured; otherwise the station's immediate forwardings are cancelled.
void cancelPauseForwardingOnReady(const cti::Pabx& pabx, const AgentLink& link, const foundation::Settings& settings,
                                  foundation::ServerSender& sender, cti::TabRenvoi& forwardings);

class StateIconCommands : public QObject {
    Q_OBJECT
public:
    struct Services {
        ConnectFRM& agent;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        cti::TabRenvoi& forwardings;
        const cti::Pabx& pabx;
        const AgentLink& link;
        const AcdOptions& options;
        const PauseReasons& reasons;
        // The connect command; null while the agent window has none (ObjConnect).
        AgentConnector* connector;
    };

    StateIconCommands(Services services, StatusBarIcons& icons, const StatusBarLayout& layout,
                      QObject* parent = nullptr);

    void ImgEtat_Click(int index);

Q_SIGNALS:
    // The pause-reason picker is to be shown, centred on the pointer.
    void ListePauseRequested();

private:
    void clickPause(qint32 s);
    void clickMeeting(qint32 s);
    void clickWrapUp(qint32 s);
    void clickReady(qint32 s);
    // One of the direct requests, then a yield. False when the agent reached state
    // `request` during the yield: the request is granted and nothing should blink.
    bool request(int opcode, qint32 request);
    void sendReady31();

    Services m_s;
    StatusBarIcons& m_icons;
    const StatusBarLayout& m_layout;
};

} // namespace dalvora::agent
