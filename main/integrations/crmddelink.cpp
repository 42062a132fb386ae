/*
 * Carries GoldMine and ServiceCenter requests over one shared DDE label, taking what each request
 * needs from the call's record. As the label can be on one topic at a time, openDataLink puts it
 * on GoldMine's, and opening a card checks the topic and mode first. The set-up itself is left to
 * CrmDdeSetUp.
 */
#include "integrations/crmddelink.h"
#include "foundation/waits.h"

#include "cti/tabcom.h"
#include "integrations/crmkeys.h"
#include "integrations/crmddesetup.h"
#include "platform/dde.h"

namespace dalvora::integrations {

CrmDdeLink::CrmDdeLink(Services s)
    : m_lab(s.lab), m_calls(s.calls), m_setUp(s.crmLink), m_goldmine({s.lab, s.settings, s.crm, s.trace}),
      m_serviceCenter({s.lab, s.settings, s.logs, s.trace})
{
}

void CrmDdeLink::initLink(qint16 kind) { m_setUp.InitAppliInformatique(kind); }

QString CrmDdeLink::openDataLink()
{
    // The topic is set before the mode, since the mode change opens the conversation on it. An
    // empty result means success.
    m_lab.setLinkTopic(crmkeys::kTopicGoldmine);
    if (m_lab.setLinkMode(waits::kCrmDataLinkOpen, platform::DdeLink::kManual))
        return {};
    return m_lab.errorDescription();
}

// Copies just the account and direction out of the record, so index must be that of an existing
// call.
GoldmineCall CrmDdeLink::goldmineCall(qint32 index) const
{
    const cti::ComRecord& r = m_calls[index];
    return {.CompteGoldmine = r.CompteGoldmine, .AppelEntrant = r.Entrant};
}

QString CrmDdeLink::RechercheGoldmine(const QString& numberValue, QString& company, QString& contact, qint32 index)
{
    return m_goldmine.RechercheGoldmine(numberValue, company, contact, goldmineCall(index));
}

void CrmDdeLink::openGoldmineCard(qint32 index)
{
    // The label also carries the asset tickets and the ServiceCenter events, which leave it
    // closed or on their own topic: the record opens in GoldMine only.
    if (m_lab.LinkTopic() != crmkeys::kTopicGoldmine || m_lab.LinkMode() != platform::DdeLink::kManual)
        openDataLink();
    m_goldmine.openCard(goldmineCall(index));
}

void CrmDdeLink::serviceCenterEvent(const QString& numberValue, qint32 index)
{
    const cti::ComRecord& r = m_calls[index];
    m_serviceCenter.send(numberValue, {.Etat = r.Etat, .AppelEntrant = r.Entrant, .NumeroSDA = r.NumeroAppele});
}

} // namespace dalvora::integrations
