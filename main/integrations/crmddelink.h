#pragma once
// The CRM link's GoldMine and ServiceCenter side over the DDE label: the set-up of the link,
// the caller's search and the card of a call in GoldMine, and the call's event to
// ServiceCenter, each read from the call's record.
#include "integrations/crmports.h"
#include "integrations/goldmine.h"
#include "integrations/servicecenter.h"

namespace dalvora::cti { class TabCom; }
namespace dalvora::foundation { class Logs; }

namespace dalvora::integrations {

class LiaisonCrmDde;

class LienDdeCrm final : public GoldMineLink {
public:
    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const cti::CrmLink& crm;
        TraceCrm& trace;
        cti::TabCom& calls;
        LiaisonCrmDde& liaison; // the set-up and its window
    };

    explicit LienDdeCrm(Services services);

    void initialiserLien(qint16 kind) override;
    QString ouvrirLienDonnees() override;
    QString RechercheGoldmine(const QString& numero, QString& company, QString& contact, qint32 index) override;
    void setTableGoldmine(const QString& table) override { m_goldmine.setTableGoldmine(table); }
    void ouvrirFicheGoldmine(qint32 index) override;
    void evenementServiceCenter(const QString& numero, qint32 index) override;

private:
    AppelGoldmine appelGoldmine(qint32 index) const;

    platform::DdeLink& m_lab;
    cti::TabCom& m_calls;
    LiaisonCrmDde& m_liaison;
    ConversationGoldMine m_goldmine;
    EvenementServiceCenter m_serviceCenter;
};

} // namespace dalvora::integrations
