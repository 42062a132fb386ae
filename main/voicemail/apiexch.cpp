/*
 * Drives the voicemail studio and the telephone for one registered mail client, and passes studio
 * states, ends of playback and call results back to it. Requests become frames sent through the
 * command set, while the dispatcher's studio messages come in through the Notifier methods, which
 * return false when no client is registered. Steps that depend on the link, a subscriber list or
 * the agent's state go through waitUntil, which polls with a timer and resumes in a continuation.
 * That continuation runs before the call returns if the condition already holds, so callers must
 * cope with both timings.
 */
#include "apiexch.h"

#include "forwardingwarning.h"
#include "voicemailcommands.h"
#include "messageplayback.h"
#include "majboite.h"
#include "voicemailkeys.h"
#include "sessionbv.h"
#include "voicemailpeers.h"
#include "calls/clearcall.h"
#include "common/agentstates.h"
#include "common/opcodes.h"
#include "common/phonenumbers.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace dalvora::voicemail {

namespace {
// The client is told a call set up as 0; the other states pass as the studio reports them.
constexpr qint32 kCallState = 0;
// The result of a call given up before dialling.
constexpr qint32 kAbandonResult = 4;
} // namespace

ApiExch::ApiExch(VoiceMail m, Calls a, Foundation f, QObject* parent)
    : QObject(parent), m_m(m), m_a(a), m_f(f)
{
}

ApiExch::~ApiExch() = default;

// Takes ownership of the client; one registered earlier is destroyed by the assignment.
bool ApiExch::Connexion(std::unique_ptr<ClientExch> client)
{
    m_client = std::move(client);
    return true;
}

void ApiExch::PlayMessageExch(const QString& IdMsgExch)
{
    // Positions count from 1, and 0 means the reference is unknown. An unknown reference and a
    // failed transmit both end in EvtFinPlay below.
    const qsizetype position = m_m.tables.ChercherMessageRef(IdMsgExch);
    if (position != 0 && m_m.commandSet.transmit(binary::playMessage(m_m.tables.message(position).IdMessage)))
        return;
    // The client is never left waiting for a message that will not play.
    if (m_client)
        m_client->EvtFinPlay();
}

void ApiExch::RecordMessage(const QString& AddrExchDestinataire, std::function<void(bool)> finish)
{
    // An empty address names no new recipient: the recording is made again, with no lookup.
    if (AddrExchDestinataire.isEmpty()) {
        finish(m_m.commandSet.transmit(binary::recordAgain()));
        return;
    }
    // Looks the mailbox up when it runs, not when it is created, so after the wait it sees the
    // newly received list.
    const auto startRecording = [this, isUrl = AddrExchDestinataire] {
        const QString mailboxNumber = m_m.tables.NomAbonne(isUrl);
        return !mailboxNumber.isEmpty() && m_m.commandSet.transmit(binary::recordFor(mailboxNumber));
    };
    if (!m_m.tables.NomAbonne(AddrExchDestinataire).isEmpty()) {
        finish(startRecording());
        return;
    }
    // The flag must be cleared before the request: waitUntil tests it at once, and a flag left
    // over from an earlier list would end the wait before the new one arrived.
    m_m.tables.setDateListeACD(false);
    m_m.commandSet.requestSubscriberList();
    waitUntil([this] { return m_m.tables.DateListeACD(); }, m_f.durations.subscriberListWait,
             [startRecording, finish = std::move(finish)](bool received) { finish(received && startRecording()); });
}

bool ApiExch::StopRecordMessage() { return m_m.commandSet.transmit(binary::stopRecording()); }

bool ApiExch::ReplayRecord() { return m_m.commandSet.transmit(binary::replayRecording()); }

bool ApiExch::ValiderRecordMessage() { return m_m.commandSet.transmit(binary::sendRecording()); }

bool ApiExch::AbortRecordMessage() { return m_m.commandSet.transmit(binary::abandonRecording()); }

// finish runs whatever the outcome; a failure reaches the client only as the kEnd state, reported
// before finish.
void ApiExch::ConnexionStudio(std::function<void()> finish)
{
    linkEstablished([this, finish = std::move(finish)](bool established) {
        if (established && m_a.connection.connectionWindow() && m_m.commandSet.linked())
            m_m.commandSet.callStudio();
        else
            reportState(studiostate::kEnd);
        finish();
    });
}

void ApiExch::Quit()
{
    // With the client dropped first, studio messages arriving from here on are refused by the
    // Notifier methods and stay with the program.
    m_client.reset();
    if (m_a.connection.connectionWindow())
        m_m.commandSet.endStudio();
}

void ApiExch::StopPlay() { m_m.commandSet.transmit(binary::stopPlaying()); }

// Ends in exactly one of two ways, dial or abandon, and both call finish. An abandoned call hands
// back the number as it was given, not in its dialled form.
void ApiExch::AppelTelephonique(const QString& NumBerTel, std::function<void(const QString&)> finish)
{
    const auto abandon = [this, NumBerTel, finish] {
        m_a.events.EnvoyerResultatAppel(NumBerTel, kAbandonResult);
        finish(NumBerTel);
    };
    const auto dial = [this, NumBerTel, finish] {
        const QString numberValue = common::internationalNumber(NumBerTel, m_a.PrefixeCountry);
        m_a.dialler.ComposerNumero(numberValue);
        finish(numberValue);
    };
    linkEstablished([this, abandon, dial](bool established) {
        if (!established) {
            abandon();
            return;
        }
        // Only the unavailable state needs a change first; any other state dials directly. Once a
        // change is requested, however, only kLibre lets the call go on. This wait has its own
        // mailClientWait, counted after the one for the link.
        if (m_a.connection.AgentACD() != common::agentstate::kIndisponible) {
            dial();
            return;
        }
        m_m.commandSet.transmit(Frame{common::opcode::OPWS_VYL_CSTA_ASK_LIBRE, {}});
        waitUntil([this] { return m_a.connection.AgentACD() == common::agentstate::kLibre; },
                 m_f.durations.mailClientWait, [abandon, dial](bool idleSlot) { idleSlot ? dial() : abandon(); });
    });
}

void ApiExch::FinAppelTelephonique()
{
    // Index 0 means that no call is in progress, so there is nothing to clear.
    const qint32 i = m_a.calls.ChercherComParEtat(cti::etat::kAppelEnCours);
    if (i == 0)
        return;
    calls::ClearCall(m_a.softphone, m_a.sender, m_a.calls[i]);
}

// Unlike Quit, this keeps the client registered and tells it that the session has ended.
void ApiExch::EndConnexionStudio()
{
    m_m.commandSet.endStudio();
    reportState(studiostate::kEnd);
}

// Only spaces at the ends are ignored: " Desk 4 " finds "Desk 4", but "desk 4" does not, as case
// counts. The first match wins, and an unknown name gives an empty string.
QString ApiExch::NumeroPoste(const QString& NamePoste) const
{
    QStringView nameText(NamePoste);
    while (nameText.startsWith(u' '))
        nameText = nameText.mid(1);
    while (nameText.endsWith(u' '))
        nameText.chop(1);
    for (qsizetype i = 1; i <= m_m.tables.NbAbonnes(); ++i)
        if (m_m.tables.subscriberAt(i).NomAbo == nameText)
            return m_m.tables.subscriberAt(i).NumeroBV;
    return {};
}

void ApiExch::ListenMessage(const QString& NumMessage)
{
    SessionBV& session = m_m.session;
    // An open session plays the message right away, and an empty number only clears the stored
    // one. Otherwise the studio is called and the number is kept in the session.
    if (session.isOpen()) {
        session.IdMessageSmtp = NumMessage;
        if (!NumMessage.isEmpty())
            m_m.playback.JouerMessage(NumMessage, {}, {}, 1);
        return;
    }
    // Checked before any session state changes, so a call stopped by a forwarding leaves the mode
    // and the stored number untouched.
    if (warnOfForwarding(m_m.forwardings, m_f.questions, m_f.texts)) {
        Q_EMIT keypadRequested();
        return;
    }
    session.ModeSessionBV = kModeSmtp;
    m_m.commandSet.callStudio();
    m_m.watchdog.startAttenteConnexion();
    session.IdMessageSmtp = NumMessage;
}

void ApiExch::forgetClient() { m_client.reset(); }

// True means the client has taken the message, even when sending the station failed and kEnd was
// reported in place of the call state.
bool ApiExch::NotifierEtatStudio(int etat)
{
    if (!m_client)
        return false;
    if (etat != studiostate::kCall) {
        m_client->EvtEtatStudio(etat);
        return true;
    }
    const QString station = m_f.settings.LireParam(foundation::sections::kTelephone, keys::kTel);
    reportState(m_m.commandSet.transmit(binary::studioStation(station)) ? kCallState : studiostate::kEnd);
    return true;
}

bool ApiExch::NotifierFinPlay()
{
    if (!m_client)
        return false;
    // A failed delivery is only logged; the message still counts as taken.
    if (const std::optional<QString> error = m_client->EvtFinPlay())
        m_f.logs.TraceInfo(QStringLiteral(" Send OCX  EvtFinPlay Err : ") + *error);
    else
        m_f.logs.TraceInfo(QStringLiteral(" Send OCX  EvtFinPlay "));
    return true;
}

void ApiExch::EvtAppelTel(qint32 resultat)
{
    if (m_client)
        m_client->EvtAppelTel(resultat);
}

void ApiExch::reportState(qint32 etat)
{
    if (m_client)
        m_client->EvtEtatStudio(etat);
}

void ApiExch::waitUntil(std::function<bool()> condition, int delayMs, std::function<void(bool)> continuation)
{
    if (condition()) {
        continuation(true);
        return;
    }
    // A child of this object: a wait still running when the class goes ends with it.
    auto* regard = new QTimer(this);
    // The deadline starts here, but is tested only on ticks: with a 100 ms poll and a 250 ms
    // delay, the wait gives up at about 300 ms. The condition is read first, so one that holds on
    // the last tick still succeeds.
    connect(regard, &QTimer::timeout, this,
            [regard, limit = QDeadlineTimer(delayMs), condition = std::move(condition), continuation = std::move(continuation)] {
                const bool reached = condition();
                if (!reached && !limit.hasExpired())
                    return;
                // Stopped before the continuation, so that events it may run cannot fire this wait
                // again. Deletion is deferred because this lambda belongs to the timer's
                // connection and is still executing.
                regard->stop();
                regard->deleteLater();
                continuation(reached);
            });
    regard->start(m_f.durations.mailClientPoll);
}

void ApiExch::linkEstablished(std::function<void(bool)> continuation)
{
    if (m_a.connection.Flag_CnxAcceptee()) {
        continuation(true);
        return;
    }
    // Arming only enables the timer that opens the link, so its result has to be polled for.
    m_a.connection.armTimerConnect();
    waitUntil([this] { return m_a.connection.Flag_CnxAcceptee(); }, m_f.durations.mailClientWait, std::move(continuation));
}

} // namespace dalvora::voicemail
