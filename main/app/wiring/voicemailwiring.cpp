#include "app/wiring/voicemailwiring.h"

#include "agent/pausereasons.h"
#include "app/wiring/agentwiring.h"
#include "app/wiring/callwiring.h"
#include "app/wiring/historywiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "appinterface/evenementsappli.h"
#include "calls/windows/formclavier.h"
#include "cti/tabrenvoi.h"
#include "foundation/logs.h"

namespace dalvora::app {

void PendingVoiceMailWindows::trace(const QString& text) const { m_logs.TraceInfo(QStringLiteral(" Messagerie : ") + text); }

void PendingVoiceMailWindows::charger()
{
    m_messageFrm = true;
    trace(QStringLiteral("fenêtre des messages chargée"));
}
void PendingVoiceMailWindows::setScreenActif(bool actif)
{
    trace(QStringLiteral("indicateur de message ") + (actif ? QStringLiteral("allumé") : QStringLiteral("éteint")));
}
void PendingVoiceMailWindows::setMessageActif(int nombre)
{
    trace(QStringLiteral("%1 nouveaux messages").arg(nombre));
}
void PendingVoiceMailWindows::fermerLecture() { trace(QStringLiteral("fin de l'écoute")); }
void PendingVoiceMailWindows::fermerEnregistrementAccueil() { trace(QStringLiteral("fin de l'enregistrement de l'annonce")); }
void PendingVoiceMailWindows::afficherConfiguration() { trace(QStringLiteral("paramètres de la boîte reçus")); }
void PendingVoiceMailWindows::afficherLecture(const std::optional<QString>& commentaires)
{
    trace(QStringLiteral("écoute du message ") + commentaires.value_or(QString()));
}
bool PendingVoiceMailWindows::ouvrirEnvoi(const QString& destinataire)
{
    trace(QStringLiteral("envoi d'un message pour ") + destinataire);
    return false;
}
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
                                  .evenements = n.core.kit.applicationEvents()})
{
}

VoiceMailSubsystem::VoiceMailSubsystem(Services s)
    : m_s(s), m_tables(s.tables), m_commandes(s.socket, s.flags, s.identity), m_pending(s.logs), m_motifs(s.pauseReasons), m_logon(s.evenements),
      m_lecture(m_tables, m_commandes, m_pending),
      m_choix(m_tables, m_commandes, s.questions, s.texts, s.durations),
      m_watch(s.texts, s.socket, *this, s.durations),
      m_messagesBoite({m_tables, m_commandes, s.profile, s.identity, s.settings, s.logs, m_logon, m_pending, m_motifs}),
      m_messagesVocaux(m_tables, m_pending, s.logs),
      m_motsCles({{m_tables, m_commandes, s.profile, s.identity, s.settings, s.logs, m_logon, m_pending, m_motifs},
                  m_pending}),
      m_boite({m_tables, m_commandes, m_session, m_lecture, m_pending, m_choix, *this, *this, s.dialler, s.questions,
               s.texts, s.identity, s.flags, s.profile})
{
    // The studio's dialog comes with later work: its requests are traced.
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::appelPosteInfo, &m_watch,
                     [this](const QString& info, bool) {
                         m_s.logs.TraceInfo(QStringLiteral(" Messagerie : appel du poste : ") + info);
                     });
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::greetingControlsShown, &m_watch, [this] {
        m_s.logs.TraceInfo(QStringLiteral(" Messagerie : commandes des annonces offertes"));
    });
    QObject::connect(&m_watch, &foundation::VoiceMailWatch::mousePointerDefault, &m_watch, [] {});
}

VoiceMailSubsystem::~VoiceMailSubsystem() = default;

void VoiceMailSubsystem::creerFenetres(calls::FormClavier& clavier)
{
    m_clavier = &clavier;
    m_fenetre = std::make_unique<voicemail::BoiteMessageFenetre>(m_boite, m_s.texts, *this);
}

void VoiceMailSubsystem::deconnexion()
{
    m_boite.decharger();
    m_session.ModeSessionBV.clear();
}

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

void VoiceMailSubsystem::afficherA(QPoint place)
{
    if (!m_clavier)
        return;
    m_clavier->show();
    m_clavier->move(place);
}

void VoiceMailSubsystem::JouerMessage(const QString& arg, const QString& commentaire, const QString& titre,
                                      qint32 index)
{
    m_lecture.JouerMessage(arg, commentaire, titre, index);
}

} // namespace dalvora::app
