#include "integrations/crmddelink.h"

#include "cti/tabcom.h"
#include "integrations/crmkeys.h"
#include "integrations/liaisoncrmdde.h"
#include "platform/dde.h"

namespace dalvora::integrations {

LienDdeCrm::LienDdeCrm(Services s)
    : m_lab(s.lab), m_calls(s.calls), m_liaison(s.liaison), m_goldmine({s.lab, s.settings, s.crm, s.trace}),
      m_serviceCenter({s.lab, s.settings, s.logs, s.trace})
{
}

void LienDdeCrm::initialiserLien(qint16 kind) { m_liaison.InitAppliInformatique(kind); }

QString LienDdeCrm::ouvrirLienDonnees()
{
    m_lab.setLinkTopic(crmkeys::kTopicGoldmine);
    if (m_lab.setLinkMode(platform::DdeLink::kManuel))
        return {};
    return m_lab.descriptionErreur();
}

AppelGoldmine LienDdeCrm::appelGoldmine(qint32 index) const
{
    const cti::ComRecord& r = m_calls[index];
    return {.CompteGoldmine = r.CompteGoldmine, .AppelEntrant = r.Entrant};
}

QString LienDdeCrm::RechercheGoldmine(const QString& numero, QString& company, QString& contact, qint32 index)
{
    return m_goldmine.RechercheGoldmine(numero, company, contact, appelGoldmine(index));
}

void LienDdeCrm::ouvrirFicheGoldmine(qint32 index)
{
    // The label also carries the asset tickets and the ServiceCenter events, which leave it
    // closed or on their own topic: the record opens in GoldMine only.
    if (m_lab.LinkTopic() != crmkeys::kTopicGoldmine || m_lab.LinkMode() != platform::DdeLink::kManuel)
        ouvrirLienDonnees();
    m_goldmine.OuvrirFiche(appelGoldmine(index));
}

void LienDdeCrm::evenementServiceCenter(const QString& numero, qint32 index)
{
    const cti::ComRecord& r = m_calls[index];
    m_serviceCenter.envoyer(numero, {.Etat = r.Etat, .AppelEntrant = r.Entrant, .NumeroSDA = r.NumeroAppele});
}

} // namespace dalvora::integrations
