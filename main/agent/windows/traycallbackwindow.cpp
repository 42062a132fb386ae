/*
 * Connects the tray icon, its menu and the status bar to TrayCallback. Clicks go in as TrayEvent
 * and menu commands as MenuClick with the action's name; popupRequested comes back and showMenu
 * opens the menu at the cursor.
 */
#include "traycallbackwindow.h"
#include "foundation/waits.h"

#include "agent/connectfrm.h"
#include "agent/traycallback.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "platform/clock.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dalvora::agent {

TrayCallbackWindow::TrayCallbackWindow(ConnectWindow& tray, TrayCallback& callback, FormLogVYL& bar,
                                       QObject* parent)
    : QObject(parent), m_tray(tray), m_callback(callback)
{
    QMenu* menu = m_tray.menu();
    connect(menu, &QMenu::aboutToShow, &m_callback, &TrayCallback::PrepareMenu);
    // The search is recursive, so commands inside submenus are found too. It runs once: an action
    // added to the menu later is not connected.
    const QList<QAction*> actions = menu->findChildren<QAction*>();
    for (QAction* action : actions) {
        // Entries that open a submenu carry no command, and without an object name MenuClick would
        // have nothing to tell the command by.
        if (action->isSeparator() || action->menu() != nullptr || action->objectName().isEmpty())
            continue;
        const QString name = action->objectName();
        connect(action, &QAction::triggered, &m_callback, [this, name] { m_callback.MenuClick(name); });
    }
    // An icon that is already there gave its signal before this connection, so it is picked up by
    // hand; with none yet, the call does nothing.
    followIcon();
    connect(&m_tray, &ConnectWindow::trayIconAdded, this, &TrayCallbackWindow::followIcon);
    connect(&bar, &FormLogVYL::menuRequested, &m_callback,
            [this] { m_callback.TrayEvent(TrayCallback::kRightButtonUp); });
    connect(&m_callback, &TrayCallback::popupRequested, this, &TrayCallbackWindow::showMenu);
}

// The tray shows its own context menu on a right click; the left click is ours.
void TrayCallbackWindow::followIcon()
{
    QSystemTrayIcon* icon = m_tray.trayIcon();
    if (!icon)
        return;
    connect(icon, &QSystemTrayIcon::activated, &m_callback, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            m_callback.TrayEvent(TrayCallback::kLeftButtonUp);
    });
}

// Runs while the callback is busy: tray events that come meanwhile are dropped.
void TrayCallbackWindow::showMenu()
{
    platform::runNested(waits::kTrayMenu, platform::NestedWaits::Kind::Arrivals, [&] { m_tray.menu()->exec(QCursor::pos()); });
}

} // namespace dalvora::agent
