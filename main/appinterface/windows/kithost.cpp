#include "kithost.h"

#include "appinterface/kitdemo.h"
#include "kit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace dalvora::appinterface {

namespace {
constexpr int kMargin = 20; // pixels
} // namespace

KitHost::KitHost(KitDemo& kit) : m_kit(kit) {}

KitHost::~KitHost() = default;

void KitHost::show()
{
    if (!m_window) {
        m_window = std::make_unique<Kit>(m_kit);
        // First shown at the screen's top-right corner: the status bar holds the top-left one,
        // the communication window and the dial pad the bottom-right one.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->availableGeometry();
            m_window->move(std::max(s.left(), s.right() + 1 - m_window->width() - kMargin), s.top() + kMargin);
        }
    }
    m_window->show();
    m_window->raise();
}

} // namespace dalvora::appinterface
