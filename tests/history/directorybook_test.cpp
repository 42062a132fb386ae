// The directory as its window drives it: sorting by header clicks, finding by the longest
// matching beginning, adding, editing, deleting and dialling contacts, and its settings.
#include "windowlogicfixture.h"

#include "foundation/textorder.h"
#include "history/directorybook.h"
#include "tests/support/storedsections.h"

#include <algorithm>
#include <functional>

namespace dalvora::test {
namespace {
// Drives DirectoryBook as the directory window does, over a real database file. Tests usually
// insert contacts through a raw connection, call openUp, which loads and sorts the grid, then
// click headers, find, edit, delete or dial, and compare the grid with the file. Two slower
// references give the expected answers: tableOrder sorts the file's rows in memory, and
// walkedMatch searches the shown cells one by one. The sort column and direction persist between
// calls, so a check depends on the clicks and finds made before it.
const QString kRepertoire = QStringLiteral("SOFTWARE\\Velmor\\VYL\\Repertoire");

using history::DirectoryBook;

class DirectoryBookTest : public WindowLogicFixture {
protected:
    // The fixture supplies the database, settings, logs and dialler; the text order is this
    // class's own.
    DirectoryBookTest() : book(db, settings, logs, dialler, order) {}

    // Writes around the book, so the values reach the file without the cleaning that addContact
    // does. Fields missing at the end of a list are passed as null strings, which sort apart from
    // empty ones. Call it before openUp for the grid to show the rows.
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
        // The model reads its rows in blocks; this asks for more than a test holds, so the loop
        // below sees the whole grid.
        m->fetchUntil(INT_MAX - 1);
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->content(r, c);
        return out;
    }

    // The rowids of the table in the grid's present order, as the file holds them: nulls
    // first, then the language's order, then rowid; all turned round descending.
    QList<qint64> tableOrder(const char* field)
    {
        // The field name is put into the text because SQL cannot bind a column name as a
        // parameter.
        QList<QVariantMap> table = rows(QStringLiteral("SELECT rowid, %1 AS f FROM Annuaire").arg(QLatin1String(field)));
        std::sort(table.begin(), table.end(), [&](const QVariantMap& a, const QVariantMap& b) {
            // An empty text is not null and so comes after the nulls. Two nulls compare as equal
            // texts and fall through to the rowid.
            if (a["f"].isNull() != b["f"].isNull())
                return a["f"].isNull();
            if (const int c = order.compare(a["f"].toString(), b["f"].toString()); c != 0)
                return c < 0;
            return a["rowid"].toLongLong() < b["rowid"].toLongLong();
        });
        // Reversing the whole list also turns the ties round: descending, equal cells stand with
        // the highest rowid first.
        if (!book.sortAscending())
            std::reverse(table.begin(), table.end());
        QList<qint64> ids;
        for (const QVariantMap& r : table)
            ids << r["rowid"].toLongLong();
        return ids;
    }
    // Compares by rowid and not by text, so two rows with the same cells cannot be swapped
    // unnoticed.
    QList<qint64> gridOrder()
    {
        history::RowidTableModel* m = book.model();
        m->fetchUntil(INT_MAX - 1);
        QList<qint64> ids;
        for (int r = 0; r < m->rowCount(); ++r)
            ids << m->rowid(r);
        return ids;
    }

    // Has to stay declared before book: members are built in declaration order, and book's
    // constructor is given this one.
    const foundation::TextOrder order;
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
    // The folder above the share does not exist either. After a failed opening there is no model,
    // so a caller has to look at the result before using it.
    EXPECT_FALSE(book.openUp());
    EXPECT_EQ(book.model(), nullptr);
}

TEST_F(DirectoryBookTest, HeaderClicksAlternateTheSharedDirection)
{
    contacts({{"beta"}, {"Alpha"}, {"gamma"}, {"Delta"}});
    ASSERT_TRUE(book.openUp());
    // The load sorts ascending by company, small and capital letters together.
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
    // The load has already sorted by this column, so the first click on it turns the order round.
    book.clickHeader(DirectoryBook::kSociete);
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"gamma", "Delta", "beta", "Alpha"}));
    // One direction for all columns: after a descending sort the next column goes ascending.
    book.clickHeader(DirectoryBook::kNom);
    EXPECT_TRUE(book.sortAscending());
    // A button column cannot be sorted by; the click leaves the sort column as it was.
    book.clickHeader(DirectoryBook::kButton1);
    EXPECT_EQ(book.sortColumn(), DirectoryBook::kNom);
}

TEST_F(DirectoryBookTest, FindTakesTheLongestMatchingBeginning)
{
    // The contact with no fields has a null company. It sorts first but must not be taken as a
    // match.
    contacts({{"Martin"}, {"marchand"}, {"Dupont"}, {"Marbre"}, {}, {"Mas"}});
    ASSERT_TRUE(book.openUp());
    struct Case {
        QString text;
        std::optional<QString> top;
    };
    // "dupond" loses its last letter and then finds "Dupont". The quote and the percent sign are
    // plain text here: as a pattern, "%" would have matched the first company.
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
    // The six contacts are still there after the text that looks like SQL.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 6);
}

TEST_F(DirectoryBookTest, FindSortsAscendingByTheColumnFirst)
{
    contacts({{"A", "", "", "0611"}, {"B", "", "", "0499"}, {"C", "", "", "0612"}});
    ASSERT_TRUE(book.openUp());
    // Leaves the grid descending by company, so the find has to change both column and direction.
    // Row 2 is right only in the order 0499, 0611, 0612.
    book.clickHeader(DirectoryBook::kSociete); // descending
    const std::optional<int> row = book.find(DirectoryBook::kTel1, QStringLiteral("0612"));
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, 2);
    EXPECT_TRUE(book.sortAscending());
    EXPECT_EQ(book.sortColumn(), DirectoryBook::kTel1);
    EXPECT_EQ(column(DirectoryBook::kTel1), (QStringList{"0499", "0611", "0612"}));
}

// The find as a walk down the grid: for the longest beginning first, the first row whose cell
// holds text starting with it, case and accents ignored.
std::optional<int> walkedMatch(const QStringList& cells, const QString& text)
{
    // Trailing blanks are dropped from the text, while blanks inside it still count.
    QString s = text;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    // The length is the outer loop, so a longer match far down beats a shorter one near the top.
    // It starts from the untrimmed size, where left() just returns the whole text again: "zoé"
    // followed by two blanks is tried three times as "zoé". An empty or blank text finds nothing.
    for (qsizetype k = text.size(); k >= 1; --k) {
        const QString p = s.left(k);
        if (p.isEmpty())
            continue;
        for (int r = 0; r < cells.size(); ++r)
            if (!cells[r].isEmpty() && foundation::TextOrder::startsWith(cells[r], p))
                return r;
    }
    return std::nullopt;
}

TEST_F(DirectoryBookTest, FindLandsOnTheRowAWalkDownTheGridFinds)
{
    ASSERT_TRUE(book.openUp());
    EXPECT_FALSE(book.find(DirectoryBook::kSociete, QStringLiteral("Martin"))); // an empty directory
    // Entered through addContact, so the numbers are stored cleaned: "+33 6 11 22 33 44" becomes
    // "+33611223344", which is why "+336" can find it.
    const QList<history::Contact> entered = {
        {"Martin", "Paul", "", "06 12 34 56 78", "", ""},
        {"MARTIN", "Paule", "", "0612345679", "", ""},
        {"Martin", "Paul", "", "06 12 34 56 78", "", ""}, // the same contact twice
        {"Éric Dupuis SA", "", "Éric", "01 23 45 67 89", "", ""},
        {"éric Dupont", "Dupont", "éric", "", "", ""},
        {"Eric", "eric", "", "", "", "+33 6 11 22 33 44"},
        {"Ève", "", "Ève", "", "", ""},
        {"Dupont | Fils", "Dupont", "", "0499", "", ""},
        {"", "Solo", "", "", "", ""}, // no company: first in the company order
        {"marchand", "Marchand", "Luc", "0611", "", ""},
        {"Zoé", "Zoé", "", "0999", "", ""},
    };
    for (const history::Contact& c : entered)
        ASSERT_TRUE(book.addContact(c));
    struct Case {
        int column;
        QString text;
        std::optional<QString> cell;
    };
    // Accents are ignored in matching, and the sort decides between the matches: "Éric" lands on
    // "Eric", which stands before the longer names. "MARTINE" shortens to "martin", and "Zz" to
    // "z".
    const Case cases[] = {
        {DirectoryBook::kSociete, "martin", "Martin"},
        {DirectoryBook::kSociete, "MARTINE", "Martin"},
        {DirectoryBook::kSociete, "mar", "marchand"},
        {DirectoryBook::kSociete, "Éric", "Eric"},
        {DirectoryBook::kSociete, "éric d", "éric Dupont"},
        {DirectoryBook::kSociete, "ERIC DUPU", "Éric Dupuis SA"},
        {DirectoryBook::kSociete, "èv", "Ève"},
        {DirectoryBook::kSociete, "ev", "Ève"},
        {DirectoryBook::kSociete, "e", "Eric"},
        {DirectoryBook::kSociete, "Ève", "Ève"},
        {DirectoryBook::kSociete, "Dupont |", "Dupont | Fils"},
        {DirectoryBook::kSociete, "zoé  ", "Zoé"},
        {DirectoryBook::kSociete, "Zz", "Zoé"},
        {DirectoryBook::kSociete, "x", std::nullopt},
        {DirectoryBook::kSociete, "", std::nullopt},
        {DirectoryBook::kSociete, "   ", std::nullopt},
        {DirectoryBook::kNom, "solo", "Solo"},
        {DirectoryBook::kNom, "dupont", "Dupont"},
        {DirectoryBook::kNom, "Paule", "Paule"},
        {DirectoryBook::kNom, "zoe", "Zoé"},
        {DirectoryBook::kPrenom, "éric", "éric"},
        {DirectoryBook::kTel1, "0612345679", "0612345679"},
        {DirectoryBook::kTel1, "06 12", "0611"}, // only "06" matches: the first 06 number
        {DirectoryBook::kTel3, "+336", "+33611223344"},
    };
    for (const Case& c : cases) {
        // The find has to come before the cells are read: it sorts the grid by the column, and the
        // walk must go down that same order.
        const std::optional<int> row = book.find(c.column, c.text);
        const QStringList cells = column(c.column);
        // The walk checks the rule and the written cell checks the walk, so an error common to
        // both searches would still show.
        EXPECT_EQ(row, walkedMatch(cells, c.text)) << qPrintable(c.text);
        ASSERT_EQ(row.has_value(), c.cell.has_value()) << qPrintable(c.text);
        if (row) {
            EXPECT_EQ(book.model()->content(*row, c.column), *c.cell) << qPrintable(c.text);
        }
    }
    // Of the same contact twice, the one entered first.
    const std::optional<int> twin = book.find(DirectoryBook::kSociete, QStringLiteral("Martin"));
    ASSERT_TRUE(twin);
    // Equal names stand in rowid order when ascending, so the earlier of the two entries has the
    // lower rowid.
    EXPECT_EQ(book.model()->rowid(*twin), rows(QStringLiteral("SELECT min(rowid) AS id FROM Annuaire WHERE Societe = 'Martin'"))[0]["id"].toLongLong());
    // Accented letters stand among their base letters, not after "Z": "Zoé" is the last row.
    EXPECT_EQ(book.find(DirectoryBook::kSociete, QStringLiteral("zo")), book.model()->rowCount() - 1);
}

// The sort of the language: accents and case set apart only names otherwise equal, a small
// particle sorts by its letter.
TEST_F(DirectoryBookTest, TheGridSortsNamesAsTheLanguageOrdersThem)
{
    // Holds pairs that differ only in accent or case, and a particle in small letters, which a
    // comparison by character code would put after the capitals.
    contacts({{"Zoé"}, {"Étienne"}, {"de la Tour"}, {"Émilie"}, {"Durand"}, {"emilie"}, {"Yvon"}, {"Ecole"}});
    ASSERT_TRUE(book.openUp());
    const QStringList ascending{"de la Tour", "Durand", "Ecole", "emilie", "Émilie", "Étienne", "Yvon", "Zoé"};
    EXPECT_EQ(column(DirectoryBook::kSociete), ascending);
    book.clickHeader(DirectoryBook::kSociete);
    QStringList descending = ascending;
    // No two names are identical, so descending is the exact reverse and no tie needs settling.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(column(DirectoryBook::kSociete), descending);
    struct Case {
        QString text;
        QString cell;
    };
    // "dz" has no match and shortens to "d", whose first row is "de la Tour". "Émi" lands on
    // "emilie", which sorts just before the accented name.
    const Case cases[] = {
        {"é", "Ecole"}, {"Émi", "emilie"}, {"ETI", "Étienne"}, {"De La", "de la Tour"}, {"zoe", "Zoé"}, {"dz", "de la Tour"},
    };
    for (const Case& c : cases) {
        const std::optional<int> row = book.find(DirectoryBook::kSociete, c.text);
        ASSERT_TRUE(row) << qPrintable(c.text);
        EXPECT_EQ(book.model()->content(*row, DirectoryBook::kSociete), c.cell) << qPrintable(c.text);
    }
}

// Rows read in blocks as the grid scrolls down, up or jumps, in every order, are the rows of
// the table in that order, nulls and equal cells included.
TEST_F(DirectoryBookTest, TheGridShowsTheTableInOrderHoweverItIsScrolled)
{
    QList<QStringList> list;
    // The rows are full of ties: three names share 1100 rows, so a block can begin or end inside a
    // run of some 366 equal cells, where only the rowid keeps the order. Every ninth company and
    // every fifth number is null.
    for (int i = 0; i < 1100; ++i) {
        const QString company = i % 9 == 0 ? QString()
                                : i % 2 ? QStringLiteral("Société %1").arg(i % 40)
                                        : QStringLiteral("SOCIÉTÉ %1").arg(i % 40);
        list << QStringList{company, QStringLiteral("Nom %1").arg(i % 3), QString(),
                            i % 5 ? QStringLiteral("06%1").arg(i % 300, 8, 10, QLatin1Char('0')) : QString()};
    }
    contacts(list);
    ASSERT_TRUE(book.openUp());
    history::RowidTableModel* m = book.model();
    for (const auto& [column, field] : {std::pair{DirectoryBook::kSociete, "Societe"}, std::pair{DirectoryBook::kNom, "Nom"},
                                        std::pair{DirectoryBook::kTel1, "Tel1"}}) {
        for (int side = 0; side < 2; ++side) {
            // At the first turn the load has already sorted by company, so no click is made. A new
            // column needs one click, and the second side always needs one, which gives both
            // directions for each field.
            if (book.sortColumn() != column || side == 1)
                book.clickHeader(column);
            const QString dir = book.sortAscending() ? QStringLiteral("ASC") : QStringLiteral("DESC");
            // Worked out after the click, because tableOrder follows the book's present direction.
            const QList<qint64> expected = tableOrder(field);
            ASSERT_EQ(m->rowCount(), expected.size());
            const int n = m->rowCount();
            // The end is exclusive, so a pass upwards to the first row stops at -1. The field is
            // captured by name because C++17 lambdas cannot capture a structured binding directly.
            // A failed ASSERT leaves this lambda only, not the test.
            const auto read = [&, field = field](int from, int to, int step) {
                for (int r = from; r != to; r += step)
                    ASSERT_EQ(m->rowid(r), expected[r]) << field << " " << qPrintable(dir) << " row " << r;
            };
            // The passes go down, up from the last row, out from the middle both ways, and then by
            // jumps. The refreshes between them make the next pass begin with a new selection; the
            // reads without one go on from what is already loaded.
            read(0, n, 1);
            m->refresh();
            read(n - 1, -1, -1);
            m->refresh();
            read(n / 2, n, 1);
            read(n / 2 - 1, -1, -1);
            m->refresh();
            read(700, 300, -1);
            read(900, 1000, 1);
            read(0, n, 1);
        }
    }
    // Rows deleted elsewhere after the count show empty until the grid is selected again.
    m->refresh();
    RawDb(localDbPath()).exec(QStringLiteral("DELETE FROM Annuaire WHERE rowid > 600"));
    // The count is still the old one, so the loop also asks for rows the file no longer has. Going
    // from the bottom, a rowid above 600 would mean that a deleted record is still shown.
    for (int r = m->rowCount() - 1; r >= 0; --r) {
        EXPECT_LE(m->rowid(r), 600) << r;
    }
    m->refresh();
    EXPECT_EQ(m->rowCount(), 600);
}

// The agent's own edits, additions and deletions, and a change made by another program, leave
// every order the grid is sorted in, again or for the first time, the file's order.
TEST_F(DirectoryBookTest, EveryOrderStaysTheFilesThroughWritesHereAndElsewhere)
{
    contacts({{"Velmor", "Durand", "Anne", "0611111111"},
              {"Acme", "de la Tour", "Paul", "0622222222"},
              {"Éditions du Lac", "Émilie", "", "0633333333"},
              {"", "Zoé", "Luc"},
              {"Banque du Nord", "Roux", "Marc", "0644444444"}});
    ASSERT_TRUE(book.openUp());
    history::RowidTableModel* m = book.model();
    const std::pair<int, const char*> sorts[] = {
        {DirectoryBook::kSociete, "Societe"}, {DirectoryBook::kNom, "Nom"}, {DirectoryBook::kTel1, "Tel1"}};
    const auto expectEveryOrder = [&](const char* after) {
        for (const auto& [c, field] : sorts) {
            // Two clicks on one header show both directions, whichever of them comes first.
            for (int side = 0; side < 2; ++side) {
                book.clickHeader(c);
                EXPECT_EQ(gridOrder(), tableOrder(field)) << after << ", by " << field;
            }
        }
    };
    expectEveryOrder("the opening");
    // Looks the name up in the present order, since row numbers change with each sort and write.
    // The result holds only until the next one.
    const auto rowOfName = [&](const QString& name) { return int(column(DirectoryBook::kNom).indexOf(name)); };
    struct Write {
        const char* what;
        std::function<void()> write;
        bool here = true; // another program's write shows at the next sort
    };
    // The writes run in this order on the same file and build on each other. In the deletion both
    // rows are looked up before the call, so removing one cannot shift the other.
    const Write writes[] = {
        {"an edit of the sorted field",
         [&] { ASSERT_TRUE(m->setData(m->index(rowOfName("Durand"), DirectoryBook::kTel1), "0699999999")); }},
        {"an edit of another field",
         [&] { ASSERT_TRUE(m->setData(m->index(rowOfName("Roux"), DirectoryBook::kSociete), "Zénith")); }},
        {"an addition", [&] { ASSERT_TRUE(book.addContact({"Atelier Dupuis", "Lebrun", "Jo", "0600000000", "", ""})); }},
        {"a deletion", [&] { ASSERT_TRUE(book.deleteRows({rowOfName("de la Tour"), rowOfName("Zoé")})); }},
        {"a write elsewhere",
         [&] { RawDb(localDbPath()).exec(QStringLiteral("UPDATE Annuaire SET Nom = 'Martin', Tel1 = NULL WHERE Nom = 'Émilie'")); },
         false},
    };
    for (const Write& w : writes) {
        // Puts the grid on Tel1 before each write, which makes the first write touch the sorted
        // field and the second a different one.
        book.clickHeader(DirectoryBook::kTel1);
        w.write();
        if (w.here) {
            EXPECT_EQ(gridOrder(), tableOrder("Tel1")) << "just after " << w.what;
        }
        expectEveryOrder(w.what);
    }
    // Five contacts, one added and two deleted, leave four; the edits change no count.
    EXPECT_EQ(column(DirectoryBook::kNom).size(), 4);
}

TEST_F(DirectoryBookTest, AContactNeedsACompanyANameOrAFirstName)
{
    ASSERT_TRUE(book.openUp());
    // Blanks do not count as a name, and a telephone number alone is not enough.
    EXPECT_FALSE(book.addContact({"  ", "", " ", "0612345678", "", ""}));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM Annuaire")).isEmpty());
    const QString longName(1000, QLatin1Char('n'));
    // Cleaning keeps digits, the leading +, * and #, and drops blanks, dots, dashes and letters.
    // The long name has to come back uncut, and the empty Tel2 is stored as null.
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
    // The two rows agree in every field, so an update that looked for its row by content would
    // change both. Just the rowid tells them apart.
    contacts({{"Same", "Twin", "", "0611"}, {"Same", "Twin", "", "0611"}});
    ASSERT_TRUE(book.openUp());
    history::RowidTableModel* m = book.model();
    const qint64 edited = m->rowid(0);
    ASSERT_TRUE(m->setData(m->index(0, DirectoryBook::kTel1), QStringLiteral("+44 (0) 20.71")));
    const auto all = rows(QStringLiteral("SELECT rowid, Tel1 FROM Annuaire ORDER BY rowid"));
    for (const QVariantMap& r : all)
        EXPECT_EQ(r["Tel1"].toString(), r["rowid"].toLongLong() == edited ? QStringLiteral("+4402071") : QStringLiteral("0611"));
    // Button columns hold no field of the table and refuse edits.
    EXPECT_FALSE(m->setData(m->index(0, DirectoryBook::kButton1), QStringLiteral("x")));
}

TEST_F(DirectoryBookTest, DeletingRowsDeletesThoseRecordsOnly)
{
    contacts({{"A"}, {"B"}, {"B"}, {"C"}});
    ASSERT_TRUE(book.openUp());
    // Both numbers refer to the grid as it stands before the call: one "B" and "C". Deleting row 1
    // first and then counting again would leave no row 3.
    EXPECT_TRUE(book.deleteRows({1, 3}));
    EXPECT_EQ(column(DirectoryBook::kSociete), (QStringList{"A", "B"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 2);
}

TEST_F(DirectoryBookTest, AReadOnlyFileRefusesEditsAndKeepsItsRows)
{
    const WithoutPermissionOverride asAnAgent;
    ASSERT_TRUE(asAnAgent.applies());
    contacts({{"Kept", "", "", "0611"}});
    // Comes after the contacts are written and before the opening, which still succeeds because
    // reading is allowed.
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
    // The lock is taken after the book has opened, so it is the writes that meet it and not the
    // opening.
    RawDb other(localDbPath());
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    history::RowidTableModel* m = book.model();
    EXPECT_FALSE(m->setData(m->index(0, DirectoryBook::kSociete), QStringLiteral("Changed")));
    EXPECT_FALSE(book.deleteRows({0}));
    // The lock has to go before the grid is read back, as an exclusive one can keep readers out
    // too.
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(column(DirectoryBook::kSociete), QStringList{"Kept"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Societe FROM Annuaire")).size(), 1);
    EXPECT_TRUE(errorLog().contains("FormAnnuaireVYL"));
}

TEST_F(DirectoryBookTest, DiallingCleansTheNumber)
{
    // Stored as typed, so the cleaning happens at dialling: "06.12.34" goes out as "061234". The
    // blank second number leaves nothing to dial.
    contacts({{"A", "", "", "+33 1 23 45 67 89", "  ", "06.12.34"}});
    ASSERT_TRUE(book.openUp());
    EXPECT_TRUE(book.dial(0, DirectoryBook::kTel1));
    EXPECT_FALSE(book.dial(0, DirectoryBook::kTel2));
    EXPECT_TRUE(book.dial(0, DirectoryBook::kTel3));
    EXPECT_FALSE(book.dialNumber(QStringLiteral("abc")));
    // The refused calls did not reach the dialler.
    EXPECT_EQ(dialler.dialled, (QStringList{"+33123456789", "061234"}));
    // The list keeps the punctuation as stored, but a number of blanks alone becomes empty.
    EXPECT_EQ(book.numberList(0), (QStringList{"+33 1 23 45 67 89", "", "06.12.34"}));
}

TEST_F(DirectoryBookTest, OptionsAndPlaceAreStored)
{
    book.setCreateFicheAuto(true);
    EXPECT_EQ(settings.LireParam(kRepertoire, QStringLiteral("CreateFicheAuto")), "Oui");
    EXPECT_TRUE(book.createFicheAuto());
    book.setCreateFicheAuto(false);
    EXPECT_EQ(settings.LireParam(kRepertoire, QStringLiteral("CreateFicheAuto")), "Non");
    // This option lies under the general key, not the directory's own as the other one does.
    book.setAddAutoAnnuaire(true);
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AddAutoAnnuaire")), "Oui");
    // The position is stored as given, with -30 on the left. Reading it back raises the negative
    // left to 0 and keeps the size, however large.
    book.savePosition(QRect(-30, 450, 9000, 5000));
    EXPECT_EQ(settings.LireParam(kRepertoire, QStringLiteral("Left")), "-30");
    EXPECT_EQ(book.savedPosition(), QRect(0, 450, 9000, 5000));
}

} // namespace
} // namespace dalvora::test
