#pragma once
// ConfigVYL, the agent's configuration dialog, without its window: the CTI server, the
// agent's identity, what shows or plays on a call, the CRM link, the warnings and the queue
// displays. Opening fills the controls from the settings (a few rules write at once); OK
// checks the server and identity tabs, writes the station and per-user files, switches the
// per-user file on a new mailbox name and offers to reconnect when the identity or the server
// changed. The window edits `controls`, calls the handlers and follows `changed()`.
#include "foundation/checkstate.h"
#include "foundation/crmlinkchoice.h"
#include "foundation/queuedisplaychoice.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace dalvora::platform { class Sound; }

namespace dalvora::foundation {

class AgentIdentity;
class Logs;
class Settings;
class Texts;
class UserQuestions;
struct Durations;

// What the dialog reads and drives elsewhere in the program.
class ConfigPeers {
public:
    virtual ~ConfigPeers() = default;
    virtual qint16 Niveau_Configuration() const = 0;
    virtual bool Flag_Supervision() const = 0;
    virtual bool Flag_Binaire5() const = 0;
    virtual bool Flag_InitConnexion() const = 0;
    virtual bool Flag_AttenteACD() const = 0;
    // The program flag AffAttente; when on, the queue windows that hold calls show.
    virtual void setAffAttente(bool on) = 0;
    // The link's connection by identity: a number no later connection takes again, 0 while
    // none is up.
    virtual std::uint64_t connection() const = 0;
    // The agent window's log-off and log-in commands.
    virtual void MnuDeconnexion_Click() = 0;
    virtual void MnuConnexion_Click() = 0;
    virtual void showAbout() = 0;
    // The queue filter window, which calls queueFilterClosed() when it goes.
    virtual void showQueueFilter() = 0;
};

// The file-open dialog of the ring sound: the chosen file, nothing when cancelled.
class SoundFileChooser {
public:
    virtual ~SoundFileChooser() = default;
    virtual std::optional<QString> chooseWav(const QString& description) = 0;
};

// A text box's background.
enum class BoxColour { ButtonFace, White, LightGrey };

struct ConfigControls {
    using Check = CheckState;
    struct Box {
        QString text;
        bool enabled = true; // its label follows it
        BoxColour colour = BoxColour::White;
    };

    // Tab 0: the CTI server.
    QString NameServeur;
    QString NumSocket; // four digits
    Check CheckSynchroTime;
    // Tab 1: the identity.
    Box NumTelephone;
    Check CheckIdentification;
    Box NameBoite{{}, false, BoxColour::ButtonFace};
    Box MotPasse{{}, false, BoxColour::ButtonFace};
    Box ConfirmeMotPasse{{}, false, BoxColour::ButtonFace};
    QStringList ComboConnecttypeItems;
    int ComboConnecttype = -1;
    bool ComboConnecttypeEnabled = true; // with LabConnectPause
    // Tab 2: the display.
    Check chekFileAttente, CheckAffSdaAppele, CheckAffInfoSon, CheckAffSon, CheckAffCom, CheckJournalAppelant;
    Check CheckSon;
    QString FileWav;
    bool FileWavEnabled = false; // with CdeFileSon
    // Tab 4: the warnings.
    Check CheckAvertirMV, CheckAvertirJournalAppellant, CheckMasqueNumTel;

    std::array<bool, 6> tabAvailable{true, true, true, true, true, true};
    int tab = 0;
    bool enabled = true; // false while the queue filter is open
};

class ConfigVYL : public QObject {
    Q_OBJECT
public:
    static constexpr int kTabs = 6;
    static constexpr int kMaxTelephone = 8;
    static constexpr int kMaxCode = 5;
    // The default of the server button, and the port shown when none is stored or the stored
    // one does not fit: the port the link connects on then.
    static inline const QString kDefaultServer = QStringLiteral("CTI");
    static inline const QString kDefaultPort = QStringLiteral("4242");

    struct Services {
        Settings& settings;
        const Logs& logs;
        const Texts& texts;
        UserQuestions& questions;
        const AgentIdentity& identity; // NAMEBV: empty while no agent is logged in
        const Durations& durations;
        platform::Sound& sound;
        SoundFileChooser& chooser;
    };

    ConfigVYL(Services services, ConfigPeers& peers, CrmLinkControl& crm, QObject* parent = nullptr);

    ConfigControls controls;
    CrmLinkChoice crm;             // tab 3
    QueueDisplayChoice queues;     // tab 5

    // Text 1070, "V " and the version.
    QString caption() const;
    // The load: the controls filled from the settings, the window shown on tab 2, the tabs
    // the configuration level allows.
    void load();

    // The agent selects another tab: the checks of the tab left run; false when one failed,
    // the dialog then staying on that tab.
    bool TabConfig_Click(int tab);

    bool verification_serveur();
    bool verification_identification();
    bool verification_telephone();

    // OK: false when a check failed and nothing was written.
    bool CdeOk_Click();
    void CdeAnnuler_Click();
    void CdeDefautSocket_Click();
    void CdePropos_Click();
    // Cde_Appliquer: the dialog's place, in twips, becomes that of four other windows.
    void Cde_Appliquer_Click(QPoint twips);
    void CdeFiltre_Click();
    void queueFilterClosed();
    void CdeFileSon_Click();
    void CheckSon_Click();
    void CheckAvertirMV_Click();
    void CheckIdentification_Click();
    void MotPasse_Change();
    void ListeInterfaceInfo_Click(int position);
    void CdeDetails_Click();
    void CdeValiderUrl_Click();
    void CdeAnnulerUrl_Click();

    // A stored port as the four-digit box holds it; the link's default when none is stored.
    static QString portBoxText(const QString& stored);

    // A handler is running, maybe inside a message box or a wait: the dialog cannot go yet.
    bool running() const { return m_running > 0; }

Q_SIGNALS:
    void changed();
    void showRequested();
    void hideRequested();
    // The dialog goes: its owner lets the window and this object go.
    void unloadRequested();
    // The last running handler has returned.
    void idle();

private:
    // Marks a handler that may show a message box or wait, for the time it runs.
    class Running {
    public:
        explicit Running(ConfigVYL& d) : m_d(d) { ++m_d.m_running; }
        ~Running()
        {
            if (--m_d.m_running == 0)
                Q_EMIT m_d.idle();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        ConfigVYL& m_d;
    };

    bool ok();
    void loadDisplay();
    void loadWarnings();
    void loadServerAndIdentity();
    void applyConfigurationLevel();
    void writeLoggedInOptions();
    void switchAgentFile();
    bool reconnectionWanted(const QString& nameBv, const QString& code, const QString& server,
                            const QString& tel) const;
    void reconnect(std::uint64_t askedOn);
    void error(int text);
    void setBox(ConfigControls::Box& box, bool enabled, BoxColour colour);
    void readOptionToTick(const QString& key, CheckState& check);

    Services m_s;
    ConfigPeers& m_peers;
    int m_running = 0;
};

} // namespace dalvora::foundation
