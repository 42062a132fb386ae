#pragma once
// The agent tray icon's callback and the commands of its popup menu: the left button
// toggles the status bar, the right button prepares and shows the menu; the commands
// change the agent state, open windows and switch the language. Tray events are not
// re-entered: one that comes while another is handled is dropped.
#include <QObject>
#include <QString>
#include <QTimer>

namespace dalvora::foundation {
class Logs;
class ServerSender;
class Settings;
class SocketHolder;
class Texts;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class Pabx;
class TabCom;
class TabRenvoi;
} // namespace dalvora::cti

namespace dalvora::agent {

class AgentConnector;
class AgentLink;
class ConnectFRM;
class LogOffQuit;
class StatusBar;

// What the menu reads of the profile and the line beyond the agent link.
class AgentMenuProfile {
public:
    virtual ~AgentMenuProfile() = default;
    // Flag_Enr: the profile allows call recording.
    virtual bool FlagEnr() const = 0;
    // Flag_RenvoiAdministratif: do-not-disturb is active.
    virtual bool FlagRenvoiAdministratif() const = 0;
};

class TrayCallback : public QObject {
    Q_OBJECT
public:
    // The mouse messages of the tray icon that are handled.
    static constexpr int kLeftButtonUp = 514;
    static constexpr int kRightButtonUp = 517;

    struct Services {
        ConnectFRM& agent;
        StatusBar& bar;
        LogOffQuit& logOff;
        const AgentLink& link;
        const AgentMenuProfile& profile;
        const cti::TabCom& calls;
        const cti::Pabx& pabx;
        cti::TabRenvoi& forwardings;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        const foundation::Settings& settings;
        foundation::Texts& texts;
        const foundation::Logs& logs;
        foundation::UserQuestions& questions;
        const foundation::Durations& durations;
        // The connect command; null while none exists.
        AgentConnector* connector;
    };

    explicit TrayCallback(Services services, QObject* parent = nullptr);

    // A mouse message of the tray icon (514 left button up, 517 right button up).
    void TrayEvent(int message);
    int lastMessage() const { return m_lastMessage; }
    bool busy() const { return m_busy; }
    // Before the popup shows: the recorder entry only while a call is in communication.
    void PrepareMenu();

    // The menu command of that entry name (agent menu names).
    void MenuClick(const QString& name);

    void MnuPauseCafe_Click();
    void MnuPostTraitement_Click();
    void Mnudisponible_Click();
    // Language 1 to 5: stored in the station file, then switched.
    void ChooseLanguage(int lang);

Q_SIGNALS:
    // The popup menu is to be shown at the pointer; the handler may run a nested loop.
    void popupRequested();
    // The Nortel status bar is to be toggled instead of the standard one (PBX 106).
    void nortelBarToggleRequested();
    // Windows and commands of other subsystems that the menu opens.
    void configurationRequested();  // ConfigVYL, once the popup has closed (TimeConfig)
    void statisticsRequested();     // StatVYL
    void supervisionRequested();    // SupVyl, then opcode 21
    void acdGroupsRequested();      // FormListeACDAdmin
    void recordingRequested();      // FrmCommunication.Cde_Enregistreur_Click

private:
    void toggleBar();

    Services m_s;
    bool m_busy = false;
    int m_lastMessage = 0;
    QTimer m_timeConfig;
};

} // namespace dalvora::agent
