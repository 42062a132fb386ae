/*
 * Opens the program's DDE side and builds the CRM and asset-management integrations on it. The
 * asset manager, the CRM set-up, the CRM link and the GoldMine numbers share the one LabDDE of
 * dde. Once built, the unit registers itself, its trace and its DDE link with objects that were
 * made earlier, and its destructor withdraws these three registrations.
 */
#include "app/wiring/integrationswiring.h"

#include "app/wiring/applicationwiring.h"
#include "app/wiring/kitwiring.h"
#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "foundation/settings.h"
#include "session/loginacceptance.h"

namespace dalvora::app {

bool KitCrmTrace::KitOuvert() const { return m_core.kit.kitDemo.form().KitOuvert(); }
bool KitCrmTrace::TraceGoldmine() const { return m_core.station.state.TraceGoldmine; }
void KitCrmTrace::TraceKitEntree(const QString& line) { m_core.kit.applications.trace().TraceKitEntree(line); }
// This goes straight to the kit's TraceVYLInfo list, while TraceKitEntree goes through the
// applications' trace.
void KitCrmTrace::TraceVYLInfo(const QString& line)
{
    m_core.kit.kitDemo.traces().add(appinterface::KitTraces::TraceVYLInfo, line);
}

// Member order matters: dde comes before the members that take its LabDDE, and crmTrace and crmDde
// come before crmDdeLink, which uses both.
IntegrationsUnit::IntegrationsUnit(const Needs& n)
    : core(n.core), crmTrace(n.core),
      dde({.decoder = n.applications.commands.decoder(),
           .dde = n.core.kit.applications.dde(),
           .trace = n.core.kit.applications.trace(),
           .texts = n.core.shared.texts,
           .ChampDDE = n.core.station.state.ChampDDE},
          n.applications.commands.bus(), n.core.shared.durations.ddeTimeout),
      assetObjects(n.applications.commands.bus(), n.core.shared.durations.assetCallTimeout),
      assetManager({.lab = dde.LabDDE(),
                    .settings = n.core.station.settings,
                    .logs = n.core.station.logs,
                    .factory = assetObjects}),
      crmDde(dde.LabDDE(), n.core.station.settings), crmTopicWindow(crmDde, n.core.shared.texts),
      crmDdeLink({.lab = dde.LabDDE(),
                  .settings = n.core.station.settings,
                  .logs = n.core.station.logs,
                  .crm = n.core.crm.crmLink,
                  .trace = crmTrace,
                  .calls = n.core.link.calls,
                  .crmLink = crmDde}),
      goldmineNumbers(dde.LabDDE(), n.core.station.settings, n.core.crm.odbc)
{
    // A DDE source that is not in service is logged and nothing more: the unit is still built and
    // registered.
    if (!dde.sourceInService())
        n.core.station.logs.LogErreur(QStringLiteral("Liaison DDE"), dde.sourceError());
    n.core.kit.applications.channels().setDde(&dde);
    n.core.crm.pending.setIntegrations(this);
    n.core.crm.kitTrace.bind(&crmTrace);
    QObject::connect(&n.acceptance, &session::LoginAcceptance::assetCardRequested, &n.acceptance,
                     [this] { ticketAsset(integrations::FicheAssetManager::kOpen); });
}

// The body runs before the members are destroyed, so crmTrace and dde are withdrawn while they
// still exist and no pointer to them stays behind.
IntegrationsUnit::~IntegrationsUnit()
{
    core.crm.pending.setIntegrations(nullptr);
    core.crm.kitTrace.bind(nullptr);
    core.kit.applications.channels().setDde(nullptr);
}

void IntegrationsUnit::ticketAsset(const QString& donnee)
{
    // The call keeps its data: a ticket reads its fields from a copy.
    QString d = donnee;
    assetManager.Fiche_AssetManager(d);
}

} // namespace dalvora::app
