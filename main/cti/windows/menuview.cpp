/*
 * Draws the model's entries as Qt actions and submenus under a root menu. The constructor adds
 * them in the model's order, then entryChanged brings later changes to refreshEntry. Actions and
 * submenus are found again by entry name, so a changed entry updates its own action, and a name
 * without an action gets a new one.
 */
#include "cti/windows/menuview.h"

#include "cti/menumodel.h"

#include <QAction>
#include <QMenu>

namespace dalvora::cti {

MenuView::MenuView(const MenuModel& model, QMenu& root, QObject* parent)
    : QObject(parent), m_model(model), m_root(root)
{
    for (const MenuEntry& e : m_model.entries())
        addEntry(e.name);
    connect(&m_model, &MenuModel::entryChanged, this, &MenuView::refreshEntry);
}

QAction* MenuView::addEntry(const QString& name)
{
    const MenuEntry& e = m_model.entry(name);
    // A parent whose submenu does not exist yet gives the root menu, so a parent must come before
    // its children in the model.
    QMenu* container = e.parent.isEmpty() ? &m_root : m_subMenus.value(e.parent, &m_root);
    bool isSubMenu = false;
    for (const MenuEntry& other : m_model.entries()) {
        if (other.parent == name) {
            isSubMenu = true;
            break;
        }
    }
    QAction* action = nullptr;
    if (isSubMenu) {
        QMenu* child = container->addMenu(e.caption);
        child->setObjectName(name);
        m_subMenus.insert(name, child);
        action = child->menuAction();
    } else if (e.separator) {
        action = container->addSeparator();
    } else {
        action = container->addAction(e.caption);
        connect(action, &QAction::triggered, this, [this, name] { Q_EMIT triggered(name); });
    }
    action->setObjectName(name);
    // Stored before refreshEntry runs, which would otherwise find no action and call addEntry
    // again without end.
    m_actions.insert(name, action);
    refreshEntry(name);
    return action;
}

void MenuView::refreshEntry(const QString& name)
{
    QAction* action = m_actions.value(name);
    if (!action) {
        addEntry(name);
        return;
    }
    const MenuEntry& e = m_model.entry(name);
    if (!e.separator)
        action->setText(e.caption);
    action->setVisible(e.visible);
    action->setEnabled(e.enabled);
}

} // namespace dalvora::cti
