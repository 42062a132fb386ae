#pragma once
// What the scripted CTI server does with the real program's connection in the tests that start
// the program around its first connection: answers the log-in, accepts the connection and
// stays silent, or is down, its port held without a listener so that the connection is refused.
namespace dalvora::test {

enum class CtiServerState { Answers, Silent, Down };

inline const char* ctiServerStateName(CtiServerState s)
{
    switch (s) {
    case CtiServerState::Answers: return "Answers";
    case CtiServerState::Silent: return "Silent";
    case CtiServerState::Down: return "Down";
    }
    return "?";
}

} // namespace dalvora::test
