#pragma once
// ConnectFRM's window: never shown, it owns the agent's tray icon and its popup menu, and
// follows the agent window's logic. Where the desktop has no notification area the
// program runs on without the icon; the menu stays available to the status bar. An area that
// comes later gets the icon.
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace dalvora::cti { class MenuView; }

namespace dalvora::agent {

class ConnectFRM;

class ConnectWindow : public QWidget {
    Q_OBJECT
public:
    // trayAvailable: whether the desktop has a notification area.
    explicit ConnectWindow(ConnectFRM& logic, bool trayAvailable, QWidget* parent = nullptr);
    explicit ConnectWindow(ConnectFRM& logic, QWidget* parent = nullptr);
    ~ConnectWindow() override;

    QMenu* menu() const { return m_menu; }
    // The menu command of that name (its objectName); nullptr when the menu has none.
    QAction* action(const QString& name) const;
    // nullptr where no notification area has existed yet, and after the closing removed it.
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    // The desktop's notification area came or went. Once made, the icon goes and comes back
    // with the area by itself; where there was none, the first area that comes gets it.
    void trayAvailabilityChanged(bool available);

Q_SIGNALS:
    // trayIcon() was made after the window's construction.
    void trayIconAdded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addIcon();
    void refreshIcon();
    void removeIcon();

    ConnectFRM& m_logic;
    QMenu* m_menu = nullptr;
    cti::MenuView* m_view = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    bool m_removed = false;
};

} // namespace dalvora::agent
