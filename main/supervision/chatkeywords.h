#pragma once
// The text style's chat words, as the link's dispatch hands them over: a colleague's text
// ("chatVyl") and the supervisor chat's list, texts and end.
#include "session/keyworddispatcher.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::supervision {

class AgentChat;
class SupervisorChat;

class ChatKeywords final : public session::KeywordFamily {
public:
    ChatKeywords(AgentChat& agents, SupervisorChat& supervisors, const foundation::Logs& logs)
        : m_agents(agents), m_supervisors(supervisors), m_logs(logs)
    {
    }
    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

private:
    AgentChat& m_agents;
    SupervisorChat& m_supervisors;
    const foundation::Logs& m_logs;
};

} // namespace dalvora::supervision
