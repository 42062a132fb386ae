/*
 * Follows a studio call from the server's messages to the dialog and the windows that use the
 * call. The server's announcement opens the session and starts the pick-up wait, which an answer,
 * a busy set or no answer stops. The client is offered each of these states first, and when it
 * returns true nothing more is done here. ModeSessionBV then decides who takes over: the mail
 * client's message, the mailbox window or the greeting window.
 */
#include "studio.h"
#include "foundation/waits.h"

#include "boitemessage.h"
#include "voicemailcommands.h"
#include "studiodialogs.h"
#include "sessionbv.h"
#include "studiopeers.h"
#include "frames.h"
#include "common/opcodes.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/voicemailwatch.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace op = common::opcode::voicemail;

namespace {
using foundation::keys::kTel;
} // namespace

Studio::Studio(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    connect(&m_s.watch, &foundation::VoiceMailWatch::stationCallInfo, this, &Studio::watchdog);
}

void Studio::reception(int Opcode, QString&)
{
    switch (Opcode) {
    case common::opcode::OPWS_ConnexionMorvane: callInfo(); break;
    case common::opcode::OPWS_DeConnexionMorvane: finish(); break;
    case op::kStudioBusy: busy(); break;
    case op::kStudioNoAnswer: noAnswer(); break;
    case op::kStudioAnswered: answered(); break;
    case op::kPlayEnded:
        // True from the client means that it handled the end of the playback itself, so the dialog
        // is left alone.
        if (!m_s.client.NotifierFinPlay())
            m_s.dialogs.closePlayback();
        break;
    case op::kListsEnabled: m_s.mailboxNumber.enableLists(); break;
    case op::kGreetingPlayEnded: m_s.dialogs.closePlayback(); break;
    default: break;
    }
}

void Studio::load(const QString& info)
{
    // A dialog already loaded gets a new text but keeps its buttons, and the mailbox window is not
    // disabled a second time.
    if (!m_loaded) {
        m_loaded = true;
        m_ok = false;
        m_cancel = false;
        if (m_s.mailboxNumber.isLoaded())
            m_s.mailboxNumber.enable(false);
    }
    m_info = info;
    Q_EMIT stationCallChanged();
}

void Studio::unload()
{
    // The guard keeps a repeated unload from enabling a mailbox window that another dialog has
    // disabled since.
    if (!m_loaded)
        return;
    m_loaded = false;
    m_info.clear();
    m_ok = false;
    m_cancel = false;
    if (m_s.mailboxNumber.isLoaded())
        m_s.mailboxNumber.enable(true);
    Q_EMIT stationCallChanged();
}

// The failure texts change a loaded dialog only.
void Studio::showButtonsFor(const QString& info)
{
    if (!m_loaded)
        return;
    m_info = info;
    m_ok = true;
    m_cancel = true;
    Q_EMIT stationCallChanged();
}

void Studio::watchdog(const QString& info, bool cancel)
{
    if (!m_loaded)
        return;
    m_info = info;
    m_ok = true;
    // Cancel can add the give-up button but not take it away: once shown, it stays through later
    // watchdog texts.
    m_cancel = m_cancel || cancel;
    Q_EMIT stationCallChanged();
}

void Studio::callInfo()
{
    if (m_s.client.NotifierEtatStudio(studiostate::kCall))
        return;
    m_s.session.Flag_SessionBV = 1;
    // The connection wait ends here. finish() relies on that to tell a refused request from the
    // end of a call that did take place.
    m_s.watch.stopAttenteConnexion();
    m_s.commandSet.transmit(binary::studioStation(m_s.settings.LireParam(foundation::sections::kTelephone, kTel)));
    if (m_s.commandSet.textProtocol())
        m_s.watch.startAttenteDecrochage(m_s.durations.voiceMailPickUpWaitText);
    else
        m_s.watch.startAttenteDecrochage();
    load(m_s.texts.ReadString(textids::kVoiceMailIsCallingYour));
}

void Studio::finish()
{
    if (m_s.client.NotifierEtatStudio(studiostate::kEnd))
        return;
    const QString& mode = m_s.session.ModeSessionBV;
    if (mode == kModeGreeting) {
        m_s.greeting.setEnabled(true);
        // Runs before the session flag is cleared below, because closing the dialog sends the stop
        // for a running recording only while the session is open.
        m_s.dialogs.closeGreetingRecording();
    } else if (mode == kModeMessage && m_s.watch.attenteConnexionActive()) {
        // The server refused the request.
        m_s.watch.stopAttenteConnexion();
        load(m_s.texts.ReadString(textids::kVoiceMailRefusedToCall));
        // On a newly loaded dialog load() hides both buttons and signals at once, so showing the
        // give-up button needs a second signal.
        m_cancel = true;
        Q_EMIT stationCallChanged();
    }
    m_s.session.Flag_SessionBV = 0;
}

void Studio::busy() { unanswered(studiostate::kBusy, QStringLiteral("Busy"), textids::kYourSetIsBusy); }

void Studio::noAnswer() { unanswered(studiostate::kNoAnswer, QStringLiteral("Noanswer"), textids::kYourSetDoesNotAnswer); }

void Studio::unanswered(int state, const QString& result, int text)
{
    if (m_s.client.NotifierEtatStudio(state))
        return;
    m_s.commandSet.endStudio();
    m_s.watch.stopAttenteDecrochage();
    // In message mode the call counts as closed but the mode is kept, so a retry runs in the same
    // mode. The greeting side gets the result through the watch, and for other modes the mode
    // itself is cleared.
    const QString& mode = m_s.session.ModeSessionBV;
    if (mode == kModeMessage)
        m_s.session.Flag_SessionBV = 0;
    else if (mode == kModeGreeting)
        m_s.watch.ResultatAppel(result);
    else
        m_s.session.ModeSessionBV.clear();
    showButtonsFor(m_s.texts.ReadString(text));
}

void Studio::answered()
{
    if (m_s.client.NotifierEtatStudio(studiostate::kAnswered))
        return;
    m_s.watch.stopAttenteDecrochage();
    // Unloading enables the mailbox window, so it has to come before the hand-over:
    // openRecording() disables that window again, and the reverse order would leave it usable
    // under the recording dialog.
    unload();
    const QString mode = m_s.session.ModeSessionBV;
    if (mode == kModeSmtp) {
        if (!m_s.session.IdMessageSmtp.isEmpty()) {
            m_s.commandSet.transmit(binary::playMessage(m_s.session.IdMessageSmtp));
            platform::pumpEvents(waits::kStudioAnsweredPause, 0);
        }
    } else if (mode == kModeMessage) {
        if (!m_s.mailboxNumber.isLoaded())
            return;
        // The window's Tag selects the action: "0" plays the selected message, "1" records for the
        // number in NumeroRappelBV, and other values start nothing.
        if (m_s.mailboxNumber.Tag() == QLatin1String("0"))
            m_s.mailboxNumber.playSelection();
        else if (m_s.mailboxNumber.Tag() == QLatin1String("1"))
            m_s.dialogs.openRecording(m_s.session.NumeroRappelBV);
    } else if (mode == kModeGreeting) {
        m_s.watch.ResultatAppel(QStringLiteral("Answer"));
    }
}

void Studio::CdeOk()
{
    // The dialog stays loaded with both buttons hidden. The wait started here ends in callInfo()
    // when the call comes, or in finish() when a message-mode request is refused.
    m_s.commandSet.callStudio();
    m_s.watch.startAttenteConnexion();
    m_ok = false;
    m_cancel = false;
    Q_EMIT stationCallChanged();
}

// The give-up tells the server too, so that no call or session is left open there.
void Studio::CdeAnnuler()
{
    if (m_s.commandSet.linked()) {
        m_s.commandSet.endStudio();
        platform::pumpEvents(waits::kStudioCancelPause, 0);
    }
    m_s.session.Flag_SessionBV = 0;
    // The greeting window is closed with the session flag already at 0, so anything that checks
    // the session from here on finds it closed.
    if (m_s.greeting.isOpen())
        m_s.greeting.closeWindow();
    unload();
}

} // namespace dalvora::voicemail
