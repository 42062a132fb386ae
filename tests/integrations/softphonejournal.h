#pragma once
// What the softphone owner sends to the server, written to a journal in order with the
// softphone's own requests.
#include "foundation/serversender.h"
#include "session/acdpeers.h"

#include <QStringList>

namespace dalvora::test {

using Journal = QStringList;

class RecordingServer final : public foundation::ServerSender,
                              public link::ConnectionWindowSender,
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
    void SendSocket(int opcode, const QString& text) override
    {
        m_journal << QStringLiteral("SendSocket %1 \"%2\"").arg(opcode).arg(text);
    }
    bool linked = true;

private:
    Journal& m_journal;
};

} // namespace dalvora::test
