#pragma once
// A forwarding of the agent's set keeps the studio call from reaching the set.
namespace dalvora::foundation {
class Texts;
class UserQuestions;
} // namespace dalvora::foundation

namespace dalvora::voicemail {

class ExtensionForwards;

// True when a forwarding is active: the agent was told which one (the set's own forwarding,
// else the administrative one) and no session is to be asked.
bool warnOfForwarding(const ExtensionForwards& forwardings, foundation::UserQuestions& questions, const foundation::Texts& texts);

} // namespace dalvora::voicemail
