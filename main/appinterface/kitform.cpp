#include "kitform.h"

#include "automatecrmevents.h"
#include "cti/pabx.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "kitbulles.h"
#include "kitdata.h"
#include "kitsaisie.h"
#include "kitsettings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"
#include "common/pbxmodels.h"

namespace dalvora::appinterface {

namespace {
const QString kCoche = QStringLiteral("1");
const QString kNonCoche = QStringLiteral("0");
} // namespace

KitForm::KitForm(KitData& data, KitSaisie& saisie, KitBulles& bulles, const foundation::Settings& settings,
                 const foundation::Texts& texts, cti::Pabx& pabx, link::AgentProfile* profil,
                 AutomateCrmEvents* evenements, QObject* parent)
    : QObject(parent), m_data(data), m_saisie(saisie), m_bulles(bulles), m_settings(settings), m_texts(texts),
      m_pabx(pabx), m_profil(profil), m_evenements(evenements)
{
}

void KitForm::Charger()
{
    if (m_ouvert)
        return;
    m_ouvert = true;
    m_infoBulleTraces = m_texts.ReadString(textids::kShowApplicationInterfaceTraces);
    for (int i = 1; i <= KitData::kNbTelephones; ++i)
        m_bulles.libre(i);
    m_data.initialiserLignes();
    m_saisie.copierNumeros();

    m_pabxNortel = platform::valInteger(m_settings.LireGestion(foundation::sections::kVyl, kitkeys::kPabxNortel)) == 1;
    if (m_pabxNortel)
        PabxNortel_Click(true);
    m_pabx.setTypePABX(m_pabxNortel ? common::pbx::kNortel : common::pbx::kSiemens);

    m_settings.EcrireGestion(foundation::sections::kConnexion, kitkeys::kInitConfig, kNonCoche);

    switch (platform::valInteger(m_settings.LireGestion(foundation::sections::kVyl, kitkeys::kNiveau))) {
    case 0:
        m_hauteur = kHauteurNiveau0;
        break;
    case 1:
        m_frameAcd = true;
        m_hauteur = kHauteurNiveau1;
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

void KitForm::PabxNortel_Click(bool coche)
{
    m_pabxNortel = coche;
    m_settings.EcrireGestion(foundation::sections::kVyl, kitkeys::kPabxNortel, coche ? kCoche : kNonCoche);
    if (coche)
        appliquerNortel();
    else
        m_pabx.setTypePABX(common::pbx::kSiemens);
    Q_EMIT changed();
}

void KitForm::appliquerNortel()
{
    m_pabx.setTypePABX(common::pbx::kNortel);
    // The Nortel model offers neither forwarding nor redirection.
    if (m_profil) {
        m_profil->Flag_Renvoi = false;
        m_profil->Flag_Redirection = false;
    }
    Q_EMIT nortelChoisi();
}

void KitForm::CdeTraceVYL_Click()
{
    m_tracesAffichees = !m_tracesAffichees;
    m_infoBulleTraces = m_tracesAffichees ? m_texts.ReadString(textids::kHideApplicationInterfaceTraces) : m_texts.ReadString(textids::kShowApplicationInterfaceTraces);
    Q_EMIT changed();
}

void KitForm::Cde_Ficheautomate_Click()
{
    if (m_evenements)
        m_evenements->EnvoyerEvtDataFromAutomateCrm(m_saisie.champ(KitSaisie::FicheAutomate));
}

void KitForm::Cde_fichePreview_Click()
{
    if (m_evenements)
        m_evenements->EnvoyerEvtDataPreviewFromAutomateCrm(m_saisie.champ(KitSaisie::FichePreview));
}

void KitForm::Cde_ResultPreview_Click()
{
    if (m_evenements)
        m_evenements->EnvoyerEvtResultPreviewFromAutomateCrm(m_saisie.champ(KitSaisie::ResultPreview));
}

} // namespace dalvora::appinterface
