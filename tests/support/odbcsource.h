#pragma once
// A real ODBC data source for the tests: an SQLite file behind unixODBC's SQLite driver,
// declared in a temporary odbcinst.ini and odbc.ini that ODBCSYSINI and ODBCINI point at. The
// file holds the GoldMine table contact1 (accountno, company, contact, phone1).
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace dalvora::test {

// Keeps unixODBC loaded until the process ends. Qt's ODBC plugin takes it along when it is
// unloaded at the end of a test program, and what unixODBC still holds then looks like leaks to
// a sanitized run, which can no longer tell whose they are.
void keepUnixOdbcLoaded();

class OdbcSource {
public:
    static inline const QString kDsn = QStringLiteral("dalvora_goldmine");

    OdbcSource();
    ~OdbcSource();
    OdbcSource(const OdbcSource&) = delete;
    OdbcSource& operator=(const OdbcSource&) = delete;

    // The database file, which the connect string names after DATABASE=.
    QString databasePath() const { return m_dir.filePath(QStringLiteral("goldmine.db")); }
    // Runs one statement on the file with the values bound in order.
    void exec(const QString& sql, const QVariantList& values = {}) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousSys;
    QByteArray m_previousIni;
};

} // namespace dalvora::test
