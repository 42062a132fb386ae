#pragma once
// The Nortel status bar's logic (FormLogVYLNORTEL), the agent's bar on the Nortel PBX while
// the server does not run the agent's ACD session: two icons, not ready (1) and logged on
// (3), lit only by the Nortel line states that the line-status messages report (SetImpEtat),
// never by the agent state. A click sends the Nortel agent command that the icon's mark
// asks for; the icons change when the server reports the new state. The frame, drag,
// docking and saved position are the standard bar's, with this bar's smaller layouts.
#include "agent/statusbaricons.h"
#include "agent/statusbarlayout.h"
#include "cti/linestatusports.h"

#include <QObject>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::agent {

class NortelStatusBar : public QObject, public cti::NortelStateDisplay {
    Q_OBJECT
public:
    static constexpr int kNotReady = 1;
    static constexpr int kLogOn = 3;

    NortelStatusBar(const foundation::Texts& texts, foundation::ServerSender& sender,
                    const foundation::Settings& settings, QObject* parent = nullptr);

    // The window exists: it is created at the tray's first toggle and lives on.
    bool exists() const { return m_exists; }
    // Icon 1 or 3.
    const StateIcon& icon(int index) const { return m_icons.at(size_t(index)); }

    // Acts on an existing bar only; a report that comes before is lost for the bar.
    void SetImpEtat(qint32 state) override;
    void ImgEtat_Click(int index);

    // The tray's left click: the first creates the bar at the screen's top-left corner in its
    // design layout, later ones hide it or show it again at the saved position.
    void toggle();
    bool isVisible() const { return m_visible; }

    StatusBarLayout& layout() { return m_layout; }
    const StatusBarLayout& layout() const { return m_layout; }

Q_SIGNALS:
    void iconChanged(int index);
    void visibilityChanged(bool visible);
    // Shown, topmost without activation.
    void raiseRequested();

private:
    void Load();
    void setLit(int index, bool lit);
    void setVisible(bool visible);

    const foundation::Texts& m_texts;
    foundation::ServerSender& m_sender;
    StatusBarLayout m_layout;
    std::array<StateIcon, 4> m_icons;
    bool m_exists = false;
    bool m_visible = false;
};

} // namespace dalvora::agent
