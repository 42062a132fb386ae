// A real call between two baresip processes on 127.0.0.1, without a registrar: the agent's
// baresip driven by the softphone owner, the other one answering and calling through the
// same control adapter. Each process has a configuration folder of its own, a sine tone for
// its audio source and no audio player.
#include "integrations/baresipsoftphone.h"
#include "integrations/zoiper.h"

#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/settings.h"
#include "session/agentprofile.h"
#include "softphonejournal.h"
#include "tests/support/baresipprocess.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <algorithm>
#include <array>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kVyl;

// The other parties' baresip, driven through the same adapter: the states of its lines.
class PeerLines final : public integrations::SoftphoneEvents {
public:
    void OnExit(qint32, const QString&) override {}
    void OnLineStateEvent(qint32 index, qint32 state, const QString&) override { lines[size_t(index)] = state; }
    void OnRegistrationEvent(const QString&, qint32) override {}
    void OnUnregistrationEvent(const QString&, qint32) override {}
    std::array<qint32, integrations::kSoftphoneLines> lines{-1, -1, -1, -1, -1, -1};
};

struct Party {
    explicit Party(const QString& user, const QString& accountParameters = {}) : process(user, accountParameters) {}
    // Starts the process and drives it; false when either failed.
    bool start(const foundation::Logs& logs, int commandTimeout)
    {
        if (!process.start())
            return false;
        std::unique_ptr<QTcpSocket> socket = process.control();
        if (!socket)
            return false;
        phone = std::make_unique<integrations::BaresipSoftphone>(std::move(socket), lines, logs, commandTimeout);
        return true;
    }
    bool line(qint32 index, qint32 state)
    {
        return test::runEventsUntil([&] { return lines.lines[size_t(index)] == state; }, 10000);
    }

    test::BaresipProcess process;
    PeerLines lines;
    std::unique_ptr<integrations::BaresipSoftphone> phone;
};

class BaresipCall : public ::testing::Test, public test::FoundationFixture {
public:
    BaresipCall() : FoundationFixture({}) {}

    void SetUp() override
    {
        if (test::BaresipProcess::program().isEmpty())
            GTEST_SKIP() << "baresip is not installed (scripts/setup.sh installs baresip-core)";
        ASSERT_TRUE(agent.start()) << agent.output().constData();
        ASSERT_TRUE(peer.start(logs, durations.softphoneCommandTimeout)) << peer.process.output().constData();
        settings.EcrireParam(kVyl, QStringLiteral("PortZoiper"),
                             QString::number(agent.controlPort));
    }

    // Line n (1 to 6) of the agent's softphone reaches that state.
    bool agentLine(qint32 state, qint32 n = 1)
    {
        return test::runEventsUntil([&] { return zoiper.TabLigneZoiper()[size_t(n - 1)].Etat == QString::number(state); },
                                    10000);
    }
    bool peerLine(qint32 state) { return peer.line(0, state); }

    test::BaresipProcess agent{QStringLiteral("agent")};
    Party peer{QStringLiteral("peer")};
    const foundation::Durations durations;
    integrations::BaresipSoftphoneFactory factory{settings, logs, durations};
    test::Journal journal;
    test::RecordedOwner owner{factory, logs, journal};
    integrations::Zoiper& zoiper = owner.zoiper;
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

    zoiper.Fct_Call(peer.process.aor());
    ASSERT_TRUE(agentLine(kDialling)) << qPrintable(traceLines().join(u'\n')) << agent.output().constData();
    EXPECT_EQ(zoiper.LineDialing(), 1);
    ASSERT_TRUE(peerLine(kRinging));
    peer.phone->answer(0);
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
    peer.phone->dial(agent.aor(), QString());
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

TEST_F(BaresipCall, ATransferBetweenTheAgentsTwoLinesJoinsTheirParties)
{
    using namespace integrations::linestate;
    Party colleague(QStringLiteral("colleague"));
    ASSERT_TRUE(colleague.start(logs, durations.softphoneCommandTimeout)) << colleague.process.output().constData();
    zoiper.load();
    ASSERT_TRUE(zoiper.ZoiperActif());

    // The caller on line 1, held; the colleague on line 2.
    zoiper.Fct_Call(peer.process.aor());
    ASSERT_TRUE(peerLine(kRinging));
    peer.phone->answer(0);
    ASSERT_TRUE(agentLine(kConnected, 1));
    zoiper.Fct_Hold(1);
    ASSERT_TRUE(agentLine(kHeld, 1));
    zoiper.Fct_Call(colleague.process.aor());
    ASSERT_TRUE(colleague.line(0, kRinging));
    colleague.phone->answer(0);
    ASSERT_TRUE(agentLine(kConnected, 2));
    ASSERT_TRUE(colleague.line(0, kConnected));

    zoiper.Fct_Transfert(1, 2);
    // The agent's call with the colleague ends, and the caller calls the colleague, on whichever
    // of the colleague's lines is free by then.
    EXPECT_TRUE(agentLine(kIdle, 2));
    qint32 transferred = -1;
    ASSERT_TRUE(test::runEventsUntil(
        [&] {
            const auto& lines = colleague.lines.lines;
            transferred = qint32(std::find(lines.begin(), lines.end(), kRinging) - lines.begin());
            return transferred < integrations::kSoftphoneLines;
        },
        10000))
        << colleague.process.output().constData();
    colleague.phone->answer(transferred);
    EXPECT_TRUE(colleague.line(transferred, kConnected));
}

} // namespace
