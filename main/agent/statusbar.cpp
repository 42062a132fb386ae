/*
 * Joins the bar's icons, counters, layout and click commands into one object driven by the agent
 * state and the language. Agent signals come in through the constructor's connections, and the
 * window learns of visibility and raising by signals.
 */
#include "statusbar.h"

#include "agent/connectfrm.h"
#include "foundation/texts.h"

namespace dalvora::agent {

// Members are built in declaration order, so the icons must stay declared ahead of the counters,
// and the icons and layout ahead of the commands that take them.
StatusBar::StatusBar(StateIconCommands::Services services, const platform::Clock& clock,
                     const foundation::Durations& durations, QObject* parent)
    : QObject(parent), m_agent(services.agent), m_icons(services.texts, durations),
      m_counters(clock, durations, m_icons, services.agent), m_layout(services.settings, planStandard()),
      m_commands(services, m_icons, m_layout)
{
    connect(&m_agent, &ConnectFRM::agentStateChanged, this,
            [this](qint32, qint32 state) { SetImpEtat(state); });
    connect(&m_agent, &ConnectFRM::statusBarPauseTipChanged, this,
            [this](const QString& tip) { m_icons.setTip(StatusBarIcons::kMeetingIcon, tip); });
    connect(&services.texts, &foundation::Texts::languageChanged, &m_icons, &StatusBarIcons::applyTooltips);
    Load();
}

void StatusBar::Load()
{
    m_icons.applyTooltips();
    m_icons.showOnLoad(m_agent.AgentACD());
    m_layout.Load();
}

void StatusBar::SetImpEtat(qint32 state)
{
    m_icons.SetImpEtat(state);
    if (StatusBarIcons::iconForState(state) < 0)
        m_counters.Reset();
}

void StatusBar::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    Q_EMIT visibilityChanged(visible);
}

void StatusBar::showAtSavedPosition()
{
    m_layout.restorePosition();
    setVisible(true);
    // Emitted even when the bar was already visible and setVisible returned early.
    Q_EMIT raiseRequested();
}

void StatusBar::showAtStartup()
{
    setVisible(true);
    Q_EMIT raiseRequested();
}

} // namespace dalvora::agent
