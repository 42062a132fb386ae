#pragma once
// The interface trace of the application commands and events, as the decoder, the event
// writers and the client table write to it. The texts handed over never hold an agent's
// code in clear.
#include <QString>

namespace dalvora::appinterface {

class InterfaceTrace {
public:
    virtual ~InterfaceTrace() = default;
    // TracerCdeAppli: one command as received, with its source kind.
    virtual void TracerCdeAppli(const QString& commandText, qint32 source) = 0;
    // TracerEvtAppli: one event as published, with its level.
    virtual void TracerEvtAppli(const QString& event, qint32 level) = 0;
    // TracerConnexionAppli: the applications' link is up (a client registered) or down.
    virtual void TracerConnexionAppli(bool onConnected) = 0;
    // TraceKitSortie: a line of the program towards the applications.
    virtual void TraceKitSortie(const QString& line) = 0;
};

// The lines of the local and web-services sockets: received (TraceSocketEntree) and sent
// (TraceSocketSortie).
class TraceSockets {
public:
    virtual ~TraceSockets() = default;
    virtual void TraceSocketEntree(const QString& line) = 0;
    virtual void TraceSocketSortie(const QString& line) = 0;
};

} // namespace dalvora::appinterface
