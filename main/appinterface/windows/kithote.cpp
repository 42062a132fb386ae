#include "kithote.h"

#include "appinterface/kitdemo.h"
#include "kit.h"

namespace dalvora::appinterface {

KitHote::KitHote(KitDemo& kit) : m_kit(kit) {}

KitHote::~KitHote() = default;

void KitHote::afficher()
{
    if (!m_fenetre) {
        m_fenetre = std::make_unique<Kit>(m_kit);
        m_kit.suiviTraces().demarrer();
    }
    m_fenetre->show();
    m_fenetre->raise();
}

} // namespace dalvora::appinterface
