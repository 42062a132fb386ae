/*
 * Runs the sequences with which the server's session messages open, close or suspend the agent's
 * work. reception dispatches by opcode, and the handlers update the shared LinkFlags, drive the
 * agent state through its owner and answer the server by two routes: straight to the socket with
 * linkObject, or through the connection window. In the three start sequences the call table is
 * initialised before the request to be set free goes out. The flags set at a start decide later
 * how acdNotReady reacts.
 */
#include "acdsession.h"

#include "acdpeers.h"
#include "acdsettings.h"
#include "agentprofile.h"
#include "link/linkflags.h"
#include "linksession.h"
#include "loginsequence.h"
#include "qualificationcodes.h"
#include "serverfields.h"
#include "common/agentstates.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "platform/numbers.h"

#include <limits>

namespace dalvora::session {

namespace {
using foundation::sections::kSupervision;
using foundation::sections::kTelephone;
using foundation::sections::kVyl;
using foundation::values::kNon;
using foundation::values::kOui;

namespace agentstate = common::agentstate;

// Fields 1 and 2 of the session start: "Non" withholds the wrap-up request, or its end.
const QString kFieldNo = QStringLiteral("Non");
} // namespace

// The three structures are copied, but they hold references and pointers, so the objects behind
// them must outlive this handler.
AcdSessionMessages::AcdSessionMessages(State state, Services services, Peers peers, QObject* parent)
    : QObject(parent), m_state(state), m_services(services), m_peers(peers)
{
}

void AcdSessionMessages::reception(int Opcode, QString& StrData)
{
    // The start message is the one whose fields are read here. Every other opcode passes
    // expectNone first, even one that the switch then ignores.
    if (Opcode != common::opcode::ACDCSTA_VYL_START)
        ServerFields::expectNone(Opcode, StrData, m_services.logs);
    switch (Opcode) {
    case common::opcode::ACDCSTA_VYL_START: acdStart(StrData); break;
    case common::opcode::CSTA_VYL_STOP: cstaStop(); break;
    case common::opcode::ACD_VYL_NOT_READY: acdNotReady(); break;
    case common::opcode::APPLICSTA_VYL_START: applicationStart(); break;
    case common::opcode::kAutoLogoffNotice: Q_EMIT autoLogoffNoticeRequested(); break;
    case common::opcode::kNortelStart: nortelStart(); break;
    default: break;
    }
}

// Without a socket the frame is dropped and the caller isn't told, so nothing after a call may
// rely on it having been sent.
void AcdSessionMessages::linkObject(int opcode, const QString& text)
{
    if (foundation::FrameSink* sink = m_services.socket.ObjSocket())
        sink->SendSocket(opcode, text);
}

void AcdSessionMessages::initTableCom()
{
    if (m_peers.calls)
        m_peers.calls->InitTableCom();
}

void AcdSessionMessages::acdStart(QString& StrData)
{
    const foundation::Settings& settings = m_services.settings;
    const foundation::Logs& logs = m_services.logs;
    link::LinkFlags& flags = m_state.flags;

    // Set ahead of the rest of the sequence; AgentStateMessages reads it when a softphone isn't
    // registered, to decide whether a ready message still reports the agent busy.
    flags.setFlag_SessionACD(true);
    m_state.qualifications.reset();
    logs.TraceInfo(QStringLiteral(" Initialisation des qualifications "));

    ServerFields fields(common::opcode::ACDCSTA_VYL_START, StrData, logs);
    // Only the exact text "Non" switches an option off; an empty field or another spelling such as
    // "non" leaves it on.
    const bool opt3a = fields.text("opt3a") != kFieldNo;
    const bool opt3b = fields.text("opt3b") != kFieldNo;
    if (m_peers.wrapUp) {
        m_peers.wrapUp->setFlag_Opt3a(opt3a);
        m_peers.wrapUp->setFlag_Opt3b(opt3b);
    }

    // 1 asks for the administrative pause and 2 for the personal one. Other values send nothing
    // here, though forwardingPause can still pause the agent further down.
    const double logPause = platform::val(settings.LireParam(kVyl, foundation::keys::kLogPause));
    if (logPause == 1.0)
        linkObject(common::opcode::OPWS_PauseAdministrative, QString());
    else if (logPause == 2.0)
        linkObject(common::opcode::OPWS_PausePersonnelle, QString());

    // From here on a not-ready message logs the agent off instead of only showing the unavailable
    // state, as long as the flag stays set.
    flags.setFlag_InitConnexion(true);
    initTableCom();
    // The agent is shown busy before the request to be set free goes out. The free state itself is
    // set by AgentStateMessages, when the ready message arrives.
    m_services.agent.setAgentACD(agentstate::kOccupe);
    m_services.window.EnvoyerData(common::opcode::OPWS_VYL_CSTA_ASK_LIBRE, QString());
    if (m_peers.softphone && m_peers.softphone->ZoiperActif())
        linkObject(common::opcode::CDE_TEXTE, common::FieldString()
                                      .add(QStringLiteral("Zoiper"))
                                      .add(m_state.identity.nameBv())
                                      .add(m_state.profile.Tel)
                                      .text());
    forwardingPause();
    logs.TraceInfo(QStringLiteral(" Fin  ============ACDCSTA_VYL_START "));
    supervision();

    // The setting is read as 64 bits and a value that doesn't fit in 32 becomes 0 instead of
    // wrapping: 3000000000 is above 2147483647, so it gives 0.
    const qint64 delay = platform::valInteger(settings.LireParam(kVyl, acdkeys::kTimeInactivite));
    m_timeInactivite = delay >= std::numeric_limits<qint32>::min() && delay <= std::numeric_limits<qint32>::max()
        ? qint32(delay)
        : 0;
    if (m_peers.inactivity)
        m_peers.inactivity->setTime_Inactivite(m_timeInactivite);
}

// Starts the session in a pause when calls are already being forwarded. One sign is enough: a live
// forwarding state from the call side or a stored forwarding number that isn't blank. Without a
// call side, only the two settings count.
void AcdSessionMessages::forwardingPause()
{
    const foundation::Settings& settings = m_services.settings;
    const bool forwarded = (m_peers.calls && m_peers.calls->EstRenvoiInterneActif())
        || (m_peers.calls && m_peers.calls->Flag_RenvoiAdministratif())
        || !settings.LireParam(kVyl, foundation::keys::kRenvoiVYLExt).trimmed().isEmpty()
        || !settings.LireParam(kVyl, foundation::keys::kRenvoiVYLInt).trimmed().isEmpty();
    if (!forwarded)
        return;
    // The kind of pause follows the setting alone: an active do-not-disturb brings the agent here,
    // but without "Oui" in the setting it still leads to the personal pause.
    if (settings.LireParam(kVyl, foundation::keys::kRenvoiAdministratif) == kOui)
        m_services.agent.MnuPostTraitement_Click();
    else
        m_services.agent.MnuPauseCafe_Click();
}

void AcdSessionMessages::supervision()
{
    const foundation::Settings& settings = m_services.settings;
    if (settings.LireParam(kSupervision, foundation::keys::kInitSupVYL) != QLatin1String("1"))
        return;
    // Set before the peer is checked, so InitSupVYL tells that the setting asks for supervision,
    // not that a window was opened.
    m_initSupVyl = true;
    if (!m_peers.supervision)
        return;
    const bool topmost = platform::val(settings.LireParam(kSupervision, foundation::keys::kAffSupVYL)) != 0.0;
    const QString localIp = m_peers.supervision->openSupVyl(topmost);
    // The window must be open first, because the request carries the local address of the socket
    // that it returns.
    linkObject(common::opcode::OPWS_DemandeSupervision, localIp);
}

// The sessions are ended in the flags before the log-off action runs, so that action already finds
// them closed. Flag_DemandeDeconnexion is cleared after it, so that no value set during the action
// remains; acdNotReady keeps the same order.
void AcdSessionMessages::cstaStop()
{
    link::LinkFlags& flags = m_state.flags;
    flags.endSessions();
    m_services.agent.MnuDeconnexion_Click();
    flags.setFlag_DemandeDeconnexion(false);
    m_services.logs.LogErreur(QStringLiteral("VYL : Reception socket "), QStringLiteral("CSTA_VYL_STOP"));
}

// One of the two flags is enough for a log-off: a session being set up or an established link.
// With neither set, only the agent's state changes.
void AcdSessionMessages::acdNotReady()
{
    link::LinkFlags& flags = m_state.flags;
    if (flags.Flag_InitConnexion() || flags.Flag_ConnexionOK()) {
        m_services.agent.MnuDeconnexion_Click();
        flags.setFlag_DemandeDeconnexion(false);
    } else {
        m_services.agent.setAgentACD(agentstate::kIndisponible);
    }
}

void AcdSessionMessages::applicationStart()
{
    initTableCom();
    // Besides marking the link as up, this makes a later not-ready message take the log-off branch
    // of acdNotReady.
    m_state.flags.setFlag_ConnexionOK(true);
    m_services.window.EnvoyerData(common::opcode::OPWS_VYL_APPLICSTA_ASK_LIBRE, QString());
    Q_EMIT cstaLinkUp();
}

void AcdSessionMessages::nortelStart()
{
    const foundation::Settings& settings = m_services.settings;
    const foundation::Logs& logs = m_services.logs;
    // A reference to the session's own field: each assignment below changes the session at once,
    // not a local copy.
    QString& lineName = m_state.session.LineName;

    initTableCom();
    m_state.flags.setFlag_ConnexionOK(true);
    lineName = settings.LireParam(kTelephone, foundation::keys::kLineName);
    if (lineName.trimmed().isEmpty()) {
        // The window closes with the link: nothing is then written or sent for it.
        const std::uint64_t connection = m_state.flags.connection();
        // The connection number is taken before this call and compared after it, because a link
        // that closed and came back would look open again but carry another number.
        const std::optional<IdentificationAnswer> answer = m_services.identification.ask();
        if (m_state.flags.connection() != connection) {
            logs.TraceInfo(QStringLiteral(" APPLI_NORTEL_TAPI_VYL_START : connexion fermee pendant l'identification"));
            return;
        }
        // A refused identifier is logged and the line name from the same answer is still taken.
        // With no answer the line name stays blank, and it is saved and sent as such.
        if (answer) {
            if (!m_state.identity.setNameBv(answer->NameBv))
                logs.TraceInfo(QStringLiteral(" APPLI_NORTEL_TAPI_VYL_START : identifiant refusé : ") + answer->NameBv);
            lineName = answer->TxtLineName;
        }
        settings.EcrireParam(kTelephone, foundation::keys::kLineName, lineName);
        settings.EcrireGestion(kTelephone, foundation::keys::kLineName, lineName);
        settings.EcrireParam(foundation::sections::kConnexion, foundation::keys::kIdentification, kNon);
        logs.TraceInfo(QStringLiteral(" FrmUtilisateur APPLI_NORTEL_TAPI_VYL_START "));
    }
    // The frame holds the agent's name first and the line name second; it also goes out when the
    // line name was already in the settings and no question was asked.
    m_services.window.EnvoyerData(common::opcode::OPWS_VYL_NORTEL_ASK_LIBRE,
                                  common::FieldString().add(m_state.identity.nameBv()).add(lineName).text());
    Q_EMIT cstaLinkUp();
}

} // namespace dalvora::session
