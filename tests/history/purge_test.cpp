// The purge of the history by today, by a number of days or whole.
#include "windowlogicfixture.h"

#include "history/historypurge.h"

#include <QLocale>

namespace dalvora::test {
namespace {

using history::HistoryPurge;
using Choice = HistoryPurge::Choice;
using Resultat = HistoryPurge::Resultat;

// Each test starts from the same seven calls around a fixed day, so the limits do not depend on
// the date of the run.
class PurgeTest : public WindowLogicFixture {
protected:
    PurgeTest() : purge(db, logs)
    {
        // Two calls of today, two at the edges of the 14th, one at midnight on the 7th, one a
        // second earlier and one far older.
        for (const char* d : {"2026-12-15 00:00:00", "2026-12-15 18:00:00", "2026-12-14 23:59:59", "2026-12-14 00:00:00",
                              "2026-12-07 00:00:00", "2026-12-06 23:59:59", "2025-01-01 08:00:00"})
            insert(QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall) VALUES (?, 'IN')"), {QString::fromLatin1(d)});
    }
    // Newest first, so the rows a purge keeps are the beginning of this list.
    QStringList dates()
    {
        QStringList out;
        for (const QVariantMap& r : rows(QStringLiteral("SELECT DateHisto FROM Historique ORDER BY DateHisto DESC")))
            out << r["DateHisto"].toString().left(10) + r["DateHisto"].toString().mid(10);
        return out;
    }

    HistoryPurge purge;
    const QDate today{2026, 12, 15};
};

TEST_F(PurgeTest, ByTodayByDaysOrWhole)
{
    struct Case {
        Choice choice;
        const char* days;
        Resultat result;
        int kept;
    };
    // The limit is midnight of today less the days: 8 gives 7 December 00:00, which keeps five
    // rows and drops the one a second earlier. 8.9 counts as 8. Refused input deletes nothing, and
    // the days are not read for the whole purge.
    const Case cases[] = {
        {Choice::Today, "", Resultat::Done, 2},
        {Choice::SinceDays, "0", Resultat::Done, 2},
        {Choice::SinceDays, "1", Resultat::Done, 4},
        {Choice::SinceDays, "8", Resultat::Done, 5},
        {Choice::SinceDays, "8.9", Resultat::Done, 5},
        {Choice::SinceDays, "-1", Resultat::InvalidDays, 7},
        {Choice::SinceDays, "huit", Resultat::InvalidDays, 7},
        {Choice::SinceDays, "", Resultat::InvalidDays, 7},
        {Choice::SinceDays, "1'; DROP TABLE Historique; --", Resultat::InvalidDays, 7},
        {Choice::All, "x", Resultat::Done, 0},
    };
    for (const Case& c : cases) {
        const QStringList before = dates();
        EXPECT_EQ(purge.purgeRows(c.choice, QString::fromLatin1(c.days), today), c.result) << c.days;
        EXPECT_EQ(dates().size(), c.kept) << c.days;
        EXPECT_EQ(dates(), before.mid(0, c.kept)) << c.days;
        // Back to the seven rows for the next case.
        insert(QStringLiteral("DELETE FROM Historique"));
        for (const QString& d : before)
            insert(QStringLiteral("INSERT INTO Historique (DateHisto, TypeCall) VALUES (?, 'IN')"), {d});
    }
    EXPECT_TRUE(traceLog().contains(" VYL 18 CheminReseau : "));
    // A fraction in the user's own form.
    EXPECT_EQ(purge.purgeRows(Choice::SinceDays, QStringLiteral(" 8") + QLocale().decimalPoint() + QStringLiteral("9"), today),
              Resultat::Done);
    EXPECT_EQ(dates().size(), 5);
}

TEST_F(PurgeTest, AFileThatCannotBeReachedOrWrittenKeepsItsRows)
{
    {
        RawDb other(localDbPath());
        // The exclusive lock of a second connection makes the deletion fail. It is rolled back
        // before the rows are counted, since it would keep readers out too.
        other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        EXPECT_EQ(purge.purgeRows(Choice::All, {}, today), Resultat::DeletionFailed);
        other.exec(QStringLiteral("ROLLBACK"));
    }
    EXPECT_EQ(dates().size(), 7);
    EXPECT_TRUE(errorLog().contains("FormDelHistorique"));
    // A missing file has its own result, apart from a failed deletion, and is not created by the
    // attempt.
    QFile::remove(localDbPath());
    EXPECT_EQ(purge.purgeRows(Choice::All, {}, today), Resultat::DatabaseUnavailable);
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));
}

} // namespace
} // namespace dalvora::test
