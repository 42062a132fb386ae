#pragma once
// The text style's keywords of the connection: "V7" (the server speaks the text style), the
// three answers to the login ("cnx_ok", "cnx_refused", "cnx_warning"), "csta",
// "serveur_info", "zor_version", "liste_acd" and the feature rights of "config_vyl". The
// subscriber lists and the mailbox settings of "config_vyl" are the voice mail's family.
#include "keyworddispatcher.h"

#include <QObject>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class ServerSend;
class Settings;
class SocketHolder;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::link {
class CtiLink;
class LinkFlags;
} // namespace dalvora::link

namespace dalvora::session {

class LoginAcceptance;
struct LinkSession;

// The connection window's WinsockClose = 1: the close sequence, after which the link is in
// state 1; nothing when no connection window exists.
class LinkCloser {
public:
    virtual ~LinkCloser() = default;
    virtual void WinsockClose() = 0;
};

// WinsockClose on the connection window of the live link.
class CtiLinkCloser final : public LinkCloser {
public:
    explicit CtiLinkCloser(link::CtiLink& link) : m_link(link) {}
    void WinsockClose() override;

private:
    link::CtiLink& m_link;
};

class ConnectionKeywords final : public QObject, public KeywordFamily {
    Q_OBJECT
public:
    struct State {
        link::LinkFlags& flags;
        LinkSession& session;
        const foundation::AgentIdentity& identity;
    };
    struct Services {
        LoginAcceptance& acceptance;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::SocketHolder& socket;
        foundation::ServerSend& sender; // Flag_9993
        LinkCloser& closer;
    };
    // Null: what would be asked of it is skipped.
    struct Peers {
        BinaryMessageHandler* sessions = nullptr; // opcode 508, which "csta" with "T" runs
    };

    ConnectionKeywords(State state, Services services, Peers peers, QObject* parent = nullptr)
        : QObject(parent), m_state(state), m_services(services), m_peers(peers)
    {
    }

    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

Q_SIGNALS:
    // The per-user setting Zoiper reads "Oui": the softphone window is to load.
    void softphoneRequested();
    // Cde_Unpark of the keypad follows Flag_FctPark.
    void unparkButtonVisible(bool visible);
    // The directory is offered or withdrawn: ImgAnnuaire of the keypad and MnuRépertoire of
    // the call menu.
    void directoryVisible(bool visible);

private:
    void connectionAccepted(QString& fields);
    void connectionRefused(QString& fields);
    void connectionWarning(QString& fields);
    void csta(QString& fields);
    void configVyl(QString& fields);
    // The program gives up the connection.
    void abandon();
    void send(int opcode, const QString& text);

    State m_state;
    Services m_services;
    Peers m_peers;
};

} // namespace dalvora::session
