#pragma once
// The foundation objects most tests run on, over a temporary program folder: identity,
// logs, registry store, data protection, settings and texts; the recording fakes of what
// would go to the server; and helpers that read files back.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "tests/support/tempprogramfolder.h"

#include <QByteArray>
#include <QStringList>
#include <utility>
#include <vector>

namespace dalvora::test {

// The bytes of a file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// The CR LF ended lines of a Windows-1252 file, empty lines left out.
QStringList readLines(const QString& path);

struct FoundationStack {
    // gestion: the station file; protectionFile: the data protection key, in the folder.
    explicit FoundationStack(const QByteArray& gestion,
                             const QString& protectionFile = QStringLiteral("protection.key"));

    TempProgramFolder folder;
    foundation::AgentIdentity identity;
    foundation::Logs logs;
    platform::RegistryStore registry;
    platform::DataProtection protection;
    foundation::Settings settings;
    foundation::Texts texts;
};

// Records every message as the frame the link would put on the wire.
class RecordingSender final : public foundation::ServerSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override { m_sent.emplace_back(opcode, text); }

    const std::vector<std::pair<int, QString>>& sent() const { return m_sent; }
    QStringList frames() const;
    void clear() { m_sent.clear(); }

private:
    std::vector<std::pair<int, QString>> m_sent;
};

// Every frame handed to the connection object, in order.
class RecordingSink final : public foundation::FrameSink {
public:
    void SendSocket(int opcode, const QString& text) override { frames.emplace_back(opcode, text); }
    std::vector<std::pair<int, QString>> frames;
};

class SinkHolder final : public foundation::SocketHolder {
public:
    foundation::FrameSink* ObjSocket() const override { return sink; }
    quint64 connectionNumber() const override { return 1; }
    foundation::FrameSink* sink = nullptr;
};

} // namespace dalvora::test
