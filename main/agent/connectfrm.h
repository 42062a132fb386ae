#pragma once
// ConnectFRM: the agent window's logic. It is the single owner of the agent's ACD state
// (AgentACD, 0 to 17): every part of the program that changes the state assigns it here.
// An assignment is traced, published to the business applications, counted in the
// statistics, shown in the tray icon, its tooltip and menu, and reported to the CTI server
// while the server does not drive the state itself. The tray window observes it.
#include "agent/agenticon.h"
#include "common/agentstates.h"
#include "cti/menumodel.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation {
class Logs;
class Texts;
class Settings;
class ServerSender;
class SocketHolder;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::cti {
class TabRenvoi;
class Pabx;
} // namespace dalvora::cti

namespace dalvora::agent {

class AgentLink;
class AgentEventPublisher;
class TimeOfDay;

// The agent states, by the name the agent subsystem reads them with.
namespace etat = common::agentstate;

// The counters that the statistics window shows; reset at each log-in.
struct AgentStatistics {
    qint32 StatNbAppel = 0;
    qint32 StatCumulCom = 0;
    qint32 StatMoyCom = 0;
    qint32 StatCumulAppel = 0;
    qint32 StatMoyAppel = 0;
};

class ConnectFRM : public QObject {
    Q_OBJECT
public:
    static constexpr int kTooltipMax = 63;

    struct Services {
        foundation::Logs& logs;
        const foundation::Texts& texts;
        const foundation::Settings& settings;
        foundation::ServerSender& sender;
        const foundation::SocketHolder& socket;
        cti::TabRenvoi& forwardings;
        const cti::Pabx& pabx;
        AgentLink& link;
        AgentEventPublisher& applications;
        const TimeOfDay& timeOfDay;
        const foundation::Durations& durations;
    };

    explicit ConnectFRM(Services services, QObject* parent = nullptr);

    // The window's load: captions of the menu, the logged-off icon and tooltip, the
    // commands available before any connection.
    void Load();
    // The closing: the tray icon goes first, then the applications are told, then the link
    // window is unloaded; programEndRequested ends it.
    void QueryUnload();
    // The closing has begun: the program is ending.
    bool closing() const { return m_closing; }

    qint32 AgentACD() const { return m_state; }
    void setAgentACD(qint32 value);

    // The dialler-automaton icon for the server's messages 523, 524 and 525; other
    // values change nothing. Nothing is kept.
    void setSelectIcone(qint32 value);

    // The name of a state for traces: "CT_AgentLibre"..., the number for 12 and above.
    static QString StrEtat(qint32 valEtat);

    // MotifPauseEnCours: the pause reason last picked, shown with the meeting state.
    const QString& MotifPauseEnCours() const { return m_motifPauseEnCours; }
    void setMotifPauseEnCours(const QString& reason) { m_motifPauseEnCours = reason; }

    // The tray icon record: its picture and tooltip (at most 63 characters).
    AgentIcon trayIcon() const { return m_icon; }
    const QString& trayTip() const { return m_tip; }
    // Sets the tray icon's picture and tooltip; the tooltip is cut to 63 characters.
    void setTray(AgentIcon icon, const QString& tip);

    cti::MenuModel& menu() { return m_menu; }
    const cti::MenuModel& menu() const { return m_menu; }

    const AgentStatistics& statistics() const { return m_stats; }
    qint32 DureeDerniereCom() const { return m_dureeDerniereCom; }

    // The tray window found no notification area: said once in the trace.
    void TrayUnavailable();

Q_SIGNALS:
    // The state changes from previous to state (the status bar's SetImpEtat); emitted
    // before the new state is stored, so listeners take it from the argument.
    void agentStateChanged(qint32 previous, qint32 state);
    // The tray icon record changed (NIM_MODIFY).
    void trayChanged();
    // The tray icon is to be removed (NIM_DELETE).
    void trayRemoveRequested();
    // The statistics counters changed: every label of the statistics window is refreshed.
    void statisticsChanged();
    // The agent left unavailability or pause: the statistics window's pause time is refreshed.
    void pauseTimeRefreshRequested();
    // Meeting pause with a reason: the tooltip of the status bar's state icon.
    void statusBarPauseTipChanged(const QString& tip);
    // The program is to end (the window's unload).
    void programEndRequested();

private:
    struct Line;
    enum class Tip : qint8;
    struct Display;
    struct StateRow;

    void applyLabels();
    qint32 measureDuration();
    void countStatistics(qint32 previousState, qint32 duration);
    void applyStateReportedByStation(qint32 v, quint64 generation);
    void applyStateTrackedByServer(qint32 v);
    void applyMenus(const Line& line);
    // The row of a state in the table of tray displays; nullptr for a state without one.
    static const StateRow* stateRow(qint32 v);
    QString tip(const Display& a) const;
    // Sends a state report; false when another assignment ran while events were pumped.
    bool sendReport(int opcode, bool pumpWithoutLink, quint64 generation);
    void forwardForPause(qint32 v);
    QString tipCommunication() const;
    QString taskTip(QString content) const;

    Services m_s;
    cti::MenuModel m_menu;
    qint32 m_state = etat::kIndisponible;
    quint64 m_generation = 0;
    qint32 m_heureDernierEtat = 0;
    qint32 m_dureeDerniereCom = 0;
    AgentStatistics m_stats;
    QString m_motifPauseEnCours;
    AgentIcon m_icon = AgentIcon::IconeAgentACDStop;
    QString m_tip;
    bool m_trayUnavailableSaid = false;
    bool m_closing = false;
};

} // namespace dalvora::agent
