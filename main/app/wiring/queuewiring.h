#pragma once
// The queue displays as the program wires them: their logic over the link, the directory and
// the applications' events, the display style the site's group list and the agent's session
// choose, and the ready message's part for the queue windows.
#include "app/wiring/programcore.h"
#include "queues/identificationreferences.h"
#include "queues/queuefilter.h"
#include "queues/queueports.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallmessages.h"
#include "queues/windows/queueviews.h"

namespace dalvora::foundation {
class AcdTable;
class TextOrder;
} // namespace dalvora::foundation
namespace dalvora::session { class AcdGroupMessages; }
namespace dalvora::agent { class ConnectionSequence; }

namespace dalvora::app {

struct HistoryUnit;

// Flag_AttenteACD from the group list, AffAttente from the agent's session; both are built
// after the queues, so they are wired once they exist. Until then: the queue windows, shown.
class QueueDisplayModeView final : public queues::QueueDisplayMode {
public:
    void setSources(const session::AcdGroupMessages& groups, const agent::ConnectionSequence& connection)
    {
        m_groups = &groups;
        m_connection = &connection;
    }
    bool Flag_AttenteACD() const override;
    bool AffAttente() const override;

private:
    const session::AcdGroupMessages* m_groups = nullptr;
    const agent::ConnectionSequence* m_connection = nullptr;
};

struct QueueDisplays {
    // What the displays take from the program; the references of application event 3 are theirs.
    struct Peers {
        const foundation::Settings& settings;
        const foundation::Logs& logs;
        const platform::Clock& clock;
        const foundation::Durations& durations;
        foundation::ServerSend& serverSend;
        const foundation::SocketHolder& socket;
        const foundation::AgentIdentity& identity;
        const cti::CorrespondentDirectory& directory;
        cti::IdentificationRequests& applications;
        const foundation::AcdTable& groups;
        const foundation::TextOrder& order;
    };
    explicit QueueDisplays(const Peers& peers);
    // In the program: over the link, the kit's sender and the history's directory.
    struct Needs {
        ProgramCore core;
        HistoryUnit& history;
    };
    explicit QueueDisplays(const Needs& needs);

    QueueDisplayModeView mode;
    queues::IdentificationReferences references;
    queues::QueueServices services;
    queues::WaitingCallCounter counter;
    queues::WaitingCallList list;
    queues::QueueWallboard wallboard;
    queues::PrimaryScreenArea screen;
    queues::QueueWindowTable windows;
    queues::QueueFilter filter;
    queues::WaitingCallMessages messages;
};

} // namespace dalvora::app
