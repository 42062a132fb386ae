/*
 * Builds the voice-mail windows over their logic objects, then connects three requests from the
 * logic side: open the mailbox, choose a greeting, place the keyboard.
 */
#include "voicemail/windows/vuesmessagerie.h"

#include "voicemail/accueils.h"
#include "voicemail/boitemessage.h"
#include "voicemail/fenetremessages.h"

#include <QTabWidget>

namespace dalvora::voicemail {

// Members are built in the order the struct declares them, whatever the order here: exempleAccueil
// must stay declared before aideAccueil, and aideAccueil before accueil, since each is passed to
// the next.
VuesMessagerie::VuesMessagerie(Logique l, const foundation::Texts& texts, const foundation::Settings& settings,
                               PlaceClavier& clavier)
    : boite(std::make_unique<BoiteMessageFenetre>(l.boite, texts, clavier)), appelPoste(l.studio, texts),
      lecture(l.dialogues, texts), enregistrement(EnregistrementDialogue::message(l.dialogues, texts)), envoi(l.dialogues, texts),
      enregistrementAccueil(EnregistrementDialogue::accueil(l.dialogues, texts)), exempleAccueil(texts, settings), aideAccueil(texts, exempleAccueil),
      accueil(l.accueils, texts, aideAccueil), choixAccueil(l.accueils, texts), attente(l.configuration, texts),
      motPasse(l.configuration, texts), confAppel(l.configuration, texts), confBV(l.configuration, texts),
      tray(l.messages, texts), avertir(l.messages, texts)
{
    BoiteMessageFenetre* b = boite.get();
    QObject::connect(&l.messages, &FenetreMessages::boiteDemandee, b, [b] {
        b->ouvrir();
        b->ClasseurMessage()->setCurrentIndex(0);
    });
    QObject::connect(&l.messages, &FenetreMessages::choixAccueilDemande, &choixAccueil, &AccueilChoixDialogue::ouvrir);
    // clavier is captured by reference, so it must outlive accueil, whose destruction ends the
    // connection.
    QObject::connect(&l.accueils, &Accueils::clavierDemande, &accueil,
                     [this, &clavier] { clavier.afficherA(accueil.pos()); });
}

} // namespace dalvora::voicemail
