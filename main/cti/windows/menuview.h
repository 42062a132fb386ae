#pragma once
// A popup menu drawn from a menu model: one action per entry (a submenu for an entry that
// holds others), following the model's captions, visibility and availability.
#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace dalvora::cti {

class MenuModel;

class MenuView : public QObject {
    Q_OBJECT
public:
    // The entries are added to root, in the model's order.
    MenuView(const MenuModel& model, QMenu& root, QObject* parent = nullptr);

    QAction* action(const QString& name) const { return m_actions.value(name); }
    QMenu* subMenu(const QString& name) const { return m_subMenus.value(name); }

Q_SIGNALS:
    // A command entry was chosen.
    void triggered(const QString& name);

private:
    QAction* addEntry(const QString& name);
    void refreshEntry(const QString& name);

    const MenuModel& m_model;
    QMenu& m_root;
    QHash<QString, QMenu*> m_subMenus;
    QHash<QString, QAction*> m_actions;
};

} // namespace dalvora::cti
