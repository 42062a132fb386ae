/*
 * Builds the CRM objects of CrmUnit around two forwarders, kitTrace and pending, which others can
 * reference before the real owners exist. Each forwarder holds one pointer, null until bind or
 * setIntegrations, and tests it on every call. Binding or unbinding therefore takes effect at the
 * next call, and nothing that holds a forwarder has to be rebuilt.
 */
#include "app/wiring/crmwiring.h"

#include "app/wiring/linkwiring.h"
#include "app/wiring/stationwiring.h"
#include "common/dde.h"
#include "platform/dde.h"

namespace dalvora::app {

void DeferredCrmTrace::TraceKitEntree(const QString& line)
{
    if (m_trace)
        m_trace->TraceKitEntree(line);
}
void DeferredCrmTrace::TraceVYLInfo(const QString& line)
{
    if (m_trace)
        m_trace->TraceVYLInfo(line);
}

void PendingCrmApplications::initLink(qint16 kind)
{
    if (m_integrations)
        m_integrations->ddeLink().initLink(kind);
}
// Unbound, the caller gets the error text for kErrNoAnswer, not an empty string.
QString PendingCrmApplications::openDataLink()
{
    if (m_integrations)
        return m_integrations->ddeLink().openDataLink();
    return platform::ddeErrorDescription(common::dde::kErrNoAnswer);
}
QString PendingCrmApplications::RechercheGoldmine(const QString& numberValue, QString& company, QString& contact,
                                                  qint32 index)
{
    // Without an owner the result is empty, and company and contact keep what the caller put in
    // them.
    if (m_integrations)
        return m_integrations->ddeLink().RechercheGoldmine(numberValue, company, contact, index);
    return {};
}
void PendingCrmApplications::setTableGoldmine(const QString& table)
{
    if (m_integrations)
        m_integrations->ddeLink().setTableGoldmine(table);
}
void PendingCrmApplications::openGoldmineCard(qint32 index)
{
    if (m_integrations)
        m_integrations->ddeLink().openGoldmineCard(index);
}
void PendingCrmApplications::serviceCenterEvent(const QString& numberValue, qint32 index)
{
    if (m_integrations)
        m_integrations->ddeLink().serviceCenterEvent(numberValue, index);
}
void PendingCrmApplications::Fiche_AssetManager(const QString& codeClient)
{
    if (m_integrations)
        m_integrations->ticketAsset(codeClient);
}

std::optional<calls::CrmNumberMenu> PendingCrmApplications::MenuGoldmine()
{
    if (m_integrations)
        return m_integrations->crmNumbers().MenuGoldmine();
    return std::nullopt;
}

namespace {

const QString kCrmBusName = QStringLiteral("dalvora-crm");

// Qt returns the existing connection when kCrmBusName is already registered, so another address
// takes effect only after disconnectFromBus has freed the name.
QDBusConnection crmBus(const QString& address)
{
    if (address.isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(address, kCrmBusName);
}

} // namespace

CrmUnit::CrmUnit(const Needs& n)
    : busAddress(n.busAddress), maximizer(crmBus(n.busAddress)),
      contacts({.settings = n.station.settings, .logs = n.station.logs, .start = n.station.state, .launcher = launcher}),
      formFolderOutlook(contacts, n.shared.texts), odbc(n.station.settings, n.station.logs, kitTrace),
      exportFile(n.station.appPath, n.station.logs),
      crmLink({.settings = n.station.settings,
               .logs = n.station.logs,
               .start = n.station.state,
               .calls = n.link.calls,
               .launcher = launcher},
              {.contacts = contacts, .goldmine = pending, .maximizer = maximizer, .asset = pending, .odbc = odbc})
{
    // formFolderOutlook is built on contacts, so contacts cannot receive it in return and asks for
    // the folder window by signal.
    QObject::connect(&contacts, &integrations::VCardContactFolders::folderRequested, &formFolderOutlook,
                     &integrations::FormFolderOutlook::showFor);
}

CrmUnit::~CrmUnit()
{
    // The session bus is shared by the whole process and stays open; only the connection
    // registered under kCrmBusName is given up.
    if (!busAddress.isEmpty())
        QDBusConnection::disconnectFromBus(kCrmBusName);
}

} // namespace dalvora::app
