#pragma once
// The text style's chat words, as the link's dispatch hands them over: a colleague's text
// ("chatVyl") and the supervisor chat's list, texts and end.
#include "session/keyworddispatcher.h"

namespace dalvora::supervision {

class AgentChat;
class SupervisorChat;

class ChatKeywords final : public link::KeywordFamily {
public:
    ChatKeywords(AgentChat& agents, SupervisorChat& supervisors) : m_agents(agents), m_supervisors(supervisors) {}
    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

private:
    AgentChat& m_agents;
    SupervisorChat& m_supervisors;
};

} // namespace dalvora::supervision
