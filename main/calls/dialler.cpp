/*
 * Dials a number by the state of the agent's calls: a consultation from the call in communication,
 * a plain new call, or, on a Matra PBX with a call on hold, a retrieval followed by a
 * consultation. The failure watch is armed before the number is formatted, and the final command
 * leaves by the softphone or by the server's CSTA opcode. Some steps wait while events run, so
 * what identifies a call is copied beforehand.
 */
#include "calls/dialler.h"
#include "foundation/waits.h"

#include "calls/callcontext.h"
#include "calls/callsettings.h"
#include "calls/callsoftphone.h"
#include "calls/failurewatch.h"
#include "calls/numberformat.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace dalvora::calls {

namespace {
}

Dialler::Dialler(const foundation::Settings& settings, const foundation::Logs& logs,
                 const foundation::Durations& durations, const NumberFormatter& formatter,
                 CallFailureWatch& watch, Peers peers, QObject* parent)
    : QObject(parent), m_settings(settings), m_logs(logs), m_durations(durations),
      m_formatter(formatter), m_watch(watch), m_peers(peers)
{
}

int Dialler::timeOutCall() const
{
    // Rounding comes before the test, so 0.4 becomes 0 and takes the default timeout.
    const double value = std::nearbyint(platform::val(m_settings.LireGestion(foundation::sections::kVyl, keys::kTimeOutCall)));
    // A negative or oversized value would leave the watch unarmed and the failure unreported.
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return m_durations.callFailureTimeout;
    return int(value);
}

void Dialler::send(const QString& payload)
{
    m_peers.sender.EnvoyerServeur(common::opcode::CDE_CSTA, payload);
}

void Dialler::endListening()
{
    const QString line = m_peers.context.LigneEcoute();
    if (line.isEmpty())
        return;
    m_logs.TraceInfo(QStringLiteral(" Stopper ecoute sur ligne : ") + line);
    send(common::FieldString().add(u"26").add(line).textWithoutFinalBar());
    // Cleared before the wait: a dial started by an event during it finds no line and does not
    // send command 26 again.
    m_peers.context.clearLigneEcoute();
    platform::pumpOnceThenSleep(waits::kDialStopListening, m_durations.stopListeningWait);
}

void Dialler::ComposerNumero(const QString& numberValue)
{
    m_watch.arm(timeOutCall(), numberValue);
    m_lastNumber = numberValue;
    const QString n = m_formatter.FormaterNumero(numberValue);
    if (n.isEmpty()) {
        // Nothing to dial: no empty command goes out, and the caller learns at once.
        m_logs.TraceInfo(QStringLiteral(" Numero vide, appel non compose : ") + numberValue);
        m_watch.fire();
        return;
    }

    cti::TabCom& calls = m_peers.calls;
    // Read once, before the waits, so holding the call and dialling use the same channel.
    const bool zoiper = zoiperActif(m_peers.softphone);
    QString payload;
    if (const qint32 a = calls.ChercherComEnCours(); a != 0) {
        // The call may change during the wait: keep what identifies it now.
        const qint32 ref = calls[a].RefCom;
        const qint32 line = calls[a].IdAppelZoiper;
        endListening();
        // Looked up again by reference, since the index found earlier may no longer stand for this
        // call after the wait.
        if (calls.ChercherComParRefCom(ref) == 0) {
            m_logs.TraceInfo(QStringLiteral(" Consultation abandonnee, appel termine : ") + QString::number(ref));
            return;
        }
        // The softphone needs two steps, hold here and Fct_Call() at the end, with payload left
        // empty; the server gets both the call and the number in command 11.
        if (zoiper)
            m_peers.softphone->Fct_Hold(line);
        else
            payload = common::FieldString().add(u"11").add(ref).add(n).textWithoutFinalBar();
    } else {
        const qint32 h = calls.ChercherComEnAttente();
        if (m_peers.pabx.TypePABX() != common::pbx::kMatra || h == 0) {
            payload = common::FieldString().add(u"01").add(n).textWithoutFinalBar();
        } else {
            const qint32 ref = calls[h].RefCom;
            // The held call is retrieved with 04 first, and the pause below gives that time to
            // happen before 11 consults from the same reference.
            send(common::FieldString().add(u"04").add(ref).textWithoutFinalBar());
            payload = common::FieldString().add(u"11").add(ref).add(n).textWithoutFinalBar();
            platform::pumpOnceThenSleep(waits::kRetrieveBeforeConsult, m_durations.retrieveBeforeConsult);
        }
    }

    if (!zoiper)
        send(payload);
    else
        m_peers.softphone->Fct_Call(n);
}

} // namespace dalvora::calls
