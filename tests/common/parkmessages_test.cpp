/*
 * Pins down the exact text of the park requests that ParkMessage builds and the way it reads a
 * park id back from text. Two parameterised suites do the work: a table row becomes one test, and
 * its result is compared with a literal written by hand. The requests are built while the table is
 * built, so the test bodies merely compare.
 */
#include "common/parkmessages.h"

#include <gtest/gtest.h>

using dalvora::common::ParkMessage;
using dalvora::common::ParkNotice;

namespace {

struct ParkPayload {
    // Becomes the last part of the test's name, where GoogleTest takes letters, digits and
    // underscores.
    const char* name;
    QString payload;
    const char* expected;
};

class ParkMessagePayload : public ::testing::TestWithParam<ParkPayload> {};

TEST_P(ParkMessagePayload, IsExact)
{
    // Decoded as UTF-8 because the offer row carries accented letters.
    EXPECT_EQ(GetParam().payload, QString::fromUtf8(GetParam().expected));
}

// The four values differ from one another, so the offer row also shows the order in which relay
// writes them.
const ParkNotice kNotice{7, QStringLiteral("Société Alpha"), QStringLiteral("0102030405"), QStringLiteral("à vous")};

// An empty field keeps its place: the refusal's two empty texts give "9||5001||", so the fields
// after them do not shift.
INSTANTIATE_TEST_SUITE_P(
    EveryRequest, ParkMessagePayload,
    ::testing::Values(
        ParkPayload{"forNobody", ParkMessage::park(u"101", u"K42"), "parcage|101|K42|"},
        ParkPayload{"forNobodyWithoutKey", ParkMessage::park(u"101", u""), "parcage|101||"},
        ParkPayload{"forAColleague", ParkMessage::parkFor(u"101", u"K42", u"Dupont", u"2042"),
                    "parcage|101|K42|Dupont|2042|"},
        ParkPayload{"takeBack", ParkMessage::retrieve(u"101", 7), "UnPark|101|7|"},
        ParkPayload{"list", ParkMessage::requestList(u"101"), "Request_Park|101|"},
        ParkPayload{"offer", ParkMessage::relay(u"2042", u"infovyl_park", u"101", kNotice),
                    "2042|infovyl_park|101|7|Société Alpha|0102030405|à vous|"},
        ParkPayload{"refusal", ParkMessage::relay(u"101", u"refus_park", u"2042", {9, {}, QStringLiteral("5001"), {}}),
                    "101|refus_park|2042|9||5001||"},
        // A typed "|" would move every later field at the colleague's.
        ParkPayload{"barsCleaned",
                    ParkMessage::relay(u"2042", u"infovyl_park", u"101",
                                            {7, QStringLiteral("A|B"), QStringLiteral("5001"), QStringLiteral("x|y|")}),
                    "2042|infovyl_park|101|7|AB|5001|xy|"},
        ParkPayload{"redirect", ParkMessage::redirect(u"101", u"K42", 3, 4711), "Redirect|101|K42|3|4711|"}),
    [](const ::testing::TestParamInfo<ParkPayload>& test) { return std::string(test.param.name); });

struct ParkIdCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<qint32> id;
};

class ParkIdReading : public ::testing::TestWithParam<ParkIdCase> {};

TEST_P(ParkIdReading, TakesDecimalDigitsOnly)
{
    EXPECT_EQ(ParkMessage::readParkId(QString::fromLatin1(GetParam().text)), GetParam().id) << GetParam().text;
}

// 2147483647 is the largest qint32; one more is refused and does not wrap. Outer blanks are
// dropped, but an inner blank, a sign or an exponent refuses the whole text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParkIdReading,
    ::testing::Values(ParkIdCase{"7", 7}, ParkIdCase{" 7 ", 7}, ParkIdCase{"007", 7}, ParkIdCase{"2147483647", 2147483647},
                      ParkIdCase{"2147483648", std::nullopt}, ParkIdCase{"1e3", std::nullopt},
                      ParkIdCase{"7.5", std::nullopt}, ParkIdCase{"-7", std::nullopt}, ParkIdCase{"+7", std::nullopt},
                      ParkIdCase{"", std::nullopt}, ParkIdCase{"  ", std::nullopt}, ParkIdCase{"7 8", std::nullopt},
                      ParkIdCase{"&H10", std::nullopt}));

} // namespace
