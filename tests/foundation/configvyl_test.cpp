// The configuration dialog's logic: what it shows from the settings, its checks and their
// messages, what OK writes to which file, the switch to a new agent's file, the protected
// code, the reconnection question, and the buttons that write at once.
#include "tests/foundation/configfixture.h"

#include "foundation/settings.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;
using foundation::ConfigControls;
using foundation::ConfigVYL;
using test::ConfigFixture;

namespace {
using test::kConfigAttente;
using test::kConnexion;
// These sections of the agent's file hold the stored window geometry (Top, Left, Width, Height).
// The first-run defaults test reads them back.
const QString kFormAttAcd = QStringLiteral("Form_Att_ACD");
const QString kFormAttLine = QStringLiteral("Form_Att_Line");
const QString kFormAttNombre = QStringLiteral("Form_Att_Nombre");
using test::kTelephone;
using test::kVyl;

// The file of the agent whose NAMEBV is 101, given relative to the fixture's folder and with
// forward slashes, unlike CheminConfig(), which uses backslashes.
const QString kAgentFile = QStringLiteral("file/101.txt");

// Every option of the display, warnings and CRM tabs ticked or chosen, then OK while agent 101
// is logged in: each reaches its file, section and key.
TEST(ConfigDialog, OkWhileLoggedInWritesEachOptionToItsFileSectionAndKey)
{
    // The two peer flags are set before open(), since opening decides from them whether the log-in
    // state list is filled and whether the queue tab is available. Without them the LogPause and
    // Config_Attente rows below would not be written.
    ConfigFixture f;
    f.peers.initConnexion = true;
    f.peers.attenteAcd = true;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\n[TELEPHONE]\r\nTel=201\r\n");
    ConfigVYL& d = f.open();
    ConfigControls& ctl = d.controls;
    // The ticks go straight into the state that OK reads and no click handler runs, so this test
    // covers what OK stores and not how a click behaves.
    for (foundation::CheckState* box : {&ctl.CheckAffSdaAppele, &ctl.chekFileAttente, &ctl.CheckAffSon, &ctl.CheckAffInfoSon,
                                       &ctl.CheckAffCom, &ctl.CheckSon, &ctl.CheckAvertirMV,
                                       &ctl.CheckAvertirJournalAppellant, &ctl.CheckMasqueNumTel,
                                       &ctl.CheckJournalAppelant, &d.queues.CheckAff_NbAttente})
        box->ticked = true;
    // One box is left unticked on purpose: its row expects "Non", which shows that OK writes an
    // explicit value for an unticked option and does not just leave the key out.
    d.queues.Check_aff_ACDAtt.ticked = false;
    ctl.FileWav = QStringLiteral("/sons/sonnerie.wav");
    ctl.ComboConnecttype = 2;
    ctl.CheckSynchroTime.ticked = true;
    d.queues.option = foundation::QueueDisplayChoice::Option::AllAcd;
    // The interface kind goes through its handler. Index 1 comes back as AppliInformatique=1 in
    // the agent's file and as the peer call "AppliInformatique 1" after OK.
    d.ListeInterfaceInfo_Click(1);
    d.crm.options[foundation::CrmLinkChoice::kCardOut].ticked = true;
    // Forgets the calls recorded while logging in and opening, so that the exact list compared at
    // the end holds only what OK triggers.
    f.peers.calls.clear();

    ASSERT_TRUE(d.CdeOk_Click());
    const QString agent = QStringLiteral("agent"), station = QStringLiteral("station");
    const struct {
        // A reference and not a copy, because the loop below tells the two files apart by address.
        // A row must name the local agent or station; an equal text held elsewhere would be read
        // from the station file.
        const QString& file;
        QString section;
        QString key;
        const char* value;
    } rows[] = {
        {agent, kVyl, QStringLiteral("AffAppel"), "Oui"},
        {agent, kVyl, QStringLiteral("AffAttente"), "Oui"},
        {agent, kVyl, QStringLiteral("FenetreAppelEntrant"), "Oui"},
        {agent, kVyl, QStringLiteral("InfoAppelEntrant"), "Oui"},
        {agent, kVyl, QStringLiteral("FenetreGestionCom"), "Oui"},
        {agent, kVyl, QStringLiteral("SonAppelEntrant"), "Oui"},
        {agent, kVyl, QStringLiteral("FileSonAppelEntrant"), "/sons/sonnerie.wav"},
        {agent, kVyl, QStringLiteral("Avertir"), "Oui"},
        {agent, kVyl, QStringLiteral("AvertirAppelJournal"), "Oui"},
        {agent, kTelephone, QStringLiteral("MasqueTel"), "Oui"},
        {agent, kVyl, QStringLiteral("JournalAppellant"), "Oui"},
        {agent, kVyl, QStringLiteral("AppliInformatique"), "1"},
        {agent, kVyl, QStringLiteral("FicheOutlook"), "Non"},
        {agent, kVyl, QStringLiteral("FicheOutlookOUT"), "Oui"},
        {agent, kVyl, QStringLiteral("FicheOutlookRING"), "Non"},
        {agent, kVyl, QStringLiteral("FicheOutlookInt"), "Non"},
        {agent, kVyl, QStringLiteral("LogPause"), "2"},
        {agent, kConfigAttente, QStringLiteral("Affichage_Att_Nombre"), "Oui"},
        {agent, kConfigAttente, QStringLiteral("Affichage_Att_ACD"), "Non"},
        {agent, kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), "Non"},
        {agent, kConfigAttente, QStringLiteral("Affichage_Att_AllACD"), "Oui"},
        {agent, kConfigAttente, QStringLiteral("Affichage_Att_FiltreACD"), "Non"},
        {agent, kConnexion, QStringLiteral("IDENTIFICATION"), "Oui"},
        {agent, kConnexion, QStringLiteral("NAMEBV"), "101"},
        {agent, kTelephone, QStringLiteral("Tel"), "201"},
        {station, kConnexion, QStringLiteral("NAMESERVEUR"), "cti1"},
        {station, kConnexion, QStringLiteral("NUMSOCKET"), "4242"},
        {station, kConnexion, QStringLiteral("Horloge"), "Oui"},
        {station, kConnexion, QStringLiteral("IDENTIFICATION"), "Oui"},
        {station, kConnexion, QStringLiteral("Config"), "Oui"},
        {station, kConnexion, QStringLiteral("NAMEBV"), "101"},
        {station, kTelephone, QStringLiteral("Tel"), "201"},
    };
    // IDENTIFICATION, NAMEBV and Tel appear once for each file: OK stores the identity in both,
    // while the options go to the agent's file and the server, port and clock to the station's.
    for (const auto& r : rows) {
        const QString value =
            &r.file == &agent ? f.file(kAgentFile, r.section, r.key) : f.station(r.section, r.key);
        EXPECT_EQ(value, QString::fromUtf8(r.value)) << qPrintable(r.file + " " + r.section + "/" + r.key);
    }
    // Nothing of the options reaches the station file.
    EXPECT_EQ(f.station(kVyl, QStringLiteral("AffAppel")), "");
    // Equality on the whole list fixes the order of the calls as well, and proves that no
    // disconnection or connection took place.
    EXPECT_EQ(f.peers.calls, QStringList({"AffAttente 1", "AppliInformatique 1", "InitAppliInformatique"}));
    EXPECT_TRUE(f.questions.asked.isEmpty()) << "nothing of the identity or server changed";
}

TEST(ConfigDialog, OptionsChangedWhileNoAgentIsLoggedInAreNotSaved)
{
    // No logIn() here, which is the only thing that keeps the ticked options from being stored.
    // The station file is the one to search, as no agent's file is in use.
    ConfigFixture f;
    ConfigVYL& d = f.open();
    d.controls.CheckAffSdaAppele.ticked = true;
    d.controls.chekFileAttente.ticked = true;
    d.controls.CheckSynchroTime.ticked = true;
    ASSERT_TRUE(d.CdeOk_Click());
    EXPECT_EQ(f.station(kVyl, QStringLiteral("AffAppel")), "");
    EXPECT_EQ(f.station(kVyl, QStringLiteral("AffAttente")), "");
    EXPECT_EQ(f.station(kVyl, QStringLiteral("AppliInformatique")), "");
    // The clock option and the station's identity are written by every OK.
    EXPECT_EQ(f.station(kConnexion, QStringLiteral("Horloge")), "Oui");
    EXPECT_EQ(f.station(kConnexion, QStringLiteral("Config")), "Oui");
    // The option is not applied either: in the logged-in test the same tick ends in the peer call
    // "AffAttente 1".
    EXPECT_FALSE(f.peers.calls.contains("AffAttente 1"));
}

// The stored server and port as the boxes show them.
TEST(ConfigDialog, TheServerBoxesShowTheStoredValueOrTheirDefault)
{
    // The box shows a stored port only when it is a four-digit number: 2500 is kept, while abc,
    // 70000, 80 and an empty value all show 4242. The server falls back to CTI when empty,
    // independently of the port.
    const struct {
        const char* server;
        const char* port;
        const char* shownServer;
        const char* shownPort;
    } cases[] = {
        {"cti1", "4242", "cti1", "4242"}, {"cti1", "2500", "cti1", "2500"}, {"", "4242", "CTI", "4242"},
        {"cti1", "abc", "cti1", "4242"},  {"cti1", "70000", "cti1", "4242"}, {"cti1", "80", "cti1", "4242"},
        {"cti1", "", "cti1", "4242"},
    };
    for (const auto& t : cases) {
        // Each case gets its own fixture built on a complete station file, so no value stored by
        // one case reaches the next.
        ConfigFixture f("[CONNEXION]\r\nNAMESERVEUR=" + QByteArray(t.server) + "\r\nNUMSOCKET=" + t.port + "\r\n");
        ConfigVYL& d = f.open();
        EXPECT_EQ(d.controls.NameServeur, t.shownServer) << t.server;
        EXPECT_EQ(d.controls.NumSocket, t.shownPort) << t.port;
    }
}

TEST(ConfigDialog, AStoredPortOfLettersIsWrittenBackAsTheDefault)
{
    // Nothing is edited: opening replaces the unusable values in the boxes and OK writes back what
    // the boxes show. Tel=201 has to be there, since an empty extension makes OK refuse with
    // message 404.
    ConfigFixture f("[CONNEXION]\r\nNAMESERVEUR=\r\nNUMSOCKET=abc\r\n[TELEPHONE]\r\nTel=201\r\n");
    ASSERT_TRUE(f.open().CdeOk_Click());
    EXPECT_EQ(f.station(kConnexion, QStringLiteral("NUMSOCKET")), "4242");
    EXPECT_EQ(f.station(kConnexion, QStringLiteral("NAMESERVEUR")), "CTI");
}

// Each refused entry shows its messages, in order, and OK writes nothing at all.
TEST(ConfigDialog, RefusedEntriesShowTheirMessagesAndWriteNothing)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // each one changes only the controls it is handed.
        void (*edit)(ConfigControls&);
        std::vector<int> texts;
    };
    // The texts are listed in the order they must appear. They also show that a failed check does
    // not stop the next one: an empty server and port give 401 and then 402, a missing name and a
    // differing confirmation give 400 and then 403.
    const Case cases[] = {
        {"empty server and port", [](ConfigControls& k) { k.NameServeur = "  "; k.NumSocket = ""; }, {401, 402}},
        {"port abc", [](ConfigControls& k) { k.NumSocket = "abc"; }, {402}},
        {"port 70000", [](ConfigControls& k) { k.NumSocket = "70000"; }, {402}},
        {"three digits", [](ConfigControls& k) { k.NumSocket = "424"; }, {402}},
        {"no mailbox name", [](ConfigControls& k) { k.NameBoite.text.clear(); }, {400}},
        {"confirmation differs",
         [](ConfigControls& k) {
             // Assigning the text does not run MotPasse_Change, the handler that opens the
             // confirmation box, so the box is enabled by hand. Its own text is left alone and
             // therefore differs from 1111.
             k.MotPasse.text = "1111";
             k.ConfirmeMotPasse.enabled = true;
         },
         {403}},
        {"name and confirmation", [](ConfigControls& k) {
             k.NameBoite.text.clear();
             k.MotPasse.text = "1111";
             k.ConfirmeMotPasse.enabled = true;
         }, {400, 403}},
        {"a name that leaves the folder", [](ConfigControls& k) { k.NameBoite.text = "../x"; }, {400}},
        {"extension 12a", [](ConfigControls& k) { k.NumTelephone.text = "12a"; }, {404}},
        {"empty extension", [](ConfigControls& k) { k.NumTelephone.text.clear(); }, {404}},
    };
    for (const Case& t : cases) {
        ConfigFixture f;
        ConfigVYL& d = f.open();
        // Read after open(), so that anything opening itself stores belongs to the baseline.
        // Comparing the whole file in bytes then catches a change to any key, not just to the one
        // being refused.
        const QByteArray before = f.stack.folder.read(QStringLiteral("file/gestion.txt"));
        t.edit(d.controls);
        EXPECT_FALSE(d.CdeOk_Click()) << t.what;
        QStringList expected;
        for (int n : t.texts)
            expected << f.error(n);
        EXPECT_EQ(f.questions.asked, expected) << t.what;
        EXPECT_EQ(f.stack.folder.read(QStringLiteral("file/gestion.txt")), before) << t.what;
        EXPECT_FALSE(QFile::exists(f.stack.folder.filePath(QStringLiteral("file/x.txt")))) << t.what;
    }
}

TEST(ConfigDialog, LeavingTheServerOrIdentityTabRunsItsChecksAndStaysOnAFailure)
{
    ConfigFixture f;
    ConfigVYL& d = f.open();
    EXPECT_EQ(d.controls.tab, 2);
    ASSERT_TRUE(d.TabConfig_Click(0));
    d.controls.NameServeur.clear();
    d.controls.NumSocket.clear();
    // The argument is the tab wanted, but the checks that run belong to the tab being left, here
    // 0. Both boxes are empty, so 401 and 402 are shown, the call returns false and the tab stays
    // at 0.
    EXPECT_FALSE(d.TabConfig_Click(3));
    EXPECT_EQ(d.controls.tab, 0);
    EXPECT_EQ(f.questions.asked, QStringList({f.error(401), f.error(402)}));

    // The default button fills both boxes with values that pass the checks, which is what lets the
    // move to tab 1 succeed.
    d.CdeDefautSocket_Click();
    EXPECT_EQ(d.controls.NameServeur, "CTI");
    EXPECT_EQ(d.controls.NumSocket, "4242");
    ASSERT_TRUE(d.TabConfig_Click(1));
    // The two messages of the server tab are dropped so that the next comparison sees only those
    // of the identity tab.
    f.questions.asked.clear();
    // Both checks of the identity tab run, even when the first fails.
    d.controls.NameBoite.text.clear();
    d.controls.NumTelephone.text = QStringLiteral("12a");
    EXPECT_FALSE(d.TabConfig_Click(4));
    EXPECT_EQ(d.controls.tab, 1);
    EXPECT_EQ(f.questions.asked, QStringList({f.error(400), f.error(404)}));
    // Other tabs are left without a check.
    d.controls.NameBoite.text = QStringLiteral("101");
    d.controls.NumTelephone.text = QStringLiteral("201");
    ASSERT_TRUE(d.TabConfig_Click(4));
    // The same empty extension is refused with 404 when tab 1 is left or OK is pressed. Here the
    // tab being left is 4, so the move goes through.
    d.controls.NumTelephone.text.clear();
    EXPECT_TRUE(d.TabConfig_Click(2));
}

TEST(ConfigDialog, TheIdentityBoxesFollowTheIdentificationChoiceAndTheCodeAsksForItsConfirmation)
{
    // IDENTIFICATION=Non makes the dialog open with the name box closed, and AZT holds a code in
    // clear to show how such a value is read.
    ConfigFixture f("[CONNEXION]\r\nNAMESERVEUR=cti1\r\nNUMSOCKET=4242\r\nIDENTIFICATION=Non\r\nNAMEBV=101\r\nAZT=8642\r\n"
                    "[TELEPHONE]\r\nTel=201\r\n");
    ConfigVYL& d = f.open();
    ConfigControls& k = d.controls;
    EXPECT_FALSE(k.CheckIdentification.ticked);
    EXPECT_FALSE(k.NameBoite.enabled);
    // A closed name box has two possible colours: ButtonFace straight after opening, and LightGrey
    // once CheckIdentification_Click has closed it, as the loop near the end checks.
    EXPECT_EQ(k.NameBoite.colour, foundation::BoxColour::ButtonFace);
    // A clear code of an earlier installation shows in both boxes.
    EXPECT_EQ(k.MotPasse.text, "8642");
    EXPECT_EQ(k.ConfirmeMotPasse.text, "8642");
    EXPECT_FALSE(k.ConfirmeMotPasse.enabled);
    EXPECT_EQ(k.ConfirmeMotPasse.colour, foundation::BoxColour::LightGrey);

    // As with a real click, the tick changes first and the handler then reads it. The handler does
    // not toggle the box itself, so both steps are needed.
    k.CheckIdentification.ticked = true;
    d.CheckIdentification_Click();
    EXPECT_TRUE(k.NameBoite.enabled);
    EXPECT_TRUE(k.MotPasse.enabled);
    EXPECT_EQ(k.MotPasse.colour, foundation::BoxColour::White);
    EXPECT_FALSE(k.ConfirmeMotPasse.enabled) << "the confirmation keeps its state";

    // MotPasse_Change opens the confirmation box but leaves its text. The boxes now hold 1357 and
    // 8642, so OK refuses with message 403 until the confirmation is typed to match.
    k.MotPasse.text = QStringLiteral("1357");
    d.MotPasse_Change();
    EXPECT_TRUE(k.ConfirmeMotPasse.enabled);
    EXPECT_EQ(k.ConfirmeMotPasse.text, "8642") << "the new code is typed again";
    EXPECT_FALSE(d.CdeOk_Click());
    EXPECT_EQ(f.questions.asked.last(), f.error(403));

    k.CheckIdentification.ticked = false;
    d.CheckIdentification_Click();
    for (const ConfigControls::Box* b : {&k.NameBoite, &k.MotPasse, &k.ConfirmeMotPasse}) {
        EXPECT_FALSE(b->enabled);
        EXPECT_EQ(b->colour, foundation::BoxColour::LightGrey);
    }
    // Unticked, a blank name passes.
    k.NameBoite.text.clear();
    // The check is called directly to get its result alone. With the identification ticked, the
    // same blank name is refused with message 400.
    EXPECT_TRUE(d.verification_identification());
}

// A new mailbox name while no agent is logged in: the agent's file is created from the station
// file, gets the typed identity and the protected code, and the reconnection is offered.
TEST(ConfigDialog, ANewMailboxNameSwitchesToThatAgentsFileCreatedFromTheStationFile)
{
    // Both starting points are run: without a file, 202.txt is made from the station file; with
    // one, its content must survive the switch. AffAppel=Oui is the mark that shows it was not
    // copied over.
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "the file exists" : "no file yet");
        ConfigFixture f;
        if (exists)
            f.stack.folder.write(QStringLiteral("file/202.txt"), "[SOFTWARE\\Velmor\\VYL]\r\nAffAppel=Oui\r\n");
        f.questions.answer = true;
        ConfigVYL& d = f.open();
        d.controls.NameBoite.text = QStringLiteral(" 202 ");
        // Only the code is assigned and not its confirmation, yet OK accepts it: MotPasse_Change
        // has not run, so the confirmation box was not opened for typing. The refused cases above
        // enable that box by hand.
        d.controls.MotPasse.text = QStringLiteral("1357");
        d.controls.NumTelephone.text = QStringLiteral("302");
        ASSERT_TRUE(d.CdeOk_Click());

        EXPECT_EQ(f.stack.settings.CheminConfig(), "\\file\\202.txt");
        const QString agent = QStringLiteral("file/202.txt");
        // The name is stored as typed, blanks included; the file name has none.
        EXPECT_TRUE(f.stack.folder.read(agent).contains("NAMEBV= 202 \r\n"));
        EXPECT_EQ(f.file(agent, kTelephone, QStringLiteral("Tel")), "302");
        // The fixture's read gives the code in clear, while the raw bytes checked further down
        // hold it behind the enc1: mark. Both views are needed to show that the code is protected
        // and can still be recovered.
        EXPECT_EQ(f.file(agent, kConnexion, QStringLiteral("AZT")), "1357");
        EXPECT_TRUE(f.stack.folder.read(QStringLiteral("file/gestion.txt")).contains("NAMEBV= 202 \r\n"));
        EXPECT_EQ(f.station(kConnexion, QStringLiteral("AZT")), "1357");
        if (exists) {
            EXPECT_EQ(f.file(agent, kVyl, QStringLiteral("AffAppel")), "Oui") << "an existing file is kept";
            // An existing file receives the typed name, extension and code but no IDENTIFICATION.
            // In the other branch that key is present because it came over with the copy of the
            // station file.
            EXPECT_EQ(f.file(agent, kConnexion, QStringLiteral("IDENTIFICATION")), "");
        } else {
            EXPECT_EQ(f.file(agent, kConnexion, QStringLiteral("IDENTIFICATION")), "Oui");
            EXPECT_EQ(f.file(agent, kConnexion, QStringLiteral("NAMESERVEUR")), "cti1") << "a copy of the station file";
        }
        // The code is stored protected in both files, never in clear.
        for (const QString& file : {agent, QStringLiteral("file/gestion.txt")}) {
            const QByteArray bytes = f.stack.folder.read(file);
            EXPECT_TRUE(bytes.contains("AZT=enc1:")) << qPrintable(file);
            EXPECT_FALSE(bytes.contains("1357")) << qPrintable(file);
        }
        // The recorder keeps a question as two parts joined by a slash, and the runs of blanks
        // belong to the text compared. Being the only entry, it also shows that no check
        // complained.
        EXPECT_EQ(f.questions.asked,
                  QStringList(f.text(395) + "/      " + f.text(393) + "\r\n\r\n" + f.text(394) + "  "));
        // The list is cut at the disconnection, so earlier calls do not matter. What remains must
        // be exactly the pair, which makes the connection the very last call.
        EXPECT_EQ(f.peers.calls.mid(f.peers.calls.indexOf("deconnexion")), QStringList({"deconnexion", "connexion"}));
    }
}

TEST(ConfigDialog, ANewMailboxNameWhileLoggedInSwitchesFilesAndDropsTheOptions)
{
    ConfigFixture f;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\n[TELEPHONE]\r\nTel=201\r\n");
    ConfigVYL& d = f.open();
    d.controls.NameBoite.text = QStringLiteral("202");
    // With an unchanged name this tick would end as AffAppel=Oui in 101.txt. The change of name
    // drops it from both files, since the options on screen were those of the first agent.
    d.controls.CheckAffSdaAppele.ticked = true;
    ASSERT_TRUE(d.CdeOk_Click());
    // The switch has to come before the identity is written: NAMEBV=202 lands in 202.txt and
    // 101.txt still says 101.
    EXPECT_EQ(f.stack.settings.CheminConfig(), "\\file\\202.txt");
    EXPECT_EQ(f.file(QStringLiteral("file/202.txt"), kConnexion, QStringLiteral("NAMEBV")), "202");
    EXPECT_EQ(f.file(QStringLiteral("file/202.txt"), kVyl, QStringLiteral("AffAppel")), "");
    EXPECT_EQ(f.file(kAgentFile, kVyl, QStringLiteral("AffAppel")), "");
    EXPECT_EQ(f.file(kAgentFile, kConnexion, QStringLiteral("NAMEBV")), "101") << "the first agent's file keeps its identity";
    EXPECT_FALSE(f.peers.calls.contains("AffAttente 0")) << "no option is applied";
}

// Which changes ask whether to reconnect, and what Yes and No do.
TEST(ConfigDialog, AChangeOfIdentityOrServerOffersTheReconnectionButThePortAloneDoesNot)
{
    // The rows that expect no question still carry the answer Yes, so a question asked by mistake
    // would also lead to a reconnection and fail both checks.
    const struct {
        const char* what;
        void (*edit)(ConfigControls&);
        bool asked;
        bool answer;
    } cases[] = {
        {"nothing", [](ConfigControls&) {}, false, true},
        {"the port", [](ConfigControls& k) { k.NumSocket = "4343"; }, false, true},
        {"the server, yes", [](ConfigControls& k) { k.NameServeur = "cti2"; }, true, true},
        {"the server, no", [](ConfigControls& k) { k.NameServeur = "cti2"; }, true, false},
        {"the extension", [](ConfigControls& k) { k.NumTelephone.text = "202"; }, true, true},
        {"the code", [](ConfigControls& k) {
             // The stored 8642 shows in both boxes, so both are changed together to keep code and
             // confirmation equal. A change to the code alone, with the same name, is enough to
             // raise the question.
             k.MotPasse.text = "9";
             k.ConfirmeMotPasse.text = "9";
         }, true, true},
    };
    for (const auto& t : cases) {
        ConfigFixture f;
        f.logIn("[CONNEXION]\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\nAZT=8642\r\n[TELEPHONE]\r\nTel=201\r\n");
        f.questions.answer = t.answer;
        ConfigVYL& d = f.open();
        bool unloaded = false;
        // Connected before OK is pressed, because the signal is emitted while CdeOk_Click runs and
        // would otherwise be missed.
        QObject::connect(&d, &ConfigVYL::unloadRequested, [&] { unloaded = true; });
        t.edit(d.controls);
        ASSERT_TRUE(d.CdeOk_Click()) << t.what;
        EXPECT_EQ(f.questions.asked.size(), t.asked ? 1 : 0) << t.what;
        const bool reconnected = f.peers.calls.contains("deconnexion");
        EXPECT_EQ(reconnected, t.asked && t.answer) << t.what;
        if (reconnected) {
            EXPECT_EQ(f.peers.calls.indexOf("connexion"), f.peers.calls.indexOf("deconnexion") + 1) << t.what;
        }
        // The dialog asks to be unloaded after each accepted OK, whether or not there was a
        // question and also when the answer is No.
        EXPECT_TRUE(unloaded) << t.what;
        // The port is stored in each case, including the one where it alone changes: 4343 is
        // written although no reconnection is offered.
        EXPECT_EQ(f.station(kConnexion, QStringLiteral("NUMSOCKET")), QString(d.controls.NumSocket)) << t.what;
    }
}

// The reconnection closes the link, whose window unloads the dialog while OK still runs: the
// dialog says so until OK has returned.
TEST(ConfigDialog, OkIsRunningThroughTheReconnectionAndThenGoesIdle)
{
    ConfigFixture f;
    f.questions.answer = true;
    ConfigVYL& d = f.open();
    // Holds running() as seen at each disconnection. A list is used so that the comparison also
    // proves there was exactly one.
    std::vector<bool> runningAtDisconnect;
    f.peers.onDisconnect = [&] { runningAtDisconnect.push_back(d.running()); };
    int idle = 0;
    int unloads = 0;
    // Checking the unload count inside this handler fixes the order of the two signals: when idle
    // arrives, the unload request must already have been made, once.
    QObject::connect(&d, &ConfigVYL::idle, [&] {
        ++idle;
        EXPECT_EQ(unloads, 1) << "the unload request comes first";
    });
    QObject::connect(&d, &ConfigVYL::unloadRequested, [&] { ++unloads; });
    d.controls.NameServeur = QStringLiteral("cti2");
    ASSERT_TRUE(d.CdeOk_Click());
    EXPECT_EQ(runningAtDisconnect, std::vector<bool>{true});
    EXPECT_FALSE(d.running());
    EXPECT_EQ(idle, 1);
}

TEST(ConfigDialog, AnExchangeClientsWarningsAreOffAndStoredOffAtOnce)
{
    ConfigFixture f;
    f.peers.binaire5 = true;
    f.logIn("[SOFTWARE\\Velmor\\VYL]\r\nAvertir=Oui\r\nAvertirAppelJournal=Oui\r\nJournalAppellant=Oui\r\n");
    ConfigVYL& d = f.open();
    for (const foundation::CheckState* b :
         {&d.controls.CheckAvertirMV, &d.controls.CheckAvertirJournalAppellant, &d.controls.CheckJournalAppelant}) {
        EXPECT_FALSE(b->ticked);
        EXPECT_FALSE(b->enabled);
    }
    // The dialog is cancelled, not accepted, so the three "Non" values found in the file can only
    // have been written by opening it. The stored values were all "Oui".
    d.CdeAnnuler_Click();
    for (const QString& key : {QStringLiteral("Avertir"), QStringLiteral("AvertirAppelJournal"), QStringLiteral("JournalAppellant")})
        EXPECT_EQ(f.file(kAgentFile, kVyl, key), "Non") << qPrintable(key);
}

TEST(ConfigDialog, ASupervisorCannotAskForTheVoiceMessageWarning)
{
    ConfigFixture f;
    f.peers.supervision = true;
    ConfigVYL& d = f.open();
    // The tick is already set when the handler runs, as after a real click, so the handler has to
    // take it back as well as show its message.
    d.controls.CheckAvertirMV.ticked = true;
    d.CheckAvertirMV_Click();
    EXPECT_FALSE(d.controls.CheckAvertirMV.ticked);
    EXPECT_EQ(f.questions.asked, QStringList(f.text(100) + "/" + f.text(146)));
}

TEST(ConfigDialog, TheConfigurationLevelClosesTabsAndTheExtension)
{
    // Level 0 leaves tabs 2 and 4, level 1 adds tabs 1 and 3, and level 2 adds tab 0. The
    // extension is closed at level 1 only, although its tab is open there. Tab 5 stays closed
    // throughout because the fixture does not turn on attenteAcd.
    const struct {
        qint16 level;
        std::array<bool, 6> tabs;
        bool extension;
    } cases[] = {
        {0, {false, false, true, false, true, false}, true},
        {1, {false, true, true, true, true, false}, false},
        {2, {true, true, true, true, true, false}, true},
    };
    for (const auto& t : cases) {
        ConfigFixture f;
        f.peers.level = t.level;
        ConfigVYL& d = f.open();
        EXPECT_EQ(d.controls.tabAvailable, t.tabs) << t.level;
        EXPECT_EQ(d.controls.NumTelephone.enabled, t.extension) << t.level;
        EXPECT_EQ(d.controls.tab, 2);
        // An unavailable tab cannot be selected.
        d.TabConfig_Click(0);
        // Only level 2 opens tab 0, so there the click moves to it; at levels 0 and 1 the dialog
        // stays on tab 2.
        EXPECT_EQ(d.controls.tab, t.tabs[0] ? 0 : 2) << t.level;
    }
}

TEST(ConfigDialog, TheQueueDisplaysGetTheirFirstRunDefaultsAndTheStoredOptionWins)
{
    ConfigFixture f;
    f.peers.attenteAcd = true;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\n");
    ConfigVYL& d = f.open();
    EXPECT_TRUE(d.controls.tabAvailable[5]);
    // The agent's file has no Init key, so opening alone writes these defaults together with
    // Init=Oui, without any OK. That key marks the first run as done.
    const struct {
        QString section;
        QString key;
        const char* value;
    } defaults[] = {
        {kConfigAttente, QStringLiteral("Affichage_Att_Nombre"), "Oui"},
        {kConfigAttente, QStringLiteral("Affichage_Att_SelectACD"), "Oui"},
        {kConfigAttente, QStringLiteral("Affichage_Att_AllACD"), "Non"},
        {kConfigAttente, QStringLiteral("FiltreACD"), "|"},
        {kConfigAttente, QStringLiteral("Init"), "Oui"},
        {kFormAttNombre, QStringLiteral("Top"), "100"},
        {kFormAttAcd, QStringLiteral("Left"), "910"},
        {kFormAttAcd, QStringLiteral("Width"), "2100"},
        {kFormAttLine, QStringLiteral("Left"), "3020"},
        {kFormAttLine, QStringLiteral("Height"), "1200"},
    };
    for (const auto& r : defaults)
        EXPECT_EQ(f.file(kAgentFile, r.section, r.key), r.value) << qPrintable(r.section + "/" + r.key);
    EXPECT_EQ(d.queues.option, foundation::QueueDisplayChoice::Option::SelectAcd);

    using O = foundation::QueueDisplayChoice::Option;
    // Init=Oui is already stored in these cases, so the defaults are not laid down again. When
    // both AllACD and SelectACD are "Oui", SelectAcd wins.
    const struct {
        const char* stored;
        O option;
        bool filterButton;
    } options[] = {
        {"Affichage_Att_AllACD=Oui\r\nAffichage_Att_SelectACD=Oui\r\n", O::SelectAcd, true},
        {"Affichage_Att_AllACD=Oui\r\n", O::AllAcd, true},
        {"Affichage_Att_FiltreACD=Oui\r\n", O::FiltreAcd, true},
        {"", O::SelectAcd, false},
    };
    for (const auto& t : options) {
        ConfigFixture g;
        g.peers.attenteAcd = true;
        g.logIn("[Config_Attente]\r\nInit=Oui\r\n" + QByteArray(t.stored));
        ConfigVYL& e = g.open();
        EXPECT_EQ(e.queues.option, t.option) << t.stored;
        EXPECT_EQ(e.queues.CdeFiltreVisible, t.filterButton) << t.stored;
        // In the last row nothing is stored: the dialog falls back to SelectAcd, hides the filter
        // button and writes the choice on opening. For AllAcd and FiltreAcd the SelectACD key
        // stays absent.
        EXPECT_EQ(g.file(kAgentFile, kConfigAttente, QStringLiteral("Affichage_Att_SelectACD")),
                  t.option == O::SelectAcd ? "Oui" : "")
            << t.stored;
    }
}

TEST(ConfigDialog, WithoutQueueWallboardsTheQueueTabIsClosedAndNothingOfItIsWritten)
{
    // attenteAcd keeps its default. Searching the raw file for the section name covers both the
    // first-run defaults of opening and the options written by OK.
    ConfigFixture f;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\n[TELEPHONE]\r\nTel=201\r\n");
    ConfigVYL& d = f.open();
    EXPECT_FALSE(d.controls.tabAvailable[5]);
    ASSERT_TRUE(d.CdeOk_Click());
    EXPECT_FALSE(f.stack.folder.read(kAgentFile).contains("Config_Attente"));
}

TEST(ConfigDialog, TheSoundFileIsChosenAndPlayedOnlyWhereThereIsASoundOutput)
{
    ConfigFixture f;
    ConfigVYL& d = f.open();
    d.controls.FileWav = QStringLiteral("/avant.wav");
    // An empty optional stands for a cancelled choice, which must leave the current file in place.
    f.chooser.answer = std::nullopt;
    d.CdeFileSon_Click();
    EXPECT_EQ(d.controls.FileWav, "/avant.wav") << "cancelled";
    EXPECT_EQ(f.chooser.asked, QStringList(f.text(392)));

    f.chooser.answer = QStringLiteral("/sons/nouveau.wav");
    d.CdeFileSon_Click();
    EXPECT_EQ(d.controls.FileWav, "/sons/nouveau.wav");
    EXPECT_EQ(f.sound.played, QStringList("/sons/nouveau.wav"));

    // Without an output the handler empties the file name and shows a message before any choice is
    // offered: the chooser's count stays at the two of the earlier clicks.
    f.sound.outputs = 0;
    d.CdeFileSon_Click();
    EXPECT_EQ(d.controls.FileWav, "");
    EXPECT_EQ(f.questions.asked, QStringList(f.text(391) + "/" + f.text(390)));
    EXPECT_EQ(f.chooser.asked.size(), 2);
}

TEST(ConfigDialog, TheSoundIsWrittenOnlyWhenTickedAndAnUntickedSoundKeepsItsFile)
{
    ConfigFixture f;
    f.logIn("[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nSonAppelEntrant=Oui\r\nFileSonAppelEntrant=/a.wav\r\n");
    ConfigVYL& d = f.open();
    EXPECT_TRUE(d.controls.FileWavEnabled);
    // SonAppelEntrant is written as "Non" but the file name is written only with the tick, so
    // /b.wav is dropped and the stored /a.wav is there when the sound is ticked again.
    d.controls.CheckSon.ticked = false;
    d.CheckSon_Click();
    EXPECT_FALSE(d.controls.FileWavEnabled);
    d.controls.FileWav = QStringLiteral("/b.wav");
    ASSERT_TRUE(d.CdeOk_Click());
    EXPECT_EQ(f.file(kAgentFile, kVyl, QStringLiteral("SonAppelEntrant")), "Non");
    EXPECT_EQ(f.file(kAgentFile, kVyl, QStringLiteral("FileSonAppelEntrant")), "/a.wav");
}

TEST(ConfigDialog, ThePositionButtonPlacesFourWindowsWhereTheDialogStands)
{
    ConfigFixture f;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\n");
    ConfigVYL& d = f.open();
    // The point becomes Left=1500 and Top=2250 in each section at once, with no OK. Two different
    // numbers are used so that swapped axes would show.
    d.Cde_Appliquer_Click(QPoint(1500, 2250));
    for (const char* section : {"SOFTWARE\\Velmor\\VYL\\Log", "SOFTWARE\\Velmor\\VYL\\Repertoire",
                                "SOFTWARE\\Velmor\\VYL\\Renvoi", "VYL_QUALIF_OUT"}) {
        EXPECT_EQ(f.file(kAgentFile, section, QStringLiteral("Left")), "1500") << section;
        EXPECT_EQ(f.file(kAgentFile, section, QStringLiteral("Top")), "2250") << section;
    }
}

TEST(ConfigDialog, TheFilterButtonOpensTheQueueFilterAndDisablesTheDialogUntilItCloses)
{
    ConfigFixture f;
    ConfigVYL& d = f.open();
    d.CdeFiltre_Click();
    EXPECT_EQ(f.peers.calls.last(), "filtre");
    EXPECT_FALSE(d.controls.enabled);
    // The dialog does not reopen by itself: whoever closes the filter window has to report it
    // here, or the controls stay disabled.
    d.queueFilterClosed();
    EXPECT_TRUE(d.controls.enabled);
    d.CdePropos_Click();
    EXPECT_EQ(f.peers.calls.last(), "about");
}

TEST(ConfigDialog, TheLogInStateListIsFilledOnlyUnderTheServersMonitoring)
{
    for (const bool monitored : {false, true}) {
        ConfigFixture f;
        f.peers.initConnexion = monitored;
        f.logIn("[TELEPHONE]\r\nTel=201\r\n[SOFTWARE\\Velmor\\VYL]\r\nLogPause=1\r\n");
        ConfigVYL& d = f.open();
        EXPECT_EQ(d.controls.ComboConnecttypeEnabled, monitored);
        // The stored LogPause is a position in this list, not a text number. The texts run 1406,
        // 1404, 1405, so LogPause=1 selects text 1404.
        EXPECT_EQ(d.controls.ComboConnecttypeItems,
                  monitored ? QStringList({f.text(1406), f.text(1404), f.text(1405)}) : QStringList());
        EXPECT_EQ(d.controls.ComboConnecttype, monitored ? 1 : -1);
        // Unmonitored, the list has no selection (-1). OK must then leave the key alone, or that
        // value would replace the agent's stored 1.
        ASSERT_TRUE(d.CdeOk_Click());
        EXPECT_EQ(f.file(kAgentFile, kVyl, QStringLiteral("LogPause")), "1") << "written only when monitored, as it was";
    }
}

TEST(ConfigDialog, TheCaptionNamesTheVersion)
{
    ConfigFixture f;
    // The two parts are joined as they are, so a blank before the version has to come from text
    // 1070 itself.
    EXPECT_EQ(f.open().caption(), f.text(1070) + "V 19.6");
}

} // namespace
