/*
 * Passes the registrations, commands and departures of business applications on to the shared
 * client table and the command decoder. Each registration is preceded by a pause that lets no
 * events run, and each command leaves one line in the log.
 */
#include "appinterface/api.h"
#include "foundation/waits.h"

#include "appinterface/commanddecoder.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "platform/clock.h"

namespace dalvora::appinterface {

// The registration's pause holds the whole program: nothing can start inside it and keep the
// caller waiting for its slot.
qint32 Api::ConnexionInformatique(std::shared_ptr<ApplicationListener> client)
{
    platform::sleepWithoutEvents(waits::kBusApplicationRegistration, m_durations.appRegistrationPause);
    return m_clients.ConnexionInformatique(std::move(client));
}

qint32 Api::ConnexionInformatiqueSock(std::shared_ptr<ApplicationListener> client)
{
    platform::sleepWithoutEvents(waits::kSocketApplicationRegistration, m_durations.appRegistrationPause);
    return m_clients.ConnexionInformatiqueSock(std::move(client));
}

bool Api::DeconnexionInformatique(qint32 id)
{
    m_clients.DeconnexionInformatique(id);
    return true;
}

bool Api::MessageOCXVYL(QString& message)
{
    // Masked and copied before decoding: the decoder takes the text by non-const reference and may
    // change it, while the log is to show the command as it came in.
    const QString copy = ApplicationCommandDecoder::maskCode(message);
    const bool resultat = m_decoder.DecoderCdeAppli(message, source::kAutomation);
    m_logs.TraceInfo(QStringLiteral("VYLCTI.API MessageOCXVYL : ") + copy + QStringLiteral(">>") +
                     (resultat ? QStringLiteral("True") : QStringLiteral("False")));
    return true;
}

} // namespace dalvora::appinterface
