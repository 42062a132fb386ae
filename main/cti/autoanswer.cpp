/*
 * Answers one call without the agent when the arm is enabled, through the softphone if it is
 * active and otherwise by a command to the server. The pause before the answer blocks events, so
 * no other message is handled in between.
 */
#include "autoanswer.h"
#include "foundation/waits.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/decoderports.h"
#include "cti/tabcom.h"
#include "foundation/durations.h"
#include "foundation/serversender.h"
#include "platform/clock.h"

namespace dalvora::cti {

AutoAnswer::AutoAnswer(AutoAnswerArm& arm, TabCom& calls, foundation::ServerSender& sender, CstaSoftphone* softphone,
                       const foundation::Durations& durations)
    : m_arm(arm), m_calls(calls), m_sender(sender), m_softphone(softphone), m_durations(durations)
{
}

void AutoAnswer::DecrocherCom(qint32 index)
{
    if (!m_arm.isEnabled())
        return;
    const qint32 refCom = m_calls[index].RefCom;
    // Disarmed before the pause and the answer, so one arming answers one call.
    m_arm.disable();
    // Nothing runs in this wait: the next frames, another call's ring among them, come after.
    platform::sleepWithoutEvents(waits::kAutoAnswerPause, m_durations.autoAnswerPause);
    if (m_softphone && m_softphone->ZoiperActif())
        m_calls[index].IdAppelZoiper = m_softphone->Fct_Answer();
    else
        m_sender.EnvoyerServeur(common::opcode::CDE_CSTA, common::FieldString().add(u"02").add(refCom).textWithoutFinalBar());
}

} // namespace dalvora::cti
