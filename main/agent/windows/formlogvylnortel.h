#pragma once
// The Nortel status bar FormLogVYLNORTEL: a small borderless topmost window, shown without
// activation, with the icons ImgEtat(1) (not ready) and ImgEtat(3) (logged on). It follows
// the NortelStatusBar logic and hands it the mouse: drags, docking and clicks. A right click
// asks for the agent menu, as on the standard bar.
#include "agent/windows/barwindow.h"

#include <QString>
#include <array>

class QLabel;

namespace dalvora::agent {

class NortelStatusBar;

class FormLogVYLNORTEL : public BarWindow {
    Q_OBJECT
public:
    // appPath: the program folder, whose "jpg" folder holds the pictures.
    FormLogVYLNORTEL(NortelStatusBar& logic, QString appPath, QWidget* parent = nullptr);

    // Index 1 or 3.
    QLabel* ImgEtat(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applyGeometry() override;
    void iconClicked(int index) override;

private:
    void applyIcon(int index);
    void applyPointers();

    NortelStatusBar& m_logic;
    QLabel* m_notReady = nullptr;
    QLabel* m_connected = nullptr;
};

} // namespace dalvora::agent
