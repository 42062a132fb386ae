#pragma once
// The server's messages that open and close the agent's working sessions: the ACD session
// (500 start, 501 stop, 507 out of the ACD), the application-CSTA session (508), the Nortel
// TAPI session (521) and the automatic log-off notice (520).
#include "dispatchhandlers.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
class SocketHolder;
} // namespace dalvora::foundation

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct AgentProfile;
struct LinkSession;
class AgentStateOwner;
class CallSide;
class ConnectionWindowSender;
class IdentificationWindow;
class InactivityTimer;
class QualificationCodes;
class SoftphoneSide;
class SupervisionBoard;
class WrapUpOptions;

class AcdSessionMessages : public QObject, public BinaryMessageHandler {
    Q_OBJECT
public:
    struct State {
        link::LinkFlags& flags;
        LinkSession& session;
        const AgentProfile& profile;
        foundation::AgentIdentity& identity;
        QualificationCodes& qualifications;
    };
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::SocketHolder& socket;   // the link object
        ConnectionWindowSender& window;           // the connection window
        IdentificationWindow& identification;
        AgentStateOwner& agent;
    };
    // Any of these may be null: what would be asked of it is then skipped.
    struct Peers {
        CallSide* calls = nullptr;
        const SoftphoneSide* softphone = nullptr;
        WrapUpOptions* wrapUp = nullptr;
        SupervisionBoard* supervision = nullptr;
        InactivityTimer* inactivity = nullptr;
    };

    AcdSessionMessages(State state, Services services, Peers peers, QObject* parent = nullptr);

    void reception(int Opcode, QString& StrData) override;

    bool InitSupVYL() const { return m_initSupVyl; }
    qint32 Time_Inactivite() const { return m_timeInactivite; }

Q_SIGNALS:
    // FeuVertIco of the agent window gets the green light (icon resource 17).
    void cstaLinkUp();
    // FrmDelogAuto is created when needed and shown, not modal.
    void autoLogoffNoticeRequested();

private:
    void acdStart(QString& StrData);     // 500
    void cstaStop();                     // 501
    void acdNotReady();                  // 507
    void applicationStart();             // 508
    void nortelStart();                  // 521
    void forwardingPause();
    void supervision();
    void linkObject(int opcode, const QString& text);
    void initTableCom();

    State m_state;
    Services m_services;
    Peers m_peers;
    bool m_initSupVyl = false;
    qint32 m_timeInactivite = 0;
};

} // namespace dalvora::session
