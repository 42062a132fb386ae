/*
 * Builds the settings, logs and protection objects on a temporary program folder, so that tests
 * work on real files. The objects are wired to one another, and the folder comes first because the
 * others take their paths from it. Frames are caught by a recording sink, which a test attaches to
 * the holder when it wants a link.
 */
#pragma once
// The foundation objects of one test on a temporary program folder, with helpers that
// read the logs back.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversender.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/cp1252.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "tests/support/tempprogramfolder.h"

#include <QFile>
#include <QStringList>
#include <utility>
#include <vector>

namespace dalvora::test {

struct FoundationFixture {
    explicit FoundationFixture(const QByteArray& gestion = "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n")
        : folder(gestion)
    {
    }

    QStringList lines(const QString& path) const
    {
        // A log that does not exist gives an empty list, the same as one without lines.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        // The stamp takes 10 + 2 + 8 + 2 = 22 characters, so what remains begins right after it.
        for (const QString& line : platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out << line.mid(22); // after "dd/mm/yyyy  hh:mm:ss  "
        return out;
    }
    QStringList trace() const { return lines(logs.traceLogPath()); }
    QStringList errors() const { return lines(logs.errorLogPath()); }
    QString station(const QString& section, const QString& key) const
    {
        return settings.LireGestion(section, key);
    }

    // Members are built in the order of declaration, and logs and settings use those above them,
    // so the order must be kept.
    TempProgramFolder folder;
    foundation::AgentIdentity identity;
    foundation::Logs logs{folder.path(), identity};
    platform::RegistryStore registry{folder.filePath(QStringLiteral("registry.ini"))};
    platform::DataProtection protection{folder.filePath(QStringLiteral("protection.key"))};
    foundation::Settings settings{folder.path(), logs, identity, registry, protection};
    foundation::Texts texts{logs, settings};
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
    // Null, as at the start, stands for having no link.
    foundation::FrameSink* sink = nullptr;
};

} // namespace dalvora::test
