#pragma once
// ConnectFRM's window: never shown, it owns the agent's tray icon and its popup menu, and
// follows the agent window's logic. Where the desktop has no notification area the
// program runs on without the icon; the menu stays available to the status bar.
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
    // nullptr where no notification area exists, and after the closing removed it.
    QSystemTrayIcon* trayIcon() const { return m_tray; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshIcon();
    void removeIcon();

    ConnectFRM& m_logic;
    QMenu* m_menu = nullptr;
    cti::MenuView* m_view = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
};

} // namespace dalvora::agent
