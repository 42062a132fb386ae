#pragma once
// The agent status bar FormLogVYL: a small borderless topmost window, shown without
// activation, with the four state icons ImgEtat(0..3), their counters Cpt_Img(0..3) and
// the wrap-up countdown Cpt_TpsWrapUp. It follows the StatusBar logic and hands it the
// mouse: drags, docking and clicks. A right click asks for the agent menu, so that the
// menu stays reachable where the desktop has no notification area.
#include "agent/windows/barwindow.h"

#include <QString>
#include <array>

class QLabel;

namespace dalvora::agent {

class StatusBar;

class FormLogVYL : public BarWindow {
    Q_OBJECT
public:
    // appPath: the program folder, whose "jpg" folder holds the pictures.
    FormLogVYL(StatusBar& logic, QString appPath, QWidget* parent = nullptr);

    QLabel* ImgEtat(int index) const { return m_icons.at(size_t(index)); }
    QLabel* Cpt_Img(int index) const { return m_counters.at(size_t(index)); }
    QLabel* Cpt_TpsWrapUp() const { return m_countdown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyGeometry() override;
    void iconClicked(int index) override;

private:
    void applyIcon(int index);
    void applyCounter(int index);
    void applyCountdown();
    void applyPointers();
    void applyVisibility(bool visible);
    void recordScreen();

    StatusBar& m_logic;
    std::array<QLabel*, 4> m_icons{};
    std::array<QLabel*, 4> m_counters{};
    QLabel* m_countdown = nullptr;
};

} // namespace dalvora::agent
