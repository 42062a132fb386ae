// The classes API and DIAL on a private bus, driven by business applications that run as
// processes of their own.
#include "tests/appinterface/applicationprocess.h"
#include "tests/appinterface/busfixture.h"
#include "tests/support/eventwait.h"

#include <gtest/gtest.h>

#include <memory>

namespace dalvora::test {
namespace {

// A business application of the bus tests.
class Application : public ApplicationProcess {
public:
    explicit Application(const QString& busAddress) : ApplicationProcess(QStringLiteral(VYLCLIENT_PATH), {busAddress}) {}
};

TEST_F(ApplicationBus, ApplicationsRegisterSendCommandsAndReceiveEventsUntilTheyFailOrDie)
{
    Application a(bus.address());
    ASSERT_TRUE(a.waitFor(QStringLiteral("SLOT 2")));
    Application b(bus.address());
    ASSERT_TRUE(b.waitFor(QStringLiteral("SLOT 3")));

    // The answer events of a level reach the asking application while its command is still
    // pending, and every other application too.
    f.agent.etat = 1;
    a.send(QStringLiteral("CMD 3|2|1|"));
    ASSERT_TRUE(a.waitFor(QStringLiteral("RESULT true")));
    EXPECT_EQ(a.lines().mid(1), (QStringList{"EVT 13|Agent|1234|3105|", "EVT 10|1|", "RESULT true"}));
    ASSERT_TRUE(b.waitFor(QStringLiteral("EVT 10|1|")));
    EXPECT_EQ(f.clients.level(2), 1);

    // The CSTA events reach only the application of level 1.
    f.events.EnvoyerEvtCsta(QStringLiteral("09"), QStringLiteral("55"), QStringLiteral("0612"), QStringLiteral("3105"));
    ASSERT_TRUE(a.waitFor(QStringLiteral("EVT 9|09|55|0612|3105|")));
    EXPECT_FALSE(b.has(QStringLiteral("EVT 9|")));

    a.send(QStringLiteral("CMD 04|123|"));
    ASSERT_TRUE(a.waitFor(QStringLiteral("RESULT true")));
    EXPECT_EQ(f.frames(), QStringList{QStringLiteral("9998:01|123")});

    // A refused command is still reported a success.
    a.send(QStringLiteral("CMD 7|99999|"));
    ASSERT_TRUE(a.waitFor(QStringLiteral("RESULT true")));

    // An application whose push fails is dropped and told so; the other keeps its events.
    b.send(QStringLiteral("FAIL"));
    ASSERT_TRUE(b.waitFor(QStringLiteral("OK")));
    // The program does not wait for the applications: the failure is heard when it comes.
    f.events.EnvoyerEvtVYLQuit();
    ASSERT_TRUE(a.waitFor(QStringLiteral("EVT 17|")));
    EXPECT_TRUE(b.waitFor(QStringLiteral("RELEASE")));
    EXPECT_FALSE(f.clients.isTaken(3));
    EXPECT_TRUE(f.trace.lines.contains(QStringLiteral("KIT ERROR : WriteVYLOCX N°:3 - client en panne")));

    // One that cannot take a call right now only loses that event.
    a.send(QStringLiteral("CANT"));
    ASSERT_TRUE(a.waitFor(QStringLiteral("OK")));
    f.events.EnvoyerEvtNortelReady();
    EXPECT_TRUE(f.clients.isTaken(2));
    f.events.EnvoyerEvtNortelNotReady();
    ASSERT_TRUE(a.waitFor(QStringLiteral("EVT 22|")));
    EXPECT_FALSE(a.has(QStringLiteral("EVT 21|")));

    // An application that dies is dropped at the next event; the others are served.
    Application c(bus.address());
    ASSERT_TRUE(c.waitFor(QStringLiteral("SLOT 3")));
    a.kill();
    f.events.EnvoyerEvtLogonAgent(QStringLiteral("Agent"), QStringLiteral("1234"), QStringLiteral("3105"));
    ASSERT_TRUE(c.waitFor(QStringLiteral("EVT 13|Agent|1234|3105|")));
    EXPECT_TRUE(test::runEventsUntil([&] { return !f.clients.isTaken(2); }, 5000));
    EXPECT_TRUE(f.trace.lines.filter(QStringLiteral("KIT ERROR : WriteVYLOCX N°:2 - ")).size() == 1);
    EXPECT_TRUE(f.clients.Flag_OcxConnecte());

    // DIAL dials for a program that has no slot.
    f.flags.setFlag_CnxAcceptee(true);
    f.clearFrames();
    c.send(QStringLiteral("DIAL +33 123456789"));
    ASSERT_TRUE(c.waitFor(QStringLiteral("DIALED 123456789")));
    EXPECT_EQ(f.frames(), QStringList{QStringLiteral("9998:01|123456789")});

    // DIAL attaches a CRM identity to a call.
    const qint32 i = f.addCall(55, cti::etat::kCommunication);
    c.send(QStringLiteral("CRM 55|NAME|FIRST|CORP|X1|X2|X3"));
    ASSERT_TRUE(c.waitFor(QStringLiteral("CRM done")));
    EXPECT_EQ(f.calls[i].Texte, QStringLiteral("CORP  - NAME  FIR."));

    c.send(QStringLiteral("QUIT"));
    ASSERT_TRUE(runEventsUntil([&] { return !f.clients.Flag_OcxConnecte(); }, 10000));
}

} // namespace
} // namespace dalvora::test
