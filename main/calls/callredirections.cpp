/*
 * Turns one call record into a single CDE_CSTA request that moves the call elsewhere. Both
 * functions read the record's current state and send only while the call rings or is queued; the
 * call's reference and device travel in the request to identify it. Nothing is written to the
 * record here, so a change of its state has to come from outside these functions.
 */
#include "calls/callredirections.h"
#include "foundation/waits.h"

#include "calls/callcontext.h"
#include "calls/callsettings.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "foundation/serversender.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"

namespace dalvora::calls {

namespace {

bool ringingOrQueued(qint32 e)
{
    return e == cti::etat::kSonnerie || e == cti::etat::kQueue;
}

} // namespace

// The caller must pass a valid record index, since it goes straight to the call table.
void forwardToVoiceMail(cti::TabCom& calls, qint32 index, const CallContext& context,
                        const foundation::Texts& texts, foundation::UserQuestions& questions,
                        foundation::ServerSender& sender)
{
    const QString title = texts.ReadString(textids::kMainCaption);
    // Tested before the number, so an agent in both situations sees one message, not two. Both
    // tests precede the state test, so the message also appears for a call that no longer rings.
    if (context.Flag_Supervision()) {
        questions.message(waits::kRedirectionVoiceMailUnavailable, texts.ReadString(textids::kVoiceMailIsNotAvailable), title);
        return;
    }
    if (context.NumeroMessagerie().isEmpty()) {
        questions.message(waits::kRedirectionNoVoiceMailNumber, texts.ReadString(textids::kNoVoiceMailNumberIs), title);
        return;
    }
    const cti::ComRecord& call = calls[index];
    if (ringingOrQueued(call.Etat))
        sender.EnvoyerServeur(common::opcode::CDE_CSTA,
                              common::FieldString().add(u"15").add(call.RefCom).add(call.DeviceCom).text());
}

void forwardToSecretary(cti::TabCom& calls, qint32 index, const CallContext& context,
                        foundation::ServerSender& sender)
{
    const cti::ComRecord& call = calls[index];
    if (!ringingOrQueued(call.Etat))
        return;
    // The voicemail request ends at the device; this one adds the destination as a fourth field.
    sender.EnvoyerServeur(common::opcode::CDE_CSTA, common::FieldString()
                                               .add(u"09")
                                               .add(call.RefCom)
                                               .add(call.DeviceCom)
                                               .add(context.Poste_Secretaire())
                                               .text());
}

} // namespace dalvora::calls
