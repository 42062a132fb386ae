/*
 * Pins down the exact text PbxCommand builds for forwarding, its cancellation and do-not-disturb.
 * A table row becomes one test, comparing the built payload with a literal. Trailing bars are part
 * of the comparison, since forms that look alike differ by just that.
 */
#include "common/pbxcommands.h"

#include <gtest/gtest.h>

using dalvora::common::PbxCommand;

namespace {

struct PayloadCase {
    // Used as the test's name suffix, so it must be unique in the table and free of punctuation.
    const char* name;
    QString payload;
    const char* expected;
};

class PbxCommandPayload : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(PbxCommandPayload, IsExact)
{
    EXPECT_EQ(GetParam().payload, QString::fromLatin1(GetParam().expected));
}

// A cancellation's code is 20 plus the slot: slot 3 gives "23|45" and slot 4 gives "24|40001". The
// immediate cancellation has the code of slot 1, 21, with no destination after its bar.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, PbxCommandPayload,
    ::testing::Values(PayloadCase{"immediate", PbxCommand::forwarding(1, u"5000"), "1|5000"},
                      PayloadCase{"external", PbxCommand::forwarding(2, u"5000"), "2|5000"},
                      PayloadCase{"noAnswerInternal", PbxCommand::forwarding(9, u"0612345678"), "9|0612345678"},
                      PayloadCase{"leadingZeroKept", PbxCommand::forwarding(1, u"0123"), "1|0123"},
                      PayloadCase{"closed", PbxCommand::forwardingClosed(u"7000"), "1|7000|"},
                      PayloadCase{"cancelSlot3", PbxCommand::cancellation(3, u"45"), "23|45"},
                      PayloadCase{"cancelStoredVerbatim", PbxCommand::cancellation(4, u"40001"), "24|40001"},
                      PayloadCase{"cancelImmediate", PbxCommand::cancelImmediate(), "21|"},
                      PayloadCase{"cancelImmediateEmpty", PbxCommand::immediateCancelEmpty(), "21||"},
                      PayloadCase{"dndOn", PbxCommand::doNotDisturb(true), "10"},
                      PayloadCase{"dndOff", PbxCommand::doNotDisturb(false), "11"},
                      // A bar or a line break in a destination would add a field at the PBX.
                      PayloadCase{"barRemoved", PbxCommand::forwarding(1, u"50|00"), "1|5000"},
                      PayloadCase{"lineBreakRemoved", PbxCommand::cancellation(1, u"12\r\n3"), "21|123"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
