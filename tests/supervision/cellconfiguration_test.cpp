// Laying out the board: the drag-source lists, drops from them and moves within the grid,
// clearing, the board colour and comments, each written to the settings at once and the same
// after the board is loaded again.
#include "supervision/cellconfiguration.h"
#include "supervision/cellstates.h"
#include "supervision/draglists.h"
#include "supervision/supervisionsettings.h"
#include "supervision/supvyl.h"
#include "tests/supervision/supervisionfixture.h"

#include "calls/callsubscribers.h"

#include <gtest/gtest.h>

using namespace dalvora;
using supervision::CellConfiguration;
using supervision::DragSourceList;
namespace colour = supervision::colour;

namespace {

// Stands in for the subscriber table behind the drag-source list, with rows that a test fills by
// hand. Indexes start at 0 and must stay below NbAbonnes(), since QList::at() does not accept one
// out of range.
class CallSubscribers final : public calls::SubscriberTable {
public:
    qsizetype NbAbonnes() const override { return list.size(); }
    calls::CallSubscriber subscriberAt(qsizetype index) const override { return list.at(index); }
    // Public so that a test can replace the rows. The lists show the new rows only after their
    // load() is called again.
    QList<calls::CallSubscriber> list;
};

// Every test starts with a new fixture holding one agent cell, 2043 at row 2, column 2, and with
// the board and both lists already loaded. The settings name a cell as row_column, so 2_2 is that
// cell's key.
class CellConfigurationTest : public ::testing::Test, public test::SupervisionFixture {
protected:
    CellConfigurationTest() : test::SupervisionFixture("2_2=2043\r\n")
    {
        // SupVyl is given this table and not callSubscribers, so 2044 has to be in both: here for
        // a board loaded again to name the cell, there for the drag list to offer the row.
        subscribers.list.push_back({QStringLiteral("Petit"), QStringLiteral("Luc"), QStringLiteral("2044"), QStringLiteral("404")});
        tabAcd.add({7, true, QStringLiteral("Accueil"), 7007});
        // The rows are out of order, so a sorted list can only come from the sort itself. The two
        // rows flagged true are the ones the subscriber list leaves out.
        callSubscribers.list = {{QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("2042"), false},
                                {QStringLiteral("Petit"), QStringLiteral("Luc"), QStringLiteral("2044"), false},
                                {QStringLiteral("Durand"), QStringLiteral("Paul"), QStringLiteral("2043"), false},
                                {QStringLiteral("Zoe"), QStringLiteral("Virtuel"), QStringLiteral("2098"), true},
                                {QStringLiteral("Abel"), QStringLiteral("Virtuel"), QStringLiteral("2099"), true}};
        // The loads come last because the board and the lists are built before this body runs,
        // when the rows above do not exist yet.
        board.load(false);
        subscriberList.load();
        queues.load();
    }
    // Builds a board, not yet loaded, over the same settings and tables. Whatever it shows after
    // load() therefore comes from the settings and not from the memory of another board. It also
    // initialises the board member, so it may use only what the base class has already built.
    supervision::SupVyl fresh()
    {
        return supervision::SupVyl({foundation.settings, foundation.texts, tabAcd, subscribers, events});
    }
    // A press held on a list's row, then a drop on the board's cell.
    CellConfiguration::Effect dropFrom(DragSourceList& list, int listRow, int row, int col)
    {
        list.press(listRow, 1);
        // dragStart() takes no row, so the press must come first. The text it returns is what the
        // drop is given.
        const QString data = list.dragStart();
        // The result is ignored here. Tests that care whether a cell accepts the drag call
        // dragOver() themselves.
        config.dragOver(row, col, false);
        return config.drop(row, col, data);
    }
    // Finds a row by the text of its first column, so that a test does not depend on where the
    // sort put it. Rows count from 1, and 0 means that no row has the text.
    int rowOf(const DragSourceList& list, const QString& col1)
    {
        for (int r = 1; r <= list.rowCount(); ++r)
            if (list.row(r).col1 == col1)
                return r;
        return 0;
    }

    // The order of these members matters: the lists use callSubscribers and drag, and config uses
    // the board, drag and both lists, so each must be built before the object that receives it.
    CallSubscribers callSubscribers;
    supervision::SupVyl board = fresh();
    // One drag state is shared by both lists and the configuration. A list's dragStart() raises
    // its flag here, and a drop on the board leaves both flags down.
    supervision::DragAbo drag;
    DragSourceList subscriberList{DragSourceList::Kind::Subscribers, drag, tabAcd, callSubscribers, foundation.texts.order()};
    DragSourceList queues{DragSourceList::Kind::Queues, drag, tabAcd, callSubscribers, foundation.texts.order()};
    CellConfiguration config{board, drag, subscriberList, queues, colours};
};

// After a load the subscribers are sorted by name and not by number: Durand Paul, 2043, comes
// before Martin Anne, 2042. Two of the five rows are left out, which gives the three expected.
TEST_F(CellConfigurationTest, ListsHoldTheRegularSubscribersAndTheQueuesSorted)
{
    ASSERT_EQ(subscriberList.rowCount(), 3);
    EXPECT_EQ(subscriberList.row(1).col2, QStringLiteral("Durand Paul"));
    EXPECT_EQ(subscriberList.row(3).col1, QStringLiteral("2044"));
    ASSERT_EQ(queues.rowCount(), 3);
    EXPECT_EQ(queues.row(1).col1, QStringLiteral("Accueil"));
    // The tag carries the queue's number. A drop writes it to the settings after a tilde, as ~7
    // for this row.
    EXPECT_EQ(queues.row(1).tag, 7);
    EXPECT_EQ(queues.row(3).col1, QStringLiteral("Ventes"));

    // Two header clicks: descending, then ascending.
    queues.headerClick(1);
    EXPECT_EQ(queues.row(1).col1, QStringLiteral("Ventes"));
    queues.headerClick(1);
    EXPECT_EQ(queues.row(1).col1, QStringLiteral("Accueil"));
    // The first click sorts downwards on this column too, although the list was sorted on the name
    // column until then.
    subscriberList.headerClick(1);
    EXPECT_EQ(subscriberList.row(1).col1, QStringLiteral("2044"));
    EXPECT_TRUE(subscriberList.descending());
}

// Both lists sort in the order of the dictionary's language, in either direction.
TEST_F(CellConfigurationTest, ListsSortNamesAsTheLanguageOrdersThem)
{
    // Plain character order would give Zoé, de la Tour, Émilie, Étienne, because capitals come
    // before small letters and accented letters after both. The order expected below differs from
    // it at both ends.
    callSubscribers.list = {{QStringLiteral("Zoé"), QStringLiteral("Blanc"), QStringLiteral("2050"), false},
                            {QStringLiteral("Étienne"), QStringLiteral("Marc"), QStringLiteral("2051"), false},
                            {QStringLiteral("de la Tour"), QStringLiteral("Anne"), QStringLiteral("2052"), false},
                            {QStringLiteral("Émilie"), QStringLiteral("Roux"), QStringLiteral("2053"), false}};
    tabAcd.add({20, true, QStringLiteral("Étienne"), 0});
    tabAcd.add({21, true, QStringLiteral("de la Tour"), 0});
    // The fixture has already filled both lists, so they must be loaded again to see the new rows.
    subscriberList.load();
    queues.load();
    // Reads one column from top to bottom, so that a whole order is compared at once.
    const auto column = [](const DragSourceList& list, int c) {
        QStringList out;
        for (int r = 1; r <= list.rowCount(); ++r)
            out << (c == 1 ? list.row(r).col1 : list.row(r).col2);
        return out;
    };
    const QStringList names{"de la Tour Anne", "Émilie Roux", "Étienne Marc", "Zoé Blanc"};
    EXPECT_EQ(column(subscriberList, 2), names);
    subscriberList.headerClick(2);
    // No two names are equal, so the descending order is exactly the ascending one reversed.
    EXPECT_EQ(column(subscriberList, 2), (QStringList{names.rbegin(), names.rend()}));
    EXPECT_EQ(column(queues, 1), (QStringList{"Accueil", "de la Tour", "Étienne", "Support", "Ventes"}));
}

TEST_F(CellConfigurationTest, TheLastDragStartTellsWhichListADropComesFrom)
{
    // This drag is started and never dropped, so its flag is still up when the queue drag begins.
    // If the old flag won, cell 4_4 would receive subscriber 2043 instead of queue 7.
    subscriberList.press(1, 1);
    subscriberList.dragStart();
    EXPECT_TRUE(drag.DragAboEnCours);
    // An abandoned subscriber drag, then a queue drag: the drop is a queue's.
    EXPECT_EQ(dropFrom(queues, 1, 4, 4), CellConfiguration::Move);
    EXPECT_FALSE(drag.DragAboEnCours);
    EXPECT_FALSE(drag.DragACDEnCours);
    EXPECT_EQ(setting(QStringLiteral("4_4")), QStringLiteral("~7"));
    // A drop on the list itself clears its flag only.
    queues.dragStart();
    queues.dropOnItself();
    EXPECT_FALSE(drag.DragACDEnCours);
    // The row number is still the one pressed in dropFrom(), since only the flag was cleared.
    EXPECT_EQ(drag.LigneACD, 1);
}

TEST_F(CellConfigurationTest, DropsMovesAndClearsRoundTripThroughTheSettings)
{
    // A subscriber on the queue cell of a former layout, a queue on an empty cell.
    ASSERT_EQ(dropFrom(subscriberList, rowOf(subscriberList, QStringLiteral("2044")), 3, 1), CellConfiguration::Move);
    // The grid shows number and name, while the tag and the settings hold the number alone. A
    // later load has to look the name up again.
    EXPECT_EQ(board.grid().at(3, 1).text, QStringLiteral("2044 Petit Luc"));
    EXPECT_EQ(board.grid().at(3, 1).tag, QStringLiteral("2044"));
    EXPECT_EQ(board.grid().at(3, 1).back, colour::kGrey);
    EXPECT_EQ(setting(QStringLiteral("3_1")), QStringLiteral("2044"));
    dropFrom(queues, rowOf(queues, QStringLiteral("Ventes")), 1, 5);
    EXPECT_EQ(board.grid().at(1, 5).tag, QStringLiteral("~5"));
    EXPECT_EQ(board.grid().at(1, 5).type, CellConfiguration::kTextCell);
    EXPECT_EQ(setting(QStringLiteral("1_5")), QStringLiteral("~5"));

    // A comment, then an agent cell moved.
    config.applyComment(4, 2, QStringLiteral("Lunch"), 255, 0xFFFFFF);
    // The prefix marks the value as a comment, where a bare number is a subscriber and a tilde a
    // queue. The colours are kept beside it in decimal, so 0xFFFFFF reads 16777215.
    EXPECT_EQ(setting(QStringLiteral("4_2")), supervision::CarTexte + QStringLiteral("Lunch"));
    EXPECT_EQ(setting(QStringLiteral("BackColor4_2")), QStringLiteral("255"));
    EXPECT_EQ(setting(QStringLiteral("ForeColor4_2")), QStringLiteral("16777215"));
    const std::optional<QString> data = config.startDrag(2, 2);
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(config.dragOver(5, 5, false));
    EXPECT_EQ(config.drop(5, 5, data), CellConfiguration::Move);
    // endDrag() is told the effect that the drop returned, and the source cell is checked only
    // after it.
    config.endDrag(CellConfiguration::Move);
    // A key that holds nothing compares equal to a null QString, so this proves that no value is
    // left.
    EXPECT_EQ(setting(QStringLiteral("2_2")), QString());
    EXPECT_EQ(setting(QStringLiteral("5_5")), QStringLiteral("2043"));
    EXPECT_TRUE(board.grid().at(2, 2).text.isEmpty());
    EXPECT_EQ(board.grid().at(2, 2).back, board.CouleurFond());
    EXPECT_EQ(board.grid().at(5, 5).text, QStringLiteral("2043 Durand Paul"));

    config.MenuConfigsupervision_Delete(1, 5);
    EXPECT_EQ(setting(QStringLiteral("1_5")), QString());

    // The board loaded again shows the same layout.
    supervision::SupVyl again = fresh();
    again.load(false);
    const struct {
        int row, col;
        const char* text;
        quint32 back;
    } cells[] = {{3, 1, "Petit Luc", colour::kGrey}, {5, 5, "Durand Paul", colour::kGrey}, {4, 2, "Lunch", 255},
                 {2, 2, "", again.CouleurFond()},   {1, 5, "", again.CouleurFond()}};
    for (const auto& c : cells) {
        EXPECT_EQ(again.grid().at(c.row, c.col).text.contains(QString::fromLatin1(c.text)), true) << c.row << c.col;
        // A search for an empty text succeeds in any cell, so the line above proves nothing for
        // the two cleared cells. This comparison is the one that checks them.
        EXPECT_EQ(again.grid().at(c.row, c.col).text.isEmpty(), QByteArray(c.text).isEmpty()) << c.row << c.col;
        EXPECT_EQ(again.grid().at(c.row, c.col).back, c.back) << c.row << c.col;
    }
    EXPECT_EQ(again.grid().at(4, 2).fore, 0xFFFFFFu);
}

// A comment moved takes its BackColor and ForeColor keys along: loaded again it shows its own
// colours, and a comment later dragged onto the old cell does not take them. A copy writes them
// at the target and leaves the source's.
TEST_F(CellConfigurationTest, ACommentMovedOrCopiedTakesItsColourKeysAlong)
{
    config.applyComment(3, 4, QStringLiteral("Lunch | 12h"), 255, 0xFFFFFF);
    // Runs a whole drag in the order the configuration needs: startDrag, dragOver, drop, then
    // endDrag with the effect the drop gave. A failed ASSERT leaves only this lambda, and the test
    // goes on after the call.
    const auto move = [&](int fromRow, int fromCol, int row, int col, bool copy) {
        const std::optional<QString> data = config.startDrag(fromRow, fromCol);
        ASSERT_TRUE(data.has_value());
        ASSERT_TRUE(config.dragOver(row, col, copy));
        const CellConfiguration::Effect effect = config.drop(row, col, data);
        EXPECT_EQ(effect, copy ? CellConfiguration::Copy : CellConfiguration::Move);
        config.endDrag(effect);
    };
    move(3, 4, 7, 2, false);
    EXPECT_EQ(setting(QStringLiteral("7_2")), supervision::CarTexte + QStringLiteral("Lunch | 12h"));
    EXPECT_EQ(setting(QStringLiteral("BackColor7_2")), QStringLiteral("255"));
    EXPECT_EQ(setting(QStringLiteral("ForeColor7_2")), QStringLiteral("16777215"));
    EXPECT_EQ(setting(QStringLiteral("BackColor3_4")), QString());
    EXPECT_EQ(setting(QStringLiteral("ForeColor3_4")), QString());
    move(7, 2, 9, 9, true);
    EXPECT_EQ(setting(QStringLiteral("BackColor9_9")), QStringLiteral("255"));
    EXPECT_EQ(setting(QStringLiteral("BackColor7_2")), QStringLiteral("255"));

    // Another comment, white on black, dragged onto the old cell keeps its own colours.
    config.applyComment(1, 8, QStringLiteral("Pause"), 0xFFFFFF, 0);
    move(1, 8, 3, 4, false);
    supervision::SupVyl again = fresh();
    again.load(false);
    // The comment now at 3_4 differs in both colours from the one that was there first, so a key
    // left behind by the first move would show.
    const struct {
        int row, col;
        quint32 back, fore;
    } cells[] = {{7, 2, 255, 0xFFFFFF}, {9, 9, 255, 0xFFFFFF}, {3, 4, 0xFFFFFF, 0}};
    for (const auto& c : cells) {
        EXPECT_EQ(again.grid().at(c.row, c.col).back, c.back) << c.row << "_" << c.col;
        EXPECT_EQ(again.grid().at(c.row, c.col).fore, c.fore) << c.row << "_" << c.col;
    }
    EXPECT_EQ(again.grid().at(3, 4).text, QStringLiteral("Pause"));
}

TEST_F(CellConfigurationTest, NoDropOnItselfOnTheHeadersOrAfterTheDragLeft)
{
    const std::optional<QString> data = config.startDrag(2, 2);
    EXPECT_FALSE(config.dragOver(2, 2, false));
    EXPECT_EQ(config.drop(2, 2, data), CellConfiguration::None);
    // Row 0 and column 0 are the headers, and -1, -1 is the position once the drag has left the
    // grid. Cells count from 1.
    for (const auto& [row, col] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, -1}}) {
        EXPECT_FALSE(config.dragOver(row, col, false));
        EXPECT_EQ(config.drop(row, col, data), CellConfiguration::None);
    }
    EXPECT_EQ(setting(QStringLiteral("2_2")), QStringLiteral("2043"));
    // A cancelled drag ends with no effect: the source keeps its text.
    config.endDrag(CellConfiguration::None);
    EXPECT_EQ(board.grid().at(2, 2).text, QStringLiteral("2043 Durand Paul"));
}

TEST_F(CellConfigurationTest, ACopyLeavesTheSourceAsItWas)
{
    const std::optional<QString> data = config.startDrag(2, 2);
    // The last argument asks for a copy. drop() has no such argument, so it depends on this call
    // coming first.
    config.dragOver(6, 1, true);
    EXPECT_EQ(config.drop(6, 1, data), CellConfiguration::Copy);
    config.endDrag(CellConfiguration::Copy);
    EXPECT_EQ(setting(QStringLiteral("2_2")), QStringLiteral("2043"));
    EXPECT_EQ(setting(QStringLiteral("6_1")), QStringLiteral("2043"));
    EXPECT_EQ(board.grid().at(2, 2).text, QStringLiteral("2043 Durand Paul"));
}

TEST_F(CellConfigurationTest, CommentEditorOpensWithTheCellAndCancelRestoresTheText)
{
    const supervision::CommentRequest agent = config.commentFor(2, 2);
    // The editor gets the stored value, 2043, and not the text shown, which also has the name.
    EXPECT_EQ(agent.text, QStringLiteral("2043"));
    EXPECT_EQ(agent.back, board.grid().at(2, 2).back);
    const supervision::CommentRequest empty = config.commentFor(9, 9);
    EXPECT_TRUE(empty.text.isEmpty());
    // An empty cell offers white and black, and not the board's own colour.
    EXPECT_EQ(empty.back, colour::kWhite);
    EXPECT_EQ(empty.fore, colour::kBlack);

    config.applyComment(2, 2, QStringLiteral("Pause"), 0xFF0000, 0);
    // The tag is the prefix alone, while the setting holds the prefix followed by the text.
    EXPECT_EQ(board.grid().at(2, 2).tag, supervision::CarTexte);
    config.cancelComment(2, 2, QStringLiteral("2043 Durand Paul"));
    EXPECT_EQ(board.grid().at(2, 2).text, QStringLiteral("2043 Durand Paul"));
    // The settings keep what Apply wrote.
    EXPECT_EQ(setting(QStringLiteral("2_2")), supervision::CarTexte + QStringLiteral("Pause"));
    // The request is built from the settings, so it gives the applied comment without its prefix
    // although the grid shows the agent again.
    EXPECT_EQ(config.commentFor(2, 2).text, QStringLiteral("Pause"));
}

TEST_F(CellConfigurationTest, TheBoardColourGoesToEveryEmptyCell)
{
    colours.answer = 0x123456;
    config.MenuConfigsupervision_backcolor();
    // No colour has been stored yet, so the question carries the default one. It is compared as a
    // one-entry list, which also proves that it was asked once.
    EXPECT_EQ(colours.asked, QStringList{QStringLiteral(" Couleur de Fond %1").arg(supervision::defaults::kBackcolor)});
    EXPECT_EQ(setting(QStringLiteral("Backcolor")), QString::number(0x123456));
    EXPECT_EQ(board.grid().at(7, 7).back, 0x123456u);
    EXPECT_NE(board.grid().at(2, 2).back, 0x123456u);
    // Without an answer, as when the choice is cancelled, the colour chosen before stays.
    colours.answer.reset();
    config.MenuConfigsupervision_backcolor();
    EXPECT_EQ(board.CouleurFond(), 0x123456u);
}

} // namespace
