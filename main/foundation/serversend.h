#pragma once
// EnvoyerServeur and EnvoyerInfoServeur: the common ways of sending one message to the CTI
// server. The connection object exists only while a link does, so it is looked up at
// every send.
#include "serversender.h"

namespace dalvora::foundation {

class Settings;

class ServerSend final : public ServerSender {
public:
    // simulator may be nullptr while no simulator is built; demonstration mode then only
    // sends to the server.
    ServerSend(const Settings& settings, const SocketHolder& socket, DemoSimulator* simulator);

    void EnvoyerServeur(int opcode, const QString& text) override;
    // Caller identification (opcode 9994), only while the server allows it.
    void EnvoyerInfoServeur(const QString& text);

    // Flag_9993: set by the server's identification switch.
    bool Flag_9993() const { return m_flag9993; }
    void setFlag_9993(bool on) { m_flag9993 = on; }

private:
    const Settings& m_settings;
    const SocketHolder& m_socket;
    DemoSimulator* m_simulator;
    bool m_flag9993 = false;
};

} // namespace dalvora::foundation
