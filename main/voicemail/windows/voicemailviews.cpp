/*
 * Creates the voice-mail windows over their logic objects and wires three requests raised by that
 * logic to the windows that answer them.
 */
#include "voicemail/windows/voicemailviews.h"

#include "voicemail/greetings.h"
#include "voicemail/boitemessage.h"
#include "voicemail/messagewindow.h"

#include <QTabWidget>

namespace dalvora::voicemail {

// Members are initialised in the order the struct declares them, so greetingSample must stay
// declared before greetingHelp, and greetingHelp before greeting, which take them by constructor
// argument.
VoiceMailViews::VoiceMailViews(Logic l, const foundation::Texts& texts, const foundation::Settings& settings,
                               KeypadPlacement& keypad)
    : mailboxNumber(std::make_unique<BoiteMessageWindow>(l.mailboxNumber, texts, keypad)), appelPoste(l.studio, texts),
      playback(l.dialogs, texts), recording(RecordingDialog::message(l.dialogs, texts)), sending(l.dialogs, texts),
      greetingRecording(RecordingDialog::greeting(l.dialogs, texts)), greetingSample(texts, settings), greetingHelp(texts, greetingSample),
      greeting(l.greetings, texts, greetingHelp), greetingChoice(l.greetings, texts), awaiting(l.configuration, texts),
      motPasse(l.configuration, texts), confAppel(l.configuration, texts), confBV(l.configuration, texts),
      tray(l.messages, texts), avertir(l.messages, texts)
{
    BoiteMessageWindow* b = mailboxNumber.get();
    QObject::connect(&l.messages, &MessageWindow::mailboxRequested, b, [b] {
        b->openWindow();
        // Whatever tab was left open, a request brings up the first.
        b->ClasseurMessage()->setCurrentIndex(0);
    });
    QObject::connect(&l.messages, &MessageWindow::greetingChoiceRequested, &greetingChoice, &GreetingChoiceDialog::openWindow);
    // The position is read at each request, so the keypad follows a window that has been moved.
    QObject::connect(&l.greetings, &Greetings::keypadRequested, &greeting,
                     [this, &keypad] { keypad.showAt(greeting.pos()); });
}

} // namespace dalvora::voicemail
