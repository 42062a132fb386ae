// The dictionary component, ReadString$ and the language switch.
#include "foundationfixture.h"

#include "foundation/dictionary.h"
#include "foundation/texts.h"

#include "tests/support/testpaths.h"

#include <QSignalSpy>

using namespace dalvora;
using namespace dalvora::test;
using foundation::Dictionary;
using foundation::Texts;

namespace {

// The bytes are cp1252, as in the shipped file. Beside good lines there are a comment, a blank
// line, a CRLF ending, an empty German column (#101), escapes for newline, tab and backslash
// (#102), too few fields (#103) and a key with a leading zero (#0104).
const QByteArray kLg = "#1\tLangue\tLanguage\tSprache\tIdioma\tIdioma\n"
                       "; a comment\n"
                       "\n"
                       "#100\tDalvora FR\tDalvora EN\tDalvora DE\tDalvora CA\tDalvora ES\r\n"
                       "#101\tR\xe9pertoire\tDirectory\t\tDirectori\tDirectorio\n"
                       "#102\tligne 1\\nligne 2\\ttab \\\\ fin\tB\tC\tD\tE\n"
                       "#103\tseulement trois\tchamps\n"
                       "#0104\ta\tb\tc\td\te\n";
// The literal is split after \xe7 because the 'a' that follows is a hexadecimal digit and would be
// read as part of the escape.
const QByteArray kLanguages = "1\tFran\xe7" "ais\n2\tEnglish\n3\tDeutsch\n4\tCatal\xe0\n5\tEspa\xf1ol\n";

class DictionaryTest : public FoundationFixture {
protected:
    // The base class has created the folder by now, and both files are in place before a test body
    // loads anything.
    DictionaryTest()
    {
        folder.write("VYL.lg", kLg);
        folder.write("language.txt", kLanguages);
    }
    // Both files and the language are set before load(), whose result is ignored here; the tests
    // look at problems() and lookup() instead.
    Dictionary loaded(const QString& language)
    {
        Dictionary d;
        d.setFirstFile(folder.filePath("VYL.lg"));
        d.setSecondFile(folder.filePath("language.txt"));
        d.setLanguage(language);
        d.load();
        return d;
    }
};

TEST_F(DictionaryTest, LookupsByLanguage)
{
    struct Case {
        QString language;
        QString key;
        QString expected;
    };
    // A lookup that finds nothing returns the key itself, so a missing text shows up as "#999" and
    // not as an empty string.
    const std::vector<Case> cases = {
        {"1", "#100", "Dalvora FR"},
        {"2", "#100", "Dalvora EN"},
        {"3", "#100", "Dalvora DE"},
        {"4", "#100", "Dalvora CA"},
        {"5", "#100", "Dalvora ES"},
        {"1", "#101", "Répertoire"},
        {"3", "#101", "#101"}, // empty column: missing
        {"1", "#102", "ligne 1\nligne 2\ttab \\ fin"},
        {"1", "#103", "#103"}, // bad line
        {"1", "#104", "#104"}, // "#0104" is not a key
        {"1", "#0104", "#0104"},
        {"1", "#999", "#999"},
        {"9", "#100", "Dalvora FR"}, // unknown language: language 1
        {"abc", "#100", "Dalvora FR"},
    };
    for (const Case& c : cases) {
        const Dictionary d = loaded(c.language);
        EXPECT_EQ(d.lookup(c.key), c.expected) << qPrintable(c.language + " " + c.key);
    }
    const Dictionary d = loaded("1");
    // The test file has two bad lines, #103 and #0104, and two problems are expected for language
    // 1. The unknown language 9 below adds a third.
    EXPECT_EQ(d.problems().size(), 2) << qPrintable(d.problems().join('|'));
    EXPECT_EQ(d.languageNames().value(1), "Français");
    EXPECT_EQ(d.languageNames().value(4), "Català");
    EXPECT_EQ(loaded("9").problems().size(), 3);
}

TEST_F(DictionaryTest, UnloadAndUnreadable)
{
    Dictionary d = loaded("1");
    EXPECT_TRUE(d.isLoaded());
    d.unload();
    EXPECT_FALSE(d.isLoaded());
    // After unload() a lookup behaves as for a missing text and returns the key.
    EXPECT_EQ(d.lookup("#100"), "#100");

    Dictionary missing;
    missing.setFirstFile(folder.filePath("absent.lg"));
    missing.setSecondFile(folder.filePath("absent.txt"));
    missing.setLanguage(1);
    EXPECT_FALSE(missing.load());
    EXPECT_EQ(missing.lookup("#100"), "#100");
}

TEST_F(DictionaryTest, ReadStringBeforeLoad)
{
    // loadAtStart() is left out on purpose: before it, ReadString gives an empty string, unlike
    // the "#100" it gives once a load has been tried and has failed.
    Texts texts(logs, *settings);
    EXPECT_EQ(texts.ReadString(100), "");
    EXPECT_EQ(texts.ReadString(foundation::TextId(100)), "");
    // Both forms of ReadString log, one line per call, with the accent as a cp1252 byte.
    EXPECT_EQ(errorLog(), kStamp + "ReadString$ - Err=  Dictionnaire non Charg\xe9 \r\n"
                              + kStamp + "ReadString$ - Err=  Dictionnaire non Charg\xe9 \r\n");
}

TEST_F(DictionaryTest, ReadStringFoundAndMissing)
{
    Texts texts(logs, *settings);
    texts.loadAtStart();
    ASSERT_TRUE(texts.isLoaded());
    // Loading has already logged the faults of the test dictionary; removing the file lets the
    // checks below compare the whole log.
    QFile::remove(logs.errorLogPath()); // the bad lines of the test file
    EXPECT_EQ(texts.ReadString(100), "Dalvora FR");
    EXPECT_TRUE(errorLog().isEmpty());
    // Asked twice to show that a repeated miss is logged each time and not just once.
    EXPECT_EQ(texts.ReadString(999), "#999");
    EXPECT_EQ(texts.ReadString(999), "#999");
    EXPECT_EQ(errorLog(), kStamp + "ReadString$:999 - Err=   \r\n" + kStamp + "ReadString$:999 - Err=   \r\n");
}

TEST_F(DictionaryTest, LanguageAtStart)
{
    struct Case {
        QByteArray lang; // empty: missing
        int language;
        QString text100;
    };
    // The leading digits of the setting decide: "3x" gives 3, while "abc", "0" and a missing value
    // fall back to language 1.
    const std::vector<Case> cases = {
        {"", 1, "Dalvora FR"}, {"0", 1, "Dalvora FR"}, {"2", 2, "Dalvora EN"},
        {"5", 5, "Dalvora ES"}, {"abc", 1, "Dalvora FR"}, {"3x", 3, "Dalvora DE"},
    };
    for (const Case& c : cases) {
        // An empty lang writes an empty station file, so the section is missing as well as the
        // key.
        setStation(c.lang.isEmpty() ? QByteArray() : "[SOFTWARE\\Velmor\\VYL]\r\nLangue=" + c.lang + "\r\n");
        Texts texts(logs, *settings);
        texts.loadAtStart();
        EXPECT_EQ(texts.language(), c.language) << c.lang.constData();
        EXPECT_EQ(texts.ReadString(100), c.text100) << c.lang.constData();
    }
}

TEST_F(DictionaryTest, SetLangueVYLStationThenPerUserFile)
{
    setStation("[CONNEXION]\r\nPATH=\r\n");
    Texts texts(logs, *settings);
    texts.loadAtStart();
    // Created after the load at start, so it counts only the signals of the two switches below.
    QSignalSpy changed(&texts, &Texts::languageChanged);

    texts.SetLangueVYL(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings->LireGestion("SOFTWARE\\Velmor\\VYL", "Langue"), "2");
    EXPECT_EQ(texts.ReadString(100), "Dalvora EN");

    // Until a per-user file is chosen the language goes to the station settings. From here on
    // SetLangueVYL writes to the per-user file, and the station must keep its 2 while the user
    // gets 3.
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 19));
    texts.SetLangueVYL(3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(settings->LireGestion("SOFTWARE\\Velmor\\VYL", "Langue"), "2");
    EXPECT_EQ(settings->LireParam("SOFTWARE\\Velmor\\VYL", "Langue"), "3");
    EXPECT_EQ(texts.ReadString(100), "Dalvora DE");
}

TEST_F(DictionaryTest, UnreadableDictionaryOneLineThenKeys)
{
    // The fixture's constructor wrote this file, so it has to go before loadAtStart(). The list of
    // languages stays, and a single log line is expected.
    QFile::remove(folder.filePath("VYL.lg"));
    Texts texts(logs, *settings);
    texts.loadAtStart();
    QList<QByteArray> lines = entries(errorLog());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Chargement dictionnaire - Err=  dictionnaire illisible")) << lines[0].constData();
    EXPECT_EQ(texts.ReadString(100), "#100");
}

// Runs on the dictionary shipped in the source tree, without the fixture, and accepts no problem
// in any language; a malformed line added there fails here.
TEST(ShippedDictionary, LoadsCleanInEveryLanguage)
{
    const QString share = sourceDir() + "/data/ship";
    for (int language = 1; language <= Dictionary::kLanguages; ++language) {
        Dictionary d;
        d.setFirstFile(share + "/VYL.lg");
        d.setSecondFile(share + "/language.txt");
        d.setLanguage(language);
        ASSERT_TRUE(d.load());
        EXPECT_TRUE(d.problems().isEmpty()) << qPrintable(d.problems().join('|'));
        EXPECT_EQ(d.language(), language);
        EXPECT_EQ(d.languageNames().size(), Dictionary::kLanguages);
        EXPECT_EQ(d.lookup("#100"), "Dalvora");
    }
}

// The comparison covers order as well as content, so an entry added to, removed from or moved in
// either table must be changed here too.
TEST(TextTables, LanguageSwitchTableOfThePart)
{
    QList<int> numbers;
    for (const auto& r : foundation::textids::kLanguageSwitch)
        numbers << r.text.id;
    EXPECT_EQ(numbers, (QList<int>{1, 1400, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 704, 1423, 1410,
                                   1411, 1412, 1420, 200, 215, 216, 217, 218, 219, 669, 1055}));
    QList<int> tips;
    for (const auto& t : foundation::textids::kStateIconTips)
        tips << t.id;
    EXPECT_EQ(tips, (QList<int>{1405, 1404, 1439, 1406}));
    // A tip longer than the limit is cut: 80 characters go in and 63 come out.
    EXPECT_EQ(Texts::tipText(QString(80, 'x')).size(), 63);
}

} // namespace
