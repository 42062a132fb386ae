// The dial pad's number menu from the record open in GoldMine, against a GoldMine written in
// the test, read over DDE or through the site's ODBC data source.
#include "integrations/menugoldmine.h"
#include "integrations/odbccontacts.h"
#include "tests/integrations/crmfixture.h"
#include "tests/integrations/odbcstation.h"

#include <memory>

namespace dalvora::test {
namespace {

using Answers = std::vector<std::pair<const char*, const char*>>;

// Scripts the record open in GoldMine and checks the name, labels and numbers returned by
// MenuGoldmine, together with the requests it sent. Over DDE it asks for the additional contact
// first and turns to the main contact and its three phones when that name is empty. With the ODBC
// setting on, it asks for the account number and lists that account's contacts from the data
// source. An empty optional means no menu, which is not the same as a menu without numbers.
class GoldMineNumbers : public CrmFixture {
protected:
    // GoldMine started afresh, with nothing asked yet.
    DdePartner& goldmine()
    {
        // The old partner has to go first: assigning directly would build the new one under the
        // same service name while the old one still ran.
        partner.reset();
        partner = std::make_unique<DdePartner>(bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data"));
        return *partner;
    }

    // Null until goldmine() is called, which gives the test without GoldMine its starting point.
    std::unique_ptr<DdePartner> partner;
    // Declared ahead of the menu, which is built with it.
    integrations::OdbcContacts odbc{settings, logs, trace};
    integrations::GoldmineDdeMenu menu{lab, settings, odbc};
};

TEST_F(GoldMineNumbers, TheMenuFollowsTheRecordOpenInGoldMine)
{
    const struct Case {
        const char* what;
        // Pairs of item and answer; an item left out gets no answer at all.
        Answers answers;
        const char* nameText;
        // Labels and numbers run in parallel: entry n of one belongs to entry n of the other.
        QStringList labels;
        QStringList numberList;
        // The exact requests in order. An additional contact without a phone still ends the
        // questions there, with no fallback to the main contact.
        QStringList asked;
    } cases[] = {
        {"an additional contact with its phone",
         {{"PERPHONE->contact", "Martin"}, {"PERPHONE->phone1", "01 02 03 04 05"}},
         "Martin",
         {QStringLiteral("Tél : 01 02 03 04 05")},
         {QStringLiteral("01 02 03 04 05")},
         {QStringLiteral("R:PERPHONE->contact"), QStringLiteral("R:PERPHONE->phone1")}},
        {"an additional contact without phone",
         {{"PERPHONE->contact", "Martin"}, {"PERPHONE->phone1", ""}},
         "Martin",
         {},
         {},
         {QStringLiteral("R:PERPHONE->contact"), QStringLiteral("R:PERPHONE->phone1")}},
        {"the main contact with its first and third phones",
         {{"PERPHONE->contact", ""}, {"&Contact", "Dupont"}, {"Contact1->phone1", "01 02 03 04 05"},
          {"Contact1->phone3", "06 07 08 09 10"}},
         "Dupont",
         {QStringLiteral("Tél.1: 01 02 03 04 05"), QStringLiteral("Tél.3: 06 07 08 09 10")},
         {QStringLiteral("01 02 03 04 05"), QStringLiteral("06 07 08 09 10")},
         {QStringLiteral("R:PERPHONE->contact"), QStringLiteral("R:&Contact"), QStringLiteral("R:Contact1->phone1"),
          QStringLiteral("R:Contact1->phone2"), QStringLiteral("R:Contact1->phone3")}},
        {"nothing open: the menu still shows, empty",
         {},
         "",
         {},
         {},
         {QStringLiteral("R:PERPHONE->contact"), QStringLiteral("R:&Contact"), QStringLiteral("R:Contact1->phone1"),
          QStringLiteral("R:Contact1->phone2"), QStringLiteral("R:Contact1->phone3")}},
    };
    for (const Case& c : cases) {
        // A fresh partner for each case, so no answer or log line carries over from the one
        // before.
        DdePartner& gm = goldmine();
        for (const auto& [item, text] : c.answers)
            gm.answer(QString::fromUtf8(item), QString::fromUtf8(text));
        const std::optional<calls::CrmNumberMenu> m = menu.MenuGoldmine();
        // Stops the test here, since the lines below dereference the result.
        ASSERT_TRUE(m) << c.what;
        EXPECT_EQ(m->nameText, QString::fromUtf8(c.nameText)) << c.what;
        // A missing phone leaves no gap but keeps the numbering: with phone2 unanswered, the
        // labels are Tél.1 and Tél.3.
        EXPECT_EQ(m->labels, c.labels) << c.what;
        EXPECT_EQ(m->numberList, c.numberList) << c.what;
        EXPECT_EQ(gm.log, c.asked) << c.what;
    }
}

TEST_F(GoldMineNumbers, NoGoldMineNoMenu)
{
    // No partner has been started yet; the second check covers one that was started and then
    // stopped.
    EXPECT_FALSE(menu.MenuGoldmine());
    goldmine().stop();
    EXPECT_FALSE(menu.MenuGoldmine());
}

class GoldMineOdbcNumbers : public ::testing::Test {
protected:
    GoldMineOdbcNumbers() { station.client(QStringLiteral("ODBC"), QStringLiteral("Oui")); }
    // Qt keeps a named connection until it is told to drop it. Without this, the next test would
    // get the old connection under the same name instead of one to its own bus.
    ~GoldMineOdbcNumbers() override { QDBusConnection::disconnectFromBus(QStringLiteral("label")); }

    OdbcStation station;
    // Comes before the link and the partner, which both need its address.
    PrivateBus bus;
    platform::DdeLink lab{QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000};
    DdePartner partner{bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data")};
    integrations::OdbcContacts odbc{station.foundation.settings, station.foundation.logs, station.kit};
    integrations::GoldmineDdeMenu menu{lab, station.foundation.settings, odbc};
};

TEST_F(GoldMineOdbcNumbers, TheRecordsAccountListsItsFirstFourContacts)
{
    // Five contacts for a menu of four, so the fifth row shows the limit at work.
    for (int i = 1; i <= 5; ++i)
        station.row("77", "Velmor", QStringLiteral("Contact %1").arg(i), QStringLiteral("010%1").arg(i));
    partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QStringLiteral("77"));
    const std::optional<calls::CrmNumberMenu> m = menu.MenuGoldmine();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nameText, "Velmor");
    // Each label joins the contact's name and phone, while the menu's name is the company.
    EXPECT_EQ(m->labels, (QStringList{QStringLiteral("Contact 1 Tel : 0101"), QStringLiteral("Contact 2 Tel : 0102"),
                                        QStringLiteral("Contact 3 Tel : 0103"), QStringLiteral("Contact 4 Tel : 0104")}));
    EXPECT_EQ(m->numberList, (QStringList{QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"),
                                       QStringLiteral("0104")}));
    // The account is the one thing asked over DDE; the names and phones come from the data source.
    EXPECT_EQ(partner.log, QStringList{QStringLiteral("R:Contact1->ACCOUNTNO")});
}

TEST_F(GoldMineOdbcNumbers, NoAccountOrNoContactNoMenu)
{
    // The row that the last account, 77 OR 1=1, would bring up if it became part of the query's
    // text.
    station.row("77", "Velmor", "Contact", "0101");
    // No record open; an account without rows; an account that would end the query as text.
    for (const char* account : {"", "78", "77 OR 1=1"}) {
        partner.answer(QStringLiteral("Contact1->ACCOUNTNO"), QString::fromUtf8(account));
        EXPECT_FALSE(menu.MenuGoldmine()) << account;
    }
}

} // namespace
} // namespace dalvora::test
