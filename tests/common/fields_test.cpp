#include "common/fields.h"

#include <gtest/gtest.h>
#include <cctype>

using namespace dalvora::common;

namespace {

using Extractor = QString (*)(QString&);

struct ExtractCase {
    const char* name;
    Extractor extract;
    QString input;
    QStringList results; // one per successive call
    QString rest;        // what is left after the last call
};

class ExtractorTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractorTest, GivesFieldsInTurnAndLeavesTheRest)
{
    const ExtractCase& c = GetParam();
    QString s = c.input;
    for (const QString& expected : c.results)
        EXPECT_EQ(c.extract(s), expected) << c.name;
    EXPECT_EQ(s, c.rest) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractorTest,
    ::testing::Values(
        ExtractCase{"two fields", ExtraireChamp, "02|1234|", {"02", "1234", ""}, ""},
        ExtractCase{"first after one", ExtraireChamp, "02|1234|", {"02"}, "1234|"},
        ExtractCase{"leading empty", ExtraireChamp, "|x|", {""}, "x|"},
        ExtractCase{"empty field", ExtraireChamp, "a||", {"a"}, "|"},
        ExtractCase{"empty field consumed", ExtraireChamp, "a||", {"a", "", ""}, ""},
        ExtractCase{"no separator", ExtraireChamp, "abc", {"", ""}, "abc"},
        ExtractCase{"empty text", ExtraireChamp, "", {""}, ""},
        ExtractCase{"blanks kept", ExtraireChamp, " 12 |", {" 12 "}, ""},
        ExtractCase{"trailing part kept", ExtraireChamp, "1|2", {"1", ""}, "2"},
        ExtractCase{"other separators ignored", ExtraireChamp, "A-1/2|", {"A-1/2"}, ""},
        ExtractCase{"dash parts", ExtraireChampTiret, "A-12-3-7", {"A", "12", "3", ""}, "7"},
        ExtractCase{"dash ignores bar", ExtraireChampTiret, "a|b", {""}, "a|b"},
        ExtractCase{"slash parts", ExtraireChampSlash, "ID/TK", {"ID", ""}, "TK"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ExtraireChamp, FindsASeparatorFarIntoALongPayload)
{
    // A frame payload may hold up to 999,999 characters: the first field may be long.
    const QString first(40000, u'x');
    QString s = first + QStringLiteral("|next|");
    EXPECT_EQ(ExtraireChamp(s), first);
    EXPECT_EQ(s, QStringLiteral("next|"));
}

TEST(ExtraireChamp, KeepsCharactersOutsideAscii)
{
    QString s = QStringLiteral("VYL°|Zoë|");
    EXPECT_EQ(ExtraireChamp(s), QStringLiteral("VYL°"));
    EXPECT_EQ(ExtraireChamp(s), QStringLiteral("Zoë"));
}

TEST(FieldString, EveryFieldIsFollowedByABar)
{
    EXPECT_EQ(FieldString().add(QStringLiteral("02")).add(1234).text(), QStringLiteral("02|1234|"));
    EXPECT_EQ(FieldString().add(QString()).add(QStringLiteral("x")).text(), QStringLiteral("|x|"));
    EXPECT_EQ(FieldString().text(), QString());
}

TEST(FieldString, OpenEndedFormHasNoFinalBar)
{
    EXPECT_EQ(FieldString().add(21).add(QStringLiteral("1234")).textWithoutFinalBar(),
              QStringLiteral("21|1234"));
    EXPECT_EQ(FieldString().add(12).textWithoutFinalBar(), QStringLiteral("12"));
}

TEST(FieldString, RemovesCharactersThatWouldBreakTheFraming)
{
    FieldString f;
    f.add(QStringLiteral("1")).add(QStringLiteral("X|999")).add(QStringLiteral("a\r\nb")).add(
        QStringView(u"n\0ul", 4));
    EXPECT_TRUE(f.altered());
    EXPECT_EQ(f.text(), QStringLiteral("1|X999|ab|nul|"));

    // The receiver sees exactly the fields that were meant.
    QString wire = f.text();
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("1"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("X999"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("ab"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("nul"));
    EXPECT_TRUE(wire.isEmpty());
}

TEST(FieldString, CleanFieldsAreNotReportedAltered)
{
    FieldString f;
    f.add(QStringLiteral("Dupont - Zoë ¦ 01 23")).add(-5);
    EXPECT_FALSE(f.altered());
    EXPECT_EQ(f.text(), QStringLiteral("Dupont - Zoë ¦ 01 23|-5|"));
}

TEST(FieldString, AFreeTextKeepsItsLinesAndShowsItsBars)
{
    FieldString f;
    f.add(QStringLiteral("201")).addTexte(QStringView(u"un|deux\r\ntrois\n\0fin", 19));
    EXPECT_TRUE(f.altered());
    QString wire = f.text();
    EXPECT_EQ(wire, QStringLiteral("201|un\u00a6deux\ntrois\nfin|"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("201"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("un\u00a6deux\ntrois\nfin"));
    EXPECT_TRUE(wire.isEmpty());

    FieldString lines;
    lines.addTexte(QStringLiteral("a\nb"));
    EXPECT_FALSE(lines.altered());
}

} // namespace
