// The program as a DDE source and its pushes to the registered partner, on a private bus
// with the partner's server written in the test.
#include "appinterface/ddelink.h"
#include "common/dde.h"
#include "tests/appinterface/appfixture.h"
#include "tests/support/ddepartner.h"
#include "tests/support/eventwait.h"
#include "tests/support/privatebus.h"
#include "tests/support/testwait.h"

#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

namespace dde = common::dde;

// Two bus connections stand for the two processes: "program" carries the link under test,
// "application" the DDE client that sends it commands, while partner records what the link pushes.
// The bus member comes before partner and source because their initialisers take its address;
// reordering the members would read it before it is built. In this class dde:: still names the
// namespace, since lookup before :: passes over the fixture's object of the same name.
class DdeLinkTest : public ::testing::Test, public AppFixture {
public:
    DdeLinkTest()
    {
        // Only these three numbers have a text, and they are loaded before any link exists.
        // LinkError(7) can therefore be expected as text 495, while LinkError(3) finds none and
        // shows its number.
        QByteArray dictionary;
        for (const auto& [n, text] : std::map<int, QString>{{100, QStringLiteral("Dalvora")},
                                                            {495, QStringLiteral("Tous les liens sont pris")},
                                                            {497, QStringLiteral("Memoire DDE insuffisante")}})
            dictionary += dictionaryLine(n, text);
        folder().write(QStringLiteral("VYL.lg"), dictionary);
        texts.loadAtStart();
    }
    ~DdeLinkTest() override
    {
        // The link goes first, while its connection is still registered. Both names must then be
        // released: Qt hands back an existing connection for a known name, so the next test would
        // otherwise talk to this test's bus.
        link.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("application"));
    }

    // Can be called again within a test to change the field; the registration state in dde belongs
    // to the fixture and is not reset here. The ASSERT lines leave only this function, so the test
    // itself goes on after a failure.
    void start(const QString& field = {})
    {
        ASSERT_FALSE(bus.address().isEmpty());
        // The old link is destroyed before the new one is built, so the two never compete for the
        // source's place on the bus.
        link.reset();
        link = std::make_unique<appinterface::ApplicationDdeLink>(
            appinterface::ApplicationDdeLink::Services{decoder, dde, trace, texts, field},
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("program")), 5000);
        ASSERT_TRUE(link->sourceInService()) << qPrintable(link->sourceError());
    }
    // The application executes a command on the program's topic, as a DDE client.
    bool command(const QString& text)
    {
        // False means either that the link did not open or that the command was refused. Only the
        // second case updates commandError, which is read before the link is closed so that it is
        // the error of the execute.
        source.setLinkTopic(QStringLiteral("%1|%2").arg(QLatin1String(dde::kSourceApplication),
                                                        QLatin1String(dde::kSourceTopic)));
        if (!source.setLinkMode(test::kTestWait, platform::DdeLink::kManual))
            return false;
        const bool ok = source.LinkExecute(test::kTestWait, text);
        commandError = source.error();
        source.setLinkMode(test::kTestWait, platform::DdeLink::kClosed);
        return ok;
    }
    // The program does not wait for the partner: its answer is looked at when it comes.
    template <typename Done>
    static bool eventually(Done done)
    {
        return runEventsUntil(done, 5000);
    }
    // Keeps the trace lines of level -1 without their prefix: "EVT(-1)" is seven characters and
    // the separator after it the eighth, hence mid(8). Any further space belongs to the text, as
    // in " ***** LinkError".
    QStringList errorLines() const
    {
        QStringList out;
        for (const QString& l : trace.lines)
            if (l.startsWith(QStringLiteral("EVT(-1)")))
                out << l.mid(8);
        return out;
    }

    PrivateBus bus;
    DdePartner partner{bus.address(), QStringLiteral("CRMAPP"), QStringLiteral("EVT")};
    platform::DdeLink source{QDBusConnection::connectToBus(bus.address(), QStringLiteral("application")), 5000};
    std::unique_ptr<appinterface::ApplicationDdeLink> link;
    int commandError = 0;
};

TEST_F(DdeLinkTest, NothingIsPushedBeforeThePartnerRegisters)
{
    // Both ways of pushing are tried: no field gives an execute, a field gives a poke.
    for (const QString& field : {QString(), QStringLiteral("ITEM")}) {
        start(field);
        link->EnvoyerDDE(QStringLiteral("14|"), 0);
        // The condition never holds, so events run for the whole 50 ms; a push sent by mistake has
        // that time to arrive.
        runEventsUntil([] { return false; }, 50);
        EXPECT_TRUE(partner.log.isEmpty()) << qPrintable(field);
        EXPECT_TRUE(errorLines().isEmpty());
    }
}

TEST_F(DdeLinkTest, ARegisteredPartnerGetsEachEventAsAnExecuteOrAPokeIntoItsItem)
{
    struct Case {
        QString field;
        QString expected;
    };
    // The field is trimmed before it is judged: two spaces count as no item and give an execute
    // (E:), " ITEM " gives a poke (P:) into ITEM.
    for (const Case& c : {Case{QString(), QStringLiteral("E:13|Agent|1234|3105|")},
                          Case{QStringLiteral("  "), QStringLiteral("E:13|Agent|1234|3105|")},
                          Case{QStringLiteral(" ITEM "), QStringLiteral("P:ITEM=13|Agent|1234|3105|")}}) {
        // The partner outlives each round, so its log would still hold the previous round's push.
        partner.log.clear();
        start(c.field);
        ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
        EXPECT_EQ(dde.TopicDDE, QStringLiteral("CRMAPP|EVT"));
        // The label the CRM links share keeps the topic they set: a push has its own.
        link->LabDDE().setLinkTopic(QStringLiteral("GOLDMINE|DATA"));
        link->EnvoyerDDE(QStringLiteral("13|Agent|1234|3105|"), 0);
        EXPECT_TRUE(eventually([&] { return !partner.log.isEmpty(); }));
        EXPECT_EQ(partner.log, QStringList{c.expected}) << qPrintable(c.field);
        EXPECT_EQ(link->LabDDE().LinkTopic(), QStringLiteral("GOLDMINE|DATA"));
    }
}

TEST_F(DdeLinkTest, CstaEventsWaitForLevelOne)
{
    start();
    ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
    // Sent at level 0, this must be lost. It differs from the next one only in its last field,
    // 2001 against 2002, so the log tells which of them went out.
    link->EnvoyerDDE(QStringLiteral("9|09|1234|3105|2001|"), 1);
    ASSERT_TRUE(command(QStringLiteral("3|1|")));
    link->EnvoyerDDE(QStringLiteral("9|09|1234|3105|2002|"), 1);
    EXPECT_TRUE(eventually([&] { return !partner.log.isEmpty(); }));
    EXPECT_EQ(partner.log, QStringList{QStringLiteral("E:9|09|1234|3105|2002|")});
    // A new registration starts again at level 0.
    ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
    partner.log.clear();
    link->EnvoyerDDE(QStringLiteral("9|09|1234|3105|2001|"), 1);
    // An event of level 0 serves as the marker: once it is in the log, the wait is over and the
    // level 1 event before it must be absent.
    link->EnvoyerDDE(QStringLiteral("14|"), 0);
    EXPECT_TRUE(eventually([&] { return !partner.log.isEmpty(); }));
    EXPECT_EQ(partner.log, QStringList{QStringLiteral("E:14|")});
}

TEST_F(DdeLinkTest, APartnerAwayLosesTheEventsWithOneErrorLineEachAndStaysRegistered)
{
    start();
    ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
    // The partner leaves but its registration stays: two pushes give two error lines, and a new
    // server under the same name gets the next event without a new command 0.
    partner.stop();
    link->EnvoyerDDE(QStringLiteral("14|"), 0);
    link->EnvoyerDDE(QStringLiteral("17|"), 0);
    EXPECT_TRUE(eventually([&] { return errorLines().size() == 2; }));
    EXPECT_EQ(errorLines(), (QStringList{platform::ddeErrorDescription(dde::kErrNoAnswer),
                                         platform::ddeErrorDescription(dde::kErrNoAnswer)}));
    EXPECT_TRUE(dde.Flag_DDE);

    DdePartner back{bus.address(), QStringLiteral("CRMAPP"), QStringLiteral("EVT")};
    link->EnvoyerDDE(QStringLiteral("14|"), 0);
    EXPECT_TRUE(eventually([&] { return !back.log.isEmpty(); }));
    EXPECT_EQ(back.log, QStringList{QStringLiteral("E:14|")});
}

TEST_F(DdeLinkTest, ARefusedExecuteOrPokeIsTracedAndTheNextEventStillGoes)
{
    for (const QString& field : {QString(), QStringLiteral("ITEM")}) {
        // A refusal traced in the first round would satisfy the second round's wait at once.
        trace.lines.clear();
        start(field);
        ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
        partner.executeResult = partner.pokeResult = false;
        link->EnvoyerDDE(QStringLiteral("14|"), 0);
        EXPECT_TRUE(eventually([&] { return !errorLines().isEmpty(); }));
        EXPECT_EQ(errorLines(), QStringList{platform::ddeErrorDescription(dde::kErrRefused)}) << qPrintable(field);
        partner.executeResult = partner.pokeResult = true;
        // Cleared after the refusal, so that the count of one below covers only the event that
        // follows it.
        partner.log.clear();
        link->EnvoyerDDE(QStringLiteral("17|"), 0);
        EXPECT_TRUE(eventually([&] { return !partner.log.isEmpty(); }));
        EXPECT_EQ(partner.log.size(), 1);
    }
}

TEST_F(DdeLinkTest, ARefusedCommandFailsThePartnersExecute)
{
    start();
    EXPECT_FALSE(command(QStringLiteral("7|99999|"))) << "a reference that names no call";
    EXPECT_EQ(commandError, dde::kErrRefused);
    EXPECT_FALSE(command(QStringLiteral("77|")));
    // The two refusals leave the source usable: a valid command still passes.
    EXPECT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
}

TEST_F(DdeLinkTest, AnOversizedExecuteIsRefusedWithOneErrorLineAndTheRegistrationKept)
{
    start();
    ASSERT_TRUE(command(QStringLiteral("0|CRMAPP|EVT|")));
    trace.lines.clear();
    // The text begins as a valid registration of OTHER|T, followed by 102400 more characters. Were
    // it carried out despite its size, TopicDDE would change, which the last check excludes.
    EXPECT_FALSE(command(QStringLiteral("0|OTHER|T|") + QString(100 * 1024, u'x')));
    EXPECT_EQ(errorLines(), QStringList{QStringLiteral(" ***** LinkError : Memoire DDE insuffisante")});
    EXPECT_EQ(dde.TopicDDE, QStringLiteral("CRMAPP|EVT"));
}

TEST_F(DdeLinkTest, LinkErrorsAreTracedWithTheirDictionaryTextOrTheirNumber)
{
    start();
    link->LinkError(7);
    link->LinkError(3);
    EXPECT_EQ(errorLines(), (QStringList{QStringLiteral(" ***** LinkError : Tous les liens sont pris"),
                                         QStringLiteral(" ***** LinkError : Error DDE : 3")}));
    // A poke into the program's topic is one of them.
    source.setLinkTopic(QStringLiteral("dalvora|LiaisonCSTA"));
    // Opening the link on the topic succeeds; it is the poke that fails. Its line is the third,
    // after the two from the direct LinkError calls.
    ASSERT_TRUE(source.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    source.setLinkItem(QStringLiteral("X"));
    EXPECT_FALSE(source.LinkPoke(test::kTestWait));
    EXPECT_EQ(errorLines().size(), 3);
}

} // namespace
} // namespace dalvora::test
