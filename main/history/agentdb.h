#pragma once
// The agent's own database file, Vyl<NAMEBV>.db: where it lies, its creation with the whole
// schema and its upgrade, and the one connection to it that the session's operations share.
// Only InitBaseDonnees creates the file; every other opener treats a missing file as an
// error and never creates one.
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dalvora::foundation {
class AgentIdentity;
class Logs;
class Settings;
class UserQuestions;
struct Durations;
} // namespace dalvora::foundation

namespace dalvora::history {

class AgentDb;

// One operation's use of the agent database: the connection kept open for that file. With
// write set, the operation's statements form one transaction, committed when it ends.
// Queries made on it must end before the operation does.
class AgentDbSession {
public:
    AgentDbSession(AgentDb& owner, const QString& path, bool write = false);
    // An operation that only reads, and only a file that is there: for a missing file it
    // opens nothing and says so (missing()); writing nothing, it leaves the file's stamp as
    // found, so that its end costs no look at the file.
    struct ReadsOnly {};
    AgentDbSession(AgentDb& owner, const QString& path, ReadsOnly);
    ~AgentDbSession();
    AgentDbSession(const AgentDbSession&) = delete;
    AgentDbSession& operator=(const AgentDbSession&) = delete;

    bool isOpen() const { return m_open; }
    bool missing() const { return m_missing; }
    QSqlDatabase& database() { return m_db; }
    // The statement sql on the kept connection, prepared at its first use in the session and
    // kept until the connection closes, so that a call's statements are not parsed again.
    // Values are bound afresh at each use; the statement is finished when the operation ends.
    // One that cannot be prepared is not kept: its exec() fails with the engine's error.
    QSqlQuery& query(const QString& sql);
    // Why the file could not be opened, with the engine's error number when it gave one.
    const QString& errorText() const { return m_errorText; }
    const QString& errorNumber() const { return m_errorNumber; }
    // The file is damaged and the error log already says so: the caller writes no line of
    // its own to it.
    bool failureReported() const { return m_reported; }

private:
    void open(const QString& path, bool write, bool readsOnly);

    AgentDb& m_owner;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_missing = false;
    bool m_readsOnly = false;
    bool m_transaction = false;
    bool m_reported = false;
    QString m_errorText;
    QString m_errorNumber;
    std::vector<QSqlQuery*> m_used;
    std::vector<std::unique_ptr<QSqlQuery>> m_unprepared;
};

// The connection of a window that shows the file's rows while it is open (directory,
// filtering rules, history): a connection of its own, so that its open reads never stand in
// the way of the session's writes, closed with the window.
class AgentDbWindowConnection {
public:
    AgentDbWindowConnection(const AgentDb& owner, const QString& path);
    ~AgentDbWindowConnection();
    // The connection to the agent's file, after the trace " VYL <place> CheminReseau : ";
    // nullptr when there is no file (none is created here) or it cannot be opened, which is
    // logged under placeName.
    static std::unique_ptr<AgentDbWindowConnection> open(const AgentDb& owner, int place,
                                                         const foundation::Logs& logs, const QString& placeName);
    AgentDbWindowConnection(const AgentDbWindowConnection&) = delete;
    AgentDbWindowConnection& operator=(const AgentDbWindowConnection&) = delete;

    bool isOpen() const { return m_db.isValid() && m_db.isOpen(); }
    QSqlDatabase& database() { return m_db; }
    const QString& errorText() const { return m_errorText; }

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_errorText;
    bool m_reported = false;
};

class AgentDb {
public:
    // questions may be nullptr; the missing-engine message is then not shown.
    AgentDb(const foundation::Settings& settings, const foundation::AgentIdentity& identity,
            const foundation::Logs& logs, const foundation::Durations& durations,
            foundation::UserQuestions* questions = nullptr);
    ~AgentDb();
    AgentDb(const AgentDb&) = delete;
    AgentDb& operator=(const AgentDb&) = delete;

    // Writes the trace " VYL <place> CheminReseau : " with PATH and returns the agent's
    // file: <AppPath>/file/Vyl<NAMEBV>.db in local mode, <PATH>/Vyl<NAMEBV>.db in network
    // mode. Empty when NAMEBV is not a safe file name.
    QString databasePath(int place) const;

    // Makes sure the agent's file exists with every table of the schema; existing rows
    // are kept. The first time in a run, it ends the history rows that an earlier run left
    // open. Reports no failure to its caller; a file that cannot be read or written is
    // left as it is, with an error-log line.
    void InitBaseDonnees();

    int busyWaitMs() const;

    // The connection to path, opened when there is none for that file yet: WAL journal with
    // synchronous=NORMAL, so a killed program loses nothing and a power cut at most the
    // last writes. A file removed or replaced since is opened afresh.
    // With onlyIfPresent, a missing file opens nothing and closes nothing: it is only missing.
    struct Opened {
        QSqlDatabase db;
        QString errorText;
        QString errorNumber;
        bool reported = false; // a damaged file, told once in the error log
        bool missing = false;
    };
    Opened connection(const QString& path, bool onlyIfPresent = false);
    // A new connection under that name, with the same options; the caller removes it.
    Opened openNamed(const QString& path, const QString& name) const;
    // Closes the kept connection (the agent's session is over).
    void closeConnection();
    // The file as the kept connection left it: a later change by anything else (a file
    // copied or written over it) makes the next operation open it afresh.
    void operationEnded();
    // How many connections were opened (for tests of their reuse).
    quint64 connectionsOpened() const { return m_connections; }
    // How many statements were prepared on the kept connections (for tests of their reuse).
    quint64 statementsPrepared() const { return m_prepared; }

private:
    friend class AgentDbSession;
    friend class AgentDbWindowConnection;
    // The kept statement for sql, prepared when missing; nullptr when it cannot be prepared.
    QSqlQuery* statement(const QString& sql);

    // A file the engine does not read as a database (damaged, or something else) gets one
    // error-log line naming it, at the first failure; it is told again only once it changed.
    void reportDamage(const QString& path, Opened& failure) const;

    bool createFile(const QString& path) const;
    void upgrade(const QString& path);
    void endRowsLeftOpen(const QString& path);

    const foundation::Settings& m_settings;
    const foundation::AgentIdentity& m_identity;
    const foundation::Logs& m_logs;
    const foundation::Durations& m_durations;
    foundation::UserQuestions* m_questions;
    quint64 m_connections = 0;
    struct FileStamp {
        qint64 size = -1;
        qint64 modified = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const QString& path);

    quint64 m_prepared = 0;
    // Operations under way: a nested one (a slot run from inside an operation) shares the
    // connection as it is, since the outer one still uses it and its statements.
    int m_sessions = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_statements; // of the kept connection
    std::vector<std::unique_ptr<QSqlQuery>> m_retired; // of a connection closed during an operation
    QString m_openName;  // the kept connection's name, empty when none
    QString m_openPath;
    FileStamp m_openStamp;
    // The files whose rows left open were ended in this run.
    QSet<QString> m_opened;
    // The damaged file last reported, as it was then.
    mutable QString m_damagedPath;
    mutable FileStamp m_damagedStamp;
};

} // namespace dalvora::history
