#pragma once
// The wrap-up options of the agent's ACD profile. The ACD-session handler sets them when
// the server starts monitoring the agent (message 500); the status bar's wrap-up icon
// reads them.
#include "session/acdpeers.h"

namespace dalvora::agent {

class AcdOptions final : public session::WrapUpOptions {
public:
    // Flag_Opt3a: a wrap-up may be asked for during a call (opcode 608).
    bool Flag_Opt3a() const { return m_opt3a; }
    void setFlag_Opt3a(bool on) override { m_opt3a = on; }
    // Flag_Opt3b: the agent may end a wrap-up (opcode 609).
    bool Flag_Opt3b() const { return m_opt3b; }
    void setFlag_Opt3b(bool on) override { m_opt3b = on; }

private:
    bool m_opt3a = false;
    bool m_opt3b = false;
};

} // namespace dalvora::agent
