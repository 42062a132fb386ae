#pragma once
// The CTI link's state and close sequence as the agent, call and history subsystems reach
// them.
#include "agent/agentlink.h"
#include "cti/decoderports.h"
#include "cti/forwardingprofile.h"
#include "link/linkservices.h"
#include "session/loginacceptance.h"
#include "session/loginsequence.h"

#include <QObject>

namespace dalvora::foundation {
class DialerCard;
class UserQuestions;
} // namespace dalvora::foundation
namespace dalvora::history { class AgentDb; }
namespace dalvora::agent { class ConnectFRM; }
namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link
namespace dalvora::session {
class AgentStateMessages;
class CtiLinkAccess;
class QualificationCodes;
struct AgentProfile;
struct LinkSession;
} // namespace dalvora::session

namespace dalvora::app {

class IdentificationWindowOwner;

// The link's flags, the agent's profile and the session, read by the agent window, the
// forwarding table and the decoder.
class LinkProfileView final : public agent::AgentLink, public cti::ForwardingProfile, public cti::AgentRights {
public:
    LinkProfileView(link::CtiLink& link, session::CtiLinkAccess& access, session::AgentProfile& profile,
                    session::LinkSession& session)
        : m_link(link), m_access(access), m_profile(profile), m_session(session)
    {
    }
    // The ACD state messages, built on the agent window, are wired once after it.
    void setStateMessages(const session::AgentStateMessages& states) { m_states = &states; }
    // The qualification lists, kept by the call features built after it.
    void setQualifications(const session::QualificationCodes& codes) { m_qualifications = &codes; }
    bool FlagInitConnexion() const override;
    bool FlagConnexionOK() const override;
    bool FlagStat() const override;
    bool FlagRenvPause() const override;
    QString NomAppelant() const override;
    QString InfoTacheACD() const override;
    QString NumeroMessagerie() const override;
    void ClearEtatACDPrecedent() override;
    void CloseLinkWindow() override;
    bool FlagRenvoi() const override;
    bool Flag_Enr() const override;
    bool NbQualifIN() const override;
    bool NbQualifOUT() const override;
    bool Flag_AnnuaireVisible() const override;
    bool Flag_ProtocoleTexte() const override;
    void clearLigneEcoute() override;

private:
    link::CtiLink& m_link;
    session::CtiLinkAccess& m_access;
    session::AgentProfile& m_profile;
    session::LinkSession& m_session;
    const session::AgentStateMessages* m_states = nullptr;
    const session::QualificationCodes* m_qualifications = nullptr;
};

// The link close as the foundation's dialler card and the agent window show it; the agent
// window is built on the link, so it follows disconnectedShown.
class LinkCloseNotices final : public QObject, public link::LinkCloseObserver {
    Q_OBJECT
public:
    explicit LinkCloseNotices(foundation::DialerCard& card, QObject* parent = nullptr) : QObject(parent), m_card(card) {}
    // The identification window's owner is built on the link, so it is handed over after it.
    void setIdentificationWindow(IdentificationWindowOwner& owner) { m_identification = &owner; }
    void unloadLinkWindows() override;
    void unloadSoftphone() override;
    void FermerWebService() override;
    void showLostLink() override;
    void FermerFicheAutoAcd() override;
    void showDisconnected(const QString& tooltip) override;
    void unloadVoiceMailSession() override;
    void unloadSessionWindows() override;
    bool closeIdentificationWindow() override;

Q_SIGNALS:
    // The link to the CTI server closed: the web-services gateway link closes for good.
    void webServiceClosing();
    void disconnectedShown(const QString& tooltip);
    // The supervision board goes with the link.
    void sessionWindowsUnloadRequested();
    // The connection window's unload takes the voice-mail windows down.
    void voiceMailWindowsUnloaded();
    // The studio session's progress dialog (ObjAppelPoste) goes, before the link object.
    void voiceMailSessionUnloadRequested();
    // FrmCloseSocket is to show: nobody asked for the disconnection.
    void lostLinkShown();
    // The softphone window unloads with the link.
    void softphoneUnloadRequested();

private:
    foundation::DialerCard& m_card;
    IdentificationWindowOwner* m_identification = nullptr;
};

// The logged-off tray icon with this tooltip; connect enabled, log-off, ready, pause and
// meeting disabled, the other entries as they were.
void showAgentDisconnected(agent::ConnectFRM& window, const QString& tooltip);

// The server's information texts in the foundation's message box.
class MessageInformationBox final : public session::InformationBox {
public:
    explicit MessageInformationBox(foundation::UserQuestions& questions) : m_questions(questions) {}
    void information(const platform::WaitSite& site, const QString& text, const QString& title) override;

private:
    foundation::UserQuestions& m_questions;
};

// The call history database as the login opens it.
class AgentDatabaseAccess final : public session::AgentDatabase {
public:
    explicit AgentDatabaseAccess(history::AgentDb& db) : m_db(db) {}
    void InitBaseDonnees() override;
    std::optional<qint64> countHistory() override;

private:
    history::AgentDb& m_db;
};

} // namespace dalvora::app
