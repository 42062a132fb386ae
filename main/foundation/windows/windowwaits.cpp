#include "foundation/windows/windowwaits.h"

#include "platform/clock.h"

#include <QDialog>
#include <utility>

namespace dalvora::foundation {

namespace {
// The window whose handler is asking, while it runs a wait (one thread).
QPointer<WindowWaits> g_asking;
} // namespace

int runBox(const platform::WaitSite& site, QDialog& box)
{
    // Only the box this handler opens is the window's: not those that open inside its loop.
    const QPointer<WindowWaits> owner = std::exchange(g_asking, nullptr);
    if (owner)
        owner->m_boxes.append(&box);
    // The agent answers while the link goes on, whatever wait the asking handler is in.
    const int result = platform::runNested(site, platform::NestedWaits::Kind::Arrivals, [&] { return box.exec(); });
    if (owner)
        owner->m_boxes.removeAll(&box);
    g_asking = owner;
    return result;
}

WindowWaits::WindowWaits(QWidget& window) : QObject(&window), m_window(window) {}

bool WindowWaits::wait(const std::function<void()>& run)
{
    const QPointer<WindowWaits> self(this);
    const QPointer<WindowWaits> outer = std::exchange(g_asking, self);
    ++m_running;
    run();
    g_asking = outer;
    if (!self)
        return false;
    if (--m_running == 0 && m_finish)
        std::exchange(m_finish, {})();
    return !m_unloaded;
}

void WindowWaits::unload(std::function<void()> finish)
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (const QPointer<QDialog>& box : std::exchange(m_boxes, {}))
        if (box)
            box->reject();
    m_window.hide();
    if (m_running == 0)
        finish();
    else
        m_finish = std::move(finish);
}

} // namespace dalvora::foundation
