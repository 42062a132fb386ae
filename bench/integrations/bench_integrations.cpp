// The caller-name lookups of the CRM link at their sizes: a number searched among 10,000
// vCard contacts in several address books, and a number looked up through ODBC in a GoldMine
// table of 100,000 rows (connection opened and closed per lookup, as for each call).
#include "bench/support/settingsfolder.h"
#include "bench/support/benchmarkmain.h"
#include "foundation/agentidentity.h"
#include "foundation/customersheet.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "foundation/startup.h"
#include "integrations/contactfolders.h"
#include "integrations/contactsvcard.h"
#include "integrations/crmkeys.h"
#include "integrations/crmtrace.h"
#include "integrations/odbccontacts.h"
#include "platform/dataprotection.h"
#include "platform/registrystore.h"
#include "tests/support/odbcsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

using namespace dalvora;

// Times finding a caller's name from a phone number, in vCard folders and through ODBC. Each
// benchmark builds its own Station, so it starts from a fresh folder, then writes its data and the
// settings that lead to it before the lookup object is used. Stored and searched numbers both come
// from number(), so a hit and a miss differ only in the index asked for.
constexpr int kContacts = 10'000;
constexpr int kBooks = 10;
constexpr int kRows = 100'000;

// Ten characters for any i below 100,000,000: 42 gives 0100000042. Station sets the local number
// length to the same ten.
QString number(int i)
{
    return QStringLiteral("01%1").arg(i, 8, 10, QLatin1Char('0'));
}

class NoLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString&, const QStringList&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }
};

// Reports both traces as off and drops any text it is given, so tracing adds next to nothing to a
// lookup.
class NoKit final : public integrations::TraceCrm {
public:
    bool KitOuvert() const override { return false; }
    bool TraceGoldmine() const override { return false; }
    void TraceKitEntree(const QString&) override {}
    void TraceVYLInfo(const QString&) override {}
};

struct Station : bench::SettingsFolder {
    foundation::StartupState start;
    NoLauncher launcher;
    NoKit kit;

    Station()
    {
        QDir(dir.path()).mkpath(QStringLiteral("file"));
        start.LenNumeroLocal = 10;
        start.PrefixeCountry = QStringLiteral("33");
    }

    // kContacts cards spread over kBooks address books, each with its business number.
    void writeBooks()
    {
        const QString root = dir.filePath(QStringLiteral("contacts"));
        // Card i goes to book i % 10, so each book holds 1,000 cards and card 9,999 lies in book9.
        // mkpath() also succeeds on a folder that exists, so it can run for every card.
        for (int i = 0; i < kContacts; ++i) {
            const QString book = root + QStringLiteral("/book%1").arg(i % kBooks);
            QDir().mkpath(book);
            QFile f(book + QStringLiteral("/c%1.vcf").arg(i));
            if (f.open(QIODevice::WriteOnly))
                f.write(integrations::writeVCard(QString::number(i), number(i)));
        }
        // Points the settings at the books just written, so writeBooks() has to run before
        // OpenContactOutlook().
        settings.EcrireParam(integrations::crmkeys::kSectionOutlook, integrations::crmkeys::kDossierContacts, root);
    }
};

// The books are written and opened once, before the loop, so only the search is timed. If they do
// not open, SkipWithError() keeps the loop from running.
void BM_ContactLookup(benchmark::State& state)
{
    Station s;
    s.writeBooks();
    integrations::VCardContactFolders contacts({s.settings, s.logs, s.start, s.launcher});
    if (!contacts.OpenContactOutlook())
        state.SkipWithError("no address books");
    // The argument 1 searches the last card's number, 0100009999; 0 searches 0100010001, which has
    // the same shape but is on no card.
    const bool hit = state.range(0) != 0;
    // The last contact lies in the last book: every book is searched before it.
    const QString searched = hit ? number(kContacts - 1) : number(kContacts + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(contacts.FindOutlookTel(searched));
}
BENCHMARK(BM_ContactLookup)->Arg(1)->Arg(0)->ArgNames({"hit"})->Unit(benchmark::kMicrosecond);

// A new object in each pass keeps nothing from the pass before, so every opening starts from the
// files; its destruction is timed too.
void BM_ContactBooksOpened(benchmark::State& state)
{
    Station s;
    s.writeBooks();
    for (auto _ : state) {
        integrations::VCardContactFolders contacts({s.settings, s.logs, s.start, s.launcher});
        benchmark::DoNotOptimize(contacts.OpenContactOutlook());
    }
}
BENCHMARK(BM_ContactBooksOpened)->Unit(benchmark::kMillisecond);

void BM_OdbcLookupByPhone(benchmark::State& state)
{
    Station s;
    test::OdbcSource odbc;
    // One transaction around the 100,000 inserts; without it each insert would be committed on its
    // own.
    odbc.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < kRows; ++i)
        odbc.exec(QStringLiteral("INSERT INTO contact1 VALUES (?, ?, ?, ?)"),
                  {QString::number(i), QStringLiteral("Company %1").arg(i), QStringLiteral("Contact %1").arg(i),
                   number(i)});
    odbc.exec(QStringLiteral("COMMIT"));
    // Made after the load, so the index is built once instead of being updated by every insert.
    // Without it each lookup by phone1 would read the whole table.
    odbc.exec(QStringLiteral("CREATE INDEX contact1_phone1 ON contact1 (phone1)"));
    using namespace integrations::odbckeys;
    const QString client = s.settings.clientIniFile();
    s.settings.EcrireIni(kSection, kTable, odbc.databasePath(), client);
    s.settings.EcrireIni(kSection, kDns, test::OdbcSource::kDsn, client);
    // The %1 is stored as it stands, as the place for the searched number. The three field names
    // written next must match the columns selected here.
    s.settings.EcrireIni(kSection, kReqSql,
                         QStringLiteral("SELECT accountno, company, contact FROM contact1 WHERE phone1 = '%1'"), client);
    s.settings.EcrireIni(kSection, kFieldCompany, QStringLiteral("company"), client);
    s.settings.EcrireIni(kSection, kFieldContact, QStringLiteral("contact"), client);
    s.settings.EcrireIni(kSection, kFieldAccountNo, QStringLiteral("accountno"), client);
    integrations::OdbcContacts lookups(s.settings, s.logs, s.kit);
    const QString searched = state.range(0) != 0 ? number(kRows - 1) : number(kRows + 1);
    // Both names start empty in each pass, so nothing found earlier carries over.
    for (auto _ : state) {
        QString company;
        QString contact;
        benchmark::DoNotOptimize(lookups.RechercheTelODBC(searched, company, contact, QString()));
    }
}
BENCHMARK(BM_OdbcLookupByPhone)->Arg(1)->Arg(0)->ArgNames({"hit"})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv);
}
