#include "appinterface/dial.h"

#include "appinterface/identificationappel.h"
#include "common/phonenumbers.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "foundation/mainwindowpeers.h"
#include "link/linkflags.h"

namespace dalvora::appinterface {

namespace {
constexpr qint16 kMaximizer = 4;
}

void Dial::Dialing(QString& numero)
{
    if (!m_s.flags.Flag_CnxAcceptee())
        return;
    numero = common::NumeroInternational(numero, m_s.PrefixeCountry);
    m_s.dialler.ComposerNumero(numero);
}

void Dial::CRM_Identification(qint32 refApp, const QString& nomClient, const QString& prenomClient,
                              const QString& societeClient, const QString& idCrm1, const QString& idCrm2,
                              const QString&)
{
    const qint32 index = m_s.appels.ChercherComParRefCom(refApp);
    if (index == 0)
        return;
    m_s.identification.identifierCrm(index, nomClient, prenomClient, societeClient);
    if (m_s.crm.AppliInformatique() != kMaximizer)
        return;
    cti::ComRecord& r = m_s.appels[index];
    r.IdCrm1 = idCrm1;
    r.IdCrm2 = idCrm2;
    if (r.FicheAffichee && !r.IdCrm1.isEmpty())
        m_s.maximizer.ViewFicheContact(r.IdCrm1, r.IdCrm2);
}

} // namespace dalvora::appinterface
