// The framings of the local command port and of the gateway's lines, apart from sockets.
#include "appinterface/tramesappli.h"

#include <gtest/gtest.h>

using namespace dalvora::appinterface;

namespace {

// One buffer and what prendreTrameClient must make of it. When no frame is taken, left equals
// buffer: an incomplete or refused buffer is not touched.
struct Cut {
    QByteArray buffer;
    Decoupe result;
    QByteArray payload; // of the frame taken
    QByteArray left;    // what stays in the buffer
};

class ClientFrames : public ::testing::TestWithParam<Cut> {};

TEST_P(ClientFrames, TakesOneCompleteFrameOffTheFront)
{
    const Cut& c = GetParam();
    QByteArray buffer = c.buffer;
    TrameClient trame;
    EXPECT_EQ(prendreTrameClient(buffer, trame), c.result);
    EXPECT_EQ(buffer, c.left);
    if (c.result == Decoupe::Complete) {
        EXPECT_EQ(trame.type, c.buffer.front());
        // The length is kept as its three characters, not as a number.
        EXPECT_EQ(trame.longueur, c.buffer.mid(1, 3));
        EXPECT_EQ(trame.payload, c.payload);
    }
}

// In "C0064|123|" the type C is followed by the length 006 and the six characters "4|123|". With
// length 000 the payload is empty and the last "0" of "C0000" stays for the next call. A sign or a
// space in the length is refused, even where a number could be read from it.
INSTANTIATE_TEST_SUITE_P(
    Buffers, ClientFrames,
    ::testing::Values(Cut{"C0064|123|", Decoupe::Complete, "4|123|", ""},
                      Cut{"C0064|123|C0063|0|1|", Decoupe::Complete, "4|123|", "C0063|0|1|"},
                      Cut{"C0000", Decoupe::Complete, "", "0"},
                      Cut{"C00", Decoupe::Incomplete, "", "C00"},
                      Cut{"C0064|12", Decoupe::Incomplete, "", "C0064|12"},
                      Cut{"Cabc4|1|", Decoupe::LongueurInvalide, "", "Cabc4|1|"},
                      Cut{"C-014|1|", Decoupe::LongueurInvalide, "", "C-014|1|"},
                      Cut{"C 014|1|", Decoupe::LongueurInvalide, "", "C 014|1|"}));

TEST(GatewayCommands, TheLengthFieldDelimitsTheCommandFromTheEnd)
{
    // One type character, three of length and six of payload fill the ten characters of the line.
    const CommandeWeb c = decouperCommandeWeb(QStringLiteral("C0064|123|"));
    EXPECT_EQ(c.longueur, 6);
    EXPECT_EQ(c.payload, "4|123|");
}

TEST(GatewayCommands, ALengthThatIsNotANumberOrNegativeGivesNoCommand)
{
    // The three characters after the C of "C-5|abc|" are "-5|", which is no number. The last two
    // lines are too short to hold a length.
    for (const QString& line : {QStringLiteral("Cabc4|1|"), QStringLiteral("C-5|abc|"), QStringLiteral("C"), QString()}) {
        const CommandeWeb c = decouperCommandeWeb(line);
        EXPECT_TRUE(c.payload.isEmpty()) << qPrintable(line);
    }
}

} // namespace
