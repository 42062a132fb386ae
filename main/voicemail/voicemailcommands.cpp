/*
 * Picks the text or binary form of a command from the flag at the moment of the call, and hands
 * the frame to the link. Every send passes through transmit(), which looks the link up afresh each
 * time, so the class holds no state of its own beyond its references.
 */
#include "voicemailcommands.h"

#include "majboite.h"
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "link/linkflags.h"

namespace dalvora::voicemail {

bool VoiceMailCommands::textProtocol() const { return m_flags.Flag_ProtocoleTexte(); }

bool VoiceMailCommands::linked() const { return m_socket.ObjSocket() != nullptr; }

quint64 VoiceMailCommands::connection() const { return m_socket.connectionNumber(); }

const QString& VoiceMailCommands::NAMEBV() const { return m_identity.nameBv(); }

bool VoiceMailCommands::transmit(const Frame& frame) const
{
    // The pointer is fetched once, so the test and the send use the same object. True means the
    // frame was handed over, not that the server received it.
    foundation::FrameSink* sink = m_socket.ObjSocket();
    if (!sink)
        return false;
    sink->SendSocket(frame.opcode, frame.payload);
    return true;
}

void VoiceMailCommands::refreshList() const
{
    // Before :: the compiler looks up namespaces and types only, so textProtocol::refresh names
    // the namespace although a method has the same name.
    for (const Frame& t : textProtocol::refresh(NAMEBV()))
        transmit(t);
}

void VoiceMailCommands::requestMessageCount(const QString& folder) const
{
    transmit(textProtocol::requestMessageCount(NAMEBV(), folder));
}

void VoiceMailCommands::play(const MessageRecord& m) const
{
    transmit(textProtocol() ? textProtocol::playMessage(NAMEBV(), m.DossierMessage, m.IdMessage) : binary::playMessage(m.IdMessage));
}

void VoiceMailCommands::archive(const MessageRecord& m) const
{
    // The binary form ends after one frame. The text form must send its command first, so that the
    // refresh asks for the folders as they stand after the move; remove() works the same way.
    if (!textProtocol()) {
        transmit(binary::archiveMessage(m.IdMessage));
        return;
    }
    transmit(textProtocol::archiveMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    refreshList();
}

void VoiceMailCommands::remove(const MessageRecord& m) const
{
    if (!textProtocol()) {
        transmit(binary::deleteMessage(m.IdMessage));
        return;
    }
    transmit(textProtocol::deleteMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    refreshList();
}

void VoiceMailCommands::redirect(const MessageRecord& m, const QString& destination) const
{
    // Unlike archive() and remove(), no refresh follows in either generation.
    transmit(textProtocol() ? textProtocol::redirectMessage(NAMEBV(), m.DossierMessage, m.IdMessage, destination)
                    : binary::redirectMessage(m.IdMessage, destination));
}

void VoiceMailCommands::requestSubscriberList() const
{
    transmit(textProtocol() ? textProtocol::requestSubscriberList(NAMEBV()) : binary::requestSubscriberList());
}

void VoiceMailCommands::requestConfiguration() const
{
    transmit(textProtocol() ? textProtocol::requestConfiguration(NAMEBV()) : binary::requestConfiguration());
}

// The studio call and its end go out as binary frames whatever the protocol flag says.
void VoiceMailCommands::callStudio() const { transmit(binary::callStudio()); }

void VoiceMailCommands::endStudio() const { transmit(binary::endStudio()); }

} // namespace dalvora::voicemail
