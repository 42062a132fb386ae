/*
 * Runs the main window's load and close, and the voicemail watch's timers, against recording
 * objects in place of the real telephone and server ones. MainFixture builds a Dalvora from an
 * instance guard, listeners and a hand-off poll over a station file given as text. Peers notes
 * most of the calls it receives in steps, so a test can check their order as well as their
 * presence. The close test gathers signals and peer calls in one list, and the voicemail test
 * drives its watch without a main window.
 */
#include "tests/support/dispatchfixture.h"

#include "foundation/durations.h"
#include "foundation/handoffpoll.h"
#include "foundation/locallisteners.h"
#include "foundation/mainwindow.h"
#include "foundation/singleinstance.h"
#include "foundation/voicemailwatch.h"

#include <QDir>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Every listener on a free port: the simulated-line listener leaves the station's 2505 to the
// real program the end-to-end tests run beside these.
const foundation::Dalvora::Ports kFreePorts{.applicationReceive = 0, .applicationSend = 0, .simulatedLine = 0};

// One object plays five roles, so calls made through different interfaces land in the same list
// and their relative order can be compared.
struct Peers final : foundation::CallTableAccess, foundation::AgentConnectionLoader, foundation::ClosePeers,
                     foundation::ServerSender, foundation::VoiceMailSession {
    void InitTableCom() override { steps << QStringLiteral("InitTableCom"); }
    std::optional<foundation::ActiveCall> ChercherComActive() const override { return std::nullopt; }
    void loadConnectFRM() override { steps << QStringLiteral("ConnectFRM"); }
    void stopConnecting() override { steps << QStringLiteral("stopConnecting"); }
    void EnvoyerEvtVYLQuit() override { steps << QStringLiteral("EvtVYLQuit"); }
    void markDisconnectionRequested() override { steps << QStringLiteral("DemandeDeconnexion"); }
    void closeConnectionWindow() override { steps << QStringLiteral("closeConnectionWindow"); }
    void EnvoyerServeur(int, const QString&) override {}
    QString ModeSessionBV() const override { return mode; }
    void setFlag_SessionBV(bool open) override { sessionBV = open; }
    bool hasGreetingWindow() const override { return greeting; }
    void forgetGreetingWindow() override { greeting = false; }
    QStringList steps;
    QString mode;
    // Starts open so that a test can see the watch close it.
    bool sessionBV = true;
    bool greeting = false;
};

// Members are built in declaration order: runtime comes before the parts that take it, and main
// comes last because it is given all the others. Moving main up would hand it objects not yet
// constructed.
struct MainFixture : test::FoundationFixture {
    // The default PortTCP is not a number, so a plain fixture already exercises the fallback to
    // 2505.
    explicit MainFixture(const QByteArray& gestion = "[section_fictif]\r\nPortTCP=abc\r\n")
        : FoundationFixture(gestion)
    {
        // This runs after main and its parts are constructed, so the folder exists for load() but
        // not yet for their constructors.
        QDir().mkpath(runtime);
        durations.quitPause = 1;
    }
    foundation::Dalvora::Parts parts() { return {instance, listeners, handOff}; }

    QString runtime = folder.filePath(QStringLiteral("runtime"));
    foundation::Durations durations;
    Peers peers;
    test::FakeDialler dialler;
    foundation::SingleInstance instance{runtime};
    foundation::LocalListeners listeners;
    foundation::HandOffPoll handOff{foundation::Dalvora::handOffFile(runtime), settings, logs,
                                    {peers, peers, dialler, nullptr}};
    // The same peers object fills three roles; the third is the ClosePeers one, which the close
    // test replaces with its own.
    foundation::Dalvora main{settings, logs, texts, durations, parts(), {peers, peers, peers}, kFreePorts};
};

} // namespace

TEST(MainWindow, LoadInItsOrder)
{
    MainFixture f;
    ASSERT_TRUE(f.main.load());
    EXPECT_EQ(f.peers.steps, (QStringList{QStringLiteral("InitTableCom"), QStringLiteral("ConnectFRM")}));
    EXPECT_TRUE(f.texts.isLoaded());
    EXPECT_TRUE(f.listeners.WinsockInformatiqueReceive().isListening());
    EXPECT_TRUE(f.listeners.WinsockInformatiqueSend().isListening());
    EXPECT_EQ(f.listeners.WinsockInformatiqueReceive().serverAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(f.listeners.WinsockInformatiqueSend().serverAddress(), QHostAddress(QHostAddress::LocalHost));
    // The load leaves the hand-off file with X as its action.
    EXPECT_EQ(f.settings.LireIni(QStringLiteral("DIALER"), QStringLiteral("Action"), f.handOff.FichierTAPI()), QStringLiteral("X"));
    // The station file has no NbTCP here, so 5 is the default; FakeSettings shows that a given 3
    // is kept.
    EXPECT_EQ(f.main.NbTCP(), 5);
    EXPECT_EQ(f.main.PortTCP(), 2505);
    // The replacement port is also written back over the unusable abc, not just held in memory.
    EXPECT_EQ(f.station(QStringLiteral("section_fictif"), QStringLiteral("PortTCP")), QStringLiteral("2505"));
}

TEST(MainWindow, FakeSettings)
{
    // The spaces around 0 matter: the value is a number, yet it is replaced by 2505 just as abc
    // is.
    MainFixture f("[section_fictif]\r\nNbTCP=3\r\nPortTCP= 0 \r\n");
    ASSERT_TRUE(f.main.load());
    EXPECT_EQ(f.main.NbTCP(), 3);
    EXPECT_EQ(f.station(QStringLiteral("section_fictif"), QStringLiteral("PortTCP")), QStringLiteral("2505"));
}

TEST(MainWindow, SecondCopyEndsDuringItsLoad)
{
    MainFixture f;
    ASSERT_TRUE(f.main.load());
    // The same runtime folder is what makes the two copies collide; the first fixture must stay
    // alive and loaded while the second one tries.
    foundation::SingleInstance other(f.runtime);
    foundation::LocalListeners otherListeners;
    Peers otherPeers;
    foundation::HandOffPoll otherPoll{f.handOff.FichierTAPI(), f.settings, f.logs, {otherPeers, otherPeers, f.dialler, nullptr}};
    foundation::Dalvora second{f.settings, f.logs, f.texts, f.durations, {other, otherListeners, otherPoll},
                               {otherPeers, otherPeers, otherPeers}, kFreePorts};
    EXPECT_FALSE(second.load());
    EXPECT_TRUE(otherPeers.steps.isEmpty()) << "nothing else runs";
    EXPECT_FALSE(otherListeners.WinsockInformatiqueReceive().isListening());
}

TEST(MainWindow, ListenFailureIsLoggedAtTheCheckpoint)
{
    MainFixture f;
    QTcpServer taken;
    // Without a port argument the system picks a free one, which then stays occupied as long as
    // taken lives.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    // The fixture's own main is not loaded in this test, so the shared instance guard and
    // listeners are still unused when this one loads.
    foundation::Dalvora main{f.settings, f.logs, f.texts, f.durations, f.parts(), {f.peers, f.peers, f.peers},
                             {.applicationReceive = taken.serverPort(), .applicationSend = 0, .simulatedLine = 0}};
    // A port that cannot be opened does not fail the load: it still returns true and both peer
    // steps run.
    ASSERT_TRUE(main.load());
    bool logged = false;
    for (const QString& line : f.errors())
        logged |= line.startsWith(QStringLiteral("Dalvora Load 0 - Err=  port ") + QString::number(taken.serverPort()));
    EXPECT_TRUE(logged);
    EXPECT_EQ(f.peers.steps.size(), 2) << "the load goes on";
}

TEST(MainWindow, CloseRunsInOrder)
{
    MainFixture f;
    ASSERT_TRUE(f.main.load());
    QStringList order;
    // The peers' own steps are recorded in the same list through order.
    struct Tee final : foundation::ClosePeers {
        void stopConnecting() override { order << QStringLiteral("stopConnecting"); }
        void EnvoyerEvtVYLQuit() override { order << QStringLiteral("EvtVYLQuit"); }
        void markDisconnectionRequested() override { order << QStringLiteral("DemandeDeconnexion"); }
        void closeConnectionWindow() override { order << QStringLiteral("closeConnectionWindow"); }
        explicit Tee(QStringList& o) : order(o) {}
        // A local struct cannot use the function's local variables, so the list is passed in by
        // reference; it is declared before tee and therefore outlives it.
        QStringList& order;
    } tee(order);
    foundation::Dalvora main{f.settings, f.logs, f.texts, f.durations, f.parts(), {f.peers, f.peers, tee}, kFreePorts};
    // A lambda connected without a context object runs directly at the emission, so signals fall
    // into place between the peer calls.
    QObject::connect(&main, &foundation::Dalvora::hourglass, [&] { order << QStringLiteral("hourglass"); });
    QObject::connect(&main, &foundation::Dalvora::unloadQualification, [&] { order << QStringLiteral("qualification"); });
    QObject::connect(&main, &foundation::Dalvora::unloadOutlookFolder, [&] { order << QStringLiteral("outlook"); });
    QObject::connect(&main, &foundation::Dalvora::unloadChatWindows, [&] { order << QStringLiteral("chats"); });
    QObject::connect(&main, &foundation::Dalvora::unloadCallByName, [&] { order << QStringLiteral("callbyname"); });
    QObject::connect(&main, &foundation::Dalvora::programEnd, [&] { order << QStringLiteral("end"); });
    main.closeRequest();
    // No event loop is run after closeRequest(), so the whole sequence up to programEnd has to be
    // finished when the call returns.
    EXPECT_EQ(order, (QStringList{QStringLiteral("stopConnecting"), QStringLiteral("hourglass"), QStringLiteral("qualification"),
                                  QStringLiteral("DemandeDeconnexion"), QStringLiteral("EvtVYLQuit"),
                                  QStringLiteral("closeConnectionWindow"), QStringLiteral("outlook"),
                                  QStringLiteral("chats"), QStringLiteral("callbyname"), QStringLiteral("end")}));
}

TEST(VoiceMailWatch, WatchdogsAndCallResults)
{
    test::DispatchFixture f;
    Peers session;
    foundation::Durations d;
    d.voiceMailSetUpWait = 10;
    foundation::VoiceMailWatch watch(f.texts, f.holder, session, d);
    QSignalSpy info(&watch, &foundation::VoiceMailWatch::stationCallInfo);
    QSignalSpy greeting(&watch, &foundation::VoiceMailWatch::greetingControlsShown);

    session.mode = QStringLiteral("Accueil");
    session.greeting = true;
    // This wait is far longer than the 2000 ms the test allows, so the first report can only come
    // from the connection wait, set to 10 above.
    watch.startAttenteDecrochage(60'000);
    watch.startAttenteConnexion();
    ASSERT_TRUE(info.wait(2000));
    EXPECT_FALSE(session.greeting) << "the greeting window is forgotten";
    // The expiry of the connection wait also stops the pick-up wait, which would otherwise report
    // a second time later.
    EXPECT_FALSE(watch.attenteDecrochageActive());
    EXPECT_EQ(info.at(0).at(0).toString(), f.texts.ReadString(194));
    EXPECT_FALSE(info.at(0).at(1).toBool());
    ASSERT_EQ(f.sink.frames.size(), 1u);
    EXPECT_EQ(f.sink.frames[0], std::make_pair(251, QString()));

    session.mode = QStringLiteral("Message");
    // Now the pick-up wait itself runs out: text 193 comes with true, where the connection wait
    // gave text 194 with false.
    watch.startAttenteDecrochage(10);
    ASSERT_TRUE(info.wait(2000));
    EXPECT_EQ(info.at(1).at(0).toString(), f.texts.ReadString(193));
    EXPECT_TRUE(info.at(1).at(1).toBool());

    // The greeting window was forgotten at the first expiry, so Answer shows no greeting controls
    // and leaves the session open.
    watch.ResultatAppel(QStringLiteral("Answer"));
    EXPECT_EQ(greeting.count(), 0) << "no greeting window open";
    EXPECT_TRUE(session.sessionBV);
    watch.ResultatAppel(QStringLiteral("Busy"));
    EXPECT_FALSE(session.sessionBV);
    // Reopened by hand, so that the next check proves an unknown result closes the session by
    // itself and not through the earlier Busy.
    session.sessionBV = true;
    watch.ResultatAppel(QStringLiteral("Other"));
    EXPECT_FALSE(session.sessionBV);
    EXPECT_EQ(f.sink.frames.size(), 2u);
}
