// The filtering rules window's logic: the rows it edits, the completion when it closes, and
// the engine using the edited rules at the next call.
#include "windowlogicfixture.h"

#include "history/filterengine.h"
#include "history/filterrules.h"

namespace dalvora::test {
namespace {

using history::FilterEngine;
using history::FilterRules;

// Runs FilterRules over the fixture's database with subscribers held in memory: tests edit rows
// through the grid models, then read the stored result back with separate SQL. Two subscribers
// share the name Anna Blum under the numbers 401 and 403, which makes the choice between them
// visible when the window closes.
class FilterRulesTest : public WindowLogicFixture {
protected:
    FilterRulesTest() : rules(db, subscriberList, logs)
    {
        // The list is filled after rules has been constructed, so the tests rely on rules reading
        // it later and not at its construction.
        subscriberList.list = {{"Anna", "Blum", "401", "0611111111"},
                        {"Paul", "Roy", "402", "0622222222"},
                        {"Anna", "Blum", "403", "0633333333"}};
    }
    // Fills a new row of a grid with those values, column by column, as the agent types.
    void type(history::RowidTableModel& m, int row, const QList<std::pair<int, QVariant>>& cells)
    {
        // A Boolean column takes its value under the check state role, the other columns under the
        // edit role. A failed ASSERT_TRUE leaves just this helper: the remaining cells stay
        // unwritten and the calling test goes on.
        for (const auto& [column, value] : cells)
            ASSERT_TRUE(m.setData(m.index(row, column), value,
                                  m.columns()[size_t(column)].category == history::RowidTableModel::Category::Boolean
                                      ? Qt::CheckStateRole
                                      : Qt::EditRole));
    }

    // Declared before rules because members are built in declaration order and rules receives it
    // at construction.
    FakeSubscribers subscriberList;
    FilterRules rules;
};

TEST_F(FilterRulesTest, OpeningCreatesAMissingFileWithEmptyGrids)
{
    QFile::remove(localDbPath());
    ASSERT_TRUE(rules.openUp());
    EXPECT_EQ(rules.ruleSet()->rowCount(), 0);
    EXPECT_EQ(rules.exceptions()->rowCount(), 0);
    EXPECT_TRUE(traceLog().contains(" VYL 9 CheminReseau : "));
    // Both Anna Blum entries remain, in list order: equal names are not merged.
    EXPECT_EQ(rules.subscriberNames(), (QStringList{"Anna Blum", "Paul Roy", "Anna Blum"}));
    EXPECT_EQ(FilterRules::valuesOfTypevia(),
              (QStringList{FilterEngine::kPosteLibre, FilterEngine::kPosteOccupe, FilterRules::kAll}));
}

TEST_F(FilterRulesTest, ClosingTakesTheFirstSubscribersNumberAndGivesDelayedRulesFiveSeconds)
{
    ASSERT_TRUE(rules.openUp());
    history::RowidTableModel& m = *rules.ruleSet();
    const int a = rules.newRule();
    type(m, a, {{FilterRules::kTelephone, QStringLiteral("061")}, {FilterRules::kDestination, QStringLiteral("Anna Blum")},
                {FilterRules::kTypevia, QVariant(FilterEngine::kPosteLibre)}, {FilterRules::kTempo, QStringLiteral("0")}});
    const int b = rules.newRule();
    // Nobody matches no subscriber, so Numero stays null. The ticked box makes this rule
    // immediate, and its Tempo of 0 is kept, whereas the 0 of the unticked first rule becomes 5.
    type(m, b, {{FilterRules::kTelephone, QStringLiteral("062")}, {FilterRules::kDestination, QStringLiteral("Nobody")},
                {FilterRules::kImmediat, QVariant(Qt::Checked)}, {FilterRules::kTempo, QStringLiteral("0")}});
    ASSERT_EQ(m.rowCount(), 2);
    rules.shutDown();
    EXPECT_FALSE(rules.isOpen());
    const auto all = rows(QStringLiteral("SELECT Telephone, Numero, Immediat, Tempo, Typevia FROM Redirection ORDER BY Telephone"));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0]["Numero"].toString(), QStringLiteral("401"));
    EXPECT_EQ(all[0]["Tempo"].toInt(), 5);
    EXPECT_EQ(all[0]["Typevia"].toString(), FilterEngine::kPosteLibre);
    EXPECT_TRUE(all[1]["Numero"].isNull());
    EXPECT_EQ(all[1]["Immediat"].toInt(), 1);
    EXPECT_EQ(all[1]["Tempo"].toInt(), 0);
    EXPECT_TRUE(traceLog().contains(" VYL 10 CheminReseau : "));
}

// A new row's box shows unticked, so it is stored as such from the insert, in a new file
// and in an older one whose column has no default.
TEST_F(FilterRulesTest, ANewRuleIsStoredNotImmediateFromItsInsert)
{
    for (const bool older : {false, true}) {
        QFile::remove(localDbPath());
        if (older) {
            // raw is destroyed at the end of this block, so its table is in the file before openUp
            // reads it.
            RawDb raw(localDbPath());
            raw.exec(QStringLiteral("CREATE TABLE Redirection (Telephone TEXT, Destination TEXT, Typevia TEXT, "
                                    "Commentaire TEXT, Immediat INTEGER, Tempo INTEGER DEFAULT 5, Numero TEXT)"));
        }
        ASSERT_TRUE(rules.openUp());
        const int r = rules.newRule();
        ASSERT_GE(r, 0);
        EXPECT_EQ(rules.ruleSet()->index(r, FilterRules::kImmediat).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Read before shutDown, so the values come from the insert and not from the completion at
        // closing.
        const auto all = rows(QStringLiteral("SELECT Immediat, Tempo FROM Redirection"));
        ASSERT_EQ(all.size(), 1);
        EXPECT_FALSE(all[0]["Immediat"].isNull()) << "older: " << older;
        EXPECT_EQ(all[0]["Immediat"].toInt(), 0);
        EXPECT_EQ(all[0]["Tempo"].toInt(), 5);
        rules.shutDown();
    }
}

TEST_F(FilterRulesTest, TheEngineUsesTheEditedRuleAtTheNextCall)
{
    FakeSender sender;
    FakeCalls calls;
    // Built before the rule exists, so the expected frame can appear only if the rules are looked
    // up after this point.
    history::FilterEngine engine(db, settings, logs, sender, calls, subscriberList, durations);
    ASSERT_TRUE(rules.openUp());
    history::RowidTableModel& m = *rules.ruleSet();
    const int r = rules.newRule();
    type(m, r, {{FilterRules::kTelephone, QStringLiteral("0612")}, {FilterRules::kDestination, QStringLiteral("Paul Roy")},
                {FilterRules::kTypevia, QVariant(FilterEngine::kPosteLibre)}, {FilterRules::kImmediat, QVariant(Qt::Checked)}});
    rules.shutDown();
    engine.TestFiltrageAppel({7, 4, QStringLiteral("061234"), QStringLiteral("2001")}, true);
    // FakeSender records the opcode, a space and the text. The rule's 0612 is the start of the
    // caller's 061234, and the number sent is Paul Roy's 0622222222, not his 402.
    EXPECT_EQ(sender.frames, QStringList{"9998 09|7|2001|0622222222|"});
}

TEST_F(FilterRulesTest, ExceptionsAreAddedAndDeletedByRow)
{
    ASSERT_TRUE(rules.openUp());
    history::RowidTableModel& m = *rules.exceptions();
    for (const char* number : {"0611", "0622", "0633"}) {
        const int row = rules.newException();
        type(m, row, {{FilterRules::kExceptionTelephone, QString::fromLatin1(number)}});
    }
    // Both positions refer to the grid as it stood before the call. If row 0 went first and the
    // rest were renumbered, 0633 would have moved from 2 to 1.
    EXPECT_TRUE(rules.deleteExceptions({0, 2}));
    const auto all = rows(QStringLiteral("SELECT Telephone FROM Exceptions"));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0]["Telephone"].toString(), QStringLiteral("0622"));
    EXPECT_TRUE(rules.deleteRules({}));
}

TEST_F(FilterRulesTest, ClosingWithoutAFileChangesNothing)
{
    setPath(folder.filePath(QStringLiteral("absent")));
    EXPECT_FALSE(rules.openUp());
    // Closing after a failed opening must not create the missing path either.
    rules.shutDown();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("absent"))));
}

} // namespace
} // namespace dalvora::test
