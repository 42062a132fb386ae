// The dialling plan's normalisation.
#include "calls/numberformat.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using calls::FormaterNumero;
using calls::DiallingPlan;

namespace {
using test::kTelephone;

// Checks how a number as typed or copied becomes the digits to dial. The free function
// FormaterNumero gets the plan, the masking flag and the extension length as arguments and runs
// over a table and then a second plan; the NumberFormatter object takes the flag and the length
// from the settings instead. In this plan 0 is put before an outside number, 33 is the home
// country code and 3651 follows the 0 when masking is on.
const DiallingPlan kDefaults{QStringLiteral("0"), QStringLiteral("33"), QStringLiteral("3651"), 10};

// One input with its two results. They are equal for an internal number and for the code starting
// with *; otherwise the mask goes in behind the first 0: 12345678 gives 0 + 12345678, or 0 + 3651
// + 12345678.
struct FormatCase {
    const char* input;
    const char* plain;  // MasqueTel not "Oui"
    const char* masked; // MasqueTel "Oui"
};

// Extension of 3 digits, the default plan.
const FormatCase kFormatCases[] = {
    {"", "", ""},
    {"123", "123", "123"},
    {"1234567", "1234567", "1234567"},
    {"12345678", "012345678", "0365112345678"},
    {"01 23 45 67 89", "00123456789", "036510123456789"},
    {"00123456789", "00123456789", "036510123456789"},
    {"+33 (0)1 23 45 67 89", "00123456789", "036510123456789"},
    {"+33 1 23 45 67 89", "033123456789", "0365133123456789"},
    {"+44 20 7946 0958", "000442079460958", "0365100442079460958"},
    {"0044 20 7946 0958", "000442079460958", "0365100442079460958"},
    {"44 20 7946 0958", "000442079460958", "0365100442079460958"},
    {"*31#0123456789", "*31#0123456789", "*31#0123456789"},
    {"0123456789#", "0123456789#", "03651123456789#"},
    {"+1 212", "0001212", "03651001212"},
    {"01.23-45 (67) 89", "00123456789", "036510123456789"},
    {"01,23456789", "01,23456789", "036511,23456789"},
    {"3301234567890", "001234567890", "0365101234567890"},
};

TEST(FormaterNumero, FollowsTheDiallingPlanTable)
{
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FormaterNumero(QString::fromUtf8(c.input), kDefaults, false, 3), QString::fromUtf8(c.plain));
        // An outside 0 already present is not doubled: 00123456789 gives 0 + 3651 + 0123456789.
        EXPECT_EQ(FormaterNumero(QString::fromUtf8(c.input), kDefaults, true, 3), QString::fromUtf8(c.masked));
    }
}

TEST(FormaterNumero, OtherPlansAndExtensionLengths)
{
    const DiallingPlan nine{QStringLiteral("9"), QStringLiteral("44"), QStringLiteral("141"), 11};
    EXPECT_EQ(FormaterNumero(QStringLiteral("02079460958"), nine, false, 4), QStringLiteral("902079460958"));
    EXPECT_EQ(FormaterNumero(QStringLiteral("902079460958"), nine, true, 4), QStringLiteral("914102079460958"));
    // The plan's own country code after + gets no 00, so 9 + 442079460958; a foreign code does, so
    // the next line is 9 + 00 + 33123456789.
    EXPECT_EQ(FormaterNumero(QStringLiteral("+(44)2079460958"), nine, false, 4), QStringLiteral("9442079460958"));
    EXPECT_EQ(FormaterNumero(QStringLiteral("+33123456789"), nine, false, 4), QStringLiteral("90033123456789"));
    // An extension as long as the number keeps it internal.
    EXPECT_EQ(FormaterNumero(QStringLiteral("12345678"), kDefaults, false, 8), QStringLiteral("12345678"));
}

TEST(NumberFormatter, ReadsMaskingAndExtensionAtEachCall)
{
    test::CallsFixture f;
    calls::NumberFormatter formatter(f.settings, kDefaults);
    EXPECT_EQ(formatter.FormaterNumero(QStringLiteral("1234")), QStringLiteral("1234"));
    f.settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    // The formatter was built before this extension was stored, so the settings must be read
    // during the call.
    EXPECT_EQ(formatter.FormaterNumero(QStringLiteral("01 23 45 67 89")), QStringLiteral("00123456789"));
    f.settings.EcrireParam(kTelephone, QStringLiteral("MasqueTel"), QStringLiteral("Oui"));
    EXPECT_EQ(formatter.FormaterNumero(QStringLiteral("01 23 45 67 89")), QStringLiteral("036510123456789"));
    // The match is exact: a lower-case "oui" leaves the number unmasked.
    f.settings.EcrireParam(kTelephone, QStringLiteral("MasqueTel"), QStringLiteral("oui"));
    EXPECT_EQ(formatter.FormaterNumero(QStringLiteral("01 23 45 67 89")), QStringLiteral("00123456789"));
}

} // namespace
