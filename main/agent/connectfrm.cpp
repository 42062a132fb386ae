#include "connectfrm.h"

#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/agentmenu.h"
#include "agent/agentsettings.h"
#include "agent/timeofday.h"
#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "cti/tabrenvoi.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace dalvora::agent {

namespace {


// The state reports the station sends while the server does not follow the agent.

// Every conversion to an integer goes to the nearest one, halves to the even neighbour.
qint64 arrondi(double x)
{
    return static_cast<qint64>(std::nearbyint(x));
}

// A counter that would overflow keeps its value.
void ajouter(qint32& compteur, qint64 valeur)
{
    const qint64 somme = qint64(compteur) + valeur;
    if (somme >= std::numeric_limits<qint32>::min() && somme <= std::numeric_limits<qint32>::max())
        compteur = qint32(somme);
}

// What a state does to one tray-menu entry.
enum class Menu : qint8 { Desactive, Active, Inchange };

} // namespace

// The commands that a state makes available in the tray menu.
struct ConnectFRM::Ligne {
    Menu deconnexion;
    Menu disponible;
    Menu connexion;
    Menu pauseCafe;
    Menu postTraitement;
};

ConnectFRM::ConnectFRM(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_menu(menu::entriesAgent())
{
    connect(&m_s.texts, &foundation::Texts::languageChanged, this, &ConnectFRM::appliquerLibelles);
}

QString ConnectFRM::StrEtat(qint32 valEtat)
{
    switch (valEtat) {
    case 0: return QStringLiteral("CT_AgentIndisponible");
    case 1: return QStringLiteral("CT_AgentLibre");
    case 2: return QStringLiteral("CT_AgentOccupe");
    case 3: return QStringLiteral("CT_AgentDeconnecté");
    case 4: return QStringLiteral("CT_AgentTraitInformatique");
    case 5: return QStringLiteral("CT_Agent_Sonnerie");
    case 6: return QStringLiteral("CT_Agent_Communication");
    case 7: return QStringLiteral("CT_AgentNotReady");
    case 8: return QStringLiteral("CT_AgentNotWorkReady");
    case 9: return QStringLiteral("CT_Agent_Reserve");
    case 10: return QStringLiteral("CT_Agent_Automate");
    case 11: return QStringLiteral("CT_Agent_Post_Automate");
    default: return QString::number(valEtat);
    }
}

void ConnectFRM::appliquerLibelles()
{
    const foundation::Texts& t = m_s.texts;
    m_menu.setCaption(menu::kMnuReceptionAppelsACD, t.ReadString(textids::kReceiveACDCalls));
    m_menu.setCaption(menu::kMnuChoixlanquage, t.ReadString(textids::kLanguageMenu));
    m_menu.setCaption(menu::kMnuConfiguration, t.ReadString(textids::kSettings));
    m_menu.setCaption(menu::kMnuQuitter, t.ReadString(textids::kQuit));
    m_menu.setCaption(menu::kMnuStat, t.ReadString(textids::kStatistics));
    m_menu.setCaption(menu::kMnuConnexion, t.ReadString(textids::kConnect));
    m_menu.setCaption(menu::kMnuPostTraitement, t.ReadString(textids::kMeeting));
    m_menu.setCaption(menu::kMnuPauseCafe, t.ReadString(textids::kPause));
    m_menu.setCaption(menu::kMnuDisponible, t.ReadString(textids::kReady));
    m_menu.setCaption(menu::kMnuDeconnexion, t.ReadString(textids::kLogOff));
    m_menu.setCaption(menu::kMnuSupervision, t.ReadString(textids::kSupervision));
    m_menu.setCaption(menu::kMnuEnregistreur, t.ReadString(textids::kRecorder));
}

void ConnectFRM::Load()
{
    appliquerLibelles();
    setTray(AgentIcon::IconeAgentACDStop, m_s.texts.ReadString(textids::kDalvoraAgent));
    m_menu.setEnabled(menu::kMnuDeconnexion, true);
    m_menu.setEnabled(menu::kMnuDisponible, true);
    m_menu.setEnabled(menu::kMnuConnexion, false);
    m_menu.setEnabled(menu::kMnuQuitter, true);
    m_menu.setEnabled(menu::kMnuPostTraitement, false);
    m_menu.setEnabled(menu::kMnuPauseCafe, false);
}

void ConnectFRM::QueryUnload()
{
    if (m_closing)
        return;
    m_closing = true;
    Q_EMIT trayRemoveRequested();
    platform::pumpEvents(0);
    m_s.applications.EnvoyerEvtVYLQuit();
    platform::pumpEvents(0);
    platform::pumpEvents(m_s.durations.agentQuitPause);
    m_s.link.FermerFenetreLien();
    Q_EMIT programEndRequested();
}

void ConnectFRM::TrayUnavailable()
{
    if (m_trayUnavailableSaid)
        return;
    m_trayUnavailableSaid = true;
    m_s.logs.TraceInfo(QStringLiteral(" ConnectFRM : pas de zone de notification, icone agent non affichee"));
}

void ConnectFRM::setTray(AgentIcon icon, const QString& tip)
{
    m_icon = icon;
    m_tip = tip.left(kTooltipMax);
    Q_EMIT trayChanged();
}

void ConnectFRM::setSelectIcone(qint32 value)
{
    AgentIcon icon;
    switch (value) {
    case common::opcode::kDiallerIcon1: icon = AgentIcon::Ico1Automate; break;
    case common::opcode::kDiallerIcon2: icon = AgentIcon::Ico2Automate; break;
    case common::opcode::kDiallerIcon3: icon = AgentIcon::Ico3Automate; break;
    default: return;
    }
    setTray(icon, m_s.texts.ReadString(textids::kDiallerCallInProgress));
}

qint32 ConnectFRM::mesurerDuree()
{
    const double t = m_s.timeOfDay.secondsSinceMidnight();
    // Past midnight, the time before it is not counted.
    if (t < m_heureDernierEtat || m_heureDernierEtat == 0)
        m_heureDernierEtat = qint32(arrondi(t));
    const qint32 d = qint32(arrondi(t - m_heureDernierEtat));
    m_heureDernierEtat = qint32(arrondi(t));
    return d;
}

void ConnectFRM::compterStatistiques(qint32 precedent, qint32 duree)
{
    switch (precedent) {
    case etat::kIndisponible:
    case etat::kNotReady:
        Q_EMIT pauseTimeRefreshRequested();
        break;
    case etat::kDeconnecte:
        m_stats = AgentStatistics();
        Q_EMIT statisticsChanged();
        break;
    case etat::kTraitInformatique:
        ajouter(m_stats.StatCumulCom, m_dureeDerniereCom);
        ajouter(m_stats.StatCumulAppel, duree);
        ajouter(m_stats.StatNbAppel, 1);
        if (m_stats.StatNbAppel != 0) {
            m_stats.StatMoyCom = qint32(arrondi(double(m_stats.StatCumulCom) / m_stats.StatNbAppel));
            m_stats.StatMoyAppel = qint32(arrondi(double(m_stats.StatCumulAppel) / m_stats.StatNbAppel));
        }
        Q_EMIT statisticsChanged();
        break;
    case etat::kCommunication:
        m_dureeDerniereCom = duree;
        break;
    default:
        break;
    }
}

void ConnectFRM::setAgentACD(qint32 value)
{
    const qint32 precedent = m_etat;
    const qint32 duree = mesurerDuree();
    m_s.logs.TraceInfo(QStringLiteral(" etat_agent : ") + StrEtat(precedent) + QStringLiteral(" ==> ")
                       + StrEtat(value));
    if (value != precedent) {
        if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
            m_s.applications.EnvoyerEvtAgentACD(qint16(value));
        Q_EMIT agentStateChanged(precedent, value);
        compterStatistiques(precedent, duree);
    }
    m_etat = value;
    const quint64 generation = ++m_generation;
    if (m_s.link.FlagInitConnexion() || m_s.link.FlagConnexionOK())
        appliquerEtatSuiviParLeServeur(value);
    else
        appliquerEtatSignaleParLePoste(value, generation);
}

void ConnectFRM::appliquerMenus(const Ligne& ligne)
{
    auto poser = [this](const QString& name, Menu m) {
        if (m != Menu::Inchange)
            m_menu.setEnabled(name, m == Menu::Active);
    };
    poser(menu::kMnuDeconnexion, ligne.deconnexion);
    poser(menu::kMnuDisponible, ligne.disponible);
    poser(menu::kMnuConnexion, ligne.connexion);
    poser(menu::kMnuPauseCafe, ligne.pauseCafe);
    poser(menu::kMnuPostTraitement, ligne.postTraitement);
    m_menu.setEnabled(menu::kMnuQuitter, true);
}

bool ConnectFRM::rapporter(int opcode, bool pompeSansLien, quint64 generation)
{
    if (m_s.socket.ObjSocket() != nullptr) {
        m_s.sender.EnvoyerServeur(opcode, QString());
        platform::pumpEvents(0);
    } else if (pompeSansLien) {
        platform::pumpEvents(0);
    }
    // An assignment made while events ran owns the tray now.
    return generation == m_generation;
}

QString ConnectFRM::tipCommunication() const
{
    const QString nom = m_s.link.NomAppelant();
    if (nom.isEmpty())
        return m_s.texts.ReadString(textids::kAgentBusy);
    return m_s.texts.ReadString(textids::kInCall) + QStringLiteral(" : ") + nom;
}

QString ConnectFRM::tipTache(QString texte) const
{
    const QString info = m_s.link.InfoTacheACD();
    if (!info.isEmpty())
        texte += QStringLiteral(" : ") + info;
    return texte;
}

// How a tray display gets its tooltip.
enum class ConnectFRM::Tip : qint8 { Texte, Communication, Sonnerie, Tache };

// What a state shows in the tray: the icon, the tooltip (a dictionary text, or one built from
// the current call or task) and what it does to the menu entries.
struct ConnectFRM::Affichage {
    AgentIcon icone;
    Tip tip;
    int texte;
    Ligne menus;
};

// One state: its display while the station reports the state to the server, with the report
// sent (opcode, whether events are pumped without a link, whether it goes before the icon),
// and its display while the server drives the state.
struct ConnectFRM::Rangee {
    qint32 etat;
    std::optional<Affichage> poste;
    int rapport;
    bool pompeSansLien;
    bool rapportAvantIcone;
    std::optional<Affichage> serveur;
};

const ConnectFRM::Rangee* ConnectFRM::rangee(qint32 v)
{
    using M = Menu;
    using T = Tip;
    using I = AgentIcon;
    namespace op = common::opcode;
    // The menu entries: log-off, ready, log-in, meeting pause, wrap-up.
    constexpr Ligne kHorsAcd{M::Active, M::Active, M::Desactive, M::Desactive, M::Desactive};
    constexpr Ligne kDeconnexion{M::Active, M::Desactive, M::Desactive, M::Desactive, M::Desactive};
    constexpr Ligne kDisponible{M::Desactive, M::Active, M::Desactive, M::Desactive, M::Desactive};
    constexpr Ligne kAucune{M::Desactive, M::Desactive, M::Desactive, M::Desactive, M::Desactive};
    constexpr Ligne kEnCom{M::Desactive, M::Desactive, M::Desactive, M::Active, M::Active};
    constexpr Ligne kReserve{M::Active, M::Desactive, M::Desactive, M::Active, M::Active};
    constexpr Ligne kInformatique{M::Desactive, M::Active, M::Desactive, M::Active, M::Active};
    constexpr Ligne kLibreSuivi{M::Active, M::Desactive, M::Desactive, M::Inchange, M::Inchange};
    static const std::array<Rangee, 14> kRangees = {{
        {etat::kIndisponible, Affichage{I::FeuRougeIco, T::Texte, textids::kAgentUnavailable, kHorsAcd}, op::OPWS_ClientIndisponible,
         false, false, Affichage{I::FeuRougeIco, T::Texte, textids::kAgentUnavailable, kDeconnexion}},
        {etat::kLibre, Affichage{I::FeuVertIco, T::Texte, textids::kAgentReady, kDeconnexion}, op::OPWS_ClientLibre, true, false,
         Affichage{I::FeuVertIco, T::Texte, textids::kAgentReady, kLibreSuivi}},
        {etat::kOccupe, Affichage{I::FeuOrangeIco, T::Texte, textids::kAgentBusy, kEnCom}, op::OPWS_ClientOccupe, false, false,
         Affichage{I::FeuOrangeIco, T::Texte, textids::kAgentBusyACD, kReserve}},
        {etat::kTraitInformatique, Affichage{I::FeuBleuIco, T::Texte, textids::kAgentInWrapUp, kDisponible}, op::OPWS_ClientInformatique,
         false, false, Affichage{I::FeuBleuIco, T::Texte, textids::kAgentInWrapUp, kInformatique}},
        {etat::kSonnerie, Affichage{I::FeuOrangeIco, T::Texte, textids::kAgentBusy, kAucune}, 0, false, false,
         Affichage{I::FeuSonnerie, T::Sonnerie, textids::kTrayCallFrom, kAucune}},
        {etat::kCommunication, Affichage{I::FeuVoix, T::Communication, 0, kEnCom}, op::OPWS_ClientOccupe, false, true,
         Affichage{I::FeuVoix, T::Communication, 0, kEnCom}},
        {etat::kNotReady, Affichage{I::FeuPauseCafe, T::Texte, textids::kAgentOnBreak, kHorsAcd}, 0, false, false,
         Affichage{I::FeuPauseCafe, T::Texte, textids::kAgentOnBreak, kHorsAcd}},
        {etat::kNotWorkReady, Affichage{I::FeuPauseAdministrative, T::Texte, textids::kAgentInMeeting, kHorsAcd}, 0, false, false,
         Affichage{I::FeuPauseAdministrative, T::Texte, textids::kAgentInMeeting, kHorsAcd}},
        {etat::kReserveMail, std::nullopt, 0, false, false, Affichage{I::IcoReservedMail, T::Texte, textids::kReservedForEMail, kReserve}},
        {etat::kReserveTache, std::nullopt, 0, false, false, Affichage{I::IcoReservedTache, T::Texte, textids::kReservedForTask, kReserve}},
        {etat::kReserveTchat, std::nullopt, 0, false, false, Affichage{I::IcoReservedTchat, T::Texte, textids::kReservedForChat, kReserve}},
        {etat::kMail, std::nullopt, 0, false, false, Affichage{I::IcoMail, T::Tache, textids::kAgentHandlingEMail, kReserve}},
        {etat::kTache, std::nullopt, 0, false, false, Affichage{I::IcoTache, T::Tache, textids::kAgentHandlingTask, kReserve}},
        {etat::kTchat, std::nullopt, 0, false, false, Affichage{I::IcoTchat, T::Tache, textids::kHandlingChat, kReserve}},
    }};
    const auto it = std::find_if(kRangees.begin(), kRangees.end(), [v](const Rangee& r) { return r.etat == v; });
    return it == kRangees.end() ? nullptr : &*it;
}

QString ConnectFRM::tip(const Affichage& a) const
{
    switch (a.tip) {
    case Tip::Communication: return tipCommunication();
    case Tip::Sonnerie: return m_s.texts.ReadString(a.texte) + m_s.link.NomAppelant();
    case Tip::Tache: return tipTache(m_s.texts.ReadString(a.texte));
    case Tip::Texte: break;
    }
    return m_s.texts.ReadString(a.texte);
}

void ConnectFRM::appliquerEtatSignaleParLePoste(qint32 v, quint64 generation)
{
    const Rangee* r = rangee(v);
    if (!r || !r->poste)
        return;
    const Affichage& a = *r->poste;
    if (r->rapport != 0 && r->rapportAvantIcone && !rapporter(r->rapport, r->pompeSansLien, generation))
        return;
    setTray(a.icone, tip(a));
    if (r->rapport != 0 && !r->rapportAvantIcone && !rapporter(r->rapport, r->pompeSansLien, generation))
        return;
    appliquerMenus(a.menus);
}

void ConnectFRM::appliquerEtatSuiviParLeServeur(qint32 v)
{
    const Rangee* r = rangee(v);
    if (!r || !r->serveur)
        return;
    const Affichage& a = *r->serveur;
    const foundation::Texts& t = m_s.texts;
    if (v == etat::kIndisponible)
        m_s.link.EffacerEtatACDPrecedent();
    if (v == etat::kNotWorkReady && !m_motifPauseEnCours.isEmpty()) {
        // Meeting pause with a reason: the reason follows the state in both tooltips.
        setTray(a.icone, t.ReadString(a.texte) + QStringLiteral(" - ") + m_motifPauseEnCours);
        Q_EMIT statusBarPauseTipChanged(t.ReadString(textids::kMeeting) + QStringLiteral(" - ") + m_motifPauseEnCours);
    } else {
        setTray(a.icone, tip(a));
    }
    appliquerMenus(a.menus);
    const bool statVisible = m_s.link.FlagStat();
    switch (v) {
    case etat::kLibre:
        if (m_s.link.FlagInitConnexion()) {
            m_menu.setVisible(menu::kMnuPauseCafe, true);
            m_menu.setEnabled(menu::kMnuPauseCafe, true);
            m_menu.setVisible(menu::kMnuPostTraitement, true);
            m_menu.setEnabled(menu::kMnuPostTraitement, true);
            m_menu.setVisible(menu::kMnuStat, statVisible);
            m_menu.setVisible(menu::kMnuDisponible, true);
            m_menu.setVisible(menu::kMnuSep1, true);
            // Back to work: the forwarding of the pause is undone.
            m_s.renvois.AnnulerRenvoisImmediats();
        } else {
            m_menu.setVisible(menu::kMnuSep1, false);
            m_menu.setVisible(menu::kMnuPauseCafe, false);
            m_menu.setVisible(menu::kMnuPostTraitement, false);
            m_menu.setVisible(menu::kMnuStat, false);
            m_menu.setVisible(menu::kMnuDisponible, false);
        }
        break;
    case etat::kTraitInformatique: m_menu.setVisible(menu::kMnuStat, statVisible); break;
    case etat::kNotReady:
        m_menu.setVisible(menu::kMnuStat, statVisible);
        renvoiPause(v);
        break;
    case etat::kNotWorkReady: renvoiPause(v); break;
    default: break;
    }
}

void ConnectFRM::renvoiPause(qint32 v)
{
    if (!m_s.link.FlagRenvPause())
        return;
    if (m_s.pabx.TypePABX() == common::pbx::kWholeSetForwarding) {
        const QString destination = m_s.settings.LireParam(foundation::sections::kVyl, keys::kRenvoiVYLALL);
        if (destination.isEmpty())
            return;
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  common::CommandePabx::renvoi(common::CommandePabx::kRenvoiImmediat, destination));
        if (v == etat::kNotWorkReady)
            platform::pumpEvents(m_s.durations.pauseForwardWait);
        return;
    }
    if (m_s.renvois.LireRenvoiImmediat().isEmpty())
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  common::CommandePabx::renvoi(common::CommandePabx::kRenvoiImmediat,
                                                               m_s.link.NumeroMessagerie()));
}

} // namespace dalvora::agent
