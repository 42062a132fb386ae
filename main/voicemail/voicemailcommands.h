#pragma once
// The voice-mail commands the windows and the dispatch handlers send, each in the generation
// the server announced. With no link object nothing is sent: no queue, no retry.
#include "frames.h"

namespace dalvora::foundation {
class AgentIdentity;
class SocketHolder;
} // namespace dalvora::foundation
namespace dalvora::link { class LinkFlags; }

namespace dalvora::voicemail {

struct MessageRecord;

class VoiceMailCommands {
public:
    VoiceMailCommands(const foundation::SocketHolder& socket, const link::LinkFlags& flags,
                        const foundation::AgentIdentity& identity)
        : m_socket(socket), m_flags(flags), m_identity(identity)
    {
    }

    // Flag_ProtocoleTexte.
    bool textProtocol() const;
    // ObjSocket exists.
    bool linked() const;
    // False when no link object exists.
    bool transmit(const Frame& frame) const;
    // The link's connection now: a command decided across a wait goes out only on the one it
    // was decided on.
    quint64 connection() const;

    // The counts and lists of both folders again (text generation).
    void refreshList() const;
    void requestMessageCount(const QString& folder) const;
    void play(const MessageRecord& message) const;
    void archive(const MessageRecord& message) const;
    void remove(const MessageRecord& message) const;
    void redirect(const MessageRecord& message, const QString& destination) const;
    void requestSubscriberList() const;
    void requestConfiguration() const;
    void callStudio() const;
    void endStudio() const;

    const QString& NAMEBV() const;

private:

    const foundation::SocketHolder& m_socket;
    const link::LinkFlags& m_flags;
    const foundation::AgentIdentity& m_identity;
};

} // namespace dalvora::voicemail
