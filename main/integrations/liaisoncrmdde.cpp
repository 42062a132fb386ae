/*
 * Starts the DDE link for GoldMine or ServiceCenter: both entry points pick a topic by kind and
 * try it through demarrer, but a failed set-up emits a signal while a failed CdeEssai_Click
 * returns false.
 */
#include "integrations/liaisoncrmdde.h"

#include "common/dde.h"
#include "integrations/crmkeys.h"
#include "integrations/servicecenter.h"
#include "platform/dde.h"

namespace dalvora::integrations {

QString LiaisonCrmDde::topic(qint16 kind) const
{
    if (kind == crmkeys::kGoldMine)
        return crmkeys::kTopicGoldmine;
    if (kind == crmkeys::kServiceCenter)
        return EvenementServiceCenter::topic(m_settings);
    return {};
}

bool LiaisonCrmDde::demarrer(const QString& t)
{
    m_lab.setLinkTopic(t);
    // Only kErrNoAnswer counts as failure; another error still returns true.
    return m_lab.setLinkMode(platform::DdeLink::kManuel) || m_lab.erreur() != common::dde::kErrNoAnswer;
}

void LiaisonCrmDde::InitAppliInformatique(qint16 kind)
{
    const QString t = topic(kind);
    if (t.isEmpty())
        return;
    if (!demarrer(t))
        Q_EMIT fenetreInitDemandee(kind, kind == crmkeys::kGoldMine ? kTexteGoldmine : kTexteServiceCenter);
    // ServiceCenter is only probed here, so its link is closed again.
    if (kind == crmkeys::kServiceCenter) {
        m_lab.setLinkTopic(QString());
        m_lab.setLinkMode(platform::DdeLink::kFerme);
    }
}

bool LiaisonCrmDde::CdeEssai_Click(qint16 kind)
{
    const QString t = topic(kind);
    return t.isEmpty() || demarrer(t);
}

} // namespace dalvora::integrations
