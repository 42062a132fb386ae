#pragma once
// The mailbox's nine greetings: the choice of the active one (AccueilSelectForm), stored on
// the server, and the greeting window (AccueilForm), which opens a studio session of its own
// to play and record any of them on the handset and keeps the names of greetings 3 to 9 in
// the agent's settings.
#include "studiopeers.h"

#include <QObject>
#include <QTimer>
#include <array>

namespace dalvora::foundation {
class Settings;
class Texts;
class UserQuestions;
class VoiceMailWatch;
struct Durations;
} // namespace dalvora::foundation
namespace dalvora::link { class LinkFlags; }

namespace dalvora::voicemail {

class BoiteMessage;
class VoiceMailCommands;
class AgentConnection;
class StudioDialogs;
class MajBoite;
class ExtensionForwards;
class Studio;
struct SessionBV;

class Greetings : public QObject, public GreetingView {
    Q_OBJECT
public:
    struct Services {
        SessionBV& session;
        const VoiceMailCommands& commandSet;
        MajBoite& tables;
        const foundation::Settings& settings;
        const foundation::Texts& texts;
        foundation::UserQuestions& questions;
        const foundation::Durations& durations;
        foundation::VoiceMailWatch& watch;
        const ExtensionForwards& forwardings;
        AgentConnection& connection;
        const link::LinkFlags& flags;
        StudioClient& client;
        BoiteMessage& mailboxNumber;
        Studio& studio;
        StudioDialogs& dialogs;
    };
    static constexpr int kCount = 9;

    explicit Greetings(Services s, QObject* parent = nullptr);

    // The names of greetings 1 to 9 as the windows show them; the defaults are written on
    // first use.
    std::array<QString, kCount + 1> names();
    // Caption of the choice's option button i.
    QString choiceLabel(int i);
    // The button of ConfigBV field 7, or 1 when that field is no greeting number.
    int activeGreeting() const;
    // AccueilSelectForm's OK with the selected number, 0 when none.
    void choose(int numberValue);

    // AccueilForm: opened from the message menu, or shown again when it is open.
    void openWindow();
    bool isOpen() const override { return m_loaded; }
    bool visible() const { return m_visible; }
    bool active() const { return m_active; }
    // CdePlay, CdeRecord and their labels.
    bool buttonsVisible() const { return m_commands; }
    const QString& nameText(int i) const { return m_names.at(std::size_t(i)); }
    void setName(int i, const QString& nameText);
    int numberValue() const override { return m_number; }
    void setNumber(int numberValue);

    void CdePlay();
    void CdeRecord();
    // OK: the session ends and the window closes.
    void CdeOk();
    void setVisible(bool visible) override;
    void setEnabled(bool enabled) override;
    void closeWindow() override;
    // The session answered, or the set rang while the studio dialog was open.
    void showButtons();

Q_SIGNALS:
    void changed();
    // The keypad window, which holds the forwarding controls, shown at this window's place.
    void keypadRequested();

private:
    void defaultValues();
    void PreparerSessionAccueil();
    // The forwarding refusals; true when one applied.
    bool blockedByForwarding(int internalText, bool continuation, int title);
    void timerAccueil();
    void timeConnect();

    Services m_s;
    QTimer m_timerAccueil;
    QTimer m_timeConnect;
    bool m_loaded = false;
    bool m_visible = false;
    bool m_active = true;
    bool m_commands = false;
    int m_number = 1;
    std::array<QString, kCount + 1> m_names;
};

} // namespace dalvora::voicemail
