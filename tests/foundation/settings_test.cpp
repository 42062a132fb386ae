// The settings store's semantics, the per-user and network files, the
// registry reads, bad files and the protected mailbox code.
#include "foundationfixture.h"

#include "platform/profilestore.h"
#include "tests/support/storedsections.h"

using namespace dalvora;
using namespace dalvora::test;
using dalvora::platform::RegistryRoot;

namespace {

// Each test lays out files in the fixture's folder, calls the store, then compares the values
// read, the exact bytes left on disk and the lines logged. LireGestion and EcrireGestion work on
// the station file. LireParam and EcrireParam follow the per-user file once ChoisirFichierParam
// has chosen one, and return to the station file after resetToStation. A PATH value in the station
// file's CONNEXION section decides, at the time of that choice, between local and network mode.
class SettingsTest : public FoundationFixture {};

TEST_F(SettingsTest, ReadSemantics)
{
    struct Case {
        const char* name;
        QByteArray file; // station file, empty: no file
        QString section;
        QString key;
        QString expected;
    };
    const QByteArray longValue(3000, 'a');
    // Two limits are shown in pairs: a value of exactly three dots reads as empty while four dots
    // come back as they are, and 3000 characters are cut to 2047 while a value of 2047 comes back
    // whole.
    const std::vector<Case> cases = {
        {"plain", "[SOFTWARE\\Velmor\\VYL]\r\nPrefixeCountry=44\r\n", kVyl, "PrefixeCountry", "44"},
        {"section case", "[software\\velmor\\vyl]\r\nPrefixeCountry=44\r\n", kVyl, "PrefixeCountry", "44"},
        {"key case", "[SOFTWARE\\Velmor\\VYL]\r\nprefixecountry=44\r\n", kVyl, "PREFIXECOUNTRY", "44"},
        {"blanks around", "[CONNEXION]\r\n  NAMEBV  =   1234   \r\n", "CONNEXION", "NAMEBV", "1234"},
        {"LF only", "[CONNEXION]\nA=1\nB=2\n", "CONNEXION", "B", "2"},
        {"missing key", "[CONNEXION]\r\nA=1\r\n", "CONNEXION", "B", ""},
        {"missing section", "[CONNEXION]\r\nA=1\r\n", "TELEPHONE", "A", ""},
        {"missing file", "", "CONNEXION", "A", ""},
        {"three dots", "[CONNEXION]\r\nA=...\r\n", "CONNEXION", "A", ""},
        {"four dots", "[CONNEXION]\r\nA=....\r\n", "CONNEXION", "A", "...."},
        {"key in another section", "[X]\r\nA=1\r\n[Y]\r\nB=2\r\n", "X", "B", ""},
        {"cp1252", "[CONNEXION]\r\nNom=Fran\xe7ois \x80\r\n", "CONNEXION", "Nom", "François €"},
        {"3000 characters", "[CONNEXION]\r\nA=" + longValue + "\r\n", "CONNEXION", "A", QString(2047, 'a')},
        {"2047 characters", "[CONNEXION]\r\nA=" + QByteArray(2047, 'b') + "\r\n", "CONNEXION", "A", QString(2047, 'b')},
    };
    for (const Case& c : cases) {
        // Without this the "missing file" case would read the file of the case before it, which
        // holds A=1 under CONNEXION, and get "1" where nothing is expected.
        QFile::remove(folder.stationFile());
        if (!c.file.isEmpty())
            setStation(c.file);
        // No per-user file has been chosen, so the three readers look at the same station file and
        // must agree on every case.
        EXPECT_EQ(settings->LireGestion(c.section, c.key), c.expected) << c.name;
        EXPECT_EQ(settings->LireParam(c.section, c.key), c.expected) << c.name << " (LireParam)";
        EXPECT_EQ(settings->LireIni(c.section, c.key, folder.stationFile()), c.expected) << c.name;
    }
}

TEST_F(SettingsTest, ClientIniAndNoFallBackBetweenFiles)
{
    // The %1 comes back untouched, as the store does not fill in place markers, and the three-dots
    // rule holds for this file too.
    writeBytes(folder.filePath("file/Client.ini"), "[CLIENT]\r\nFiche=prog %1\r\nKeyUrl=...\r\n");
    setStation("[CLIENT]\r\nAutre=1\r\n");
    EXPECT_EQ(settings->LireClientIni("client", "fiche"), "prog %1");
    EXPECT_EQ(settings->LireClientIni("CLIENT", "KeyUrl"), "");
    // Autre stands under the same section name in the station file, so an empty answer proves that
    // the client file alone was searched.
    EXPECT_EQ(settings->LireClientIni("CLIENT", "Autre"), "");
}

TEST_F(SettingsTest, WriteSemantics)
{
    struct Case {
        const char* name;
        QByteArray before;
        QString section;
        QString key;
        QString value;
        QByteArray after;
    };
    // The whole file is compared byte for byte. A changed line keeps the key as the file spells
    // it: writing "a" gives A=9. A new key goes after the last key of its section and before the
    // blank line that follows, so C=3 lands above the gap before [X]. An added line takes the
    // file's own line ending, and a last line without one gets it first.
    const std::vector<Case> cases = {
        {"changes only its line",
         "; comment \xe9\r\n[CONNEXION]\r\nNom=Fran\xe7ois\r\nA=1\r\n[X]\r\nA=2\r\n",
         "connexion", "a", "9",
         "; comment \xe9\r\n[CONNEXION]\r\nNom=Fran\xe7ois\r\nA=9\r\n[X]\r\nA=2\r\n"},
        {"new key inside its section",
         "[CONNEXION]\r\nA=1\r\n\r\n[X]\r\nB=2\r\n", "CONNEXION", "C", "3",
         "[CONNEXION]\r\nA=1\r\nC=3\r\n\r\n[X]\r\nB=2\r\n"},
        {"new section at the end",
         "[CONNEXION]\r\nA=1\r\n", kVyl, "PrefixeZone", "0",
         "[CONNEXION]\r\nA=1\r\n[SOFTWARE\\Velmor\\VYL]\r\nPrefixeZone=0\r\n"},
        {"last line without ending",
         "[CONNEXION]\r\nA=1", "CONNEXION", "B", "2", "[CONNEXION]\r\nA=1\r\nB=2\r\n"},
        {"LF file stays LF", "[CONNEXION]\nA=1\n", "CONNEXION", "B", "2", "[CONNEXION]\nA=1\nB=2\n"},
        {"cp1252 value", "[CONNEXION]\r\n", "CONNEXION", "Nom", "Hélène €", "[CONNEXION]\r\nNom=H\xe9l\xe8ne \x80\r\n"},
        {"bad lines kept", "[CONNEXION]\r\nno equals here\r\nA=1\r\n", "CONNEXION", "A", "2",
         "[CONNEXION]\r\nno equals here\r\nA=2\r\n"},
    };
    for (const Case& c : cases) {
        setStation(c.before);
        settings->EcrireGestion(c.section, c.key, c.value);
        EXPECT_EQ(station(), c.after) << c.name;
    }
    // With no file to take a line ending from, the new one is written with CR LF.
    QFile::remove(folder.stationFile());
    settings->EcrireGestion("CONNEXION", "A", "1");
    EXPECT_EQ(station(), "[CONNEXION]\r\nA=1\r\n") << "new file";
}

TEST_F(SettingsTest, EcrireParamOnTheStationFile)
{
    setStation("[CONNEXION]\r\nPATH=\r\n");
    // Without a chosen per-user file the write lands in the station file, where both readers find
    // it, and it leaves no trace line.
    settings->EcrireParam(kVyl, "Langue", "2");
    EXPECT_EQ(settings->LireGestion(kVyl, "Langue"), "2");
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "2");
    EXPECT_TRUE(traceLog().isEmpty());
}

TEST_F(SettingsTest, LocalPerUserFile)
{
    // A PATH made of blanks counts as no network path, so the choice below falls on the local
    // folder.
    setStation("[CONNEXION]\r\nPATH=  \r\n[SOFTWARE\\Velmor\\VYL]\r\nLangue=1\r\n");
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 19));
    EXPECT_EQ(settings->CheminConfig(), "\\file\\1234.txt");
    EXPECT_FALSE(settings->ModeReseau());
    // The number given to ChoisirFichierParam comes back in its trace line, which tells the calls
    // apart; the path after the colon is empty in local mode.
    EXPECT_EQ(entries(traceLog()), QList<QByteArray>{" VYL 19 CheminReseau : "});
    const QString local = folder.filePath("file/1234.txt");
    EXPECT_EQ(readAll(local), station()) << "created as a copy of the station file";

    // From here the two files differ: Langue is 3 in the per-user copy and still 1 in the station
    // file.
    settings->EcrireParam(kVyl, "Langue", "3");
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "3");
    EXPECT_EQ(settings->LireGestion(kVyl, "Langue"), "1");
    EXPECT_EQ(entries(traceLog()).size(), 1) << "no trace in local mode";

    // No fall-back to the station file.
    settings->EcrireGestion(kVyl, "SeulementStation", "x");
    EXPECT_EQ(settings->LireParam(kVyl, "SeulementStation"), "");

    settings->resetToStation();
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "1");
}

// The per-user file copied from the station file is what the next read finds, even within
// the hold of one event that saw it missing just before.
TEST_F(SettingsTest, AFileCopiedDuringAHoldIsReadAtOnce)
{
    setStation("[CONNEXION]\r\nPATH=\r\n[SOFTWARE\\Velmor\\VYL]\r\nLangue=2\r\n");
    // Kept to the end of the test, so the read that finds the file missing and the read after the
    // copy fall within the same hold.
    const platform::ChangeWatch::Hold held = settings->holdChanges();
    const QString local = folder.filePath("file/1234.txt");
    ASSERT_EQ(settings->LireIni(kVyl, "Langue", local), "");
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 19));
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "2");
}

TEST_F(SettingsTest, NetworkPerUserFile)
{
    const QString net = folder.filePath("net");
    QDir().mkpath(net);
    // PATH now names an existing folder, which turns network mode on: the per-user file is copied
    // there, and the path given by CheminConfig has no \file part.
    setStation("[CONNEXION]\r\nPATH=" + net.toLocal8Bit() + "\r\n[SOFTWARE\\Velmor\\VYL]\r\nLangue=1\r\n");
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 25));
    EXPECT_TRUE(settings->ModeReseau());
    EXPECT_EQ(settings->CheminConfig(), "\\1234.txt");
    EXPECT_EQ(readAll(net + "/1234.txt"), station()) << "network copy created";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("file/1234.txt"))) << "local copy not created here";
    // Reads in network mode go to the local copy and not to the network one, so Langue is empty
    // here although the network copy holds 1.
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "") << "reads the local copy, missing";

    // One write reaches both copies. The network copy keeps the rest of its content and changes
    // Langue from 1 to 4, while the local copy did not exist and is created with just this section
    // and key. That local copy is what makes the next LireParam find 4.
    settings->EcrireParam(kVyl, "Langue", "4");
    EXPECT_EQ(readAll(net + "/1234.txt"),
              "[CONNEXION]\r\nPATH=" + net.toLocal8Bit() + "\r\n[SOFTWARE\\Velmor\\VYL]\r\nLangue=4\r\n");
    EXPECT_EQ(readAll(folder.filePath("file/1234.txt")), "[SOFTWARE\\Velmor\\VYL]\r\nLangue=4\r\n");
    EXPECT_EQ(settings->LireParam(kVyl, "Langue"), "4");
    // The first line comes from the choice and carries its 25; the second comes from the write in
    // network mode and carries 6.
    EXPECT_EQ(entries(traceLog()),
              (QList<QByteArray>{" VYL 25 CheminReseau : " + net.toLocal8Bit(),
                                 " VYL 6 CheminReseau : " + net.toLocal8Bit()}));

    // Back on the station file: network mode stays but plays no part, and no trace.
    settings->resetToStation();
    EXPECT_TRUE(settings->ModeReseau());
    settings->EcrireParam(kVyl, "Langue", "5");
    EXPECT_EQ(settings->LireGestion(kVyl, "Langue"), "5");
    // The network copy keeps the 4 of the earlier write, as the 5 went to the station file alone.
    EXPECT_EQ(settings->LireIni(kVyl, "Langue", net + "/1234.txt"), "4");
    EXPECT_EQ(entries(traceLog()).size(), 2);
}

TEST_F(SettingsTest, UnreachableNetworkFolderStillWritesLocally)
{
    const QString net = folder.filePath("absent");
    setStation("[CONNEXION]\r\nPATH=" + net.toLocal8Bit() + "\r\n");
    // The choice succeeds even though no copy can be made in the absent folder; the writes below
    // then have only the local file to land in.
    ASSERT_TRUE(settings->ChoisirFichierParam("77", 2));
    settings->EcrireParam(kVyl, "A", "1");
    // The second write meets a local file that the first one created, so both the creating and the
    // changing of a key are seen to work without the network.
    settings->EcrireParam(kVyl, "A", "2");
    EXPECT_EQ(settings->LireParam(kVyl, "A"), "2");
    EXPECT_FALSE(QFileInfo::exists(net));
}

TEST_F(SettingsTest, ChoisirFichierParamNeverOverwrites)
{
    const QString net = folder.filePath("net");
    // Both copies exist beforehand with contents that differ from each other and from the station
    // file, so an overwrite from any side would show.
    writeBytes(folder.filePath("file/1234.txt"), "[OLD]\r\nA=local\r\n");
    writeBytes(net + "/1234.txt", "[OLD]\r\nA=network\r\n");
    setStation("[CONNEXION]\r\nPATH=\r\n");
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 20));
    EXPECT_EQ(readAll(folder.filePath("file/1234.txt")), "[OLD]\r\nA=local\r\n");
    // PATH is read again at each choice: the same identifier went to the local folder above and
    // goes to the network folder now.
    setStation("[CONNEXION]\r\nPATH=" + net.toLocal8Bit() + "\r\n");
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 21));
    EXPECT_EQ(readAll(net + "/1234.txt"), "[OLD]\r\nA=network\r\n");
    EXPECT_EQ(readAll(folder.filePath("file/1234.txt")), "[OLD]\r\nA=local\r\n");
}

TEST_F(SettingsTest, UnsafeIdentifierRefused)
{
    setStation("[CONNEXION]\r\nPATH=\r\n");
    // Refused are path separators, two dots in a row even inside a name, an empty name, a line
    // break, a name of 65 characters and a letter outside ASCII. The identifier becomes a file
    // name, so any of these could lead out of the folder or give an unusable name.
    const QStringList bad = {"../x", "a/b", "a\\b", "..", "", "12\n34", QString(65, '1'), "x..y", "é"};
    for (const QString& id : bad) {
        // The log starts empty for each identifier, so the single line counted below belongs to
        // this refusal.
        QFile::remove(logs.errorLogPath());
        EXPECT_FALSE(settings->ChoisirFichierParam(id, 19)) << qPrintable(id);
        EXPECT_EQ(settings->CheminConfig(), foundation::Settings::kStationConfig);
        const QList<QByteArray> lines = entries(errorLog());
        ASSERT_EQ(lines.size(), 1) << qPrintable(id);
        EXPECT_TRUE(lines[0].startsWith("ChoisirFichierParam - Err=  ")) << lines[0].constData();
    }
    EXPECT_EQ(QDir(folder.filePath("file")).entryList(QDir::Files), QStringList{"gestion.txt"});
    // "../x" joined to the file folder would have come out here, one level up.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.txt")));
    EXPECT_TRUE(traceLog().isEmpty());

    EXPECT_TRUE(foundation::AgentIdentity::isSafeIdentifier("1234"));
    EXPECT_TRUE(foundation::AgentIdentity::isSafeIdentifier("agent_7.b-2"));
    foundation::AgentIdentity id;
    EXPECT_FALSE(id.setNameBv("../1"));
    EXPECT_TRUE(id.setNameBv("1"));
    // A refused name leaves the one set before in place, hence "1" below.
    EXPECT_FALSE(id.setNameBv("a/b"));
    EXPECT_EQ(id.nameBv(), "1");
}

TEST_F(SettingsTest, RegistryReads)
{
    // Each section is the full path of a registry key, root included, and its lines are that key's
    // values.
    writeBytes(folder.filePath("registry.ini"),
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmor\\VYL]\r\nDemo=Oui\r\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmor\\VYL\\Sub]\r\nX=1\r\n"
               "[HKEY_CURRENT_USER\\Software\\Old]\r\nY=2\r\n");
    // The two Environment keys are answered from the process environment, not from the file above.
    // A value of 99 characters is returned whole, one of 100 counts as not readable.
    EnvGuard blank("VylAbonne", "   ");
    EnvGuard longValue("VylCode", QByteArray(100, '7'));
    EnvGuard fits("LineName", QByteArray(99, '8'));
    qunsetenv("VylTelephone");
    struct Case {
        RegistryRoot root;
        QString subKey;
        QString name;
        QString expected;
    };
    const QString machineEnv = QStringLiteral("SYSTEM\\ControlSet001\\Control\\Session Manager\\Environment");
    // A single blank is the answer for a missing key, a missing value or one that is too long.
    // VylAbonne holds three blanks and gets them back, which sets a blank value apart from that
    // answer.
    const std::vector<Case> cases = {
        {RegistryRoot::LocalMachine, "SOFTWARE\\Velmor\\VYL", "Demo", "Oui"},
        {RegistryRoot::LocalMachine, "SOFTWARE\\Velmor\\VYL", "Absent", " "},
        {RegistryRoot::LocalMachine, "SOFTWARE\\Absent", "Demo", " "},
        {RegistryRoot::CurrentUser, "Environment", "VylAbonne", "   "},
        {RegistryRoot::CurrentUser, "Environment", "VylCode", " "},
        {RegistryRoot::LocalMachine, machineEnv, "LineName", QString(99, '8')},
        {RegistryRoot::LocalMachine, machineEnv, "VylTelephone", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings->RegLireValeur(c.root, c.subKey, c.name), c.expected) << qPrintable(c.name);

    // A key without sub-keys goes away with its values, while one that has a sub-key is left
    // whole.
    settings->RegSupprimerCle(RegistryRoot::CurrentUser, "Software\\Old");
    EXPECT_EQ(settings->RegLireValeur(RegistryRoot::CurrentUser, "Software\\Old", "Y"), " ");
    settings->RegSupprimerCle(RegistryRoot::LocalMachine, "SOFTWARE\\Velmor\\VYL"); // has a sub-key
    EXPECT_EQ(settings->RegLireValeur(RegistryRoot::LocalMachine, "SOFTWARE\\Velmor\\VYL", "Demo"), "Oui");
    settings->RegSupprimerCle(RegistryRoot::LocalMachine, "SOFTWARE\\Nothing"); // no result, no line
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(SettingsTest, BadFilesKeepGoingWithOneLinePerState)
{
    const QByteArray bad = "[CONNEXION]\r\nA=1\r\nno equals\r\nB=\x01stray\r\n[SOFTWARE\\Velmor\\VYL]\r\nC=3\r\n";
    setStation(bad);
    // Six reads over two sections meet the same bad file, and the log still gets one line. The
    // lines around the bad ones stay readable, including those of the section after them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(settings->LireGestion("CONNEXION", "A"), "1");
        EXPECT_EQ(settings->LireGestion(kVyl, "C"), "3");
    }
    QList<QByteArray> lines = entries(errorLog());
    ASSERT_EQ(lines.size(), 1);
    // Lines count from 1 with the section header included: header, A=1, then the line without an
    // equals sign.
    EXPECT_TRUE(lines[0].startsWith("LireIni - Err=  Ligne 3 ")) << lines[0].constData();

    // A write keeps every other byte of the file.
    settings->EcrireGestion(kVyl, "C", "4");
    EXPECT_EQ(station(), QByteArray(bad).replace("C=3", "C=4"));

    // Mended, then broken again: a new state, one more line.
    setStation("[CONNEXION]\r\nA=1\r\n");
    // This read is what lets the store meet the mended file. The bytes written next are the same
    // as the first bad ones, yet they are reported again because a good state came between.
    EXPECT_EQ(settings->LireGestion("CONNEXION", "A"), "1");
    setStation(bad);
    EXPECT_EQ(settings->LireGestion("CONNEXION", "A"), "1");
    EXPECT_EQ(entries(errorLog()).size(), 2);
}

TEST_F(SettingsTest, UnreadableFileIsNeverReplaced)
{
    // A folder in the place of the station file: it cannot be read nor written over.
    QFile::remove(folder.stationFile());
    QDir().mkpath(folder.stationFile());
    // Three rounds of a failed read and a failed write leave two lines in all, one for each kind
    // of failure, with the read's first as it comes first in the round.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(settings->LireGestion("CONNEXION", "A"), "");
        settings->EcrireGestion("CONNEXION", "A", "1");
    }
    EXPECT_TRUE(QFileInfo(folder.stationFile()).isDir());
    const QList<QByteArray> lines = entries(errorLog());
    ASSERT_EQ(lines.size(), 2) << errorLog().constData();
    EXPECT_TRUE(lines[0].startsWith("LireIni - Err=  Fichier de param")) << lines[0].constData();
    EXPECT_TRUE(lines[1].startsWith("EcrireIni - Err=  ")) << lines[1].constData();
}

TEST_F(SettingsTest, MailboxCodeProtected)
{
    setStation("[CONNEXION]\r\nNAMEBV=1234\r\n");
    settings->writeGestionCode("4321");
    const QByteArray stored = station();
    // The code is kept under AZT in the CONNEXION section, and the prefix marks a protected value
    // as opposed to a clear one.
    EXPECT_TRUE(stored.contains("AZT=enc1:")) << stored.constData();
    EXPECT_FALSE(stored.contains("4321"));
    EXPECT_EQ(settings->readGestionCode(), "4321");
    // The generic reader gives back the clear code as well, and matches section and key in any
    // case.
    EXPECT_EQ(settings->LireGestion("connexion", "azt"), "4321");
    // The generic writer protects the key too.
    settings->EcrireGestion("CONNEXION", "AZT", "5555");
    EXPECT_FALSE(station().contains("5555"));
    EXPECT_EQ(settings->readParamCode(), "5555");

    // Round trip through the per-user files, local and network.
    const QString net = folder.filePath("net");
    QDir().mkpath(net);
    // PATH has to be in the station file before the choice below, which reads it to enter network
    // mode. The station file copied there already holds the protected 5555, which the next write
    // replaces.
    settings->EcrireGestion("CONNEXION", "PATH", net);
    ASSERT_TRUE(settings->ChoisirFichierParam("1234", 22));
    settings->writeParamCode("8642");
    EXPECT_FALSE(readAll(net + "/1234.txt").contains("8642"));
    EXPECT_FALSE(readAll(folder.filePath("file/1234.txt")).contains("8642"));
    // Comes from the local copy, as reads in network mode do, so the code must have been written
    // there in a form that can be opened again.
    EXPECT_EQ(settings->readParamCode(), "8642");

    // The code never appears in a log.
    EXPECT_FALSE(allLogs().contains("4321"));
    EXPECT_FALSE(allLogs().contains("5555"));
    EXPECT_FALSE(allLogs().contains("8642"));
}

TEST_F(SettingsTest, MailboxCodeClearOlderValueAndBrokenValue)
{
    setStation("[CONNEXION]\r\nAZT=  9876 \r\n");
    EXPECT_EQ(settings->readGestionCode(), "9876") << "an older clear value is used as read";
    EXPECT_EQ(station(), "[CONNEXION]\r\nAZT=  9876 \r\n") << "a read writes nothing";

    // The prefix announces a protected value, but the rest cannot be opened: the code reads as
    // empty, and two reads log one line that does not quote the stored value.
    setStation("[CONNEXION]\r\nAZT=enc1:AAAAbroken\r\n");
    EXPECT_EQ(settings->readGestionCode(), "");
    EXPECT_EQ(settings->readGestionCode(), "");
    const QList<QByteArray> lines = entries(errorLog());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0].contains("AAAAbroken"));

    // The three-dots rule applies to the code too, so this is an empty code and not a clear one
    // made of dots.
    setStation("[CONNEXION]\r\nAZT=...\r\n");
    EXPECT_EQ(settings->readGestionCode(), "");
    EXPECT_FALSE(allLogs().contains("9876"));
}

TEST_F(SettingsTest, CodeNotWrittenWithoutProtectionKey)
{
    // The key file cannot be created: no protection, so the code is not written at all.
    writeBytes(folder.filePath("blocker"), "x");
    // blocker is a plain file, so no key file can be created beneath it, whatever the rights of
    // the user running the test.
    const platform::DataProtection broken(folder.filePath("blocker/protection.key"));
    // A second store on the same folder and logs, so the fixture's station() and errorLog() show
    // what it does.
    foundation::Settings s(folder.path(), logs, identity, registry, broken);
    setStation("[CONNEXION]\r\nA=1\r\n");
    s.writeGestionCode("2468");
    // Losing the new code is preferred to storing it in clear: the file keeps its bytes, and the
    // refusal is told by one error line without the code.
    EXPECT_EQ(station(), "[CONNEXION]\r\nA=1\r\n");
    EXPECT_FALSE(allLogs().contains("2468"));
    EXPECT_EQ(entries(errorLog()).size(), 1);
}

} // namespace
