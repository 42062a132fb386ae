#pragma once
// Every voice-mail window of the program, built once the dictionary is loaded, each over its
// logic object: the mailbox window, the studio's dialogs, the greeting windows, the settings
// windows and the message-waiting indication.
#include "voicemail/windows/accueilfenetres.h"
#include "voicemail/windows/boitemessagefenetre.h"
#include "voicemail/windows/configurationdialogues.h"
#include "voicemail/windows/messagestray.h"
#include "voicemail/windows/studiodialogues.h"

#include <memory>

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class Accueils;
class BoiteMessage;
class ConfigurationBoite;
class DialoguesStudio;
class FenetreMessages;
class Studio;

struct VuesMessagerie {
    struct Logique {
        BoiteMessage& boite;
        Studio& studio;
        DialoguesStudio& dialogues;
        Accueils& accueils;
        ConfigurationBoite& configuration;
        FenetreMessages& messages;
    };
    VuesMessagerie(Logique l, const foundation::Texts& texts, const foundation::Settings& settings,
                   PlaceClavier& clavier);

    std::unique_ptr<BoiteMessageFenetre> boite;
    AppelPosteDialogue appelPoste;
    LectureDialogue lecture;
    EnregistrementDialogue enregistrement;
    EnvoiDialogue envoi;
    EnregistrementDialogue enregistrementAccueil;
    ExempleAccueilDialogue exempleAccueil;
    AideAccueilDialogue aideAccueil;
    AccueilFenetre accueil;
    AccueilChoixDialogue choixAccueil;
    AttenteBoite attente;
    MotPasseDialogue motPasse;
    ConfAppelDialogue confAppel;
    ConfBVDialogue confBV;
    MessagesTray tray;
    AvertirMsgFenetre avertir;
};

} // namespace dalvora::voicemail
