#pragma once
// The clicks on the tray call icon (SystrayCall), which stands for the communication window
// while it is minimised, or announces the calls when the call display is in tray mode: the
// left button brings the communication window back, the right button closes it.
#include <QObject>

namespace dalvora::foundation { class Logs; }
namespace dalvora::cti {
class CommunicationWindow;
class TrayCallWindow;
} // namespace dalvora::cti

namespace dalvora::calls {

class SystrayCall : public QObject {
    Q_OBJECT
public:
    SystrayCall(cti::TrayCallWindow& icon, cti::CommunicationWindow& communication, const foundation::Logs& logs,
                QObject* parent = nullptr);

    // 513: the communication window, loaded when there is none, on top and normal; the icon goes.
    void leftButton();
    // 516: the communication window is unloaded, then the icon.
    void rightButton();

private:
    cti::TrayCallWindow& m_icon;
    cti::CommunicationWindow& m_communication;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::calls
