// Caller lookup over a large directory and one history write per call over a large
// history, each through the real routines (open, query, close, traces).
#include "common/phonenumbers.h"
#include "history/agentdb.h"
#include "history/directorylookup.h"
#include "history/historyjournal.h"
#include "history/speeddialstore.h"
#include "history/subscribers.h"
#include "foundation/agentidentity.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "bench/support/agentdbfill.h"
#include "bench/support/settingsfolder.h"
#include "bench/support/temporaryhome.h"
#include "bench/support/timesreporter.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace dalvora;

// Row i of the directory holds number(i) and number(i + 100,000), so numbers 0 to 199,999 can be
// found and misses start at 300,000. Changing this value moves both ranges together.
constexpr int kDirectoryRows = 100'000;
// Both history benchmarks fill this many rows, so their ratio compares work on tables of the same
// size.
constexpr int kHistoryRows = 1'000'000;

// With a count of 0 there is no subscriber to take a name from, so a hit comes from the directory
// rows.
class NoSubscribers final : public history::ListeAbonnes {
public:
    qsizetype NbAbonnes() const override { return 0; }
    history::Subscriber subscriberAt(qsizetype) const override { return {}; }
};

// Pads i to eight digits after the prefix: number(42) is "0600000042". The result stays ten
// characters long, and distinct for each i, up to 99,999,999.
QString number(int i)
{
    return QStringLiteral("06%1").arg(i, 8, 10, QLatin1Char('0'));
}

// One agent's program folder and database, filled once per benchmark.
struct Agent : bench::SettingsFolder {
    foundation::Durations durations;
    // Built from durations, so it must stay declared after it; settings, identity and logs belong
    // to the base, which is constructed before either.
    history::AgentDb db{settings, identity, logs, durations};

    Agent()
    {
        QDir(dir.path()).mkpath(QStringLiteral("file"));
        // The same 2001 is spelled out in the database path in fill() and in both reference
        // benchmarks, so the places must change together. It is set before the database is
        // initialised.
        identity.setNameBv(QStringLiteral("2001"));
        // Has to come before any fill(), whose inserts need the tables to exist.
        db.InitBaseDonnees();
    }

    // Bulk rows straight into the file, in one transaction.
    void fill(const QString& sql, int rows, const std::function<void(QSqlQuery&, int)>& bind)
    {
        bench::fillAgentDb(QDir(dir.path()).filePath(QStringLiteral("file/Vyl2001.db")), sql, rows, bind);
    }
};

// Row 5 gets number(5) as typed in Tel1 and number(100005) in display form in Tel2. Each number
// therefore belongs to one row only, and Tel3 is left unset.
void fillDirectory(Agent& agent)
{
    agent.fill(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2) VALUES (?, ?, ?, ?, ?)"),
               kDirectoryRows, [](QSqlQuery& q, int i) {
                   // Only 977 different companies, so each is shared by 102 or 103 rows.
                   q.addBindValue(QStringLiteral("Societe %1").arg(i % 977));
                   q.addBindValue(QStringLiteral("Nom%1").arg(i));
                   q.addBindValue(QStringLiteral("Prenom"));
                   q.addBindValue(number(i));
                   q.addBindValue(common::FormaterAffichageTel(number(i + kDirectoryRows)));
               });
}

// An agent's speed dials as the editor stores them: twelve of the twenty entries filled, in
// plain and paired forms, none of them a number looked up.
struct SpeedDial {
    const char* label;
    const char* numberValue;
};
// The position is the entry's number less one, so the blanks must keep their places. The closest
// entries to the looked-up numbers are number(11223344), in spaced form, and number(11223345);
// misses count up from 300,000 and would need over ten million lookups to get there.
constexpr std::array<SpeedDial, history::SpeedDialStore::kEntryCount> kSpeedDials{{
    {"Standard", "0145678900"}, {"Accueil", "01 45 67 89 01"}, {"Secrétariat", "2040"},
    {"Service client du siège", "0800123456"}, {"", ""}, {"Astreinte", "06 11 22 33 44"},
    {"Dupont", "0611223345"}, {"", ""}, {"Comptabilité", "2051"}, {"Logistique", "04 72 00 00 00"},
    {"", ""}, {"Renvoi nuit", "0472000001"}, {"", ""}, {"Direction", "2001"}, {"", ""},
    {"Fournisseur", "+33 1 23 45 67 89"}, {"", ""}, {"", ""}, {"Dépannage", "0969390000"}, {"", ""},
}};

void writeSpeedDials(history::SpeedDialStore& store)
{
    // The store numbers its entries from 1, the table from 0. Blank entries are written too, so
    // every slot is set.
    for (int n = 1; n <= history::SpeedDialStore::kEntryCount; ++n) {
        const SpeedDial& d = kSpeedDials[std::size_t(n - 1)];
        store.Write(n, QString::fromUtf8(d.label), QString::fromUtf8(d.numberValue));
    }
}

// The i-th number looked up: hits alternate between the plain Tel1 and the paired Tel2;
// misses fall back on the speed dials.
int lookedUp(bool hit, int i)
{
    // For hits, i = 3 gives 3, the Tel1 of row 3, and i = 4 gives 100,004, the Tel2 of row 4;
    // after 100,000 lookups the same numbers come round again. For misses, i = 7 gives 300,007,
    // past the last stored number, and the sequence does not wrap.
    return hit ? (i % 2 ? i % kDirectoryRows : kDirectoryRows + i % kDirectoryRows) : 3 * kDirectoryRows + i;
}

// The library may call this function several times while it looks for an iteration count; each
// call fills a new directory and restarts i at 0, outside the timed loop.
void BM_CallerLookup(benchmark::State& state)
{
    Agent agent;
    fillDirectory(agent);
    NoSubscribers subscriberList;
    history::SpeedDialStore speedDials(agent.settings);
    writeSpeedDials(speedDials);
    history::DirectoryLookup lookup(agent.db, speedDials, subscriberList, agent.logs);
    const bool hit = state.range(0) != 0;
    int i = 0;
    // Formatting the number is timed here and in the reference alike, so it does not favour either
    // side of the ratio.
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup.RechercheRépertoire(number(lookedUp(hit, i++))));
}
BENCHMARK(BM_CallerLookup)->Arg(1)->Arg(0)->ArgNames({"hit"})->Unit(benchmark::kMicrosecond);

void BM_HistoryPerCall(benchmark::State& state)
{
    Agent agent;
    agent.settings.EcrireParam(foundation::sections::kVyl, QStringLiteral("JournalAppellant"), QStringLiteral("Oui"));
    // The bulk rows carry Ref 0, the value the reference also gives a cleared call, so they look
    // like finished calls and match none of the refs used below.
    agent.fill(QStringLiteral("INSERT INTO Historique (DateHisto, Tel, TypeCall, Ref, Tps, AffTps, DateCom) "
                              "VALUES ('2024-01-01 10:00:00', ?, 'IN', 0, '12', '12 s', '2024-01-01 10:00:02')"),
               kHistoryRows, [](QSqlQuery& q, int i) { q.addBindValue(number(i)); });
    platform::SteadyClock clock;
    history::HistoryJournal journal(agent.db, agent.settings, agent.logs, clock);
    // Starts at 1 because 0 is the Ref of the filled rows.
    qint32 ref = 1;
    for (auto _ : state) {
        // A call's life: ringing, answered, cleared.
        journal.AjouterComHisto(QStringLiteral("IN"), ref, number(ref), QStringLiteral("Durand"), 4);
        // Same ref, but no number or name: the reference's counterpart is the update that sets
        // DateCom on the row inserted at ringing.
        journal.AjouterComHisto(QStringLiteral("IN"), ref, QString(), QString(), 3);
        journal.FinHistorique(ref, 3);
        ++ref;
    }
}
BENCHMARK(BM_HistoryPerCall)->Unit(benchmark::kMicrosecond);

// The reference: the statements of the same call's life, straight on one open connection in
// the WAL journal with synchronous=NORMAL, each prepared once as the program does, with no
// journal, settings, traces or checks.
void BM_SameStatementsOnOpenWal(benchmark::State& state)
{
    Agent agent;
    agent.fill(QStringLiteral("INSERT INTO Historique (DateHisto, Tel, TypeCall, Ref, Tps, AffTps, DateCom) "
                              "VALUES ('2024-01-01 10:00:00', ?, 'IN', 0, '12', '12 s', '2024-01-01 10:00:02')"),
               kHistoryRows, [](QSqlQuery& q, int i) { q.addBindValue(number(i)); });
    // Connection names are global to the process, so this one is removed at the end and can be
    // added again when the library calls the function anew.
    const QString name = QStringLiteral("bench-reference");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(QDir(agent.dir.path()).filePath(QStringLiteral("file/Vyl2001.db")));
        c.open();
        QSqlQuery pragma(c);
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // In WAL mode NORMAL leaves the syncing to checkpoints, so the three commits of a call do
        // not each wait for the disk. Unlike the journal mode, this setting is not kept in the
        // file and holds for this connection only.
        pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        pragma.finish();
        QSqlQuery last(c);
        last.prepare(QStringLiteral("SELECT RefHisto, DateCom FROM Historique WHERE Ref = ? ORDER BY RefHisto DESC LIMIT 1"));
        QSqlQuery insert(c);
        insert.prepare(QStringLiteral("INSERT INTO Historique (DateHisto, Tel, TypeCall, Identification, Ref, DateCom, "
                                      "AffTps) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery answered(c);
        answered.prepare(QStringLiteral("UPDATE Historique SET DateCom = ?, AffTps = ? WHERE RefHisto = ?"));
        QSqlQuery cleared(c);
        cleared.prepare(QStringLiteral("UPDATE Historique SET Ref = 0, Tps = ?, AffTps = ? WHERE RefHisto = ?"));
        // Returns the newest row with this ref, or 0 when there is none. finish() resets the
        // statement, so no read cursor stays open when the transaction commits.
        const auto select = [&](qint32 ref) {
            last.bindValue(0, ref);
            last.exec();
            const qint64 id = last.next() ? last.value(0).toLongLong() : 0;
            last.finish();
            return id;
        };
        qint32 ref = 1;
        for (auto _ : state) {
            // One transaction for each of the three events of a call, not one for the whole call,
            // because the events arrive separately.
            c.transaction();
            // Finds nothing, since the ref is new and the filled rows have Ref 0; it is run for
            // its cost alone.
            select(ref);
            insert.bindValue(0, QStringLiteral("2024-01-01 10:00:00"));
            insert.bindValue(1, number(ref));
            insert.bindValue(2, QStringLiteral("IN"));
            insert.bindValue(3, QStringLiteral("Durand"));
            insert.bindValue(4, ref);
            // A typed but empty QVariant binds SQL NULL: a ringing call has no answer time or
            // duration yet.
            insert.bindValue(5, QVariant(QMetaType::fromType<QString>()));
            insert.bindValue(6, QVariant(QMetaType::fromType<QString>()));
            insert.exec();
            c.commit();
            c.transaction();
            const qint64 id = select(ref);
            answered.bindValue(0, QStringLiteral("2024-01-01 10:00:02"));
            answered.bindValue(1, QStringLiteral("1"));
            answered.bindValue(2, id);
            answered.exec();
            c.commit();
            c.transaction();
            // Repeats the lookup only for its cost; the update below uses the id found at the
            // answer, which is the same row.
            select(ref);
            cleared.bindValue(0, QStringLiteral("12"));
            cleared.bindValue(1, QStringLiteral("12 s"));
            cleared.bindValue(2, id);
            cleared.exec();
            c.commit();
            ++ref;
        }
    }
    // The inner scope has by now destroyed the handle and its queries. Removing a connection still
    // in use makes Qt warn and leaves those queries unusable.
    QSqlDatabase::removeDatabase(name);
}
BENCHMARK(BM_SameStatementsOnOpenWal)->Unit(benchmark::kMicrosecond);

// The reference of the caller lookup: its query on one open connection, prepared once, with
// the same numbers, hits and misses; a miss then scans the same speed dials, held in memory.
void BM_LookupQueryOnOpenConnection(benchmark::State& state)
{
    Agent agent;
    fillDirectory(agent);
    std::array<std::pair<QString, QString>, history::SpeedDialStore::kEntryCount> speedDials;
    // The pair is turned round, number first and label second, since the scan below searches by
    // number.
    for (std::size_t k = 0; k < speedDials.size(); ++k)
        speedDials[k] = {QString::fromUtf8(kSpeedDials[k].numberValue), QString::fromUtf8(kSpeedDials[k].label)};
    const QString name = QStringLiteral("bench-lookup-reference");
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(QDir(agent.dir.path()).filePath(QStringLiteral("file/Vyl2001.db")));
        c.open();
        QSqlQuery q(c);
        q.prepare(QStringLiteral("SELECT Societe, Nom, Prenom FROM Annuaire WHERE Tel1 = ? OR Tel1 = ? OR Tel2 = ? "
                                 "OR Tel2 = ? OR Tel3 = ? OR Tel3 = ? ORDER BY Societe COLLATE NOCASE LIMIT 1"));
        const bool hit = state.range(0) != 0;
        int i = 0;
        for (auto _ : state) {
            const QString n = number(lookedUp(hit, i++));
            const QString shown = common::FormaterAffichageTel(n);
            // Each of the three Tel columns is compared with both forms: positions 0, 2 and 4 take
            // the plain number, 1, 3 and 5 the display form. Tel2 is stored in display form, so
            // its hits need the odd positions.
            for (int k = 0; k < 3; ++k) {
                q.bindValue(2 * k, n);
                q.bindValue(2 * k + 1, shown);
            }
            q.exec();
            if (q.next()) {
                benchmark::DoNotOptimize(q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString()
                                         + QStringLiteral("  ") + q.value(2).toString());
            } else {
                // Compares the plain number only, so a miss walks all twenty entries, blanks
                // included.
                const auto dial = std::find_if(speedDials.begin(), speedDials.end(),
                                               [&n](const auto& d) { return d.first == n; });
                benchmark::DoNotOptimize(dial == speedDials.end() ? QString() : dial->second);
            }
            q.finish();
        }
    }
    QSqlDatabase::removeDatabase(name);
}
// The argument name becomes part of the run's name, as in "BM_LookupQueryOnOpenConnection/hit:1",
// which main uses to find the matching pair.
BENCHMARK(BM_LookupQueryOnOpenConnection)->Arg(1)->Arg(0)->ArgNames({"hit"})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so it is in place when that starts and is destroyed
    // after it.
    bench::TemporaryHome home;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    // Nothing is printed when the ratio has no value. The names must match the registered
    // benchmarks exactly, or the line silently disappears.
    if (const auto r = times.ratio("BM_HistoryPerCall", "BM_SameStatementsOnOpenWal"))
        std::printf("history write per call / same statements on an open WAL connection = %.2f\n", *r);
    for (const char* hit : {"1", "0"})
        if (const auto r = times.ratio(std::string("BM_CallerLookup/hit:") + hit,
                                       std::string("BM_LookupQueryOnOpenConnection/hit:") + hit))
            std::printf("caller lookup (hit:%s) / its query on an open connection = %.2f\n", hit, *r);
    return 0;
}
