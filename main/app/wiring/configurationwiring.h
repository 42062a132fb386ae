#pragma once
// ObjConfigVYL: the configuration dialog while it is loaded. The agent menu's configuration
// entry opens it (or shows the one already loaded); the link window's unload and the dialog's
// own OK and Cancel let it go. It reaches the agent's profile and log-in commands, the queue
// displays, the about box and the CRM link.
#include "foundation/configvyl.h"
#include "foundation/windows/configvylwindow.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace dalvora::platform { class Sound; }
namespace dalvora::agent {
class AgentConnector;
class ConnectionSequence;
class LogOffQuit;
class TrayCallback;
} // namespace dalvora::agent
namespace dalvora::link {
class CtiLink;
} // namespace dalvora::link
namespace dalvora::session {
class AcdGroupMessages;
struct AgentProfile;
} // namespace dalvora::session
namespace dalvora::queues {
class QueueFilter;
class QueueWindowTable;
} // namespace dalvora::queues

namespace dalvora::integrations { class CrmApplicationLink; }

namespace dalvora::app {

class AboutBoxOwner;

class ConfigurationOwner final : public QObject, private foundation::ConfigPeers, private foundation::CrmLinkControl {
    Q_OBJECT
public:
    struct Services {
        foundation::Settings& settings;
        const foundation::Logs& logs;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::AgentIdentity& identity;
        const foundation::Durations& durations;
        platform::Sound& sound;
    };
    struct Program {
        const session::AgentProfile& profile;
        link::CtiLink& link; // its flags, and the connection windows whose unload closes the dialog
        const session::AcdGroupMessages& groups; // Flag_AttenteACD
        agent::ConnectionSequence& connection; // AffAttente
        queues::QueueWindowTable& queueWindows;
        queues::QueueFilter& filter;
        QWidget& filterWindow;
        agent::LogOffQuit& logOff;
        agent::AgentConnector& connector;
        agent::TrayCallback& tray;
        AboutBoxOwner& about;
        integrations::CrmApplicationLink& crm;
    };

    ConfigurationOwner(Services services, Program program, QObject* parent = nullptr);
    ~ConfigurationOwner() override;

    // The menu's timer: a new dialog loaded, or the loaded one shown again.
    void open();
    // The dialog goes: hidden at once, its objects released once no handler of theirs runs.
    void unload();

    foundation::ConfigVYL* logic() const { return m_logic; }
    foundation::ConfigVylWindow* window() const { return m_window; }

private:
    qint16 Niveau_Configuration() const override;
    bool Flag_Supervision() const override;
    bool Flag_Binaire5() const override;
    bool Flag_InitConnexion() const override;
    bool Flag_AttenteACD() const override;
    void setAffAttente(bool on) override;
    std::uint64_t connection() const override;
    void MnuDeconnexion_Click() override;
    void MnuConnexion_Click() override;
    void showAbout() override;
    void showQueueFilter() override;
    void setAppliInformatique(qint32 kind) override;
    void InitAppliInformatique() override;
    void CloseContactsOutLook() override;
    void release();

    Services m_s;
    Program m_p;
    foundation::WavFileDialog m_wavDialog;
    QPointer<foundation::ConfigVYL> m_logic;
    QPointer<foundation::ConfigVylWindow> m_window;
    bool m_unloadPending = false;
};

} // namespace dalvora::app
