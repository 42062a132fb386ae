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

void VoiceMailSubsystem::LogonAgent::EnvoyerEvtLogonAgent(const QString& nom, const QString& boite,
                                                          const QString& poste)
{
    m_events.EnvoyerEvtLogonAgent(nom, boite, poste);
}

void VoiceMailSubsystem::NbMotifs::viderNbMotifsPause() { m_reasons.viderNbMotifsPause(); }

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
                                  .renvois = n.agent.renvois,
                                  .pauseReasons = n.agent.pauseReasons,
                                  .evenements = n.core.kit.applicationEvents(),
                                  .pabx = n.core.link.pabx})
{
}

VoiceMailSubsystem::VoiceMailSubsystem(Services s)
    : m_s(s), m_tables(s.tables), m_commandes(s.socket, s.flags, s.identity), m_motifs(s.pauseReasons),
      m_logon(s.evenements),
      m_dialogues({m_session, m_commandes, m_boite, m_accueils, s.questions, s.texts, s.durations}),
      m_lecture(m_tables, m_commandes, m_dialogues),
      m_choix(m_tables, m_commandes, s.questions, s.texts, s.durations),
      m_watch(s.texts, s.socket, *this, s.durations),
      m_messagesBoite({m_tables, m_commandes, s.profile, s.identity, s.settings, s.logs, m_logon, *this, m_motifs}),
      m_messagesVocaux(m_tables, m_messages, s.logs),
      m_motsCles({{m_tables, m_commandes, s.profile, s.identity, s.settings, s.logs, m_logon, *this, m_motifs},
                  m_messages}),
      m_boite({m_tables, m_commandes, m_session, m_lecture, m_dialogues, m_choix, *this, *this, s.dialler, s.questions,
               s.texts, s.identity, s.flags, s.profile}),
      m_studio({m_session, m_commandes, m_watch, s.settings, s.texts, s.durations, m_client, m_boite, m_dialogues,
                m_accueils}),
      m_accueils({m_session, m_commandes, m_tables, s.settings, s.texts, s.questions, s.durations, m_watch, *this, *this,
                  s.flags, m_client, m_boite, m_studio, m_dialogues}),
      m_configuration({m_tables, m_commandes, s.profile, s.settings, s.logs, s.questions, s.texts}),
      m_messages({s.settings, s.texts, s.questions, s.durations, s.profile, s.flags, s.pabx, *this, m_commandes, m_boite,
                  m_studio, m_accueils, m_configuration})
{
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::greetingControlsShown, &m_accueils,
                     &voicemail::Greetings::showButtons);
    // No voice-mail window sets a waiting pointer: there is none to restore.
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::mousePointerDefault, &m_watch, [] {});
}

VoiceMailSubsystem::~VoiceMailSubsystem() = default;

void VoiceMailSubsystem::creerFenetres(calls::FormClavier& clavier, agent::ConnectionSequence& connexion)
{
    m_clavier = &clavier;
    m_connexion = &connexion;
    m_fenetres = std::make_unique<voicemail::VoiceMailViews>(
        voicemail::VoiceMailViews::Logic{m_boite, m_studio, m_dialogues, m_accueils, m_configuration, m_messages},
        m_s.texts, m_s.settings, *this);
}

voicemail::BoiteMessageWindow* VoiceMailSubsystem::fenetreBoite() const
{
    return m_fenetres ? m_fenetres->boite.get() : nullptr;
}

void VoiceMailSubsystem::deconnexion()
{
    m_boite.unload();
    m_studio.unload();
    m_dialogues.closeAll();
    m_accueils.closeWindow();
    m_configuration.closeAll();
    m_messages.unload();
    m_session.ModeSessionBV.clear();
}

// Before the log-in is built nothing can bring the session up.
bool VoiceMailSubsystem::EtablirConnexion()
{
    if (!m_connexion) {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : connexion demandée avant la fenêtre de l'agent"));
        return false;
    }
    return m_connexion->EtablirConnexion();
}

bool VoiceMailSubsystem::modeDemonstration() const { return m_connexion && m_connexion->modeDemonstration(); }

history::Abonne VoiceMailSubscribers::abonne(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.abonne(index + 1);
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.PosteAbo};
}

calls::AbonneAppel VoiceMailSubscribers::CallSubscribers::abonne(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.abonne(index + 1);
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.MasqueAbo};
}

features::ForwardingSubscriber VoiceMailSubscribers::ForwardingSubscribers::subscriber(qsizetype index) const
{
    const voicemail::AbonneRecord& a = m_tables.abonne(index + 1);
    return {a.NomAbo, a.PrenomAbo, a.NumeroBV, a.PosteAbo, a.MasqueAbo};
}

QStringList VoiceMailSubscribers::NomAbonneParBoite(const QString& boite) const
{
    QStringList noms;
    for (qsizetype i = 1; i <= m_tables.NbAbonnes(); ++i)
        if (m_tables.abonne(i).NumeroBV == boite)
            noms << m_tables.abonne(i).NomAbo;
    return noms;
}

bool VoiceMailSubsystem::EstRenvoiInterneActif() const { return m_s.renvois.EstRenvoiInterneActif(); }

bool VoiceMailSubsystem::Flag_RenvoiAdministratif() const { return m_s.renvois.Flag_RenvoiAdministratif(); }

void VoiceMailSubsystem::startAttenteConnexion() { m_watch.startAttenteConnexion(); }

void VoiceMailSubsystem::showAt(QPoint place)
{
    if (!m_clavier)
        return;
    m_clavier->show();
    m_clavier->move(place);
}

void VoiceMailSubsystem::JouerMessage(const QString& arg, const QString& commentaire, const QString& title,
                                      qint32 index)
{
    m_lecture.JouerMessage(arg, commentaire, title, index);
}

} // namespace dalvora::app
