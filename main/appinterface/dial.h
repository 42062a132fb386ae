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

class IdentificationAppel;

// The Maximizer application, asked to show a contact's card.
class FicheContactCrm {
public:
    virtual ~FicheContactCrm() = default;
    virtual void ViewFicheContact(const QString& idCrm1, const QString& idCrm2) = 0;
};

class Dial {
public:
    struct Services {
        const link::LinkFlags& flags;   // Flag_CnxAcceptee
        const QString& PrefixeCountry;
        foundation::Dialler& dialler;   // ComposerNumero
        cti::TabCom& appels;
        IdentificationAppel& identification;
        const cti::CrmLink& crm;        // AppliInformatique
        FicheContactCrm& maximizer;
    };

    explicit Dial(Services services) : m_s(services) {}

    // numero is rewritten as it was dialled: "+<own country> n" becomes n, "+<other> n"
    // becomes "00+<other> n".
    void Dialing(QString& numero);
    void CRM_Identification(qint32 refApp, const QString& nomClient, const QString& prenomClient,
                            const QString& societeClient, const QString& idCrm1, const QString& idCrm2,
                            const QString& idCrm3);

private:
    Services m_s;
};

} // namespace dalvora::appinterface
