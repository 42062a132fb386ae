#pragma once
// DecoderEtatLigne: one line-status message (opcode 9996, "<x>|<code>|<f3>|<f4>|<f5>|") of
// the CTI server: the PBX model, the forwarding the PBX set or cancelled, do-not-disturb, and
// the Nortel line states. It keeps the forwarding slots, TypePABX and the do-not-disturb flag,
// shows or hides the call menu's entries and the dial pad's pictures, moves the agent to pause,
// wrap-up or ready, and tells the business applications and the Nortel status bar.
#include "cti/linestatusports.h"
#include "session/dispatchhandlers.h"

#include <QString>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class ServerSender;
class Settings;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link
namespace dalvora::session {
class ConnectionWindowSender;
class IdentificationWindow;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::cti {

class MenuModel;
class Pabx;
class TabRenvoi;

class LineStatusDecoder final : public session::LineStatusDecoder {
public:
    struct State {
        Pabx& pabx;
        TabRenvoi& forwardings;
        session::AgentProfile& profile;
        const link::LinkFlags& flags;
        session::LinkSession& session;
        foundation::AgentIdentity& identity;
    };
    struct Services {
        foundation::Settings& settings;
        foundation::ServerSender& sender;
        const foundation::Texts& texts;
        const foundation::Logs& logs;
        session::ConnectionWindowSender& window;
        session::IdentificationWindow& identification;
    };
    struct Peers {
        MenuModel& callNotificationMenu; // the call notification's menu (AppelForm)
        DialPadPictures& keypad;
        LineStatusAgent& agent;
        NortelStateDisplay& nortelBar;
        NortelApplicationEvents& applications;
        CallNotificationIcon& iconeAppel;
    };

    LineStatusDecoder(State state, Services services, Peers peers);

    void DecoderEtatLigne(QString& data) override;

private:
    void pabxModel(qint16 code);
    void noForwarding();
    void forwardingSet(int k, const QString& destination);
    void forwardingCancelled(int k);
    void doNotDisturbOn();
    void doNotDisturbOff();
    bool nortel(int code, QString& data);
    void lineNotInitialised();

    void administrativeOrPersonalPause();
    void makeAvailable();
    void showIfForwarding(const QString& name, bool flag);
    void showCancellation(const QString& label);
    void hideCancellation();

    State m_state;
    Services m_s;
    Peers m_peers;
};

} // namespace dalvora::cti
