/*
 * Builds a fresh set of foundation objects over one folder for each test. A test writes station
 * settings with setStation, runs code on settings and logs, then reads the results back through
 * station, errorLog or traceLog. Because the clock of the logs is fixed, whole log lines can be
 * compared byte for byte using kStamp, or without their stamps using entries. The two environment
 * classes change variables of the whole process, so they must live as long as the code under test
 * that reads them.
 */
#pragma once
// A program folder with the foundation's objects over it: identity, logs stamped at a
// fixed time, registry store, data protection and settings.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/cp1252.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "tests/support/foundationstack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace dalvora::test {

// The stamp of every line the fixture's logs write.
inline const QByteArray kStamp = "05/03/2024  14:07:09  ";

// Creates missing parent folders and replaces earlier content. A failed open is recorded as a
// fatal failure, but ASSERT_TRUE only leaves this function, so the caller carries on.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    f.write(bytes);
}

// Sets an environment variable for the life of the object.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard()
    {
        // A variable that was not set before is removed again; restoring m_old alone would leave
        // it set but empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Holds the pointer, not a copy, so the name must outlive the object; a string literal does.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Removes the start-up environment values for the life of the object.
class CleanStartEnvironment {
public:
    CleanStartEnvironment()
    {
        // The old state is saved before each removal, and the two vectors follow the order of
        // kNames, which the destructor relies on when it restores by index.
        for (const char* n : kNames) {
            m_had.push_back(qEnvironmentVariableIsSet(n));
            m_old.push_back(qgetenv(n));
            qunsetenv(n);
        }
    }
    ~CleanStartEnvironment()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (m_had[i])
                qputenv(kNames[i], m_old[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"VylAbonne", "VylCode", "VylTelephone", "LineName", "VylStart"};
    std::vector<bool> m_had;
    std::vector<QByteArray> m_old;
};

class FoundationFixture : public ::testing::Test {
protected:
    explicit FoundationFixture(const QByteArray& gestion = {})
        : folder(gestion),
          logs(folder.path(), identity),
          registry(folder.filePath(QStringLiteral("registry.ini"))),
          protection(folder.filePath(QStringLiteral("key/protection.key"))),
          settings(std::make_unique<foundation::Settings>(folder.path(), logs, identity, registry,
                                                          protection))
    {
        // Must agree with kStamp, which shows this moment day first: 5 March 2024, 14:07:09.
        // Changing one without the other makes entries() mark every line as badly stamped.
        logs.setNow([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    }

    QByteArray station() const { return folder.read(QStringLiteral("file/gestion.txt")); }
    void setStation(const QByteArray& bytes) const { folder.write(QStringLiteral("file/gestion.txt"), bytes); }
    QByteArray errorLog() const { return readAll(logs.errorLogPath()); }
    QByteArray traceLog() const { return readAll(logs.traceLogPath()); }
    // Lines of a log without their stamps.
    static QList<QByteArray> entries(const QByteArray& log)
    {
        QList<QByteArray> out;
        for (QByteArray line : log.split('\n')) {
            if (line.isEmpty())
                continue;
            if (line.endsWith('\r'))
                line.chop(1);
            // A line without the expected stamp is kept and marked, so a comparison with the
            // expected entries fails visibly instead of losing the line.
            out << (line.startsWith(kStamp) ? line.mid(kStamp.size()) : "<bad stamp>" + line);
        }
        return out;
    }
    // Every log file of the program folder, concatenated.
    QByteArray allLogs() const
    {
        QByteArray all;
        for (const QFileInfo& fi : QDir(folder.path()).entryInfoList({QStringLiteral("*.log")}, QDir::Files))
            all += readAll(fi.filePath());
        return all;
    }

    // The declaration order matters: members are built from top to bottom, logs needs folder and
    // identity, and settings needs all those above it. Destruction runs in reverse, so settings
    // goes first.
    TempProgramFolder folder;
    foundation::AgentIdentity identity;
    foundation::Logs logs;
    platform::RegistryStore registry;
    platform::DataProtection protection;
    std::unique_ptr<foundation::Settings> settings;
};

} // namespace dalvora::test
