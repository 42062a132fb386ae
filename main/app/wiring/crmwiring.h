#pragma once
// The station's CRM link with the lookups it reads from (ODBC data source) and the customer
// export. The applications it reaches by DDE and automation are traced until their links
// exist.
#include "app/wiring/pendingowners.h"
#include "foundation/customersheet.h"
#include "integrations/contactfolders.h"
#include "integrations/crmlink.h"
#include "integrations/crmmaximizer.h"
#include "integrations/crmports.h"
#include "integrations/crmtrace.h"
#include "integrations/exportfile.h"
#include "integrations/odbccontacts.h"
#include "integrations/windows/contactfolderwindow.h"

namespace dalvora::appinterface {
class KitForm;
class TraceInterface;
} // namespace dalvora::appinterface

namespace dalvora::app {

struct LinkUnit;
struct SharedServices;
struct StationUnit;

// The kit's incoming list, while the kit is loaded.
class KitCrmTrace final : public integrations::CrmTrace {
public:
    void bind(const appinterface::KitForm& form, appinterface::TraceInterface& trace)
    {
        m_form = &form;
        m_trace = &trace;
    }
    void traceKitEntree(const QString& ligne) override;

private:
    const appinterface::KitForm* m_form = nullptr;
    appinterface::TraceInterface* m_trace = nullptr;
};

// GoldMine, ServiceCenter and the asset manager: each request writes one trace line.
class PendingCrmApplications final : public integrations::GoldMineLink, public integrations::AssetManagerLink {
public:
    explicit PendingCrmApplications(const foundation::Logs& logs) : m_pending(logs) {}
    void initialiserLien(qint16 kind) override;
    QString ouvrirLienDonnees() override;
    QString RechercheGoldmine(const QString& numero, QString&, QString&, qint32) override;
    void setTableGoldmine(const QString& table) override;
    void ouvrirFicheGoldmine(qint32 index) override;
    void evenementServiceCenter(qint32 index) override;
    void Fiche_AssetManager(const QString& codeClient) override;

private:
    PendingOwners m_pending;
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

    KitCrmTrace kitTrace;
    PendingCrmApplications pending;
    foundation::SystemLauncher launcher;
    QString busAddress;
    integrations::MaximizerBus maximizer;
    integrations::DossiersContacts contacts;
    integrations::FormFolderOutlook formFolderOutlook;
    integrations::OdbcContacts odbc;
    integrations::ExportFile exportFile;
    integrations::LiaisonCrm liaison;
};

} // namespace dalvora::app
