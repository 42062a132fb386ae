#include "platform/cp1252.h"
#include "platform/profilestore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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
        return m_store.read(file(), QString::fromLatin1(section), QString::fromLatin1(key)).value;
    }
    QTemporaryDir m_dir;
    ProfileStore m_store;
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
    const ProfileRead r = m_store.read(file(), QStringLiteral("A"), QStringLiteral("B"));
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
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("software\\velmor\\vyl"),
                                    QStringLiteral("demo"), QStringLiteral("Non")));
    QByteArray expected = kStation;
    expected.replace("Demo = Oui \r\n", "Demo=Non\r\n");
    EXPECT_EQ(bytes(), expected);
}

// A write of the bytes a line holds already leaves the file as it is, not even replaced: the
// log-in writes the same two station keys every time. A line that reads the same but is
// spelled otherwise is still written as the store writes it.
TEST_F(ProfileStoreTest, AWriteOfTheBytesALineHoldsLeavesTheFileAlone)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        bool replaced;
        QByteArray line; // the line after the write
    };
    const Case cases[] = {
        {"CONNEXION", "NAMESERVEUR", "cti.local", false, "NAMESERVEUR=cti.local\r\n"},
        {"connexion", "nameserveur", "cti.local", false, "NAMESERVEUR=cti.local\r\n"},
        {"CONNEXION", "Nom", "Lef\xE8vre", false, "Nom=Lef\xE8vre\r\n"},
        {"SOFTWARE\\Velmor\\VYL", "Demo", "Oui", true, "Demo=Oui\r\n"},
        {"CONNEXION", "NAMESERVEUR", "cti.remote", true, "NAMESERVEUR=cti.remote\r\n"},
        {"CONNEXION", "NAMESERVEUR", "cti.local ", true, "NAMESERVEUR=cti.local \r\n"},
    };
    const auto inode = [this] {
        struct stat st {};
        return ::stat(QFile::encodeName(file()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        put(kStation);
        const ino_t before = inode();
        ASSERT_TRUE(m_store.write(file(), QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                  fromCp1252(c.value)));
        EXPECT_EQ(inode() != before, c.replaced);
        EXPECT_TRUE(bytes().contains(c.line));
        EXPECT_EQ(get(c.section, c.key), fromCp1252(c.value).trimmed());
    }
}

TEST_F(ProfileStoreTest, NewKeyGoesInsideItsSectionBeforeTheBlankLine)
{
    put(kStation);
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("SOFTWARE\\Velmor\\VYL"),
                                    QStringLiteral("TraceCTI"), QStringLiteral("Non")));
    QByteArray expected = kStation;
    expected.replace("PrefixeCountry=33\r\n", "PrefixeCountry=33\r\nTraceCTI=Non\r\n");
    EXPECT_EQ(bytes(), expected);
}

TEST_F(ProfileStoreTest, NewSectionGoesAtTheEnd)
{
    put("[A]\nx=1");
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("2")));
    EXPECT_EQ(bytes(), QByteArray("[A]\nx=1\n[B]\ny=2\n"));
}

// A last line that ends in a bare CR (a file cut short, or written by hand) ends no line:
// the write gives it its LF, adds its own lines after it, and another reader finds them.
TEST_F(ProfileStoreTest, WriteAfterALastLineEndingInABareCrStartsANewLine)
{
    const struct {
        const char* name;
        QByteArray before;
        const char* section;
        QByteArray after;
    } cases[] = {
        {"new section", "[Other]\r\nx=1\r", "S", "[Other]\r\nx=1\r\n[S]\r\nk=v\r\n"},
        {"new key", "[S]\nx=1\r", "S", "[S]\nx=1\r\nk=v\n"},
        {"only line", "[DI\x15\rBREAKn=ER]\r", "DIALER", "[DI\x15\rBREAKn=ER]\r\n[DIALER]\r\nk=v\r\n"},
        // The line keeps its own CR: read again, it is the same line, here no section header.
        {"two CRs", "\x01no\n[DIALER]\xff[K\r\r", "DIALER", "\x01no\n[DIALER]\xff[K\r\r\n[DIALER]\nk=v\n"},
    };
    for (const auto& c : cases) {
        put(c.before);
        m_store.lookAgain();
        ASSERT_TRUE(m_store.write(file(), QString::fromLatin1(c.section), QStringLiteral("k"), QStringLiteral("v"))) << c.name;
        EXPECT_EQ(bytes(), c.after) << c.name;
        ProfileStore fresh;
        EXPECT_EQ(fresh.read(file(), QString::fromLatin1(c.section), QStringLiteral("k")).value, QStringLiteral("v")) << c.name;
    }
}

TEST_F(ProfileStoreTest, NewFileIsCreatedWithCrLf)
{
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"),
                                    QString::fromUtf16(u"\u00e9t\u00e9")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nk=\xE9t\xE9\r\n"));
}

TEST_F(ProfileStoreTest, ValueCannotAddLines)
{
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"),
                                    QStringLiteral("a\r\n[X]\r\nb=c")));
    EXPECT_EQ(get("S", "k"), QStringLiteral("a\r\n[X]\r\nb=c"));
    EXPECT_EQ(get("X", "b"), QString());
}

TEST_F(ProfileStoreTest, ValuesWithControlCharactersReadBackAndAreNeverWrittenTwice)
{
    const QString values[] = {QStringLiteral("a\x01b"), QStringLiteral(" \x1B[31m C:\\x41 "),
                              QStringLiteral("esc1:plain"), QStringLiteral("\t\n"),
                              QStringLiteral(" esc1:\\x20"), QStringLiteral("\tesc1:a ")};
    for (const QString& value : values) {
        ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"), value));
        ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"), value));
        const ProfileRead r = m_store.read(file(), QStringLiteral("S"), QStringLiteral("k"));
        EXPECT_EQ(r.value, value);
        EXPECT_EQ(r.badLine, 0);
        EXPECT_EQ(bytes().count("k="), 1) << bytes().constData();
    }
    // Plain values keep their plain form.
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("C:\\x41")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nk=C:\\x41\r\n"));
}

TEST_F(ProfileStoreTest, AValueStoredWithRawControlBytesIsReadAndReplacedInPlace)
{
    put("[S]\r\nk=a\x01b\r\nz=1\r\n");
    EXPECT_EQ(get("S", "k"), QStringLiteral("a\x01b"));
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("c")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nk=c\r\nz=1\r\n"));
}

TEST_F(ProfileStoreTest, BadLinesAreReportedAndKept)
{
    const QByteArray content("[A]\r\nno equals here\r\nk=v\r\nst\x01ray=1\r\n");
    put(content);
    const ProfileRead r = m_store.read(file(), QStringLiteral("A"), QStringLiteral("k"));
    EXPECT_EQ(r.value, QStringLiteral("v"));
    EXPECT_EQ(r.badLine, 2);
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("1")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nno equals here\r\nk=v\r\nst\x01ray=1\r\nn=1\r\n"));
}

TEST_F(ProfileStoreTest, UnreadableFileIsNeverReplaced)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(file()));
    QFile inside(file() + QStringLiteral("/keep"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    EXPECT_TRUE(m_store.read(file(), QStringLiteral("A"), QStringLiteral("B")).unreadable);
    EXPECT_FALSE(m_store.write(file(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_TRUE(QFile::exists(file() + QStringLiteral("/keep")));
}

TEST_F(ProfileStoreTest, WriteIntoMissingFolderFailsWithoutCreatingIt)
{
    const QString inMissing = m_dir.filePath(QStringLiteral("nofolder/x.txt"));
    EXPECT_FALSE(m_store.write(inMissing, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("nofolder"))));
}

TEST_F(ProfileStoreTest, WriteKeepsPermissions)
{
    put("[A]\r\nk=1\r\n");
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(file()) & others);
}

TEST_F(ProfileStoreTest, RemoveSectionDropsItsLines)
{
    put("[A]\r\nk=1\r\n[B]\r\nx=2\r\n[C]\r\ny=3\r\n");
    ASSERT_TRUE(m_store.removeSection(file(), QStringLiteral("b")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nk=1\r\n[C]\r\ny=3\r\n"));
    EXPECT_FALSE(m_store.removeSection(file(), QStringLiteral("B")));
}

namespace {

// The file's time set back, so that the copy in memory may be trusted at once.
void age(const QString& file, int seconds = 10)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

// A write replaces the file whole, in one rename, and leaves nothing else in the folder: an
// existing file keeps its permissions, a new one gets what the umask leaves of rw for all,
// and a symbolic link stays a link to the file it names, which takes the new bytes.
TEST_F(ProfileStoreTest, AWriteReplacesTheFileWholeAndKeepsWhatNamesIt)
{
    struct Case {
        const char* name;
        bool exists;
        mode_t mode; // of the existing file
        bool throughLink;
    };
    const Case cases[] = {
        {"new file", false, 0, false},
        {"file of the user alone", true, 0600, false},
        {"file others may read", true, 0644, false},
        {"file the group may write", true, 0664, false},
        {"read-only file", true, 0444, false},
        {"file named by a link", true, 0640, true},
    };
    const mode_t mask = ::umask(022);
    ::umask(mask);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("gestion.txt"));
        const QString path = c.throughLink ? dir.filePath(QStringLiteral("lien.txt")) : target;
        ino_t before = 0;
        if (c.exists) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kStation);
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.mode), 0);
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
            before = st.st_ino;
        }
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(target, path));
        }
        ProfileStore store;
        ASSERT_TRUE(store.write(path, QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR"), QStringLiteral("cti.remote")));

        QByteArray expected = c.exists ? kStation : QByteArray("[CONNEXION]\r\nNAMESERVEUR=cti.local\r\n");
        expected.replace("cti.local", "cti.remote");
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), expected);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.exists ? c.mode : (0666 & ~mask));
        EXPECT_NE(st.st_ino, before);
        EXPECT_EQ(QFileInfo(path).isSymLink(), c.throughLink);
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        EXPECT_EQ(names, c.throughLink ? QStringList({"gestion.txt", "lien.txt"}) : QStringList({"gestion.txt"}));
        EXPECT_EQ(ProfileStore().read(path, QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")).value,
                  QStringLiteral("cti.remote"));
    }
}

// A store that keeps a watched copy of the file sees another's write at its next read, in
// a new section as in an old line.
TEST_F(ProfileStoreTest, AWriteShowsAtTheNextReadOfAnotherStore)
{
    put(kStation);
    age(file());
    ProfileStore other;
    ASSERT_EQ(other.read(file(), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")).value, QStringLiteral("cti.local"));
    ASSERT_EQ(other.read(file(), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")).value, QStringLiteral("cti.local"));
    ASSERT_EQ(other.diskReads(), 1);
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR"), QStringLiteral("cti.remote")));
    EXPECT_EQ(get("CONNEXION", "NAMESERVEUR"), QStringLiteral("cti.remote"));
    EXPECT_EQ(other.read(file(), QStringLiteral("CONNEXION"), QStringLiteral("NAMESERVEUR")).value, QStringLiteral("cti.remote"));
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("Autre"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_EQ(other.read(file(), QStringLiteral("AUTRE"), QStringLiteral("X")).value, QStringLiteral("1"));
}

TEST_F(ProfileStoreTest, UnchangedFileIsReadFromDiskOnce)
{
    put(kStation);
    age(file());
    EXPECT_EQ(get("CONNEXION", "NAMESERVEUR"), QStringLiteral("cti.local"));
    EXPECT_EQ(get("SOFTWARE\\Velmor\\VYL", "Demo"), QStringLiteral("Oui"));
    EXPECT_EQ(get("CONNEXION", "Missing"), QString());
    EXPECT_EQ(m_store.diskReads(), 1);
}

// Every way another program can change the file shows at the next read.
TEST_F(ProfileStoreTest, FileChangedByAnotherProgramIsReadAfresh)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"longer value, same inode", [this](const QString&) { put("[CONNEXION]\r\nNAMESERVEUR=cti.remote\r\n"); }, "cti.remote"},
        {"same size, new time", [this](const QString& f) { put("[CONNEXION]\r\nNAMESERVEUR=cti.locaX\r\n"); age(f, 5); }, "cti.locaX"},
        {"same size and time, new inode",
         [](const QString& f) {
             const QDateTime when = QFileInfo(f).lastModified();
             QFile other(f + QStringLiteral(".new"));
             ASSERT_TRUE(other.open(QIODevice::WriteOnly));
             other.write("[CONNEXION]\r\nNAMESERVEUR=cti.locaY\r\n");
             other.setFileTime(when, QFileDevice::FileModificationTime);
             other.close();
             ASSERT_EQ(::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(f).constData()), 0);
         },
         "cti.locaY"},
        {"removed", [](const QString& f) { ASSERT_TRUE(QFile::remove(f)); }, ""},
    };
    for (const Case& c : cases) {
        put("[CONNEXION]\r\nNAMESERVEUR=cti.local\r\n");
        age(file());
        ASSERT_EQ(get("CONNEXION", "NAMESERVEUR"), QStringLiteral("cti.local")) << c.name;
        c.change(file());
        EXPECT_EQ(get("CONNEXION", "NAMESERVEUR"), QString::fromLatin1(c.expected)) << c.name;
    }
}

// A file written moments ago may be rewritten in place within the same clock tick: it is
// read from disk until it is old enough for its time to tell.
TEST_F(ProfileStoreTest, RecentlyChangedFileIsNotTrusted)
{
    put("[A]\r\nk=1\r\n");
    EXPECT_EQ(get("A", "k"), QStringLiteral("1"));
    const QDateTime when = QFileInfo(file()).lastModified();
    put("[A]\r\nk=2\r\n");
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(get("A", "k"), QStringLiteral("2"));
}

// A file just written, then left alone, is read from disk once however often it is read;
// a change in place that keeps its size and time is still seen at the next read.
TEST_F(ProfileStoreTest, AWatchedFileIsReadOnceUntilItChanges)
{
    put("[A]\r\nk=1\r\n");
    const QDateTime when = QFileInfo(file()).lastModified();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(get("A", "k"), QStringLiteral("1"));
    EXPECT_EQ(m_store.diskReads(), 1);
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write("[A]\r\nk=2\r\n");
        f.close();
        QFile t(file());
        ASSERT_TRUE(t.open(QIODevice::ReadWrite));
        ASSERT_TRUE(t.setFileTime(when, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(get("A", "k"), QStringLiteral("2"));
    // A file created in the watched folder where none was.
    const QString other = QFileInfo(file()).absolutePath() + QStringLiteral("/other.ini");
    EXPECT_EQ(m_store.read(other, QStringLiteral("A"), QStringLiteral("k")).value, QString());
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nk=3\r\n");
    }
    EXPECT_EQ(m_store.read(other, QStringLiteral("A"), QStringLiteral("k")).value, QStringLiteral("3"));
}

// What a write keeps in memory is what a fresh read of the written file gives.
TEST_F(ProfileStoreTest, OwnWritesReadBackAsTheFileHoldsThem)
{
    put(kStation);
    age(file());
    ASSERT_EQ(get("CONNEXION", "Nom"), QString::fromUtf16(u"Lef\u00e8vre"));
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("connexion"), QStringLiteral("Nom"), QStringLiteral(" a\r\nb ")));
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("CONNEXION"), QStringLiteral("Neuf"), QString::fromUtf16(u"\u4e2d\u00e9")));
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("Autre"), QStringLiteral("x"), QStringLiteral("1")));
    ASSERT_TRUE(m_store.removeSection(file(), QStringLiteral("software\\velmor\\vyl")));
    const auto all = [this] {
        return QStringList{get("CONNEXION", "Nom"), get("CONNEXION", "neuf"), get("AUTRE", "X"),
                           get("SOFTWARE\\Velmor\\VYL", "Demo"), get("CONNEXION", "NAMESERVEUR")};
    };
    const QStringList kept = all();
    EXPECT_EQ(kept, (QStringList{" a\r\nb ", QString::fromUtf16(u"?\u00e9"), "1", "", "cti.local"}));
    ProfileStore fresh;
    EXPECT_EQ(fresh.read(file(), QStringLiteral("CONNEXION"), QStringLiteral("Nom")).value, kept[0]);
    EXPECT_EQ(fresh.sections(file()), m_store.sections(file()));
}

// Names that differ only early on, and a key asked for before it existed, each read as the
// file holds them.
TEST_F(ProfileStoreTest, EachNameAskedReadsItsOwnValue)
{
    put("[A]\r\nFirstKey1234=1\r\nOtherKey1234=2\r\n[B]\r\nFirstKey1234=3\r\n");
    age(file());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(get("A", "FirstKey1234"), QStringLiteral("1"));
        EXPECT_EQ(get("A", "OtherKey1234"), QStringLiteral("2"));
        EXPECT_EQ(get("B", "FirstKey1234"), QStringLiteral("3"));
        EXPECT_EQ(get("a", "firstkey1234"), QStringLiteral("1"));
        EXPECT_EQ(get("A", "Later"), QString());
    }
    ASSERT_TRUE(m_store.write(file(), QStringLiteral("A"), QStringLiteral("Later"), QStringLiteral("4")));
    EXPECT_EQ(get("A", "Later"), QStringLiteral("4"));
    EXPECT_EQ(get("a", "LATER"), QStringLiteral("4"));
}

// Names kept and asked with the same texts again, far more of them than the store keeps
// at hand: each reads its own value, before and after the file changes.
TEST_F(ProfileStoreTest, NamesAskedAgainWithTheSameTextsReadTheirOwnValues)
{
    constexpr int kKeys = 300;
    const auto fileWith = [](int offset) {
        QByteArray bytes = "[A]\r\n";
        for (int i = 0; i < kKeys; ++i)
            bytes += "Key" + QByteArray::number(i) + '=' + QByteArray::number(i + offset) + "\r\n";
        return bytes;
    };
    std::vector<QString> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back(QStringLiteral("Key") + QString::number(i));
    const QString section = QStringLiteral("A");
    const auto check = [&](int offset) {
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < kKeys; ++i)
                ASSERT_EQ(m_store.read(file(), section, keys[i]).value, QString::number(i + offset)) << i;
        }
    };
    put(fileWith(0));
    age(file());
    check(0);
    put(fileWith(1000));
    age(file());
    check(1000);
    ASSERT_TRUE(m_store.write(file(), section, keys[7], QStringLiteral("x")));
    EXPECT_EQ(m_store.read(file(), section, keys[7]).value, QStringLiteral("x"));
    EXPECT_EQ(m_store.read(file(), section, keys[8]).value, QStringLiteral("1008"));
}

// While a hold lives the file is looked at once; a change made meanwhile shows once the
// hold has ended.
TEST_F(ProfileStoreTest, AHoldSeesOneStateOfTheFile)
{
    put("[A]\r\nk=1\r\n");
    age(file());
    {
        const ChangeWatch::Hold held = m_store.hold();
        QElapsedTimer since;
        since.start();
        EXPECT_EQ(get("A", "k"), QStringLiteral("1"));
        put("[A]\r\nk=22\r\n");
        const QString within = get("A", "k");
        // The kernel is asked again only after ChangeWatch::kHeldAskNs (a slow machine may
        // take that long between the two reads).
        if (since.nsecsElapsed() < ChangeWatch::kHeldAskNs) {
            EXPECT_EQ(within, QStringLiteral("1"));
        }
    }
    EXPECT_EQ(get("A", "k"), QStringLiteral("22"));
}

// A file put in place by other means, with the store told so, is read at once under a hold.
TEST_F(ProfileStoreTest, AFileReplacedByTheProgramIsReadAgainUnderAHold)
{
    const ChangeWatch::Hold held = m_store.hold();
    EXPECT_EQ(get("A", "k"), QString());
    put("[A]\r\nk=5\r\n");
    m_store.lookAgain();
    EXPECT_EQ(get("A", "k"), QStringLiteral("5"));
}
