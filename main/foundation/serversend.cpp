/*
 * Passes messages to the live link's connection object and, in demonstration mode, to the
 * simulator; without a link the socket send is skipped, not queued.
 */
#include "serversend.h"

#include "settings.h"
#include "common/opcodes.h"

namespace dalvora::foundation {

ServerSend::ServerSend(const Settings& settings, const SocketHolder& socket, DemoSimulator* simulator)
    : m_settings(settings), m_socket(socket), m_simulator(simulator)
{
}

// The simulator gets the text even when there is no link, but not the opcode.
void ServerSend::EnvoyerServeur(int opcode, const QString& text)
{
    if (FrameSink* sink = m_socket.ObjSocket())
        sink->SendSocket(opcode, text);
    // Read at every send: demonstration mode can be switched while the program runs.
    if (m_simulator && m_settings.LireGestion(sections::kVyl, keys::kDemo) == values::kOui)
        m_simulator->SimulerServeurCTI(text + QLatin1Char('|'));
}

void ServerSend::EnvoyerInfoServeur(const QString& text)
{
    // While the flag is off the text is dropped, not kept for later.
    if (!m_flag9993)
        return;
    if (FrameSink* sink = m_socket.ObjSocket())
        sink->SendSocket(common::opcode::DEMANDE_IDENTIFICATION, text);
}

} // namespace dalvora::foundation
