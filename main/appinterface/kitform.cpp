/*
 * Keeps the state behind the kit window and passes three input texts on to the CRM events. load()
 * reads the saved settings once; PabxNortel_Click serves both the user's click and load() when the
 * saved choice is Nortel. Changes to the model, the layout or the trace half are announced by
 * changed(), after which a view has to read the getters again.
 */
#include "kitform.h"

#include "automatecrmevents.h"
#include "cti/pabx.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "kitbubbles.h"
#include "kitdata.h"
#include "kitinputs.h"
#include "kitsettings.h"
#include "session/agentprofile.h"
#include "platform/numbers.h"
#include "common/pbxmodels.h"

namespace dalvora::appinterface {

namespace {
const QString kTicked = QStringLiteral("1");
const QString kUnticked = QStringLiteral("0");
} // namespace

KitForm::KitForm(KitData& data, KitInputs& inputs, KitBubbles& bubbles, const foundation::Settings& settings,
                 const foundation::Texts& texts, cti::Pabx& pabx, session::AgentProfile* profile,
                 AutomateCrmEvents* events, QObject* parent)
    : QObject(parent), m_data(data), m_inputs(inputs), m_bubbles(bubbles), m_settings(settings), m_texts(texts),
      m_pabx(pabx), m_profile(profile), m_events(events)
{
}

void KitForm::load()
{
    if (m_open)
        return;
    // Set before the work starts: PabxNortel_Click below emits changed(), and a slot that calls
    // load() again must return at once.
    m_open = true;
    m_tracesToolTip = m_texts.ReadString(textids::kShowApplicationInterfaceTraces);
    for (int i = 1; i <= KitData::kPhoneCount; ++i)
        m_bubbles.idle(i);
    m_data.initialiseLines();
    // Comes after initialiseLines(), so that the numbers land in lines that are already set up.
    m_inputs.copyNumbers();

    // A saved "1" goes through the click path, which also clears the profile flags and emits
    // nortelChosen(). Another value selects Siemens and leaves the saved option untouched.
    m_pabxNortel = platform::valInteger(m_settings.LireGestion(foundation::sections::kVyl, kitkeys::kPabxNortel)) == 1;
    if (m_pabxNortel)
        PabxNortel_Click(true);
    m_pabx.setTypePABX(m_pabxNortel ? common::pbx::kNortel : common::pbx::kSiemens);

    m_settings.EcrireGestion(foundation::sections::kConnexion, kitkeys::kInitConfig, kUnticked);

    // Level 0 gives a height of 7800, level 1 gives 9000 and the ACD frame; other levels keep 9600
    // with the frame hidden.
    switch (platform::valInteger(m_settings.LireGestion(foundation::sections::kVyl, kitkeys::kNiveau))) {
    case 0:
        m_height = kHeightLevel0;
        break;
    case 1:
        m_frameAcd = true;
        m_height = kHeightLevel1;
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

void KitForm::PabxNortel_Click(bool ticked)
{
    m_pabxNortel = ticked;
    m_settings.EcrireGestion(foundation::sections::kVyl, kitkeys::kPabxNortel, ticked ? kTicked : kUnticked);
    if (ticked)
        applyNortel();
    else
        m_pabx.setTypePABX(common::pbx::kSiemens);
    Q_EMIT changed();
}

void KitForm::applyNortel()
{
    m_pabx.setTypePABX(common::pbx::kNortel);
    // The Nortel model offers neither forwarding nor redirect.
    if (m_profile) {
        m_profile->Flag_Renvoi = false;
        m_profile->Flag_Redirection = false;
    }
    Q_EMIT nortelChosen();
}

void KitForm::CdeTraceVYL_Click()
{
    m_tracesShown = !m_tracesShown;
    // The text names what the next click will do, so it offers to hide while the traces show.
    m_tracesToolTip = m_tracesShown ? m_texts.ReadString(textids::kHideApplicationInterfaceTraces) : m_texts.ReadString(textids::kShowApplicationInterfaceTraces);
    Q_EMIT changed();
}

void KitForm::Cde_Ficheautomate_Click()
{
    if (m_events)
        m_events->EnvoyerEvtDataFromAutomateCrm(m_inputs.field(KitInputs::FicheAutomate));
}

void KitForm::Cde_fichePreview_Click()
{
    if (m_events)
        m_events->EnvoyerEvtDataPreviewFromAutomateCrm(m_inputs.field(KitInputs::FichePreview));
}

void KitForm::Cde_ResultPreview_Click()
{
    if (m_events)
        m_events->EnvoyerEvtResultPreviewFromAutomateCrm(m_inputs.field(KitInputs::ResultPreview));
}

} // namespace dalvora::appinterface
