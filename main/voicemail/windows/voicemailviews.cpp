#include "voicemail/windows/voicemailviews.h"

#include "voicemail/greetings.h"
#include "voicemail/boitemessage.h"
#include "voicemail/messagewindow.h"

#include <QTabWidget>

namespace dalvora::voicemail {

VoiceMailViews::VoiceMailViews(Logic l, const foundation::Texts& texts, const foundation::Settings& settings,
                               KeypadPlacement& clavier)
    : boite(std::make_unique<BoiteMessageWindow>(l.boite, texts, clavier)), appelPoste(l.studio, texts),
      lecture(l.dialogues, texts), enregistrement(RecordingDialog::message(l.dialogues, texts)), envoi(l.dialogues, texts),
      enregistrementAccueil(RecordingDialog::accueil(l.dialogues, texts)), exempleAccueil(texts, settings), aideAccueil(texts, exempleAccueil),
      accueil(l.accueils, texts, aideAccueil), choixAccueil(l.accueils, texts), attente(l.configuration, texts),
      motPasse(l.configuration, texts), confAppel(l.configuration, texts), confBV(l.configuration, texts),
      tray(l.messages, texts), avertir(l.messages, texts)
{
    BoiteMessageWindow* b = boite.get();
    QObject::connect(&l.messages, &MessageWindow::mailboxRequested, b, [b] {
        b->openWindow();
        b->ClasseurMessage()->setCurrentIndex(0);
    });
    QObject::connect(&l.messages, &MessageWindow::greetingChoiceRequested, &choixAccueil, &GreetingChoiceDialog::openWindow);
    QObject::connect(&l.accueils, &Greetings::keypadRequested, &accueil,
                     [this, &clavier] { clavier.showAt(accueil.pos()); });
}

} // namespace dalvora::voicemail
