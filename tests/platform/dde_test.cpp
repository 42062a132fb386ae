// The DDE layer on a private bus: names, the initiate, and the errors of each operation.
#include "common/dde.h"
#include "platform/dde.h"
#include "platform/clock.h"
#include "tests/support/ddepartner.h"
#include "tests/support/eventwait.h"
#include "tests/support/privatebus.h"
#include "tests/support/testwait.h"

#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

#include <mutex>

namespace dalvora::test {
namespace {

namespace dde = common::dde;

// Both functions build on the same escaped name. In these cases each UTF-8 byte that is not an
// ASCII letter or digit becomes an underscore and two uppercase hex digits: a space gives _20, and
// è, the bytes C3 A8, gives _C3_A8. The underscore is escaped too, so a literal one cannot pass
// for the start of an escape. A leading digit is escaped because an element of a bus name may not
// begin with one.
TEST(DdeNames, ApplicationsAndTopicsBecomeLegalBusNamesAndPaths)
{
    struct Case {
        const char* name;
        const char* service;
        const char* path;
    };
    for (const Case& c : {Case{"GoldMine", "org.dalvora.DDE.GoldMine", "/GoldMine"},
                          Case{"am", "org.dalvora.DDE.am", "/am"},
                          Case{"Service Center", "org.dalvora.DDE.Service_20Center", "/Service_20Center"},
                          Case{"a_b", "org.dalvora.DDE.a_5Fb", "/a_5Fb"},
                          Case{"9ème", "org.dalvora.DDE._39_C3_A8me", "/_39_C3_A8me"},
                          Case{"a.b/c", "org.dalvora.DDE.a_2Eb_2Fc", "/a_2Eb_2Fc"},
                          Case{"", "org.dalvora.DDE._", "/_"}}) {
        EXPECT_EQ(platform::ddeServiceName(QString::fromUtf8(c.name)), QLatin1String(c.service)) << c.name;
        EXPECT_EQ(platform::ddeObjectPath(QString::fromUtf8(c.name)), QLatin1String(c.path)) << c.name;
    }
}

// Gives each test a fresh bus with one partner and one link on it. The bus is declared first
// because the partner and the link are both built from its address; members are destroyed in
// reverse order, so it also outlives them.
class DdeLayer : public ::testing::Test {
public:
    // Qt keeps connections by name, and connectToBus with a name already in use returns the
    // existing connection. Dropping the name here lets the next test's link reach its own new bus.
    ~DdeLayer() override { QDBusConnection::disconnectFromBus(QStringLiteral("label")); }
    PrivateBus bus;
    DdePartner partner{bus.address(), QStringLiteral("Service Center"), QStringLiteral("Actions")};
    platform::DdeLink lab{QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000};
};

TEST_F(DdeLayer, AnInitiateThatNobodyAnswersIsError282)
{
    ASSERT_TRUE(partner.inService());
    // An unknown application, a known one with another topic, a text without the bar, and an empty
    // text: all four must give the same error and leave the link closed.
    for (const char* topic : {"Nobody|Actions", "Service Center|Other", "Service Center", ""}) {
        lab.setLinkTopic(QString::fromLatin1(topic));
        EXPECT_FALSE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual)) << topic;
        EXPECT_EQ(lab.error(), dde::kErrNoAnswer) << topic;
        EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kClosed);
    }
    lab.setLinkTopic(QStringLiteral("Service Center|Actions"));
    EXPECT_TRUE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    EXPECT_EQ(lab.error(), 0);
}

TEST_F(DdeLayer, OperationsReachThePartnerInOrderOnlyWhileTheLinkIsOpen)
{
    partner.answer(QStringLiteral("phone"), QStringLiteral("0102"));
    lab.setLinkTopic(QStringLiteral("Service Center|Actions"));
    lab.setLinkItem(QStringLiteral("phone"));
    // The link is still closed, so the partner must hear nothing: the log compared below holds a
    // single R:phone, that of the later request.
    EXPECT_FALSE(lab.LinkRequest(test::kTestWait));
    EXPECT_EQ(lab.error(), dde::kErrNoLink);
    ASSERT_TRUE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    EXPECT_TRUE(lab.LinkRequest(test::kTestWait));
    EXPECT_EQ(lab.Caption(), QStringLiteral("0102"));
    EXPECT_TRUE(lab.LinkExecute(test::kTestWait, QStringLiteral("[Go]")));
    lab.setCaption(QStringLiteral("data"));
    EXPECT_TRUE(lab.LinkPoke(test::kTestWait));
    EXPECT_EQ(partner.log, (QStringList{QStringLiteral("R:phone"), QStringLiteral("E:[Go]"),
                                        QStringLiteral("P:phone=data")}));
    // Emptying the topic ends the conversation, so the execute fails and the log stays at its
    // three entries.
    lab.setLinkTopic(QString());
    EXPECT_FALSE(lab.LinkExecute(test::kTestWait, QStringLiteral("[Go]")));
    EXPECT_EQ(partner.log.size(), 3);
}

// A request that gets no answer must not hand the previous answer on as its own.
TEST_F(DdeLayer, ARequestWithoutAnswerLeavesAnEmptyCaption)
{
    partner.answer(QStringLiteral("phone1"), QStringLiteral("0102"));
    lab.setLinkTopic(QStringLiteral("Service Center|Actions"));
    ASSERT_TRUE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    lab.setLinkItem(QStringLiteral("phone1"));
    ASSERT_TRUE(lab.LinkRequest(test::kTestWait));
    // No answer is registered for this item, so the partner refuses it. The caption still holds
    // 0102 from phone1 and has to be emptied by the failed request.
    lab.setLinkItem(QStringLiteral("ACCOUNTNO"));
    EXPECT_FALSE(lab.LinkRequest(test::kTestWait));
    EXPECT_EQ(lab.Caption(), QString());
    EXPECT_EQ(lab.error(), dde::kErrRefused);
}

TEST_F(DdeLayer, RefusalsAndAPartnerGoneAreErrorsOfTheirOwn)
{
    lab.setLinkTopic(QStringLiteral("Service Center|Actions"));
    ASSERT_TRUE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    partner.executeResult = false;
    partner.pokeResult = false;
    EXPECT_FALSE(lab.LinkExecute(test::kTestWait, QStringLiteral("[X]")));
    EXPECT_EQ(lab.error(), dde::kErrRefused);
    // The refused execute leaves the link open: on a closed one this poke would fail with
    // kErrNoLink.
    EXPECT_FALSE(lab.LinkPoke(test::kTestWait));
    EXPECT_EQ(lab.error(), dde::kErrRefused);
    partner.stop();
    EXPECT_FALSE(lab.LinkExecute(test::kTestWait, QStringLiteral("[X]")));
    EXPECT_EQ(lab.error(), dde::kErrNoAnswer);
    EXPECT_EQ(lab.LinkMode(), platform::DdeLink::kClosed);
}

// A request awaits its answer with events running, as a wait in which the CTI link's frames
// are held: the partner, served on this thread, sees that wait around it.
TEST_F(DdeLayer, ARequestWaitsWithEventsRunningAndTheLinksFramesHeld)
{
    // Both start at values the checks below reject, so a callback that never ran fails the test.
    int depth = -1;
    bool arrivals = true;
    partner.onExecute = [&](const QString&) {
        depth = platform::NestedWaits::depth();
        arrivals = platform::NestedWaits::innermostLetsArrivalsIn();
    };
    lab.setLinkTopic(QStringLiteral("Service Center|Actions"));
    ASSERT_TRUE(lab.setLinkMode(test::kTestWait, platform::DdeLink::kManual));
    ASSERT_TRUE(lab.LinkExecute(test::kTestWait, QStringLiteral("[Go]")));
    EXPECT_EQ(depth, 1);
    EXPECT_FALSE(arrivals);
    EXPECT_EQ(platform::NestedWaits::depth(), 0);
}

// The pushes go out at once, in order, each with its own topic, item and text; a failure is
// told when the partner's answer comes, and never once the pusher is gone.
TEST_F(DdeLayer, PushesGoOutInOrderAndTheirFailuresComeLater)
{
    // The name is that of the fixture's link, so Qt hands back the same connection instead of
    // opening a second one.
    platform::DdePusher pusher(QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000);
    QStringList failures;
    const auto failed = [&](const QString& description) { failures << description; };
    pusher.execute(QStringLiteral("Service Center|Actions"), QStringLiteral("1|a|"), failed);
    pusher.poke(QStringLiteral("Service Center|Actions"), QStringLiteral("ITEM"), QStringLiteral("2|b|"), failed);
    pusher.execute(QStringLiteral("Nobody|Actions"), QStringLiteral("3|c|"), failed);
    pusher.execute(QStringLiteral("Service Center|Actions"), QStringLiteral("4|d|"), failed);
    // The partner is served on this thread and can hear nothing until events run; an entry here
    // would mean that a push had waited.
    EXPECT_TRUE(partner.log.isEmpty()) << "nothing is awaited";
    EXPECT_TRUE(failures.isEmpty());
    ASSERT_TRUE(runEventsUntil([&] { return partner.log.size() == 3 && failures.size() == 1; }, 5000));
    EXPECT_EQ(partner.log, (QStringList{QStringLiteral("E:1|a|"), QStringLiteral("P:ITEM=2|b|"), QStringLiteral("E:4|d|")}));
    EXPECT_EQ(failures, QStringList{platform::ddeErrorDescription(dde::kErrNoAnswer)});

    partner.executeResult = false;
    pusher.execute(QStringLiteral("Service Center|Actions"), QStringLiteral("5|e|"), failed);
    ASSERT_TRUE(runEventsUntil([&] { return failures.size() == 2; }, 5000));
    EXPECT_EQ(failures.last(), platform::ddeErrorDescription(dde::kErrRefused));
    // A push without a topic calls the handler inside execute itself, as no events run before the
    // check. This is the third failure in the list.
    pusher.execute(QString(), QStringLiteral("6|f|"), failed);
    EXPECT_EQ(failures.last(), platform::ddeErrorDescription(dde::kErrNoAnswer)) << "no topic: at once";

    {
        // This pusher is destroyed with its push unanswered. The events run afterwards give a late
        // error its chance to arrive, and the count must stay at three.
        platform::DdePusher gone(QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 5000);
        gone.execute(QStringLiteral("Nobody|Actions"), QStringLiteral("7|g|"), failed);
    }
    runEventsUntil([] { return false; }, 100);
    EXPECT_EQ(failures.size(), 3);
}

// A partner on a thread and bus connection of its own that works on each execute for pace ms,
// one after the other, as a busy application does.
class BusyPartner final : public QThread {
public:
    BusyPartner(const QString& busAddress, unsigned long paceMs) : m_address(busAddress), m_pace(paceMs)
    {
        start();
        // Waits until run() has set up the partner; otherwise the first push could find nobody
        // under the name Busy.
        m_ready.acquire();
    }
    ~BusyPartner() override
    {
        // Ending the event loop lets run() return, which destroys the partner on its own thread.
        // This must be over before the members go, since the callback uses them, and a QThread may
        // not be destroyed while it runs.
        quit();
        wait();
    }
    QStringList heard() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_heard;
    }

protected:
    void run() override
    {
        // Built inside run() so that it belongs to this thread and is served by the exec() below.
        DdePartner partner(m_address, QStringLiteral("Busy"), QStringLiteral("Events"));
        partner.onExecute = [this](const QString& command) {
            QThread::msleep(m_pace);
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_heard << command;
        };
        m_ready.release();
        exec();
    }

private:
    QString m_address;
    unsigned long m_pace;
    QSemaphore m_ready;
    mutable std::mutex m_mutex;
    QStringList m_heard;
};

// A partner that takes 15 % of the timeout over each push answers every push of a burst of
// thirty in time: each one's timeout counts from its own sending.
TEST_F(DdeLayer, ABusyPartnerTakesABurstWholeAndInOrderWithinEachPushsTimeout)
{
    // Thirty pushes at 150 ms each take about 4500 ms, far beyond the 1000 ms timeout of one.
    // Counted from the execute calls, the timeout would already catch the seventh push, done at
    // about 1050 ms.
    BusyPartner busy(bus.address(), 150);
    platform::DdePusher pusher(QDBusConnection::connectToBus(bus.address(), QStringLiteral("label")), 1000);
    QStringList failures;
    QStringList burst;
    for (int i = 0; i < 30; ++i) {
        burst << QStringLiteral("9|09|%1|0102030405|2001|").arg(4711 + i);
        pusher.execute(QStringLiteral("Busy|Events"), burst.last(),
                       [&](const QString& description) { failures << description; });
    }
    ASSERT_TRUE(runEventsUntil([&] { return busy.heard().size() == burst.size(); }, 20000)) << busy.heard().size();
    // A push that timed out behind the others would have been told long before the last
    // one was taken.
    EXPECT_EQ(busy.heard(), burst);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " " << qPrintable(failures.value(0));
}

} // namespace
} // namespace dalvora::test
