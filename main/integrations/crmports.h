#pragma once
// The outside applications the CRM link reaches. Each belongs to the integration that
// speaks to that application; the wiring hands the link the objects that implement them.
#include "appinterface/dial.h"

#include <QString>
#include <memory>

namespace dalvora::cti { class CrmContact; }

namespace dalvora::integrations {

// The desktop contacts (link kind 1).
class ContactFolders {
public:
    virtual ~ContactFolders() = default;
    // OpenContactOutlook: true when the contact folders can be read.
    virtual bool OpenContactOutlook() = 0;
    // FindOutlookTel: the contact of that number, or none.
    virtual std::shared_ptr<cti::CrmContact> FindOutlookTel(const QString& numberValue) = 0;
    // ChoisirDossierOutlook: offers the folder choice for a new contact of that number.
    virtual void ChoisirDossierOutlook(QString& numberValue) = 0;
    // CloseContactsOutLook: the connection ends; the next use opens a new one.
    virtual void CloseContactsOutLook() = 0;
};

// GoldMine and ServiceCenter, reached by DDE (link kinds 2 and 3).
class GoldMineLink {
public:
    virtual ~GoldMineLink() = default;
    // The set-up of the link of that kind.
    virtual void initLink(qint16 kind) = 0;
    // Opens "GoldMine|Data"; empty when the link opened, else the error's description.
    virtual QString openDataLink() = 0;
    // RechercheGoldmine: the account of the number as GoldMine stores it, or "".
    virtual QString RechercheGoldmine(const QString& numberValue, QString& company, QString& contact,
                                      qint32 index) = 0;
    virtual void setTableGoldmine(const QString& table) = 0;
    // The screen-pops: the GoldMine record of the call's account, the ServiceCenter event of
    // the call whose caller is numberValue.
    virtual void openGoldmineCard(qint32 index) = 0;
    virtual void serviceCenterEvent(const QString& numberValue, qint32 index) = 0;
};

// The asset-management application's help-desk ticket.
class AssetManagerLink {
public:
    virtual ~AssetManagerLink() = default;
    virtual void Fiche_AssetManager(const QString& codeClient) = 0;
};

// The Maximizer CRM (link kind 4): it answers an identification later, through DIAL.
class MaximizerCrm : public appinterface::CrmContactCard {
public:
    virtual void Identification(qint32 refCom, const QString& numberValue) = 0;
};

} // namespace dalvora::integrations
