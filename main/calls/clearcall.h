#pragma once
// Hanging up one call from the agent's side: on the softphone while it is active, else by
// the server's CSTA release.
namespace dalvora::foundation { class ServerSender; }
namespace dalvora::cti { struct ComRecord; }

namespace dalvora::calls {

class CallSoftphone;

void ClearCall(CallSoftphone* softphone, foundation::ServerSender& sender, const cti::ComRecord& callInfo);

} // namespace dalvora::calls
