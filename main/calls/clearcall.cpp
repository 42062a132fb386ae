/*
 * Ends one call over a single channel, the softphone or the server's CSTA command 05.
 */
#include "clearcall.h"

#include "callsoftphone.h"
#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/comrecord.h"
#include "foundation/serversender.h"

namespace dalvora::calls {

void ClearCall(CallSoftphone* softphone, foundation::ServerSender& sender, const cti::ComRecord& callInfo)
{
    // Each channel knows the call by its own id, so the id is chosen together with the channel.
    if (zoiperActif(softphone))
        softphone->Fct_ClearCAll(callInfo.IdAppelZoiper);
    else
        sender.EnvoyerServeur(common::opcode::CDE_CSTA,
                              common::FieldString().add(u"05").add(callInfo.RefCom).textWithoutFinalBar());
}

} // namespace dalvora::calls
