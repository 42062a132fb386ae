#include "common/pbxcommands.h"

#include <gtest/gtest.h>

using dalvora::common::CommandePabx;

namespace {

struct PayloadCase {
    const char* name;
    QString payload;
    const char* expected;
};

class PbxCommandPayload : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(PbxCommandPayload, IsExact)
{
    EXPECT_EQ(GetParam().payload, QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, PbxCommandPayload,
    ::testing::Values(PayloadCase{"immediate", CommandePabx::renvoi(1, u"5000"), "1|5000"},
                      PayloadCase{"external", CommandePabx::renvoi(2, u"5000"), "2|5000"},
                      PayloadCase{"noAnswerInternal", CommandePabx::renvoi(9, u"0612345678"), "9|0612345678"},
                      PayloadCase{"leadingZeroKept", CommandePabx::renvoi(1, u"0123"), "1|0123"},
                      PayloadCase{"closed", CommandePabx::renvoiFerme(u"7000"), "1|7000|"},
                      PayloadCase{"cancelSlot3", CommandePabx::annulation(3, u"45"), "23|45"},
                      PayloadCase{"cancelStoredVerbatim", CommandePabx::annulation(4, u"40001"), "24|40001"},
                      PayloadCase{"cancelImmediate", CommandePabx::annulationImmediate(), "21|"},
                      PayloadCase{"cancelImmediateEmpty", CommandePabx::annulationImmediateVide(), "21||"},
                      PayloadCase{"dndOn", CommandePabx::nePasDeranger(true), "10"},
                      PayloadCase{"dndOff", CommandePabx::nePasDeranger(false), "11"},
                      // A bar or a line break in a destination would add a field at the PBX.
                      PayloadCase{"barRemoved", CommandePabx::renvoi(1, u"50|00"), "1|5000"},
                      PayloadCase{"lineBreakRemoved", CommandePabx::annulation(1, u"12\r\n3"), "21|123"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
