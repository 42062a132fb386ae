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

class CrmDdeSetUp;

class CrmDdeLink final : public GoldMineLink {
public:
    struct Services {
        platform::DdeLink& lab;
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const cti::CrmLink& crm;
        TraceCrm& trace;
        cti::TabCom& calls;
        CrmDdeSetUp& crmLink; // the set-up and its window
    };

    explicit CrmDdeLink(Services services);

    void initLink(qint16 kind) override;
    QString openDataLink() override;
    QString RechercheGoldmine(const QString& numberValue, QString& company, QString& contact, qint32 index) override;
    void setTableGoldmine(const QString& table) override { m_goldmine.setTableGoldmine(table); }
    void openGoldmineCard(qint32 index) override;
    void serviceCenterEvent(const QString& numberValue, qint32 index) override;

private:
    GoldmineCall goldmineCall(qint32 index) const;

    platform::DdeLink& m_lab;
    cti::TabCom& m_calls;
    CrmDdeSetUp& m_setUp;
    ConversationGoldMine m_goldmine;
    ServiceCenterEventSender m_serviceCenter;
};

} // namespace dalvora::integrations
