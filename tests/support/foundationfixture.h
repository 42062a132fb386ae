#pragma once
// The foundation objects that the call and agent logic run on, over a temporary program
// folder with a dictionary of the test's own texts; and a sender that records what would
// go to the server.
#include "platform/cp1252.h"
#include "tests/support/foundationstack.h"

#include <QStringList>
#include <map>

namespace dalvora::test {

// One dictionary line, the same text in all five languages.
inline QByteArray dictionaryLine(int n, const QString& text)
{
    QString line = QLatin1Char('#') + QString::number(n);
    for (int i = 0; i < 5; ++i)
        line += QLatin1Char('\t') + text;
    return platform::toCp1252(line) + "\r\n";
}

class FoundationFixture {
public:
    // entries: the dictionary, by number; gestion: the station file.
    explicit FoundationFixture(const std::map<int, QString>& entries,
                               const QByteArray& gestion = QByteArray("[SOFTWARE\\Velmor\\VYL]\r\n"))
        : m_stack(gestion)
    {
        QByteArray dictionary;
        for (const auto& [n, text] : entries)
            dictionary += dictionaryLine(n, text);
        m_stack.folder.write(QStringLiteral("VYL.lg"), dictionary);
        m_stack.folder.write(QStringLiteral("language.txt"),
                             "1\tFrancais\r\n2\tEnglish\r\n3\tDeutsch\r\n4\tCatala\r\n5\tEspanol\r\n");
        texts.loadAtStart();
    }

    TempProgramFolder& folder() { return m_stack.folder; }

    QStringList traceLines() const
    {
        QStringList out;
        for (const QString& line : readLines(logs.traceLogPath()))
            out << line.section(QStringLiteral("  "), 2); // drop date and time
        return out;
    }

    QString errorLog() const { return platform::fromCp1252(readAll(logs.errorLogPath())); }

private:
    FoundationStack m_stack;

public:
    foundation::AgentIdentity& identity = m_stack.identity;
    foundation::Logs& logs = m_stack.logs;
    platform::RegistryStore& registry = m_stack.registry;
    platform::DataProtection& protection = m_stack.protection;
    foundation::Settings& settings = m_stack.settings;
    foundation::Texts& texts = m_stack.texts;
};

} // namespace dalvora::test
