#include "cti/windows/menuview.h"

#include "cti/menumodel.h"

#include <QAction>
#include <QMenu>

namespace dalvora::cti {

MenuView::MenuView(const MenuModel& model, QMenu& root, QObject* parent)
    : QObject(parent), m_model(model), m_root(root)
{
    for (const MenuEntry& e : m_model.entries())
        ajouter(e.name);
    connect(&m_model, &MenuModel::entryChanged, this, &MenuView::actualiser);
}

QAction* MenuView::ajouter(const QString& name)
{
    const MenuEntry& e = m_model.entry(name);
    QMenu* conteneur = e.parent.isEmpty() ? &m_root : m_sousMenus.value(e.parent, &m_root);
    bool estSousMenu = false;
    for (const MenuEntry& autre : m_model.entries()) {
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
        connect(action, &QAction::triggered, this, [this, name] { Q_EMIT triggered(name); });
    }
    action->setObjectName(name);
    m_actions.insert(name, action);
    actualiser(name);
    return action;
}

void MenuView::actualiser(const QString& name)
{
    QAction* action = m_actions.value(name);
    if (!action) {
        ajouter(name);
        return;
    }
    const MenuEntry& e = m_model.entry(name);
    if (!e.separator)
        action->setText(e.caption);
    action->setVisible(e.visible);
    action->setEnabled(e.enabled);
}

} // namespace dalvora::cti
