// The GoldMine lookups through a real ODBC data source (SQLite behind unixODBC).
#include "integrations/odbccontacts.h"
#include "tests/integrations/odbcstation.h"

#include <QDir>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using integrations::OdbcContacts;

// Fills a real data source with rows, looks them up by phone or by account, and checks the results
// together with what was reported. byPhone starts with marker texts in the outputs, so a test can
// tell a column that was read from one left untouched. Errors show up in the kit's entries and,
// for a failed connection, in the error log too. The last two tests call the static helpers that
// prepare the query and the connect string, without a data source.
class OdbcContactsTest : public ::testing::Test {
protected:
    OdbcStation station;
    OdbcContacts lookups{station.foundation.settings, station.foundation.logs, station.kit};

    struct Found {
        QString account;
        // The marker avant is still there after a lookup that did not write the field.
        QString company = QStringLiteral("avant");
        QString contact = QStringLiteral("avant");
    };
    Found byPhone(const QString& phone, const QString& accountId = {})
    {
        Found f;
        // The account is the return value; company and contact are filled by reference.
        f.account = lookups.RechercheTelODBC(phone, f.company, f.contact, accountId);
        return f;
    }
};

TEST_F(OdbcContactsTest, FirstRowOfThePhoneGivesAccountCompanyAndContact)
{
    station.row("A1", "Velmor", "Jean Dupont", "0102030405");
    // The same phone under a second account: the row added first must win.
    station.row("A2", "Autre", "Paul Martin", "0102030405");
    const Found f = byPhone(QStringLiteral("0102030405"));
    EXPECT_EQ(f.account, "A1");
    EXPECT_EQ(f.company, "Velmor");
    EXPECT_EQ(f.contact, "Jean Dupont");
    // A successful lookup leaves no entry, so the entries are printed if there are some.
    EXPECT_TRUE(station.kit.entry.isEmpty()) << station.kit.entry.join(u'|').toStdString();
}

TEST_F(OdbcContactsTest, NumbersThatDoNotMatchLeaveTheOutputsAlone)
{
    station.row("A1", "Velmor", "Jean Dupont", "0102030405");
    // A quote or a percent sign is data: it never reaches the query's text.
    for (const QString& phone : {QStringLiteral("0999999999"), QStringLiteral("' OR '1'='1"),
                                 QStringLiteral("0102030405' --"), QStringLiteral("%1%")}) {
        // Names the number in a failure message, as the checks are the same for each pass.
        SCOPED_TRACE(phone.toStdString());
        const Found f = byPhone(phone);
        EXPECT_EQ(f.account, "");
        EXPECT_EQ(f.company, "avant");
        EXPECT_EQ(f.contact, "avant");
    }
    EXPECT_TRUE(station.kit.entry.isEmpty());
}

TEST_F(OdbcContactsTest, AQuoteInTheNumberIsMatchedAsData)
{
    // The counterpart of the test above: the quote has to reach the comparison unchanged, so 01'02
    // finds the row stored as 01'02.
    station.row("Q1", "O'Neil", "Sean", "01'02");
    EXPECT_EQ(byPhone(QStringLiteral("01'02")).account, "Q1");
}

TEST_F(OdbcContactsTest, LookedUpBeforeInVainAsksNothing)
{
    station.row("A1", "Velmor", "Jean Dupont", "0102030405");
    // Points to a source that cannot be opened. A lookup that tried to connect would leave an
    // error line, so the silence below proves that nothing was asked.
    station.client(QStringLiteral("DNS"), QStringLiteral("absent"));
    const Found f = byPhone(QStringLiteral("0102030405"), QStringLiteral("-1"));
    EXPECT_EQ(f.account, "");
    EXPECT_TRUE(station.kit.entry.isEmpty());
    EXPECT_EQ(station.foundation.errorLog(), "");
}

TEST_F(OdbcContactsTest, AQueryWithoutPlaceRunsAsWritten)
{
    station.row("A1", "Velmor", "Jean Dupont", "0102030405");
    // Without a %1 there is nothing to bind, and the query returns its first row whatever number
    // was passed.
    station.client(QStringLiteral("REQ_SQL"), QStringLiteral("SELECT accountno, company, contact FROM contact1"));
    EXPECT_EQ(byPhone(QStringLiteral("autre")).account, "A1");
}

TEST_F(OdbcContactsTest, ANullCompanyFailsTheLookupAtThatColumn)
{
    // An empty QVariant is stored as NULL. The account column of this row is filled, yet the
    // lookup returns no account, and the contact keeps its marker because reading stops at the
    // company.
    station.row("A1", QVariant(), "Jean Dupont", "0102030405");
    const Found f = byPhone(QStringLiteral("0102030405"));
    EXPECT_EQ(f.account, "");
    EXPECT_EQ(f.contact, "avant");
    ASSERT_EQ(station.kit.entry.size(), 1);
    EXPECT_TRUE(station.kit.entry[0].startsWith(" GoldMine ODBC : error : ")) << station.kit.entry[0].toStdString();
}

TEST_F(OdbcContactsTest, AnUnreachableSourceWritesOneErrorLineAndNoSecret)
{
    station.client(QStringLiteral("DNS"), QStringLiteral("absent"));
    const Found f = byPhone(QStringLiteral("0102030405"));
    EXPECT_EQ(f.account, "");
    ASSERT_EQ(station.kit.entry.size(), 1);
    const QString errors = station.foundation.errorLog();
    // The failure is written once to the error log as well as once to the kit.
    EXPECT_EQ(errors.count(QStringLiteral("GoldMine ODBC")), 1) << errors.toStdString();
    // The connect string carries the password: neither log nor kit may show it.
    EXPECT_FALSE(errors.contains(OdbcStation::kSecret));
    EXPECT_FALSE(station.kit.entry[0].contains(OdbcStation::kSecret));
    // Looks through the files directly in the folder; entryList does not go down into subfolders.
    for (const QString& name : QDir(station.foundation.folder().path()).entryList(QDir::Files))
        EXPECT_FALSE(station.foundation.folder().read(name).contains(OdbcStation::kSecret.toLatin1()))
            << name.toStdString();
}

TEST_F(OdbcContactsTest, TheAccountListStopsAtFiftyRows)
{
    // Ten rows more than the list takes. The row of account 78 has to stay out as well.
    for (int i = 0; i < 60; ++i)
        station.row("77", "Velmor", QStringLiteral("Contact %1").arg(i), QStringLiteral("01%1").arg(i));
    station.row("78", "Autre", "Hors compte", "0999");
    QString company;
    QList<OdbcContacts::Contact> contacts;
    EXPECT_EQ(lookups.RechercheCompteODBC(QStringLiteral("77"), company, contacts), 50);
    EXPECT_EQ(company, "Velmor");
    ASSERT_EQ(contacts.size(), 50);
    EXPECT_EQ(contacts.front().contact, "Contact 0");
    EXPECT_EQ(contacts.back().contact, "Contact 49");
    // Rows keep the order in which they were added: the fiftieth has index 49, so its phone is 01
    // followed by 49.
    EXPECT_EQ(contacts.back().phone, "0149");
}

TEST_F(OdbcContactsTest, AnAccountWithANullCompanyListsNothing)
{
    station.row("77", QVariant(), "Jean", "01");
    QString company = QStringLiteral("avant");
    QList<OdbcContacts::Contact> contacts;
    // A NULL company fails the whole list: the count is 0 and no contact is kept, although the row
    // has a name and a phone.
    EXPECT_EQ(lookups.RechercheCompteODBC(QStringLiteral("77"), company, contacts), 0);
    EXPECT_TRUE(contacts.isEmpty());
    ASSERT_EQ(station.kit.entry.size(), 1);
    EXPECT_TRUE(station.kit.entry[0].startsWith(" RemplirPopGoldemineODBC : error : "));
}

TEST_F(OdbcContactsTest, AnUnknownAccountListsNothing)
{
    station.row("77", "Velmor", "Jean", "01");
    QString company = QStringLiteral("avant");
    QList<OdbcContacts::Contact> contacts;
    // As part of the query's text this account would match each row. Bound as a value it matches
    // none, and that is not an error, so no entry is written.
    EXPECT_EQ(lookups.RechercheCompteODBC(QStringLiteral("1 OR 1=1"), company, contacts), 0);
    EXPECT_EQ(company, "avant");
    EXPECT_TRUE(station.kit.entry.isEmpty());
}

TEST(OdbcQueryPlaces, EachPlaceBecomesOneBoundParameter)
{
    struct Case {
        const char* pattern;
        const char* content;
        int places;
    };
    // Quotes around a place go away with it, because a question mark inside quotes would be plain
    // text to SQL and not a parameter. The count gives the number of values to bind: two places
    // need two, and none means the query runs as written.
    const Case cases[] = {
        {"SELECT a FROM t WHERE p = '%1'", "SELECT a FROM t WHERE p = ?", 1},
        {"SELECT a FROM t WHERE p = \"%1\"", "SELECT a FROM t WHERE p = ?", 1},
        {"SELECT a FROM t WHERE p = %1", "SELECT a FROM t WHERE p = ?", 1},
        {"SELECT a FROM t WHERE p = '%1' OR q = %1", "SELECT a FROM t WHERE p = ? OR q = ?", 2},
        {"SELECT a FROM t", "SELECT a FROM t", 0},
    };
    for (const Case& c : cases) {
        const auto [content, places] = OdbcContacts::parameterPlaces(QString::fromLatin1(c.pattern));
        EXPECT_EQ(content, QString::fromLatin1(c.content)) << c.pattern;
        EXPECT_EQ(places, c.places) << c.pattern;
    }
}

TEST(OdbcConnectString, KeepsItsOrderAndBracesValuesThatWouldEndAKey)
{
    // Plain values go in without braces, in the fixed order source, database, user, password.
    EXPECT_EQ(OdbcContacts::connectionString(QStringLiteral("gm"), QStringLiteral("u"), QStringLiteral("p"),
                                            QStringLiteral("dsn")),
              "DSN=dsn;DATABASE=gm;UID=u;PWD=p");
    // The semicolon would end the password and start a second DSN key, so the value is put in
    // braces. Its own closing brace is doubled, which makes three at the end: two for the
    // character and one to close.
    EXPECT_EQ(OdbcContacts::connectionString(QStringLiteral("gm"), QStringLiteral("u"), QStringLiteral("a;DSN=x}"),
                                            QStringLiteral("dsn")),
              "DSN=dsn;DATABASE=gm;UID=u;PWD={a;DSN=x}}}");
}

} // namespace
} // namespace dalvora::test
