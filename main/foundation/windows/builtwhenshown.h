#pragma once
// A window whose widgets are built the first time it is shown or one of them is asked for.
// The window object, its title and its wiring to the logic exist from the start; a window
// nobody opens costs neither the time to build its children nor their memory.
#include <QWidget>

namespace dalvora::foundation {

template <class Window = QWidget>
class BuiltWhenShown : public Window {
public:
    using Window::Window;

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        Window::setVisible(visible);
    }
    bool isBuilt() const { return m_built; }

protected:
    // Builds the children once; each accessor of a child calls it first.
    void ensureBuilt() const
    {
        if (m_built)
            return;
        m_built = true;
        const_cast<BuiltWhenShown*>(this)->build();
    }
    virtual void build() = 0;

private:
    mutable bool m_built = false;
};

} // namespace dalvora::foundation
