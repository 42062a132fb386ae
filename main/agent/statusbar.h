#pragma once
// The agent status bar's logic (FormLogVYL): its four state icons, their counters and the
// wrap-up countdown, its geometry and drag, and the icons' commands. It follows the agent
// state (SetImpEtat) and the language; the window observes it and forwards the mouse.
#include "agent/countertimers.h"
#include "agent/stateicons.h"
#include "agent/statusbaricons.h"
#include "agent/statusbarlayout.h"

#include <QObject>

namespace dalvora::platform { class Clock; }

namespace dalvora::agent {

class StatusBar : public QObject {
    Q_OBJECT
public:
    StatusBar(StateIconCommands::Services services, const platform::Clock& clock,
              const foundation::Durations& durations, QObject* parent = nullptr);

    // The window's load: tooltips, the current agent state, the design layout at (0, 0).
    void Load();

    // Written by the agent state on every change.
    void SetImpEtat(qint32 state);
    // GetPauseCafé: the pause counter, in seconds.
    double GetPauseCafe() const { return m_counters.GetPauseCafe(); }
    // The icons' click event, the counters' clicks and the tray menu's meeting command.
    void ImgEtat_Click(int index) { m_commands.ImgEtat_Click(index); }
    void WindowsHorizontal() { m_layout.WindowsHorizontal(); }
    void WindowsVertical() { m_layout.WindowsVertical(); }
    // The server's wrap-up message (505): the seconds of wrap-up left.
    void setCpt_TpsWrapUp(const QString& text) { m_counters.setCpt_TpsWrapUp(text); }

    // Shown or hidden: the tray callback toggles it; the window follows.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Shown again by the tray: the saved position, kept on the screen.
    void showAtSavedPosition();
    // Shown at start, where the load put it, on top of the other windows.
    void showAtStartup();

    StatusBarIcons& icons() { return m_icons; }
    const StatusBarIcons& icons() const { return m_icons; }
    CounterTimers& counters() { return m_counters; }
    const CounterTimers& counters() const { return m_counters; }
    StatusBarLayout& layout() { return m_layout; }
    const StatusBarLayout& layout() const { return m_layout; }
    StateIconCommands& commands() { return m_commands; }

Q_SIGNALS:
    void visibilityChanged(bool visible);
    // The bar is to come on top (shown, made topmost without activation, state normal).
    void raiseRequested();

private:
    ConnectFRM& m_agent;
    StatusBarIcons m_icons;
    CounterTimers m_counters;
    StatusBarLayout m_layout;
    StateIconCommands m_commands;
    bool m_visible = false;
};

} // namespace dalvora::agent
