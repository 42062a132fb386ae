/*
 * Runs the greeting window and the choice of the active greeting. Opening the window checks the
 * station, the connection and the forwardings, then a one-shot timer asks for the studio session,
 * while a second timer polls for the moment when neither session nor studio dialog is left. Play
 * and record act on m_number and need that session. Names are edited in memory and written to the
 * settings when the window closes. m_loaded marks the window as open and guards the timer, the
 * buttons and the closing.
 */
#include "greetings.h"
#include "foundation/waits.h"

#include "boitemessage.h"
#include "voicemailcommands.h"
#include "studiodialogs.h"
#include "majboite.h"
#include "voicemailkeys.h"
#include "sessionbv.h"
#include "studio.h"
#include "frames.h"
#include "voicemailpeers.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "foundation/voicemailwatch.h"
#include "link/linkflags.h"
#include "platform/clock.h"

namespace dalvora::voicemail {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Field of the mailbox configuration that holds the active greeting's number, used for reading in
// activeGreeting() and for writing in choose().
constexpr int kGreetingField = 7;

QString key(int i) { return QStringLiteral("A%1").arg(i); }
} // namespace

Greetings::Greetings(Services s, QObject* parent) : QObject(parent), m_s(s)
{
    // This timer fires once per opening, whereas m_timeConnect keeps repeating until closeWindow()
    // stops it.
    m_timerAccueil.setSingleShot(true);
    m_timerAccueil.setInterval(m_s.durations.voiceMailDeferred);
    m_timeConnect.setInterval(m_s.durations.voiceMailDialogPoll);
    connect(&m_timerAccueil, &QTimer::timeout, this, &Greetings::timerAccueil);
    connect(&m_timeConnect, &QTimer::timeout, this, &Greetings::timeConnect);
}

void Greetings::defaultValues()
{
    // The marker, and not the names, tells whether the defaults were written, so a name the agent
    // has blanked stays blank.
    if (!m_s.settings.LireParam(keys::kVylAccueil, keys::kInit).trimmed().isEmpty())
        return;
    m_s.settings.EcrireParam(keys::kVylAccueil, keys::kInit, keys::kOui);
    // Entry 0 belongs to greeting 3: greeting 5 takes defaults[2]. The list needs one entry for
    // each greeting from 3 to kCount.
    const int defaults[] = {textids::kAway, textids::kGreetingMeeting, textids::kHolidays, textids::kFreeGreeting, textids::kFreeGreeting, textids::kFreeGreeting, textids::kFreeGreeting};
    for (int i = 3; i <= kCount; ++i)
        m_s.settings.EcrireParam(keys::kVylAccueil, key(i), m_s.texts.ReadString(defaults[i - 3]));
}

std::array<QString, Greetings::kCount + 1> Greetings::names()
{
    defaultValues();
    // Indexed by greeting number, so element 0 stays empty. Greetings 1 and 2 have fixed names
    // from the texts and are not read from the settings.
    std::array<QString, kCount + 1> n;
    n[1] = m_s.texts.ReadString(textids::kStandardGreeting);
    n[2] = m_s.texts.ReadString(textids::kPersonalGreeting);
    for (int i = 3; i <= kCount; ++i)
        n[std::size_t(i)] = m_s.settings.LireParam(keys::kVylAccueil, key(i));
    return n;
}

QString Greetings::choiceLabel(int i)
{
    if (i < 1 || i > kCount)
        return {};
    return QStringLiteral("N°%1 ").arg(i) + names()[std::size_t(i)];
}

int Greetings::activeGreeting() const
{
    const QString v = m_s.tables.ConfigBV(kGreetingField);
    bool ok = false;
    const int n = v.toInt(&ok);
    // Empty text, "abc", "0" and "12" all give 1; "4" gives 4.
    return ok && n >= 1 && n <= kCount ? n : 1;
}

void Greetings::choose(int numberValue)
{
    // A number outside 1 to 9 becomes an empty value, which clears the field. The local table is
    // updated before sending, so activeGreeting() shows the choice without waiting for an answer.
    const QString fieldValue = numberValue >= 1 && numberValue <= kCount ? QString::number(numberValue) : QString();
    m_s.tables.setConfigBV(kGreetingField, fieldValue);
    if (m_s.commandSet.textProtocol()) {
        const QString& b = m_s.commandSet.NAMEBV();
        m_s.commandSet.transmit(textProtocol::configuration(b, {{QStringLiteral("greeting"), fieldValue}}));
        m_s.commandSet.transmit(textProtocol::chooseGreeting(b, numberValue));
    } else if (const auto t = binary::configurationField(kGreetingField, fieldValue)) {
        m_s.commandSet.transmit(*t);
    }
}

void Greetings::openWindow()
{
    // A window that is already open keeps its number, names and session and is just shown again.
    // m_loaded is set before the preparation because timerAccueil() gives up without it.
    if (!m_loaded) {
        m_loaded = true;
        m_active = true;
        m_commands = false;
        m_number = 1;
        m_names = names();
        m_timeConnect.start();
        PreparerSessionAccueil();
    }
    m_visible = true;
    Q_EMIT changed();
}

void Greetings::setName(int i, const QString& nameText)
{
    // Names 1 and 2 are fixed, and the test also keeps the index inside the array.
    if (i >= 3 && i <= kCount)
        m_names[std::size_t(i)] = nameText;
}

void Greetings::setNumber(int numberValue) { m_number = numberValue >= 1 && numberValue <= kCount ? numberValue : 1; }

bool Greetings::blockedByForwarding(int internalText, bool continuation, int title)
{
    QString textProtocol;
    if (m_s.forwardings.EstRenvoiInterneActif())
        textProtocol = m_s.texts.ReadString(internalText) +
                (continuation ? QLatin1Char(' ') + m_s.texts.ReadString(textids::kCancelForwardingToListenTo) : QString());
    else if (m_s.forwardings.Flag_RenvoiAdministratif())
        textProtocol = m_s.texts.ReadString(textids::kYourTelephoneIsOnDo);
    else
        return false;
    m_s.questions.warning(waits::kGreetingsBlocked, textProtocol, m_s.texts.ReadString(title));
    Q_EMIT keypadRequested();
    return true;
}

// Each failed check returns without starting the timer and leaves the window open; timeConnect()
// takes it away at a later tick. The connection is attempted only when none is accepted yet, and
// the forwardings are tested last.
void Greetings::PreparerSessionAccueil()
{
    if (m_s.studio.isLoaded())
        return;
    if (m_s.settings.LireGestion(foundation::sections::kConnexion, keys::kConfig) != keys::kOui) {
        m_s.questions.information(waits::kGreetingsStationNotSet, m_s.texts.ReadString(textids::kThisStationIsNotSet) + kCrLf + m_s.texts.ReadString(textids::kSetItUpBeforeUsing) + kCrLf,
                                  m_s.texts.ReadString(textids::kStationNotSetUp));
        return;
    }
    if (!m_s.flags.Flag_CnxAcceptee() && !m_s.connection.EtablirConnexion())
        return;
    if (blockedByForwarding(textids::kYourTelephoneIsForwarded, false, textids::kGreeting))
        return;
    m_timerAccueil.start();
}

void Greetings::timerAccueil()
{
    if (!m_loaded)
        return;
    if (!m_s.session.isOpen()) {
        // Tested a second time because a forwarding may have been set while the timer was running.
        if (blockedByForwarding(textids::kYourTelephoneIsForwarded, true, textids::kForwardedVoiceMail))
            return;
        // The mode is set before the call, so it is already in place when the studio answers.
        m_s.session.ModeSessionBV = kModeGreeting;
        m_s.commandSet.callStudio();
        m_s.watch.startAttenteConnexion();
    }
    m_s.mailboxNumber.unload();
}

// The window closes by itself once neither a session nor a studio dialog exists, so a failed
// or ended session takes it away.
void Greetings::timeConnect()
{
    if (!m_s.studio.isLoaded() && !m_s.session.isOpen())
        closeWindow();
}

void Greetings::CdePlay()
{
    if (m_s.commandSet.textProtocol()) {
        // The text command carries the greeting number. The binary one does not, so the greeting
        // is chosen by a first frame and played by a second, sent only if the first went out.
        m_s.commandSet.transmit(textProtocol::playGreeting(m_s.commandSet.NAMEBV(), m_number));
    } else if (m_s.commandSet.transmit(binary::chooseGreeting(m_number))) {
        m_s.commandSet.transmit(binary::playGreeting());
    }
    m_s.dialogs.openPlayback();
}

void Greetings::CdeRecord()
{
    // Disabled before the recording dialog opens; it stays so until setEnabled(true) or a new
    // opening.
    setEnabled(false);
    m_s.dialogs.openGreetingRecording();
}

void Greetings::CdeOk()
{
    // The studio is told to end while the link is still there, and the pause comes before the
    // session is closed. Should timeConnect() close the window meanwhile, the last call below
    // finds m_loaded false and does nothing.
    if (m_s.commandSet.linked()) {
        m_s.commandSet.endStudio();
        platform::pumpEvents(waits::kGreetingsOkPause, 0);
    }
    m_s.session.closeWindow();
    closeWindow();
}

void Greetings::setVisible(bool visible)
{
    m_visible = visible;
    Q_EMIT changed();
}

void Greetings::setEnabled(bool enabled)
{
    m_active = enabled;
    Q_EMIT changed();
}

void Greetings::showButtons()
{
    if (!m_loaded)
        return;
    m_commands = true;
    Q_EMIT changed();
}

void Greetings::closeWindow()
{
    if (!m_loaded)
        return;
    // Cleared first, so that a call coming back here during the closing returns at once and the
    // names are saved a single time.
    m_loaded = false;
    m_visible = false;
    m_timerAccueil.stop();
    m_timeConnect.stop();
    for (int i = 3; i <= kCount; ++i)
        m_s.settings.EcrireParam(keys::kVylAccueil, key(i), m_names[std::size_t(i)]);
    // The client hears of the end before the studio is unloaded.
    if (m_s.studio.isLoaded()) {
        m_s.client.NotifierEtatStudio(studiostate::kEnd);
        m_s.studio.unload();
    }
    Q_EMIT changed();
}

} // namespace dalvora::voicemail
