#include "kithote.h"

#include "appinterface/kitdemo.h"
#include "kit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace dalvora::appinterface {

namespace {
constexpr int kMarge = 20; // pixels
} // namespace

KitHote::KitHote(KitDemo& kit) : m_kit(kit) {}

KitHote::~KitHote() = default;

void KitHote::afficher()
{
    if (!m_fenetre) {
        m_fenetre = std::make_unique<Kit>(m_kit);
        m_kit.suiviTraces().demarrer();
        // First shown at the screen's top-right corner: the status bar holds the top-left one,
        // the communication window and the dial pad the bottom-right one.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->availableGeometry();
            m_fenetre->move(std::max(s.left(), s.right() + 1 - m_fenetre->width() - kMarge), s.top() + kMarge);
        }
    }
    m_fenetre->show();
    m_fenetre->raise();
}

} // namespace dalvora::appinterface
