// The directory as its window drives it: sorting by header clicks, finding by the longest
// matching beginning, adding, editing, deleting and dialling contacts, and its settings.
#include "windowlogicfixture.h"

#include "history/directorybook.h"
#include "history/historykeys.h"

namespace dalvora::test {
namespace {

using history::DirectoryBook;

class DirectoryBookTest : public WindowLogicFixture {
protected:
    DirectoryBookTest() : book(db, settings, logs, dialler) {}

    void contacts(const QList<QStringList>& list)
    {
        RawDb raw(localDbPath());
        for (const QStringList& c : list)
            raw.exec(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"),
                     {c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5)});
    }
    // The grid's column as shown, top to bottom.
    QStringList column(int c)
    {
        QStringList out;
        history::RowidTableModel* m = book.model();
        m->fetchUntil(INT_MAX - 1);
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->content(r, c);
        return out;
    }

    DirectoryBook book;
};

TEST_F(DirectoryBookTest, MissingFileIsCreatedAndTheGridIsEmpty)
{
    QFile::remove(localDbPath());
    ASSERT_TRUE(book.openUp());
    EXPECT_TRUE(QFileInfo::exists(localDbPath()));
    EXPECT_EQ(book.model()->rowCount(), 0);
    EXPECT_TRUE(traceLog().contains(" VYL 7 CheminReseau : "));
    EXPECT_TRUE(traceLog().contains(" VYL 8 CheminReseau : "));
}

TEST_F(DirectoryBookTest, NetworkFileMissingAndNotCreatableOpensEmpty)
{
    setPath(folder.filePath(QStringLiteral("absent/share")));
    EXPECT_FALSE(book.openUp());
    EXPECT_EQ(book.model(), nullptr);
}

TEST_F(DirectoryBookTest, HeaderClicksAlternateTheSharedDirection)
{
    contacts({{"beta"}, {"Alpha"}, {"gamma"}, {"Delta"}});
    ASSERT_TRUE(book.openUp());
    // The load sorts ascending by company, case ignored.
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
    book.clickHeader(DirectoryBook::kSociete);
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"gamma", "Delta", "beta", "Alpha"}));
    // One direction for all columns: after a descending sort the next column goes ascending.
    book.clickHeader(DirectoryBook::kNom);
    EXPECT_TRUE(book.sortAscending());
    book.clickHeader(DirectoryBook::kButton1);
    EXPECT_EQ(book.sortColumn(), DirectoryBook::kNom);
}

TEST_F(DirectoryBookTest, FindTakesTheLongestMatchingBeginning)
{
    contacts({{"Martin"}, {"marchand"}, {"Dupont"}, {"Marbre"}, {}, {"Mas"}});
    ASSERT_TRUE(book.openUp());
    struct Case {
        QString text;
        std::optional<QString> top;
    };
    const Case cases[] = {
        {"mar", "Marbre"},       // first of the companies starting "mar", case ignored
        {"MARZ", "Marbre"},      // no "marz": the longest matching beginning is "mar"
        {"mart  ", "Martin"},    // trailing blanks ignored
        {"dupond", "Dupont"},
        {"x", std::nullopt},     // not even the first character: nothing moves
        {"' OR 1=1 --", std::nullopt},
        {"%", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<int> row = book.find(DirectoryBook::kSociete, c.text);
        ASSERT_EQ(row.has_value(), c.top.has_value()) << qPrintable(c.text);
        if (row) {
            EXPECT_EQ(book.model()->content(*row, DirectoryBook::kSociete), *c.top) << qPrintable(c.text);
        }
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 6);
}

TEST_F(DirectoryBookTest, FindSortsAscendingByTheColumnFirst)
{
    contacts({{"A", "", "", "0611"}, {"B", "", "", "0499"}, {"C", "", "", "0612"}});
    ASSERT_TRUE(book.openUp());
    book.clickHeader(DirectoryBook::kSociete); // descending
    const std::optional<int> row = book.find(DirectoryBook::kTel1, QStringLiteral("0612"));
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, 2);
    EXPECT_TRUE(book.sortAscending());
    EXPECT_EQ(book.sortColumn(), DirectoryBook::kTel1);
    EXPECT_EQ(column(DirectoryBook::kTel1), (QStringList{"0499", "0611", "0612"}));
}

TEST_F(DirectoryBookTest, AContactNeedsACompanyANameOrAFirstName)
{
    ASSERT_TRUE(book.openUp());
    EXPECT_FALSE(book.addContact({"  ", "", " ", "0612345678", "", ""}));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Annuaire")).isEmpty());
    const QString longName(1000, QLatin1Char('n'));
    EXPECT_TRUE(book.addContact({"", longName, "", "+33 1.23-45 ab", "", "*31#"}));
    const auto all = rows(QStringLiteral("SELECT Nom, Tel1, Tel2, Tel3 FROM Annuaire"));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0]["Nom"].toString(), longName);
    EXPECT_EQ(all[0]["Tel1"].toString(), QStringLiteral("+3312345"));
    EXPECT_TRUE(all[0]["Tel2"].isNull());
    EXPECT_EQ(all[0]["Tel3"].toString(), QStringLiteral("*31#"));
    EXPECT_EQ(book.model()->rowCount(), 1);
}

TEST_F(DirectoryBookTest, AnEditChangesOnlyThatRowEvenAmongDuplicates)
{
    contacts({{"Same", "Twin", "", "0611"}, {"Same", "Twin", "", "0611"}});
    ASSERT_TRUE(book.openUp());
    history::RowidTableModel* m = book.model();
    const qint64 edited = m->rowid(0);
    ASSERT_TRUE(m->setData(m->index(0, DirectoryBook::kTel1), QStringLiteral("+44 (0) 20.71")));
    const auto all = rows(QStringLiteral("SELECT rowid, Tel1 FROM Annuaire ORDER BY rowid"));
    for (const QVariantMap& r : all)
        EXPECT_EQ(r["Tel1"].toString(), r["rowid"].toLongLong() == edited ? QStringLiteral("+4402071") : QStringLiteral("0611"));
    EXPECT_FALSE(m->setData(m->index(0, DirectoryBook::kButton1), QStringLiteral("x")));
}

TEST_F(DirectoryBookTest, DeletingRowsDeletesThoseRecordsOnly)
{
    contacts({{"A"}, {"B"}, {"B"}, {"C"}});
    ASSERT_TRUE(book.openUp());
    EXPECT_TRUE(book.deleteRows({1, 3}));
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"A", "B"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 2);
}

TEST_F(DirectoryBookTest, AReadOnlyFileRefusesEditsAndKeepsItsRows)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes read-only files";
    contacts({{"Kept", "", "", "0611"}});
    makeReadOnly();
    ASSERT_TRUE(book.openUp());
    history::RowidTableModel* m = book.model();
    EXPECT_FALSE(m->setData(m->index(0, DirectoryBook::kSociete), QStringLiteral("Changed")));
    EXPECT_FALSE(book.addContact({"New", "", "", "", "", ""}));
    EXPECT_FALSE(book.deleteRows({0}));
    EXPECT_EQ(column(DirectoryBook::kSociete), QStringList{"Kept"});
    EXPECT_TRUE(errorLog().contains("FormAnnuaireVYL"));
}

TEST_F(DirectoryBookTest, ALockedFileRefusesEditsAndKeepsItsRows)
{
    contacts({{"Kept", "", "", "0611"}});
    ASSERT_TRUE(book.openUp());
    RawDb other(localDbPath());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    history::RowidTableModel* m = book.model();
    EXPECT_FALSE(m->setData(m->index(0, DirectoryBook::kSociete), QStringLiteral("Changed")));
    EXPECT_FALSE(book.deleteRows({0}));
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(column(DirectoryBook::kSociete), QStringList{"Kept"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Societe FROM Annuaire")).size(), 1);
    EXPECT_TRUE(errorLog().contains("FormAnnuaireVYL"));
}

TEST_F(DirectoryBookTest, DiallingCleansTheNumber)
{
    contacts({{"A", "", "", "+33 1 23 45 67 89", "  ", "06.12.34"}});
    ASSERT_TRUE(book.openUp());
    EXPECT_TRUE(book.dial(0, DirectoryBook::kTel1));
    EXPECT_FALSE(book.dial(0, DirectoryBook::kTel2));
    EXPECT_TRUE(book.dial(0, DirectoryBook::kTel3));
    EXPECT_FALSE(book.dialNumber(QStringLiteral("abc")));
    EXPECT_EQ(dialler.dialled, (QStringList{"+33123456789", "061234"}));
    EXPECT_EQ(book.numberList(0), (QStringList{"+33 1 23 45 67 89", "", "06.12.34"}));
}

TEST_F(DirectoryBookTest, OptionsAndPlaceAreStored)
{
    book.setCreateFicheAuto(true);
    EXPECT_EQ(settings.LireParam(history::keys::kSectionRepertoire, history::keys::kCreateFicheAuto), "Oui");
    EXPECT_TRUE(book.createFicheAuto());
    book.setCreateFicheAuto(false);
    EXPECT_EQ(settings.LireParam(history::keys::kSectionRepertoire, history::keys::kCreateFicheAuto), "Non");
    book.setAddAutoAnnuaire(true);
    EXPECT_EQ(settings.LireParam(foundation::sections::kVyl, history::keys::kAddAutoAnnuaire), "Oui");
    book.savePosition(QRect(-30, 450, 9000, 5000));
    EXPECT_EQ(settings.LireParam(history::keys::kSectionRepertoire, history::keys::kLeft), "-30");
    EXPECT_EQ(book.savedPosition(), QRect(0, 450, 9000, 5000));
}

} // namespace
} // namespace dalvora::test
