/*
 * Opens the DDE link for the chosen CRM kind and signals when no application answers, so that a
 * window can offer another try. A kind without a topic is passed over.
 */
#include "integrations/crmddesetup.h"
#include "foundation/waits.h"

#include "common/dde.h"
#include "integrations/crmkeys.h"
#include "integrations/servicecenter.h"
#include "platform/dde.h"

namespace dalvora::integrations {

QString CrmDdeSetUp::topic(qint16 kind) const
{
    if (kind == crmkeys::kGoldMine)
        return crmkeys::kTopicGoldmine;
    if (kind == crmkeys::kServiceCenter)
        return ServiceCenterEventSender::topic(m_settings);
    return {};
}

bool CrmDdeSetUp::start(const QString& t)
{
    m_lab.setLinkTopic(t);
    // Only the lack of an answer counts as failure; another error still means that an application
    // is there.
    return m_lab.setLinkMode(waits::kCrmLinkSetUp, platform::DdeLink::kManual) || m_lab.error() != common::dde::kErrNoAnswer;
}

void CrmDdeSetUp::InitAppliInformatique(qint16 kind)
{
    const QString t = topic(kind);
    if (t.isEmpty())
        return;
    if (!start(t))
        Q_EMIT initWindowRequested(kind, kind == crmkeys::kGoldMine ? kGoldmineText : kServiceCenterText);
    // ServiceCenter's label is released whether or not the test succeeded; GoldMine's stays as
    // start left it.
    if (kind == crmkeys::kServiceCenter) {
        m_lab.setLinkTopic(QString());
        m_lab.setLinkMode(waits::kCrmLinkSetUp, platform::DdeLink::kClosed);
    }
}

bool CrmDdeSetUp::CdeEssai_Click(qint16 kind)
{
    const QString t = topic(kind);
    // A kind without a topic has nothing to retry, so the window may close.
    return t.isEmpty() || start(t);
}

} // namespace dalvora::integrations
