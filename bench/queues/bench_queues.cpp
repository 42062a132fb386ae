// The waiting-call messages at the size of a large site: 50 queues and 2,000 waiting calls,
// one call added and one removed per iteration through the real handlers, settings store
// and logs, in the wallboard style and in the per-queue style; and one ageing tick of the
// waiting-call list at that size.
#include "bench/support/settingsfolder.h"
#include "bench/support/benchmarkmain.h"
#include "cti/correspondentports.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/serversend.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "queues/identificationreferences.h"
#include "queues/queuewallboard.h"
#include "queues/queuewindowtable.h"
#include "queues/waitingcallcounter.h"
#include "queues/waitingcalllist.h"
#include "queues/waitingcallmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace dalvora;

// Call n goes to queue n % 50 + 1 in both add and remove, so the 2,000 calls spread evenly, 40 to
// each queue.
constexpr int kQueues = 50;
constexpr int kCalls = 2000;

class NoDirectory final : public cti::CorrespondentDirectory {
public:
    QString RechercheRépertoire(const QString&) const override { return {}; }
    QString LibelleAbonne(const QString&) const override { return {}; }
};

class NoApplications final : public cti::IdentificationRequests {
public:
    void EnvoyerRequestIdentification(qint32, const QString&, const QString&) override {}
    void CrmIdentification(qint32, const QString&, const QString&) override {}
};

// There is no socket to hand out, and the connection number stays at 1, so code that compares it
// sees a single unbroken connection.
class NoLink final : public foundation::SocketHolder {
public:
    foundation::FrameSink* ObjSocket() const override { return nullptr; }
    quint64 connectionNumber() const override { return 1; }
};

// Picks which of the two display styles a Site measures. The flag is fixed at construction, so one
// Site keeps the same style for its whole life.
class Mode final : public queues::QueueDisplayMode {
public:
    explicit Mode(bool wallboard) : m_wallboard(wallboard) {}
    bool Flag_AttenteACD() const override { return m_wallboard; }
    bool AffAttente() const override { return false; }

private:
    bool m_wallboard;
};

class Screen final : public queues::ScreenArea {
public:
    // At the usual 15 twips per pixel this is a 1024 x 768 screen.
    QSize screenTwips() const override { return {15360, 11520}; }
};

// One agent's settings and the queue displays over them, filled with kCalls waiting calls.
struct Site : bench::SettingsFolder {
    explicit Site(bool wallboardStyle) : mode(wallboardStyle)
    {
        // QFile creates no missing folders, so the directory has to exist before the station file
        // is opened for writing.
        QDir(dir.path()).mkpath(QStringLiteral("file"));
        QFile station(dir.filePath(QStringLiteral("file/gestion.txt")));
        station.open(QIODevice::WriteOnly);
        station.write("[CONNEXION]\r\nNAMESERVEUR=127.0.0.1\r\n");
        station.close();
        identity.setNameBv(QStringLiteral("101"));
        settings.ChoisirFichierParam(QStringLiteral("101"), 0);
        serverSend.setFlag_9993(true);
        wallboard.ensureLoaded();
        // All queues: every rebuild walks the whole store.
        settings.EcrireParam(QStringLiteral("Config_Attente"), QStringLiteral("Affichage_Att_SelectACD"),
                             QStringLiteral("Non"));
        // The filling goes through the same message handler as the measured calls, so the store
        // ends up in the state that real traffic would leave.
        for (int i = 0; i < kCalls; ++i)
            add(i);
    }
    void send(int opcode, const QString& payload)
    {
        // The handler gets its own modifiable copy, so the caller's string stays as it was.
        QString data = payload;
        messages.reception(opcode, data);
    }
    void add(int call)
    {
        // Call 57 gives 57 % 50 + 1 = 8, hence "8|Queue 8|57|0657|t|Label|1|x|": the first arg
        // fills both %1 places and the second both %2 places.
        send(509, QStringLiteral("%1|Queue %1|%2|06%2|t|Label|1|x|").arg(call % kQueues + 1).arg(call));
    }
    // The queue must come from the same formula as in add, or the message would name a queue that
    // doesn't hold the call. Call 57 gives "8|Queue 8|57|".
    void remove(int call) { send(510, QStringLiteral("%1|Queue %1|%2|").arg(call % kQueues + 1).arg(call)); }

    // From here on the order of declaration matters: members are built from top to bottom, and
    // services, the displays and messages are given the ones above them. Moving one below its user
    // would hand over an object not yet constructed.
    foundation::Durations durations;
    platform::SteadyClock clock;
    NoLink link;
    foundation::ServerSend serverSend{settings, link, nullptr};
    NoDirectory directory;
    NoApplications applications;
    queues::IdentificationReferences references;
    queues::QueueServices services{settings, logs, clock, durations, serverSend, link, identity, directory,
                                   applications, references};
    Mode mode;
    Screen screen;
    queues::WaitingCallList list{services};
    queues::WaitingCallCounter counter{settings};
    queues::QueueWallboard wallboard{settings, logs, clock, list, counter};
    queues::QueueWindowTable windows{services, screen};
    queues::WaitingCallMessages messages{mode, {wallboard, list, windows}, references, logs};
};

// A call arrives and the oldest one leaves: the store stays at kCalls.
void addRemove(benchmark::State& state, bool wallboardStyle)
{
    // Built before the timed loop, so filling the store isn't measured. The library may call the
    // benchmark function several times while it looks for an iteration count, and each call then
    // starts from a fresh Site with the numbering back at 2000 and 0.
    Site site(wallboardStyle);
    // next and oldest stay 2,000 apart, a multiple of the 50 queues, so the added and the removed
    // call are in the same queue: call 2000 enters queue 1 as call 0 leaves it. Each queue
    // therefore returns to 40 calls after every iteration.
    int next = kCalls;
    int oldest = 0;
    for (auto _ : state) {
        site.add(next++);
        site.remove(oldest++);
    }
    // Each iteration handles two messages, so the item rate counts messages, not pairs.
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_WallboardAddRemove(benchmark::State& state) { addRemove(state, true); }
void BM_QueueWindowsAddRemove(benchmark::State& state) { addRemove(state, false); }

void BM_ListAgeingTick(benchmark::State& state)
{
    Site site(true);
    for (auto _ : state)
        site.list.ageLines();
}

// One iteration ages every window in the table, so the reported time is that of the whole pass and
// not of a single window.
void BM_QueueWindowsAgeingTick(benchmark::State& state)
{
    Site site(false);
    for (auto _ : state)
        for (const auto& [n, window] : site.windows.windows())
            window->age();
}

BENCHMARK(BM_WallboardAddRemove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueWindowsAddRemove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListAgeingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueWindowsAgeingTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
