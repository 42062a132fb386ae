#include "platform/cp1252.h"
#include "platform/profilestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dalvora::platform;

namespace {

class ProfileStoreTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("gestion.txt")); }
    void put(const QByteArray& bytes) const
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString get(const char* section, const char* key) const
    {
        return ProfileStore::read(file(), QString::fromLatin1(section), QString::fromLatin1(key)).value;
    }
    QTemporaryDir m_dir;
};

const QByteArray kStation =
    "; station\r\n"
    "[SOFTWARE\\Velmor\\VYL]\r\n"
    "Demo = Oui \r\n"
    "PrefixeCountry=33\r\n"
    "\r\n"
    "[CONNEXION]\r\n"
    "NAMESERVEUR=cti.local\r\n"
    "Nom=Lef\xE8vre\r\n";

} // namespace

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

class ProfileReads : public ProfileStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReads, FollowsProfileSemantics)
{
    put(kStation);
    EXPECT_EQ(get(GetParam().section, GetParam().key), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileReads, ::testing::Values(
    ReadCase{"SOFTWARE\\Velmor\\VYL", "Demo", "Oui"},       // surrounding blanks removed
    ReadCase{"software\\velmor\\vyl", "DEMO", "Oui"},       // names match without case
    ReadCase{"CONNEXION", "nameserveur", "cti.local"},
    ReadCase{"CONNEXION", "Nom", "Lef\u00e8vre"},           // Windows-1252 byte E8
    ReadCase{"CONNEXION", "Demo", ""},                      // no fall-back to other sections
    ReadCase{"NOSECTION", "Demo", ""},
    ReadCase{"CONNEXION", "Missing", ""}));

TEST_F(ProfileStoreTest, MissingFileReadsEmpty)
{
    const ProfileRead r = ProfileStore::read(file(), QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_TRUE(r.value.isEmpty());
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.unreadable);
}

TEST_F(ProfileStoreTest, LfOnlyLinesAreRead)
{
    put("[A]\nkey=one\nother=two");
    EXPECT_EQ(get("A", "other"), QStringLiteral("two"));
}

TEST_F(ProfileStoreTest, WriteChangesOnlyItsOwnLine)
{
    put(kStation);
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("software\\velmor\\vyl"),
                                    QStringLiteral("demo"), QStringLiteral("Non")));
    QByteArray expected = kStation;
    expected.replace("Demo = Oui \r\n", "Demo=Non\r\n");
    EXPECT_EQ(bytes(), expected);
}

TEST_F(ProfileStoreTest, NewKeyGoesInsideItsSectionBeforeTheBlankLine)
{
    put(kStation);
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("SOFTWARE\\Velmor\\VYL"),
                                    QStringLiteral("TraceCTI"), QStringLiteral("Non")));
    QByteArray expected = kStation;
    expected.replace("PrefixeCountry=33\r\n", "PrefixeCountry=33\r\nTraceCTI=Non\r\n");
    EXPECT_EQ(bytes(), expected);
}

TEST_F(ProfileStoreTest, NewSectionGoesAtTheEnd)
{
    put("[A]\nx=1");
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("2")));
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\n[B]\ny=2\n"));
}

TEST_F(ProfileStoreTest, NewFileIsCreatedWithCrLf)
{
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("S"), QStringLiteral("k"),
                                    QString::fromUtf16(u"\u00e9t\u00e9")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nk=\xE9t\xE9\r\n"));
}

TEST_F(ProfileStoreTest, ValueCannotAddLines)
{
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("S"), QStringLiteral("k"),
                                    QStringLiteral("a\r\n[X]\r\nb=c")));
    EXPECT_EQ(get("S", "k"), QStringLiteral("a  [X]  b=c"));
    EXPECT_EQ(get("X", "b"), QString());
}

TEST_F(ProfileStoreTest, BadLinesAreReportedAndKept)
{
    const QByteArray content("[A]\r\nno equals here\r\nk=v\r\nst\x01ray=1\r\n");
    put(content);
    const ProfileRead r = ProfileStore::read(file(), QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_EQ(r.value, QStringLiteral("v"));
    EXPECT_EQ(r.badLine, 2);
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("1")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nno equals here\r\nk=v\r\nst\x01ray=1\r\nn=1\r\n"));
}

TEST_F(ProfileStoreTest, UnreadableFileIsNeverReplaced)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(file()));
    QFile inside(file() + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    EXPECT_TRUE(ProfileStore::read(file(), QStringLiteral("A"), QStringLiteral("B")).unreadable);
    EXPECT_FALSE(ProfileStore::write(file(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_TRUE(QFile::exists(file() + QStringLiteral("/keep")));
}

TEST_F(ProfileStoreTest, WriteIntoMissingFolderFailsWithoutCreatingIt)
{
    const QString inMissing = m_dir.filePath(QStringLiteral("nofolder/x.txt"));
    EXPECT_FALSE(ProfileStore::write(inMissing, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("nofolder"))));
}

TEST_F(ProfileStoreTest, WriteKeepsPermissions)
{
    put("[A]\r\nk=1\r\n");
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(ProfileStore::write(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(file()) & others);
}

TEST_F(ProfileStoreTest, RemoveSectionDropsItsLines)
{
    put("[A]\r\nk=1\r\n[B]\r\nx=2\r\n[C]\r\ny=3\r\n");
    ASSERT_TRUE(ProfileStore::removeSection(file(), QStringLiteral("b")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=1\r\n[C]\r\ny=3\r\n"));
    EXPECT_FALSE(ProfileStore::removeSection(file(), QStringLiteral("B")));
}
