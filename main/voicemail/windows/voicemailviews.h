#pragma once
// Every voice-mail window of the program, built once the dictionary is loaded, each over its
// logic object: the mailbox window, the studio's dialogs, the greeting windows, the settings
// windows and the message-waiting indication.
#include "voicemail/windows/greetingwindows.h"
#include "voicemail/windows/boitemessagewindow.h"
#include "voicemail/windows/settingsdialogs.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/studiowindows.h"

#include <memory>

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class Greetings;
class BoiteMessage;
class MailboxSettings;
class StudioDialogs;
class MessageWindow;
class Studio;

struct VoiceMailViews {
    struct Logic {
        BoiteMessage& boite;
        Studio& studio;
        StudioDialogs& dialogues;
        Greetings& accueils;
        MailboxSettings& configuration;
        MessageWindow& messages;
    };
    VoiceMailViews(Logic l, const foundation::Texts& texts, const foundation::Settings& settings,
                   KeypadPlacement& clavier);

    std::unique_ptr<BoiteMessageWindow> boite;
    AppelPosteDialog appelPoste;
    PlaybackDialog lecture;
    RecordingDialog enregistrement;
    SendDialog envoi;
    RecordingDialog enregistrementAccueil;
    GreetingSampleDialog exempleAccueil;
    GreetingHelpDialog aideAccueil;
    GreetingWindow accueil;
    GreetingChoiceDialog choixAccueil;
    MailboxWait attente;
    MotPasseDialog motPasse;
    ConfAppelDialog confAppel;
    ConfBVDialog confBV;
    MessageTray tray;
    AvertirMsgWindow avertir;
};

} // namespace dalvora::voicemail
