// The stream's lines: each states its own length, CR LF included; TCP lines carry a type, a
// datagram is one agent line without it. Malformed lines are dropped, and the cutter gives the
// same lines however the bytes are split, with a bound on what it keeps.
#include "supervision/streamlines.h"

#include <gtest/gtest.h>
#include <vector>

using namespace dalvora::supervision;

namespace {

// Returns only the lines that these bytes complete; an unfinished rest stays in the cutter for the
// next call. Lines the parser refuses are counted when dropped is given and are otherwise skipped
// silently.
std::vector<StreamLine> cutAndParse(LineCutter& cutter, const QByteArray& bytes, int* dropped = nullptr)
{
    std::vector<StreamLine> out;
    cutter.append(bytes, [&](QByteArrayView line) {
        if (std::optional<StreamLine> parsed = parseStreamLine(line))
            out.push_back(*parsed);
        else if (dropped)
            ++*dropped;
    });
    return out;
}

// The length counts the bytes after the first bar, CR LF included: "1|2042|5|401||" is 14 bytes
// and CR LF makes 16. The length field and its own bar are not counted.
const QByteArray kAgent = "16|1|2042|5|401||\r\n";
const QByteArray kQueue = "8|2|3|2|\r\n";

TEST(StreamLines, TableOfLines)
{
    // Apart from the rows about the length itself, the refused rows state a correct length, so
    // they can fail only for the reason in their name. The length is in bytes: the é is the single
    // byte E9, which gives 21.
    const struct {
        const char* name;
        QByteArray line;
        std::optional<StreamLine> expected;
    } cases[] = {
        {"agent line", kAgent, AgentLine{"2042", 5, "401", ""}},
        {"agent with detail", "21|1|2043|9|402|Pause|\r\n", AgentLine{"2043", 9, "402", "Pause"}},
        {"negative state", "17|1|2042|-1|401||\r\n", AgentLine{"2042", -1, "401", ""}},
        {"queue line", kQueue, QueueLine{"3", "2"}},
        {"queue length one too many", "9|2|3|2|\r\n", std::nullopt},
        {"agent length one too few", "15|1|2042|5|401||\r\n", std::nullopt},
        {"state not a number", "17|1|2042|x5|401||\r\n", std::nullopt},
        {"empty state", "15|1|2042||401||\r\n", std::nullopt},
        {"length not a number", "ab|1|2042|5|401||\r\n", std::nullopt},
        {"no length field", "\r\n", std::nullopt},
        {"type not a number", "8|x|3|2|\r\n", std::nullopt},
        {"type 3 is consumed and ignored", "8|3|3|2|\r\n", OtherLine{}},
        {"single-byte text", "21|1|2042|28|401|caf\xe9|\r\n", AgentLine{"2042", 28, "401", QStringLiteral("café")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseStreamLine(c.line), c.expected);
    }
}

TEST(StreamLines, TableOfDatagrams)
{
    // Without the type field and its bar the same agent line is 14 long instead of 16. The row
    // without CR LF states 12, its true length, so only the missing end can refuse it.
    const struct {
        const char* name;
        QByteArray datagram;
        std::optional<AgentLine> expected;
    } cases[] = {
        {"agent datagram", "14|2042|5|401||\r\n", AgentLine{"2042", 5, "401", ""}},
        {"without CR LF", "12|2042|5|401||", std::nullopt},
        {"wrong length", "15|2042|5|401||\r\n", std::nullopt},
        {"state not a number", "14|2042|a|401||\r\n", std::nullopt},
        {"two lines in one datagram", "14|2042|5|401||\r\n14|2043|5|402||\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseDatagram(c.datagram), c.expected);
    }
}

TEST(StreamLines, TwoLinesInOneSegmentComeInOrder)
{
    LineCutter cutter;
    const std::vector<StreamLine> lines = cutAndParse(cutter, kAgent + kQueue);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], StreamLine(AgentLine{"2042", 5, "401", ""}));
    EXPECT_EQ(lines[1], StreamLine(QueueLine{"3", "2"}));
    // An empty buffer shows that both lines were consumed whole.
    EXPECT_TRUE(cutter.BufferSup().isEmpty());
}

TEST(StreamLines, SplitAtEveryByteGivesTheSameLines)
{
    const QByteArray stream = kAgent + "8|3|3|2|\r\n" + "9|2|3|2|\r\n" + kQueue + "21|1|2043|9|402|Pause|\r\n";
    LineCutter whole;
    const std::vector<StreamLine> expected = cutAndParse(whole, stream);
    // The four are two agent lines, one queue line and the OtherLine of type 3, which still counts
    // as a parsed line.
    ASSERT_EQ(expected.size(), 4u); // the type-3 line is consumed, the line of wrong length dropped
    // Both parts are never empty, and the cuts include those inside a length field and between CR
    // and LF. Each cut starts with a fresh cutter so that no rest carries over.
    for (qsizetype cut = 1; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        LineCutter cutter;
        std::vector<StreamLine> lines = cutAndParse(cutter, stream.first(cut));
        for (StreamLine& l : cutAndParse(cutter, stream.sliced(cut)))
            lines.push_back(l);
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(cutter.BufferSup().isEmpty());
    }
    // One byte at a time.
    LineCutter bytes;
    std::vector<StreamLine> lines;
    for (char b : stream)
        for (StreamLine& l : cutAndParse(bytes, QByteArray(1, b)))
            lines.push_back(l);
    EXPECT_EQ(lines, expected);
}

TEST(StreamLines, ALoneLineFeedDoesNotEndALine)
{
    LineCutter cutter;
    int dropped = 0;
    // The detail "a\nb" adds 3 bytes to the 16 of the plain line, hence 19. Cutting at the lone LF
    // would give two pieces that both fail.
    EXPECT_TRUE(cutAndParse(cutter, "19|1|2042|5|401|a\nb|\r\n", &dropped).size() == 1);
    EXPECT_EQ(dropped, 0);
}

TEST(StreamLines, ALineWithoutEndBeyondTheCapIsDroppedWithoutGrowingTheBuffer)
{
    LineCutter cutter;
    const QByteArray junk(1000, 'x');
    // In total 100000 bytes arrive without a line end. The bound is checked after each piece, so
    // the buffer may not exceed it even for a moment between calls.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(cutAndParse(cutter, junk).empty());
        EXPECT_LE(cutter.BufferSup().size(), LineCutter::kMaxLine);
    }
    // The long line counts once, however many pieces it came in.
    EXPECT_EQ(cutter.droppedLines(), 1);
    // The end of the long line is dropped with it; the next line is handled.
    const std::vector<StreamLine> lines = cutAndParse(cutter, "xx\r" + QByteArray("\n") + kQueue);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], StreamLine(QueueLine{"3", "2"}));
}

} // namespace
