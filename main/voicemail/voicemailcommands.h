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
    bool texte() const;
    // ObjSocket exists.
    bool lien() const;
    // False when no link object exists.
    bool envoyer(const Frame& trame) const;

    // The counts and lists of both folders again (text generation).
    void rafraichir() const;
    void demanderNbMessages(const QString& dossier) const;
    void jouer(const MessageRecord& message) const;
    void archiver(const MessageRecord& message) const;
    void supprimer(const MessageRecord& message) const;
    void rediriger(const MessageRecord& message, const QString& destination) const;
    void demanderListeAbonnes() const;
    void demanderConfiguration() const;
    void appelStudio() const;
    void finStudio() const;

    const QString& NAMEBV() const;

private:

    const foundation::SocketHolder& m_socket;
    const link::LinkFlags& m_flags;
    const foundation::AgentIdentity& m_identity;
};

} // namespace dalvora::voicemail
