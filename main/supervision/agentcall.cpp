/*
 * Turns a request to reach a colleague into the frames that the state of the telephone calls for.
 * call() chooses by the call in communication and the monitored line, command() by the PBX model
 * and a held call; the paths end in send(), which emits done(). Where two frames need a pause
 * between them, afterPause() keeps the call's reference instead of its index and runs the second
 * step from a timer. m_pending covers that wait and holds back another request.
 */
#include "supervision/agentcall.h"

#include "supervision/supervisionpeers.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "common/pbxmodels.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "platform/clock.h"

#include <QTimer>

namespace dalvora::supervision {

namespace op = common::opcode;

AgentCall::AgentCall(const SupervisionServices& services, TransferBar bar, QString busyTrace, QObject* parent)
    : QObject(parent), m_s(services), m_bar(bar), m_busyTrace(std::move(busyTrace))
{
}

void AgentCall::sendSocket(int opcode, const QString& text) const
{
    // Without a socket the frame is dropped silently.
    if (foundation::FrameSink* sink = m_s.socket.ObjSocket())
        sink->SendSocket(opcode, text);
}

void AgentCall::call(const QString& agent)
{
    if (m_pending) {
        m_s.logs.TraceInfo(m_busyTrace + agent);
        return;
    }
    const qint32 inCall = m_s.calls.ChercherComEnCours();
    const QString line = m_s.context.LigneEcoute();
    if (inCall == 0 || line.isEmpty()) {
        command(agent, inCall);
        return;
    }
    // The monitoring stops first; the call follows once the server has had its pause.
    m_s.logs.TraceInfo(QStringLiteral(" Stopper ecoute sur ligne : ") + line);
    m_s.sender.EnvoyerServeur(op::CDE_CSTA,
                              common::FieldString().add(QStringLiteral("26")).add(line).textWithoutFinalBar());
    // The line is forgotten as soon as its stop is sent, so a later call() does not stop it a
    // second time.
    m_s.context.clearLigneEcoute();
    afterPause(m_s.durations.stopListeningWait, agent, m_s.calls[inCall].RefCom, &AgentCall::transfer);
}

void AgentCall::command(const QString& agent, qint32 inCall)
{
    if (inCall != 0) {
        transfer(agent, inCall);
        return;
    }
    const cti::TabCom& calls = m_s.calls;
    const qint32 held = calls.ChercherComEnAttente();
    // Outside softphone mode, with kMatra and a held call at index 2, command 04 goes out with the
    // reference of call 2, and after the pause 28 transfers that same call. With another PBX, or
    // with held at 0, the colleague is dialled at once by 27.
    if (m_s.context.TypePABX() != common::pbx::kMatra || held == 0) {
        send(agent, common::FieldString().add(QStringLiteral("27")).add(agent).textWithoutFinalBar());
        return;
    }
    m_s.sender.EnvoyerServeur(
        op::CDE_CSTA, common::FieldString().add(QStringLiteral("04")).add(calls[held].RefCom).textWithoutFinalBar());
    afterPause(m_s.durations.retrieveBeforeConsult, agent, calls[held].RefCom, &AgentCall::transferRetrieved);
}

void AgentCall::afterPause(int ms, const QString& agent, qint32 refCom, Step step)
{
    m_pending = true;
    const quint64 connection = m_s.socket.connectionNumber();
    // The closure copies agent, because the caller's string may change during the wait. With this
    // as the timer's context, the step is dropped if the object is destroyed first.
    QTimer::singleShot(ms, this, [this, agent, refCom, step, connection] {
        // Cleared before the checks, so that an abandoned step also lets the next call() through.
        m_pending = false;
        // The program may be ending; the link may have gone, and its calls with it, though a new
        // log-in has come; the server may have cleared the call meanwhile and given its record
        // to another, or transferred it under a new reference.
        if (platform::ProgramEnd::asked())
            return;
        if (m_s.socket.connectionNumber() != connection) {
            m_s.logs.TraceInfo(QStringLiteral(" Appel agent abandonne, connexion perdue : ") + QString::number(refCom));
            return;
        }
        const qint32 index = m_s.calls.findCallFollowingTransfers(refCom);
        if (index == 0) {
            m_s.logs.TraceInfo(QStringLiteral(" Appel agent abandonne, communication terminee : ")
                               + QString::number(refCom));
            return;
        }
        (this->*step)(agent, index);
    });
}

void AgentCall::transfer(const QString& agent, qint32 index)
{
    const cti::ComRecord& call = m_s.calls[index];
    if (m_s.context.ZoiperActif()) {
        // The call is put on hold before the colleague's set is asked for. The command can stay
        // empty because send() does not use it in softphone mode.
        m_s.actions.Fct_Hold(call.IdAppelZoiper);
        send(agent, QString());
        return;
    }
    common::FieldString transfer;
    transfer.add(QStringLiteral("28")).add(call.RefCom).add(agent);
    send(agent, m_bar == TransferBar::With ? transfer.text() : transfer.textWithoutFinalBar());
}

void AgentCall::transferRetrieved(const QString& agent, qint32 index)
{
    send(agent,
         common::FieldString().add(QStringLiteral("28")).add(m_s.calls[index].RefCom).add(agent).textWithoutFinalBar());
}

void AgentCall::send(const QString& agent, const QString& command)
{
    if (m_s.context.ZoiperActif())
        sendSocket(op::CDE_TEXTE, common::FieldString().add(QStringLiteral("request_poste_zoiper")).add(agent).text());
    else
        m_s.sender.EnvoyerServeur(op::CDE_CSTA, command);
    Q_EMIT done();
}

} // namespace dalvora::supervision
