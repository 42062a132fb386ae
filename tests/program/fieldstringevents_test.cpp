// Events whose data is a field string of its own reach every kind of application with their
// fields intact: the campaign data of a 515, the customer card of a 528 and the script of an
// ACD call, heard at once by an application on the bus, a client of the local sockets, the
// web-services gateway and a DDE partner.
#include "loggedinprogram.h"
#include "socketclient.h"

#include "platform/cp1252.h"
#include "platform/dde.h"
#include "tests/support/ddepartner.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <memory>

using namespace dalvora;

namespace {

// Reads the bus application's lines, on the script's thread, until one is that line.
bool waitLine(QProcess& application, const QString& line, QStringList& seen)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        while (application.canReadLine()) {
            seen << QString::fromUtf8(application.readLine()).trimmed();
            if (seen.last() == line)
                return true;
        }
        application.waitForReadyRead(100);
    }
    return false;
}

// The DDE partner has been sent that execute (its log is read on the program's thread).
bool waitExecute(test::ProgramScript& p, const test::DdePartner& partner, const QString& text)
{
    return p.waitFor([&] { return partner.log.contains(QStringLiteral("E:") + text); }, 10000);
}

// An execute on the program's own DDE topic, as a DDE application sends it.
bool executeOnProgram(const QString& busAddress, const QString& command)
{
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("fieldstringevents-dde"));
    QDBusMessage m = QDBusMessage::createMethodCall(platform::ddeServiceName(QStringLiteral("dalvora")),
                                                    platform::ddeObjectPath(QStringLiteral("LiaisonCSTA")),
                                                    QStringLiteral("org.dalvora.DDE.Topic"), QStringLiteral("Execute"));
    m << command;
    const QDBusMessage reply = bus.call(m, QDBus::Block, 10000);
    QDBusConnection::disconnectFromBus(QStringLiteral("fieldstringevents-dde"));
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

TEST(ProgramFieldStringEvents, EveryDoorGetsTheDataFieldsAsTheServerSentThem)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        QTcpServer gateway;
        test::LoggedInProgram s(harness, p);
        // The customer card of the 528 is the station's Lurane one.
        QTcpSocket* link = test::logInWithGateway(harness, s, gateway, "Lurane=Oui\r\n");
        ASSERT_NE(link, nullptr);
        QByteArray fromGateway;
        ASSERT_TRUE(test::waitForAnswer(*link, fromGateway, "|\r\n")) << fromGateway.constData();

        // A client of the local sockets.
        test::SocketApplication sockets;
        ASSERT_TRUE(test::connectSocketApplication(harness, p, sockets));

        // An application on the bus.
        QProcess application;
        QStringList seen;
        application.start(QStringLiteral(VYLCLIENT_PATH), {harness.applicationBusAddress()});
        ASSERT_TRUE(waitLine(application, QStringLiteral("SLOT 2"), seen)) << qPrintable(seen.join(u'\n'));

        // A DDE partner.
        std::unique_ptr<test::DdePartner> partner;
        p.gui([&] { partner = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "CRMAPP", "EVT"); });
        ASSERT_TRUE(executeOnProgram(harness.applicationBusAddress(), QStringLiteral("0|CRMAPP|EVT|")));

        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        struct Row {
            int opcode;
            QByteArray payload;
            QString event;
        };
        const Row rows[] = {
            // A campaign's data for the application: the rest of the card after field 7.
            {515, "2|Camp3|Preview|id4|0601020306|id6|id7|1|K|V|",
             QStringLiteral("11|Preview|Camp3|0601020306|1|K|V||")},
            // The next dialler record, as the station's customer card.
            {528, "0601020306|Dupont|ID77|5|",
             QStringLiteral("11|Progressive|Automate|0601020306|12|Date|") + today
                 + QStringLiteral("|Heure de début|00:00:00|Heure de fin|23:59:59|Essais|1|Téléphone||Téléphone2||"
                                  "Téléphone3||Identifiant Appel|ID77|Téléopérateur||Type|DOSSIER|Relance|xx|||||")},
            // An ACD call rings with the script fields of its queue.
            {9999, "2001|09|4711|0102030405|2001|2001|ACDCALL||10 s|CallAcd|1|52421|1||",
             QStringLiteral("28|1|52421|1|ACDCALL||")},
        };
        for (const Row& r : rows) {
            s.server.sendFrame(r.opcode, r.payload);
            EXPECT_TRUE(waitLine(application, QStringLiteral("EVT ") + r.event, seen)) << qPrintable(r.event) << "\n" << qPrintable(seen.join(u'\n'));
            const QByteArray bytes = platform::toCp1252(r.event);
            QByteArray fromSockets;
            EXPECT_TRUE(test::waitForAnswer(sockets.events, fromSockets,
                                            '1' + QByteArray::number(bytes.size()).rightJustified(3, '0') + bytes + "\r\n"))
                << fromSockets.constData();
            EXPECT_TRUE(test::waitForAnswer(*link, fromGateway, bytes + "\r\n")) << fromGateway.constData();
            EXPECT_TRUE(waitExecute(p, *partner, r.event))
                << qPrintable(p.read<QStringList>([&] { return partner->log; }).join(u'\n'));
        }
        p.gui([&] { partner.reset(); });
        application.kill();
        application.waitForFinished(5000);
    });
}

} // namespace
