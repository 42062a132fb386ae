#pragma once
// EtablirConnexion: brings the agent's session up. Outside demonstration mode it opens the
// link to the CTI server, waits in a nested event loop (the log-in runs inside it) until
// the server has accepted or refused the agent or the link is gone, and then finishes the
// set-up that depends on the acceptance. In demonstration mode it connects nothing and
// sets up a simulated session.
#include <QObject>
#include <QString>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::cti { class Pabx; }

namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link
namespace dalvora::session {
class AgentDatabase;
class ApplicationEvents;
class CrmLink;
class IdentificationWindow;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::agent {

class ConnectFRM;
class SessionWindows;
class SubscriberListState;

class ConnectionSequence : public QObject {
    Q_OBJECT
public:
    struct State {
        link::CtiLink& link;            // ObjSocket and the link's flags
        session::LinkSession& session;  // Flag_LoginOCX, LineName
        session::AgentProfile& profile; // Niveau_Configuration
        foundation::AgentIdentity& identity;
        cti::Pabx& pabx;
        ConnectFRM& agent;
    };
    struct Services {
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        session::IdentificationWindow& identification; // the Nortel demonstration asks who logs in
    };
    // Any of these may be null: what would be asked of it is then skipped.
    struct Peers {
        SessionWindows* windows = nullptr;
        const SubscriberListState* subscribers = nullptr;
        session::AgentDatabase* database = nullptr;
        session::CrmLink* crm = nullptr;
        session::ApplicationEvents* application = nullptr;
    };

    ConnectionSequence(State state, Services services, Peers peers, QObject* parent = nullptr);

    // True when the session is up: the server accepted the agent, or the demonstration
    // set-up ran. False when a link object already existed, the link failed, the server
    // refused or dropped the log-in, or a business application asked for the log-in.
    bool EtablirConnexion();

    // Demonstration mode: "Oui" in the registry value Demo or the station file's.
    bool demonstrationMode() const;
    // AffAttente: the queue windows are shown; recomputed at the end of each session set-up.
    bool AffAttente() const { return m_affAttente; }
    // The configuration dialog's queue-window option, confirmed.
    void setAffAttente(bool on) { m_affAttente = on; }

private:
    bool connectToServer();
    void waitForServer();
    QString failureMessage() const;
    void finishAcceptedConnection();
    void demonstration();
    void identificationNortel();
    void simulatedSession();
    QString agentFile(const QString& nameBv) const;
    void finishCommon();

    State m_state;
    Services m_services;
    Peers m_peers;
    bool m_affAttente = false;
};

} // namespace dalvora::agent
