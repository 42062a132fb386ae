/*
 * Builds the data source in a temporary folder and points unixODBC at it through the environment
 * for as long as the object lives. The constructor writes the two settings files, then creates the
 * table through Qt's SQLite driver, and exec() reuses that same named connection, so test data is
 * prepared without going through ODBC. The environment and the connection name belong to the whole
 * process, so only one OdbcSource should live at a time.
 */
#include "tests/support/odbcsource.h"

#include <QFile>
#include <QLibrary>
#include <QSqlError>
#include <gtest/gtest.h>

namespace dalvora::test {

namespace {
const QString kSetup = QStringLiteral("odbc-source-setup");
constexpr const char* kDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
} // namespace

void keepUnixOdbcLoaded()
{
    // The driver manager and its settings library, which it loads itself. A QLibrary does not
    // unload what it loaded when it is destroyed.
    static QLibrary manager(QStringLiteral("odbc"), 2);
    static QLibrary settings(QStringLiteral("odbcinst"), 2);
    for (QLibrary* library : {&manager, &settings})
        EXPECT_TRUE(library->load()) << library->errorString().toStdString();
}

// The old values are saved before the body replaces them; the destructor puts them back.
OdbcSource::OdbcSource() : m_previousSys(qgetenv("ODBCSYSINI")), m_previousIni(qgetenv("ODBCINI"))
{
    keepUnixOdbcLoaded();
    QFile inst(m_dir.filePath(QStringLiteral("odbcinst.ini")));
    if (inst.open(QIODevice::WriteOnly))
        inst.write(QByteArray("[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=") + kDriver + "\n");
    QFile ini(m_dir.filePath(QStringLiteral("odbc.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[" + kDsn.toLatin1() + "]\nDriver=SQLite3\nDatabase=" + databasePath().toUtf8() + "\n");
    // Closing writes out the buffered text before anything reads the files.
    inst.close();
    ini.close();
    qputenv("ODBCSYSINI", m_dir.path().toUtf8());
    qputenv("ODBCINI", m_dir.filePath(QStringLiteral("odbc.ini")).toUtf8());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSetup);
        db.setDatabaseName(databasePath());
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    exec(QStringLiteral("CREATE TABLE contact1 (accountno TEXT, company TEXT, contact TEXT, phone1 TEXT)"));
}

OdbcSource::~OdbcSource()
{
    {
        // The handle must be gone before removeDatabase(), or Qt warns that the connection is
        // still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::database(kSetup, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(kSetup);
    qputenv("ODBCSYSINI", m_previousSys);
    qputenv("ODBCINI", m_previousIni);
}

void OdbcSource::exec(const QString& sql, const QVariantList& values) const
{
    QSqlQuery q(QSqlDatabase::database(kSetup, false));
    // ASSERT_TRUE only leaves this function: the test is marked failed but its caller goes on.
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& v : values)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
}

} // namespace dalvora::test
