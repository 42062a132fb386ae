// The agent database file: where it lies, its creation, upgrade of older files, and files
// that cannot be used.
#include "historyfixture.h"

#include "history/agentschema.h"

#include <sys/stat.h>

namespace dalvora::test {
namespace {

using history::schema::kTables;

// Runs InitBaseDonnees against agent files in different states and checks what it leaves on disk
// and in the logs. A test sets the state through the folder, the configured path, the identity or
// a raw connection, makes the call, then reads the file back independently of the class under
// test. Connections that prepare a file are closed by their inner scope before the call, except
// the one that holds a lock on purpose. The schema's own tables and version serve as the
// reference, so a schema change moves most expectations with it.
class AgentDatabaseTest : public HistoryFixture {};

// Lists the column names in schema order; the comparison is between whole lists, so a column in
// another place fails too.
QStringList expectedColumns(const history::schema::Table& t)
{
    QStringList out;
    for (const auto& c : t.columns)
        out << QString::fromLatin1(c.name);
    return out;
}

TEST_F(AgentDatabaseTest, NewFileHasTheFourTablesTheirColumnsAndVersion)
{
    // With the subfolder gone, the call has to create the folder as well as the file.
    QDir(folder.filePath(QStringLiteral("file"))).removeRecursively();
    // A path of blanks counts as no network path: the file is expected in the local place, and the
    // trace line ends right after its colon.
    setPath(QStringLiteral("   "));
    db.InitBaseDonnees();

    ASSERT_TRUE(QFileInfo::exists(localDbPath()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(localDbPath()).constData(), &st), 0);
    // The file is readable and writable by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    RawDb raw(localDbPath());
    for (const auto& t : kTables)
        EXPECT_EQ(raw.columns(QString::fromLatin1(t.name)), expectedColumns(t)) << t.name;
    EXPECT_EQ(raw.rows(QStringLiteral("PRAGMA user_version")).value(0).first().toInt(), history::schema::kVersion);
    EXPECT_TRUE(traceLog().contains(" VYL 11 CheminReseau : \r\n"));
}

TEST_F(AgentDatabaseTest, NewRulesGetTempoFiveAndHistoryRowsGrowingNumbers)
{
    db.InitBaseDonnees();
    RawDb raw(localDbPath());
    // Tempo is left out so that the column's default fills it.
    raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Numero) VALUES ('06', '3000')"));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT Tempo FROM Redirection")).first().value("Tempo").toInt(), 5);
    qint64 last = 0;
    // The rounds give the numbers 1, 2 and 3. In round 1 the table is emptied, so max() is null
    // and is not compared. Without SQLite's AUTOINCREMENT the last insert would start again at 1.
    for (int i = 0; i < 3; ++i) {
        raw.exec(QStringLiteral("INSERT INTO Historique (Tel) VALUES ('1')"));
        if (i == 1)
            raw.exec(QStringLiteral("DELETE FROM Historique"));
        const qint64 id = raw.rows(QStringLiteral("SELECT max(RefHisto) AS m FROM Historique")).first().value("m").toLongLong();
        if (i != 1) {
            EXPECT_GT(id, last);
            last = id;
        }
    }
    EXPECT_EQ(last, 3) << "a deleted row's number is not given again";
}

TEST_F(AgentDatabaseTest, OlderFileGainsItsMissingTablesAndKeepsItsRows)
{
    {
        // Builds an older file with two of the four tables, one of them short of columns, and one
        // row in each.
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("CREATE TABLE Redirection (Telephone TEXT, Destination TEXT, Typevia TEXT, "
                                "Commentaire TEXT, Immediat INTEGER, Tempo INTEGER DEFAULT 5, Numero TEXT)"));
        raw.exec(QStringLiteral("CREATE TABLE Annuaire (Societe TEXT, Nom TEXT)"));
        raw.exec(QStringLiteral("INSERT INTO Redirection (Telephone, Numero) VALUES (?, ?)"), {"061", "3000"});
        raw.exec(QStringLiteral("INSERT INTO Annuaire (Societe, Nom) VALUES (?, ?)"), {"Velmor", "Durand"});
    }
    db.InitBaseDonnees();

    RawDb raw(localDbPath());
    // The indexes rely on the order of kTables: 1 is Exceptions, 2 is Annuaire and 3 is
    // Historique.
    EXPECT_EQ(raw.columns(QStringLiteral("Historique")), expectedColumns(kTables[3]));
    EXPECT_EQ(raw.columns(QStringLiteral("Exceptions")), expectedColumns(kTables[1]));
    EXPECT_EQ(raw.columns(QStringLiteral("Annuaire")), expectedColumns(kTables[2])) << "missing columns are added";
    const auto rules = raw.rows(QStringLiteral("SELECT Telephone, Numero FROM Redirection"));
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first().value("Numero").toString(), QStringLiteral("3000"));
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT Nom FROM Annuaire")).first().value("Nom").toString(), QStringLiteral("Durand"));
    EXPECT_EQ(raw.rows(QStringLiteral("PRAGMA user_version")).first().first().toInt(), history::schema::kVersion);
}

TEST_F(AgentDatabaseTest, CompleteFileIsLeftUnchanged)
{
    db.InitBaseDonnees();
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("INSERT INTO Annuaire (Nom) VALUES ('x')"));
    }
    // Comparing bytes also catches a rewrite that would leave the same tables and rows.
    const QByteArray before = readAll(localDbPath());
    db.InitBaseDonnees();
    EXPECT_EQ(readAll(localDbPath()), before);
    EXPECT_TRUE(errorLog().isEmpty()) << errorLog().constData();
}

TEST_F(AgentDatabaseTest, NetworkModeUsesThePathFolderWithoutFileSubfolder)
{
    QTemporaryDir share;
    setPath(share.path());
    db.InitBaseDonnees();
    // The network file lies directly in the shared folder, and no local one is created beside it.
    EXPECT_TRUE(QFileInfo::exists(QDir(share.path()).filePath(QStringLiteral("Vyl2001.db"))));
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));
    EXPECT_TRUE(traceLog().contains((QStringLiteral(" VYL 11 CheminReseau : ") + share.path()).toUtf8()));
}

TEST_F(AgentDatabaseTest, FolderNamesWithUriCharactersAreOpenedAsTheyAre)
{
    QTemporaryDir base;
    // In a SQLite URI, # starts the fragment, ? the parameters and %20 stands for a blank, so this
    // name would be cut or altered if it were passed as a URI without escaping.
    const QString share = QDir(base.path()).filePath(QStringLiteral("partage #1 ?mode=ro%20&x"));
    ASSERT_TRUE(QDir().mkpath(share));
    setPath(share);
    db.InitBaseDonnees();
    const QString file = QDir(share).filePath(QStringLiteral("Vyl2001.db"));
    ASSERT_TRUE(QFileInfo::exists(file));
    RawDb raw(file);
    EXPECT_EQ(raw.columns(QStringLiteral("Historique")).size(), 9);
    // A name cut at the # would have left a second entry next to the folder.
    EXPECT_EQ(QDir(base.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

TEST_F(AgentDatabaseTest, MissingNetworkFolderIsNotCreated)
{
    QTemporaryDir share;
    const QString missing = QDir(share.path()).filePath(QStringLiteral("absent"));
    setPath(missing);
    db.InitBaseDonnees();
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(errorLog().contains("InitBaseDonnees")) << errorLog().constData();
}

TEST_F(AgentDatabaseTest, IdentifierLeavingItsFolderOpensNothing)
{
    // The refused name is followed by clear(), so the call runs without an identifier; the path is
    // then empty and no database appears, in the folder or above it.
    EXPECT_FALSE(identity.setNameBv(QStringLiteral("../x")));
    identity.clear();
    db.InitBaseDonnees();
    EXPECT_EQ(db.databasePath(11), QString());
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("file"))).entryList({QStringLiteral("*.db")}).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("x.db"))));
    EXPECT_TRUE(errorLog().contains("InitBaseDonnees"));
}

// Files that are not usable databases are reported and never replaced.
TEST_F(AgentDatabaseTest, CorruptFileIsReportedAndKept)
{
    // Longer than SQLite's 100-byte header and without its opening signature, so it cannot pass
    // for an empty or new file.
    const QByteArray garbage = QByteArray("not a database at all, but the agent's file").repeated(200);
    folder.write(QStringLiteral("file/Vyl2001.db"), garbage);
    db.InitBaseDonnees();
    EXPECT_EQ(readAll(localDbPath()), garbage);
    // The log is compared as bytes: \xe9 is é in a single-byte Western encoding, not UTF-8.
    EXPECT_TRUE(errorLog().contains("fichier illisible, laiss\xe9 tel quel : " + localDbPath().toLocal8Bit()))
        << errorLog().constData();
}

TEST_F(AgentDatabaseTest, ReadOnlyFileMissingATableIsReportedAndKept)
{
    // An account that overrides permissions, such as root, could write the file despite its mode,
    // and the test would prove nothing. The object has to live until the checks are done.
    const WithoutPermissionOverride asAnAgent;
    ASSERT_TRUE(asAnAgent.applies());
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("CREATE TABLE Annuaire (Societe TEXT)"));
    }
    QFile::setPermissions(localDbPath(), QFile::ReadOwner);
    const QByteArray before = readAll(localDbPath());
    db.InitBaseDonnees();
    EXPECT_EQ(readAll(localDbPath()), before);
    EXPECT_TRUE(errorLog().contains("InitBaseDonnees"));
    QFile::setPermissions(localDbPath(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(AgentDatabaseTest, LockedFileIsReportedAndKeepsItsRows)
{
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("CREATE TABLE Annuaire (Societe TEXT)"));
        raw.exec(QStringLiteral("INSERT INTO Annuaire VALUES ('kept')"));
    }
    RawDb locker(localDbPath());
    // The open transaction keeps other connections out until the COMMIT below, so the call meets a
    // busy file.
    locker.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    db.InitBaseDonnees();
    locker.exec(QStringLiteral("COMMIT"));
    EXPECT_TRUE(errorLog().contains("InitBaseDonnees")) << errorLog().constData();
    EXPECT_EQ(locker.rows(QStringLiteral("SELECT Societe FROM Annuaire")).size(), 1);
    // Once the lock is gone the next log-in completes the file.
    db.InitBaseDonnees();
    // The same connection sees the new table, since its own transaction has ended.
    EXPECT_EQ(locker.columns(QStringLiteral("Historique")).size(), 9);
}

} // namespace
} // namespace dalvora::test
