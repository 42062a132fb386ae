#pragma once
// The server's mailbox messages of the binary generation: the settings (201), the settings
// window (205), the subscriber list (207), the hidden subscribers (209), the secretary (211,
// kept in the agent's profile)
// and the subscribers' numbers (213).
#include "session/dispatchhandlers.h"

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
} // namespace dalvora::foundation
namespace dalvora::session { struct AgentProfile; }

namespace dalvora::voicemail {

class VoiceMailCommands;
class AgentLogonEvent;
class MessageIndicator;
class VoiceMailWindows;
class MajBoite;
class PauseReasonsView;

class MailboxMessages final : public session::BinaryMessageHandler {
public:
    struct Services {
        MajBoite& tables;
        const VoiceMailCommands& commandSet;
        session::AgentProfile& profile;
        const foundation::AgentIdentity& identity;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        AgentLogonEvent& events;
        VoiceMailWindows& windowGroup;
        PauseReasonsView& pauseReasons;
    };
    explicit MailboxMessages(Services s) : m_s(s) {}

    void reception(int Opcode, QString& StrData) override;

    // Reads the agent's extension again and publishes event 13 when the record is the
    // agent's own; the name is the one the record gives the agent.
    static void agentFound(const Services& s, const QString& nameText);

private:
    void configuration(const QString& data);
    void subscriberList(const QString& data);
    void hiddenSubscribers(QString data);
    void secretary(const QString& data);
    void subscriberNumbers(QString data);

    Services m_s;
};

} // namespace dalvora::voicemail
