/*
 * Records who is calling and moves the agent's state when the server identifies a call. Each
 * message rewrites its fields in the shared LinkSession, then beeps or passes the customer code
 * on, and ends with agentState, whatever the payload held.
 */
#include "callidentification.h"

#include "acdpeers.h"
#include "acdsettings.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "common/agentstates.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "platform/sound.h"

namespace dalvora::session {

void CallIdentificationMessages::reception(int Opcode, QString& StrData)
{
    if (Opcode == common::opcode::OPWS_IdTelephone)
        idTelephone(StrData);
    else if (Opcode == common::opcode::OPWS_IdClient)
        idClient(StrData);
}

void CallIdentificationMessages::idTelephone(const QString& StrData)
{
    LinkSession& session = m_state.session;
    session.NumeroAppele.clear();
    // The first "@" divides the payload: "0123@200" gives caller "0123" and called "200", "@200"
    // gives only the called number, and "0123" without "@" leaves both empty.
    const qsizetype at = StrData.indexOf(QLatin1Char('@'));
    session.NomAppelant = at > 0 ? StrData.left(at) : QString();
    if (at >= 0)
        session.NumeroAppele = StrData.mid(at + 1);
    if (m_services.settings.LireParam(foundation::sections::kVyl, acdkeys::kBeep) == foundation::values::kOui) {
        m_services.sound.beep(2100, 100);
        m_services.sound.beep(4100, 100);
    }
    agentState();
}

void CallIdentificationMessages::idClient(QString& StrData)
{
    LinkSession& session = m_state.session;
    session.CodeClient = common::ExtraireChamp(StrData);
    session.NumeroAppele = common::ExtraireChamp(StrData);
    // The third field is read and discarded.
    common::ExtraireChamp(StrData);
    m_services.call.setCodeClient(session.CodeClient);
    m_services.logs.TraceInfo(QStringLiteral("Code Client  : ") + session.CodeClient);
    const QString& target = m_state.start.Var_FileInseeQ7N;
    // The export skips a code made only of blanks, while the event below needs just a non-empty
    // one, so such a code still reaches the applications.
    if (!target.isEmpty() && !session.CodeClient.trimmed().isEmpty())
        m_services.events.FichierInsee_Q7N(target, session.CodeClient);
    if (!session.CodeClient.isEmpty())
        m_services.events.EnvoyerAppelIdClientEntrant(session.CodeClient, session.NumeroAppele);
    agentState();
}

void CallIdentificationMessages::agentState()
{
    m_services.agent.setAgentACD(m_state.flags.Flag_InitConnexion() ? common::agentstate::kSonnerie
                                                                   : common::agentstate::kCommunication);
}

} // namespace dalvora::session
