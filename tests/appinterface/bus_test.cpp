// The classes API and DIAL on a private bus, driven by business applications that run as
// processes of their own.
#include "appinterface/busapplications.h"
#include "tests/appinterface/appfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/privatebus.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <memory>

namespace dalvora::test {
namespace {

// One application process and the lines it wrote.
class Application {
public:
    explicit Application(const QString& busAddress)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VYLCLIENT_PATH), {busAddress});
    }
    ~Application()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void send(const QString& line) { m_process.write((line + u'\n').toUtf8()); }
    // Waits, serving the program's events, until a line equal to line came after the line
    // that the previous wait found.
    bool waitFor(const QString& line)
    {
        return runEventsUntil(
            [&] {
                read();
                const qsizetype i = m_lines.indexOf(line, m_next);
                if (i < 0)
                    return false;
                m_next = i + 1;
                return true;
            },
            10000);
    }
    // Some line so far starts with text.
    bool has(const QString& text)
    {
        read();
        for (const QString& l : m_lines)
            if (l.startsWith(text))
                return true;
        return false;
    }
    QStringList lines()
    {
        read();
        return m_lines;
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    void read()
    {
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QProcess m_process;
    QStringList m_lines;
    qsizetype m_next = 0;
};

class ApplicationBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        programBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("program")));
        apiBus = std::make_unique<appinterface::ApiBus>(f.api, 5000);
        dialBus = std::make_unique<appinterface::DialBus>(f.dial);
        objects = std::make_unique<appinterface::BusApplications>(*programBus, *apiBus, *dialBus, f.logs);
        ASSERT_TRUE(objects->inService());
    }
    void TearDown() override
    {
        objects.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }

    PrivateBus bus;
    AppFixture f;
    std::unique_ptr<QDBusConnection> programBus;
    std::unique_ptr<appinterface::ApiBus> apiBus;
    std::unique_ptr<appinterface::DialBus> dialBus;
    std::unique_ptr<appinterface::BusApplications> objects;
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
