#include "connectwindow.h"

#include "agent/connectfrm.h"
#include "agent/windows/agenticons.h"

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
    construireMenu();
    connect(&m_logic.menu(), &cti::MenuModel::entryChanged, this, &ConnectWindow::actualiserEntree);
    connect(&m_logic, &ConnectFRM::trayChanged, this, &ConnectWindow::actualiserIcone);
    connect(&m_logic, &ConnectFRM::trayRemoveRequested, this, &ConnectWindow::retirerIcone);

    m_logic.Load();
    if (trayAvailable) {
        m_tray = new QSystemTrayIcon(this);
        m_tray->setContextMenu(m_menu);
        actualiserIcone();
        m_tray->show();
    } else {
        m_logic.TrayUnavailable();
    }
    hide();
}

ConnectWindow::~ConnectWindow() = default;

void ConnectWindow::construireMenu()
{
    for (const cti::MenuEntry& e : m_logic.menu().entries())
        ajouter(e.name);
}

QAction* ConnectWindow::ajouter(const QString& name)
{
    const cti::MenuModel& model = m_logic.menu();
    const cti::MenuEntry& e = model.entry(name);
    QMenu* conteneur = e.parent.isEmpty() ? m_menu : m_sousMenus.value(e.parent, m_menu);
    bool estSousMenu = false;
    for (const cti::MenuEntry& autre : model.entries()) {
        if (autre.parent == name) {
            estSousMenu = true;
            break;
        }
    }
    QAction* action = nullptr;
    if (estSousMenu) {
        QMenu* sous = conteneur->addMenu(e.caption);
        sous->setObjectName(name);
        m_sousMenus.insert(name, sous);
        action = sous->menuAction();
    } else if (e.separator) {
        action = conteneur->addSeparator();
    } else {
        action = conteneur->addAction(e.caption);
    }
    action->setObjectName(name);
    m_actions.insert(name, action);
    actualiserEntree(name);
    return action;
}

void ConnectWindow::actualiserEntree(const QString& name)
{
    QAction* action = m_actions.value(name);
    if (!action) {
        ajouter(name);
        return;
    }
    const cti::MenuEntry& e = m_logic.menu().entry(name);
    if (!e.separator)
        action->setText(e.caption);
    action->setVisible(e.visible);
    action->setEnabled(e.enabled);
}

void ConnectWindow::actualiserIcone()
{
    if (!m_tray)
        return;
    m_tray->setIcon(iconeAgent(m_logic.trayIcon()));
    m_tray->setToolTip(m_logic.trayTip());
}

void ConnectWindow::retirerIcone()
{
    if (!m_tray)
        return;
    m_tray->hide();
    m_tray->deleteLater();
    m_tray = nullptr;
}

void ConnectWindow::closeEvent(QCloseEvent* event)
{
    m_logic.QueryUnload();
    event->accept();
}

} // namespace dalvora::agent
