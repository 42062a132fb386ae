#include "features/renvoipostematra.h"

#include "common/opcodes.h"
#include "common/pbxcommands.h"
#include "common/pbxmodels.h"
#include "cti/pabx.h"
#include "foundation/serversender.h"

namespace dalvora::features {

namespace {

// The Matra variant without call types.

} // namespace

RenvoiPosteMatra::RenvoiPosteMatra(ForwardingServices services, QObject* parent)
    : QObject(parent), m_s(services), m_form(services.account, services.abonnes, services.texts, services.questions)
{
    connect(&m_form, &ForwardingForm::changed, this, &RenvoiPosteMatra::changed);
}

bool RenvoiPosteMatra::typeAppelVisible() const { return m_s.pabx.TypePABX() != common::pbx::kMatraNoCallType; }

void RenvoiPosteMatra::setTemps(Temps temps)
{
    if (temps == m_temps)
        return;
    m_temps = temps;
    Q_EMIT changed();
}

void RenvoiPosteMatra::setTypeAppel(TypeAppel type)
{
    if (type == m_type || !typeAppelVisible())
        return;
    m_type = type;
    Q_EMIT changed();
}

int RenvoiPosteMatra::kind() const
{
    const TypeAppel type = typeAppelVisible() ? m_type : TypeAppel::Tous;
    return 1 + 3 * int(m_temps) + int(type);
}

void RenvoiPosteMatra::CdeOk_Click()
{
    DestinationFrame& destination = m_form.destination();
    destination.substituerMessagerie();
    const std::optional<QString> dest = destination.destinationValidee();
    if (!dest)
        return;
    m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, common::CommandePabx::renvoi(kind(), *dest));
    ecrireRenvoiAdministratif(m_s.settings, m_form.pauseAdministrative());
}

} // namespace dalvora::features
