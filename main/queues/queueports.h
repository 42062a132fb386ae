#pragma once
// What the queue displays take from the rest of the program.
#include <QSize>

namespace dalvora::platform { class Clock; }
namespace dalvora::cti {
class CorrespondentDirectory;
class IdentificationRequests;
} // namespace dalvora::cti
namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class ServerSend;
class Settings;
class SocketHolder;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::queues {

class IdentificationReferences;

// Which display the waiting calls take, as the link and the agent's session decide.
class QueueDisplayMode {
public:
    virtual ~QueueDisplayMode() = default;
    // Flag_AttenteACD: the wallboard trio, set for good by the site's group list.
    virtual bool Flag_AttenteACD() const = 0;
    // AffAttente: a queue window comes to the front when a call starts waiting in it.
    virtual bool AffAttente() const = 0;
};

// The screen, in twips, for the placement of the queue windows.
class ScreenArea {
public:
    virtual ~ScreenArea() = default;
    virtual QSize screenTwips() const = 0;
};

struct QueueServices {
    const foundation::Settings& settings;
    const foundation::Logs& logs;
    const platform::Clock& clock;
    const foundation::Durations& durations;
    foundation::ServerSend& serverSend;       // EnvoyerInfoServeur
    const foundation::SocketHolder& socket;   // ObjSocket, for the commands that go straight to the link
    const foundation::AgentIdentity& identity; // NAMEBV
    const cti::CorrespondentDirectory& directory;
    cti::IdentificationRequests& applications; // application event 3
    IdentificationReferences& references;
};

} // namespace dalvora::queues
