// A local program on the simulated-line port of the running program: its DIAL line reaches
// the server, the server's answers come back as result words, the placed call shows the
// client's text, and its end and the client's leaving are reported.
#include "loggedinprogram.h"
#include "socketclient.h"

#include "cti/tabcom.h"
#include "foundation/locallisteners.h"
#include "tests/support/ctiframes.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <sys/socket.h>

using namespace dalvora;

namespace {

// The text of the call refCom, empty when there is none; read on the program's thread.
QString callText(const cti::TabCom& calls, qint32 refCom)
{
    for (const qint32 i : calls.UsedComs())
        if (calls[i].RefCom == refCom)
            return calls[i].Texte;
    return {};
}

TEST(ProgramSimulatedLine, ADialLineIsPlacedAndFollowedToItsEnd)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        // PortTCP (2505 in the field) is a free one here.
        const quint16 port = p.read<quint16>([&] { return p.windows().listeners.WinsockFictif().serverPort(); });
        // Only programs of this machine can place calls from the agent's extension.
        EXPECT_EQ(p.read<QHostAddress>([&] { return p.windows().listeners.WinsockFictif().serverAddress(); }),
                  QHostAddress(QHostAddress::LocalHost));
        QTcpSocket line;
        line.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(line.waitForConnected(5000));
        line.write("DIAL:0612345678,Client Dupont,,\r\n");
        ASSERT_TRUE(line.waitForBytesWritten(5000));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(280, "2|101|201|1|00612345678|"), 5000))
            << qPrintable(s.server.lastError());

        QByteArray received;
        s.server.sendFrame(279, "4|1|4|");
        EXPECT_TRUE(test::waitForAnswer(line, received, "RESNOCC\r")) << received.constData();

        // The server places the call and gives its reference: the call shows the client's text.
        s.server.sendFrame(9999, "2001|01|5001|");
        s.server.sendFrame(9999, "2001|04|5001|00612345678||");
        s.server.sendFrame(279, "4|1|10|5001|");
        const cti::TabCom& calls = p.windows().calls;
        EXPECT_TRUE(p.waitFor([&] { return callText(calls, 5001) == QLatin1String("Client Dupont"); }))
            << qPrintable(p.read<QString>([&] { return callText(calls, 5001); }));

        s.server.sendFrame(9999, "2001|03|5001|");
        received.clear();
        EXPECT_TRUE(test::waitForAnswer(line, received, "RESNOK\r")) << received.constData();

        line.disconnectFromHost();
        EXPECT_TRUE(s.server.expect(test::ctiFrame(280, "3|101|"), 5000)) << qPrintable(s.server.lastError());
        const QByteArray trace = harness.folder().read(QStringLiteral("InfoFictif_101.log"));
        EXPECT_TRUE(trace.contains(" Send command DIAL : 2|101|201|1|00612345678|")) << trace.constData();
    });
}

// A client that sends its line and closes its writing side, as `printf … | nc` does, still
// hears how its call went; the server hears of its leaving only then.
TEST(ProgramSimulatedLine, AClientThatHalfClosesHearsItsCallToItsEnd)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        const quint16 port = p.read<quint16>([&] { return p.windows().listeners.WinsockFictif().serverPort(); });
        QTcpSocket line;
        line.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(line.waitForConnected(5000));
        line.write("DIAL:0612345678,Client Dupont,,\r\n");
        ASSERT_TRUE(line.waitForBytesWritten(5000));
        ASSERT_EQ(::shutdown(int(line.socketDescriptor()), SHUT_WR), 0);
        EXPECT_TRUE(s.server.expect(test::ctiFrame(280, "2|101|201|1|00612345678|"), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(s.server.expectSilence(500)) << s.server.received().constData();

        s.server.sendFrame(9999, "2001|01|5001|");
        s.server.sendFrame(9999, "2001|04|5001|00612345678||");
        s.server.sendFrame(279, "4|1|10|5001|");
        const cti::TabCom& calls = p.windows().calls;
        EXPECT_TRUE(p.waitFor([&] { return callText(calls, 5001) == QLatin1String("Client Dupont"); }));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();

        s.server.sendFrame(9999, "2001|03|5001|");
        QByteArray received;
        EXPECT_TRUE(test::waitForAnswer(line, received, "RESNOK\r")) << received.constData();
        EXPECT_TRUE(line.state() == QAbstractSocket::UnconnectedState || line.waitForDisconnected(5000));
        EXPECT_TRUE(s.server.expect(test::ctiFrame(280, "3|101|"), 5000)) << qPrintable(s.server.lastError());
    });
}

} // namespace
