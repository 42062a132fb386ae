#pragma once
// Where the icons of the notification area go while the desktop has none: the call icon's
// entries into the status bar's menu, the voice-mail picture beside the bar, and the bar shown
// so that both stay in reach. Followed while the program runs: an area that comes later takes
// the icons back, one that goes gives them to the bar again.
#include "foundation/windows/trayavailability.h"

#include <QObject>

namespace dalvora::agent {
class ConnectWindow;
class FormLogVYL;
class StatusBar;
} // namespace dalvora::agent
namespace dalvora::calls { class AppelForm; }
namespace dalvora::voicemail { class MessageTray; }

namespace dalvora::app {

class NotificationAreaUnit {
public:
    struct Needs {
        agent::ConnectWindow& agentIcon;
        calls::AppelForm& callIcon;
        voicemail::MessageTray* messageIcon; // null where voice mail has no windows
        agent::StatusBar& bar;
        agent::FormLogVYL& barWindow;
    };
    explicit NotificationAreaUnit(const Needs& needs);

private:
    void follow(bool available);
    void fallBack();
    void returnToTray();

    Needs m_n;
    foundation::TrayAvailability m_availability;
};

} // namespace dalvora::app
