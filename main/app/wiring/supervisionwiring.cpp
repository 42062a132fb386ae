/*
 * Supplies the supervision board with its view of the program and carries its requests back out.
 * BoardContext answers questions about the agent, session, exchange and link; BoardActions passes
 * on dialling, hold, chat, message and configuration requests; BoardApplicationEvents and
 * SupervisionKeywords carry events to the applications and pick answers from the server.
 * SupervisionUnit builds these around one owner, which the windows, the configuration, the tray,
 * the session start and the keywords share. When the link closes, the owner and the tray are
 * unloaded by signal.
 */
#include "app/wiring/supervisionwiring.h"

#include "agent/connectfrm.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "calls/callsoftphone.h"
#include "app/wiring/softphonewiring.h"
#include "app/wiring/stationwiring.h"
#include "app/wiring/voicemailwiring.h"
#include "appinterface/applicationevents.h"
#include "calls/dialler.h"
#include "calls/failurewatch.h"
#include "common/fields.h"
#include "cti/communicationwindow.h"
#include "cti/pabx.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "session/agentprofile.h"
#include "session/linkaccess.h"
#include "link/linkflags.h"
#include "session/linksession.h"
#include "platform/numbers.h"
#include "supervision/supervisionsettings.h"

namespace dalvora::app {

// These getters keep no state of their own; each one reads the object that owns the value.
QString BoardContext::NAMEBV() const { return m_s.identity.nameBv(); }
QString BoardContext::NomAgent() const { return m_s.profile.NomAgent; }
bool BoardContext::Flag_HideSupAgent() const { return m_s.profile.Flag_HideSupAgent; }
QString BoardContext::VersionZOR() const { return m_s.session.VersionZOR; }
bool BoardContext::Flag_ZOR662() const { return m_s.session.Flag_ZOR662; }
bool BoardContext::Flag_ProtocoleTexte() const { return m_s.flags.Flag_ProtocoleTexte(); }
bool BoardContext::Flag_FctPick() const { return m_s.session.Flag_FctPick; }
bool BoardContext::Flag_FctPark() const { return m_s.session.Flag_FctPark; }
bool BoardContext::Flag_FctChat() const { return m_s.session.Flag_FctChat; }
qint32 BoardContext::Transfert_GC() const { return m_s.session.Transfert_GC; }
QString BoardContext::LigneEcoute() const { return m_s.session.LigneEcoute; }
// The one call of this class that changes the session: the listening line is emptied there, so a
// later LigneEcoute() returns an empty text until it is set again.
void BoardContext::clearLigneEcoute() { m_s.session.LigneEcoute.clear(); }
qint16 BoardContext::TypePABX() const { return m_s.pabx.TypePABX(); }
qint32 BoardContext::AgentACD() const { return m_s.agent.AgentACD(); }
bool BoardContext::ZoiperActif() const { return m_s.softphone.ZoiperActif(); }
QString BoardContext::LocalIP() const { return m_s.link.LocalIP(); }

// Row 0 means nothing is selected. Otherwise the row's tag is read as a number: tag "12" gives 12,
// while a tag that is not a number gives 0, so callers see the same 0 in both cases.
qint32 BoardContext::selectedCommunication() const
{
    const cti::CommunicationList& list = m_s.communications.ListView1();
    const int selected = list.selected();
    return selected == 0 ? 0 : platform::toInt32(list.item(selected).tag).value_or(0);
}

// Dialling, automatic answer and hold go to three different owners: the dialler, the auto-answer
// window and the softphone.
void BoardActions::ComposerNumero(const QString& numberValue) { m_dialler.ComposerNumero(numberValue); }
void BoardActions::ArmerAutoAnswer() { m_autoAnswer.ArmerAutoAnswer(); }
void BoardActions::Fct_Hold(qint32 line) { m_softphone.Fct_Hold(line); }

void BoardActions::OuvrirChatVyl(const QString& collegue, bool question) { m_chat.OuvrirChatVyl(collegue, question); }

// The busy-queue window is optional here; without one the request is dropped silently.
void BoardActions::showBusyQueue(const supervision::BusyQueueRequest& r)
{
    if (m_busyQueue)
        m_busyQueue->show(r);
}

void BoardActions::showLegend(int top, int left) { m_configuration.showLegend(top, left); }
// The board's last two arguments are not needed by the configuration and are ignored.
void BoardActions::showCellColour(int row, int col, int, int) { m_configuration.showCellColour(row, col); }
void BoardActions::configureCell(const QString& command, int row, int col)
{
    m_configuration.configureCell(command, row, col);
}
void BoardActions::startCellDrag(int row, int col) { m_configuration.startCellDrag(row, col); }
// The board gives only the site and the text; the caption is looked up at each message, from the
// program's own texts.
void BoardActions::message(const platform::WaitSite& site, const QString& text)
{
    m_questions.message(site, text, m_texts.ReadString(foundation::textids::kMainCaption));
}

// The event carries a 16-bit category, so callers must keep it between -32768 and 32767. A larger
// value would wrap: 70000 would arrive as 4464.
void BoardApplicationEvents::EnvoyerEvtSupervisionAgent(const QString& agent, const QString& extension, int category)
{
    m_events.EnvoyerEvtSupervisionAgent(agent, extension, qint16(category));
}

// Each ExtraireChamp call takes the next field off the text, so the order of the two calls
// matters: the answer comes first, the marker second. Fields "101" and "supvyl" lead to
// evtRingForPick("101"); with another marker the message is ignored. The keyword itself is not
// looked at.
void SupervisionKeywords::handle(const QString&, QString& fields)
{
    const QString answer = common::ExtraireChamp(fields);
    if (common::ExtraireChamp(fields) == QLatin1String("supvyl"))
        m_owner.evtRingForPick(answer);
}

// Gathers the inputs from the program's units and delegates to the constructor below. The
// delegated constructor has finished when this body runs, so owner and tray are complete before a
// signal can reach them.
SupervisionUnit::SupervisionUnit(const Needs& n)
    : SupervisionUnit(Inputs{.settings = n.core.station.settings,
                             .texts = n.core.shared.texts,
                             .logs = n.core.station.logs,
                             .tabAcd = n.core.shared.tabAcd,
                             .subscriberList = n.history.subscribers,
                             .callSubscribers = n.history.subscribers.callSubscribers(),
                             .events = n.core.kit.applicationEvents(),
                             .calls = n.core.link.calls,
                             .socket = n.core.link.ctiLink,
                             .sender = n.core.kit.serverSend,
                             .durations = n.core.shared.durations,
                             .context = {.identity = n.core.station.identity,
                                         .profile = n.core.link.profile,
                                         .session = n.core.link.session,
                                         .flags = n.core.link.ctiLink.flags(),
                                         .pabx = n.core.link.pabx,
                                         .agent = n.agent.connectFrm,
                                         .link = n.core.link.linkAccess,
                                         .communications = n.calls.frmCommunication,
                                         .softphone = n.core.softphone.zoiper},
                             .dialler = n.calls.dialler,
                             .autoAnswer = n.calls.autoAnswerWindow,
                             .softphone = n.core.softphone.zoiper,
                             .chat = n.chat,
                             .questions = n.core.station.userQuestions(),
                             .datagramPort = n.datagramPort})
{
    // One signal unloads both. Qt calls directly connected slots in the order of connection, so
    // the owner goes before the tray.
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &owner,
                     &supervision::SupervisionOwner::unload);
    QObject::connect(&n.core.link.closeNotices, &LinkCloseNotices::sessionWindowsUnloadRequested, &tray,
                     &supervision::SupVylSystray::unload);
}

// The members refer to each other in a ring: actions takes configuration, configuration takes
// windows, and windows takes actions. Whatever the order of building, one of them receives a
// reference to an object that is not built yet, so these constructors may store such a reference
// but must not call through it. The other dependencies run one way: colours needs boxes, owner
// needs events, context, actions and colours, and the tray icon needs the tray. The objects passed
// in must outlive the unit wherever it keeps references to them.
SupervisionUnit::SupervisionUnit(const Inputs& in)
    : context(in.context),
      actions(in.dialler, in.autoAnswer, in.softphone, in.chat, in.questions, in.texts, configuration),
      events(in.events),
      boxes(in.logs),
      colours(boxes),
      owner({in.settings, in.texts, in.logs, in.tabAcd, in.subscriberList, events, context, actions, colours, in.calls,
             in.socket, in.sender, in.durations, in.datagramPort}),
      windows(owner, in.texts, actions, boxes),
      configuration(owner, windows,
                    {.queues = in.tabAcd, .subscribers = in.callSubscribers, .colours = colours, .boxes = boxes,
                     .texts = in.texts, .durations = in.durations}),
      tray(owner, in.texts),
      trayIcon(tray),
      sessionStart(owner),
      applicationOpening(owner),
      keywords(owner)
{
}

} // namespace dalvora::app
