#pragma once
// The status bar's four state icons ImgEtat(0..3): pause, meeting, wrap-up, ready. Each
// shows its off or lit picture (the wrap-up icon also a third one, for a wrap-up asked
// during a call) and carries two marks: Tag "1" while it is the active one, and its border
// style. The lit icon follows the agent state (SetImpEtat); the pause and meeting icons
// blink their border while a request is pending (TimerImg 0 and 1).
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

namespace dalvora::foundation {
class Texts;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::agent {

enum class StateImage {
    Off,     // pause0, reunion0, wrapup0, ready0
    Lit,     // pause1, reunion1, wrapup1, ready1
    WrapUp2, // wrapup2: a wrap-up asked for during a call
};

struct StateIcon {
    StateImage image = StateImage::Off;
    QString tag;         // "1" while active
    int borderStyle = 0; // 1 while active or blinking on
    QString tip;
};

class StatusBarIcons : public QObject {
    Q_OBJECT
public:
    static constexpr int kPause = 0;
    static constexpr int kMeetingIcon = 1;
    static constexpr int kWrapUp = 2;
    static constexpr int kReady = 3;
    static constexpr int kCount = 4;

    StatusBarIcons(const foundation::Texts& texts, const foundation::Durations& durations,
                   QObject* parent = nullptr);

    const StateIcon& icon(int index) const { return m_icons.at(size_t(index)); }
    // The first icon, 0 to 3, whose Tag is "1"; -1 when none is.
    int activeIcon() const;
    qint32 EtatAffiche() const { return m_shownState; }

    // The window's load: shows state without touching the blink timers.
    void showOnLoad(qint32 state);
    void SetImpEtat(qint32 state);

    // The four tooltips from the dictionary (load and language switch).
    void applyTooltips();
    void setTip(int index, const QString& tip);
    void setImage(int index, StateImage image);
    void setBorderStyle(int index, int style);

    // TimerImg(index).Enabled, for index 0 (pause) and 1 (meeting).
    bool blinkActive(int index) const;
    void setBlink(int index, bool on);
    // A tick of TimerImg(index): the border flips.
    void TimerImg_Timer(int index);

    // 0 or 3: no icon lit; 4 wrap-up, 7 pause, 8 meeting; every other value ready.
    static int iconForState(qint32 state);

Q_SIGNALS:
    void iconChanged(int index);

private:
    void clearMarks();
    void lightUp(int index);
    void images(int lit);

    const foundation::Texts& m_texts;
    std::array<StateIcon, kCount> m_icons;
    std::array<QTimer, 2> m_timerImg;
    qint32 m_shownState = 0;
};

} // namespace dalvora::agent
