#include "platform/cp1252.h"

#include <QList>
#include <gtest/gtest.h>

#include <utility>

using namespace dalvora::platform;

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

struct CharCase {
    const char16_t* text;
    const char* bytes;
};

class Cp1252Chars : public ::testing::TestWithParam<CharCase> {};

TEST_P(Cp1252Chars, EncodesAndDecodes)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const QByteArray bytes(GetParam().bytes);
    EXPECT_EQ(toCp1252(text), bytes);
    EXPECT_EQ(fromCp1252(bytes), text);
}

INSTANTIATE_TEST_SUITE_P(Table, Cp1252Chars, ::testing::Values(
    CharCase{u"\u00e9", "\xE9"},           // é, Latin-1 range
    CharCase{u"\u20ac", "\x80"},           // euro sign
    CharCase{u"VYL\u00b0", "VYL\xB0"},     // degree sign of the event texts
    CharCase{u"\u0153\u2019", "\x9C\x92"}, // œ and the right quote of the 0x80 block
    CharCase{u"\u00a4", "\xA4"}));         // currency sign used as a grid marker

TEST(Cp1252, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(toCp1252(QString::fromUtf16(u"a\u4e2db")), QByteArray("a?b"));
    EXPECT_EQ(toCp1252(QString::fromUtf16(u"x\U0001F600y")), QByteArray("x?y"));
}

// Plain text is converted in runs: a special character is found at every offset of a run,
// before, inside and after the whole words taken at once.
TEST(Cp1252, SpecialCharacterAtEveryOffsetOfAPlainRun)
{
    const QList<std::pair<char16_t, char>> specials = {{u'\u20ac', '\x80'}, {u'\u00e9', '\xE9'}, {u'\u0178', '\x9F'}};
    for (int length : {1, 7, 8, 9, 16, 17, 30, 31, 40}) {
        for (int at = 0; at < length; ++at) {
            for (const auto& [c, b] : specials) {
                QString text(length, QLatin1Char('a'));
                QByteArray bytes(length, 'a');
                text[at] = QChar(c);
                bytes[at] = b;
                EXPECT_EQ(toCp1252(text), bytes) << length << " " << at;
                EXPECT_EQ(fromCp1252(bytes), text) << length << " " << at;
            }
        }
    }
    EXPECT_EQ(toCp1252(QString(100, QLatin1Char('z')) + QString::fromUtf16(u"\u4e2d")), QByteArray(100, 'z') + '?');
}
