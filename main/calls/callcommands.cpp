/*
 * Turns two-digit command codes into telephone actions. Execute() checks the selected call and
 * picks a method, which reads the states in the shared call table, then calls the softphone or
 * sends a text command to the server. Softphone calls name a call by its IdAppelZoiper, server
 * commands by its RefCom. An index of 0 from ChercherComParEtat() means no such call, and a
 * command whose calls are not in the needed states ends without a message.
 */
#include "calls/callcommands.h"
#include "foundation/waits.h"

#include "calls/callcontext.h"
#include "calls/callredirections.h"
#include "calls/callsettings.h"
#include "calls/callsoftphone.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "common/parkmessages.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "platform/clock.h"

namespace dalvora::calls {

namespace etat = cti::etat;

CallCommandDispatcher::CallCommandDispatcher(const foundation::Logs& logs, const foundation::Texts& texts,
                                             foundation::UserQuestions& questions,
                                             const foundation::AgentIdentity& identity,
                                             const foundation::Durations& durations, Peers peers,
                                             QObject* parent)
    : QObject(parent), m_logs(logs), m_texts(texts), m_questions(questions), m_identity(identity),
      m_durations(durations), m_peers(peers)
{
}

bool CallCommandDispatcher::zoiper() const
{
    return zoiperActif(m_peers.softphone);
}

void CallCommandDispatcher::send(const QString& payload)
{
    m_peers.sender.EnvoyerServeur(common::opcode::CDE_CSTA, payload);
}

void CallCommandDispatcher::sendCode(QStringView code, qint32 ref)
{
    send(common::FieldString().add(code).add(ref).textWithoutFinalBar());
}

void CallCommandDispatcher::sendCode(QStringView code, qint32 ref1, qint32 ref2)
{
    send(common::FieldString().add(code).add(ref1).add(ref2).textWithoutFinalBar());
}

void CallCommandDispatcher::Execute(const QString& code, qint32 selection)
{
    // Needs no selected call, so it comes before the range check.
    if (code == u"01") {
        Q_EMIT dialPadRequested();
        return;
    }
    cti::TabCom& calls = m_peers.calls;
    // Valid selections run from 1 to NbComMax(). The check also covers codes such as 07 and 08,
    // which find their calls themselves.
    if (selection <= 0 || selection > calls.NbComMax())
        return;
    const qint32 s = selection;
    if (code == u"02")
        answer(s);
    else if (code == u"03")
        hold(s);
    else if (code == u"04")
        retrieve(s);
    else if (code == u"05") {
        if (zoiper())
            m_peers.softphone->Fct_ClearCAll(calls[s].IdAppelZoiper);
        else
            sendCode(u"05", calls[s].RefCom);
    } else if (code == u"06")
        transfer(s);
    else if (code == u"07")
        alternate();
    else if (code == u"08")
        conference();
    else if (code == u"09")
        Q_EMIT redirectionRequested(s);
    else if (code == u"14")
        forwardToSecretary(m_peers.calls, s, m_peers.context, m_peers.sender);
    else if (code == u"15")
        forwardToVoiceMail(m_peers.calls, s, m_peers.context, m_texts, m_questions, m_peers.sender);
    else if (code == u"18")
        send(common::FieldString().add(u"18").text());
    else if (code == u"30")
        park(s);
}

// Unlike answer(), takes the call whatever its state and puts no other call on hold first.
void CallCommandDispatcher::AnswerCom(qint32 k)
{
    cti::TabCom& calls = m_peers.calls;
    if (k <= 0 || k > calls.NbComMax())
        return;
    if (zoiper())
        calls[k].IdAppelZoiper = m_peers.softphone->Fct_Answer();
    else
        sendCode(u"02", calls[k].RefCom);
}

void CallCommandDispatcher::answer(qint32 s)
{
    cti::TabCom& calls = m_peers.calls;
    const qint32 e = calls[s].Etat;
    if (e == etat::kSonnerie) {
        // On this model the call in progress is put on hold before the ringing one is answered; on
        // others the answer command goes alone.
        if (m_peers.pabx.TypePABX() == 108) {
            if (const qint32 a = calls.ChercherComParEtat(etat::kCommunication); a != 0) {
                if (zoiper())
                    m_peers.softphone->Fct_Hold(calls[a].IdAppelZoiper);
                else
                    sendCode(u"03", calls[a].RefCom);
            }
        }
    } else if (e == etat::kQueue) {
        // Only the softphone gets a hold here, for the first call found in kCommunication, then
        // kConference, then kMusic. Through the server, the answer command is sent alone.
        if (zoiper()) {
            qint32 a = calls.ChercherComParEtat(etat::kCommunication);
            if (a == 0)
                a = calls.ChercherComParEtat(etat::kConference);
            if (a == 0)
                a = calls.ChercherComParEtat(etat::kMusic);
            if (a != 0)
                m_peers.softphone->Fct_Hold(calls[a].IdAppelZoiper);
        }
    } else {
        return;
    }
    // The softphone returns the line it answered; later hold, clear or transfer commands use that
    // value.
    if (zoiper())
        calls[s].IdAppelZoiper = m_peers.softphone->Fct_Answer();
    else
        sendCode(u"02", calls[s].RefCom);
}

void CallCommandDispatcher::hold(qint32 s)
{
    cti::TabCom& calls = m_peers.calls;
    if (calls[s].Etat != etat::kCommunication)
        return;
    // The call may change during the wait: keep what identifies it now.
    const qint32 ref = calls[s].RefCom;
    const qint32 line = calls[s].IdAppelZoiper;
    if (const QString listened = m_peers.context.LigneEcoute(); !listened.isEmpty()) {
        m_logs.TraceInfo(QStringLiteral(" Stopper ecoute sur ligne : ") + listened);
        send(common::FieldString().add(u"26").add(listened).textWithoutFinalBar());
        // Cleared before the wait, so a hold started by an event during it does not stop the
        // listening a second time.
        m_peers.context.clearLigneEcoute();
        platform::pumpOnceThenSleep(waits::kHoldStopListening, m_durations.stopListeningWait);
        // Slot s may have another call after the wait. If its reference was 40 and is now 52, the
        // hold is dropped instead of reaching the wrong call.
        if (calls[s].RefCom != ref) {
            m_logs.TraceInfo(QStringLiteral(" Mise en attente abandonnee, appel termine : ") + QString::number(ref));
            return;
        }
    }
    if (zoiper())
        m_peers.softphone->Fct_Hold(line);
    else if (m_peers.pabx.TypePABX() == 100)
        send(common::FieldString().add(u"11").add(ref).add(u"").textWithoutFinalBar());
    else
        sendCode(u"03", ref);
}

// Each model family deals with the other calls its own way before the waiting call is taken back.
// The branches that end in return send all they need themselves; those that break share the last
// lines, where the softphone can take the call back instead of the server.
void CallCommandDispatcher::retrieve(qint32 s)
{
    cti::TabCom& calls = m_peers.calls;
    const bool waiting = calls[s].Etat == etat::kAttente;
    const qint32 refS = calls[s].RefCom;
    switch (m_peers.pabx.TypePABX()) {
    case common::pbx::kSiemens:
    case common::pbx::kWholeSetForwarding:
    case common::pbx::kMatra: {
        // An open consultation decides alone: code 12 goes out with its reference and the waiting
        // call's, and the searches below are skipped.
        if (const qint32 consultation = m_peers.context.RefComConsultation(); consultation != 0) {
            if (waiting)
                sendCode(u"12", consultation, refS);
            return;
        }
        if (!waiting)
            return;
        // Takes the first call found in kSonnerie, then kAppelEnCours, then kCommunication. If
        // that call has reference 40 and the waiting one 51, the command is 12 with 40 and 51;
        // with no other call it is a plain 04.
        qint32 x = calls.ChercherComParEtat(etat::kSonnerie);
        if (x == 0) {
            x = calls.ChercherComParEtat(etat::kAppelEnCours);
            m_logs.EcrireTraceErr(QStringLiteral(" Com.AppelEnCours : ") + QString::number(x));
        }
        if (x == 0) {
            x = calls.ChercherComParEtat(etat::kCommunication);
            m_logs.EcrireTraceErr(QStringLiteral(" Com.Communication : ") + QString::number(x));
        }
        if (x != 0)
            sendCode(u"12", calls[x].RefCom, refS);
        else
            sendCode(u"04", refS);
        return;
    }
    // Here the other call is cleared with 05, not put on hold, before 04 is sent.
    case common::pbx::kModel107: {
        qint32 x = calls.ChercherComParEtat(etat::kCommunication);
        if (x == 0)
            x = calls.ChercherComParEtat(etat::kAppelEnCours);
        if (x != 0)
            sendCode(u"05", calls[x].RefCom);
        sendCode(u"04", refS);
        return;
    }
    // Here the call in progress goes on hold with 03 first, so it is kept.
    case common::pbx::kModel108:
        if (const qint32 a = calls.ChercherComParEtat(etat::kCommunication); a != 0)
            sendCode(u"03", calls[a].RefCom);
        if (waiting)
            sendCode(u"04", refS);
        return;
    // Clears the other call, then leaves the switch for the common retrieval below.
    case common::pbx::kMatraNoCallType:
        if (const qint32 a = calls.ChercherComParEtat(etat::kCommunication); a != 0) {
            if (zoiper())
                m_peers.softphone->Fct_ClearCAll(calls[a].IdAppelZoiper);
            else
                sendCode(u"05", calls[a].RefCom);
        } else if (const qint32 d = calls.ChercherComParEtat(etat::kAppelEnCours); d != 0) {
            sendCode(u"05", calls[d].RefCom);
        }
        break;
    default:
        break;
    }
    if (!waiting)
        return;
    if (zoiper())
        m_peers.softphone->Fct_Retreive(calls[s].IdAppelZoiper);
    else
        sendCode(u"04", refS);
}

void CallCommandDispatcher::transfer(qint32 s)
{
    cti::TabCom& calls = m_peers.calls;
    const qint32 a = calls.ChercherComParEtat(etat::kCommunication);
    // Unless s is waiting and another call is in kCommunication, the transfer can still go to a
    // call in kAppelEnCours, but only through the server.
    if (calls[s].Etat != etat::kAttente || a == 0) {
        const qint32 d = calls.ChercherComParEtat(etat::kAppelEnCours);
        if (d != 0 && !zoiper())
            sendCode(u"06", calls[s].RefCom, calls[d].RefCom);
        return;
    }
    if (zoiper())
        m_peers.softphone->Fct_Transfert(calls[s].IdAppelZoiper, calls[a].IdAppelZoiper);
    else
        sendCode(u"06", calls[s].RefCom, calls[a].RefCom);
}

void CallCommandDispatcher::alternate()
{
    cti::TabCom& calls = m_peers.calls;
    const qint32 h = calls.ChercherComParEtat(etat::kAttente);
    const qint32 a = calls.ChercherComParEtat(etat::kCommunication);
    if (h == 0 || a == 0)
        return;
    // The softphone is given the waiting call only; the server command names both, the waiting one
    // first.
    if (zoiper())
        m_peers.softphone->Fct_VaVient(calls[h].IdAppelZoiper);
    else
        sendCode(u"07", calls[h].RefCom, calls[a].RefCom);
}

void CallCommandDispatcher::conference()
{
    cti::TabCom& calls = m_peers.calls;
    const qint32 h = calls.ChercherComParEtat(etat::kAttente);
    const qint32 a = calls.ChercherComParEtat(etat::kCommunication);
    if (h != 0 && a != 0)
        sendCode(u"08", calls[h].RefCom, calls[a].RefCom);
}

void CallCommandDispatcher::park(qint32 s)
{
    if (m_peers.calls[s].Etat != etat::kCommunication)
        return;
    foundation::FrameSink* socket = m_peers.socket.ObjSocket();
    if (!socket)
        return;
    // Goes out under its own opcode straight to the socket, not through send(), which always uses
    // CDE_CSTA.
    socket->SendSocket(common::opcode::CDE_MOTCLE,
                       common::ParkMessage::park(m_identity.nameBv(), m_peers.context.TextePark(s)));
}

} // namespace dalvora::calls
