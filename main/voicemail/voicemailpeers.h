#pragma once
// main/voicemail is the voice-mail subsystem: the subscriber, message and settings tables
// (MajBoite), the voice-mail protocol in both generations (frames.h, VoiceMailCommands), the
// mailbox window (BoiteMessage), the settings, call-out and code dialogs (MailboxSettings),
// the message window and its notice (MessageWindow), the mailbox choice (ChoixBv), the studio
// session and its dialogs (Studio, StudioDialogs), the greetings (Greetings) and the mail
// client's automation class (ApiExch, on the bus as ApiExchBus). windows/ holds their thin
// views. Only main/app builds and wires these classes; no other subsystem includes them. What
// they ask of the rest of the program are the interfaces below and in studiopeers.h, which
// main/app implements and gives each class at construction.
#include <QString>
#include <optional>

namespace dalvora::voicemail {

// Application event 13: the agent's own record arrived in the subscriber list.
class AgentLogonEvent {
public:
    virtual ~AgentLogonEvent() = default;
    virtual void EnvoyerEvtLogonAgent(const QString& nameText, const QString& mailboxNumber, const QString& station) = 0;
};

// MessageFrm, the message window with the message-waiting indication.
class MessageIndicator {
public:
    virtual ~MessageIndicator() = default;
    // ObjMessage holds the window.
    virtual bool isLoaded() const = 0;
    virtual void load() = 0;
    virtual void setScreenActif(bool active) = 0;
    virtual void setMessageActif(int count) = 0;
};

// The studio's play and record windows and the mailbox settings windows.
class VoiceMailWindows {
public:
    virtual ~VoiceMailWindows() = default;
    // ObjPlayAccueil unloaded and forgotten.
    virtual void closePlayback() = 0;
    // RecordAccueil unloaded.
    virtual void closeGreetingRecording() = 0;
    // The settings arrived (opcode 205, or the text reply): the wait window closes and the
    // settings window opens, with the call-out window too when callsToo.
    virtual void showSettings(bool callsToo) = 0;
};

// NbMotifsPause of the agent's pause reasons.
class PauseReasonsView {
public:
    virtual ~PauseReasonsView() = default;
    virtual void clearNbMotifsPause() = 0;
};

} // namespace dalvora::voicemail

namespace dalvora::voicemail {

// PlayAccueilFrm, the play window of the studio, and SendFrm, its send dialog.
class StudioWindows {
public:
    virtual ~StudioWindows() = default;
    // Shown, not modal; comments set only when given.
    virtual void showPlayback(const std::optional<QString>& comments) = 0;
    // SendFrm loaded for that recipient; false when no send dialog could open.
    virtual bool openSend(const QString& recipient) = 0;
};

// The forwarding state of the agent's set.
class ExtensionForwards {
public:
    virtual ~ExtensionForwards() = default;
    virtual bool EstRenvoiInterneActif() const = 0;
    virtual bool Flag_RenvoiAdministratif() const = 0;
};

// AttenteConnexion of the main window: the studio call was not set up in time.
class StudioTimer {
public:
    virtual ~StudioTimer() = default;
    virtual void startAttenteConnexion() = 0;
};

// ChoixBv shown modally: the chosen mailbox, or empty when the agent cancelled.
class MailboxChoice {
public:
    virtual ~MailboxChoice() = default;
    virtual QString choose(const QString& excluded) = 0;
    // The window that opened the choice unloads: the open choice ends as the agent's cancel ends
    // it, and a refresh under way stops waiting and shows nothing more; false when none is open.
    virtual bool cancel() = 0;
};

} // namespace dalvora::voicemail
