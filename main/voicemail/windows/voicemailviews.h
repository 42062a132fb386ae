#pragma once
// Every voice-mail window of the program, made once the dictionary is loaded, each over its
// logic object: the mailbox window, the studio's dialogs, the greeting windows, the settings
// windows and the message-waiting indication. Only the indication is drawn from the start; each
// window builds its widgets when first shown.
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
        BoiteMessage& mailboxNumber;
        Studio& studio;
        StudioDialogs& dialogs;
        Greetings& greetings;
        MailboxSettings& configuration;
        MessageWindow& messages;
    };
    VoiceMailViews(Logic l, const foundation::Texts& texts, const foundation::Settings& settings,
                   KeypadPlacement& keypad);

    std::unique_ptr<BoiteMessageWindow> mailboxNumber;
    AppelPosteDialog appelPoste;
    PlaybackDialog playback;
    RecordingDialog recording;
    SendDialog sending;
    RecordingDialog greetingRecording;
    GreetingSampleDialog greetingSample;
    GreetingHelpDialog greetingHelp;
    GreetingWindow greeting;
    GreetingChoiceDialog greetingChoice;
    MailboxWait awaiting;
    MotPasseDialog motPasse;
    ConfAppelDialog confAppel;
    ConfBVDialog confBV;
    MessageTray tray;
    AvertirMsgWindow avertir;
};

} // namespace dalvora::voicemail
