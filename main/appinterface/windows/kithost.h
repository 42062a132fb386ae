#pragma once
// Holds the kit window: created and loaded on first use, shown modeless, kept for the life
// of the program. The log-in routine shows it in demonstration mode (or with KitShow).
#include <memory>

namespace dalvora::appinterface {

class Kit;
class KitDemo;

class KitHost {
public:
    explicit KitHost(KitDemo& kit);
    ~KitHost();

    // Creates the window when it does not exist yet, shows it and starts its trace lists.
    void show();
    Kit* window() const { return m_window.get(); }

private:
    KitDemo& m_kit;
    std::unique_ptr<Kit> m_window;
};

} // namespace dalvora::appinterface
