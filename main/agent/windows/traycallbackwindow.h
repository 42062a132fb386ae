#pragma once
// Wires the agent tray window and the status bar to the tray callback: a left click on
// the tray icon toggles the status bar, the popup menu is prepared before it shows and
// its commands reach the callback; a right click on the status bar shows the same menu,
// so that it stays reachable where the desktop has no notification area. An icon that comes
// with a later notification area is followed as well.
#include <QObject>

namespace dalvora::agent {

class ConnectWindow;
class FormLogVYL;
class TrayCallback;

class TrayCallbackWindow : public QObject {
    Q_OBJECT
public:
    TrayCallbackWindow(ConnectWindow& tray, TrayCallback& callback, FormLogVYL& bar, QObject* parent = nullptr);

private:
    void followIcon();
    void showMenu();

    ConnectWindow& m_tray;
    TrayCallback& m_callback;
};

} // namespace dalvora::agent
