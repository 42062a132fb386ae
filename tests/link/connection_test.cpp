/*
 * Runs the socket link against a local server and checks what goes out, how the received stream is
 * cut into frames and handed to the handlers, and how closings, resets and refusals are treated. A
 * frame is a four-digit opcode, a six-digit body length and the body in Latin-1, one byte a
 * character. LinkHarness holds the server, the link and the records of log, observer calls and
 * dispatched frames. A test provokes an event, waits with waitFor() for the result, then compares
 * the records; where something must not happen, runFor() gives it time to show.
 */
#include "tests/support/linkharness.h"

#include "tests/support/ctiframes.h"

#include "foundation/windows/messageboxes.h"
#include "platform/clock.h"
#include "tests/support/testwait.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace dalvora::link {
namespace {

using namespace testing;
using test::ctiFrame;

// Opcode 14 with 19.6 goes out as 0014, 000004, 19.6. The length counts Latin-1 bytes: é is the
// single byte E9 with length 000001, where UTF-8 would take two. The link and its socket object
// lead to the same wire form.
TEST(Connection, FramesGoOutAsExactBytes)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.link.SendSocket(14, QStringLiteral("19.6"));
    EXPECT_TRUE(h.server.expect("001400000419.6")) << qPrintable(h.server.lastError());
    h.link.SendSocket(14, QStringLiteral("é"));
    EXPECT_TRUE(h.server.expect("0014000001\xE9")) << qPrintable(h.server.lastError());
    h.link.objSocket()->SendSocket(4, QStringLiteral("19.6"));
    EXPECT_TRUE(h.server.expect("000400000419.6")) << qPrintable(h.server.lastError());
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Send =====> : 14 - 19.6")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("---------- Message ---------------- 000400000419.6")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Form_Load : Winsock.Connect ")));
    EXPECT_EQ(h.window()->EtatSock(), QStringLiteral("Connection sur 127.0.0.1"));
    EXPECT_EQ(h.window()->EtatConnection(), 0);
}

// Four digits stop at 9999 and six at 999,999, so opcode 10000 and a body of 1,000,000 characters
// each return false and log an error. Nothing may be written, since a wider field would shift the
// header the peer reads.
TEST(Connection, RefusesFramesTheHeaderCannotCarry)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    EXPECT_FALSE(h.window()->EnvoyerData(10000, QStringLiteral("x")));
    EXPECT_FALSE(h.window()->EnvoyerData(9998, QString(1'000'000, QLatin1Char('a'))));
    ASSERT_EQ(h.log.errors.size(), 2);
    EXPECT_EQ(h.log.errors[0], QStringLiteral(" FrmWinsock : EnvoyerData opcode hors limites : 10000"));
    EXPECT_TRUE(h.log.errors[1].startsWith(QStringLiteral(" FrmWinsock : EnvoyerData opcode 9998 : message trop long")));
    EXPECT_TRUE(h.server.expectSilence(50)) << qPrintable(h.server.lastError());
}

// Three frames go out from one SendFrames() call, byte for byte. The traces name the frames
// without giving the login away: 1234, from the body of the frame with opcode 1, must appear in
// none of them.
TEST(Connection, BinaryLoginBurstIsOneSendTracedMasked)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    const QByteArray burst = ctiFrame(7, "201") + ctiFrame(0, "V 19.6 - host") + ctiFrame(1, "2011@1234");
    EXPECT_TRUE(h.window()->SendFrames(QString::fromLatin1(burst)));
    EXPECT_TRUE(h.server.expect(burst)) << qPrintable(h.server.lastError());
    EXPECT_FALSE(h.log.traces.join(QLatin1Char('\n')).contains(QStringLiteral("1234")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Send =====> :  OPWS_ComputerName ")));
}

TEST(Connection, IncomingFramesAreReassembledAndDispatchedInOrder)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    const QByteArray stream = ctiFrame(9999, "A|B|") + ctiFrame(9, "") + ctiFrame(3, "abc\xE9");
    // The frames take bytes 0 to 13, 14 to 23 and 24 to 37. The cuts fall inside the first header
    // at 3, inside its body at 12, one byte into the second header at 15, and exactly between the
    // second and third frames at 24.
    h.server.sendSplit(stream, {3, 12, 15, 24});
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 3; }));
    EXPECT_EQ(h.dispatchers.frames[0].opcode, 9999);
    EXPECT_EQ(h.dispatchers.frames[0].data, QStringLiteral("A|B|"));
    EXPECT_EQ(h.dispatchers.frames[1].opcode, 9);
    EXPECT_EQ(h.dispatchers.frames[1].data, QString());
    EXPECT_EQ(h.dispatchers.frames[2].data, QStringLiteral("abcé"));
    // One dispatcher is created per frame, the empty one included, and none is left alive once the
    // frames are handled.
    EXPECT_EQ(h.dispatchers.created, 3);
    EXPECT_EQ(h.dispatchers.alive, 0);
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("début de trame incomplète : 3")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Receive <===== : 9999 - A|B|")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("---------- Message ---------------- 0009000000")));
    EXPECT_EQ(h.log.countTraces(QStringLiteral("Receive5 trame complète  : LngMessage 000004")), 1);
}

// The frame is handed on whole with its 2000 characters; only the trace is shortened, and it
// leaves out the usual Receive line.
TEST(Connection, LongFrameIsTracedByItsFirstHundredCharacters)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.server.sendFrame(9999, QByteArray(2000, 'q'));
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 1; }));
    EXPECT_EQ(h.dispatchers.frames[0].data.size(), 2000);
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral(" ---------- Message ---------------- ") + QString(100, QLatin1Char('q'))));
    EXPECT_EQ(h.log.countTraces(QStringLiteral("Receive <===== ")), 0);
}

// A handler that runs a nested event loop (a modal box) sees the frames that follow
// dispatched inside it, in stream order, and none twice.
TEST(Connection, NestedDispatchKeepsStreamOrder)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    // The frame is recorded before this runs, so the size of 4 counts the frame being handled; the
    // 500 ms limit keeps a failure from hanging the test.
    h.dispatchers.onReception = [&](int opcode, const QString&) {
        if (opcode == 1) {
            h.server.sendFrame(4, "late");
            waitFor([&] { return h.dispatchers.frames.size() == 4; }, 500);
        }
    };
    h.server.send(ctiFrame(1, "first") + ctiFrame(2, "second") + ctiFrame(3, "third"));
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 4 && h.dispatchers.depth == 0; }));
    runFor(20);
    ASSERT_EQ(h.dispatchers.frames.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(h.dispatchers.frames[std::size_t(i)].opcode, i + 1);
    // The first frame runs at depth 1 and the later ones inside its handler at 2, not at 3 or 4:
    // they follow one another there instead of nesting further.
    EXPECT_EQ(h.dispatchers.frames[0].depth, 1);
    EXPECT_EQ(h.dispatchers.frames[1].depth, 2);
    EXPECT_EQ(h.dispatchers.frames[3].depth, 2);
}

// How a handler waits decides what of the stream it sees: a wait with events running, or
// one that then sleeps, sees no later frame (they follow it, in order); a wait for the server
// sees them inside it. The late frame is written while the first handler waits.
TEST(Connection, AHandlersWaitLetsLaterFramesInOnlyWhenItWaitsForTheServer)
{
    struct Row {
        const char* name;
        std::function<void()> wait;
        int lateDepth; // the depth of frames 2 to 4: 1 after the handler, 2 inside it
    };
    const Row rows[] = {
        {"events", [] { platform::pumpEvents(test::kTestWait, 150); }, 1},
        {"events then sleep", [] { platform::pumpEvents(test::kTestWait, 150); platform::pumpOnceThenSleep(test::kTestWait, 20); }, 1},
        {"a call's answer", [] {
             // The scope marks the wait as one for events, so even a plain runFor() inside it
             // holds the frames back.
             const platform::NestedWaits::Scope call(test::kTestWait, platform::NestedWaits::Kind::Events);
             runFor(150);
         }, 1},
        {"the server", [] { platform::pumpEventsWithArrivals(test::kTestWait, 150); }, 2},
        {"the server, inside events", [] {
             // The innermost wait decides: a wait for the server inside an events scope still lets
             // the frames in.
             const platform::NestedWaits::Scope outer(test::kTestWait, platform::NestedWaits::Kind::Events);
             platform::pumpEventsWithArrivals(test::kTestWait, 150);
         }, 2},
        // A question box the agent opens while the handler waits with events running: the
        // agent answers it while the stream goes on.
        {"a box, opened inside events", [] {
             // information() blocks in the box's own event loop, so the timer that closes the box
             // has to be started before it. The box opens once the pump runs events and closes
             // about 150 ms later, within the 300 ms of the wait.
             QTimer::singleShot(0, [] {
                 QTimer::singleShot(150, [] {
                     if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                         box->reject();
                 });
                 foundation::MessageBoxes().information(test::kTestWait, QStringLiteral("Message"), QStringLiteral("Dalvora"));
             });
             platform::pumpEvents(test::kTestWait, 300);
         }, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkHarness h;
        ASSERT_TRUE(h.connect());
        std::vector<int> seenInside;
        // Records what had been dispatched by the time the wait ended, which is where the two
        // kinds of wait differ; the final order is 1 to 4 for both.
        h.dispatchers.onReception = [&](int opcode, const QString&) {
            if (opcode != 1)
                return;
            h.server.sendFrame(4, "late");
            row.wait();
            for (const Received& frame : h.dispatchers.frames)
                seenInside.push_back(frame.opcode);
        };
        h.server.send(ctiFrame(1, "first") + ctiFrame(2, "second") + ctiFrame(3, "third"));
        ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 4 && h.dispatchers.depth == 0; }));
        runFor(20);
        ASSERT_EQ(h.dispatchers.frames.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(h.dispatchers.frames[std::size_t(i)].opcode, i + 1);
            EXPECT_EQ(h.dispatchers.frames[std::size_t(i)].depth, i == 0 ? 1 : row.lateDepth);
        }
        // With lateDepth 1 the handler has seen only its own frame, {1}; with 2 it has seen {1, 2,
        // 3, 4}.
        const std::vector<int> expected = row.lateDepth == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3, 4};
        EXPECT_EQ(seenInside, expected);
    }
}

// Both frames are sent together, so the second may already have been read when the first handler
// closes the window; it must still not be dispatched.
TEST(Connection, DispatchThatClosesTheLinkStopsTheReader)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.dispatchers.onReception = [&](int opcode, const QString&) {
        if (opcode == 1)
            h.window()->WinsockClose();
    };
    h.server.send(ctiFrame(1, "") + ctiFrame(2, ""));
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    runFor(20);
    EXPECT_EQ(h.dispatchers.frames.size(), 1u);
}

// The a in 00a4 makes the header invalid, and without a usable header the start of the next frame
// cannot be found, so the link is closed and the good frame behind it is not dispatched. The log
// lists the ten header bytes in hexadecimal, 61 being the a.
TEST(Connection, GarbageHeaderClosesTheLink)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.server.send(ctiFrame(9, "ok") + "00a4000004junk" + ctiFrame(9, "never"));
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    ASSERT_EQ(h.dispatchers.frames.size(), 1u);
    EXPECT_EQ(h.dispatchers.frames[0].data, QStringLiteral("ok"));
    ASSERT_FALSE(h.log.errors.isEmpty());
    EXPECT_EQ(h.log.errors[0], QStringLiteral(" FrmWinsock : DataArrival en-tête de trame invalide : 30 30 61 34 30 30 30 30 30 34"));
    EXPECT_TRUE(h.observer.calls.contains(QStringLiteral("showLostLink")));
    EXPECT_TRUE(waitFor([&] { return !h.server.isClientConnected(); }));
}

// Sets an agent, a personal configuration and three flags first, so that each reset made by the
// closing is visible. The observer's calls are compared as one list, which fixes their order too:
// the identification window, open here, is closed last.
TEST(Connection, ServerCloseRunsTheCloseSequence)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    ASSERT_TRUE(h.identity.setNameBv(QStringLiteral("2011")));
    ASSERT_TRUE(h.settings.ChoisirFichierParam(QStringLiteral("2011"), 0));
    ASSERT_NE(h.settings.CheminConfig(), foundation::Settings::kStationConfig);
    h.link.flags().setFlag_CnxAcceptee(true);
    h.link.flags().setFlag_InitConnexion(true);
    h.link.flags().setEtatACDPrecedent(true);
    h.observer.identificationOpen = true;
    std::vector<int> states;
    QObject::connect(h.window(), &FrmWinsock::etatConnectionChanged, [&](int s) { states.push_back(s); });
    h.server.closeGracefully();
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    // A single change, to 3: the closing must not signal twice.
    EXPECT_EQ(states, std::vector<int>({3}));
    EXPECT_TRUE(h.identity.nameBv().isEmpty());
    EXPECT_EQ(h.settings.CheminConfig(), foundation::Settings::kStationConfig);
    EXPECT_FALSE(h.link.flags().Flag_CnxAcceptee());
    EXPECT_FALSE(h.link.flags().Flag_InitConnexion());
    EXPECT_FALSE(h.link.flags().EtatACDPrecedent());
    EXPECT_EQ(h.observer.calls, QStringList({
        QStringLiteral("unloadSoftphone"), QStringLiteral("FermerWebService"), QStringLiteral("showLostLink"),
        QStringLiteral("FermerFicheAutoAcd"), QStringLiteral("showDisconnected #1050"),
        QStringLiteral("unloadVoiceMailSession"), QStringLiteral("unloadLinkWindows"),
        QStringLiteral("unloadSessionWindows"), QStringLiteral("closeIdentificationWindow")}));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Winsock_Close : Fermeture de la socket")));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral(" Deconnexion pendant demande de Log")));
    EXPECT_EQ(h.link.ObjFrmWinsock(), nullptr);
}

// The flag suppresses the notice and is lowered by the closing, so it covers one disconnection
// only.
TEST(Connection, RequestedDisconnectionShowsNoLostLinkNotice)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.link.flags().setFlag_DemandeDeconnexion(true);
    h.server.closeGracefully();
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    EXPECT_FALSE(h.observer.calls.contains(QStringLiteral("showLostLink")));
    EXPECT_FALSE(h.link.flags().Flag_DemandeDeconnexion());
}

// The socket object outlives the window: its state is still read after Deconnection(), when
// ObjFrmWinsock() is already null.
TEST(Connection, DeconnectionClosesWithoutTheServer)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    WinsockCls* socket = h.link.objSocket();
    socket->Deconnection();
    EXPECT_EQ(socket->EtatConnection(), 1);
    EXPECT_EQ(h.link.ObjFrmWinsock(), nullptr);
    EXPECT_TRUE(waitFor([&] { return !h.server.isClientConnected(); }));
}

// A reset before the agent's session started reconnects; the frame cut by the reset is
// dropped, not glued to the next connection's bytes.
TEST(Connection, ResetMidFrameReconnectsAndDropsThePartialFrame)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    // The header announces 10 bytes and 3 arrive. If abc were kept, the next 7 bytes received,
    // 0009000 from the header of fresh, would complete that body and the rest of the stream would
    // be misread.
    h.server.send("9999000010abc");
    // The reset has to come after the partial frame was read, otherwise there would be nothing to
    // drop.
    ASSERT_TRUE(waitFor([&] { return h.log.countTraces(QStringLiteral("Receive3")) == 1; }));
    h.server.reset();
    ASSERT_TRUE(h.server.waitForConnection()) << qPrintable(h.server.lastError());
    ASSERT_TRUE(waitFor([&] { return h.connects == 2; }));
    EXPECT_EQ(h.log.errors.value(0), QStringLiteral(" FrmWinsock:Winsock_Error :  10053Connection is aborted due to timeout or other failure"));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Winsock_Error 1 10053 : Winsock.Connect ")));
    h.server.sendFrame(9, "fresh");
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == 1; }));
    EXPECT_EQ(h.dispatchers.frames[0].data, QStringLiteral("fresh"));
    EXPECT_FALSE(h.window()->Reconnexion());
}

// The raised Flag_InitConnexion is what turns the reset into a closing; before the session starts,
// the same reset reconnects.
TEST(Connection, ResetAfterSessionStartWithAgentNeverReadyCloses)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.link.flags().setFlag_InitConnexion(true);
    h.server.reset();
    ASSERT_TRUE(waitFor([&] { return h.link.objSocket() == nullptr; }));
    EXPECT_TRUE(h.observer.calls.contains(QStringLiteral("showLostLink")));
    EXPECT_EQ(h.server.connectionCount(), 1);
}

TEST(Connection, RefusedFirstConnectIsNotRetried)
{
    LinkHarness h;
    h.server.stopListening();
    WinsockCls& socket = h.link.createObjSocket();
    socket.DemandeConnection();
    ASSERT_TRUE(waitFor([&] { return socket.EtatConnection() == 1; }));
    EXPECT_EQ(socket.ErrorConnection(), 10061);
    EXPECT_EQ(socket.ErrorDecription(), QStringLiteral("Connection is forcefully rejected"));
    // A retry would meet the same closed port and log a second 10061, so a count of one after 120
    // ms shows that none was made.
    runFor(120);
    EXPECT_EQ(h.log.countTraces(QStringLiteral(" FrmWinsock:Winsock_Error : 10061")), 1);
    EXPECT_TRUE(h.agentStates.empty());
    // A send on the window whose socket never connected is lost, and traced so.
    h.window()->EnvoyerData(4, QStringLiteral("19.6"));
    EXPECT_TRUE(h.log.traces.contains(QStringLiteral("Non connecté - perdu =====> :  OPWS_SYNCHRO_VYL ")));
    EXPECT_FALSE(h.log.traces.contains(QStringLiteral("Send =====> :  OPWS_SYNCHRO_VYL ")));
}

// A refusal during a reconnection is not a closing: EtatConnection() stays 0 and the attempts go
// on until the server listens again.
TEST(Connection, RefusedDuringReconnectionRetriesSpacedUntilTheServerIsBack)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.server.stopListening();
    h.server.reset();
    ASSERT_TRUE(waitFor([&] { return h.log.countTraces(QStringLiteral(" FrmWinsock:Winsock_Error : 10061")) >= 4; }));
    const std::vector<qint64> attempts = h.log.timesOf(QStringLiteral("Winsock_Error  10061 : Winsock.Connect "));
    ASSERT_GE(attempts.size(), 3u);
    // The gaps have growing lower bounds, 30 ms then 60 ms, so the retries do not follow each
    // other at full speed.
    EXPECT_GE(attempts[1] - attempts[0], 30);
    EXPECT_GE(attempts[2] - attempts[1], 60);
    EXPECT_FALSE(h.agentStates.empty());
    EXPECT_EQ(h.agentStates.front(), 0);
    EXPECT_EQ(h.window()->EtatConnection(), 0);
    ASSERT_TRUE(h.server.listenAgain());
    ASSERT_TRUE(h.server.waitForConnection()) << qPrintable(h.server.lastError());
    ASSERT_TRUE(waitFor([&] { return h.connects == 2; }));
    EXPECT_FALSE(h.window()->Reconnexion());
}

TEST(Connection, CloseCancelsAPendingReconnection)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    h.server.reset();
    ASSERT_TRUE(waitFor([&] { return h.log.countTraces(QStringLiteral(" FrmWinsock:Winsock_Error : 10053")) == 1; }));
    // Called as soon as the reset is logged. The server still listens, so an attempt that was not
    // cancelled would raise the connection count to 2.
    h.link.objSocket()->Deconnection();
    runFor(80);
    EXPECT_EQ(h.server.connectionCount(), 1);
}

// Each lost message logs an error, but the notice comes once for both sends. A newly created
// socket that has not connected reports again on its first send, which makes two notices.
TEST(Connection, SendWithoutLinkIsDroppedAndReportedOnce)
{
    LinkHarness h;
    h.link.SendSocket(4, QStringLiteral("19.6"));
    h.link.SendSocket(1, QStringLiteral("2011@1234"));
    EXPECT_EQ(h.log.errors.size(), 2);
    EXPECT_EQ(h.log.errors[0], QStringLiteral("WinsockCls : SendSocket pas de connexion au serveur : message 4 perdu"));
    EXPECT_EQ(h.observer.calls, QStringList({QStringLiteral("showLostLink")}));
    EXPECT_FALSE(h.log.traces.join(QLatin1Char('\n')).contains(QStringLiteral("1234")));
    WinsockCls& socket = h.link.createObjSocket();
    EXPECT_EQ(socket.EtatConnection(), 1);
    EXPECT_EQ(socket.ErrorConnection(), 0);
    EXPECT_EQ(socket.ErrorDecription(), QString());
    socket.SendSocket(4, QStringLiteral("19.6"));
    EXPECT_EQ(h.observer.calls.size(), 2);
}

TEST(Connection, EmptyPortMeans4242AndDebugShowsTheWindow)
{
    LinkHarness h(test::fastDurations(), "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=\r\nDebug=Oui\r\n");
    // No connection is awaited: the port and the visibility are settled while the window loads.
    h.link.createObjSocket().DemandeConnection();
    ASSERT_NE(h.window(), nullptr);
    EXPECT_EQ(h.window()->remotePort(), 4242);
    EXPECT_TRUE(h.window()->debugVisible());
}

// 99999 is beyond 65535, the highest TCP port, so the load ends in state 1 at once and nothing is
// left waiting for a connection.
TEST(Connection, UnusablePortFailsTheLoadInsteadOfWaitingForever)
{
    LinkHarness h(test::fastDurations(), "[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\nNUMSOCKET=99999\r\n");
    h.link.createObjSocket().DemandeConnection();
    EXPECT_EQ(h.link.objSocket()->EtatConnection(), 1);
    EXPECT_EQ(h.link.objSocket()->ErrorDecription(), QStringLiteral("Déconnection"));
    EXPECT_EQ(h.log.errors.value(0), QStringLiteral(" FrmWinsock : Load port invalide : 99999"));
}

TEST(Connection, FoundationLogsReceiveTheTrace)
{
    test::TempProgramFolder folder;
    foundation::AgentIdentity identity;
    foundation::Logs logs(folder.path(), identity);
    FoundationLinkLog log(logs);
    MessageTrace(log).TraceMsgOPWS(QStringLiteral("Send"), 4, QStringLiteral("19.6"));
    log.LogErreur(QStringLiteral(" TimerEchecSynchro_Timer"), QStringLiteral(" Pas de Synchro"));
    // The file is read while logs is still alive, so traced lines have to reach it without waiting
    // for a close.
    QFile trace(logs.traceLogPath());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    EXPECT_TRUE(text.contains("Send =====> :  OPWS_SYNCHRO_VYL \r\n"));
    EXPECT_TRUE(text.contains("---------- Message ---------------- 000400000419.6\r\n"));
}

} // namespace
} // namespace dalvora::link

namespace dalvora::link {
namespace {

using namespace testing;

// A server that sends faster than the handlers take the frames: the reader stops reading
// once the queue is full, so the queue stays bounded, and every frame still arrives, in order.
TEST(Connection, FullQueueStopsTheReaderUntilItDrains)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    constexpr int kFrames = 60000;
    QByteArray stream;
    // Eight digits and five more characters give a 13-byte body, 23 bytes with the header. Equal
    // sizes make the later division for frameSize exact: 1,380,000 bytes over 60,000 frames.
    for (int i = 0; i < kFrames; ++i)
        stream += test::ctiFrame(9999, QByteArray::number(i).rightJustified(8, '0') + "|A|B|");
    std::size_t most = 0;
    bool pausedSeen = false;
    h.dispatchers.onReception = [&](int, const QString&) {
        FrmWinsock* w = h.window();
        most = std::max(most, w->queuedEvents());
        pausedSeen = pausedSeen || w->readingPaused();
        // The first handler lags, letting events run (as a modal box would) while the server sends.
        if (h.dispatchers.frames.size() == 1)
            runFor(200);
    };
    h.server.send(stream);
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == std::size_t(kFrames); }, 20000));
    // Folded into one flag, so a disorder gives one failure instead of up to 60,000.
    bool inOrder = true;
    for (int i = 0; i < kFrames; ++i)
        inOrder = inOrder && h.dispatchers.frames[std::size_t(i)].data.startsWith(QString::number(i).rightJustified(8, QLatin1Char('0')));
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(pausedSeen);
    const std::size_t frameSize = std::size_t(stream.size() / kFrames);
    // The limit can be passed by what one read brings in, so the bound adds the frames that fit in
    // one chunk of kReadChunk bytes.
    EXPECT_LE(most, FrmWinsock::kMaxQueuedFrames + std::size_t(TcpLink::kReadChunk) / frameSize) << most;
    EXPECT_FALSE(h.window()->readingPaused());
}


// A backlog of call events handled by slow handlers (a call window shown at each one): what
// the handlers post runs between slices of the backlog instead of waiting, all of it, until
// the last frame is handled; the frames still arrive in order, none lost.
TEST(Connection, BacklogIsHandedOnInSlicesLettingPostedWorkRun)
{
    LinkHarness h;
    ASSERT_TRUE(h.connect());
    constexpr int kCalls = 100;
    QByteArray stream;
    for (int ref = 1000; ref < 1000 + kCalls; ++ref)
        stream += test::callCycle(ref);
    int pending = 0;
    int mostPending = 0;
    // Each handler takes at least 1 ms without running events, then posts one job to the window.
    // pending counts the jobs not yet run: handling the backlog in one go would bring it to 300.
    h.dispatchers.onReception = [&](int, const QString&) {
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 1) {
        }
        ++pending;
        mostPending = std::max(mostPending, pending);
        QMetaObject::invokeMethod(h.window(), [&] { --pending; }, Qt::QueuedConnection);
    };
    h.server.send(stream);
    // pending must reach 0 too, because the posted jobs refer to locals of this test and have to
    // run before it returns.
    ASSERT_TRUE(waitFor([&] { return h.dispatchers.frames.size() == std::size_t(3 * kCalls) && pending == 0; }, 20000));
    EXPECT_EQ(h.dispatchers.frames.front().data, QStringLiteral("201|09|1000|0600001000|201|201||||||||||"));
    EXPECT_EQ(h.dispatchers.frames.back().data, QStringLiteral("201|03|1099|"));
    // Three frames share a reference, so frame i belongs to 1000 + i / 3: frames 297 to 299 carry
    // 1099.
    bool inOrder = true;
    for (int i = 0; i < 3 * kCalls; ++i)
        inOrder = inOrder && h.dispatchers.frames[std::size_t(i)].data.contains(QString::number(1000 + i / 3));
    EXPECT_TRUE(inOrder);
    // A slice lasts 20 ms, each handler at least 1 ms: far fewer than the 300 frames wait.
    EXPECT_LE(mostPending, kCalls) << mostPending;
}

} // namespace
} // namespace dalvora::link
