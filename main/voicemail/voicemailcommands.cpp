#include "voicemailcommands.h"

#include "majboite.h"
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "link/linkflags.h"

namespace dalvora::voicemail {

bool VoiceMailCommands::texte() const { return m_flags.Flag_ProtocoleTexte(); }

bool VoiceMailCommands::lien() const { return m_socket.ObjSocket() != nullptr; }

const QString& VoiceMailCommands::NAMEBV() const { return m_identity.nameBv(); }

bool VoiceMailCommands::envoyer(const Frame& trame) const
{
    foundation::FrameSink* sink = m_socket.ObjSocket();
    if (!sink)
        return false;
    sink->SendSocket(trame.opcode, trame.payload);
    return true;
}

void VoiceMailCommands::rafraichir() const
{
    for (const Frame& t : texte::rafraichissement(NAMEBV()))
        envoyer(t);
}

void VoiceMailCommands::demanderNbMessages(const QString& dossier) const
{
    envoyer(texte::demanderNbMessages(NAMEBV(), dossier));
}

void VoiceMailCommands::jouer(const MessageRecord& m) const
{
    envoyer(texte() ? texte::jouerMessage(NAMEBV(), m.DossierMessage, m.IdMessage) : binaire::jouerMessage(m.IdMessage));
}

void VoiceMailCommands::archiver(const MessageRecord& m) const
{
    if (!texte()) {
        envoyer(binaire::archiverMessage(m.IdMessage));
        return;
    }
    envoyer(texte::archiverMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    rafraichir();
}

void VoiceMailCommands::supprimer(const MessageRecord& m) const
{
    if (!texte()) {
        envoyer(binaire::supprimerMessage(m.IdMessage));
        return;
    }
    envoyer(texte::supprimerMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    rafraichir();
}

void VoiceMailCommands::rediriger(const MessageRecord& m, const QString& destination) const
{
    envoyer(texte() ? texte::redirigerMessage(NAMEBV(), m.DossierMessage, m.IdMessage, destination)
                    : binaire::redirigerMessage(m.IdMessage, destination));
}

void VoiceMailCommands::demanderListeAbonnes() const
{
    envoyer(texte() ? texte::demanderListeAbonnes(NAMEBV()) : binaire::demanderListeAbonnes());
}

void VoiceMailCommands::demanderConfiguration() const
{
    envoyer(texte() ? texte::demanderConfiguration(NAMEBV()) : binaire::demanderConfiguration());
}

void VoiceMailCommands::appelStudio() const { envoyer(binaire::appelStudio()); }

void VoiceMailCommands::finStudio() const { envoyer(binaire::finStudio()); }

} // namespace dalvora::voicemail
