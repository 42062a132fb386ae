#pragma once
// How the program's parts talk to the CTI server. Every sender calls EnvoyerServeur; the
// link's connection object is the one FrameSink that puts frames on the wire.
#include <QString>

namespace dalvora::foundation {

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // ObjSocket.SendSocket: one frame of opcode and text.
    virtual void SendSocket(int opcode, const QString& text) = 0;
};

class ServerSender {
public:
    virtual ~ServerSender() = default;
    // Sends through the connection object and, in demonstration mode, feeds the simulator.
    virtual void EnvoyerServeur(int opcode, const QString& text) = 0;
};

// ObjSocket: the connection object of the live link, or nullptr.
class SocketHolder {
public:
    virtual ~SocketHolder() = default;
    virtual FrameSink* ObjSocket() const = 0;
    // The link's connection by identity (link::LinkFlags::connection): a number no later
    // connection takes again, 0 while none is up. A handler that waits holds it and, after its
    // wait, acts only while it is still the same.
    virtual quint64 connectionNumber() const = 0;
};

// SimulerServeurCTI: the demonstration simulator, which answers a command text as sent to
// the server, followed by "|".
class DemoSimulator {
public:
    virtual ~DemoSimulator() = default;
    virtual void SimulerServeurCTI(const QString& text) = 0;
};

} // namespace dalvora::foundation
