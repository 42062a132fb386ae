#pragma once
// The mail client's automation class APIEXCH as the program wires it: over the voice mail's
// tables, session and commands, the agent window and the link, the single make-call routine
// and the call table; offered on the applications' bus. While it lives, the studio messages
// and call results reach its registered client.
#include "app/wiring/programcore.h"
#include "voicemail/apiexch.h"
#include "voicemail/apiexchbus.h"

namespace dalvora::agent {
class ConnectCommand;
class ConnectFRM;
} // namespace dalvora::agent
namespace dalvora::link { class CtiLink; }

namespace dalvora::app {

struct AgentWindowUnit;
struct ApplicationsUnit;
struct CallUnit;
struct CallWindowsUnit;
struct SessionUnit;
class VoiceMailSubsystem;

// The agent window and the link as the class's members find them.
class MailClientLink final : public voicemail::ExchConnection {
public:
    MailClientLink(link::CtiLink& link, agent::ConnectCommand& connect, const agent::ConnectFRM& agent)
        : m_link(link), m_connect(connect), m_agent(agent)
    {
    }
    bool Flag_CnxAcceptee() const override;
    void armTimerConnect() override;
    bool connectionWindow() const override;
    qint32 AgentACD() const override;

private:
    link::CtiLink& m_link;
    agent::ConnectCommand& m_connect;
    const agent::ConnectFRM& m_agent;
};

struct MailClientUnit {
    struct Needs {
        ProgramCore core;
        AgentWindowUnit& agent;
        CallUnit& calls;
        VoiceMailSubsystem& voiceMail;
        SessionUnit& session;
        CallWindowsUnit& callWindows;
        ApplicationsUnit& applications;
    };
    explicit MailClientUnit(const Needs& needs);
    ~MailClientUnit();
    MailClientUnit(const MailClientUnit&) = delete;
    MailClientUnit& operator=(const MailClientUnit&) = delete;

    MailClientLink link;
    voicemail::ApiExch exch;
    voicemail::ApiExchBus bus;

private:
    Needs m_n;
};

} // namespace dalvora::app
