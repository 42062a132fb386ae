// The directory and history windows over a large agent database: 100,000 contacts and
// 1,000,000 history rows. Opening, sorting and finding run through the real windows and
// their lazy models, offscreen.
#include "bench/support/agentdbfill.h"
#include "bench/support/settingsfolder.h"
#include "bench/support/temporaryhome.h"
#include "bench/support/timesreporter.h"
#include "history/agentdb.h"
#include "history/directorybook.h"
#include "history/historylist.h"
#include "history/rowidtablemodel.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/formhistorique.h"
#include "foundation/agentidentity.h"
#include "foundation/customersheet.h"
#include "foundation/durations.h"
#include "foundation/logs.h"
#include "foundation/mainwindowpeers.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "foundation/userquestions.h"
#include "history/agentdbwindows.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace dalvora;

// Times the directory and history windows against one shared agent folder, which the first
// benchmark to ask for it builds and fills outside its timed loop. Each window benchmark then
// makes its own book or list over that folder's database and drives a real window, reading the
// model after each action so that lazy work is included. One benchmark runs the same kind of find
// straight on the SQLite file, and main divides three directory times by it. The edits of
// BM_DirectoryWrites stay in the shared database for whatever runs after it.
constexpr int kDirectoryRows = 100'000;
constexpr int kHistoryRows = 1'000'000;

struct NoDialler final : foundation::Dialler {
    void ComposerNumero(const QString&) override {}
};
struct NoLauncher final : foundation::ProgramLauncher {
    bool startDetached(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }
};
struct NoCard final : history::CustomerCardPeers {
    qint16 AppliInformatique() const override { return 0; }
    void EnvoyerViewDataCTI(const QString&, const QString&, const QString&) override {}
};
// Questions are answered no at once, so a timed loop cannot stop to wait for a person.
struct NoQuestions final : foundation::UserQuestions {
    void errorMessage(const platform::WaitSite&, const QString&, const QString&) override {}
    void message(const platform::WaitSite&, const QString&, const QString&) override {}
    bool yesNoQuestion(const platform::WaitSite&, const QString&, const QString&) override { return false; }
};
struct NoWindows final : history::AgentDbWindows {
    void openDirectory() override {}
    void newDirectoryCard(const QString&) override {}
    void openHistory() override {}
    void openFiltering() override {}
    void warnLargeHistory() override {}
};

// One agent's folder with its large database, filled once for every benchmark.
struct Agent : bench::SettingsFolder {
    foundation::Texts texts{logs, settings};
    foundation::Durations durations;
    // Members are built in the order they are declared, so durations must stay above db, which is
    // built from it.
    history::AgentDb db{settings, identity, logs, durations};
    NoDialler dialler;
    NoLauncher launcher;
    NoCard card;
    NoQuestions questions;
    NoWindows windows;

    // The order matters: the "file" folder and the identity 2001 come before InitBaseDonnees(),
    // and the fills come last because plain INSERTs need their tables to exist. The 2001 in the
    // file name below must match the identity.
    Agent()
    {
        QDir(dir.path()).mkpath(QStringLiteral("file"));
        identity.setNameBv(QStringLiteral("2001"));
        db.InitBaseDonnees();
        const QString file = QDir(dir.path()).filePath(QStringLiteral("file/Vyl2001.db"));
        bench::fillAgentDb(
            file, QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"),
            kDirectoryRows, [](QSqlQuery& q, int i) {
                // 7919 shares no factor with 100,000, so each company number from 0 to 99,999 is
                // used exactly once, but out of insertion order: i = 1 gives "Societe 007919" and
                // i = 13 gives "Societe 002947". Sorting by company therefore has real work to do.
                // The six-digit padding makes text order the same as number order.
                q.addBindValue(QStringLiteral("Societe %1").arg((i * 7919) % kDirectoryRows, 6, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("Nom%1").arg(i));
                q.addBindValue(QStringLiteral("Prenom"));
                // Padding to eight digits gives ten-character numbers: i = 42 becomes 0600000042.
                q.addBindValue(QStringLiteral("06%1").arg(i, 8, 10, QLatin1Char('0')));
                q.addBindValue(QStringLiteral("01%1").arg(i, 8, 10, QLatin1Char('0')));
                // The sixth placeholder still needs a value, so Tel3 is bound as null.
                q.addBindValue(QVariant());
            });
        // Rows are 30 seconds apart, so 1,000,000 of them reach back 30,000,000 seconds, about 347
        // days. The last one falls 30 seconds before the fill, which gives the current day some
        // rows to show.
        const QDateTime start = QDateTime::currentDateTime().addSecs(-qint64(kHistoryRows) * 30);
        bench::fillAgentDb(file,
                           QStringLiteral("INSERT INTO Historique (DateHisto, Tel, TypeCall, Identification, Ref, Tps, AffTps) "
                                          "VALUES (?, ?, 'IN', 'Durand', 0, '12', '12 s')"),
                           kHistoryRows, [&start](QSqlQuery& q, int i) {
                               q.addBindValue(start.addSecs(qint64(i) * 30).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                               // The first 100,000 history rows carry the same numbers as Tel1 of
                               // the contacts with the same i.
                               q.addBindValue(QStringLiteral("06%1").arg(i % 1000000, 8, 10, QLatin1Char('0')));
                           });
    }
};

// The static is built on the first call and kept until the program exits. Callers take it before
// their timed loop, so the long fill is never measured, and a run whose filter leaves out these
// benchmarks does not pay for it.
Agent& agent()
{
    static Agent a;
    return a;
}

// One book serves all passes, while the window is built and destroyed in each, so both ends of its
// life are timed. The book is shut down while the window still exists.
void BM_DirectoryOpen(benchmark::State& state)
{
    Agent& a = agent();
    history::DirectoryBook book(a.db, a.settings, a.logs, a.dialler, a.texts.order());
    for (auto _ : state) {
        history::FormAnnuaireVYL window(book, a.texts, a.questions);
        benchmark::DoNotOptimize(window.SpreadAnnuaire()->model()->rowCount());
        book.shutDown();
    }
}
BENCHMARK(BM_DirectoryOpen)->Unit(benchmark::kMillisecond);

// The window is opened once, outside the timing. Passes go round Societe, Nom and Tel1, so two
// passes in a row never click the same header, and the first cell is read after each click to make
// the model produce a row in the new order.
void BM_DirectorySortByHeader(benchmark::State& state)
{
    Agent& a = agent();
    history::DirectoryBook book(a.db, a.settings, a.logs, a.dialler, a.texts.order());
    history::FormAnnuaireVYL window(book, a.texts, a.questions);
    int column = 0;
    const int columns[] = {history::DirectoryBook::kSociete, history::DirectoryBook::kNom, history::DirectoryBook::kTel1};
    for (auto _ : state) {
        book.clickHeader(columns[column++ % 3]);
        benchmark::DoNotOptimize(book.model()->content(0, 0));
    }
}
BENCHMARK(BM_DirectorySortByHeader)->Unit(benchmark::kMillisecond);

// The rows of a match the grid shows at the top of its design size.
constexpr int kShownRows = 12;

// Gives "Societe 099000" for i = 0 up to "Societe 099998" for i = 998, then starts again at 999.
// The fill creates each of these names, and they stand in the last thousand of the company order.
QString deepCompany(int i)
{
    return QStringLiteral("Societe 09%1").arg(9000 + i % 999, 4, 10, QLatin1Char('0'));
}

// A match near the end of the sorted grid, found from the window's find box, then the rows it
// shows read as the grid reads them.
void BM_DirectoryFindDeep(benchmark::State& state)
{
    Agent& a = agent();
    history::DirectoryBook book(a.db, a.settings, a.logs, a.dialler, a.texts.order());
    history::FormAnnuaireVYL window(book, a.texts, a.questions);
    QTableView* grid = window.SpreadAnnuaire();
    int i = 0;
    for (auto _ : state) {
        window.StrFind()->setText(deepCompany(i++));
        window.CdeFind_Click();
        // The find's result is taken from the grid's current cell, whose row becomes the top of
        // the rows read below.
        const int top = grid->currentIndex().row();
        for (int r = top; r < top + kShownRows; ++r)
            for (int c = 0; c < history::DirectoryBook::kColumns; ++c)
                benchmark::DoNotOptimize(grid->model()->data(grid->model()->index(r, c)));
    }
}
BENCHMARK(BM_DirectoryFindDeep)->Unit(benchmark::kMillisecond);

// The reference: the engine's own ordered find on one open connection, prepared once: the
// first company with that beginning, its place in the order, and the rows shown from it.
void BM_FindQueriesOnOpenConnection(benchmark::State& state)
{
    Agent& a = agent();
    const QString name = QStringLiteral("bench-find-reference");
    {
        // The connection and its queries live in this inner block because Qt requires them to be
        // gone before removeDatabase() is called with their name.
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(QDir(a.dir.path()).filePath(QStringLiteral("file/Vyl2001.db")));
        c.open();
        QSqlQuery match(c);
        match.setForwardOnly(true);
        // The two bounds select the companies that begin with the text, as a range in the same
        // NOCASE order as the sort. The rowid settles ties, so the first match is always the same
        // one.
        match.prepare(QStringLiteral("SELECT Societe, rowid FROM Annuaire WHERE Societe COLLATE NOCASE >= ? "
                                     "AND Societe COLLATE NOCASE < ? ORDER BY Societe COLLATE NOCASE, rowid LIMIT 1"));
        QSqlQuery place(c);
        place.setForwardOnly(true);
        // The three counts add up to the zero-based row of the match: null companies, which SQLite
        // sorts first, then smaller companies, then equal companies with a smaller rowid. On the
        // freshly filled table "Societe 099000" gives 0 + 99,000 + 0.
        place.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM Annuaire WHERE Societe IS NULL) "
                                     "+ (SELECT COUNT(*) FROM Annuaire WHERE Societe COLLATE NOCASE < ?) "
                                     "+ (SELECT COUNT(*) FROM Annuaire WHERE Societe COLLATE NOCASE = ? AND rowid < ?)"));
        QSqlQuery shown(c);
        shown.setForwardOnly(true);
        // Starts at the match itself: among rows with the same company, those with a smaller rowid
        // are left out.
        shown.prepare(QStringLiteral("SELECT Societe, Nom, Prenom, Tel1, Tel2, Tel3, rowid FROM Annuaire "
                                     "WHERE Societe COLLATE NOCASE >= ? AND (Societe COLLATE NOCASE > ? OR rowid >= ?) "
                                     "ORDER BY Societe COLLATE NOCASE, rowid LIMIT ?"));
        // The highest Unicode code point, so that the text followed by it sorts after the text
        // followed by any ordinary character.
        const QString afterAll = QString::fromUcs4(U"\U0010FFFF", 1);
        int i = 0;
        for (auto _ : state) {
            const QString p = deepCompany(i++);
            match.addBindValue(p);
            match.addBindValue(p + afterAll);
            match.exec();
            if (!match.next()) {
                state.SkipWithError("no match");
                break;
            }
            // The key and rowid are copied out before finish() gives up the result; the two
            // queries below are bound from them.
            const QVariant key = match.value(0);
            const QVariant id = match.value(1);
            match.finish();
            for (const QVariant& v : {key, key, id})
                place.addBindValue(v);
            place.exec();
            place.next();
            benchmark::DoNotOptimize(place.value(0).toInt());
            place.finish();
            // Bound in the order of the placeholders: the company twice, the rowid, then the row
            // limit.
            for (const QVariant& v : {key, key, id, QVariant(kShownRows)})
                shown.addBindValue(v);
            shown.exec();
            while (shown.next())
                for (int k = 0; k < 7; ++k)
                    benchmark::DoNotOptimize(shown.value(k));
            shown.finish();
        }
    }
    QSqlDatabase::removeDatabase(name);
}
BENCHMARK(BM_FindQueriesOnOpenConnection)->Unit(benchmark::kMillisecond);

// The agent's own writes through the grid sorted by company: a company edited, so that its
// row moves, then a contact added and deleted, each shown in the window.
void BM_DirectoryWrites(benchmark::State& state)
{
    Agent& a = agent();
    history::DirectoryBook book(a.db, a.settings, a.logs, a.dialler, a.texts.order());
    history::FormAnnuaireVYL window(book, a.texts, a.questions);
    history::RowidTableModel* model = book.model();
    const int column = history::DirectoryBook::kSociete;
    int i = 0;
    for (auto _ : state) {
        // The index is a place in the current order, not a contact's number. On the freshly filled
        // table, pass 1 takes row 7,919, "Societe 007919", and renames it "Societe 004729", so it
        // moves up about 3,190 places.
        const QModelIndex cell = model->index((i * 7919) % kDirectoryRows, column);
        model->setData(cell, QStringLiteral("Societe %1").arg((i * 104729) % kDirectoryRows, 6, 10, QLatin1Char('0')));
        book.addContact({deepCompany(i), QStringLiteral("Nouveau"), {}, QStringLiteral("0600000000"), {}, {}});
        const std::optional<int> added = book.find(column, deepCompany(i));
        if (!added) {
            state.SkipWithError("the added contact is not found");
            break;
        }
        // One contact is added and one row deleted per pass, so the table keeps its size and the
        // row computed above stays in range.
        book.deleteRows({*added});
        ++i;
    }
}
BENCHMARK(BM_DirectoryWrites)->Unit(benchmark::kMillisecond);

void BM_HistoryOpen(benchmark::State& state)
{
    Agent& a = agent();
    history::HistoryList list({a.db, a.settings, a.logs, a.texts, a.questions, a.dialler, a.launcher, a.card});
    for (auto _ : state) {
        history::FormHistorique window(list, a.texts, a.windows, {}, {});
        benchmark::DoNotOptimize(window.SpreadHisto()->model()->rowCount());
        list.shutDown();
    }
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

// The window is opened before the loop, so a pass is one click and one row count. At 30 seconds
// apart, a full day holds 2,880 of the million rows.
void BM_HistoryTodayAndAll(benchmark::State& state)
{
    Agent& a = agent();
    history::HistoryList list({a.db, a.settings, a.logs, a.texts, a.questions, a.dialler, a.launcher, a.card});
    history::FormHistorique window(list, a.texts, a.windows, {}, {});
    for (auto _ : state) {
        window.CdeAujourdhui_Click();
        benchmark::DoNotOptimize(window.SpreadHisto()->model()->rowCount());
    }
}
BENCHMARK(BM_HistoryTodayAndAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench::TemporaryHome home;
    // QApplication reads this variable when it is built, so it must be set before. A value already
    // given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    const std::pair<const char*, const char*> againstReference[] = {
        {"BM_DirectoryFindDeep", "directory find near the end"},
        {"BM_DirectorySortByHeader", "directory sort by a header"},
        {"BM_DirectoryWrites", "directory edit, addition and deletion"},
    };
    // A benchmark left out by the command line's filter has no time to compare, and a ratio
    // without a value prints nothing. A printed 3.00 means three times the reference.
    for (const auto& [benchmarkName, what] : againstReference)
        if (const auto r = times.ratio(benchmarkName, "BM_FindQueriesOnOpenConnection"))
            std::printf("%s / the engine's ordered find on an open connection = %.2f\n", what, *r);
    return 0;
}
