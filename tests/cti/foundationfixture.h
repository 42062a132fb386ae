#pragma once
// The foundation objects that the call and agent logic run on, over a temporary program
// folder with a dictionary of the test's own texts; and a sender that records what would
// go to the server.
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/cp1252.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "tests/support/tempprogramfolder.h"

#include <QFile>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace dalvora::test {

// One dictionary line, the same text in all five languages.
inline QByteArray ligneDictionnaire(int n, const QString& text)
{
    QString line = QLatin1Char('#') + QString::number(n);
    for (int i = 0; i < 5; ++i)
        line += QLatin1Char('\t') + text;
    return platform::toCp1252(line) + "\r\n";
}

class FoundationFixture {
public:
    // entries: the dictionary, by number.
    explicit FoundationFixture(const std::map<int, QString>& entries)
        : m_folder(QByteArray("[SOFTWARE\\Velmor\\VYL]\r\n"))
    {
        QByteArray dictionary;
        for (const auto& [n, text] : entries)
            dictionary += ligneDictionnaire(n, text);
        m_folder.write(QStringLiteral("VYL.lg"), dictionary);
        m_folder.write(QStringLiteral("language.txt"),
                       "1\tFrancais\r\n2\tEnglish\r\n3\tDeutsch\r\n4\tCatala\r\n5\tEspanol\r\n");
        texts.loadAtStart();
    }

    TempProgramFolder& folder() { return m_folder; }

    QStringList traceLines() const
    {
        QFile f(logs.traceLogPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList out;
        for (const QString& line : platform::fromCp1252(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out << line.section(QStringLiteral("  "), 2); // drop date and time
        return out;
    }

    QString errorLog() const
    {
        QFile f(logs.errorLogPath());
        return f.open(QIODevice::ReadOnly) ? platform::fromCp1252(f.readAll()) : QString();
    }

private:
    TempProgramFolder m_folder;

public:
    foundation::AgentIdentity identity;
    foundation::Logs logs{m_folder.path(), identity};
    platform::RegistryStore registry{m_folder.filePath(QStringLiteral("registry.ini"))};
    platform::DataProtection protection{m_folder.filePath(QStringLiteral("protection.key"))};
    foundation::Settings settings{m_folder.path(), logs, identity, registry, protection};
    foundation::Texts texts{logs, settings};
};

// Records every message as the frame the link would put on the wire.
class RecordingSender final : public foundation::ServerSender {
public:
    void EnvoyerServeur(int opcode, const QString& text) override
    {
        m_sent.emplace_back(opcode, text);
    }

    const std::vector<std::pair<int, QString>>& sent() const { return m_sent; }
    QStringList frames() const
    {
        QStringList out;
        for (const auto& [opcode, text] : m_sent)
            out << QStringLiteral("%1%2%3")
                       .arg(opcode, 4, 10, QLatin1Char('0'))
                       .arg(platform::toCp1252(text).size(), 6, 10, QLatin1Char('0'))
                       .arg(text);
        return out;
    }
    void clear() { m_sent.clear(); }

private:
    std::vector<std::pair<int, QString>> m_sent;
};

} // namespace dalvora::test
