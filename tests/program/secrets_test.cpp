// The agent's code given through every door of the running program (its start parameters,
// the web-services gateway, the local sockets, the automation class and the DDE topic on the
// bus, commands split in the middle of the code) reaches the server, and no file the program
// wrote holds it: traces, interface and socket traces, logs, settings, databases, the
// per-user key.
#include "loggedinprogram.h"
#include "socketclient.h"

#include "common/automation.h"
#include "common/dde.h"
#include "foundation/locallisteners.h"
#include "tests/support/stationlogin.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// One code per door, unlike anything else the program writes.
const QByteArray kCodeStart = "Zq7319";
const QByteArray kCodeGateway = "Wx4826";
const QByteArray kCodeSockets = "Sk5173";
const QByteArray kCodeBus = "Dv6284";
const QByteArray kCodeDde = "Qm9182";

// A command frame of the local sockets and the gateway: type, 3-digit length, payload.
QByteArray commandFrame(const QByteArray& payload)
{
    return "C" + QByteArray::number(payload.size()).rightJustified(3, '0') + payload;
}

// The program logs in again with that code: the server sees it in the login, and accepts.
bool logsInWith(test::FakeCtiServer& server, const QByteArray& code)
{
    if (!server.waitForConnection(15000)) {
        ADD_FAILURE() << "no new connection for " << code.constData();
        return false;
    }
    const QByteArray login = "303@" + code;
    QDeadlineTimer deadline(15000);
    while (!server.received().contains(login)) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "no login with " << code.constData() << ": " << server.received().constData();
            return false;
        }
        server.waitForBytes(server.received().size() + 1, 100);
    }
    server.takeReceived();
    server.sendFrame(3, test::kAcceptance);
    while (!server.received().contains(test::sessionSetUp())) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "the session after " << code.constData() << " did not start: " << server.received().constData();
            return false;
        }
        server.waitForBytes(server.received().size() + 1, 100);
    }
    server.takeReceived();
    return true;
}

// Every file under root holding one of the codes, as "file: code".
QStringList filesHolding(const QString& root, const std::vector<QByteArray>& codes)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = f.readAll();
        for (const QByteArray& code : codes)
            if (content.contains(code))
                found << path + QStringLiteral(": ") + QString::fromLatin1(code);
    }
    return found;
}

TEST(ProgramSecrets, TheCodeGivenThroughEveryDoorIsInNoFileTheProgramWrote)
{
    test::ProgramHarness harness;
    harness.execute(
        [&](test::ProgramScript& p) {
            QTcpServer gateway;
            ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost, 0));
            // Every trace on: the interface trace, the kit's and the gateway's.
            test::LoggedInProgram s(harness, p, "TraceCTI=Oui\r\n");
            harness.folder().write(QStringLiteral("file/gestion.txt"),
                                   test::stationFile(s.server.port(), "TraceCTI=Oui\r\n")
                                       .replace("[CONNEXION]\r\n", "[CONNEXION]\r\nNUMSOCKET_WEB="
                                                                       + QByteArray::number(gateway.serverPort())
                                                                       + "\r\n"));
            // The start parameters.
            ASSERT_TRUE(p.start());
            ASSERT_TRUE(logsInWith(s.server, kCodeStart));

            // The gateway, its command cut in the middle of the code.
            s.server.sendFrame(8, "");
            ASSERT_TRUE(gateway.waitForNewConnection(10000));
            QTcpSocket* web = gateway.nextPendingConnection();
            const QByteArray viaWeb = "\x02" + commandFrame("30|303|" + kCodeGateway + "|304|") + "\r\n";
            web->write(viaWeb.left(12));
            ASSERT_TRUE(web->waitForBytesWritten(5000));
            QThread::msleep(100);
            web->write(viaWeb.mid(12));
            ASSERT_TRUE(web->waitForBytesWritten(5000));
            ASSERT_TRUE(logsInWith(s.server, kCodeGateway));

            // The local sockets, the same way.
            const auto [commandPort, eventPort] = test::applicationPorts(p);
            QTcpSocket commands;
            QTcpSocket events;
            commands.connectToHost(QHostAddress::LocalHost, commandPort);
            events.connectToHost(QHostAddress::LocalHost, eventPort);
            ASSERT_TRUE(commands.waitForConnected(5000) && events.waitForConnected(5000));
            ASSERT_TRUE(test::waitApplicationRegistered(harness.folder().path()));
            const QByteArray viaSockets = commandFrame("30|303|" + kCodeSockets + "|304|");
            commands.write(viaSockets.left(10));
            ASSERT_TRUE(commands.waitForBytesWritten(5000));
            QThread::msleep(100);
            commands.write(viaSockets.mid(10));
            ASSERT_TRUE(commands.waitForBytesWritten(5000));
            ASSERT_TRUE(logsInWith(s.server, kCodeSockets));

            // The automation class on the bus: the Nortel initialise, with its line.
            QDBusConnection bus = QDBusConnection::connectToBus(harness.applicationBusAddress(), QStringLiteral("secrets"));
            ASSERT_TRUE(bus.isConnected());
            QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(common::automation::kBusName),
                                                               QLatin1String(common::automation::kApiPath),
                                                               QLatin1String(common::automation::kApiInterface),
                                                               QStringLiteral("MessageOCXVYL"));
            call << QString::fromLatin1("26|303|" + kCodeBus + "|304|LIGNE7|");
            bus.asyncCall(call, 30000);
            ASSERT_TRUE(logsInWith(s.server, kCodeBus));

            // The program's DDE topic, on the same bus.
            QDBusMessage execute = QDBusMessage::createMethodCall(
                QLatin1String(common::dde::kServicePrefix) + QLatin1String(common::dde::kSourceApplication),
                QLatin1Char('/') + QLatin1String(common::dde::kSourceTopic), QLatin1String(common::dde::kTopicInterface),
                QStringLiteral("Execute"));
            execute << QString::fromLatin1("30|303|" + kCodeDde + "|304|");
            bus.asyncCall(execute, 30000);
            ASSERT_TRUE(logsInWith(s.server, kCodeDde));
            EXPECT_TRUE(p.close());
            QDBusConnection::disconnectFromBus(QStringLiteral("secrets"));
        },
        QStringLiteral("303 304 ") + QString::fromLatin1(kCodeStart) + QStringLiteral(" start"));

    const std::vector<QByteArray> codes{kCodeStart, kCodeGateway, kCodeSockets, kCodeBus, kCodeDde};
    const QStringList found = filesHolding(harness.folder().path(), codes) + filesHolding(QDir::homePath(), codes);
    EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(u'\n'));
    // The traces were on: the commands were written to them, masked.
    const QByteArray trace = harness.folder().read(QStringLiteral("Interface Informatique_303.doc"));
    EXPECT_TRUE(trace.contains("******")) << trace.right(2000).constData();
}

} // namespace
