// A real call between two baresip processes on 127.0.0.1, without a registrar: the agent's
// baresip driven by the softphone owner, the other one answering and calling through the
// same control adapter. Each process has a configuration folder of its own, a sine tone for
// its audio source and no audio player.
#include "integrations/baresipsoftphone.h"
#include "integrations/zoiper.h"

#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "integrations/crmkeys.h"
#include "session/agentprofile.h"
#include "softphonejournal.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

quint16 freePort()
{
    QUdpSocket udp;
    udp.bind(QHostAddress::LocalHost, 0);
    return udp.localPort();
}

// One baresip process with its account "<user>@127.0.0.1:<sip port>".
class Baresip {
public:
    explicit Baresip(const QString& user) : user(user), sipPort(freePort()), controlPort(freePort()) {}
    ~Baresip()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString aor() const { return QStringLiteral("sip:%1@127.0.0.1:%2").arg(user).arg(sipPort); }

    // Starts it and waits until its control port answers.
    bool start(const QString& program)
    {
        const QString config = QStringLiteral(
                                   "poll_method epoll\n"
                                   "sip_listen 127.0.0.1:%1\n"
                                   "net_interface 127.0.0.1\n"
                                   "call_max_calls 6\n"
                                   "audio_source ausine,440\n"
                                   "ausrc_srate 48000\n"
                                   "ausrc_channels 2\n"
                                   "module_path /usr/lib/baresip/modules\n"
                                   "module g711.so\n"
                                   "module ausine.so\n"
                                   "module_tmp account.so\n"
                                   "module_app menu.so\n"
                                   "module_app ctrl_tcp.so\n"
                                   "ctrl_tcp_listen 127.0.0.1:%2\n")
                                   .arg(sipPort)
                                   .arg(controlPort);
        if (!write(QStringLiteral("config"), config)
            || !write(QStringLiteral("accounts"), QLatin1Char('<') + aor() + QStringLiteral(">;regint=0\n")))
            return false;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, {QStringLiteral("-f"), folder.path()});
        if (!process.waitForStarted(5000))
            return false;
        test::runEventsUntil(
            [this] {
                if (process.state() == QProcess::NotRunning)
                    return true;
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, controlPort);
                return probe.waitForConnected(100);
            },
            10000, 20);
        return process.state() == QProcess::Running && control() != nullptr;
    }

    std::unique_ptr<QTcpSocket> control() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, controlPort);
        return socket->waitForConnected(2000) ? std::move(socket) : nullptr;
    }

    QString user;
    quint16 sipPort;
    quint16 controlPort;
    QTemporaryDir folder;
    QProcess process;

private:
    bool write(const QString& name, const QString& text)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }
};

class PeerLines final : public integrations::SoftphoneEvents {
public:
    void OnExit(qint32, const QString&) override {}
    void OnLineStateEvent(qint32 index, qint32 state, const QString&) override
    {
        if (index == 0)
            line0 = state;
    }
    void OnRegistrationEvent(const QString&, qint32) override {}
    void OnUnregistrationEvent(const QString&, qint32) override {}
    qint32 line0 = -1;
};

class BaresipCall : public ::testing::Test, public test::FoundationFixture {
public:
    BaresipCall() : FoundationFixture({}) {}

    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("baresip"));
        if (program.isEmpty())
            GTEST_SKIP() << "baresip is not installed (scripts/setup.sh installs baresip-core)";
        ASSERT_TRUE(agent.start(program)) << agent.process.readAll().constData();
        ASSERT_TRUE(peer.start(program)) << peer.process.readAll().constData();
        settings.EcrireParam(foundation::sections::kVyl, integrations::softphonekeys::kPortZoiper,
                             QString::number(agent.controlPort));
        std::unique_ptr<QTcpSocket> socket = peer.control();
        ASSERT_TRUE(socket);
        peerPhone = std::make_unique<integrations::BaresipSoftphone>(std::move(socket), peerLines, logs,
                                                                     durations.softphoneCommandTimeout);
    }

    // Line 1 of the agent's softphone reaches that state.
    bool agentLine(qint32 state)
    {
        return test::runEventsUntil([&] { return zoiper.TabLigneZoiper()[0].Etat == QString::number(state); }, 10000);
    }
    bool peerLine(qint32 state)
    {
        return test::runEventsUntil([&] { return peerLines.line0 == state; }, 10000);
    }

    Baresip agent{QStringLiteral("agent")};
    Baresip peer{QStringLiteral("peer")};
    const foundation::Durations durations;
    integrations::BaresipSoftphoneFactory factory{settings, logs, durations};
    test::Journal journal;
    test::RecordedOwner owner{factory, logs, journal};
    integrations::Zoiper& zoiper = owner.zoiper;
    PeerLines peerLines;
    std::unique_ptr<integrations::BaresipSoftphone> peerPhone;
};

TEST_F(BaresipCall, TheAgentsSoftphonePlacesHoldsRetrievesClearsAndAnswersRealCalls)
{
    using namespace integrations::linestate;
    // An account without a registrar is ready: the load announces the softphone.
    zoiper.load();
    ASSERT_TRUE(zoiper.ZoiperActif());
    EXPECT_EQ(journal, (test::Journal{"EnvoyerData 600 \"\"", "SendSocket 9991 \"Zoiper|101|2001|\""}));
    EXPECT_TRUE(zoiper.RegisiterOk());
    journal.clear();

    zoiper.Fct_Call(peer.aor());
    ASSERT_TRUE(agentLine(kDialling)) << qPrintable(traceLines().join(u'\n')) << agent.process.readAll().constData();
    EXPECT_EQ(zoiper.LineDialing(), 1);
    ASSERT_TRUE(peerLine(kRinging));
    peerPhone->answer(0);
    ASSERT_TRUE(agentLine(kConnected));
    EXPECT_EQ(zoiper.Fct_FindComActive(), 1);

    zoiper.Fct_Hold(1);
    ASSERT_TRUE(agentLine(kHeld));
    // Line 1 is the active line: its retrieve resumes it.
    zoiper.Fct_Retreive(1);
    ASSERT_TRUE(agentLine(kConnected));

    zoiper.Fct_ClearCAll(1);
    ASSERT_TRUE(agentLine(kIdle));
    EXPECT_TRUE(peerLine(kIdle));
    EXPECT_EQ(journal, (test::Journal{"EnvoyerServeur 9998 \"31|\""}));

    // The other party calls the agent, whose softphone answers it.
    peerPhone->dial(agent.aor(), QString());
    ASSERT_TRUE(agentLine(kRinging));
    EXPECT_EQ(zoiper.Fct_Answer(), 1);
    ASSERT_TRUE(agentLine(kConnected));
    EXPECT_TRUE(peerLine(kConnected));

    // The softphone ends: the agent is to be logged off.
    QSignalSpy logOff(&zoiper, &integrations::Zoiper::agentLogOffRequested);
    agent.process.terminate();
    EXPECT_TRUE(test::runEventsUntil([&] { return logOff.count() == 1; }, 10000));
    EXPECT_TRUE(peerLine(kIdle));
}

} // namespace
