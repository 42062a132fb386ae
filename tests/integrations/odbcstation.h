/*
 * Fills the GOLDMINE section of Client.ini in its constructor, so code that reads the settings
 * finds a database, a login, two queries and the column names to read from them. Tests then add
 * rows with row() and can override a key with client(), both acting on objects the station owns.
 */
#pragma once
// The foundation of a station with a GoldMine data source declared in Client.ini, and a
// recording kit trace of a loaded kit.
#include "tests/integrations/crmfixture.h"
#include "tests/support/odbcsource.h"
#include "tests/support/foundationfixture.h"

#include <QStringList>

namespace dalvora::test {

class OdbcStation {
public:
    // A semicolon separates the attributes of an ODBC connection string, so this password only
    // gets through where its value is quoted.
    static inline const QString kSecret = QStringLiteral("s3cr;et");

    OdbcStation() : foundation({})
    {
        client(QStringLiteral("TABLE"), odbc.databasePath());
        client(QStringLiteral("DNS"), OdbcSource::kDsn);
        client(QStringLiteral("ID"), QStringLiteral("agent"));
        client(QStringLiteral("PWD"), kSecret);
        // This template quotes %1 itself, while ACCOUNT_SQL leaves it bare; ORDER BY rowid fixes
        // the order when several contacts share a number.
        client(QStringLiteral("REQ_SQL"),
               QStringLiteral("SELECT accountno, company, contact FROM contact1 WHERE phone1 = '%1' ORDER BY rowid"));
        client(QStringLiteral("ACCOUNT_SQL"),
               QStringLiteral("SELECT company, contact, phone1 FROM contact1 WHERE accountno = %1 ORDER BY rowid"));
        client(QStringLiteral("FIELD_COMPAGNY"), QStringLiteral("company"));
        client(QStringLiteral("FIELD_CONTACT"), QStringLiteral("contact"));
        client(QStringLiteral("FIELD_ACCOUNTNO"), QStringLiteral("accountno"));
        client(QStringLiteral("FIELD_PHONE"), QStringLiteral("phone1"));
    }

    void client(const QString& key, const QString& value) const
    {
        foundation.settings.EcrireIni(QStringLiteral("GOLDMINE"), key, value,
                                      foundation.settings.clientIniFile());
    }
    void row(const QVariant& account, const QVariant& company, const QVariant& contact, const QVariant& phone) const
    {
        odbc.exec(QStringLiteral("INSERT INTO contact1 VALUES (?, ?, ?, ?)"), {account, company, contact, phone});
    }

    // Constructed before foundation and destroyed after it, following the declaration order; the
    // constructor's body needs both.
    OdbcSource odbc;
    FoundationFixture foundation;
    RecordingCrmTrace kit = openKit();

private:
    static RecordingCrmTrace openKit()
    {
        RecordingCrmTrace t;
        t.kit = true;
        return t;
    }
};

} // namespace dalvora::test
