#pragma once
// The foundation of a station with a GoldMine data source declared in Client.ini, and a
// recording kit trace of a loaded kit.
#include "integrations/crmkeys.h"
#include "tests/integrations/crmfixture.h"
#include "tests/support/odbcsource.h"
#include "tests/support/foundationfixture.h"

#include <QStringList>

namespace dalvora::test {

class OdbcStation {
public:
    static inline const QString kSecret = QStringLiteral("s3cr;et");

    OdbcStation() : foundation({})
    {
        using namespace integrations::odbckeys;
        client(kTable, odbc.databasePath());
        client(kDns, OdbcSource::kDsn);
        client(kId, QStringLiteral("agent"));
        client(kPwd, kSecret);
        client(kReqSql, QStringLiteral("SELECT accountno, company, contact FROM contact1 WHERE phone1 = '%1' ORDER BY rowid"));
        client(kAccountSql, QStringLiteral("SELECT company, contact, phone1 FROM contact1 WHERE accountno = %1 ORDER BY rowid"));
        client(kFieldCompany, QStringLiteral("company"));
        client(kFieldContact, QStringLiteral("contact"));
        client(kFieldAccountNo, QStringLiteral("accountno"));
        client(kFieldPhone, QStringLiteral("phone1"));
    }

    void client(const QString& key, const QString& value) const
    {
        foundation.settings.EcrireIni(integrations::odbckeys::kSection, key, value,
                                      foundation.settings.clientIniFile());
    }
    void row(const QVariant& account, const QVariant& company, const QVariant& contact, const QVariant& phone) const
    {
        odbc.exec(QStringLiteral("INSERT INTO contact1 VALUES (?, ?, ?, ?)"), {account, company, contact, phone});
    }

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
