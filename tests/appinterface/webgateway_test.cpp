// The web-services gateway link against a fake gateway on loopback: exact bytes both ways.
#include "appinterface/webgateway.h"
#include "foundation/settings.h"
#include "tests/appinterface/appfixture.h"
#include "tests/support/eventwait.h"
#include "tests/support/refusingport.h"
#include "tests/support/storedsections.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

// Both directions go into one list, so the log-in test can search everything traced about the
// socket at once.
class NoSocketTrace final : public appinterface::TraceSockets {
public:
    void TraceSocketEntree(const QString& l) override { lines << l; }
    void TraceSocketSortie(const QString& l) override { lines << l; }
    QStringList lines;
};

// The fake gateway is a real server on loopback, and link is the client under test. The settings
// are written before ConnecterWebService is called, so the link finds the port there. Each test
// first calls connectLink and then reads or drops the 26 bytes of the identity frame.
class GatewayTest : public AppFixture, public ::testing::Test {
protected:
    GatewayTest()
    {
        // Short, so that repeated attempts fit in the waits of five seconds.
        durations.webServiceRetry = 20;
        // Port 0 lets the system pick a free one, which is stored below. An ASSERT cannot be used
        // in a constructor, hence EXPECT.
        EXPECT_TRUE(gateway.listen(QHostAddress::LocalHost, 0));
        // With "0" here the link must take its host from NAMESERVEUR, the next setting.
        settings.EcrireGestion(kConnexion, QStringLiteral("NAMESERVEUR_WEB"), QStringLiteral("0"));
        settings.EcrireGestion(kConnexion, QStringLiteral("NAMESERVEUR"), QStringLiteral("127.0.0.1"));
        settings.EcrireGestion(kConnexion, QStringLiteral("NUMSOCKET_WEB"),
                               QString::number(gateway.serverPort()));
    }
    // Connects and reads the identity and state frames.
    QTcpSocket* connectLink()
    {
        link.ConnecterWebService();
        // No connection in time gives null, which callers must check before they use the socket.
        if (!runEventsUntil([&] { return gateway.hasPendingConnections(); }, 5000))
            return nullptr;
        QTcpSocket* s = gateway.nextPendingConnection();
        // The server can see the connection before the link has noted it, so both sides are waited
        // for. The socket belongs to the server and is not deleted by the tests.
        runEventsUntil([&] { return link.Flag_WebService(); }, 5000);
        return s;
    }
    // Gathers bytes over several arrivals until there are n or the time is up. It may return
    // fewer, or more if extra bytes came along, so an exact comparison also catches an unwanted
    // answer that has already arrived.
    QByteArray readUntil(QTcpSocket* s, qsizetype n)
    {
        QByteArray got;
        runEventsUntil(
            [&] {
                got += s->readAll();
                return got.size() >= n;
            },
            5000);
        return got;
    }

    QTcpServer gateway;
    NoSocketTrace sockTrace;
    appinterface::WebGateway link{{settings, logs, durations, sockTrace, decoder, events},
                                     {profile, identity.nameBv(), agent}};
};

TEST_F(GatewayTest, ConnectsOnTheServersHostAndSendsIdentityAndState)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    // Type 1, length 019 and the 19 characters "13|Agent|1234|3105|", between the byte 2 and CR
    // LF: 26 bytes in all. The literal is split because the digits after \x02 would otherwise be
    // read as part of the escape.
    const QByteArray expected = "\x02" "101913|Agent|1234|3105|\r\n";
    EXPECT_EQ(readUntil(s, expected.size()), expected);
    // The state event goes out through the fan-out, to the gateway among the others.
    EXPECT_TRUE(trace.lines.contains(QStringLiteral("EVT(0) 10|1|")));
}

TEST_F(GatewayTest, CommandsAreDecodedAndAcknowledgedTwoFramesInOneArrival)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    readUntil(s, 26);
    // The first frame is carried out and answered T. The second has a correct length but no usable
    // command, and the third a length that is no number, so both are answered F. The last line
    // lacks the opening byte 2 and gets no answer.
    s->write("\x02" "C0064|123|\r\n\x02" "C005zz|||\r\n\x02" "Cabc4|1|\r\n" "ignored\r\n");
    const QByteArray acks = "\x02" "2001T\r\n\x02" "2001F\r\n\x02" "2001F\r\n";
    EXPECT_EQ(readUntil(s, acks.size()), acks);
    EXPECT_EQ(frames(), QStringList{QStringLiteral("9998:01|123")});
}

TEST_F(GatewayTest, TheStopCommandEndsTheProgramWithoutAnAnswer)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    readUntil(s, 26);
    // The registration behind it, which the gateway answers itself, shows where the stop's
    // answer would have come.
    s->write("\x02" "C00398|\r\n\x02" "C0043|x|\r\n");
    const QByteArray expected = "\x02" "2001T\r\n\x02" "101913|Agent|1234|3105|\r\n";
    EXPECT_EQ(readUntil(s, expected.size()), expected);
    EXPECT_EQ(agent.ops, (QStringList{QStringLiteral("Quitter"), QStringLiteral("fin")}));
}

TEST_F(GatewayTest, RegistrationIsAcknowledgedWithIdentity)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    readUntil(s, 26);
    s->write("\x02" "C0043|x|\r\n");
    const QByteArray expected = "\x02" "2001T\r\n\x02" "101913|Agent|1234|3105|\r\n";
    EXPECT_EQ(readUntil(s, expected.size()), expected);
}

TEST_F(GatewayTest, ALogInsCodeIsMaskedInEveryTraceLineEvenWhenItsFrameArrivesSplit)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    readUntil(s, 26);
    const QByteArray frame = "\x02" "C01830|303|Wx4826|304|\r\n";
    // The first 12 bytes end just before the code, so the second part begins with the code and has
    // no command number in front of it. Masking each arrival by itself would miss it.
    s->write(frame.left(12));
    s->flush();
    // The condition is never met, so this simply runs events for a while and lets the first part
    // arrive alone.
    runEventsUntil([] { return false; }, 50);
    s->write(frame.mid(12));
    ASSERT_EQ(readUntil(s, 8), "\x02" "2001T\r\n");
    const QStringList lines = traceLines();
    // The trace writes control characters as their escapes.
    EXPECT_TRUE(lines.contains(QStringLiteral(" Sck_WebServices_DataArrival < -- \\x02C01830|303|******|304|")))
        << qPrintable(lines.join(u'\n'));
    // The log, the socket trace and the interface trace are all searched, since the code could
    // leak through any one of them.
    for (const QString& l : lines + sockTrace.lines + trace.lines)
        EXPECT_FALSE(l.contains(QLatin1String("Wx4826"))) << qPrintable(l);
}

TEST_F(GatewayTest, ALineWithoutEndBeyondTheCapClosesAndTheLinkReconnects)
{
    QTcpSocket* s = connectLink();
    ASSERT_NE(s, nullptr);
    // No line end is sent, so the link can only gather these bytes until its cap is passed.
    s->write(QByteArray(2000, 'x'));
    s->flush();
    EXPECT_TRUE(runEventsUntil([&] { return s->state() == QAbstractSocket::UnconnectedState || !link.Flag_WebService(); }, 5000));
    // The server is still listening, so a new pending connection shows that the link came back by
    // itself.
    EXPECT_TRUE(runEventsUntil([&] { return gateway.hasPendingConnections(); }, 5000));
}

TEST_F(GatewayTest, AnUnreachableGatewayIsTriedFiveMoreTimesThenLeft)
{
    gateway.close();
    const RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    // Replaces the port of the server just closed with one that refuses connections, so each
    // attempt fails at once.
    settings.EcrireGestion(kConnexion, QStringLiteral("NUMSOCKET_WEB"),
                           QString::number(refusing.port()));
    link.ConnecterWebService();
    EXPECT_TRUE(runEventsUntil([&] { return link.attemptsLeft() == 0; }, 5000));
    EXPECT_FALSE(link.Flag_WebService());
}

} // namespace
} // namespace dalvora::test
