#pragma once
// Sending a ringing or queued call elsewhere, from the call commands and from the
// incoming-call pop-up alike: to the voicemail (command 15) or to the secretary (09).
#include <QtGlobal>

namespace dalvora::foundation {
class ServerSender;
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::cti { class TabCom; }

namespace dalvora::calls {

class CallContext;

// The call of record index to the voicemail. Under supervision (text 146) or without a
// voicemail number (145) the agent is told why and nothing is sent; nothing either when
// the call neither rings nor waits in a queue.
void forwardToVoiceMail(cti::TabCom& calls, qint32 index, const CallContext& context,
                        const foundation::Texts& texts, foundation::UserQuestions& questions,
                        foundation::ServerSender& sender);

// The call of record index to the secretary's extension, when it rings or waits in a queue.
void forwardToSecretary(cti::TabCom& calls, qint32 index, const CallContext& context,
                        foundation::ServerSender& sender);

} // namespace dalvora::calls
