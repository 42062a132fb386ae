// Every named text (textids.h, ranges included) and every text number the code still
// writes as a number (ReadString(<n>) or TextId(<n>)) has a non-empty wording in all five
// languages of the shipped dictionary, each number has one name, and the dictionary's
// lines keep the format: "#<n>" and five texts, tab-separated, one line per number.
#include "foundation/dictionary.h"
#include "foundation/textids.h"
#include "platform/cp1252.h"
#include "tests/support/testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using dalvora::foundation::Dictionary;

namespace {

// Indexed by language column from 0, so the order must follow the columns of the dictionary, and
// there must be at least Dictionary::kLanguages names.
const char* const kLanguageNames[] = {"French", "English", "German", "Catalan", "Spanish"};

using dalvora::test::sourceDir;

struct Shipped {
    // Text number to its wordings, in column order.
    QMap<int, std::array<QString, Dictionary::kLanguages>> texts;
    QStringList faults;
};

// Collects faults instead of stopping at the first, so one run reports every bad line. An
// unreadable file gives one fault and no texts.
Shipped readShipped()
{
    Shipped s;
    QFile f(sourceDir() + "/data/ship/VYL.lg");
    if (!f.open(QIODevice::ReadOnly)) {
        s.faults << "data/ship/VYL.lg cannot be read";
        return s;
    }
    const QStringList lines = dalvora::platform::fromCp1252(f.readAll()).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // With CRLF line ends the split leaves a '\r' behind, which would otherwise become part of
        // the last wording.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(';'))
            continue;
        const QString where = QStringLiteral("VYL.lg line %1").arg(i + 1);
        // Five tabs make six fields: the key and five texts. Counting them before parseLine gives
        // a wrong count its own message.
        const qsizetype fields = line.count('\t') + 1;
        if (fields != Dictionary::kLanguages + 1) {
            s.faults << where + QStringLiteral(": %1 tab-separated fields, 6 expected").arg(fields);
            // A skipped line never enters texts, so its number, if the code uses it, is also
            // reported as lacking a wording in all languages.
            continue;
        }
        QString key;
        std::array<QString, Dictionary::kLanguages> texts;
        if (!Dictionary::parseLine(line, key, texts)) {
            s.faults << where + ": the first field is not #<number>";
            continue;
        }
        // Drops the leading '#', so "#718" becomes 718.
        const int n = key.mid(1).toInt();
        if (s.texts.contains(n))
            s.faults << where + QStringLiteral(": text %1 given twice").arg(n);
        // The last line wins when a number is given twice; the fault has been noted by then.
        s.texts.insert(n, texts);
    }
    return s;
}

// The texts that have no wording in some language of the dictionary, one line each.
QStringList withoutWording(const Shipped& s, int number, const QString& name)
{
    // A number absent from the dictionary yields one line per language, the same as a number whose
    // wordings are all blank. The test against cend() must come first, as it protects the access
    // to found.
    QStringList missing;
    const auto found = s.texts.constFind(number);
    for (int l = 0; l < Dictionary::kLanguages; ++l)
        if (found == s.texts.cend() || found->at(std::size_t(l)).trimmed().isEmpty())
            missing << QStringLiteral("text %1 (%2) has no %3 wording")
                           .arg(number)
                           .arg(name, QString::fromLatin1(kLanguageNames[l]));
    return missing;
}

// Text number -> the first file that names it.
QMap<int, QString> textsNamedByTheCode(int* filesRead = nullptr)
{
    // Matches a plain decimal number as the only argument: "TextId( 718 )" gives 718, while a call
    // with a variable or an expression is not seen.
    static const QRegularExpression use(QStringLiteral(R"(\b(?:ReadString|TextId)\s*\(\s*(\d+)\s*\))"));
    QMap<int, QString> used;
    // Only these folders and their subfolders are scanned; a source folder added elsewhere must be
    // listed here for its numbers to be checked.
    for (const char* folder : {"main", "common", "component", "sample"}) {
        QDirIterator it(sourceDir() + '/' + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // Counts files that were opened, so unreadable ones do not help to reach the minimum
            // the caller expects.
            if (filesRead)
                ++*filesRead;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = use.globalMatch(text); m.hasNext();) {
                const int n = m.next().captured(1).toInt();
                // Keeps one file per number, enough to find the use; the path is cut to be
                // relative to the source folder.
                if (!used.contains(n))
                    used.insert(n, path.mid(sourceDir().size() + 1));
            }
        }
    }
    return used;
}

TEST(DictionaryCoverage, EveryLineHasSixFields)
{
    const Shipped s = readShipped();
    EXPECT_TRUE(s.faults.isEmpty()) << qPrintable(s.faults.join('\n'));
    // A dictionary with no entries would have no faults either, so it has to be ruled out
    // separately.
    EXPECT_FALSE(s.texts.isEmpty());
}

TEST(DictionaryCoverage, EveryTextOfTheCodeInEveryLanguage)
{
    const Shipped s = readShipped();
    int filesRead = 0;
    const QMap<int, QString> used = textsNamedByTheCode(&filesRead);
    // Without this minimum, a wrong source folder would yield no numbers and the test would pass
    // without checking anything.
    EXPECT_GT(filesRead, 100) << "the scan read the program's sources";
    QStringList missing;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        missing << withoutWording(s, it.key(), it.value());
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join('\n'));
}

TEST(DictionaryCoverage, EveryNamedTextAndRangeInEveryLanguage)
{
    const Shipped s = readShipped();
    QStringList missing;
    for (const auto& t : dalvora::textids::kNamed)
        missing << withoutWording(s, t.number, QString::fromLatin1(t.name));
    for (const auto& r : dalvora::textids::kRanges) {
        // A count of zero or less would make the loop below run no times and hide the range. A
        // range starting at 10 with a count of 3 covers 10, 11 and 12.
        EXPECT_GT(r.count, 0) << r.first;
        for (int n = r.first; n < r.first + r.count; ++n)
            missing << withoutWording(s, n, QStringLiteral("range from %1").arg(r.first));
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join('\n'));
}

// One name per number, and every number the code still writes as a number is named.
TEST(DictionaryCoverage, EachTextNumberHasOneName)
{
    QMap<int, QString> names;
    QStringList faults;
    for (const auto& t : dalvora::textids::kNamed) {
        if (names.contains(t.number))
            faults << QStringLiteral("text %1 is named both %2 and %3").arg(t.number).arg(names[t.number], t.name);
        names.insert(t.number, QString::fromLatin1(t.name));
    }
    const QMap<int, QString> used = textsNamedByTheCode();
    // Ranges do not count here: a number written in the code needs its own entry in kNamed even if
    // it lies inside a range.
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        if (!names.contains(it.key()))
            faults << QStringLiteral("text %1 (%2) has no name in foundation/textids.h").arg(it.key()).arg(it.value());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
}

} // namespace
