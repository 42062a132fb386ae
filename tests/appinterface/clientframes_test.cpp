// The framings of the local command port and of the gateway's lines, apart from sockets.
#include "appinterface/clientframes.h"

#include <gtest/gtest.h>

using namespace dalvora::appinterface;

namespace {

// One row of the table: takeClientFrame gets a copy of buffer and must return result. The payload
// field is compared only when the result is Complete, while left is compared for every row, so a
// refused or unfinished buffer must come back unchanged.
struct Cut {
    QByteArray buffer;
    FrameCut result;
    QByteArray payload; // of the frame taken
    QByteArray left;    // what stays in the buffer
};

class ClientFrames : public ::testing::TestWithParam<Cut> {};

TEST_P(ClientFrames, TakesOneCompleteFrameOffTheFront)
{
    const Cut& c = GetParam();
    QByteArray buffer = c.buffer;
    ClientFrame frame;
    EXPECT_EQ(takeClientFrame(buffer, frame), c.result);
    EXPECT_EQ(buffer, c.left);
    if (c.result == FrameCut::Complete) {
        // The expected type and length come from the row's own buffer, since the working copy has
        // lost the frame by now. The length stays the three characters of text, "006" for
        // instance, not a number.
        EXPECT_EQ(frame.type, c.buffer.front());
        EXPECT_EQ(frame.length, c.buffer.mid(1, 3));
        EXPECT_EQ(frame.payload, c.payload);
    }
}

// In "C0064|123|" the type is C, the length 006 and the payload the six bytes "4|123|". "C0000" is
// complete with an empty payload, so its last 0 stays. "C0064|12" has four of its six bytes and
// waits. A sign or a space in the length is refused, not skipped.
INSTANTIATE_TEST_SUITE_P(
    Buffers, ClientFrames,
    ::testing::Values(Cut{"C0064|123|", FrameCut::Complete, "4|123|", ""},
                      Cut{"C0064|123|C0063|0|1|", FrameCut::Complete, "4|123|", "C0063|0|1|"},
                      Cut{"C0000", FrameCut::Complete, "", "0"},
                      Cut{"C00", FrameCut::Incomplete, "", "C00"},
                      Cut{"C0064|12", FrameCut::Incomplete, "", "C0064|12"},
                      Cut{"Cabc4|1|", FrameCut::InvalidLength, "", "Cabc4|1|"},
                      Cut{"C-014|1|", FrameCut::InvalidLength, "", "C-014|1|"},
                      Cut{"C 014|1|", FrameCut::InvalidLength, "", "C 014|1|"}));

// The six characters after C006 are also the last six of this line.
TEST(GatewayCommands, TheLengthFieldDelimitsTheCommandFromTheEnd)
{
    const WebCommand c = splitWebCommand(QStringLiteral("C0064|123|"));
    EXPECT_EQ(c.length, 6);
    EXPECT_EQ(c.payload, "4|123|");
}

TEST(GatewayCommands, ALengthThatIsNotANumberOrNegativeGivesNoCommand)
{
    // The last two lines are too short to hold a length field; they must give an empty payload as
    // well.
    for (const QString& line : {QStringLiteral("Cabc4|1|"), QStringLiteral("C-5|abc|"), QStringLiteral("C"), QString()}) {
        const WebCommand c = splitWebCommand(line);
        EXPECT_TRUE(c.payload.isEmpty()) << qPrintable(line);
    }
}

} // namespace
