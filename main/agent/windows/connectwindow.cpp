/*
 * Ties the agent logic's signals to a system tray icon and passes the window's closing back to
 * that logic. The icon is made at construction or when a tray first appears, is redrawn on each
 * trayChanged, and once removed is never made again.
 */
#include "connectwindow.h"

#include "agent/connectfrm.h"
#include "agent/windows/agenticons.h"
#include "cti/windows/menuview.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace dalvora::agent {

ConnectWindow::ConnectWindow(ConnectFRM& logic, QWidget* parent)
    : ConnectWindow(logic, QSystemTrayIcon::isSystemTrayAvailable(), parent)
{
}

ConnectWindow::ConnectWindow(ConnectFRM& logic, bool trayAvailable, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_logic(logic)
{
    setObjectName(QStringLiteral("ConnectFRM"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuGenerale"));
    m_view = new cti::MenuView(m_logic.menu(), *m_menu, this);
    connect(&m_logic, &ConnectFRM::trayChanged, this, &ConnectWindow::refreshIcon);
    connect(&m_logic, &ConnectFRM::trayRemoveRequested, this, &ConnectWindow::removeIcon);

    // Called after the connections, so signals sent by Load arrive; refreshIcon ignores them until
    // addIcon has made the icon, which then reads the current picture itself.
    m_logic.Load();
    if (trayAvailable)
        addIcon();
    else
        m_logic.TrayUnavailable();
    hide();
}

ConnectWindow::~ConnectWindow() = default;

QAction* ConnectWindow::action(const QString& name) const
{
    return m_view->action(name);
}

void ConnectWindow::trayAvailabilityChanged(bool available)
{
    if (!available) {
        m_logic.TrayUnavailable();
        return;
    }
    if (m_tray || m_removed)
        return;
    addIcon();
    Q_EMIT trayIconAdded();
}

void ConnectWindow::addIcon()
{
    m_tray = new QSystemTrayIcon(this);
    m_tray->setContextMenu(m_menu);
    refreshIcon();
    m_tray->show();
}

void ConnectWindow::refreshIcon()
{
    if (!m_tray)
        return;
    m_tray->setIcon(agentIcon(m_logic.trayIcon()));
    m_tray->setToolTip(m_logic.trayTip());
}

void ConnectWindow::removeIcon()
{
    // Set even when no icon exists, so that a tray appearing later does not bring one up after the
    // removal.
    m_removed = true;
    if (!m_tray)
        return;
    m_tray->hide();
    // Deletion waits for the event loop; clearing the pointer at once keeps refreshIcon off the
    // dying icon.
    m_tray->deleteLater();
    m_tray = nullptr;
}

void ConnectWindow::closeEvent(QCloseEvent* event)
{
    m_logic.QueryUnload();
    event->accept();
}

} // namespace dalvora::agent
