#pragma once
// The agent's own database file, Vyl<NAMEBV>.db: where it lies, its creation with the whole
// schema and its upgrade, and opening it for one operation. Only InitBaseDonnees creates
// the file; every other opener treats a missing file as the Parts say and never creates one.
#include <QSqlDatabase>
#include <QString>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;

// One connection to an existing agent database, closed when the session ends. Queries
// made on it must end before the session does.
class AgentDbSession {
public:
    AgentDbSession(AgentDb& owner, const QString& path);
    ~AgentDbSession();
    AgentDbSession(const AgentDbSession&) = delete;
    AgentDbSession& operator=(const AgentDbSession&) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase& database() { return m_db; }
    // Why the file could not be opened, with the engine's error number when it gave one.
    const QString& errorText() const { return m_errorText; }
    const QString& errorNumber() const { return m_errorNumber; }

private:
    QString m_name;
    QSqlDatabase m_db;
    bool m_open = false;
    QString m_errorText;
    QString m_errorNumber;
};

class AgentDb {
public:
    // questions may be nullptr; the missing-engine message is then not shown.
    AgentDb(const foundation::Settings& settings, const foundation::AgentIdentity& identity,
            const foundation::Logs& logs, const foundation::Durations& durations,
            foundation::UserQuestions* questions = nullptr);

    // Writes the trace " VYL <place> CheminReseau : " with PATH and returns the agent's
    // file: <AppPath>/file/Vyl<NAMEBV>.db in local mode, <PATH>/Vyl<NAMEBV>.db in network
    // mode. Empty when NAMEBV is not a safe file name.
    QString CheminBase(int place) const;

    // Makes sure the agent's file exists with every table of the schema; existing rows
    // are kept. Reports no failure to its caller; a file that cannot be read or written is
    // left as it is, with an error-log line.
    void InitBaseDonnees();

    int busyWaitMs() const;
    QString nextConnectionName();

private:
    bool createFile(const QString& path) const;
    void upgrade(const QString& path);

    const foundation::Settings& m_settings;
    const foundation::AgentIdentity& m_identity;
    const foundation::Logs& m_logs;
    const foundation::Durations& m_durations;
    foundation::UserQuestions* m_questions;
    quint64 m_connections = 0;
};

} // namespace dalvora::history
