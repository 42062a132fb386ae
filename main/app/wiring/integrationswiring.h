#pragma once
// The DDE window of the business applications and the CRM integrations: the program's DDE
// topic and its pushes, the DDE set-up of GoldMine and ServiceCenter with the window that
// retries it, and the asset-management tickets.
#include "app/wiring/crmwiring.h"
#include "app/wiring/programcore.h"
#include "appinterface/ddelink.h"
#include "integrations/assetbus.h"
#include "integrations/assetmanager.h"
#include "integrations/crmddelink.h"
#include "integrations/crmtrace.h"
#include "integrations/crmddesetup.h"
#include "integrations/menugoldmine.h"
#include "integrations/windows/frminitgoldmine.h"

namespace dalvora::session { class LoginAcceptance; }

namespace dalvora::app {

struct ApplicationsUnit;

// The kit's lists and the interface trace, as the CRM conversations write to them.
class KitCrmTrace final : public integrations::TraceCrm {
public:
    explicit KitCrmTrace(const ProgramCore& core) : m_core(core) {}
    bool KitOuvert() const override;
    bool TraceGoldmine() const override;
    void TraceKitEntree(const QString& line) override;
    void TraceVYLInfo(const QString& line) override;

private:
    ProgramCore m_core;
};

struct IntegrationsUnit final : public CrmIntegrations {
    struct Needs {
        ProgramCore core;
        ApplicationsUnit& applications;
        session::LoginAcceptance& acceptance;
    };
    explicit IntegrationsUnit(const Needs& needs);
    ~IntegrationsUnit() override;
    IntegrationsUnit(const IntegrationsUnit&) = delete;
    IntegrationsUnit& operator=(const IntegrationsUnit&) = delete;

    void ticketAsset(const QString& donnee) override;
    integrations::GoldMineLink& ddeLink() override { return crmDdeLink; }
    calls::CrmNumbers& crmNumbers() override { return goldmineNumbers; }

    ProgramCore core;
    KitCrmTrace crmTrace;
    appinterface::ApplicationDdeLink dde; // FrmDDE
    integrations::AssetBusFactory assetObjects;
    integrations::FicheAssetManager assetManager;
    integrations::CrmDdeSetUp crmDde;
    integrations::FrmInitGoldmineHost crmTopicWindow;
    integrations::CrmDdeLink crmDdeLink;
    integrations::GoldmineDdeMenu goldmineNumbers;
};

} // namespace dalvora::app
