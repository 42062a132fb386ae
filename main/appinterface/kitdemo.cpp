#include "kitdemo.h"

#include "foundation/logs.h"

namespace dalvora::appinterface {

KitDemo::KitDemo(const KitDemoServices& s)
    : m_saisie(m_data), m_bulles(m_vue, s.texts),
      m_form(m_data, m_saisie, m_bulles, s.settings, s.texts, s.pabx, s.profil, s.evenementsAppli),
      m_serveur(m_data, m_vue, m_saisie, m_bulles, m_evenements, s.appels, m_form),
      m_correspondants(m_data, m_vue, m_saisie, m_bulles, m_evenements, s.appels, s.texts, s.demande),
      m_feed(m_traces), m_suivi([&logs = s.logs] { return logs.traceLogPath(); }, s.durations)
{
    QObject::connect(&m_suivi, &LogTail::lignesAjoutees, &m_feed, &KitTraceFeed::ajouterLignes);
}

} // namespace dalvora::appinterface
