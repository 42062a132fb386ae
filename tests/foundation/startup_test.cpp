// The start routine Main.
#include "foundationfixture.h"

#include "foundation/startup.h"
#include "foundation/userquestions.h"

using namespace dalvora;
using namespace dalvora::test;
using foundation::StartUp;
using foundation::StartupState;

namespace {

// Every default of the start, as written back into an empty station file.
const QByteArray kAllDefaults = "[SOFTWARE\\Velmor\\VYL]\r\n"
                                "TraceCTI=Non\r\n"
                                "Evt=ReceiveProblem\r\n"
                                "LenNumeroLocal=10\r\n"
                                "PrefixeCountry=33\r\n"
                                "PrefixeZone=0\r\n"
                                "PrefixePABX=0\r\n"
                                "PrefixeMasque=3651\r\n";

class StartUpTest : public FoundationFixture {
protected:
    // Builds a new StartUp for every call while the settings and the logs are shared, so a second
    // run in the same test meets the station file and the log lines that the first one left.
    StartupState run(const QString& commandLine)
    {
        StartUp s(*settings, logs);
        s.setVersionQuery(version);
        return s.Main(commandLine);
    }
    CleanStartEnvironment env;
    // Handed over at each run, so a test can replace it between two starts. The default returns an
    // empty optional, which gives the "Impossible de récupérer" trace expected by the tests that
    // leave it alone.
    std::function<std::optional<int>()> version = [] { return std::optional<int>(); };
};

// LireToken returns the text before the first blank and cuts it, together with that one blank,
// from its argument. Only one blank goes: "101  201" leaves " 201", so the next call would return
// an empty token. A tab is an ordinary character.
TEST(LireToken, Table)
{
    struct Case {
        QString text;
        QString token;
        QString rest;
    };
    const std::vector<Case> cases = {
        {"101 201", "101", "201"},
        {"101", "101", ""},
        {"", "", ""},
        {" 101", "", "101"},
        {"101  201", "101", " 201"},
        {"a\tb c", "a\tb", "c"},
        {"a ", "a", ""},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        EXPECT_EQ(StartUp::LireToken(text), c.token) << qPrintable(c.text);
        EXPECT_EQ(text, c.rest) << qPrintable(c.text);
    }
}

TEST(CommandLine, ArgumentsJoinedByOneBlank)
{
    EXPECT_EQ(StartUp::commandLineText({"dalvora"}), "");
    EXPECT_EQ(StartUp::commandLineText({"dalvora", "setup;"}), "setup;");
    EXPECT_EQ(StartUp::commandLineText({"dalvora", "101", "201"}), "101 201");
    // The program name is left out, but blanks inside an argument are kept, and a double blank
    // later yields an empty parameter.
    EXPECT_EQ(StartUp::commandLineText({"dalvora", "101  201"}), "101  201");
    // The whole line is compared exactly: another case or a trailing blank makes it an ordinary
    // command line.
    EXPECT_TRUE(StartUp::isSetupCommand("setup;"));
    EXPECT_FALSE(StartUp::isSetupCommand("SETUP;"));
    EXPECT_FALSE(StartUp::isSetupCommand("setup; "));
}

// Each blank ends one token, so positions count: in "101  201" the token between the two blanks is
// empty and 201 lands in the third parameter. Words after the fifth are dropped, as six and seven
// show. "SETUP;" and "setup; " are not the setup command and become the first parameter.
TEST_F(StartUpTest, Tokens)
{
    struct Case {
        QString line;
        QString p1, p2, p3, p4, p5;
    };
    const std::vector<Case> cases = {
        {"101 201", "101", "201", "", "", ""},
        {"101  201", "101", "", "201", "", ""},
        {"1 2 3 START L1 six seven", "1", "2", "3", "START", "L1"},
        {"", "", "", "", "", ""},
        {"SETUP;", "SETUP;", "", "", "", ""},
        {"setup; ", "setup;", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const StartupState s = run(c.line);
        EXPECT_FALSE(s.setupOnly) << qPrintable(c.line);
        EXPECT_EQ(s.ParamLigneCde1, c.p1) << qPrintable(c.line);
        EXPECT_EQ(s.ParamLigneCde2, c.p2) << qPrintable(c.line);
        EXPECT_EQ(s.ParamLigneCde3, c.p3) << qPrintable(c.line);
        EXPECT_EQ(s.ParamLigneCde4, c.p4) << qPrintable(c.line);
        EXPECT_EQ(s.ParamLigneCde5, c.p5) << qPrintable(c.line);
    }
}

// The setup command returns early: the version trace and the search for ruvelko.exe have run, but
// the parameters are still empty and no default has been written to the station file.
TEST_F(StartUpTest, SetupEndsAfterTheVersionTrace)
{
    writeBytes(folder.filePath("ruvelko.exe"), "");
    QFile::remove(folder.stationFile());
    const StartupState s = run("setup;");
    EXPECT_TRUE(s.setupOnly);
    EXPECT_TRUE(s.Flag_Ruvelko);
    EXPECT_TRUE(s.ParamLigneCde1.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.stationFile()));
    // The literal is split after \xe9 because a hexadecimal escape takes every hex digit that
    // follows, and the c of the next part is one.
    EXPECT_EQ(traceLog(), kStamp + " Impossible de r\xe9" "cup\xe9rer la verison windows \r\n");
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(StartUpTest, TracesByteForByteAndDefaultsWrittenBack)
{
    QFile::remove(folder.stationFile());
    // The third word is the agent's code. The last trace joins the first, second, fourth and fifth
    // parameters with hyphens and leaves the third out.
    const StartupState s = run("101 201 secret99 START Ligne1");
    EXPECT_EQ(station(), kAllDefaults);
    EXPECT_EQ(traceLog(), kStamp + " Impossible de r\xe9" "cup\xe9rer la verison windows \r\n"
                              + kStamp + "Var_FileInseeQ7N : \r\n"
                              + kStamp + "Dalvora ========= Main ===============\r\n"
                              + kStamp + "Dalvora : 101-201-START-Ligne1\r\n");
    EXPECT_FALSE(allLogs().contains("secret99")) << "the agent's code is never traced";
    EXPECT_TRUE(errorLog().isEmpty());

    EXPECT_EQ(s.EtatBaseAsset, -1);
    // Stops the test if the table has another size, since the next lines read entry 0. That entry
    // holds lists with one empty string each, which is not the same as empty lists.
    ASSERT_EQ(s.TabQualifACD.size(), 1u);
    EXPECT_EQ(s.TabQualifACD[0].numbers, QStringList{QString()});
    EXPECT_EQ(s.TabQualifACD[0].texts, QStringList{QString()});
    EXPECT_EQ(s.CarSTX, QString(QChar(2)));
    EXPECT_EQ(s.CarTilde, "~");
    EXPECT_EQ(s.CarMonnaie, "¤");
    EXPECT_EQ(s.CheminConfig, "\\file\\gestion.txt");
    EXPECT_EQ(s.Niveau_Configuration, 2);
    EXPECT_EQ(s.AppPath, folder.path());
    EXPECT_EQ(s.TypePABX, 0);
    EXPECT_TRUE(s.TraceGoldmine);
    EXPECT_FALSE(s.Flag_WindowsSeven);
    EXPECT_FALSE(s.Flag_Lurane);
    EXPECT_FALSE(s.Flag_Ruvelko);
    EXPECT_EQ(s.LenNumeroLocal, 10);
    EXPECT_EQ(s.PrefixeCountry, "33");
    EXPECT_EQ(s.PrefixeZone, "0");
    EXPECT_EQ(s.PrefixePABX, "0");
    EXPECT_EQ(s.PrefixeMasque, "3651");

    // A second start finds everything and writes nothing.
    const QByteArray before = station();
    run("101 201");
    EXPECT_EQ(station(), before);
}

// A key whose value is only blanks counts as missing and gets its default on its own line, as
// PrefixeCountry does. Absent keys are added at the end of their section, before [DDE], not at the
// end of the file. FileInseeQ7N is trimmed when read, yet its line keeps the blanks.
TEST_F(StartUpTest, MissingDefaultsAddedOtherLinesByteIdentical)
{
    const QByteArray original = "; station \xe9\r\n"
                                "[CONNEXION]\r\n"
                                "NAMESERVEUR = 10.0.0.1 \r\n"
                                "[SOFTWARE\\Velmor\\VYL]\r\n"
                                "PrefixeCountry=   \r\n"
                                "LenNumeroLocal=12\r\n"
                                "FileInseeQ7N=  insee.txt  \r\n"
                                "[DDE]\r\n"
                                "Champ=Tel\r\n";
    setStation(original);
    const StartupState s = run("");
    EXPECT_EQ(s.PrefixeCountry, "33");
    EXPECT_EQ(s.LenNumeroLocal, 12);
    EXPECT_EQ(s.Var_FileInseeQ7N, "insee.txt");
    EXPECT_EQ(s.ChampDDE, "Tel");
    EXPECT_EQ(station(), "; station \xe9\r\n"
                         "[CONNEXION]\r\n"
                         "NAMESERVEUR = 10.0.0.1 \r\n"
                         "[SOFTWARE\\Velmor\\VYL]\r\n"
                         "PrefixeCountry=33\r\n"
                         "LenNumeroLocal=12\r\n"
                         "FileInseeQ7N=  insee.txt  \r\n"
                         "TraceCTI=Non\r\n"
                         "Evt=ReceiveProblem\r\n"
                         "PrefixeZone=0\r\n"
                         "PrefixePABX=0\r\n"
                         "PrefixeMasque=3651\r\n"
                         "[DDE]\r\n"
                         "Champ=Tel\r\n");
}

// The number is read from the start of the value: "12abc" gives 12 and " 7 " gives 7, and both
// texts stay in the file. Zero, a negative number or no number at all is replaced by 10 and
// written back. 99999 also ends as 10 but counts as an overflow and leaves a Main00 entry in the
// error log.
TEST_F(StartUpTest, LenNumeroLocal)
{
    struct Case {
        const char* stored; // nullptr: missing
        int value;
        QByteArray written; // expected value in the file afterwards
        bool overflow;
    };
    const std::vector<Case> cases = {
        {nullptr, 10, "10", false}, {"0", 10, "10", false},    {"-3", 10, "10", false},
        {"abc", 10, "10", false},   {"12", 12, "12", false},   {"12abc", 12, "12abc", false},
        {" 7 ", 7, " 7 ", false},   {"99999", 10, "10", true},
    };
    for (const Case& c : cases) {
        QFile::remove(logs.errorLogPath());
        setStation(c.stored ? QByteArray("[SOFTWARE\\Velmor\\VYL]\r\nLenNumeroLocal=") + c.stored + "\r\n"
                            : QByteArray());
        const StartupState s = run("");
        EXPECT_EQ(s.LenNumeroLocal, c.value) << (c.stored ? c.stored : "missing");
        const QByteArray after = station();
        // The line end belongs to the pattern; without it, "LenNumeroLocal=12" would also be found
        // in a line holding 12abc.
        EXPECT_TRUE(after.contains("LenNumeroLocal=" + c.written + "\r\n")) << after.constData();
        EXPECT_EQ(errorLog().contains("Main00 - Err=  D\xe9passement de capacit\xe9"), c.overflow)
            << (c.stored ? c.stored : "missing");
    }
}

// VylAbonne, VylTelephone, VylCode and LineName replace parameters 1, 2, 3 and 5 when they are not
// blank, and are taken untrimmed. VylStart is judged on the result and acts only with the exact
// value Oui: if parameters 1 and 2 are both filled, the fourth becomes START and IDENTIFICATION is
// written as Oui, otherwise Non is written. So an empty command line still starts when 9 and 8
// come from the environment, while "101" alone does not.
TEST_F(StartUpTest, EnvironmentOverrides)
{
    struct Case {
        const char* name;
        QString line;
        std::vector<std::pair<const char*, QByteArray>> env;
        QString p1, p2, p3, p4, p5;
        const char* identification; // nullptr: not written
    };
    const std::vector<Case> cases = {
        {"blank VylAbonne", "101 201", {{"VylAbonne", "   "}}, "101", "201", "", "", "", nullptr},
        {"VylAbonne untrimmed", "101 201", {{"VylAbonne", " 55 "}}, " 55 ", "201", "", "", "", nullptr},
        {"all values", "1 2 3 4 5",
         {{"VylAbonne", "11"}, {"VylCode", "33"}, {"VylTelephone", "22"}, {"LineName", "L"}},
         "11", "22", "33", "4", "L", nullptr},
        {"VylStart with both", "101 201", {{"VylStart", "Oui"}}, "101", "201", "", "START", "", "Oui"},
        {"VylStart, extension missing", "101", {{"VylStart", "Oui"}}, "101", "", "", "", "", "Non"},
        {"VylStart, mailbox from env", "", {{"VylStart", "Oui"}, {"VylAbonne", "9"}, {"VylTelephone", "8"}},
         "9", "8", "", "START", "", "Oui"},
        {"VylStart other case", "101 201 x START", {{"VylStart", "oui"}}, "101", "201", "x", "START", "", nullptr},
        {"VylStart blank", "101 201", {{"VylStart", " "}}, "101", "201", "", "", "", nullptr},
    };
    for (const Case& c : cases) {
        // Clears the IDENTIFICATION left by the case before, which a case expecting no entry would
        // otherwise read.
        QFile::remove(folder.stationFile());
        // The variables must stay set during run, so the guards are kept until the end of the loop
        // body.
        std::vector<std::unique_ptr<EnvGuard>> guards;
        for (const auto& [name, value] : c.env)
            guards.push_back(std::make_unique<EnvGuard>(name, value));
        const StartupState s = run(c.line);
        EXPECT_EQ(s.ParamLigneCde1, c.p1) << c.name;
        EXPECT_EQ(s.ParamLigneCde2, c.p2) << c.name;
        EXPECT_EQ(s.ParamLigneCde3, c.p3) << c.name;
        EXPECT_EQ(s.ParamLigneCde4, c.p4) << c.name;
        EXPECT_EQ(s.ParamLigneCde5, c.p5) << c.name;
        const QString identification = settings->LireGestion("CONNEXION", "IDENTIFICATION");
        EXPECT_EQ(identification, c.identification ? QString(c.identification) : QString()) << c.name;
    }
}

// Demo needs the exact value Oui. Only then is PabxNortel used, and it is compared as a number: 1
// and 1.0 give type 106, while 2 or no entry gives 100. Without demonstration mode the type stays
// 0 even with PabxNortel=1.
TEST_F(StartUpTest, DemonstrationModeAndFlags)
{
    struct Case {
        QByteArray vyl; // lines of section SOFTWARE\Velmor\VYL
        int typePabx;
        bool lurane;
    };
    const std::vector<Case> cases = {
        {"Demo=Oui\r\nPabxNortel=1\r\n", 106, false},
        {"Demo=Oui\r\nPabxNortel=1.0\r\n", 106, false},
        {"Demo=Oui\r\nPabxNortel=2\r\n", 100, false},
        {"Demo=Oui\r\n", 100, false},
        {"Demo=oui\r\nPabxNortel=1\r\n", 0, false},
        {"PabxNortel=1\r\nLurane=Oui\r\n", 0, true},
        {"Lurane=OUI\r\nTraceGoldmine=Non\r\n", 0, false},
    };
    for (const Case& c : cases) {
        QFile::remove(logs.traceLogPath());
        setStation("[SOFTWARE\\Velmor\\VYL]\r\n" + c.vyl);
        const StartupState s = run("");
        EXPECT_EQ(s.TypePABX, c.typePabx) << c.vyl.constData();
        EXPECT_EQ(s.Demo, c.typePabx != 0) << c.vyl.constData();
        EXPECT_EQ(s.Flag_Lurane, c.lurane) << c.vyl.constData();
        EXPECT_EQ(traceLog().endsWith(kStamp + "Flag_Lurane = True \r\n"), c.lurane);
        EXPECT_TRUE(s.TraceGoldmine) << "always on";
    }
}

// The setup command ends right after the version trace, so the entire log can be compared. An
// answer of 6 adds a second line and sets the flag; 10 gives one line and no flag.
TEST_F(StartUpTest, VersionQuery)
{
    struct Case {
        std::optional<int> major;
        QByteArray traces;
        bool seven;
    };
    const std::vector<Case> cases = {
        {std::nullopt, kStamp + " Impossible de r\xe9" "cup\xe9rer la verison windows \r\n", false},
        {10, kStamp + " Version Windows : 10\r\n", false},
        {6, kStamp + " Version Windows : 6\r\n" + kStamp + " Version Windows Seven\r\n", true},
    };
    for (const Case& c : cases) {
        QFile::remove(logs.traceLogPath());
        version = [m = c.major] { return m; };
        const StartupState s = run("setup;");
        EXPECT_EQ(traceLog(), c.traces);
        EXPECT_EQ(s.Flag_WindowsSeven, c.seven);
    }
}

TEST_F(StartUpTest, Ruvelko)
{
    EXPECT_FALSE(run("").Flag_Ruvelko);
    QDir(folder.path()).mkdir("ruvelko.exe");
    EXPECT_FALSE(run("").Flag_Ruvelko) << "a folder is not the program";
    // The folder has to go before a file with the same name can be created below.
    QDir(folder.path()).rmdir("ruvelko.exe");
    writeBytes(folder.filePath("RUVELKO.EXE"), "");
    EXPECT_FALSE(run("").Flag_Ruvelko) << "the name must be exactly ruvelko.exe";
    writeBytes(folder.filePath("ruvelko.exe"), "");
    EXPECT_TRUE(run("").Flag_Ruvelko);
}

// Notes each window step by a short name and answers with the text stored in errors under that
// name. A name not listed there gives an empty string, which the start takes as success.
// mainWindowSet is not noted, so calls holds actions only.
class FakeWindows : public foundation::StartWindows {
public:
    bool mainWindowSet() const override { return alreadySet; }
    QString createMainWindow() override { calls << "create"; return errors.value("create"); }
    QString showMainWindow() override { calls << "show"; return errors.value("show"); }
    void hideMainWindow() override { calls << "hide"; }
    QString showStatusBar() override { calls << "bar"; return errors.value("bar"); }
    QString placeStatusBarTopmost() override { calls << "topmost"; return errors.value("topmost"); }
    QString normalAndHideStatusBar() override { calls << "barhide"; return errors.value("barhide"); }

    bool alreadySet = false;
    QStringList calls;
    QHash<QString, QString> errors;
};

// One list keeps messages and questions in order, with a letter for the kind, then title and text.
// Every question is answered with yes.
class RecordedQuestions : public foundation::UserQuestions {
public:
    void errorMessage(const platform::WaitSite&, const QString& t, const QString& title) override { shown << "E:" + title + ":" + t; }
    void message(const platform::WaitSite&, const QString& t, const QString& title) override { shown << "M:" + title + ":" + t; }
    bool yesNoQuestion(const platform::WaitSite&, const QString& t, const QString& title) override
    {
        shown << "Q:" + title + ":" + t;
        return true;
    }
    QStringList shown;
};

TEST_F(StartUpTest, WindowSteps)
{
    RecordedQuestions questions;
    StartUp s(*settings, logs, &questions);
    FakeWindows w;
    StartupState st = s.Main("1 2", &w);
    EXPECT_EQ(w.calls, (QStringList{"create", "show", "hide", "bar", "topmost", "barhide"}));
    EXPECT_TRUE(st.mainWindowShown);
    EXPECT_TRUE(errorLog().isEmpty());
    EXPECT_TRUE(questions.shown.isEmpty());

    FakeWindows failing;
    // Each step that can return an error fails with its own text, so it can be followed: create,
    // show and barhide go to the error log as Main1, Main2 and Main3, topmost is told to the user,
    // and the text of bar appears nowhere. The start goes on after a failure, since the later
    // entries are there too.
    failing.errors = {{"create", "c"}, {"show", "s"}, {"bar", "ignored"}, {"topmost", "t"}, {"barhide", "h"}};
    s.Main("1 2", &failing);
    EXPECT_EQ(entries(errorLog()),
              (QList<QByteArray>{"Main1 - Err=  c", "Main2 - Err=  s", "Main3 - Err=  h"}));
    EXPECT_EQ(questions.shown, QStringList{"M:Dalvora:LogVyl : t"});

    FakeWindows set;
    // With a main window already set, create, show and hide are skipped, but the status bar steps
    // run as before.
    set.alreadySet = true;
    st = s.Main("1 2", &set);
    EXPECT_EQ(set.calls, (QStringList{"bar", "topmost", "barhide"}));
    EXPECT_FALSE(st.mainWindowShown);

    FakeWindows untouched;
    s.Main("setup;", &untouched);
    EXPECT_TRUE(untouched.calls.isEmpty());
}

TEST_F(StartUpTest, ResetsThePerUserFileToTheStationFile)
{
    setStation("[CONNEXION]\r\nPATH=\r\n");
    // Selects another settings file, and stops the test if that fails, because the reset would
    // then prove nothing.
    ASSERT_TRUE(settings->ChoisirFichierParam("55", 19));
    run("");
    EXPECT_EQ(settings->CheminConfig(), "\\file\\gestion.txt");
    EXPECT_TRUE(station().contains("Evt=ReceiveProblem")) << "Evt goes to the station file";
}

// An existing target is kept even if the shipped file differs: "mine" is not replaced by "new",
// and nothing is logged for it. A name with no shipped file gives one error entry that contains
// the name.
TEST_F(StartUpTest, ShippedFilesCopiedWhenMissing)
{
    writeBytes(folder.filePath("ship/VYL.lg"), "new");
    writeBytes(folder.filePath("ship/language.txt"), "langs");
    writeBytes(folder.filePath("VYL.lg"), "mine");
    StartUp::copyShippedFiles(folder.filePath("ship"), folder.path(), {"VYL.lg", "language.txt", "absent.wav"}, logs);
    EXPECT_EQ(readAll(folder.filePath("VYL.lg")), "mine");
    EXPECT_EQ(readAll(folder.filePath("language.txt")), "langs");
    const QList<QByteArray> lines = entries(errorLog());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("absent.wav"));
}

} // namespace
