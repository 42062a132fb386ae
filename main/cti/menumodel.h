#pragma once
// The state of a popup menu kept by logic: each entry's caption, visibility and
// availability by its name. The menu window builds its actions from it and follows its
// changes; logic never touches the window.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace dalvora::cti {

struct MenuEntry {
    QString name;    // the entry's name, also the objectName of its action
    QString parent;  // the submenu that holds it; empty for the root
    bool separator = false;
    QString caption;
    bool visible = true;
    bool enabled = true;
};

class MenuModel : public QObject {
    Q_OBJECT
public:
    explicit MenuModel(std::vector<MenuEntry> entries = {}, QObject* parent = nullptr);

    const std::vector<MenuEntry>& entries() const { return m_entries; }
    // The entry of that name; a blank one when the menu has none.
    const MenuEntry& entry(const QString& name) const;
    bool contains(const QString& name) const { return find(name) != nullptr; }

    // Setting an entry that the menu does not have appends it to the root.
    void setCaption(const QString& name, const QString& caption);
    void setVisible(const QString& name, bool visible);
    void setEnabled(const QString& name, bool enabled);

Q_SIGNALS:
    void entryChanged(const QString& name);

private:
    const MenuEntry* find(const QString& name) const;
    MenuEntry& obtain(const QString& name);

    std::vector<MenuEntry> m_entries;
    MenuEntry m_blank;
};

} // namespace dalvora::cti
