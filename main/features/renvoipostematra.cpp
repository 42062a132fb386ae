/*
 * Turns two independent choices, a time and a call type, into one kind number and sends it to the
 * PBX with the accepted destination. The setters signal only real changes, and kind() works the
 * number out afresh at each OK, so no computed value can go stale.
 */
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
    : QObject(parent), m_s(services), m_form(services.account, services.subscribers, services.texts, services.questions)
{
    connect(&m_form, &ForwardingForm::changed, this, &RenvoiPosteMatra::changed);
}

bool RenvoiPosteMatra::callTypeVisible() const { return m_s.pabx.TypePABX() != common::pbx::kMatraNoCallType; }

void RenvoiPosteMatra::setWhen(When time)
{
    if (time == m_when)
        return;
    m_when = time;
    Q_EMIT changed();
}

void RenvoiPosteMatra::setCallType(CallType type)
{
    // While the call type is hidden, a new one is refused, so m_type cannot drift from what the
    // user sees.
    if (type == m_type || !callTypeVisible())
        return;
    m_type = type;
    Q_EMIT changed();
}

int RenvoiPosteMatra::kind() const
{
    const CallType type = callTypeVisible() ? m_type : CallType::All;
    // Three call types per time, counted from 1: no answer (2) with external (1) gives 1 + 6 + 1 =
    // 8. The order of the enumerators in When and CallType is therefore part of the PBX numbering
    // and must not change.
    return 1 + 3 * int(m_when) + int(type);
}

void RenvoiPosteMatra::CdeOk_Click()
{
    DestinationFrame& destination = m_form.destination();
    destination.substituteVoiceMail();
    const std::optional<QString> dest = destination.destinationAccepted();
    if (!dest)
        return;
    m_s.sender.EnvoyerServeur(common::opcode::CDE_PABX, common::PbxCommand::forwarding(kind(), *dest));
    // Reached only once the destination has been accepted and the command sent.
    writeAdministrativeForwarding(m_s.settings, m_form.pauseAdministrative());
}

} // namespace dalvora::features
