/*
 * Builds the parts in the order the header declares them, which must hold because later ones take
 * references to earlier ones: m_server, for instance, receives m_form.
 */
#include "kitdemo.h"

namespace dalvora::appinterface {

KitDemo::KitDemo(const KitDemoServices& s)
    : m_inputs(m_data), m_bubbles(m_view, s.texts),
      m_form(m_data, m_inputs, m_bubbles, s.settings, s.texts, s.pabx, s.profile, s.applicationEvents),
      m_server(m_data, m_view, m_inputs, m_bubbles, m_events, s.callTable, m_form),
      m_parties(m_data, m_view, m_inputs, m_bubbles, m_events, s.callTable, s.texts, s.prompt)
{
}

} // namespace dalvora::appinterface
