/*
 * Passes asset tickets and the link set-up to the bound CrmIntegrations owner; while
 * setIntegrations has given none, a request is traced through TraceInfo and dropped, not queued.
 */
#include "app/wiring/crmlinkaccess.h"

#include "foundation/logs.h"

namespace dalvora::app {

void CrmLinkAccess::Fiche_AssetManager(const QString& donnee)
{
    if (m_integrations)
        m_integrations->ticketAsset(donnee);
    else
        m_logs.TraceInfo(QStringLiteral(" Demande sans suite : fiche AssetManager ") + donnee);
}

void CrmLinkAccess::InitAppliInformatique()
{
    if (m_integrations)
        m_integrations->preparerLien();
    else
        m_logs.TraceInfo(QStringLiteral(" Demande sans suite : InitAppliInformatique"));
}

} // namespace dalvora::app
