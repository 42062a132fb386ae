// The application events follow the server's stream. A client of the local sockets, an
// application on the bus and a DDE partner hear a call's events in the order of the frames
// that made them: when the frames come together in one write, while an application is slow to
// take its events, and while the auto-answer waits to answer the first of two calls; and a
// socket client that registers the moment it connects hears the agent and the calls.
#include "loggedinprogram.h"

#include "app/wiring/parkwiring.h"
#include "common/dde.h"
#include "platform/cp1252.h"
#include "platform/dde.h"
#include "tests/support/ctiframes.h"
#include "tests/support/ddepartner.h"
#include "tests/support/historydatabase.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

using namespace dalvora;

namespace {

using test::LoggedInProgram;
using test::ProgramHarness;
using test::ProgramScript;

constexpr int kWaitMs = 10000;

const QByteArray kRinging = test::ctiFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
const QByteArray kEstablished = test::ctiFrame(9999, "2001|06|4711|0102030405||");
const QByteArray kCleared = test::ctiFrame(9999, "2001|03|4711|");

// One text a line, for the comparisons to show.
std::string joined(const QStringList& texts) { return texts.join(u'\n').toStdString(); }

// What a door has heard, and the waits on it: take() reads what has come, await() blocks
// until more may have.
struct Door {
    virtual ~Door() = default;
    virtual void take() = 0;
    virtual void await() = 0;

    bool waitUntil(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(kWaitMs);
        take();
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            await();
            take();
        }
        return true;
    }
    bool waitCount(qsizetype n) { return waitUntil([&] { return heard.size() >= n; }); }
    bool waitText(const QString& text) { return waitUntil([&] { return heard.contains(text); }); }

    QStringList heard;
};

// A client of the local sockets: what it reads on its event connection, one text per frame,
// the acknowledgement "2001T" as it stands and each event "1<length><text>" as its text.
struct SocketDoor final : Door {
    QTcpSocket commands;
    QTcpSocket events;
    QByteArray pending;

    void await() override { events.waitForReadyRead(50); }
    void take() override
    {
        pending += events.readAll();
        for (qsizetype end = pending.indexOf("\r\n"); end >= 0; end = pending.indexOf("\r\n")) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 2);
            // A length that does not match keeps the frame whole, for the comparison to show.
            if (line.size() >= 4 && line[0] == '1' && line.mid(1, 3).toInt() == line.size() - 4)
                heard << platform::fromCp1252(line.mid(4));
            else
                heard << QString::fromLatin1(line);
        }
    }

    // The registration frame of type C: "3|<slot>|<level>|", slot 0 for a socket client.
    bool registerAt(int level)
    {
        const QByteArray payload = "3|0|" + QByteArray::number(level) + '|';
        commands.write('C' + QByteArray::number(payload.size()).rightJustified(3, '0') + payload);
        return commands.waitForBytesWritten(5000);
    }

    // Connects both halves, waits for the program to pair them, and registers.
    bool open(ProgramHarness& harness, ProgramScript& p, int level)
    {
        const auto [commandPort, eventPort] = test::applicationPorts(p);
        commands.connectToHost(QHostAddress::LocalHost, commandPort);
        events.connectToHost(QHostAddress::LocalHost, eventPort);
        if (!commands.waitForConnected(5000) || !events.waitForConnected(5000)
            || !test::waitApplicationRegistered(harness.folder().path()) || !registerAt(level))
            return false;
        return waitUntil([&] { return !heard.isEmpty() && heard.last().startsWith(QLatin1String("10|")); });
    }
};

// An application on the bus, in a process of its own: the events it took, in order.
struct BusDoor final : Door {
    QProcess process;
    QStringList lines;
    QString slot;

    void await() override { process.waitForReadyRead(50); }
    void take() override
    {
        while (process.canReadLine()) {
            QString line = QString::fromUtf8(process.readLine());
            if (line.endsWith(u'\n'))
                line.chop(1);
            lines << line;
            if (line.startsWith(QLatin1String("EVT ")))
                heard << line.mid(4);
        }
    }

    bool waitLine(const QString& line)
    {
        const qsizetype from = lines.size();
        return waitUntil([&] { return lines.indexOf(line, from) >= 0; });
    }

    void send(const QByteArray& line)
    {
        process.write(line + '\n');
        process.waitForBytesWritten(5000);
    }

    // Starts the application on the program's bus and sets its level with command 3.
    bool open(ProgramHarness& harness, int level)
    {
        process.start(QStringLiteral(VYLCLIENT_PATH), {harness.applicationBusAddress()});
        if (!waitUntil([&] { return !lines.isEmpty() && lines.last().startsWith(QLatin1String("SLOT ")); }))
            return false;
        slot = lines.last().mid(5);
        send("CMD 3|" + slot.toLatin1() + '|' + QByteArray::number(level) + '|');
        return waitLine(QStringLiteral("RESULT true"));
    }

    void stop()
    {
        process.kill();
        process.waitForFinished(5000);
    }
};

// An execute on the program's own DDE topic, as a DDE application sends it.
bool executeOnProgram(const QString& busAddress, const QString& command)
{
    const QString name = QStringLiteral("streamorder-dde");
    bool done = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, name);
        QDBusMessage m = QDBusMessage::createMethodCall(
            platform::ddeServiceName(QLatin1String(common::dde::kSourceApplication)),
            platform::ddeObjectPath(QLatin1String(common::dde::kSourceTopic)),
            QLatin1String(common::dde::kTopicInterface), QStringLiteral("Execute"));
        m << command;
        const QDBusMessage reply = bus.call(m, QDBus::Block, kWaitMs);
        done = reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    }
    QDBusConnection::disconnectFromBus(name);
    return done;
}

// A DDE partner of the program: the events executed on its topic, in order. It lives on the
// program's thread, where the program's executes reach it.
struct DdeDoor {
    explicit DdeDoor(ProgramScript& script) : p(script) {}
    ~DdeDoor() { p.gui([&] { partner.reset(); }); }

    ProgramScript& p;
    std::unique_ptr<test::DdePartner> partner;
    qsizetype from = 0;

    QStringList heard()
    {
        return p.read<QStringList>([&] {
            QStringList texts;
            for (qsizetype i = from; i < partner->log.size(); ++i)
                if (partner->log[i].startsWith(QLatin1String("E:")))
                    texts << partner->log[i].mid(2);
            return texts;
        });
    }
    bool waitCount(qsizetype n)
    {
        return p.waitFor([&] {
            qsizetype count = 0;
            for (qsizetype i = from; i < partner->log.size(); ++i)
                count += partner->log[i].startsWith(QLatin1String("E:"));
            return count >= n;
        }, kWaitMs);
    }
    bool waitText(const QString& text)
    {
        return p.waitFor([&] { return partner->log.indexOf(QStringLiteral("E:") + text, from) >= 0; }, kWaitMs);
    }
    // Forgets what it heard so far.
    void clear() { from = p.read<qsizetype>([&] { return partner->log.size(); }); }

    // Registers with command 0 on the program's topic, then takes level 1 with command 3.
    bool open(ProgramHarness& harness, int level)
    {
        p.gui([&] { partner = std::make_unique<test::DdePartner>(harness.applicationBusAddress(), "CRMAPP", "EVT"); });
        return executeOnProgram(harness.applicationBusAddress(), QStringLiteral("0|CRMAPP|EVT|"))
               && executeOnProgram(harness.applicationBusAddress(), QStringLiteral("3|%1|").arg(level));
    }
};

// Runs each case on a program of its own, logged in: the timing of today's reference and the
// timing that showed the fault. after, when given, reads what the program left once it ended.
template <typename Case, typename Body, typename After = std::nullptr_t>
void eachLoggedIn(std::initializer_list<Case> cases, Body body, After after = nullptr)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramHarness harness;
        harness.execute([&](ProgramScript& p) {
            // The script's thread keeps traces of its own.
            SCOPED_TRACE(c.name);
            LoggedInProgram s(harness, p);
            ASSERT_TRUE(s.logIn());
            body(c, harness, p, s);
        });
        if constexpr (!std::is_null_pointer_v<After>)
            after(c, harness);
    }
}

// The synchronisation command of the bus application answers event 14 at every door: once
// each has it, what the doors hear next is the test's own.
void markStart(BusDoor& bus, SocketDoor& socket, DdeDoor* dde)
{
    bus.send("CMD 21|");
    ASSERT_TRUE(bus.waitText(QStringLiteral("14"))) << joined(bus.lines);
    ASSERT_TRUE(socket.waitText(QStringLiteral("14"))) << joined(socket.heard);
    if (dde) {
        ASSERT_TRUE(dde->waitText(QStringLiteral("14"))) << joined(dde->heard());
    }
    bus.heard.clear();
    socket.heard.clear();
    if (dde)
        dde->clear();
}

// The events of call 4711 from 0102030405 ringing on set 2001, then cleared unanswered, as
// every door at level 1 hears them when the two frames come apart.
const QStringList kRingAndClear = {
    QStringLiteral("3|4711|0102030405|2001|"),
    QStringLiteral("1|0102030405|2001|"),
    QStringLiteral("9|09|4711|0102030405|2001|"),
    QStringLiteral("5|0102030405|2001|"),
    QStringLiteral("9|03|4711|0102030405||"),
};
const QString kRingLast = QStringLiteral("9|09|4711|0102030405|2001|");

TEST(ProgramStreamOrder, ARingingCallAndItsClearInOneWriteReachEveryDoorAsWhenTheyComeApart)
{
    struct Case {
        const char* name;
        bool oneWrite;
    };
    const auto cases = {Case{"apart", false}, Case{"in one write", true}};
    eachLoggedIn<Case>(cases, [&](const Case& c, ProgramHarness& harness, ProgramScript& p, LoggedInProgram& s) {
        SocketDoor socket;
        ASSERT_TRUE(socket.open(harness, p, 1)) << joined(socket.heard);
        BusDoor bus;
        ASSERT_TRUE(bus.open(harness, 1)) << joined(bus.lines);
        DdeDoor dde(p);
        ASSERT_TRUE(dde.open(harness, 1));
        ASSERT_NO_FATAL_FAILURE(markStart(bus, socket, &dde));

        if (c.oneWrite) {
            s.server.send(kRinging + kCleared);
        } else {
            s.server.send(kRinging);
            // The ring's events have reached every door before the clear leaves.
            EXPECT_TRUE(socket.waitText(kRingLast));
            EXPECT_TRUE(bus.waitText(kRingLast));
            EXPECT_TRUE(dde.waitText(kRingLast));
            s.server.send(kCleared);
        }
        socket.waitCount(kRingAndClear.size());
        bus.waitCount(kRingAndClear.size());
        dde.waitCount(kRingAndClear.size());
        EXPECT_EQ(joined(socket.heard), joined(kRingAndClear)) << "socket client";
        EXPECT_EQ(joined(bus.heard), joined(kRingAndClear)) << "bus application";
        EXPECT_EQ(joined(dde.heard()), joined(kRingAndClear)) << "DDE partner";
        bus.stop();
    });
}

// The events of call 4711 ringing, then answered 100 ms later, as the doors at level 1 hear
// them while the application on the bus takes each event at once.
const QStringList kRingAndAnswer = {
    QStringLiteral("3|4711|0102030405|2001|"),
    QStringLiteral("1|0102030405|2001|"),
    QStringLiteral("9|09|4711|0102030405|2001|"),
    QStringLiteral("6|0102030405|2001|"),
    QStringLiteral("3|4711|0102030405|2001|"),
    QStringLiteral("9|06|4711|0102030405|2001|"),
};

TEST(ProgramStreamOrder, ASlowApplicationOnTheBusLeavesTheSocketClientsEventsInStreamOrder)
{
    struct Case {
        const char* name;
        QByteArray slow;
    };
    const auto cases = {Case{"a quick application", {}}, Case{"300 ms for each event", "SLOW 300"}};
    eachLoggedIn<Case>(cases, [&](const Case& c, ProgramHarness& harness, ProgramScript& p, LoggedInProgram& s) {
        SocketDoor socket;
        ASSERT_TRUE(socket.open(harness, p, 1)) << joined(socket.heard);
        BusDoor bus;
        ASSERT_TRUE(bus.open(harness, 1)) << joined(bus.lines);
        ASSERT_NO_FATAL_FAILURE(markStart(bus, socket, nullptr));
        if (!c.slow.isEmpty()) {
            bus.send(c.slow);
            ASSERT_TRUE(bus.waitLine(QStringLiteral("OK"))) << joined(bus.lines);
        }

        // The server answers the call 100 ms after it rang, as a quick agent's set does.
        s.server.sendSplit(kRinging + kEstablished, {kRinging.size()}, 100);
        socket.waitCount(kRingAndAnswer.size());
        bus.waitCount(kRingAndAnswer.size());
        EXPECT_EQ(joined(socket.heard), joined(kRingAndAnswer)) << "socket client";
        EXPECT_EQ(joined(bus.heard), joined(kRingAndAnswer)) << "bus application";
        bus.stop();
    });
}

// What a client at level 1 of the local sockets is written from its registration on: the
// acknowledgement, the agent's identity and state, then a call that rings.
const QStringList kRegisteredThenRinging = {
    QStringLiteral("2001T"),
    QStringLiteral("13||101|201|"),
    QStringLiteral("10|0|"),
    QStringLiteral("3|4711|0102030405|2001|"),
    QStringLiteral("1|0102030405|2001|"),
    QStringLiteral("9|09|4711|0102030405|2001|"),
};

TEST(ProgramStreamOrder, ASocketClientThatRegistersAsItConnectsHearsTheAgentAndTheCalls)
{
    struct Case {
        const char* name;
        bool atOnce;
    };
    const auto cases = {Case{"once paired", false}, Case{"as it connects", true}};
    eachLoggedIn<Case>(cases, [&](const Case& c, ProgramHarness& harness, ProgramScript& p, LoggedInProgram& s) {
        SocketDoor socket;
        const auto [commandPort, eventPort] = test::applicationPorts(p);
        socket.commands.connectToHost(QHostAddress::LocalHost, commandPort);
        socket.events.connectToHost(QHostAddress::LocalHost, eventPort);
        ASSERT_TRUE(socket.commands.waitForConnected(5000)) << qPrintable(socket.commands.errorString());
        ASSERT_TRUE(socket.events.waitForConnected(5000)) << qPrintable(socket.events.errorString());
        if (!c.atOnce) {
            ASSERT_TRUE(test::waitApplicationRegistered(harness.folder().path()));
        }
        // No pause: the registration is on its way before the program has paired the two.
        ASSERT_TRUE(socket.registerAt(1));
        // The agent's state is the last answer to the registration.
        socket.waitCount(3);
        ASSERT_TRUE(test::waitApplicationRegistered(harness.folder().path()));

        s.server.send(kRinging);
        socket.waitCount(kRegisteredThenRinging.size());
        EXPECT_EQ(joined(socket.heard), joined(kRegisteredThenRinging));
    });
}

// The agent takes back a call the server parked: the auto-answer is armed for the next call
// that rings.
void armAutoAnswer(LoggedInProgram& s, ProgramScript& p)
{
    features::FormParcage* w = nullptr;
    p.gui([&] { w = &p.windows().park.windows.formParcage; });
    s.server.sendFrame(0, "OkPark|0102030405|7|Alpha|0|");
    ASSERT_TRUE(p.waitFor([&] { return w->isVisible(); }));
    p.post([&] { QTest::mouseClick(w->Cde_Reprendre(), Qt::LeftButton); });
    ASSERT_TRUE(s.server.expect(test::ctiFrame(8000, "UnPark|101|7|"), 5000)) << qPrintable(s.server.lastError());
    ASSERT_TRUE(p.waitFor([&] { return !w->isVisible(); }));
}

const QString kHistory = QStringLiteral("file/Vyl101.db");
const QByteArray kFirstRinging = kRinging;
const QByteArray kSecondRinging = test::ctiFrame(9999, "2001|09|4712|0607080910|2001|2001||||||||||");

// What the server is sent for the two calls: the first is answered and its caller, unnamed,
// asked for; the arming used, the second only has its caller asked for.
const QByteArray kTwoCallsToServer = test::ctiFrame(9998, "02|4711") + test::ctiFrame(9994, "4711|0102030405||2001|")
                                     + test::ctiFrame(9994, "4712|0607080910||2001|");

// The events of the two calls, as the applications at level 1 hear them.
const QStringList kTwoCallsEvents = {
    QStringLiteral("3|4711|0102030405|2001|"),
    QStringLiteral("1|0102030405|2001|"),
    QStringLiteral("9|09|4711|0102030405|2001|"),
    QStringLiteral("3|4712|0607080910|2001|"),
    QStringLiteral("1|0607080910|2001|"),
    QStringLiteral("9|09|4712|0607080910|2001|"),
};

TEST(ProgramStreamOrder, TwoCallsRingingInOneWriteWhileTheAutoAnswerWaitsKeepTheirOrder)
{
    struct Case {
        const char* name;
        bool oneWrite;
    };
    const auto cases = {Case{"apart", false}, Case{"in one write", true}};
    eachLoggedIn<Case>(cases, [&](const Case& c, ProgramHarness& harness, ProgramScript& p, LoggedInProgram& s) {
        // The server asks for the callers' names: each ring's request goes on the wire too.
        s.server.sendFrame(9993, "ON|");
        SocketDoor socket;
        ASSERT_TRUE(socket.open(harness, p, 1)) << joined(socket.heard);
        BusDoor bus;
        ASSERT_TRUE(bus.open(harness, 1)) << joined(bus.lines);
        ASSERT_NO_FATAL_FAILURE(armAutoAnswer(s, p));
        ASSERT_NO_FATAL_FAILURE(markStart(bus, socket, nullptr));

        if (c.oneWrite) {
            s.server.send(kFirstRinging + kSecondRinging);
        } else {
            s.server.send(kFirstRinging);
            EXPECT_TRUE(bus.waitText(kRingLast)) << joined(bus.heard);
            EXPECT_TRUE(socket.waitText(kRingLast)) << joined(socket.heard);
            // The history row is the last the ring writes: the first call is through.
            EXPECT_TRUE(p.waitFor([&] { return test::historyRows(harness.folder().filePath(kHistory)) == 1; }));
            s.server.send(kSecondRinging);
        }
        EXPECT_TRUE(s.server.expect(kTwoCallsToServer, 5000)) << qPrintable(s.server.lastError());
        socket.waitCount(kTwoCallsEvents.size());
        bus.waitCount(kTwoCallsEvents.size());
        EXPECT_EQ(joined(socket.heard), joined(kTwoCallsEvents)) << "socket client";
        EXPECT_EQ(joined(bus.heard), joined(kTwoCallsEvents)) << "bus application";

        // Both rings are through before the calls end.
        EXPECT_TRUE(p.waitFor([&] { return test::historyRows(harness.folder().filePath(kHistory)) == 2; }));
        s.server.sendFrame(9999, "2001|03|4711|");
        s.server.sendFrame(9999, "2001|03|4712|");
        EXPECT_TRUE(bus.waitText(QStringLiteral("9|03|4712|0607080910||"))) << joined(bus.heard);
        bus.stop();
        EXPECT_TRUE(p.close());
    }, [&](const Case&, ProgramHarness& harness) {
        const QList<test::HistoryRow> rows = test::historyTable(harness.folder().filePath(kHistory));
        // The history's rows in the order they were added.
        QStringList callers;
        for (const test::HistoryRow& row : rows)
            callers << row.Tel;
        EXPECT_EQ(joined(callers), "0102030405\n0607080910");
    });
}

} // namespace
