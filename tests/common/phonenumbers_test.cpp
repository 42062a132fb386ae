// The display form and the international form of numbers.
#include "common/phonenumbers.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Pairs are cut from the right over all characters, signs and blanks included: "+33 1234" has
// eight, cut as "+3", "3 ", "12", "34", hence the double blank in the result. Six characters or
// fewer stay as they are.
TEST(FormaterAffichageTel, PairsFromTheRightFromSevenCharacters)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"123456", "123456"},
        {"1234567", "1 23 45 67"},
        {"12345678", "12 34 56 78"},
        {"123456789", "1 23 45 67 89"},
        {"0123456789", "01 23 45 67 89"},
        {"0044123456789", "0 04 41 23 45 67 89"},
        {"+33 1234", "+3 3  12 34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FormaterAffichageTel(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// The blank after the country code decides. "+33 " is cut off with that single blank, so a second
// one stays in " 6 12"; "+33612345678" has none and comes back unchanged.
TEST(internationalNumber, OwnCountryGivesTheNationalPartOtherCountriesTwoZerosBeforeTheWholeText)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"+33 612345678", "612345678"},
        {"+44 2071234567", "00+44 2071234567"},
        {"+33  6 12", " 6 12"},
        {"+ 612", "00+ 612"},
        {"+33612345678", "+33612345678"},
        {"0612345678", "0612345678"},
        {"33 612", "33 612"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::internationalNumber(QString::fromLatin1(c.in), QStringLiteral("33")), QString::fromLatin1(c.out))
            << c.in;
}

} // namespace
