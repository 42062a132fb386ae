#pragma once
// The CRM link as the call decoder, the call windows and the log-in reach it, built before
// the CRM integrations: the asset-management tickets and the set-up of the DDE links go to
// their owners once they exist; no CRM application is configured for the calls yet.
#include "cti/decoderports.h"
#include "session/loginsequence.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::app {

// The owners of the CRM integrations.
class CrmIntegrations {
public:
    virtual ~CrmIntegrations() = default;
    // Fiche_AssetManager.
    virtual void ticketAsset(const QString& donnee) = 0;
    // InitAppliInformatique.
    virtual void preparerLien() = 0;
};

class CrmLinkAccess final : public cti::CrmLink, public link::CrmLink {
public:
    explicit CrmLinkAccess(const foundation::Logs& logs) : m_logs(logs) {}

    qint16 AppliInformatique() const override { return 0; }
    void OuvrirClientOutLookTel(const QString&, const QString&, qint32, bool) override {}
    QString RechercheNomContact(QString&, qint32) override { return {}; }
    void Fiche_AssetManager(const QString& donnee) override;
    void InitAppliInformatique() override;

    void setIntegrations(CrmIntegrations* integrations) { m_integrations = integrations; }

private:
    const foundation::Logs& m_logs;
    CrmIntegrations* m_integrations = nullptr;
};

} // namespace dalvora::app
