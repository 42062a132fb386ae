/*
 * Turns voice-mail actions on a message or a mailbox into frames and sends them on the agent's
 * link. Where a command exists in two generations, texte() is asked at each call, so a changed
 * flag applies from the next command on. The builders in texte and binaire only make the frames;
 * they leave through envoyer().
 */
#include "commandesmessagerie.h"

#include "majboite.h"
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "link/linkflags.h"

namespace dalvora::voicemail {

bool CommandesMessagerie::texte() const { return m_flags.Flag_ProtocoleTexte(); }

bool CommandesMessagerie::lien() const { return m_socket.ObjSocket() != nullptr; }

const QString& CommandesMessagerie::NAMEBV() const { return m_identity.nameBv(); }

// The sink is fetched again for each frame. Without one the result is false, which the commands
// below ignore, so an action asked for while unlinked is dropped and not queued.
bool CommandesMessagerie::envoyer(const Trame& trame) const
{
    foundation::FrameSink* sink = m_socket.ObjSocket();
    if (!sink)
        return false;
    sink->SendSocket(trame.opcode, trame.payload);
    return true;
}

void CommandesMessagerie::rafraichir() const
{
    for (const Trame& t : texte::rafraichissement(NAMEBV()))
        envoyer(t);
}

void CommandesMessagerie::demanderNbMessages(const QString& dossier) const
{
    // Sent in the text form whatever texte() says, as are the frames of rafraichir().
    envoyer(texte::demanderNbMessages(NAMEBV(), dossier));
}

void CommandesMessagerie::jouer(const MessageRecord& m) const
{
    envoyer(texte() ? texte::jouerMessage(NAMEBV(), m.DossierMessage, m.IdMessage) : binaire::jouerMessage(m.IdMessage));
}

void CommandesMessagerie::archiver(const MessageRecord& m) const
{
    // The binary command goes out alone; the text command is followed by a refresh, so it must be
    // sent first for the counts and lists to be asked for after the change.
    if (!texte()) {
        envoyer(binaire::archiverMessage(m.IdMessage));
        return;
    }
    envoyer(texte::archiverMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    rafraichir();
}

void CommandesMessagerie::supprimer(const MessageRecord& m) const
{
    if (!texte()) {
        envoyer(binaire::supprimerMessage(m.IdMessage));
        return;
    }
    envoyer(texte::supprimerMessage(NAMEBV(), m.DossierMessage, m.IdMessage));
    rafraichir();
}

void CommandesMessagerie::rediriger(const MessageRecord& m, const QString& destination) const
{
    envoyer(texte() ? texte::redirigerMessage(NAMEBV(), m.DossierMessage, m.IdMessage, destination)
                    : binaire::redirigerMessage(m.IdMessage, destination));
}

void CommandesMessagerie::demanderListeAbonnes() const
{
    envoyer(texte() ? texte::demanderListeAbonnes(NAMEBV()) : binaire::demanderListeAbonnes());
}

void CommandesMessagerie::demanderConfiguration() const
{
    envoyer(texte() ? texte::demanderConfiguration(NAMEBV()) : binaire::demanderConfiguration());
}

// Both studio commands use the binary frame in either generation, hence no test of texte().
void CommandesMessagerie::appelStudio() const { envoyer(binaire::appelStudio()); }

void CommandesMessagerie::finStudio() const { envoyer(binaire::finStudio()); }

} // namespace dalvora::voicemail
