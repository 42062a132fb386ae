// The CRM link's GoldMine and ServiceCenter side read from the call records, against the
// applications written in the test, on a label the asset tickets share.
#include "integrations/crmddelink.h"
#include "common/dde.h"
#include "cti/tabcom.h"
#include "integrations/crmddesetup.h"
#include "tests/integrations/crmfixture.h"
#include "tests/support/fastdurations.h"
#include "tests/support/manualclock.h"
#include "tests/support/testwait.h"

namespace dalvora::test {
namespace {

// Checks which commands the DDE link sends and to which application. Each partner is scripted on
// the fixture's private bus and logs what reaches it, so a test compares that log with the exact
// expected conversation. The link reads the call from the shared call table by index, and it talks
// through the same label that other conversations may have left on another topic.
class CrmDdeLinkTest : public CrmFixture {
protected:
    qint32 callInfo(qint32 etat, bool incoming)
    {
        const qint32 i = calls.AllouerCom();
        calls[i].Numero = QStringLiteral("0102030405");
        calls[i].NumeroAppele = QStringLiteral("2001");
        calls[i].Etat = etat;
        calls[i].Entrant = incoming;
        return i;
    }

    // Members are built in this order: the call table needs the clock and durations, and the link
    // needs the call table and crmLink.
    ManualClock clock;
    foundation::Durations durations = fastDurations();
    cti::TabCom calls{clock, durations};
    integrations::CrmDdeSetUp crmLink{lab, settings};
    integrations::CrmDdeLink link{
        {.lab = lab, .settings = settings, .logs = logs, .crm = crm, .trace = trace, .calls = calls, .crmLink = crmLink}};
};

TEST_F(CrmDdeLinkTest, TheCardOpensInGoldMineAfterATicketMovedTheLabel)
{
    DdePartner goldmine(bus.address(), QStringLiteral("GoldMine"), QStringLiteral("Data"));
    // The scripted answer H1 must come back inside the Move command, which shows that the link
    // reuses the handle it was given.
    goldmine.answer(QStringLiteral("[Open(Contact1)]"), QStringLiteral("H1"));
    DdePartner asset(bus.address(), QStringLiteral("am"), QStringLiteral("assetcenter"));
    EXPECT_EQ(link.openDataLink(), "");
    const qint32 i = callInfo(cti::etat::kSonnerie, false);
    calls[i].CompteGoldmine = QStringLiteral("A77");
    link.setTableGoldmine(QStringLiteral("Contact1"));
    const QStringList pop{QStringLiteral("R:[Open(Contact1)]"), QStringLiteral("E:[RecordObj (SetObject,2 )]"),
                          QStringLiteral("R:[Move(H1,Top)]"), QStringLiteral("E:[RecordObj (SetOrder,CONTACC )]"),
                          QStringLiteral("E:[RecordObj (Seek,\"A77\")]")};
    // A ticket left the label on its own topic, then closed.
    for (const bool closed : {false, true}) {
        // Clearing the log makes the second pass, with the label closed, prove the full
        // conversation again.
        goldmine.log.clear();
        ASSERT_TRUE(open(QStringLiteral("am|assetcenter")));
        if (closed)
            lab.setLinkMode(test::kTestWait, platform::DdeLink::kClosed);
        link.openGoldmineCard(i);
        EXPECT_EQ(goldmine.log, pop) << closed;
        EXPECT_TRUE(asset.log.isEmpty()) << closed;
    }
}

TEST_F(CrmDdeLinkTest, NoGoldMineIsTheLinksError)
{
    EXPECT_EQ(link.openDataLink(), platform::ddeErrorDescription(common::dde::kErrNoAnswer));
}

TEST_F(CrmDdeLinkTest, ServiceCenterHearsTheCallsStateAndNumbers)
{
    DdePartner sc(bus.address(), QStringLiteral("ServiceCenter"), QStringLiteral("Actions"));
    link.serviceCenterEvent(QStringLiteral("0102030405"), callInfo(cti::etat::kCommunication, true));
    // The caller's number comes from the argument, not the record: 0600000000 is reported although
    // the record holds 0102030405. The called number 2001 does come from the record.
    link.serviceCenterEvent(QStringLiteral("0600000000"), callInfo(cti::etat::kQueue, false));
    EXPECT_EQ(sc.log,
              (QStringList{QStringLiteral("E:[SystemEvent(\"ReceiveProblem\",\"Etat\",\"ComIN\",\"Appelant\","
                                          "\"0102030405\",\"Appelé\",\"2001\")]"),
                           QStringLiteral("E:[SystemEvent(\"ReceiveProblem\",\"Etat\",\"Att\",\"Appelant\","
                                          "\"0600000000\",\"Appelé\",\"2001\")]")}));
}

} // namespace
} // namespace dalvora::test
