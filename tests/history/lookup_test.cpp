// Naming callers from the directory, the speed dials and the subscriber list.
#include "historyfixture.h"

#include "history/directorylookup.h"
#include "history/speeddialstore.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace dalvora::test {
namespace {

using history::DirectoryLookup;
using history::SpeedDialStore;

// Runs the lookup against a real agent database file and against speed dials kept in the settings.
// Contacts enter through a separate raw connection, so a name that comes back was read from the
// file. The lookup is built from the speed dials and the subscriber list, so it must stay declared
// after them: members are constructed in the order of their declaration.
class CallerLookupTest : public HistoryFixture {
protected:
    CallerLookupTest() : speedDials(settings), lookup(db, speedDials, subscriberList, logs) { db.InitBaseDonnees(); }

    // The company is a QVariant so that a test can store NULL, which a string argument could not
    // state plainly. The second and third numbers may be left out.
    void addContact(const QVariant& societe, const QString& nameText, const QString& prenom, const QString& tel1,
                    const QString& tel2 = {}, const QString& tel3 = {})
    {
        RawDb raw(localDbPath());
        raw.exec(QStringLiteral("INSERT INTO Annuaire (Societe, Nom, Prenom, Tel1, Tel2, Tel3) VALUES (?, ?, ?, ?, ?, ?)"),
                 {societe, nameText, prenom, tel1, tel2, tel3});
    }

    FakeSubscribers subscriberList;
    SpeedDialStore speedDials;
    DirectoryLookup lookup;
};

TEST_F(CallerLookupTest, NumberMatchesPlainOrPairedFormOnly)
{
    addContact("Velmor", "Durand", "Anne", "", "01 23 45 67 89");
    addContact("Autre", "Martin", "Luc", "0698765432");
    addContact("Points", "Petit", "Paul", "01.11.22.33.44");
    addContact("Court", "Bref", "Jo", "12 34 56");

    // Stored numbers are compared with two forms of the searched one, as dialled and in pairs. So
    // 0123456789 finds "01 23 45 67 89" in Tel2, while 0111223344 misses the dotted number, 123456
    // is not paired into "12 34 56", and a trailing space spoils the match. A name reads company,
    // " - ", Nom, two spaces, Prenom.
    const struct {
        const char* numberValue;
        const char* name;
    } cases[] = {
        {"0123456789", "Velmor - Durand  Anne"}, {"01 23 45 67 89", "Velmor - Durand  Anne"},
        {"0698765432", "Autre - Martin  Luc"},   {"0111223344", ""},
        {"123456", ""},                           {"0123456789 ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup.RechercheRépertoire(QString::fromLatin1(c.numberValue)), QString::fromLatin1(c.name)) << c.numberValue;
}

TEST_F(CallerLookupTest, FirstCompanyWinsAndEmptyCompanyComesFirst)
{
    // The contact inserted first holds the number in Tel1 and the second in Tel3, so neither the
    // insertion order nor the column decides: the company's alphabetical order does.
    addContact("zeta", "Z", "z", "0600000001");
    addContact("Alpha", "A", "a", "", "", "0600000001");
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000001")), QStringLiteral("Alpha - A  a"));
    // An invalid QVariant is bound as NULL, which SQLite sorts before any text. This contact
    // therefore passes Alpha, and its name begins with the separator since there is no company to
    // put before it.
    addContact(QVariant(), "Sans", "Societe", "0600000001");
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000001")), QStringLiteral(" - Sans  Societe"));
    // The trace holds é as the single Latin-1 byte E9. The escape ends at the p, which is not a
    // hexadecimal digit.
    EXPECT_TRUE(traceLog().contains(" RechercheR\xe9pertoire : OK 0600000001 - Sans  Societe"));
    EXPECT_TRUE(traceLog().contains(" VYL 13 CheminReseau : "));
}

TEST_F(CallerLookupTest, SpeedDialsAreTheFallback)
{
    // Entries 3 and 4 share a number, and the lower entry gives the name. Entry 5 has a number but
    // no label, so finding it still yields an empty name.
    speedDials.Write(3, QStringLiteral("Standard"), QStringLiteral("0600000002"));
    speedDials.Write(4, QStringLiteral("Doublon"), QStringLiteral("0600000002"));
    speedDials.Write(5, QString(), QStringLiteral("0600000003"));
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QStringLiteral("Standard"));
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000003")), QString());
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("06 00 00 00 02")), QString()) << "speed dials compare exactly";
    EXPECT_TRUE(traceLog().contains(" RechercheR\xe9pertoire : KO  Requete SELECT"));

    // Once a contact holds the same number, the directory answers and entry 3 is no longer
    // reached.
    addContact("Velmor", "Durand", "Anne", "0600000002");
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QStringLiteral("Velmor - Durand  Anne"));
}

// A miss writes its lines (the database's place, the number, the query) in their order and
// byte for byte as line by line, all of them before the lookup returns.
TEST_F(CallerLookupTest, AMissWritesItsLinesInOrderBeforeItReturns)
{
    speedDials.Write(3, QStringLiteral("Standard"), QStringLiteral("0600000002"));
    // The size taken here cuts off what the fixture and the speed dials had already traced,
    // leaving the lines of this one lookup.
    const qsizetype before = traceLog().size();
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QStringLiteral("Standard"));
    QList<QByteArray> written;
    for (const QByteArray& line : traceLog().mid(before).split('\n'))
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.endsWith('\r')) << line.constData();
            // The date takes 10 characters, the time 8, and two spaces follow each, which makes
            // 22. The last character dropped is the carriage return checked just above.
            written << line.mid(22).chopped(1); // after "dd/MM/yyyy  hh:mm:ss  "
        }
    // The name came from a speed dial, yet the trace ends with the directory's miss: the fallback
    // adds no line. The query names each telephone column twice, once for each form of the number.
    EXPECT_EQ(written, QList<QByteArray>({
        " VYL 13 CheminReseau : ",
        " RechercheR\xe9pertoire : 0600000002",
        " RechercheR\xe9pertoire : KO  Requete SELECT Societe, Nom, Prenom FROM Annuaire WHERE Tel1 = ? OR Tel1 = ? "
        "OR Tel2 = ? OR Tel2 = ? OR Tel3 = ? OR Tel3 = ? ORDER BY Societe COLLATE NOCASE LIMIT 1",
    }));
}

TEST_F(CallerLookupTest, NoFileNoNameEvenWithASpeedDial)
{
    speedDials.Write(1, QStringLiteral("Standard"), QStringLiteral("0600000002"));
    // The speed dial holds the number, but the fallback serves a directory that was searched
    // without success, not one whose file is gone. The lookup must also not bring an empty file
    // back in its place.
    QFile::remove(localDbPath());
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QString());
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));

    // Nor with no connection kept from before: nothing is opened, created or told.
    history::AgentDb fresh(settings, identity, logs, durations);
    const DirectoryLookup freshLookup(fresh, speedDials, subscriberList, logs);
    const qsizetype before = traceLog().size();
    EXPECT_EQ(freshLookup.RechercheRépertoire(QStringLiteral("0600000002")), QString());
    EXPECT_EQ(fresh.connectionsOpened(), 0u);
    EXPECT_FALSE(QFileInfo::exists(localDbPath()));
    EXPECT_EQ(errorLog(), QByteArray());
    QList<QByteArray> written;
    for (const QByteArray& line : traceLog().mid(before).split('\n'))
        if (!line.isEmpty())
            written << line.mid(22);
    // The trace stops after the number, with no KO line, because no query was run. The carriage
    // returns are kept here since this loop does not chop them.
    EXPECT_EQ(written, QList<QByteArray>({" VYL 13 CheminReseau : \r", " RechercheR\xe9pertoire : 0600000002\r"}));
}

// The connection stays open between lookups, yet a file put in place of the agent's (a
// copy taken back, another station's file) is read as it now stands.
TEST_F(CallerLookupTest, AFilePutInPlaceOfTheAgentsIsReadAfresh)
{
    addContact("Velmor", "Durand", "Anne", "0600000004");
    ASSERT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000004")), QStringLiteral("Velmor - Durand  Anne"));
    // The count is taken after the first lookup, so the connection that lookup may have opened is
    // already in it. An unchanged count after the second one shows the connection was reused.
    const quint64 opened = db.connectionsOpened();
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000004")), QStringLiteral("Velmor - Durand  Anne"));
    EXPECT_EQ(db.connectionsOpened(), opened);

    // The copy is changed aside and then renamed to the agent's path, so the path leads to another
    // file while the old connection still belongs to the removed one. Reading through that
    // connection would still give Durand.
    const QString copy = localDbPath() + QStringLiteral(".copy");
    ASSERT_TRUE(QFile::copy(localDbPath(), copy));
    RawDb(copy).exec(QStringLiteral("UPDATE Annuaire SET Nom = 'Martin' WHERE Tel1 = '0600000004'"));
    ASSERT_TRUE(QFile::remove(localDbPath()));
    ASSERT_TRUE(QFile::rename(copy, localDbPath()));
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000004")), QStringLiteral("Velmor - Martin  Anne"));
    // Exactly one more connection: the replaced file is noticed once and reopened once.
    EXPECT_EQ(db.connectionsOpened(), opened + 1);
}

TEST_F(CallerLookupTest, DamagedFileGivesNoNameAndSkipsTheSpeedDials)
{
    speedDials.Write(1, QStringLiteral("Standard"), QStringLiteral("0600000002"));
    // 17 bytes repeated 300 times make 5100 bytes without the header of an SQLite file, so the
    // file exists but cannot be queried.
    const QByteArray garbage = QByteArray("broken directory ").repeated(300);
    folder.write(QStringLiteral("file/Vyl2001.db"), garbage);
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QString());
    EXPECT_TRUE(traceLog().contains(" Erreur RechercheR\xe9pertoire : KO  SELECT"));
    EXPECT_EQ(errorLog().count("fichier illisible"), 1) << "the damaged file is told once";
    // The unreadable file is left byte for byte as it was, neither repaired nor recreated.
    EXPECT_EQ(readAll(localDbPath()), garbage);
}

TEST_F(CallerLookupTest, QuotesAndSqlInNumbersAndNamesOnlyChangeTheSearch)
{
    // The quotes and SQL text must come back unchanged in the name. In the searches below they are
    // compared as plain values, so none of them matches, and the row count at the end shows that
    // none ran as a statement.
    addContact("O'Neil & \"Fils\"", "D'Arc", "Jeanne'); DROP TABLE Annuaire; --", "0600000004");
    EXPECT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000004")),
              QStringLiteral("O'Neil & \"Fils\" - D'Arc  Jeanne'); DROP TABLE Annuaire; --"));
    for (const QString& hostile : {QStringLiteral("' OR '1'='1"), QStringLiteral("0'; DELETE FROM Annuaire; --"),
                                   QStringLiteral("\" OR 1=1 --")})
        EXPECT_EQ(lookup.RechercheRépertoire(hostile), QString()) << qPrintable(hostile);
    RawDb raw(localDbPath());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT * FROM Annuaire")).size(), 1);
}

TEST_F(CallerLookupTest, SubscriberLabel)
{
    EXPECT_EQ(lookup.LibelleAbonne(QStringLiteral("2002")), QString()) << "no list yet";
    // The third field is the number compared, and the label joins the first two with a space. Two
    // subscribers have 2002 and the first in the list wins; 200 finds nobody, since a beginning is
    // not enough.
    subscriberList.list = {{"Anne", "Durand", "2002", "0601"}, {"Luc", "Martin", "2003", "0602"},
                    {"Autre", "Anne", "2002", "0603"}};
    EXPECT_EQ(lookup.LibelleAbonne(QStringLiteral("2002")), QStringLiteral("Anne Durand"));
    EXPECT_EQ(lookup.LibelleAbonne(QStringLiteral("2003")), QStringLiteral("Luc Martin"));
    EXPECT_EQ(lookup.LibelleAbonne(QStringLiteral("200")), QString());
}

TEST_F(CallerLookupTest, SpeedDialEntriesAreStoredWhole)
{
    QSignalSpy changed(&speedDials, &SpeedDialStore::entryChanged);
    // 24 characters with a double space and an accent: longer than the 20 of the caption, so a
    // store that cut or tidied the label would show here.
    const QString label = QStringLiteral("Service  client du siège");
    ASSERT_EQ(label.size(), 24);
    EXPECT_TRUE(speedDials.Write(7, label, QStringLiteral("06 00 00 00 05")));
    EXPECT_EQ(speedDials.Libelle(7), label);
    EXPECT_EQ(speedDials.Numero(7), QStringLiteral("06 00 00 00 05"));
    EXPECT_EQ(SpeedDialStore::Caption(label), label.left(20));
    EXPECT_EQ(settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL\\NumDirect"), QStringLiteral("7Comments")), label);
    // One write stores a label and a number but is announced once. The check stands before the
    // next write, which would add to the count.
    EXPECT_EQ(changed.size(), 1);

    EXPECT_TRUE(speedDials.Write(7, QString(), QString()));
    EXPECT_EQ(speedDials.Libelle(7), QString());
    EXPECT_EQ(speedDials.Numero(7), QString());
    // Numbers outside the entries' range are refused with false, and reading such an entry gives
    // an empty label.
    for (int n : {0, 21, -1})
        EXPECT_FALSE(speedDials.Write(n, QStringLiteral("x"), QStringLiteral("1"))) << n;
    EXPECT_EQ(speedDials.Libelle(21), QString());
}

// The settings' watch asked by the lookup itself, or delivering its reports on the event
// loop as in the program, where the loop runs between an outside change and the next lookup.
class SpeedDialsChangedOutside : public CallerLookupTest, public ::testing::WithParamInterface<bool> {
protected:
    // With false the lookup asks the watch for changes itself; with true the reports wait for the
    // event loop, which the test then has to run.
    void SetUp() override
    {
        if (GetParam())
            logs.changeWatch().deliverOnEventLoop();
    }
    // Another program edits the settings file in place, as a text editor saves it.
    void editSettingsFile(const QByteArray& from, const QByteArray& to)
    {
        // An ASSERT here leaves this helper but not the test that called it. The check for the
        // searched text catches an edit that would otherwise change nothing.
        QByteArray bytes = readAll(settings.activeParamFile());
        ASSERT_TRUE(bytes.contains(from)) << from.constData();
        bytes.replace(from, to);
        // The same file is truncated and rewritten rather than replaced. It closes as the helper
        // returns, so the bytes are written out before the next lookup.
        QFile file(settings.activeParamFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void runLoop()
    {
        // Does nothing for the "Asked" variant, whose lookup must notice the change without the
        // loop.
        for (int i = 0; GetParam() && i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

INSTANTIATE_TEST_SUITE_P(Watch, SpeedDialsChangedOutside, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "DeliveredOnTheLoop" : "Asked"; });

TEST_P(SpeedDialsChangedOutside, TheNextLookupNamesFromTheFileAsItNowStands)
{
    speedDials.Write(3, QStringLiteral("Standard"), QStringLiteral("0600000002"));
    speedDials.Write(9, QStringLiteral("Accueil"), QStringLiteral("0600000009"));
    // These two lookups come before the edits so that the speed dials have already been read once
    // and a stale reading would show.
    ASSERT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000002")), QStringLiteral("Standard"));
    ASSERT_EQ(lookup.RechercheRépertoire(QStringLiteral("0600000008")), QString());

    // The edits add up, each starting from the file the one before left. Entry 3 takes 0600000008,
    // then entry 9 takes it too and entry 3 still wins; emptying 3 leaves Accueil, which is then
    // relabelled. Entry 3 gets its first number back and finally loses its label, so the name is
    // empty.
    const struct {
        const char* from;
        const char* to;
        const char* numberValue;
        const char* name;
    } edits[] = {
        // Same size, in place: only the watch can tell.
        {"3NumtelAbr=0600000002", "3NumtelAbr=0600000008", "0600000008", "Standard"},
        {"9NumtelAbr=0600000009", "9NumtelAbr=0600000008", "0600000008", "Standard"}, // the first entry wins
        {"3NumtelAbr=0600000008", "3NumtelAbr=", "0600000008", "Accueil"},
        {"9Comments=Accueil", "9Comments=Accueil du soir", "0600000008", "Accueil du soir"},
        {"3NumtelAbr=", "3NumtelAbr=0600000002", "0600000002", "Standard"},
        {"3Comments=Standard", "3Comments=", "0600000002", ""},
    };
    for (const auto& e : edits) {
        editSettingsFile(e.from, e.to);
        runLoop();
        EXPECT_EQ(lookup.RechercheRépertoire(QString::fromLatin1(e.numberValue)), QString::fromLatin1(e.name))
            << e.from << " -> " << e.to;
    }
}

} // namespace
} // namespace dalvora::test
