#pragma once
// The server's messages that accept the login and steer the link as a whole: opcode 3
// (login accepted, with the agent's profile) and its text twin Acceptation_cnx ("cnx_ok"), 2 (a text for the user), 5, 8 (start of the
// web-services link), 9 (echo), 15 (end of the CTI session) and 23 (supervision menu).
// Windows follow these through the signals.
#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>

namespace dalvora::foundation {
class AcdTable;
class AgentIdentity;
class Logs;
class Settings;
class SocketHolder;
class Texts;
class TimeOfDaySetter;
} // namespace dalvora::foundation

namespace dalvora::link {
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

struct AgentProfile;
struct LinkSession;

// The connection window FrmWinsock as the dispatcher reaches it, while it exists.
class ConnectionWindowAccess {
public:
    virtual ~ConnectionWindowAccess() = default;
    // EtatConnection; false when no connection window exists.
    virtual bool setEtatConnection(int state) = 0;
    // LocalIP of its socket; empty when none.
    virtual QString LocalIP() const = 0;
};

// NomAbonne of every subscriber of TabAbonnes whose BoiteAbonne is the mailbox, in order.
class SubscriberNames {
public:
    virtual ~SubscriberNames() = default;
    virtual QStringList namesOfMailbox(const QString& mailboxNumber) const = 0;
};

class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    // Application event 13.
    virtual void EnvoyerEvtLogonAgent(const QString& name, const QString& mailbox, const QString& extension) = 0;
    virtual void ConnecterWebService() = 0;
};

// ConnectFRM.MnuDeconnexion_Click: the agent's disconnection.
class AgentDisconnection {
public:
    virtual ~AgentDisconnection() = default;
    virtual void MnuDeconnexion_Click() = 0;
};

// A modal information box (information icon, OK); returns when the user closed it, a wait of
// the caller's named by site.
class InformationBox {
public:
    virtual ~InformationBox() = default;
    virtual void information(const platform::WaitSite& site, const QString& text, const QString& title) = 0;
};

class LoginAcceptance : public QObject {
    Q_OBJECT
public:
    struct State {
        link::LinkFlags& flags;
        LinkSession& session;
        AgentProfile& profile;
        foundation::AcdTable& TabACD;
        const foundation::AgentIdentity& identity;
    };
    struct Services {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::SocketHolder& socket;
        ConnectionWindowAccess& window;
        foundation::TimeOfDaySetter& clock;
        InformationBox& box;
    };
    // Any of these may be null: what would be asked of it is then skipped.
    struct Peers {
        const SubscriberNames* subscribers = nullptr;
        ApplicationEvents* application = nullptr;
        AgentDisconnection* agent = nullptr;
    };

    LoginAcceptance(State state, Services services, Peers peers, QObject* parent = nullptr);

    void OPWS_Accepte(QString& StrData);      // 3
    // "cnx_ok": StrData is the profile's key/value pairs that follow the keyword.
    void Acceptation_cnx(QString& StrData);
    // Tel read again from the agent's file; NomAgent from every subscriber of the agent's
    // mailbox, each published as application event 13.
    void nameAgent();
    void OPWS_Info(const QString& StrData);   // 2
    void OPWS_ClientEXCHANGE();               // 5
    void startWebService();                   // 8
    void Echo();                              // 9
    void endCtiSession();                     // 15
    void MenuSupervision(QString& StrData);   // 23

Q_SIGNALS:
    // MnuSupervision of the agent tray window shown or hidden.
    void supervisionMenuVisible(bool visible);
    // The supervision tray window SupVylSystray is to be loaded.
    void supervisionTrayRequested();
    // CopyCodeClient of the current call window follows Flag_Vorka.
    void copyCodeClientVisible(bool visible);
    // FormInfo shows this text in InfoCommentaire.
    void infoRequested(const QString& text);
    // MnuMessage of the voice-mail tray window is hidden.
    void messageMenuHidden();
    // Fiche_AssetManager("open"): the asset-management card opens.
    void assetCardRequested();

private:
    void reply(int opcode, const QString& text);
    // The steps both acceptances share: the session's flags and the ACD table emptied, the
    // next login an ordinary one; then the link logged in; then the profile's defaults.
    void resetSession();
    void markLoggedIn();
    void resetProfile();
    void applyProfileKey(const QString& key, const QString& value);
    void readProfile(QString& StrData);
    bool numericIsOne(const QString& field, const char* name);
    void setClock(const QString& field);

    State m_state;
    Services m_services;
    Peers m_peers;
    // The notices of opcode 2 waiting for the open one to be closed.
    std::deque<QString> m_infos;
    bool m_infoShown = false;
};

} // namespace dalvora::session
