/*
 * Builds the voice mail's parts around one set of tables, one session and one command object, and
 * joins them to the rest of the program. The subsystem hands itself to its parts under several
 * interfaces; calls coming back through them go on to the forwarding table, the watch, the
 * playback, the keypad or the log-in. The last two arrive only with createWindows(), so the
 * methods that use them test for null first. The subscriber adapters read the same tables at each
 * call and keep no copy of the list.
 */
#include "app/wiring/voicemailwiring.h"

#include "agent/etablirconnexion.h"
#include "agent/pausereasons.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "appinterface/applicationevents.h"
#include "calls/windows/formclavier.h"
#include "cti/tabrenvoi.h"
#include "foundation/logs.h"

namespace dalvora::app {

void VoiceMailSubsystem::LogonAgent::EnvoyerEvtLogonAgent(const QString& nameText, const QString& mailboxNumber,
                                                          const QString& station)
{
    m_events.EnvoyerEvtLogonAgent(nameText, mailboxNumber, station);
}

void VoiceMailSubsystem::PauseReasonsReset::clearNbMotifsPause() { m_reasons.clearNbMotifsPause(); }

// Picks the services out of the program's units and delegates to the other constructor. Services
// holds references only, so those units must outlive the subsystem.
VoiceMailSubsystem::VoiceMailSubsystem(const Needs& n)
    : VoiceMailSubsystem(Services{.tables = n.history.voiceMailTables,
                                  .settings = n.core.station.settings,
                                  .logs = n.core.station.logs,
                                  .texts = n.core.shared.texts,
                                  .durations = n.core.shared.durations,
                                  .identity = n.core.station.identity,
                                  .socket = n.core.link.ctiLink,
                                  .flags = n.core.link.ctiLink.flags(),
                                  .profile = n.core.link.profile,
                                  .questions = n.core.station.userQuestions(),
                                  .dialler = n.calls.dialler,
                                  .forwardings = n.agent.forwardings,
                                  .pauseReasons = n.agent.pauseReasons,
                                  .applicationEvents = n.core.kit.applicationEvents(),
                                  .pabx = n.core.link.pabx})
{
}

// Members are initialised in the order of their declaration, whatever the order written here.
// Several parts receive references to members built later, as m_voiceMessages does with
// m_messages: a constructor may store such a reference but must not call through it. Where *this
// is passed twice in a row, it fills two separate places.
VoiceMailSubsystem::VoiceMailSubsystem(Services s)
    : m_s(s), m_tables(s.tables), m_commands(s.socket, s.flags, s.identity), m_pauseReasons(s.pauseReasons),
      m_logon(s.applicationEvents),
      m_dialogs({m_session, m_commands, m_mailbox, m_greetings, s.questions, s.texts, s.logs, s.durations}),
      m_playback(m_tables, m_commands, m_dialogs),
      m_choice(m_tables, m_commands, s.questions, s.texts, s.durations),
      m_watch(s.texts, s.socket, *this, s.durations),
      m_mailboxMessages({m_tables, m_commands, s.profile, s.identity, s.settings, s.logs, m_logon, *this, m_pauseReasons}),
      m_voiceMessages(m_tables, m_messages, s.logs),
      m_keywords({{m_tables, m_commands, s.profile, s.identity, s.settings, s.logs, m_logon, *this, m_pauseReasons},
                  m_messages}),
      m_mailbox({m_tables, m_commands, m_session, m_playback, m_dialogs, m_choice, *this, *this, s.dialler, s.questions,
               s.texts, s.logs, s.identity, s.flags, s.profile}),
      m_studio({m_session, m_commands, m_watch, s.settings, s.texts, s.durations, m_client, m_mailbox, m_dialogs,
                m_greetings}),
      m_greetings({m_session, m_commands, m_tables, s.settings, s.texts, s.questions, s.durations, m_watch, *this, *this,
                  s.flags, m_client, m_mailbox, m_studio, m_dialogs}),
      m_configuration({m_tables, m_commands, s.profile, s.settings, s.logs, s.questions, s.texts}),
      m_messages({s.settings, s.texts, s.questions, s.durations, s.profile, s.flags, s.pabx, *this, m_commands, m_mailbox,
                  m_studio, m_greetings, m_configuration})
{
    // Both ends are members, and m_greetings is destroyed before m_watch, which ends the
    // connection by itself.
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::greetingControlsShown, &m_greetings,
                     &voicemail::Greetings::showButtons);
    // No voice-mail window sets a waiting pointer: there is none to restore.
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::mousePointerDefault, &m_watch, [] {});
}

// Members are destroyed in reverse order, so the windows in m_views go before the mailbox, studio
// and other parts they were built from.
VoiceMailSubsystem::~VoiceMailSubsystem() = default;

void VoiceMailSubsystem::createWindows(calls::FormClavier& keypad, agent::ConnectionSequence& connection)
{
    // Both pointers are set before the views are built, because the views receive *this and may
    // reach the keypad or the log-in through it.
    m_keypad = &keypad;
    m_connection = &connection;
    m_views = std::make_unique<voicemail::VoiceMailViews>(
        voicemail::VoiceMailViews::Logic{m_mailbox, m_studio, m_dialogs, m_greetings, m_configuration, m_messages},
        m_s.texts, m_s.settings, *this);
}

voicemail::BoiteMessageWindow* VoiceMailSubsystem::mailboxWindow() const
{
    return m_views ? m_views->mailboxNumber.get() : nullptr;
}

// m_views is kept, so mailboxWindow() still returns a window after the link is lost. Of the
// session only the mode is reset here; Flag_SessionBV and MessageEnCours are not assigned.
void VoiceMailSubsystem::linkClosed()
{
    m_mailbox.unload();
    m_studio.unload();
    m_dialogs.closeAll();
    m_greetings.closeWindow();
    m_configuration.closeAll();
    m_messages.unload();
    m_session.ModeSessionBV.clear();
}

// Before the log-in is built nothing can bring the session up.
bool VoiceMailSubsystem::EtablirConnexion()
{
    if (!m_connection) {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : connexion demandée avant la fenêtre de l'agent"));
        return false;
    }
    return m_connection->EtablirConnexion();
}

// Answers false until createWindows() has supplied the log-in.
bool VoiceMailSubsystem::demonstrationMode() const { return m_connection && m_connection->demonstrationMode(); }

// Callers count from 0 and the tables from 1: index 0 reads entry 1, and NbAbonnes() - 1 reads the
// last entry. The index is not checked here.
history::Subscriber VoiceMailSubscribers::subscriberAt(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.subscriberAt(index + 1);
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.PosteAbo};
}

calls::CallSubscriber VoiceMailSubscribers::CallSubscribers::subscriberAt(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.subscriberAt(index + 1);
    // The fourth value is MasqueAbo here, where the history's subscriber takes PosteAbo; values
    // are matched by position, so their order matters.
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.MasqueAbo};
}

features::ForwardingSubscriber VoiceMailSubscribers::ForwardingSubscribers::subscriber(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.subscriberAt(index + 1);
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.PosteAbo, a.MasqueAbo};
}

// Gives the names in table order, one for each entry with exactly this mailbox number: if entries
// 2 and 5 share it, the list holds two names. No match gives an empty list.
QStringList VoiceMailSubscribers::namesOfMailbox(const QString& mailboxNumber) const
{
    QStringList names;
    for (qsizetype i = 1; i <= m_tables.NbAbonnes(); ++i)
        if (m_tables.subscriberAt(i).NumeroBV == mailboxNumber)
            names << m_tables.subscriberAt(i).NomAbo;
    return names;
}

bool VoiceMailSubsystem::EstRenvoiInterneActif() const { return m_s.forwardings.EstRenvoiInterneActif(); }

bool VoiceMailSubsystem::Flag_RenvoiAdministratif() const { return m_s.forwardings.Flag_RenvoiAdministratif(); }

void VoiceMailSubsystem::startAttenteConnexion() { m_watch.startAttenteConnexion(); }

// A request made before createWindows() is dropped, not remembered for later.
void VoiceMailSubsystem::showAt(QPoint place)
{
    if (!m_keypad)
        return;
    m_keypad->show();
    m_keypad->move(place);
}

void VoiceMailSubsystem::JouerMessage(const QString& arg, const QString& comment, const QString& title,
                                      qint32 index)
{
    m_playback.JouerMessage(arg, comment, title, index);
}

} // namespace dalvora::app
