/*
 * Guards the voice-mail call with two one-shot timers: one runs while the server's call is
 * awaited, the other while the agent has yet to pick up. When either runs out, the mouse pointer
 * is restored and a text goes to the station's call dialog, except that the pick-up timer shows
 * none in a mail client session; the first timer also tells the server that the call is over.
 * ResultatAppel acts on the call's result but stops neither timer, which is left to its caller.
 */
#include "voicemailwatch.h"
#include "foundation/waits.h"

#include "durations.h"
#include "serversender.h"
#include "texts.h"
#include "platform/clock.h"

namespace dalvora::foundation {

namespace {
const QString kAccueil = QStringLiteral("Accueil");
const QString kSmtp = QStringLiteral("Smtp");
constexpr int kEndOfVoiceMailCall = 251; // OPWS_DeConnexionMorvane
} // namespace

VoiceMailWatch::VoiceMailWatch(const Texts& texts, const SocketHolder& socket,
                               VoiceMailSession& session, const Durations& durations,
                               QObject* parent)
    : QObject(parent), m_texts(texts), m_socket(socket), m_session(session), m_durations(durations)
{
    m_connection.setSingleShot(true);
    m_pickUp.setSingleShot(true);
    connect(&m_connection, &QTimer::timeout, this, &VoiceMailWatch::attenteConnexionTick);
    connect(&m_pickUp, &QTimer::timeout, this, &VoiceMailWatch::attenteDecrochageTick);
}

void VoiceMailWatch::startAttenteConnexion() { m_connection.start(m_durations.voiceMailSetUpWait); }

void VoiceMailWatch::stopAttenteConnexion() { m_connection.stop(); }

// Starting a timer that is already running begins its wait again from zero, so a repeated start
// still gives one expiry.
void VoiceMailWatch::startAttenteDecrochage(int ms) { m_pickUp.start(ms); }

void VoiceMailWatch::startAttenteDecrochage() { m_pickUp.start(m_durations.voiceMailPickUpWait); }

void VoiceMailWatch::stopAttenteDecrochage() { m_pickUp.stop(); }

void VoiceMailWatch::sendEndOfCall()
{
    // Without a socket the message is dropped, and the callers carry on with their own clean-up.
    if (FrameSink* sink = m_socket.ObjSocket())
        sink->SendSocket(kEndOfVoiceMailCall, QString());
}

void VoiceMailWatch::attenteConnexionTick()
{
    // The greeting window stays open; only the reference to it is dropped.
    if (m_session.ModeSessionBV() == kAccueil)
        m_session.forgetGreetingWindow();
    m_connection.stop();
    sendEndOfCall();
    // The pick-up wait ends too; otherwise it could later put its own text over this one for a
    // call already given up.
    m_pickUp.stop();
    Q_EMIT stationCallInfo(m_texts.ReadString(textids::kVoiceMailDidNotCall), false);
    Q_EMIT mousePointerDefault();
}

void VoiceMailWatch::attenteDecrochageTick()
{
    // The mail client's session has no dialog of its own; any other one, also a call the
    // server placed without a request, is left with its buttons so that it can be closed.
    if (m_session.ModeSessionBV() != kSmtp)
        Q_EMIT stationCallInfo(m_texts.ReadString(textids::kYouDidNotPickUp), true);
    m_pickUp.stop();
    Q_EMIT mousePointerDefault();
}

void VoiceMailWatch::ResultatAppel(const QString& cause)
{
    Q_EMIT mousePointerDefault();
    if (cause == QLatin1String("Busy") || cause == QLatin1String("Noanswer")) {
        m_session.setFlag_SessionBV(false);
    } else if (cause == QLatin1String("Answer")) {
        if (m_session.hasGreetingWindow())
            Q_EMIT greetingControlsShown();
    } else {
        sendEndOfCall();
        // The pending events run before the flag is cleared, so a handler that runs here still
        // finds the flag as it was.
        platform::pumpEvents(waits::kVoiceMailWatchPause, 0);
        m_session.setFlag_SessionBV(false);
    }
}

} // namespace dalvora::foundation
