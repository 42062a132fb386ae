/*
 * Turns a bar-separated command text into one action. DecoderCdeAppli traces a masked copy, takes
 * the code off the front of the string and picks a handler, which takes its own fields off the
 * same string, so the order of the ExtraireChamp calls is the order of the fields on the wire.
 * Call handlers look the call up in the table, where index 0 means not found, then drive the
 * softphone or send a payload to the CTI server. The others act on the agent window, the
 * automaton, the application socket or the event sender. Handlers return without waiting for the
 * server's answer.
 */
#include "appinterface/commanddecoder.h"
#include "foundation/waits.h"

#include "agent/connectfrm.h"
#include "appinterface/applicationclients.h"
#include "appinterface/applicationevents.h"
#include "appinterface/callidentification.h"
#include "appinterface/interfacetrace.h"
#include "calls/callcontext.h"
#include "calls/callsoftphone.h"
#include "calls/clearcall.h"
#include "calls/dialler.h"
#include "calls/numberformat.h"
#include "common/callreferences.h"
#include "common/fields.h"
#include "cti/decoderports.h"
#include "cti/pabx.h"
#include "cti/tabcom.h"
#include "foundation/dialercard.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"
#include "session/linksession.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "common/opcodes.h"
#include "common/pbxmodels.h"

#include <cmath>

namespace dalvora::appinterface {

using common::ExtraireChamp;
using common::FieldString;
namespace command = common::opcode::appcommand;

namespace {

constexpr qint32 kCallBackCardRef = common::callref::kCallBackCard;
constexpr qint32 kRefFicheWebCall = common::callref::kFicheWebCall;
constexpr qint32 kQueueRef = 800000;

// The code as text: the field read as a number and written back, so "04" is "4" and a
// field that is no number is "0".
QString commandCode(const QString& field)
{
    // The bound keeps the cast to qint64 exact. A fractional code such as "4.5" stays "4.5", and
    // one of 1e15 or more is written with an exponent, so the toInt in DecoderCdeAppli rejects
    // both.
    const double v = platform::val(field);
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v);
}

// A reference or number field read as a Long; what is no number reads as 0.
qint32 whole(const QString& field) { return platform::toInt32(field).value_or(0); }

QString stars(const QString& code) { return QString(code.size(), u'*'); }

} // namespace

// The three structures are copied, but nearly all their members are references, so what they name
// must outlive the decoder and is read at its current value. The softphone is a plain pointer,
// fixed at construction.
ApplicationCommandDecoder::ApplicationCommandDecoder(Services services, Calls callTable, Agent agent)
    : m_s(services), m_a(callTable), m_g(agent)
{
}

QString ApplicationCommandDecoder::maskCode(const QString& commandText)
{
    // With the command code at index 0, the agent's code is the third field in both commands:
    // "30|200|1234|301" is traced as "30|200|****|301". With fewer than three fields there is
    // nothing to mask.
    QStringList fields = commandText.split(u'|');
    if (fields.size() < 3)
        return commandText;
    // The code goes through the same normalisation as the dispatch, so "030" is recognised and
    // masked as 30 is.
    const QString code = commandCode(fields[0]);
    if (code != QString::number(command::kInitialize) && code != QString::number(command::kLoginAgent))
        return commandText;
    fields[2] = stars(fields[2]);
    return fields.join(u'|');
}

// The payload starts with the server's own order number, which differs from the application's
// command number: a consultation arrives as command 5 and leaves as order 11.
void ApplicationCommandDecoder::send(const QString& payload)
{
    m_a.server.EnvoyerServeur(common::opcode::CDE_CSTA, payload);
}

QString ApplicationCommandDecoder::version() const
{
    return QStringLiteral("%1.%2").arg(DALVORA_VERSION_MAJOR).arg(DALVORA_VERSION_MINOR);
}

bool ApplicationCommandDecoder::DecoderCdeAppli(QString& m, qint32 source)
{
    if (m.isEmpty())
        return false;
    // Must come before the first ExtraireChamp, which removes the code from m; afterwards the
    // trace would lack it and maskCode could not recognise the command.
    m_s.trace.TracerCdeAppli(maskCode(m), source);
    const QString text = commandCode(ExtraireChamp(m));
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok)
        return false;
    switch (code) {
    case command::kCallClient:
    case command::kMakeCall:
        // True means that the number was handed to the dialler; how the dialling goes is not
        // reported here.
        m_a.dialler.ComposerNumero(ExtraireChamp(m));
        return true;
    case command::kIdentification: return identification(m);
    case command::kRegister: return registration(m, source);
    case command::kSynchronise:
        m_s.events.EnvoyerSynchroSocket();
        // The result is false although the events have been asked for, so a caller cannot read
        // false as "nothing was done".
        return false;
    case command::kLevel: return level(m, source);
    case command::kConsultCall: return consultation(m);
    case command::kReconnectCall: return takeBack(m, false);
    case command::kRetrieveCall: return retrieve(m);
    case command::kRedirectCall: return redirect(m);
    case command::kAnswerCall: return answer(m);
    case command::kClearCall: return release(m);
    case command::kHoldCall: return hold(m);
    case command::kTransferCall: return takeBack(m, true);
    case command::kTransferData: return dataTransfer(m);
    case command::kAgentState: return agentState(m);
    case command::kAckCallOut:
    case command::kAbortCallOut:
    case command::kCallBackCallOut:
    case command::kQualifyCallOut: return automaton(code, m);
    case command::kEndWrapUp:
        // Accepted in this one state; agentState, with value 6, reaches the same action from three
        // more.
        if (m_g.commands.AgentACD() != agent::etat::kTraitInformatique)
            return false;
        m_g.commands.Mnudisponible_Click();
        return true;
    case command::kRelaunchCallOut: return relaunch(m);
    case command::kNortelLogOn: send(QStringLiteral("20|")); return true;
    case command::kNortelLogOff: send(QStringLiteral("21|")); return true;
    case command::kNortelSetReady: send(QStringLiteral("22|")); return true;
    case command::kNortelSetNotReady: send(QStringLiteral("23|")); return true;
    case command::kAskSupervision: return supervision();
    case command::kLoginAgent: return login(m);
    case command::kInitialize: return initialised(m);
    case command::kStop: return stop();
    case command::kQuit:
        // Leaves only a trace: unlike the stop command, it neither ends the program nor sets
        // m_stopping.
        m_s.logs.TraceInfo(QStringLiteral(" ******** Quit VYL V ") + version());
        return true;
    case command::kEndCrmCard: return relay(common::opcode::CRM_VYL_FIN_FICHE, m);
    case command::kAckCrmCard: return relay(common::opcode::CRM_VYL_ACK_FICHE, m);
    case command::kEndCrmCall: return crmCallEnd();
    case command::kCampaignLogOn: return relay(common::opcode::AUTOMATE_VYL_LOGON, m);
    case command::kCampaignLogOff: return relay(common::opcode::AUTOMATE_VYL_LOGOFF, m);
    default: return false;
    }
}

bool ApplicationCommandDecoder::registration(QString& m, qint32 source)
{
    if (source == source::kDde) {
        const QString application = ExtraireChamp(m);
        const QString topic = ExtraireChamp(m);
        // The two fields are joined again with a bar: "0|Crm|Main" gives the topic "Crm|Main". The
        // level returns to 0 on each registration, so EnvoyerDDE holds back events above level 0
        // until a level command raises it.
        m_s.dde.TopicDDE = application + u'|' + topic;
        m_s.dde.NiveauDDE = 0;
        m_s.dde.Flag_DDE = true;
        return true;
    }
    if (source != source::kAutomation)
        return false;
    // No slot is allotted here: the id must already be taken in the client table, and the command
    // merely confirms that client. An id that is no number is looked up as 0.
    const qint32 id = whole(ExtraireChamp(m));
    if (!m_s.clients.isTaken(id)) {
        m_s.clients.checkConnections();
        return false;
    }
    m_s.clients.setConnected();
    return true;
}

bool ApplicationCommandDecoder::identification(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const QString name = ExtraireChamp(m);
    const QString firstName = ExtraireChamp(m);
    const QString company = ExtraireChamp(m);
    // A call in the table takes precedence over the special references below, and it alone
    // receives the first name.
    if (const qint32 i = m_a.callTable.ChercherComParRefCom(reference); i != 0) {
        m_s.identification.identify(i, name, firstName, company);
        return true;
    }
    // Company first: name "N" and company "C" show as "C N".
    const QString identifiedName = company + u' ' + name;
    cti::CallFeatureWindows& cards = m_a.cards;
    if (reference == kCallBackCardRef) {
        if (cards.Flag_RappelEnCours())
            cards.nameCallBackCard(identifiedName, false);
    } else if (reference == kRefFicheWebCall) {
        if (cards.Flag_FicheWebCall())
            cards.nameWebCallCard(identifiedName, false);
    } else if (reference > kQueueRef) {
        // The bound itself is excluded: 800001 is the first reference passed on. A reference that
        // matches no branch changes nothing, yet the command is still accepted.
        cards.IdentificationApplication(reference, identifiedName);
    }
    return true;
}

bool ApplicationCommandDecoder::level(QString& m, qint32 source)
{
    if (source == source::kDde) {
        m_s.dde.NiveauDDE = qint32(platform::valInteger(ExtraireChamp(m)));
        // A level command alone is enough to open the event flow to the DDE partner; the topic
        // stays as the last registration left it.
        m_s.dde.Flag_DDE = true;
    } else if (source == source::kAutomation) {
        const auto id = platform::toInt32(ExtraireChamp(m));
        const auto level = platform::toInt16(ExtraireChamp(m));
        // Both fields must be numbers within range and the id within 0 to kSlotCount, ends
        // included. Otherwise no level changes, but the events below still go out and the command
        // is accepted.
        if (id && level && *id >= 0 && *id <= ApplicationClientTable::kSlotCount)
            m_s.clients.setLevel(*id, *level);
    }
    m_s.events.EnvoyerEvtLogonAgent(m_g.profile.NomAgent, m_g.nameBv, m_g.profile.Tel);
    platform::pumpOnceThenSleep(waits::kApplicationLevelPause, m_s.durations.appLevelEventsPause);
    // The state is read after the pause, so the event carries the agent's state at that moment
    // rather than the one at the arrival of the command.
    m_s.events.EnvoyerEvtAgentACD(qint16(m_g.commands.AgentACD()));
    return true;
}

void ApplicationCommandDecoder::stopListening() { m_a.dialler.endListening(); }

bool ApplicationCommandDecoder::consultation(QString& m)
{
    // The command names no call: the consultation starts from the one in communication, and is
    // refused if there is none.
    const qint32 i = m_a.callTable.ChercherComParEtat(cti::etat::kCommunication);
    const QString number = m_a.dialling.FormaterNumero(ExtraireChamp(m));
    if (i == 0)
        return false;
    // The reference is copied before listening ends, so the payload names the call found above
    // whatever that step does to the table. Call 57 and number 4012 give "11|57|4012".
    const qint32 ref = m_a.callTable[i].RefCom;
    stopListening();
    send(FieldString().add(u"11").add(ref).add(number).textWithoutFinalBar());
    return true;
}

bool ApplicationCommandDecoder::takeBack(QString& m, bool transfer)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const qint32 h = m_a.callTable.ChercherComParRefCom(reference);
    const qint32 a = m_a.callTable.ChercherComActive();
    // Needs two calls: the named one on hold and an active one. With 12 held and 15 active, a
    // transfer sends "06|12|15" and a reconnection "07|12|15".
    if (h == 0 || a == 0 || m_a.callTable[h].Etat != cti::etat::kAttente)
        return false;
    const qint32 isOn = m_a.callTable[a].RefCom;
    // Tested before the softphone: a transfer goes through the server even when the softphone is
    // active, and only the reconnection is done locally, with the held call's line.
    if (transfer) {
        send(FieldString().add(u"06").add(reference).add(isOn).textWithoutFinalBar());
    } else if (calls::zoiperActif(m_a.softphone)) {
        m_a.softphone->Fct_VaVient(m_a.callTable[h].IdAppelZoiper);
    } else {
        send(FieldString().add(u"07").add(reference).add(isOn).textWithoutFinalBar());
    }
    return true;
}

bool ApplicationCommandDecoder::release(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const qint32 i = m_a.callTable.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    calls::ClearCall(m_a.softphone, m_a.server, m_a.callTable[i]);
    return true;
}

bool ApplicationCommandDecoder::answer(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const qint32 i = m_a.callTable.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    // Fct_Answer takes no reference. The line it returns is kept in the call's record because
    // hold, retrieve and takeBack later address the softphone by it. The pointer may be null, so
    // each direct use of it follows a zoiperActif test.
    if (calls::zoiperActif(m_a.softphone))
        m_a.callTable[i].IdAppelZoiper = m_a.softphone->Fct_Answer();
    else
        send(FieldString().add(u"02").add(reference).textWithoutFinalBar());
    return true;
}

bool ApplicationCommandDecoder::dataTransfer(QString& m)
{
    const QString data = ExtraireChamp(m);
    const qint32 i = m_a.callTable.ChercherComActive();
    if (i == 0)
        return false;
    const cti::ComRecord& r = m_a.callTable[i];
    const QString tel = m_s.settings.LireParam(foundation::sections::kTelephone, foundation::keys::kTel);
    // Only the lengths are compared, not the digits. With "4012" as the configured telephone, an
    // active call with "4077" sends order 13 with reference, number and data; a ten-digit number
    // sends order 25 with the data alone.
    if (r.Numero.size() == tel.size())
        send(FieldString().add(u"13").add(r.RefCom).add(r.Numero).add(data).textWithoutFinalBar());
    else
        send(FieldString().add(u"25").add(data).textWithoutFinalBar());
    return true;
}

bool ApplicationCommandDecoder::agentState(QString& m)
{
    namespace etat = agent::etat;
    const qint32 n = whole(ExtraireChamp(m));
    AgentCommands& agent = m_g.commands;
    // Read once, before any action: each case is judged on the state the agent had when the
    // command arrived.
    const qint32 s = agent.AgentACD();
    switch (n) {
    case 1:
        if (s != etat::kDeconnecte)
            return false;
        agent.MnuConnexion_Click();
        return true;
    case 2:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuDeconnexion_Click();
        // Cleared after the click, so that the flag ends false whatever the log-off did to it.
        agent.clearFlag_DemandeDeconnexion();
        return true;
    case 3:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuPauseCafe_Click();
        return true;
    case 4:
        if (s != etat::kNotReady)
            return false;
        agent.Mnudisponible_Click();
        return true;
    case 5:
        if (s == etat::kDeconnecte)
            return false;
        agent.MnuPostTraitement_Click();
        return true;
    case 6:
        // Same action as value 4 but open to four states, where 4 accepts kNotReady alone.
        if (s != etat::kNotWorkReady && s != etat::kTraitInformatique && s != etat::kPostAutomate &&
            s != etat::kNotReady)
            return false;
        agent.Mnudisponible_Click();
        return true;
    default:
        return false;
    }
}

bool ApplicationCommandDecoder::hold(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const qint32 i = m_a.callTable.ChercherComParRefCom(reference);
    if (i == 0 || m_a.callTable[i].Etat != cti::etat::kCommunication)
        return false;
    const qint32 line = m_a.callTable[i].IdAppelZoiper;
    stopListening();
    // The softphone is tested before the PABX type here, whereas retrieve tests Siemens first. On
    // Siemens a hold is order 11 without a number, "11|57|", the order that consultation sends
    // with one.
    if (calls::zoiperActif(m_a.softphone))
        m_a.softphone->Fct_Hold(line);
    else if (m_a.pabx.TypePABX() == common::pbx::kSiemens)
        send(FieldString().add(u"11").add(reference).text());
    else
        send(FieldString().add(u"03").add(reference).textWithoutFinalBar());
    return true;
}

bool ApplicationCommandDecoder::retrieve(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    cti::TabCom& callTable = m_a.callTable;
    const qint32 i = callTable.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    const bool onHold = callTable[i].Etat == cti::etat::kAttente;
    if (m_a.pabx.TypePABX() == common::pbx::kSiemens) {
        // A consultation in progress settles which call to swap with: order 12 carries its
        // reference, then that of the held call.
        if (const qint32 consultation = m_a.context.RefComConsultation(); consultation != 0) {
            if (!onHold)
                return false;
            send(FieldString().add(u"12").add(consultation).add(reference).textWithoutFinalBar());
            return true;
        }
        if (!onHold)
            return false;
        // Without a consultation, the other call is sought by state, and the first hit wins:
        // kSonnerie, then kAppelEnCours, then kCommunication. Held call 57 with 60 ringing gives
        // "12|60|57"; with no other call, "04|57".
        qint32 other = callTable.ChercherComParEtat(cti::etat::kSonnerie);
        if (other == 0)
            other = callTable.ChercherComParEtat(cti::etat::kAppelEnCours);
        if (other == 0)
            other = callTable.ChercherComParEtat(cti::etat::kCommunication);
        if (other != 0)
            send(FieldString().add(u"12").add(callTable[other].RefCom).add(reference).textWithoutFinalBar());
        else
            send(FieldString().add(u"04").add(reference).textWithoutFinalBar());
        return true;
    }
    if (!onHold)
        return false;
    if (calls::zoiperActif(m_a.softphone))
        m_a.softphone->Fct_Retreive(callTable[i].IdAppelZoiper);
    else
        send(FieldString().add(u"04").add(reference).textWithoutFinalBar());
    return true;
}

bool ApplicationCommandDecoder::redirect(QString& m)
{
    const qint32 reference = whole(ExtraireChamp(m));
    const QString destination = ExtraireChamp(m);
    const qint32 i = m_a.callTable.ChercherComParRefCom(reference);
    if (i == 0)
        return false;
    const cti::ComRecord& r = m_a.callTable[i];
    // Only a call that is ringing or queued can be redirected. The destination goes out as
    // received, without the formatting that consultation applies, and this payload keeps its final
    // bar.
    if (r.Etat != cti::etat::kSonnerie && r.Etat != cti::etat::kQueue)
        return false;
    send(FieldString().add(u"09").add(r.RefCom).add(r.DeviceCom).add(destination).text());
    return true;
}

bool ApplicationCommandDecoder::automaton(int code, QString& m)
{
    QString continuation;
    // The acknowledgement is the default and carries no continuation; the other three codes
    // replace the opcode, and two of them add fields.
    int opcode = common::opcode::AUTOMATE_VYL_ACK;
    if (code == command::kAbortCallOut) {
        opcode = common::opcode::AUTOMATE_VYL_ABORT;
    } else if (code == command::kCallBackCallOut) {
        opcode = common::opcode::AUTOMATE_VYL_RAPPEL;
        const QString dayText = ExtraireChamp(m);
        const QString beginning = ExtraireChamp(m);
        const QString finish = ExtraireChamp(m);
        continuation = FieldString().add(dayText).add(beginning).add(finish).text();
    } else if (code == command::kQualifyCallOut) {
        opcode = common::opcode::AUTOMATE_VYL_QUALIFIE;
        continuation = FieldString().add(ExtraireChamp(m)).text();
    }
    if (m_g.automaton.IdAutomate2.isEmpty())
        return true;
    m_a.linkWindow.EnvoyerData(opcode, m_g.automaton.header() + continuation);
    // Cleared after header() has been used and the answer sent. While it stays empty, a further
    // answer is accepted but sends nothing, so one record is not answered twice.
    m_g.automaton.IdAutomate2.clear();
    return true;
}

bool ApplicationCommandDecoder::relaunch(QString& m)
{
    FieldString text;
    // Five fields are passed on in the order received; anything after them stays unread in m.
    for (int k = 0; k < 5; ++k)
        text.add(ExtraireChamp(m));
    m_a.linkWindow.EnvoyerData(common::opcode::AUTOMATE_VYL_RELANCE, text.text());
    return true;
}

bool ApplicationCommandDecoder::supervision()
{
    const bool onTop =
        platform::val(m_s.settings.LireParam(foundation::sections::kSupervision, foundation::keys::kAffSupVYL)) != 0.0;
    // Opened first because its result is the address sent to the socket. Without a socket the
    // command still succeeds.
    const QString address = m_g.supervision.openSupVyl(onTop);
    if (foundation::FrameSink* socket = m_a.socket.ObjSocket())
        socket->SendSocket(common::opcode::OPWS_DemandeSupervision, address);
    return true;
}

bool ApplicationCommandDecoder::login(QString& m)
{
    const QString mailbox = ExtraireChamp(m);
    const QString code = ExtraireChamp(m);
    const QString station = ExtraireChamp(m);
    session::LinkSession& session = m_g.session;
    // Built for the traces alone, with the agent's code already masked, since maskCode covers only
    // the command text itself.
    const QString finish = mailbox + u'-' + station + u'-' + stars(code) + u'-';
    if (!m_g.identificationWindow.isOpen()) {
        m_g.commands.MnuDeconnexion_Click();
        platform::pumpOnceThenSleep(waits::kApplicationLogInPause, m_s.durations.appLoginLogOff);
        // Stored after the log-off and its pause, so nothing that runs during them can use or
        // overwrite the new values, and before the connection click below. The fourth value, the
        // line, is empty: this command has no such field.
        session.LoginOCX_ = {mailbox, code, station, QString()};
        session.Flag_LoginOCX = true;
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT relancer CNX ") + finish);
    } else {
        session.LoginOCX_ = {mailbox, code, station, QString()};
        m_s.logs.TraceInfo(QStringLiteral("OCX_LOGIN_AGENT:  NameBv =") + mailbox);
        // With the window open there is no log-off and Flag_LoginOCX is left as it was: the boxes
        // are filled and the connection click follows.
        m_g.identificationWindow.fill(mailbox, code, station);
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur OCX_LOGIN_AGENT ne pas toucher ") + finish);
    }
    m_g.commands.MnuConnexion_Click();
    return true;
}

bool ApplicationCommandDecoder::initialised(QString& m)
{
    const QString mailbox = ExtraireChamp(m);
    const QString code = ExtraireChamp(m);
    const QString station = ExtraireChamp(m);
    const QString line = ExtraireChamp(m);
    // Unlike login, an open window is closed rather than filled, and the log-off takes place in
    // both cases.
    if (m_g.identificationWindow.isOpen()) {
        m_g.identificationWindow.unload();
        m_s.logs.TraceInfo(QStringLiteral(" FrmUtilisateur MsgOCX.OCX_VYLINITIALIZE "));
    }
    m_g.commands.MnuDeconnexion_Click();
    platform::pumpOnceThenSleep(waits::kApplicationInitialisePause, m_s.durations.appInitializeLogOff);
    m_g.session.Flag_LoginOCX = true;
    m_g.session.LoginOCX_ = {mailbox, code, station, line};
    m_g.commands.MnuConnexion_Click();
    return true;
}

bool ApplicationCommandDecoder::stop()
{
    m_s.logs.TraceInfo(QStringLiteral(" ******** Stop Exit  VYL V ") + version());
    // Set before the quit actions, so stopping() already answers true to whatever runs during
    // them.
    m_stopping = true;
    m_g.commands.MnuQuitter_Click();
    m_g.commands.endProgram();
    return true;
}

bool ApplicationCommandDecoder::relay(int opcode, const QString& rest)
{
    // The rest goes out unparsed: "28|a|b" relays "a|b". Without a socket it is dropped, and the
    // command still counts as accepted.
    if (foundation::FrameSink* socket = m_a.socket.ObjSocket())
        socket->SendSocket(opcode, rest);
    return true;
}

bool ApplicationCommandDecoder::crmCallEnd()
{
    const qint32 i = m_a.callTable.ChercherComEnCours();
    // Having no current call counts as success, whereas release refuses a reference it cannot
    // find.
    if (i == 0)
        return true;
    calls::ClearCall(m_a.softphone, m_a.server, m_a.callTable[i]);
    return true;
}

} // namespace dalvora::appinterface
