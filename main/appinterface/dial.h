#pragma once
// The class DIAL (VYLCTI.DIAL), for programs that only dial a number or attach a CRM
// identity to a call. It acts at once and reports nothing.
#include <QString>

namespace dalvora::foundation { class Dialler; }
namespace dalvora::cti {
class CrmLink;
class TabCom;
} // namespace dalvora::cti
namespace dalvora::link { class LinkFlags; }

namespace dalvora::appinterface {

class CallIdentification;

// The Maximizer application, asked to show a contact's card.
class CrmContactCard {
public:
    virtual ~CrmContactCard() = default;
    virtual void ViewFicheContact(const QString& crmId1, const QString& crmId2) = 0;
};

class Dial {
public:
    struct Services {
        const link::LinkFlags& flags;   // Flag_CnxAcceptee
        const QString& PrefixeCountry;
        foundation::Dialler& dialler;   // ComposerNumero
        cti::TabCom& callTable;
        CallIdentification& identification;
        const cti::CrmLink& crm;        // AppliInformatique
        CrmContactCard& maximizer;
    };

    explicit Dial(Services services) : m_s(services) {}

    // number is rewritten as it was dialled: "+<own country> n" becomes n, "+<other> n"
    // becomes "00+<other> n".
    void Dialing(QString& number);
    void CRM_Identification(qint32 refApp, const QString& customerName, const QString& customerFirstName,
                            const QString& customerCompany, const QString& crmId1, const QString& crmId2,
                            const QString& crmId3);

private:
    Services m_s;
};

} // namespace dalvora::appinterface
