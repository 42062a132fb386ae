#pragma once
// The station's CRM link with the lookups it reads from (ODBC data source) and the customer
// export. The applications it reaches by DDE go to their conversations, which the DDE window
// holds.
#include "calls/crmnumbers.h"
#include "foundation/customersheet.h"
#include "integrations/contactfolders.h"
#include "integrations/crmlink.h"
#include "integrations/crmmaximizer.h"
#include "integrations/crmports.h"
#include "integrations/crmtrace.h"
#include "integrations/exportfile.h"
#include "integrations/odbccontacts.h"
#include "integrations/windows/contactfolderwindow.h"

namespace dalvora::app {

struct LinkUnit;
struct SharedServices;
struct StationUnit;

// The kit's trace as the CRM integrations write to it, once they exist; built before them,
// because the lookups that write to it serve the call decoder.
class DeferredCrmTrace final : public integrations::TraceCrm {
public:
    void bind(integrations::TraceCrm* trace) { m_trace = trace; }
    bool KitOuvert() const override { return m_trace && m_trace->KitOuvert(); }
    bool TraceGoldmine() const override { return m_trace && m_trace->TraceGoldmine(); }
    void TraceKitEntree(const QString& line) override;
    void TraceVYLInfo(const QString& line) override;

private:
    integrations::TraceCrm* m_trace = nullptr;
};

// The owners of the DDE conversations with GoldMine and ServiceCenter and of the asset
// tickets.
class CrmIntegrations {
public:
    virtual ~CrmIntegrations() = default;
    // Fiche_AssetManager.
    virtual void ticketAsset(const QString& donnee) = 0;
    // The set-up, lookups and screen-pops over the DDE label.
    virtual integrations::GoldMineLink& ddeLink() = 0;
    // The dial pad's number menu of the record open in GoldMine.
    virtual calls::CrmNumbers& crmNumbers() = 0;
};

// The DDE conversations and the asset tickets go to their owners. The link is built before
// the DDE window that holds them, which binds itself while the program is built and unbinds
// as it goes at the program's end; unbound, a request reaches nothing and the GoldMine link
// counts as not answering.
class PendingCrmApplications final : public integrations::GoldMineLink,
                                     public integrations::AssetManagerLink,
                                     public calls::CrmNumbers {
public:
    void setIntegrations(CrmIntegrations* integrations) { m_integrations = integrations; }
    void initLink(qint16 kind) override;
    QString openDataLink() override;
    QString RechercheGoldmine(const QString& numberValue, QString& company, QString& contact, qint32 index) override;
    void setTableGoldmine(const QString& table) override;
    void openGoldmineCard(qint32 index) override;
    void serviceCenterEvent(const QString& numberValue, qint32 index) override;
    void Fiche_AssetManager(const QString& codeClient) override;
    std::optional<calls::CrmNumberMenu> MenuGoldmine() override;

private:
    CrmIntegrations* m_integrations = nullptr;
};

struct CrmUnit {
    struct Needs {
        StationUnit& station;
        LinkUnit& link;
        SharedServices& shared;
        // The bus of the CRM applications; empty: the user's session bus.
        QString busAddress;
    };
    explicit CrmUnit(const Needs& needs);
    ~CrmUnit();
    CrmUnit(const CrmUnit&) = delete;
    CrmUnit& operator=(const CrmUnit&) = delete;

    DeferredCrmTrace kitTrace;
    PendingCrmApplications pending;
    foundation::SystemLauncher launcher;
    QString busAddress;
    integrations::MaximizerBus maximizer;
    integrations::VCardContactFolders contacts;
    integrations::FormFolderOutlook formFolderOutlook;
    integrations::OdbcContacts odbc;
    integrations::ExportFile exportFile;
    integrations::CrmApplicationLink crmLink;
};

} // namespace dalvora::app
