#include "menumodel.h"

namespace dalvora::cti {

MenuModel::MenuModel(std::vector<MenuEntry> entries, QObject* parent)
    : QObject(parent), m_entries(std::move(entries))
{
}

const MenuEntry* MenuModel::find(const QString& name) const
{
    for (const MenuEntry& e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

const MenuEntry& MenuModel::entry(const QString& name) const
{
    const MenuEntry* e = find(name);
    return e ? *e : m_blank;
}

MenuEntry& MenuModel::obtain(const QString& name)
{
    for (MenuEntry& e : m_entries) {
        if (e.name == name)
            return e;
    }
    m_entries.push_back(MenuEntry{name, {}, false, {}, true, true});
    return m_entries.back();
}

void MenuModel::setCaption(const QString& name, const QString& caption)
{
    MenuEntry& e = obtain(name);
    if (e.caption == caption)
        return;
    e.caption = caption;
    Q_EMIT entryChanged(name);
}

void MenuModel::setVisible(const QString& name, bool visible)
{
    MenuEntry& e = obtain(name);
    if (e.visible == visible)
        return;
    e.visible = visible;
    Q_EMIT entryChanged(name);
}

void MenuModel::setEnabled(const QString& name, bool enabled)
{
    MenuEntry& e = obtain(name);
    if (e.enabled == enabled)
        return;
    e.enabled = enabled;
    Q_EMIT entryChanged(name);
}

} // namespace dalvora::cti
