/*
 * Checks the bar-separated text format from both ends: taking fields off a text and building one.
 * The extractors shorten the string they are given, so each table case runs several calls on one
 * string and then compares what is left. FieldReader is run in step with ExtraireChamp on the same
 * input, which makes the extractor its reference. FieldString is checked by its exact output, and
 * where characters were replaced or removed, by extracting the fields again to show that the field
 * boundaries held.
 */
#include "common/fields.h"

#include <gtest/gtest.h>
#include <cctype>

using namespace dalvora::common;

namespace {

// A case's name as GoogleTest takes it: letters and digits only.
std::string caseName(const char* name)
{
    std::string n = name;
    // The cast matters because std::isalnum is undefined for a negative char other than EOF. "two
    // fields" becomes "two_fields"; names within one suite must stay distinct after this
    // replacement, or GoogleTest rejects them.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

using Extractor = QString (*)(QString&);

// The function pointer lets one table cover the bar, dash and slash extractors. The length of
// results sets how many calls are made.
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
    // A copy, because the extractor cuts the taken field and its separator off its argument while
    // the parameter is const.
    QString s = c.input;
    for (const QString& expected : c.results)
        EXPECT_EQ(c.extract(s), expected) << c.name;
    EXPECT_EQ(s, c.rest) << c.name;
}

// Without a separator the call gives an empty text and takes nothing: "1|2" yields "1", then "",
// and "2" stays however often it is called. "a||" yields "a", then the empty field between the
// bars, then "" because the text is used up.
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
    [](const auto& test) { return caseName(test.param.name); });

TEST(ExtraireChamp, FindsASeparatorFarIntoALongPayload)
{
    // A frame payload may hold up to 999,999 characters: the first field may be long.
    const QString first(40000, u'x');
    // 40,000 is above 32,767, so a bar position held in a signed 16-bit integer would not reach
    // this separator.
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

struct ReaderCase {
    const char* name;
    QString input;
    QStringList fields; // one per successive next()
    QString rest;       // what is left after the last one
};

class FieldReaderTest : public ::testing::TestWithParam<ReaderCase> {};

// The reader gives what ExtraireChamp gives on the same text, down to a null field where
// ExtraireChamp gives a null text, and leaves the same rest.
TEST_P(FieldReaderTest, ReadsAsExtraireChampDoes)
{
    const ReaderCase& c = GetParam();
    // Only this copy shrinks; the reader moves through the case's own input, so the two can be
    // compared after each step.
    QString extracted = c.input;
    FieldReader reader(c.input);
    for (const QString& expected : c.fields) {
        const QStringView field = reader.next();
        const QString reference = ExtraireChamp(extracted);
        EXPECT_EQ(field, expected) << c.name;
        // Qt's == treats a null and an empty string as equal, so the comparison with expected
        // cannot tell them apart and nullness needs its own check.
        EXPECT_EQ(field.toString().isNull(), reference.isNull()) << c.name;
        EXPECT_EQ(reference, expected) << c.name;
    }
    EXPECT_EQ(reader.rest(), c.rest) << c.name;
    EXPECT_EQ(extracted, c.rest) << c.name;
}

// "a||b|||" has five bars and so gives five fields, three of them empty. In "1|2" the calls after
// the first keep giving an empty field and leave "2" as the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderTest,
    ::testing::Values(
        ReaderCase{"event fields", "101|09|1000|0102030405|", {"101", "09", "1000", "0102030405"}, ""},
        ReaderCase{"first field only", "02|1234|", {"02"}, "1234|"},
        ReaderCase{"empty fields", "a||b|||", {"a", "", "b", "", ""}, ""},
        ReaderCase{"leading empty", "|x|", {"", "x"}, ""},
        ReaderCase{"no bar left", "1|2", {"1", "", "", ""}, "2"},
        ReaderCase{"no bar at all", "abc", {"", ""}, "abc"},
        ReaderCase{"empty text", "", {"", ""}, ""},
        ReaderCase{"blanks kept", " 12 | |", {" 12 ", " "}, ""},
        ReaderCase{"outside ascii", QStringLiteral("VYL°|Zoë|é"), {QStringLiteral("VYL°"), QStringLiteral("Zoë"), ""},
                   QStringLiteral("é")},
        ReaderCase{"other separators kept", "A-1/2|", {"A-1/2"}, ""}),
    [](const auto& test) { return caseName(test.param.name); });

TEST(FieldReader, LeavesItsTextUnchanged)
{
    const QString body = QStringLiteral("101|03|55|");
    FieldReader reader(body);
    EXPECT_EQ(reader.next(), QStringLiteral("101"));
    EXPECT_EQ(reader.next(), QStringLiteral("03"));
    EXPECT_EQ(reader.next(), QStringLiteral("55"));
    EXPECT_TRUE(reader.next().isNull());
    EXPECT_EQ(body, QStringLiteral("101|03|55|"));
}

TEST(FieldString, EveryFieldIsFollowedByABar)
{
    EXPECT_EQ(FieldString().add(QStringLiteral("02")).add(1234).text(), QStringLiteral("02|1234|"));
    EXPECT_EQ(FieldString().add(QString()).add(QStringLiteral("x")).text(), QStringLiteral("|x|"));
    // With no field added there is no bar either, unlike a single empty field, which gives "|".
    EXPECT_EQ(FieldString().text(), QString());
}

TEST(FieldString, OpenEndedFormHasNoFinalBar)
{
    // Only the last bar goes: "21|1234|" becomes "21|1234", with the inner separator kept.
    EXPECT_EQ(FieldString().add(21).add(QStringLiteral("1234")).textWithoutFinalBar(),
              QStringLiteral("21|1234"));
    EXPECT_EQ(FieldString().add(12).textWithoutFinalBar(), QStringLiteral("12"));
}

TEST(FieldString, RemovesCharactersThatWouldBreakTheFraming)
{
    FieldString f;
    // The explicit length 4 carries the NUL inside the view; a length found by searching for the
    // terminator would stop after "n". Left in place, the bar in "X|999" would make the receiver
    // read two fields and shift the following ones.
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
    // The broken bar ¦ is a different character from the separator, so it passes unchanged, as
    // does the minus sign of -5.
    f.add(QStringLiteral("Dupont - Zoë ¦ 01 23")).add(-5);
    EXPECT_FALSE(f.altered());
    EXPECT_EQ(f.text(), QStringLiteral("Dupont - Zoë ¦ 01 23|-5|"));
}

TEST(FieldString, AFreeTextKeepsItsLinesAndShowsItsBars)
{
    FieldString f;
    // The 19 units count the carriage return, both line feeds and the NUL. addText turns the bar
    // into ¦, reduces "\r\n" to "\n" and drops the NUL, whereas add removes line breaks
    // altogether.
    f.add(QStringLiteral("201")).addText(QStringView(u"un|deux\r\ntrois\n\0fin", 19));
    EXPECT_TRUE(f.altered());
    QString wire = f.text();
    EXPECT_EQ(wire, QStringLiteral("201|un\u00a6deux\ntrois\nfin|"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("201"));
    EXPECT_EQ(ExtraireChamp(wire), QStringLiteral("un\u00a6deux\ntrois\nfin"));
    EXPECT_TRUE(wire.isEmpty());

    FieldString lines;
    // A plain line feed is kept as it is, so it does not set the altered flag.
    lines.addText(QStringLiteral("a\nb"));
    EXPECT_FALSE(lines.altered());
}

} // namespace
