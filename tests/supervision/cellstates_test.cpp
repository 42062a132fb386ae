// The looks of the board's cells: each agent state's colours, note and event category, each
// queue value's colours, and the row and column size choices.
#include "supervision/cellstates.h"

#include <gtest/gtest.h>

using namespace dalvora::supervision;
using Note = AgentLook::Note;

namespace {

// The first eleven rows are states with a look of their own, 0 and 1 sharing one. The last eight,
// -1 and 31 among them, take the common fallback of 0xC000C0 with white text and category 2.
TEST(CellStates, AgentStateTable)
{
    // From 25 to 30 the text number is the state plus 7803, so 25 gives 7828 and 30 gives 7833.
    // States 28 to 30 repeat the colours of 25 to 27 and add the detail to the note. A text number
    // of 0 goes with the looks whose note has no fixed text.
    const struct {
        qint32 state;
        quint32 back;
        quint32 fore;
        Note note;
        int text;
        int category;
    } cases[] = {
        {0, 0xEBEBEB, colour::kButtonText, Note::Cleared, 0, 3},
        {1, 0xEBEBEB, colour::kButtonText, Note::Cleared, 0, 3},
        {5, 0x00FF00, colour::kButtonText, Note::Cleared, 0, 1},
        {9, 0xFFFF00, colour::kButtonText, Note::Detail, 0, 8},
        {10, 0xFF0000, 0xFFFFFF, Note::Cleared, 0, 7},
        {25, 0x80C0FF, 0x000000, Note::Text, 7828, 2},
        {26, 0x0080FF, 0x000000, Note::Text, 7829, 2},
        {27, 0x0040C0, 0xFFFFFF, Note::Text, 7830, 2},
        {28, 0x80C0FF, 0x000000, Note::TextAndDetail, 7831, 2},
        {29, 0x0080FF, 0x000000, Note::TextAndDetail, 7832, 2},
        {30, 0x0040C0, 0xFFFFFF, Note::TextAndDetail, 7833, 2},
        {2, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {4, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {6, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {8, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {11, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {24, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {31, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
        {-1, 0xC000C0, 0xFFFFFF, Note::Cleared, 0, 2},
    };
    for (const auto& c : cases) {
        // Names the state in any failure, since all rows share the same checks.
        SCOPED_TRACE(c.state);
        const AgentLook look = agentLook(c.state);
        EXPECT_EQ(look.back, c.back);
        EXPECT_EQ(look.fore, c.fore);
        EXPECT_EQ(look.note, c.note);
        EXPECT_EQ(look.textId, c.text);
        EXPECT_EQ(look.category, c.category);
    }
}

// Just 0, 1 and 2 have a look. Another number, a word or an empty value gives none, and only 0
// asks for the note to be cleared.
TEST(CellStates, QueueValueTable)
{
    const struct {
        const char* value;
        std::optional<QueueLook> look;
    } cases[] = {
        {"2", QueueLook{0x00FF00, colour::kButtonText, false}},
        {"1", QueueLook{0x0000FF, 0xFFFFFF, false}},
        {"0", QueueLook{0xEBEBEB, colour::kButtonText, true}},
        {"3", std::nullopt},
        {"-1", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<QueueLook> look = queueLook(QString::fromLatin1(c.value));
        // Stops here if one side has a look and the other has none, so both can be read below.
        ASSERT_EQ(look.has_value(), c.look.has_value());
        if (look) {
            EXPECT_EQ(look->back, c.look->back);
            EXPECT_EQ(look->fore, c.look->fore);
            EXPECT_EQ(look->clearNote, c.look->clearNote);
        }
    }
}

TEST(CellStates, SizeChoices)
{
    // Choices 6 to 12 are kept as they are, and 5, 0 and 13 fall back to 9. The font does not
    // follow the height one for one: 6 and 7 share size 6, and 9 to 11 share size 8.
    const struct {
        qint64 choice;
        int height;
        int font;
    } rows[] = {{6, 6, 6}, {7, 7, 6}, {8, 8, 7}, {9, 9, 8}, {10, 10, 8}, {11, 11, 8}, {12, 12, 9}, {5, 9, 8}, {0, 9, 8}, {13, 9, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.choice);
        EXPECT_EQ(rowSize(r.choice).choice, r.height);
        EXPECT_EQ(rowSize(r.choice).fontSize, r.font);
    }
    EXPECT_EQ(columnChoice(QStringLiteral("1")), 1);
    EXPECT_EQ(columnChoice(QStringLiteral("8")), 8);
    // Columns accept 1 to 8. Anything else, including an empty or non-numeric text, becomes 4.
    EXPECT_EQ(columnChoice(QStringLiteral("9")), 4);
    EXPECT_EQ(columnChoice(QString()), 4);
    EXPECT_EQ(columnChoice(QStringLiteral("a")), 4);
    // The width grows by 2 for each step from 10, so choice 4 gives 10 + 3 * 2 = 16.
    EXPECT_EQ(columnWidth(1), 10);
    EXPECT_EQ(columnWidth(4), 16);
    EXPECT_EQ(columnWidth(8), 24);
}

} // namespace
