#pragma once
// The softphone owner as its tests build it: what it sends to the server goes to a journal,
// in order with the softphone's own requests.
#include "foundation/agentidentity.h"
#include "foundation/serversender.h"
#include "integrations/zoiper.h"
#include "session/acdpeers.h"
#include "session/agentprofile.h"

#include <QStringList>

namespace dalvora::test {

using Journal = QStringList;

class RecordingServer final : public foundation::ServerSender,
                              public session::ConnectionWindowSender,
                              public foundation::SocketHolder,
                              public foundation::FrameSink {
public:
    explicit RecordingServer(Journal& journal) : m_journal(journal) {}
    void EnvoyerServeur(int opcode, const QString& text) override
    {
        m_journal << QStringLiteral("EnvoyerServeur %1 \"%2\"").arg(opcode).arg(text);
    }
    bool EnvoyerData(int opcode, const QString& text) override
    {
        m_journal << QStringLiteral("EnvoyerData %1 \"%2\"").arg(opcode).arg(text);
        return true;
    }
    foundation::FrameSink* ObjSocket() const override { return linked ? const_cast<RecordingServer*>(this) : nullptr; }
    quint64 connectionNumber() const override { return 1; }
    void SendSocket(int opcode, const QString& text) override
    {
        m_journal << QStringLiteral("SendSocket %1 \"%2\"").arg(opcode).arg(text);
    }
    bool linked = true;

private:
    Journal& m_journal;
};

// The softphone owner on that factory for mailbox 101 on extension 2001, sending to a
// recording server.
struct RecordedOwner {
    RecordedOwner(integrations::SoftphoneFactory& factory, const foundation::Logs& logs, Journal& journal)
        : server(journal), zoiper({.factory = factory,
                                   .sender = server,
                                   .window = server,
                                   .socket = server,
                                   .identity = identity,
                                   .profile = profile,
                                   .logs = logs})
    {
        identity.setNameBv(QStringLiteral("101"));
        profile.Tel = QStringLiteral("2001");
    }

    RecordingServer server;
    foundation::AgentIdentity identity;
    session::AgentProfile profile;
    integrations::Zoiper zoiper;
};

} // namespace dalvora::test
