/*
 * Drives the voice-mail icon, its menu and the notice of new messages. Menu commands pass their
 * checks and then either act at once or start a single-shot timer, whose handler opens the mailbox
 * or the configuration. setMessageActif() turns the message count into blinking, tool tip and
 * notice. load() must come before a language change can reach the icon, and unload() stops every
 * timer.
 */
#include "messagewindow.h"
#include "foundation/waits.h"

#include "greetings.h"
#include "boitemessage.h"
#include "voicemailcommands.h"
#include "mailboxsettings.h"
#include "voicemailkeys.h"
#include "studio.h"
#include "studiopeers.h"
#include "cti/pabx.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "link/linkflags.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
} // namespace

MessageWindow::MessageWindow(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    // Being single-shot, a timer started again by a second menu click restarts its delay and opens
    // the window once.
    for (QTimer* t : {&m_timerMessagerie, &m_timerConfig}) {
        t->setSingleShot(true);
        t->setInterval(m_s.durations.voiceMailDeferred);
    }
    m_blinking.setInterval(m_s.durations.messageBlink);
    connect(&m_timerMessagerie, &QTimer::timeout, this, &MessageWindow::timerMessagerie);
    connect(&m_timerConfig, &QTimer::timeout, this, &MessageWindow::timerConfigBv);
    connect(&m_blinking, &QTimer::timeout, this, &MessageWindow::toggle);
    connect(&m_s.texts, &foundation::Texts::languageChanged, this, &MessageWindow::applyLanguage);
}

void MessageWindow::applyLanguage()
{
    if (!m_loaded)
        return;
    m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
    Q_EMIT iconChanged();
}

void MessageWindow::load()
{
    // A second load must not reset the icon while it is blinking.
    if (m_loaded)
        return;
    m_loaded = true;
    m_screenActif = false;
    m_activeIcon = false;
    m_phase = false;
    m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
    // That PBX model shows no message icon.
    m_icon = !m_s.profile.Flag_HideBV && !m_s.pabx.isNortel();
    Q_EMIT iconChanged();
}

void MessageWindow::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_icon = false;
    m_blinking.stop();
    // Stopped so that a menu command still waiting cannot open a window after the unload.
    m_timerMessagerie.stop();
    m_timerConfig.stop();
    closeNotice();
    Q_EMIT iconChanged();
}

bool MessageWindow::MnuMessageVisible() const { return !m_s.profile.Flag_Binaire5; }

void MessageWindow::hideMnuMessage()
{
    // Only makes the view read MnuMessageVisible() again, so the profile flag must be set before
    // this call.
    if (m_loaded)
        Q_EMIT menuChanged();
}

void MessageWindow::setScreenActif(bool active)
{
    if (!m_s.profile.Flag_Binaire5)
        m_screenActif = active;
}

// A count of 0 returns everything to rest and also forgets that the user closed the notice. Other
// counts start the blinking and update the tool tip, then the notice.
void MessageWindow::setMessageActif(int count)
{
    if (m_s.profile.Flag_Binaire5)
        return;
    if (count == 0) {
        m_blinking.stop();
        m_activeIcon = false;
        m_toolTip = m_s.texts.ReadString(textids::kDalvoraVoiceMail);
        Q_EMIT iconChanged();
        closeNotice();
        return;
    }
    // Starting a running QTimer restarts its interval, so frequent counts would keep delaying the
    // next blink.
    if (!m_blinking.isActive())
        m_blinking.start();
    m_toolTip = m_s.texts.ReadString(textids::kMessagesTipPrefix) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') +
                  m_s.texts.ReadString(textids::kNewMessagesCount);
    Q_EMIT iconChanged();
    // Under the text generation an open mailbox window already shows the new messages.
    if (m_s.commandSet.textProtocol() && m_s.mailboxNumber.isLoaded())
        return;
    // A notice the user closed gets its new text but stays hidden. Closed at 3 messages, it does
    // not return at 4; after a count of 0, the next message may open a new one if the screen flag
    // is set.
    if (m_notice.isLoaded || m_noticeHidden) {
        AvertirMsg(count);
    } else if (m_screenActif) {
        m_notice = {};
        m_notice.isLoaded = true;
        m_notice.visible = avertir();
        AvertirMsg(count);
    }
}

void MessageWindow::toggle()
{
    // Shows the phase, then flips it: after load() the first tick gives the inactive icon and the
    // second the active one.
    m_activeIcon = m_phase;
    m_phase = !m_phase;
    Q_EMIT iconChanged();
}

// True means the command is refused and the user has already been told, so callers just return.
bool MessageWindow::isSupervisor()
{
    if (!m_s.profile.Flag_Supervision)
        return false;
    m_s.questions.message(waits::kMessageWindowUnavailable, m_s.texts.ReadString(textids::kVoiceMailIsNotAvailable), m_s.texts.ReadString(textids::kMainCaption));
    return true;
}

bool MessageWindow::stationReady()
{
    if (m_s.settings.LireGestion(foundation::sections::kConnexion, keys::kConfig) != keys::kOui) {
        m_s.questions.information(waits::kMessageWindowStationNotSet, m_s.texts.ReadString(textids::kThisStationIsNotSet) + kCrLf + m_s.texts.ReadString(textids::kSetItUpBeforeUsing) + kCrLf,
                                  m_s.texts.ReadString(textids::kStationNotSetUp));
        return false;
    }
    // The connection is attempted only when none has been accepted yet.
    return m_s.flags.Flag_CnxAcceptee() || m_s.connection.EtablirConnexion();
}

void MessageWindow::MnuMessage()
{
    if (isSupervisor())
        return;
    // Refused without a message, before stationReady() could open a connection for nothing.
    if (m_s.profile.Flag_Binaire5 || m_s.studio.isLoaded())
        return;
    if (stationReady())
        m_timerMessagerie.start();
}

void MessageWindow::MnuConfiguration()
{
    if (isSupervisor())
        return;
    // An open studio does not block the configuration, as it does the mailbox.
    if (stationReady())
        m_timerConfig.start();
}

void MessageWindow::MnuEnrAccueil()
{
    if (!isSupervisor())
        m_s.greetings.openWindow();
}

void MessageWindow::MnuSelectAccueil()
{
    if (!isSupervisor())
        Q_EMIT greetingChoiceRequested();
}

void MessageWindow::timerMessagerie()
{
    // A mailbox window already loaded skips these checks and is simply requested again.
    if (!m_s.mailboxNumber.isLoaded()) {
        if (m_s.settings.LireParam(foundation::sections::kTelephone, keys::kTel).isEmpty()) {
            m_s.questions.information(waits::kExtensionNotSet, m_s.texts.ReadString(textids::kYourExtensionIsNotSet) + QLatin1Char(' ') + kLf + QLatin1Char(' ') +
                                          m_s.texts.ReadString(textids::kEnterItInSettings) + kLf,
                                      m_s.texts.ReadString(textids::kVoiceMail));
            return;
        }
        if (m_s.greetings.isOpen())
            m_s.greetings.closeWindow();
    }
    Q_EMIT mailboxRequested();
}

void MessageWindow::timerConfigBv()
{
    MailboxSettings& c = m_s.configuration;
    // Asking again would empty the fields under an open dialog, so it is only shown again.
    if (c.parametersOpen()) {
        c.redisplay();
        return;
    }
    // Demonstration mode is tested before the link, as it needs none. With neither, nothing opens.
    if (m_s.connection.demonstrationMode())
        c.openWithoutServer();
    else if (m_s.commandSet.linked())
        c.request();
}

bool MessageWindow::avertir() const
{
    // Any value but the explicit refusal, even a missing one, leaves the notice on.
    return m_s.settings.LireParam(foundation::sections::kVyl, keys::kAvertir) != keys::kNon;
}

void MessageWindow::AvertirMsg(int count)
{
    // Each new count clears the tick, so a choice not yet confirmed with OK is lost.
    m_notice.CheckAvertir = false;
    if (!avertir()) {
        m_notice.visible = false;
        Q_EMIT noticeChanged();
        return;
    }
    m_notice.LabMessage = m_s.texts.ReadString(textids::kYouHave) + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ');
    if (count == 0) {
        m_notice.visible = false;
    } else {
        m_notice.LabMessage += m_s.texts.ReadString(count == 1 ? textids::kNewMessage : textids::kNewMessagesSuffix);
        // m_noticeHidden keeps a notice closed by the user out of sight, whatever the count.
        m_notice.visible = m_notice.isLoaded && !m_noticeHidden;
    }
    Q_EMIT noticeChanged();
}

void MessageWindow::setCheckAvertir(bool checked) { m_notice.CheckAvertir = checked; }

void MessageWindow::noticeReadMessages()
{
    Q_EMIT mailboxRequested();
    closeNotice();
}

void MessageWindow::noticeOk()
{
    // From then on avertir() is false, and later counts keep the notice invisible.
    if (m_notice.CheckAvertir)
        m_s.settings.EcrireParam(foundation::sections::kVyl, keys::kAvertir, keys::kNon);
    closeNotice();
}

// The user's own closing: it sets m_noticeHidden, whereas closeNotice() clears it and so lets a
// later count open a notice again.
void MessageWindow::noticeClose()
{
    if (!m_notice.isLoaded)
        return;
    m_notice = {};
    m_noticeHidden = true;
    Q_EMIT noticeChanged();
}

void MessageWindow::closeNotice()
{
    // Cleared before the test, because after noticeClose() no notice is loaded and the mark would
    // otherwise remain.
    m_noticeHidden = false;
    if (!m_notice.isLoaded)
        return;
    m_notice = {};
    Q_EMIT noticeChanged();
}

} // namespace dalvora::voicemail
