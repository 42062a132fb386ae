// The board's load from section SUPERVISION_VYL and its painting procedures: the cells of each
// kind, the hidden agents, the board colour, the check marks and the configuration lock; the
// agent and queue lines with their colours, notes and application events; the size choices.
#include "supervisionfixture.h"

#include "supervision/cellstates.h"
#include "supervision/supvyl.h"

#include <gtest/gtest.h>

using namespace dalvora;
using supervision::SupVyl;
namespace colour = supervision::colour;

namespace {

// Queue 5 at 3_4, the comment Lunch (red) at 3_5, mailbox 2042 at 1_1.
const QByteArray kBoard = "3_4=~5\r\n3_5=\xa4Lunch\r\nBackColor3_5=255\r\nForeColor3_5=16777215\r\n1_1=2042\r\n";

// Drives the board's logic directly, with no socket and no window. The fixture is declared before
// the board, which uses its settings, texts, queues, subscribers and event sink, so it is built
// first and destroyed last.
struct Board {
    explicit Board(const QByteArray& settings = kBoard, std::map<int, QString> texts = {})
        : f(settings, std::move(texts)), board({f.foundation.settings, f.foundation.texts, f.tabAcd, f.subscribers, f.events})
    {
    }
    test::SupervisionFixture f;
    SupVyl board;
    // Returns a reference into the grid, so a cell held across a later paint shows the new state;
    // copy it to keep the old one.
    const supervision::Cell& cell(int r, int c) const { return board.grid().at(r, c); }
};

TEST(SupVylLoad, CellsOfEachKind)
{
    Board b;
    b.board.load(false);
    EXPECT_EQ(b.cell(3, 4).text, "Ventes");
    EXPECT_EQ(b.cell(3, 4).tag, "~5");
    EXPECT_EQ(b.cell(3, 4).back, colour::kGrey);
    EXPECT_EQ(b.cell(3, 4).fore, colour::kButtonText);
    // The leading 0xA4 byte marks a comment: it is taken off the text shown and kept alone as the
    // cell's tag.
    EXPECT_EQ(b.cell(3, 5).text, "Lunch");
    EXPECT_EQ(b.cell(3, 5).tag, QString(QChar(0xA4)));
    // Colours are stored as decimal numbers with red in the low byte, so 255 is pure red, and
    // 16777215 is 0xFFFFFF, white.
    EXPECT_EQ(b.cell(3, 5).back, 255u);
    EXPECT_EQ(b.cell(3, 5).fore, 0xFFFFFFu);
    EXPECT_EQ(b.cell(1, 1).text, "2042 Martin Anne");
    EXPECT_EQ(b.cell(1, 1).tag, "2042");
    EXPECT_EQ(b.cell(1, 1).back, colour::kGrey);
    // An empty cell shows the board colour, written back when the key was blank.
    EXPECT_EQ(b.cell(2, 2).back, 0xE0E0E0u);
    // 14737632 is 0xE0E0E0 in decimal, the default the load falls back to.
    EXPECT_EQ(b.f.setting(QStringLiteral("Backcolor")), "14737632");
}

TEST(SupVylLoad, HiddenAgentsUnknownSubscribersAndQueuesAndColumnsBeyondTheGrid)
{
    Board hidden;
    // The argument hides the agents: their cells load as if empty, while queues and comments load
    // as usual.
    hidden.board.load(true);
    EXPECT_EQ(hidden.cell(1, 1).tag, "");
    EXPECT_EQ(hidden.cell(3, 4).text, "Ventes");
    EXPECT_EQ(hidden.cell(3, 5).text, "Lunch");

    Board other("1_2=9999\r\n4_1=~77\r\n2_15=2042\r\nBackcolor=255\r\n");
    other.board.load(false);
    EXPECT_EQ(other.cell(1, 2).tag, "") << "a mailbox missing from the subscribers stays empty";
    EXPECT_EQ(other.f.setting(QStringLiteral("1_2")), "9999") << "its key is kept";
    // Unlike an unknown mailbox, an unknown queue keeps its tag, so the cell is still bound to its
    // number.
    EXPECT_EQ(other.cell(4, 1).tag, "~77");
    EXPECT_EQ(other.cell(4, 1).text, "") << "a queue that is not in the table shows no name";
    EXPECT_TRUE(other.board.grid().tagged(QStringLiteral("2042")).isEmpty()) << "column 15 configures nothing";
    EXPECT_EQ(other.cell(1, 3).back, 255u);
}

TEST(SupVylLoad, CheckMarksSizesAndGeometry)
{
    Board fresh;
    fresh.board.load(false);
    EXPECT_FALSE(fresh.board.MnuGoChecked());
    EXPECT_TRUE(fresh.board.keepsOnTop());
    // The defaults are written to the settings by the load itself: on top, row size 9, column
    // choice 4.
    EXPECT_EQ(fresh.f.setting(QStringLiteral("AffSupVYL")), "1");
    EXPECT_EQ(fresh.f.setting(QStringLiteral("SizeRow_SupVyl")), "9");
    EXPECT_EQ(fresh.f.setting(QStringLiteral("SizeCol_SupVyl")), "4");
    // A column choice n gives a width of 8 + 2n in the cases tested: 4 gives 16, 3 gives 14, 2
    // gives 12.
    EXPECT_EQ(fresh.board.grid().columnWidth(1), 16);
    EXPECT_FALSE(fresh.board.savedGeometry());
    fresh.board.setDisplayMode();
    EXPECT_TRUE(fresh.board.topmost());
    EXPECT_FALSE(fresh.board.menuBarVisible());
    EXPECT_EQ(fresh.board.gridTop(), 100);

    // Every key is given a value other than its default, so a value that was not read shows up.
    // The key col3 sets one column's width over the one from the column choice.
    Board saved("InitSupVYL=1\r\nAffSupVYL=0\r\nSizeRow_SupVyl=12\r\nSizeCol_SupVyl=2\r\nWidth_SupVyl=9000\r\n"
                "Height_SupVyl=4000\r\nTop_SupVyl=300\r\nLeft_SupVyl=600\r\ncol3=30\r\n");
    saved.board.load(false);
    EXPECT_TRUE(saved.board.MnuGoChecked());
    EXPECT_FALSE(saved.board.keepsOnTop());
    EXPECT_EQ(saved.f.setting(QStringLiteral("AffSupVYL")), "0");
    EXPECT_EQ(saved.board.grid().rowHeight(50), 12);
    // The font follows the row size without being equal to it: row 12 has font 9, row 9 has font
    // 8.
    EXPECT_EQ(saved.board.grid().at(7, 7).fontSize, 9);
    EXPECT_EQ(saved.board.grid().columnWidth(1), 12);
    EXPECT_EQ(saved.board.grid().columnWidth(3), 30);
    // Must hold before the lines below reach into the geometry, which is absent when its keys are
    // blank, as on the fresh board.
    ASSERT_TRUE(saved.board.savedGeometry());
    EXPECT_EQ(saved.board.savedGeometry()->width, 9000);
    EXPECT_EQ(saved.board.savedGeometry()->top, 300);
    saved.board.setDisplayMode();
    EXPECT_FALSE(saved.board.topmost()) << "AffSupVYL 0 keeps the board among the others";

    // The order is top, left, width, height, as the four settings read back below show.
    saved.board.setCurrentGeometry({10, 20, 3000, 2000});
    saved.board.saveOnUnload();
    EXPECT_EQ(saved.f.setting(QStringLiteral("Top_SupVyl")), "10");
    EXPECT_EQ(saved.f.setting(QStringLiteral("Left_SupVyl")), "20");
    EXPECT_EQ(saved.f.setting(QStringLiteral("Width_SupVyl")), "3000");
    EXPECT_EQ(saved.f.setting(QStringLiteral("Height_SupVyl")), "2000");
    // The unload writes each column's effective width: 30 from its own key for column 3, 12 from
    // choice 2 for column 10.
    EXPECT_EQ(saved.f.setting(QStringLiteral("col3")), "30");
    EXPECT_EQ(saved.f.setting(QStringLiteral("col10")), "12");
}

TEST(SupVylLoad, DictionaryText7812LocksTheConfiguration)
{
    Board none;
    none.board.load(false);
    // The result is an optional, so this checks that there is no answer at all, not that the
    // answer is false. A missing text and an unreadable one both give none; "0" gives false and
    // "True" gives true.
    EXPECT_FALSE(none.board.configurationEnabled());
    Board locked(kBoard, {{7812, QStringLiteral("0")}});
    locked.board.load(false);
    EXPECT_EQ(locked.board.configurationEnabled(), std::optional<bool>(false));
    Board open(kBoard, {{7812, QStringLiteral("True")}});
    open.board.load(false);
    EXPECT_EQ(open.board.configurationEnabled(), std::optional<bool>(true));
    Board odd(kBoard, {{7812, QStringLiteral("peut-être")}});
    odd.board.load(false);
    EXPECT_FALSE(odd.board.configurationEnabled());
}

TEST(SupVylPaint, AnAgentInTwoCellsPaintsBothAndSendsTwoEventsInRowOrder)
{
    Board b("5_1=2042\r\n1_3=2042\r\n");
    b.board.load(false);
    // One call looks up all cells tagged with the mailbox and sends one event for each cell
    // painted, so an agent shown twice is reported twice with the same content.
    b.board.GestionAff(QStringLiteral("2042"), 5, QStringLiteral("401"), QString());
    EXPECT_EQ(b.cell(1, 3).back, colour::kGreen);
    EXPECT_EQ(b.cell(5, 1).back, colour::kGreen);
    EXPECT_EQ(b.f.events.events, QStringList({"24|2042|401|1|", "24|2042|401|1|"}));
    b.board.GestionAff(QStringLiteral("9999"), 5, QStringLiteral("401"), QString());
    EXPECT_EQ(b.f.events.events.size(), 2) << "an agent on no cell sends no event";
}

TEST(SupVylPaint, NotesOfTheStates)
{
    Board b("1_1=2042\r\n");
    b.board.load(false);
    // Returns a copy of the cell, so pause and busy below keep what they held even after another
    // paint.
    const auto paint = [&](qint32 state, const QString& detail) {
        b.board.GestionAff(QStringLiteral("2042"), state, QStringLiteral("401"), detail);
        return b.cell(1, 1);
    };
    // A detail made only of spaces counts as none. Any other is appended as received, spaces
    // included, which explains the two spaces after the colon in the next note.
    EXPECT_EQ(paint(28, QStringLiteral("   ")).note, "Courriel");
    EXPECT_EQ(b.cell(1, 1).noteMark, 1);
    EXPECT_EQ(paint(28, QStringLiteral(" Devis ")).note, "Courriel :  Devis ");
    // State 25 has a fixed note and ignores the detail; state 9 further down uses the detail as
    // the whole note.
    EXPECT_EQ(paint(25, QStringLiteral("x")).note, "Courriel réservé");
    EXPECT_EQ(paint(5, QString()).note, "");
    EXPECT_EQ(b.cell(1, 1).noteMark, 1) << "a cleared note leaves the mark";
    const supervision::Cell pause = paint(9, QString());
    EXPECT_EQ(pause.note, "");
    EXPECT_EQ(pause.noteMark, 1);
    EXPECT_EQ(paint(9, QStringLiteral("Réunion")).note, "Réunion");
    const supervision::Cell busy = paint(31, QString());
    EXPECT_EQ(busy.back, colour::kPurple);
    EXPECT_EQ(busy.fore, colour::kWhite);
    EXPECT_EQ(b.f.events.events.last(), "24|2042|401|2|");
}

TEST(SupVylPaint, QueueCellsByTheirExactNumber)
{
    Board b("2_2=~3\r\n2_3=~03\r\n");
    b.board.load(false);
    // The queue number is matched as text against the tag after the tilde. Value 1 paints red, 2
    // green, 0 grey, and 3 changes nothing.
    b.board.GestionAffACD(QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(b.cell(2, 2).back, colour::kRed);
    EXPECT_EQ(b.cell(2, 2).fore, colour::kWhite);
    EXPECT_EQ(b.cell(2, 3).back, colour::kGrey) << "\"3\" does not paint queue \"03\"";
    b.board.GestionAffACD(QStringLiteral("3"), QStringLiteral("3"));
    EXPECT_EQ(b.cell(2, 2).back, colour::kRed) << "value 3 leaves the cell";
    // A note is put on the cell by hand so that its removal by value 0 can be seen.
    b.board.grid().setNote(2, 2, QStringLiteral("n"), 1);
    b.board.GestionAffACD(QStringLiteral("3"), QStringLiteral("0"));
    EXPECT_EQ(b.cell(2, 2).back, colour::kGrey);
    EXPECT_EQ(b.cell(2, 2).note, "");
    b.board.GestionAffACD(QStringLiteral("3"), QStringLiteral("2"));
    EXPECT_EQ(b.cell(2, 2).back, colour::kGreen);
    // Only agent lines send application events; painting a queue sends none.
    EXPECT_TRUE(b.f.events.events.isEmpty());
}

TEST(SupVylPaint, SizeChoicesOutsideTheirRange)
{
    Board b;
    b.board.load(false);
    // 5 is not an accepted row size: the choice, the row height, the font and the setting all
    // stand at the default 9 and its font 8 afterwards.
    b.board.SelectFontSize(5);
    EXPECT_EQ(b.board.rowChoice(), 9);
    EXPECT_EQ(b.board.grid().rowHeight(1), 9);
    EXPECT_EQ(b.cell(1, 1).fontSize, 8);
    EXPECT_EQ(b.f.setting(QStringLiteral("SizeRow_SupVyl")), "9");
    // The column choice arrives as text. "9" is out of range and ends at 4, width 16, while "3" is
    // accepted and saved.
    b.board.SelectSizeColonne(QStringLiteral("9"));
    EXPECT_EQ(b.board.columnChoice(), 4);
    EXPECT_EQ(b.board.grid().columnWidth(10), 16);
    b.board.SelectSizeColonne(QStringLiteral("3"));
    EXPECT_EQ(b.board.grid().columnWidth(10), 14);
    EXPECT_EQ(b.f.setting(QStringLiteral("SizeCol_SupVyl")), "3");
}

TEST(SupVylMenus, MnuGoAndAffPrioritaireToggleTheirSettings)
{
    Board b("InitSupVYL=0\r\n");
    b.board.load(false);
    // Each click flips the mark and writes the setting at once, without waiting for the unload.
    b.board.MnuGo_Click();
    EXPECT_TRUE(b.board.MnuGoChecked());
    EXPECT_EQ(b.f.setting(QStringLiteral("InitSupVYL")), "1");
    b.board.MnuGo_Click();
    EXPECT_FALSE(b.board.MnuGoChecked());
    EXPECT_EQ(b.f.setting(QStringLiteral("InitSupVYL")), "0");
    // No AffSupVYL key was given, so the board starts on top and the first click turns that off.
    b.board.Mnu_AffPrioritaire_Click();
    EXPECT_FALSE(b.board.keepsOnTop());
    EXPECT_EQ(b.f.setting(QStringLiteral("AffSupVYL")), "0");
}

TEST(SupVylMenus, TheBoardColourRecoloursEveryCellWithoutText)
{
    Board b;
    b.board.load(false);
    b.board.setCouleurFond(0x123456);
    EXPECT_EQ(b.f.setting(QStringLiteral("Backcolor")), QString::number(0x123456));
    EXPECT_EQ(b.cell(10, 10).back, 0x123456u);
    // A cell without text gets the board colour for its foreground as well as its background, so
    // both have to change together. The queue cell has text and keeps its own grey.
    EXPECT_EQ(b.cell(10, 10).fore, 0x123456u);
    EXPECT_EQ(b.cell(3, 4).back, colour::kGrey);
}

} // namespace
