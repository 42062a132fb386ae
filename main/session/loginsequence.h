#pragma once
// The login that runs on every successful connect of the CTI socket: after a pause in
// which a text-style server announces itself, it settles who the agent is (stored
// identity, first connection, identification window or an application's login data),
// selects the agent's per-user settings file and sends the login in the style in force.
// The server's answer arrives later as a message; only that moves the link to logged in.
#include <QObject>
#include <QString>
#include <optional>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
struct Durations;
struct StartupState;
} // namespace dalvora::foundation

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct LinkSession;

// The connection as the login uses it. Each call looks at the link as it is now: the
// connection window may go away while the login pumps events.
class LoginConnection {
public:
    virtual ~LoginConnection() = default;
    // The connection window exists and its socket is connected.
    virtual bool isConnected() const = 0;
    virtual QString LocalIP() const = 0;
    // Frames laid end to end, written to the socket in one send (the binary login).
    virtual void SendFrames(const QString& frames) = 0;
    // ObjSocket.SendSocket, when the connection object exists.
    virtual void SendSocket(int opcode, const QString& text) = 0;
    // Closes the socket and unloads the connection window.
    virtual void closeAndUnload() = 0;
};

// The identification window Utilisateur, shown modally. Empty when it was not validated
// (the program closed it, or an application's request replaced it).
struct IdentificationAnswer {
    QString NameBv;
    QString MotPasse;
    QString NumtelAgent;
    QString TxtLineName;
};

class IdentificationWindow {
public:
    virtual ~IdentificationWindow() = default;
    virtual std::optional<IdentificationAnswer> ask() = 0;
};

// The agent's database (call history).
class AgentDatabase {
public:
    virtual ~AgentDatabase() = default;
    // Opens the agent's database, creating it with its tables when missing.
    virtual void InitBaseDonnees() = 0;
    // The records of the history table; empty when the database does not open.
    virtual std::optional<qint64> countHistory() = 0;
};

class CrmLink {
public:
    virtual ~CrmLink() = default;
    virtual void InitAppliInformatique() = 0;
};

class LoginSequence : public QObject {
    Q_OBJECT
public:
    struct State {
        link::LinkFlags& flags;
        LinkSession& session;
        foundation::AgentIdentity& identity;
    };
    struct Services {
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Durations& durations;
        const foundation::StartupState& start;
        LoginConnection& connection;
        IdentificationWindow& identification;
    };
    // Either may be null: what would be asked of it is then skipped.
    struct Peers {
        AgentDatabase* database = nullptr;
        CrmLink* crm = nullptr;
    };

    LoginSequence(State state, Services services, Peers peers, QObject* parent = nullptr);

    // The connect event of the connection window's socket.
    void connected();

    // "V 19.6 - <computer name>"
    static QString versionAndStation();
    // One frame as it travels: the header counts the payload's bytes.
    static QString frame(int opcode, const QString& payload);

Q_SIGNALS:
    // The keypad window FormClavier is unloaded and loaded again (first connection).
    void keypadReloadRequested();
    // The history notice FormInfoHisto is shown, not modal.
    void historyNoticeRequested();

private:
    void firstConnection();
    void storedIdentity();
    void identificationWindow();
    void takeApplicationLogin(QString& nameBv, QString& code, QString& tel);
    bool adopt(const QString& nameBv, int place, bool newFileGetsTel);
    bool perUserFileExists(const QString& nameBv) const;
    QString extension(const QString& nameBv) const;
    QString loginFields(const QString& nameBv, const QString& tel, const QString& code) const;
    void login(const QString& nameBv, const QString& code, const QString& tel);
    void initAppliInformatique();
    void historyCheck();

    State m_state;
    Services m_services;
    Peers m_peers;
    QString m_versionAndStation;
};

} // namespace dalvora::session
