/*
 * Checks that server versions are compared part by part as numbers, through a table of pairs run
 * by one parameterised test.
 */
#include "session/serverversion.h"

#include <QString>

#include <gtest/gtest.h>

using dalvora::session::compareVersions;

struct VersionCase {
    const char16_t* a;
    const char16_t* b;
    int expected;
};

class Versions : public testing::TestWithParam<VersionCase> {};

TEST_P(Versions, ComparePartsAsNumbers)
{
    const VersionCase c = GetParam();
    const int got = compareVersions(c.a, c.b);
    // Only the sign is compared, so compareVersions may return a difference of any size.
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << QString::fromUtf16(c.a).toStdString() << " vs "
                                                 << QString::fromUtf16(c.b).toStdString();
}

// As text 6.9 would come after 6.62, but 9 is less than 62. A missing part equals 0, a trailing
// letter is ignored, and a twenty-digit part must still rank as larger.
INSTANTIATE_TEST_SUITE_P(ServerVersions, Versions,
                         testing::Values(VersionCase{u"10.00.00", u"6.62.00", 1},
                                         VersionCase{u"6.62.00", u"6.62.00", 0},
                                         VersionCase{u"6.62.01", u"6.62.00", 1},
                                         VersionCase{u"7.00.00", u"6.63.00", 1},
                                         VersionCase{u"6.9.00", u"6.62.00", -1},
                                         VersionCase{u"6.62", u"6.62.00", 0},
                                         VersionCase{u"", u"6.62.00", -1},
                                         VersionCase{u"6.63.00b", u"6.63.00", 0},
                                         VersionCase{u"99999999999999999999.0", u"6.62.00", 1}));
