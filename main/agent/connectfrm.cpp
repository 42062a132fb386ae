/*
 * Holds the agent's ACD state and turns each assignment into events, statistics, a tray icon with
 * its tooltip, and menu changes. setAgentACD is the centre: it measures the time since the last
 * assignment, announces a real change, stores the value, then lets the link flags choose between
 * the station's and the server's display. Both displays come from one table row found by stateRow.
 * Reports to the server let events run, so an assignment can arrive inside another; m_generation
 * lets the older one notice and stop. Closing follows a fixed order in QueryUnload.
 */
#include "connectfrm.h"
#include "foundation/waits.h"

#include "agent/agentevents.h"
#include "agent/agentlink.h"
#include "agent/agentmenu.h"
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

// Every conversion to an integer goes to the nearest one, halves to the even neighbour.
qint64 rounded(double x)
{
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(x));
}

// A counter that would overflow keeps its value.
void addEntry(qint32& counter, qint64 fieldValue)
{
    // Added in 64 bits, because a signed 32-bit overflow would be undefined before it could be
    // tested.
    const qint64 sum = qint64(counter) + fieldValue;
    if (sum >= std::numeric_limits<qint32>::min() && sum <= std::numeric_limits<qint32>::max())
        counter = qint32(sum);
}

// What a state does to one tray-menu entry.
enum class Menu : qint8 { Disabled, Enabled, Unchanged };

} // namespace

// The commands that a state makes available in the tray menu.
struct ConnectFRM::Line {
    // stateRow fills these fields by position, and they share one type: swapping two of them would
    // still compile and switch the wrong entries.
    Menu logOff;
    Menu ready;
    Menu logIn;
    Menu personalPause;
    Menu administrativePause;
};

ConnectFRM::ConnectFRM(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_menu(menu::entriesAgent())
{
    // Only later language changes come through here; the first captions are set by Load.
    connect(&m_s.texts, &foundation::Texts::languageChanged, this, &ConnectFRM::applyLabels);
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
    // A state without a name is written as its number, so 42 gives "42" in the trace.
    default: return QString::number(valEtat);
    }
}

void ConnectFRM::applyLabels()
{
    // Only captions are touched, so a language change while the agent works keeps what is enabled
    // or hidden. The language entries and separators are absent because their captions are fixed
    // when the menu is built.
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
    // The starting display is set directly and not through setAgentACD, so it sends no event or
    // report and starts no duration.
    applyLabels();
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
    // Set before the first pause: the events run below can bring a second close request, which
    // then returns at once.
    m_closing = true;
    Q_EMIT trayRemoveRequested();
    platform::pumpEvents(waits::kQuitPause, 0);
    // The applications are told while the link window still exists, and the pauses after it let
    // pending events run before that window is closed. The request to end the program comes last.
    m_s.applications.EnvoyerEvtVYLQuit();
    platform::pumpEvents(waits::kQuitPause, 0);
    platform::pumpEvents(waits::kQuitPause, m_s.durations.agentQuitPause);
    m_s.link.CloseLinkWindow();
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
    // Both members are set before the signal, so a receiver that reads them gets the new icon with
    // its own tooltip. A long caller name or pause reason is cut here.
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
    // An unknown value leaves the tray as it is. A known one changes only the tray, not the
    // agent's state or menu, and the next state that has a display replaces it.
    default: return;
    }
    setTray(icon, m_s.texts.ReadString(textids::kDiallerCallInProgress));
}

// Gives the whole seconds since the previous assignment and moves the mark to now. With a mark of
// 35940 and a time of 36000.4, it returns 60 and stores 36000. A mark of 0 counts as none, so the
// duration is then 0.
qint32 ConnectFRM::measureDuration()
{
    const double t = m_s.timeOfDay.secondsSinceMidnight();
    // Past midnight, the time before it is not counted.
    if (t < m_heureDernierEtat || m_heureDernierEtat == 0)
        m_heureDernierEtat = qint32(rounded(t));
    // Never negative: when the mark was later than t it has just been set to t rounded, and a
    // difference of at most half a second rounds to 0. After a mark of 86390, a time of 20 gives
    // 0.
    const qint32 d = qint32(rounded(t - m_heureDernierEtat));
    m_heureDernierEtat = qint32(rounded(t));
    return d;
}

// Works on the state being left, since only then is its duration known. A call is counted in two
// steps: leaving kCommunication keeps its length, and leaving kTraitInformatique adds that length,
// the wrap-up time and one call.
void ConnectFRM::countStatistics(qint32 previousState, qint32 duration)
{
    switch (previousState) {
    case etat::kIndisponible:
    case etat::kNotReady:
        Q_EMIT pauseTimeRefreshRequested();
        break;
    case etat::kDeconnecte:
        // Counters restart when the agent leaves the disconnected state, not on entering it, so
        // the last figures stay readable while disconnected.
        m_stats = AgentStatistics();
        Q_EMIT statisticsChanged();
        break;
    case etat::kTraitInformatique:
        addEntry(m_stats.StatCumulCom, m_dureeDerniereCom);
        addEntry(m_stats.StatCumulAppel, duration);
        addEntry(m_stats.StatNbAppel, 1);
        if (m_stats.StatNbAppel != 0) {
            // Averages are rounded halves to even: 181 seconds over 2 calls is 90.5 and gives 90.
            m_stats.StatMoyCom = qint32(rounded(double(m_stats.StatCumulCom) / m_stats.StatNbAppel));
            m_stats.StatMoyAppel = qint32(rounded(double(m_stats.StatCumulAppel) / m_stats.StatNbAppel));
        }
        Q_EMIT statisticsChanged();
        break;
    case etat::kCommunication:
        // Kept until the wrap-up ends. No signal is sent, as the published figures haven't changed
        // yet.
        m_dureeDerniereCom = duration;
        break;
    default:
        break;
    }
}

void ConnectFRM::setAgentACD(qint32 value)
{
    const qint32 previousState = m_state;
    const qint32 duration = measureDuration();
    m_s.logs.TraceInfo(QStringLiteral(" etat_agent : ") + StrEtat(previousState) + QStringLiteral(" ==> ")
                       + StrEtat(value));
    // Events and statistics need a real change, but the display and report below also run when the
    // same value is assigned again.
    if (value != previousState) {
        // The event carries 16 bits. A value outside that range is not sent, rather than sent as
        // another state, but it is still signalled and stored.
        if (value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max())
            m_s.applications.EnvoyerEvtAgentACD(qint16(value));
        Q_EMIT agentStateChanged(previousState, value);
        countStatistics(previousState, duration);
    }
    // Stored after the signals above, so m_state still holds the previous state while their direct
    // receivers run.
    m_state = value;
    // Each assignment takes a new number, even for an unchanged value. sendReport compares it
    // after running events to learn whether a newer assignment took over.
    const quint64 generation = ++m_generation;
    // One flag is enough to choose the server's display, which sends no state report back. With
    // both clear, the station reports its state itself.
    if (m_s.link.FlagInitConnexion() || m_s.link.FlagConnexionOK())
        applyStateTrackedByServer(value);
    else
        applyStateReportedByStation(value, generation);
}

void ConnectFRM::applyMenus(const Line& line)
{
    auto applyMenu = [this](const QString& name, Menu m) {
        // Unchanged keeps what earlier code set, which kIdleTracked needs for the two pause
        // entries.
        if (m != Menu::Unchanged)
            m_menu.setEnabled(name, m == Menu::Enabled);
    };
    applyMenu(menu::kMnuDeconnexion, line.logOff);
    applyMenu(menu::kMnuDisponible, line.ready);
    applyMenu(menu::kMnuConnexion, line.logIn);
    applyMenu(menu::kMnuPauseCafe, line.personalPause);
    applyMenu(menu::kMnuPostTraitement, line.administrativePause);
    // Quit stays available in each state that has a display, so it has no field in Line.
    m_menu.setEnabled(menu::kMnuQuitter, true);
}

// Returns whether the caller may go on with the display. If assignment 7 runs events here and
// assignment 8 arrives, 7 gets false and leaves tray and menu to 8.
bool ConnectFRM::sendReport(int opcode, bool pumpWithoutLink, quint64 generation)
{
    // Remembered before events run, to tell a link lost meanwhile from one that was absent from
    // the start. Only the loss stops the caller.
    const bool linked = m_s.socket.ObjSocket() != nullptr;
    if (linked) {
        m_s.sender.EnvoyerServeur(opcode, QString());
        platform::pumpEvents(waits::kReportPause, 0);
    } else if (pumpWithoutLink) {
        platform::pumpEvents(waits::kReportPause, 0);
    }
    // An assignment made while events ran owns the tray now, and so does a close of the link
    // (it shows the agent disconnected, with the connect command): the state reported is over.
    return generation == m_generation && (!linked || m_s.socket.ObjSocket() != nullptr);
}

QString ConnectFRM::tipCommunication() const
{
    const QString nameText = m_s.link.NomAppelant();
    // Without a caller name the tooltip falls back to the busy text, so it never ends in an empty
    // " : ".
    if (nameText.isEmpty())
        return m_s.texts.ReadString(textids::kAgentBusy);
    return m_s.texts.ReadString(textids::kInCall) + QStringLiteral(" : ") + nameText;
}

QString ConnectFRM::taskTip(QString content) const
{
    const QString info = m_s.link.InfoTacheACD();
    if (!info.isEmpty())
        content += QStringLiteral(" : ") + info;
    return content;
}

// How a tray display gets its tooltip.
enum class ConnectFRM::Tip : qint8 { Text, Communication, Ringing, Task };

// What a state shows in the tray: the icon, the tooltip (a dictionary text, or one built from
// the current call or task) and what it does to the menu entries.
struct ConnectFRM::Display {
    AgentIcon icon;
    Tip tip;
    // Text identifier for ReadString. Tip::Communication doesn't read it, so those rows hold 0.
    int content;
    Line menus;
};

// One state: its display while the station reports the state to the server, with the report
// sent (opcode, whether events are pumped without a link, whether it goes before the icon),
// and its display while the server drives the state.
struct ConnectFRM::StateRow {
    qint32 state;
    // Empty for states that only the server drives, such as the mail, task and chat ones. Without
    // it the station neither shows nor reports the state.
    std::optional<Display> station;
    // 0 means that nothing is sent; the two flags after it then have no effect.
    int report;
    bool pumpWithoutLink;
    bool reportBeforeIcon;
    std::optional<Display> server;
};

// Returns a pointer into a static table, valid until the program ends, or null for a state without
// a row. kDeconnecte has none, so assigning it leaves tray and menu as they are.
const ConnectFRM::StateRow* ConnectFRM::stateRow(qint32 v)
{
    using M = Menu;
    using T = Tip;
    using I = AgentIcon;
    namespace op = common::opcode;
    // The menu entries: log-off, ready, log-in, personal pause, administrative pause.
    constexpr Line kOutsideAcd{M::Enabled, M::Enabled, M::Disabled, M::Disabled, M::Disabled};
    constexpr Line kDisconnected{M::Enabled, M::Disabled, M::Disabled, M::Disabled, M::Disabled};
    constexpr Line kAvailable{M::Disabled, M::Enabled, M::Disabled, M::Disabled, M::Disabled};
    constexpr Line kNone{M::Disabled, M::Disabled, M::Disabled, M::Disabled, M::Disabled};
    constexpr Line kInCall{M::Disabled, M::Disabled, M::Disabled, M::Enabled, M::Enabled};
    constexpr Line kReserve{M::Enabled, M::Disabled, M::Disabled, M::Enabled, M::Enabled};
    constexpr Line kComputerWork{M::Disabled, M::Enabled, M::Disabled, M::Enabled, M::Enabled};
    // The pause entries are left alone here because the kLibre case of applyStateTrackedByServer
    // enables or hides them according to the link.
    constexpr Line kIdleTracked{M::Enabled, M::Disabled, M::Disabled, M::Unchanged, M::Unchanged};
    // The size has to follow the rows: one row too many doesn't compile, and one too few leaves a
    // zero-filled row for state 0. Only kLibre runs events without a link, and only kCommunication
    // reports before its icon.
    static const std::array<StateRow, 14> kStateRows = {{
        {etat::kIndisponible, Display{I::FeuRougeIco, T::Text, textids::kAgentUnavailable, kOutsideAcd}, op::OPWS_ClientIndisponible,
         false, false, Display{I::FeuRougeIco, T::Text, textids::kAgentUnavailable, kDisconnected}},
        {etat::kLibre, Display{I::FeuVertIco, T::Text, textids::kAgentReady, kDisconnected}, op::OPWS_ClientLibre, true, false,
         Display{I::FeuVertIco, T::Text, textids::kAgentReady, kIdleTracked}},
        {etat::kOccupe, Display{I::FeuOrangeIco, T::Text, textids::kAgentBusy, kInCall}, op::OPWS_ClientOccupe, false, false,
         Display{I::FeuOrangeIco, T::Text, textids::kAgentBusyACD, kReserve}},
        {etat::kTraitInformatique, Display{I::FeuBleuIco, T::Text, textids::kAgentInWrapUp, kAvailable}, op::OPWS_ClientInformatique,
         false, false, Display{I::FeuBleuIco, T::Text, textids::kAgentInWrapUp, kComputerWork}},
        {etat::kSonnerie, Display{I::FeuOrangeIco, T::Text, textids::kAgentBusy, kNone}, 0, false, false,
         Display{I::FeuSonnerie, T::Ringing, textids::kTrayCallFrom, kNone}},
        {etat::kCommunication, Display{I::FeuVoix, T::Communication, 0, kInCall}, op::OPWS_ClientOccupe, false, true,
         Display{I::FeuVoix, T::Communication, 0, kInCall}},
        {etat::kNotReady, Display{I::FeuPauseCafe, T::Text, textids::kAgentOnBreak, kOutsideAcd}, 0, false, false,
         Display{I::FeuPauseCafe, T::Text, textids::kAgentOnBreak, kOutsideAcd}},
        {etat::kNotWorkReady, Display{I::FeuPauseAdministrative, T::Text, textids::kAgentInMeeting, kOutsideAcd}, 0, false, false,
         Display{I::FeuPauseAdministrative, T::Text, textids::kAgentInMeeting, kOutsideAcd}},
        {etat::kReserveMail, std::nullopt, 0, false, false, Display{I::IcoReservedMail, T::Text, textids::kReservedForEMail, kReserve}},
        {etat::kReserveTache, std::nullopt, 0, false, false, Display{I::IcoReservedTache, T::Text, textids::kReservedForTask, kReserve}},
        {etat::kReserveTchat, std::nullopt, 0, false, false, Display{I::IcoReservedTchat, T::Text, textids::kReservedForChat, kReserve}},
        {etat::kMail, std::nullopt, 0, false, false, Display{I::IcoMail, T::Task, textids::kAgentHandlingEMail, kReserve}},
        {etat::kTache, std::nullopt, 0, false, false, Display{I::IcoTache, T::Task, textids::kAgentHandlingTask, kReserve}},
        {etat::kTchat, std::nullopt, 0, false, false, Display{I::IcoTchat, T::Task, textids::kHandlingChat, kReserve}},
    }};
    const auto it = std::find_if(kStateRows.begin(), kStateRows.end(), [v](const StateRow& r) { return r.state == v; });
    return it == kStateRows.end() ? nullptr : &*it;
}

QString ConnectFRM::tip(const Display& a) const
{
    switch (a.tip) {
    case Tip::Communication: return tipCommunication();
    // The name is joined without a separator, so any space between them has to come from the two
    // texts.
    case Tip::Ringing: return m_s.texts.ReadString(a.content) + m_s.link.NomAppelant();
    case Tip::Task: return taskTip(m_s.texts.ReadString(a.content));
    case Tip::Text: break;
    }
    return m_s.texts.ReadString(a.content);
}

void ConnectFRM::applyStateReportedByStation(qint32 v, quint64 generation)
{
    const StateRow* r = stateRow(v);
    if (!r || !r->station)
        return;
    const Display& a = *r->station;
    // When the report goes first, the tooltip is built after events have run and reads the
    // caller's name as it is then.
    if (r->report != 0 && r->reportBeforeIcon && !sendReport(r->report, r->pumpWithoutLink, generation))
        return;
    setTray(a.icon, tip(a));
    // Here the icon is already shown when events run. A false result skips the menu, which by then
    // belongs to a newer assignment or to the closed link.
    if (r->report != 0 && !r->reportBeforeIcon && !sendReport(r->report, r->pumpWithoutLink, generation))
        return;
    applyMenus(a.menus);
}

void ConnectFRM::applyStateTrackedByServer(qint32 v)
{
    const StateRow* r = stateRow(v);
    if (!r || !r->server)
        return;
    const Display& a = *r->server;
    const foundation::Texts& t = m_s.texts;
    if (v == etat::kIndisponible)
        m_s.link.ClearEtatACDPrecedent();
    // Without a reason the pause takes the ordinary tooltip below, and the status bar signal isn't
    // sent.
    if (v == etat::kNotWorkReady && !m_motifPauseEnCours.isEmpty()) {
        // Meeting pause with a reason: the reason follows the state in both tooltips.
        setTray(a.icon, t.ReadString(a.content) + QStringLiteral(" - ") + m_motifPauseEnCours);
        Q_EMIT statusBarPauseTipChanged(t.ReadString(textids::kMeeting) + QStringLiteral(" - ") + m_motifPauseEnCours);
    } else {
        setTray(a.icon, tip(a));
    }
    applyMenus(a.menus);
    const bool statVisible = m_s.link.FlagStat();
    switch (v) {
    case etat::kLibre:
        // This display is reached with either link flag. When Flag_InitConnexion is not the one
        // set, the pause, statistics and ready entries are hidden instead of merely disabled.
        if (m_s.link.FlagInitConnexion()) {
            // Visibility is set as well as enabling, because an earlier pass through the other
            // branch may have hidden these entries.
            m_menu.setVisible(menu::kMnuPauseCafe, true);
            m_menu.setEnabled(menu::kMnuPauseCafe, true);
            m_menu.setVisible(menu::kMnuPostTraitement, true);
            m_menu.setEnabled(menu::kMnuPostTraitement, true);
            m_menu.setVisible(menu::kMnuStat, statVisible);
            m_menu.setVisible(menu::kMnuDisponible, true);
            m_menu.setVisible(menu::kMnuSep1, true);
            // Back to work: the forwarding of the pause is undone.
            m_s.forwardings.AnnulerRenvoisImmediats();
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
        // The forwarding set up here is cancelled when the agent returns to kLibre with
        // FlagInitConnexion set.
        forwardForPause(v);
        break;
    case etat::kNotWorkReady: forwardForPause(v); break;
    default: break;
    }
}

void ConnectFRM::forwardForPause(qint32 v)
{
    if (!m_s.link.FlagRenvPause())
        return;
    // This PBX model takes its destination from the settings. With none stored, nothing is sent
    // and the voicemail number isn't used instead.
    if (m_s.pabx.TypePABX() == common::pbx::kWholeSetForwarding) {
        const QString destination = m_s.settings.LireParam(foundation::sections::kVyl, foundation::keys::kRenvoiVYLALL);
        if (destination.isEmpty())
            return;
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  common::PbxCommand::forwarding(common::PbxCommand::kForwardImmediate, destination));
        // Only the meeting pause waits after the command; a break returns at once. Events run
        // during the wait, so this has to remain the last step.
        if (v == etat::kNotWorkReady)
            platform::pumpEvents(waits::kPauseForwardWait, m_s.durations.pauseForwardWait);
        return;
    }
    // A forwarding already in place is kept. Only when there is none are calls sent to the
    // voicemail number.
    if (m_s.forwardings.LireRenvoiImmediat().isEmpty())
        m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX,
                                  common::PbxCommand::forwarding(common::PbxCommand::kForwardImmediate,
                                                               m_s.link.NumeroMessagerie()));
}

} // namespace dalvora::agent
