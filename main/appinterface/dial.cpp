/*
 * Passes an outside program's number to the dialler and its customer identity to the call it
 * names; a number is dropped while the connection is not accepted, an identity when its call is
 * not in the table.
 */
#include "appinterface/dial.h"

#include "appinterface/callidentification.h"
#include "common/phonenumbers.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "foundation/mainwindowpeers.h"
#include "link/linkflags.h"

namespace dalvora::appinterface {

namespace {
constexpr qint16 kMaximizer = 4;
}

void Dial::Dialing(QString& number)
{
    if (!m_s.flags.Flag_CnxAcceptee())
        return;
    // Also changes the caller's own string, which a refused request leaves untouched.
    number = common::internationalNumber(number, m_s.PrefixeCountry);
    m_s.dialler.ComposerNumero(number);
}

void Dial::CRM_Identification(qint32 refApp, const QString& customerName, const QString& customerFirstName,
                              const QString& customerCompany, const QString& crmId1, const QString& crmId2,
                              const QString&)
{
    const qint32 index = m_s.callTable.ChercherComParRefCom(refApp);
    if (index == 0)
        return;
    m_s.identification.identifyCrm(index, customerName, customerFirstName, customerCompany);
    if (m_s.crm.AppliInformatique() != kMaximizer)
        return;
    cti::ComRecord& r = m_s.callTable[index];
    r.IdCrm1 = crmId1;
    r.IdCrm2 = crmId2;
    // If the card is not yet displayed, the ids simply stay in the call's record.
    if (r.FicheAffichee && !r.IdCrm1.isEmpty())
        m_s.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
}

} // namespace dalvora::appinterface
