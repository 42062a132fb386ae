/*
 * Keeps one shared SQLite connection to the agent's database file, creates and upgrades that file,
 * and lends the connection out in sessions. A session may open a transaction, uses prepared
 * statements that its owner keeps from one session to the next, and commits when it is destroyed.
 * The connection is reused while the file's size, time, device and inode are those last noted, and
 * is opened again otherwise. Connections are opened on existing files only, so InitBaseDonnees()
 * has to create the file first. A window can have a connection of its own, opened the same way but
 * independent of the shared one.
 */
#include "agentdb.h"
#include "foundation/waits.h"

#include "agentschema.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/userquestions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>

namespace dalvora::history {

namespace {

const QString kPlace = QStringLiteral("InitBaseDonnees");
const QString kDamagedPlace = QStringLiteral("Base de l'agent");

QString describe(const QSqlError& e)
{
    return e.text().trimmed();
}

// The engine's codes for a file that is no database or whose content is damaged.
bool isDamage(const QString& nativeCode)
{
    return nativeCode == QLatin1String("26") || nativeCode == QLatin1String("11");
}

} // namespace

AgentDbSession::AgentDbSession(AgentDb& owner, const QString& path, bool write) : m_owner(owner)
{
    open(path, write, false);
}

AgentDbSession::AgentDbSession(AgentDb& owner, const QString& path, ReadsOnly) : m_owner(owner)
{
    // No transaction, and an absent file is reported as missing rather than as an error.
    open(path, false, true);
}

void AgentDbSession::open(const QString& path, bool write, bool readsOnly)
{
    AgentDb::Opened c = m_owner.connection(path, readsOnly);
    m_missing = c.missing;
    m_readsOnly = readsOnly;
    m_db = c.db;
    m_open = m_db.isValid() && m_db.isOpen();
    m_errorText = c.errorText;
    m_errorNumber = c.errorNumber;
    m_reported = c.reported;
    // Stays false when the session is not open, does not write or cannot begin; the destructor
    // then has nothing to commit.
    m_transaction = m_open && write && m_db.transaction();
    // Only open sessions are counted, and the destructor takes one off under the same condition.
    // While the count is above zero, the shared connection is not compared with the file again for
    // the same path.
    if (m_open)
        ++m_owner.m_sessions;
}

AgentDbSession::~AgentDbSession()
{
    // A statement left stepping would hold its read open past the commit.
    for (QSqlQuery* q : m_used)
        q->finish();
    // The queries made for this session alone are destroyed before the commit for the same reason.
    m_unprepared.clear();
    // After a failed commit the transaction would stay open on the shared connection, and the next
    // session could not begin its own.
    if (m_transaction && !m_db.commit())
        m_db.rollback();
    if (m_open) {
        // Statements set aside by closeConnection() may still be in the hands of an outer session;
        // they are freed when the last one ends.
        if (--m_owner.m_sessions == 0)
            m_owner.m_retired.clear();
        // A session that only reads leaves the noted stamp alone, so a change made to the file by
        // someone else is still noticed by the next connection().
        if (!m_readsOnly)
            m_owner.operationEnded();
    }
}

QSqlQuery& AgentDbSession::query(const QString& sql)
{
    // The same SQL asked for twice gives the same object: the rows of the first use must be read
    // before the second is executed. Each kept statement is noted once, for the destructor to
    // finish.
    if (QSqlQuery* kept = m_open ? m_owner.statement(sql) : nullptr) {
        if (std::find(m_used.begin(), m_used.end(), kept) == m_used.end())
            m_used.push_back(kept);
        return *kept;
    }
    // Reached when the session is not open or the SQL could not be prepared. The caller still gets
    // a query, whose lastError() tells why. It is held by pointer, so references already given out
    // stay valid as the list grows.
    auto q = std::make_unique<QSqlQuery>(m_db);
    q->prepare(sql);
    m_unprepared.push_back(std::move(q));
    return *m_unprepared.back();
}

QSqlQuery* AgentDb::statement(const QString& sql)
{
    // Statements are found by their exact text, so values should be bound rather than written into
    // the SQL: each different text would add a statement that stays until the connection closes.
    const auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return found->second.get();
    // With false, a closed connection is not opened again behind the back of connection(), which
    // is where the file is checked.
    QSqlDatabase db = QSqlDatabase::database(m_openName, false);
    if (!db.isOpen())
        return nullptr;
    auto q = std::make_unique<QSqlQuery>(db);
    // Rows are not cached by Qt: callers can go through the result with next() but not back.
    q->setForwardOnly(true);
    // A failed statement is not kept, so the next request for it tries again.
    if (!q->prepare(sql))
        return nullptr;
    ++m_prepared;
    return m_statements.emplace(sql, std::move(q)).first->second.get();
}

AgentDb::AgentDb(const foundation::Settings& settings, const foundation::AgentIdentity& identity,
                 const foundation::Logs& logs, const foundation::Durations& durations,
                 foundation::UserQuestions* questions)
    : m_settings(settings), m_identity(identity), m_logs(logs), m_durations(durations),
      m_questions(questions)
{
}

AgentDb::~AgentDb() { closeConnection(); }

int AgentDb::busyWaitMs() const
{
    return m_durations.agentDbBusyWait;
}

void AgentDb::closeConnection()
{
    if (m_openName.isEmpty())
        return;
    // An operation under way may still hold some: they end with it.
    for (auto& kept : m_statements)
        if (m_sessions > 0)
            m_retired.push_back(std::move(kept.second));
    // Queries must be gone or set aside before the connection is removed, and they belong to this
    // connection: the next one prepares its own.
    m_statements.clear();
    {
        // The inner block ends the life of this handle before removeDatabase(), which warns about
        // a connection still in use while a copy exists.
        QSqlDatabase db = QSqlDatabase::database(m_openName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_openName);
    m_openName.clear();
    m_openPath.clear();
}

AgentDb::FileStamp AgentDb::stampOf(const QString& path)
{
    struct stat st {};
    FileStamp s;
    // An empty path or a file that cannot be examined gives the default stamp, whose negative size
    // callers read as no file.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.size = st.st_size;
    // Whole nanoseconds, so that two writes within one second can still be told apart: 1 s and 250
    // ns give 1000000250.
    s.modified = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    return s;
}

void AgentDb::operationEnded()
{
    if (m_openName.isEmpty() || m_sessions > 0)
        return;
    // Our own writes move the size and time; a different file at the path (put there while
    // the operation ran) is not the one the connection has open.
    const FileStamp now = stampOf(m_openPath);
    // The same device and inode mean the same file, grown by our writes, so its new stamp is
    // noted. For another file the size is set to -1, which connection() does not accept as a
    // match: the next session opens the file now at the path.
    if (now.device == m_openStamp.device && now.inode == m_openStamp.inode)
        m_openStamp = now;
    else
        m_openStamp.size = -1;
}

AgentDb::Opened AgentDb::connection(const QString& path, bool onlyIfPresent)
{
    Opened r;
    if (!m_openName.isEmpty()) {
        // While a session is open on this path the noted stamp is taken as it is. Its own writes
        // have already changed the file, and a comparison would close the connection under it.
        const FileStamp now = m_sessions > 0 && path == m_openPath ? m_openStamp : stampOf(path);
        if (path == m_openPath && now.size >= 0 && m_openStamp.size >= 0 && now == m_openStamp) {
            r.db = QSqlDatabase::database(m_openName, false);
            if (r.db.isOpen())
                return r;
        }
        // A missing file is reported without closing the current connection.
        r.missing = onlyIfPresent && now.size < 0;
        if (r.missing)
            return r;
        closeConnection();
    } else if (onlyIfPresent && stampOf(path).size < 0) {
        r.missing = true;
        return r;
    }
    // Qt's connection names are shared by the whole process: the address separates the owners and
    // the counter gives each opening a new name.
    const QString name = QStringLiteral("agentdb-%1-%2").arg(reinterpret_cast<quintptr>(this), 0, 16).arg(++m_connections);
    r = openNamed(path, name);
    if (!r.db.isValid()) {
        reportDamage(path, r);
        return r;
    }
    m_openName = name;
    m_openPath = path;
    // Noted after the opening, because changing the journal mode can itself write to the file.
    m_openStamp = stampOf(path);
    return r;
}

AgentDb::Opened AgentDb::openNamed(const QString& path, const QString& name) const
{
    Opened r;
    // databasePath() gives an empty path when it refuses the agent's identifier.
    if (path.isEmpty()) {
        r.errorText = QStringLiteral("Identifiant d'agent refusé pour un nom de fichier");
        return r;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        r.errorText = QStringLiteral("Pilote QSQLITE absent");
        return r;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // mode=rw: the engine refuses a missing file rather than creating an empty one.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(QStringLiteral("mode=rw"));
    // Encoded, so that a space, a # or a ? in a folder name is not taken for part of the URI's
    // syntax.
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    // A statement that meets a lock held by another connection waits up to this time before it
    // fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyWaitMs()));
    if (!db.open()) {
        r.errorText = describe(db.lastError());
        r.errorNumber = db.lastError().nativeErrorCode();
        // The error was read first; the handle is then emptied so that the name can be removed
        // with no copy left. On every failure the caller gets an invalid db and an error text,
        // with no connection left registered.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return r;
    }
    {
        // A file that cannot take the WAL journal (read-only) keeps its own and is still read.
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        // The engine reads a file only at its first statement: one that is no database fails
        // here, rather than in every statement prepared on it later.
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            r.errorText = describe(q.lastError());
            r.errorNumber = q.lastError().nativeErrorCode();
        }
    }
    // Tested outside the block, once its query is destroyed: a live query would still hold the
    // connection being removed.
    if (!r.errorText.isEmpty()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return r;
    }
    r.db = db;
    return r;
}

void AgentDb::reportDamage(const QString& path, Opened& failure) const
{
    // Other failures, such as a locked file, stay unreported here and are left for the caller to
    // log.
    if (!isDamage(failure.errorNumber))
        return;
    // Set even when the log line is skipped below, so that callers stay silent about damage that
    // is already in the log.
    failure.reported = true;
    const FileStamp now = stampOf(path);
    // The same file, unchanged, is logged once, however often it is opened. A new stamp, after a
    // repair or a replacement, makes a new line possible.
    if (path == m_damagedPath && now == m_damagedStamp)
        return;
    m_damagedPath = path;
    m_damagedStamp = now;
    m_logs.LogErreur(kDamagedPlace, QStringLiteral("fichier illisible, laissé tel quel : ") + path + QStringLiteral(" - ")
                                        + failure.errorText);
}

AgentDbWindowConnection::AgentDbWindowConnection(const AgentDb& owner, const QString& path)
    : m_name(QStringLiteral("agentdb-window-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
    // The window's connection has its own name and does not go through connection(): it is not
    // counted as a session and stays open when the shared one is closed or replaced.
    AgentDb::Opened c = owner.openNamed(path, m_name);
    if (!c.db.isValid())
        owner.reportDamage(path, c);
    m_db = c.db;
    m_errorText = c.errorText;
    m_reported = c.reported;
}

std::unique_ptr<AgentDbWindowConnection> AgentDbWindowConnection::open(const AgentDb& owner, int place,
                                                                       const foundation::Logs& logs,
                                                                       const QString& placeName)
{
    const QString path = owner.databasePath(place);
    // No file yet is an ordinary case: null without a log line. A file that exists but cannot be
    // opened also gives null, with a log line here unless the damage was already reported.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    auto connection = std::make_unique<AgentDbWindowConnection>(owner, path);
    if (!connection->isOpen()) {
        if (!connection->m_reported)
            logs.LogErreur(placeName, connection->errorText());
        return nullptr;
    }
    return connection;
}

AgentDbWindowConnection::~AgentDbWindowConnection()
{
    // After a failed opening the name is already removed, so nothing remains to be done.
    if (!m_db.isValid())
        return;
    m_db.close();
    // The member is a copy of the connection too, and has to be emptied before the name is
    // removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QString AgentDb::databasePath(int place) const
{
    const QString path = m_settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kPath);
    // The place number serves this trace line only; it has no effect on the path.
    m_logs.TraceInfo(QStringLiteral(" VYL %1 CheminReseau : ").arg(place) + path);
    const QString nameBv = m_identity.nameBv();
    // The identifier becomes part of a file name, so one that fails the check gives an empty path,
    // which the callers treat as a refusal.
    if (!foundation::AgentIdentity::isSafeIdentifier(nameBv))
        return {};
    const QString file = QStringLiteral("Vyl") + nameBv + QStringLiteral(".db");
    // With no folder in the settings, identifier 12 gives file/Vyl12.db under the application's
    // folder; with one, Vyl12.db directly in it.
    if (path.isEmpty())
        return QDir(m_settings.AppPath()).filePath(QStringLiteral("file/") + file);
    return QDir(path).filePath(file);
}

void AgentDb::InitBaseDonnees()
{
    const QString path = databasePath(11);
    if (path.isEmpty()) {
        m_logs.LogErreur(kPlace, QStringLiteral("Identifiant d'agent refusé pour un nom de fichier : ")
                                     + m_identity.nameBv());
        return;
    }
    if (!QFileInfo::exists(path)) {
        // Checked before the creation, so that a missing driver does not leave an empty file
        // behind.
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            if (m_questions)
                m_questions->message(waits::kSqliteDriverMissing, QStringLiteral("Installer le pilote SQLite de Qt (paquet libqt6sql6-sqlite) : ")
                                         + QStringLiteral("Pilote QSQLITE absent"),
                                     QCoreApplication::applicationName());
            return;
        }
        if (!createFile(path))
            return;
    }
    // Run for old and new files alike: an empty file just created gets its tables here.
    upgrade(path);
    // Once per path and per run: a later call would also clear the reference of calls now under
    // way.
    if (!m_opened.contains(path))
        endRowsLeftOpen(path);
}

// A call still up when a run ended keeps its row open under its reference; a later call
// that gets the same reference would be written into it. How long it lasted is not known:
// its row keeps no duration rather than the mark of a communication under way.
void AgentDb::endRowsLeftOpen(const QString& path)
{
    AgentDbSession session(*this, path);
    if (!session.isOpen()) {
        if (!session.failureReported())
            m_logs.LogErreur(kPlace, session.errorText());
        return;
    }
    QSqlQuery q(session.database());
    // NULLIF turns the mark '1' into no value and leaves others as they are: '45' stays '45'. Rows
    // whose reference is already 0 are not touched.
    if (!q.exec(QStringLiteral("UPDATE Historique SET Ref = 0, AffTps = NULLIF(AffTps, '1') WHERE Ref <> 0"))) {
        m_logs.LogErreur(kPlace, path + QStringLiteral(" - ") + describe(q.lastError()));
        return;
    }
    q.finish();
    // Noted only after success, so a failure is tried again at the next InitBaseDonnees().
    m_opened.insert(path);
}

bool AgentDb::createFile(const QString& path) const
{
    // Only the default folder is created. A folder named in the settings has to exist already, or
    // the opening below fails and is logged.
    if (m_settings.LireGestion(foundation::sections::kConnexion, foundation::keys::kPath).isEmpty()) {
        const QString folder = QDir(m_settings.AppPath()).filePath(QStringLiteral("file"));
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner)) {
            m_logs.LogErreur(kPlace, QStringLiteral("Création du dossier impossible : ") + folder);
            return false;
        }
    }
    // An empty file is an empty database to the engine; creating it here gives it 0600 and
    // never replaces a file that appeared meanwhile.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_logs.LogErreur(kPlace, QStringLiteral("Création de la base impossible : ") + path + QStringLiteral(" - ")
                                     + file.errorString());
        return false;
    }
    file.close();
    return true;
}

void AgentDb::upgrade(const QString& path)
{
    AgentDbSession session(*this, path);
    if (!session.isOpen()) {
        if (!session.failureReported())
            m_logs.LogErreur(kPlace, session.errorText());
        return;
    }
    QSqlDatabase& db = session.database();
    QSqlQuery q(db);
    const auto fail = [&](const QSqlError& e) {
        m_logs.LogErreur(kPlace, path + QStringLiteral(" - ") + describe(e));
    };
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        fail(q.lastError());
        return;
    }
    const int version = q.value(0).toInt();
    QSet<QString> present;
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        fail(q.lastError());
        return;
    }
    while (q.next())
        present.insert(q.value(0).toString().toLower());
    // A file at the current version with all its tables is left at once, without a look at its
    // columns. A column added to the schema therefore reaches existing files only if kVersion is
    // raised as well. Names are compared in lower case because the engine ignores their case.
    bool complete = version >= schema::kVersion;
    for (const schema::Table& t : schema::kTables)
        complete = complete && present.contains(QString::fromLatin1(t.name).toLower());
    // Ends the reading of the table list before the transaction begins or the session closes.
    q.finish();
    if (complete)
        return;

    // Everything below is done as a whole or not at all: each failure rolls back and leaves the
    // file as it was.
    if (!db.transaction()) {
        fail(db.lastError());
        return;
    }
    QStringList statements;
    for (const schema::Table& t : schema::kTables) {
        const QString name = QString::fromLatin1(t.name);
        if (!present.contains(name.toLower())) {
            // A new table is created with its full definition, so the comparison of columns is
            // skipped for it.
            statements << schema::createTable(t);
            continue;
        }
        // An older table keeps its rows and gains the columns it lacks.
        QSet<QString> columns;
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(name))) {
            fail(q.lastError());
            db.rollback();
            return;
        }
        // The second field of each table_info row is the column's name.
        while (q.next())
            columns.insert(q.value(1).toString().toLower());
        for (const schema::Column& c : t.columns) {
            const QString add = schema::addColumn(t, c);
            // An empty text from addColumn() means there is no statement to run for that column,
            // which is then passed over.
            if (!columns.contains(QString::fromLatin1(c.name).toLower()) && !add.isEmpty())
                statements << add;
        }
    }
    // The indexes come last, when the tables and columns they may name exist.
    statements << schema::createIndexes();
    // The version changes in the same transaction, so a failed upgrade keeps the old number and is
    // tried again. A higher number is not lowered: a file at 7 that lacks a table, with kVersion
    // at 5, gets the table and stays at 7.
    if (version < schema::kVersion)
        statements << QStringLiteral("PRAGMA user_version = %1").arg(schema::kVersion);
    for (const QString& s : statements) {
        if (!q.exec(s)) {
            fail(q.lastError());
            // The query is ended first, since a statement still active can get in the way of the
            // rollback.
            q.finish();
            db.rollback();
            return;
        }
    }
    q.finish();
    // A commit can fail too, on a busy or full disk for instance; the rollback then frees the
    // shared connection for the next session.
    if (!db.commit()) {
        fail(db.lastError());
        db.rollback();
        return;
    }
    // The new schema goes into the file itself now, not at the end of the session.
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

} // namespace dalvora::history
