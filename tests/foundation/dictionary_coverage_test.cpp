// Every text number the code names (ReadString(<n>) or TextId(<n>)) has a non-empty
// wording in all five languages of the shipped dictionary, and the dictionary's lines
// keep the format: "#<n>" and five texts, tab-separated, one line per number.
#include "foundation/dictionary.h"
#include "platform/cp1252.h"
#include "tests/support/testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using dalvora::foundation::Dictionary;

namespace {

const char* const kLanguageNames[] = {"French", "English", "German", "Catalan", "Spanish"};

using dalvora::test::sourceDir;

struct Shipped {
    QMap<int, std::array<QString, Dictionary::kLanguages>> texts;
    QStringList faults;
};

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
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(';'))
            continue;
        const QString where = QStringLiteral("VYL.lg line %1").arg(i + 1);
        const qsizetype fields = line.count('\t') + 1;
        if (fields != Dictionary::kLanguages + 1) {
            s.faults << where + QStringLiteral(": %1 tab-separated fields, 6 expected").arg(fields);
            continue;
        }
        QString key;
        std::array<QString, Dictionary::kLanguages> texts;
        if (!Dictionary::parseLine(line, key, texts)) {
            s.faults << where + ": the first field is not #<number>";
            continue;
        }
        const int n = key.mid(1).toInt();
        if (s.texts.contains(n))
            s.faults << where + QStringLiteral(": text %1 given twice").arg(n);
        s.texts.insert(n, texts);
    }
    return s;
}

// Text number -> the first file that names it.
QMap<int, QString> textsNamedByTheCode()
{
    static const QRegularExpression use(QStringLiteral(R"(\b(?:ReadString|TextId)\s*\(\s*(\d+)\s*\))"));
    QMap<int, QString> used;
    for (const char* folder : {"main", "common", "component", "sample"}) {
        QDirIterator it(sourceDir() + '/' + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = use.globalMatch(text); m.hasNext();) {
                const int n = m.next().captured(1).toInt();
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
    EXPECT_FALSE(s.texts.isEmpty());
}

TEST(DictionaryCoverage, EveryTextOfTheCodeInEveryLanguage)
{
    const Shipped s = readShipped();
    const QMap<int, QString> used = textsNamedByTheCode();
    EXPECT_TRUE(used.contains(100)) << "the scan found the foundation's own texts";
    QStringList missing;
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        const auto found = s.texts.constFind(it.key());
        for (int l = 0; l < Dictionary::kLanguages; ++l) {
            if (found == s.texts.cend() || found->at(std::size_t(l)).trimmed().isEmpty())
                missing << QStringLiteral("text %1 (%2) has no %3 wording")
                               .arg(it.key())
                               .arg(it.value(), QString::fromLatin1(kLanguageNames[l]));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join('\n'));
}

} // namespace
