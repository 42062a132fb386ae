// The communication window's tools, the dial pad's panels, the call tray icon, the tray call
// icon's clicks and the missed-call notice, against fakes of their outside reach.
#include "calls/calldatabasewindows.h"
#include "calls/calltools.h"
#include "calls/calltray.h"
#include "calls/dialler.h"
#include "calls/dialpad.h"
#include "calls/dialpadpanel.h"
#include "calls/failurewatch.h"
#include "calls/missedcallnotice.h"
#include "calls/numberformat.h"
#include "calls/systraycall.h"
#include "cti/communicationwindow.h"
#include "foundation/aboutbox.h"
#include "foundation/acdtable.h"
#include "foundation/customersheet.h"
#include "history/speeddialstore.h"
#include "tests/support/callsfixture.h"
#include "tests/calls/dialpadparts.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include "foundation/aboutbox.h"

#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;

namespace {
using test::kConnexion;
using test::kTelephone;
using test::kVyl;

// Stands in for the desktop: both calls only write down what they were given and report success. A
// test reads the two lists afterwards, so nothing is started on the machine that runs it.
class FakeLauncher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        // Joining with a bar keeps the argument limits visible. A value with blanks that stayed
        // one argument shows as one piece, while a value split by mistake would show more bars.
        started << (QStringList{program} + arguments).join(u'|');
        return true;
    }
    bool openUrl(const QUrl& url) override
    {
        // FullyEncoded keeps the percent escapes in the recorded text, so a test can tell an
        // encoded slash, %2F, from a plain one.
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    }
    QStringList started;
    QStringList opened;
};

// Each outgoing port appends to its own list, so a test can check that one port was used and
// another left alone. The three flags are the answers given back to the tools, and a test may
// change them between two clicks.
class FakeCardPorts final : public calls::CustomerCardPorts {
public:
    void copyToClipboard(const QString& text) override { clipboard << text; }
    void EnvoyerViewDataCTI(const QString& r, const QString& n, const QString& a) override
    {
        // The three values are kept in the order received. For the call of callInfo() this gives
        // "47|0102030405|2001": the 47 passed to addCall, then Numero, then NumeroAppele.
        events << r + u'|' + n + u'|' + a;
    }
    void Fiche_AssetManager(const QString& code) override { asset << code; }
    void crmCard(int kind, qint32 index) override { crm << QStringLiteral("%1:%2").arg(kind).arg(index); }
    bool OuvrirFicheClient(const QString& numberValue) override
    {
        sheets << numberValue;
        // This answer decides the next step of the tools: false makes them ask for a new contact,
        // true ends the click there.
        return sheetStarted;
    }
    bool applicationRegistered() const override { return application; }
    bool directoryAvailable() const override { return busDirectory; }

    QStringList clipboard, events, asset, crm, sheets;
    bool sheetStarted = false;
    bool application = false;
    bool busDirectory = true;
};

// All windows share one list, so a comparison checks the order of opening as well as the windows
// opened. A new contact also records its number after the word "nouveau".
class FakeDatabaseWindows final : public calls::CallDatabaseWindows {
public:
    void FormHistorique() override { opened << QStringLiteral("FormHistorique"); }
    void FormAnnuaireVYL() override { opened << QStringLiteral("FormAnnuaireVYL"); }
    void FormFiltrage() override { opened << QStringLiteral("FormFiltrage"); }
    void nouveauContact(const QString& numberValue) override { opened << QStringLiteral("nouveau ") + numberValue; }
    QStringList opened;
};

class CallToolsTest : public ::testing::Test, public test::CallsFixture {
protected:
    // The mailbox 4001 is set both in the identity and in the stored settings, and 123 as the
    // telephone. The tests find these values again in the web link and in the frames sent to the
    // socket.
    CallToolsTest()
    {
        identity.setNameBv(QStringLiteral("4001"));
        settings.EcrireParam(kConnexion, QStringLiteral("NAMEBV"), QStringLiteral("4001"));
        settings.EcrireParam(kTelephone, QStringLiteral("Tel"), QStringLiteral("123"));
    }
    // Writes one key of the kVyl section. The tests call it between clicks and expect the next
    // click to follow the new value, without building the tools again.
    void vyl(const char* key, const QString& value)
    {
        settings.EcrireParam(kVyl, QString::fromUtf8(key), value);
    }
    // Adds a call in communication whose four texts all differ, so the result shows which field
    // was used: %1 gives 0102030405, %2 gives id7/T42/ and %3 gives 2001. The returned index is
    // what the click methods expect; 0 means no call.
    qint32 callInfo()
    {
        const qint32 k = addCall(47, etat::kCommunication);
        calls[k].Numero = QStringLiteral("0102030405");
        calls[k].NumeroAppele = QStringLiteral("2001");
        calls[k].CodeClient = QStringLiteral("id7/T42/");
        calls[k].DonneesClient = QStringLiteral("data");
        return k;
    }

    // Declaration order matters here: members are built from top to bottom and destroyed in
    // reverse. The launcher, the ports and the ACD table must therefore stay above the tools that
    // are built with them.
    FakeLauncher launcher;
    FakeCardPorts ports;
    foundation::AcdTable tabAcd;
    calls::CallTools tools{{settings, logs, texts, identity, tabAcd, calls, socket, context, launcher, ports}};
};

TEST_F(CallToolsTest, CustomerCardCopiesAndOpensByTheCrmLink)
{
    const qint32 k = callInfo();
    // CopyData "Auto" behaves as "Oui": only the call's data, no event.
    folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nCopyData=Auto\r\n");
    tools.CdeCopy_Click(k);
    EXPECT_EQ(ports.clipboard, QStringList{QStringLiteral("data")});
    EXPECT_TRUE(ports.events.isEmpty());

    // With CopyData off and CopyDataSvi on, the clipboard gets CodeClient instead of
    // DonneesClient. Either setting replaces the default copy of the number, and in neither case
    // is an event sent.
    folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\nCopyData=Non\r\nCopyDataSvi=Oui\r\n");
    tools.CdeCopy_Click(k);
    EXPECT_EQ(ports.clipboard.last(), QStringLiteral("id7/T42/"));
    EXPECT_TRUE(ports.events.isEmpty());

    // Web link: %1 the number, %4 the mailbox, each value encoded.
    folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\n");
    vyl("AppliInformatique", QStringLiteral("5"));
    // The placeholders are deliberately out of order and %3 is left out, so filling goes by number
    // and not by position. The slashes of id7/T42/ arrive as %2F.
    vyl("APPLI_URL", QStringLiteral("https://crm.example/fiche?tel=%1&bv=%4&c=%2"));
    tools.CdeCopy_Click(k);
    EXPECT_EQ(ports.clipboard.last(), QStringLiteral("0102030405"));
    EXPECT_EQ(ports.events, QStringList{QStringLiteral("47|0102030405|2001")});
    EXPECT_EQ(launcher.opened, QStringList{QStringLiteral("https://crm.example/fiche?tel=0102030405&bv=4001&c=id7%2FT42%2F")});
    // A template without %1 opens nothing.
    vyl("APPLI_URL", QStringLiteral("https://crm.example/"));
    tools.CdeCopy_Click(k);
    // The count is still the 1 of the click before, so this click opened no link at all.
    EXPECT_EQ(launcher.opened.size(), 1);

    // Command line: the template is split first; a value never adds an argument.
    vyl("AppliInformatique", QStringLiteral("6"));
    vyl("APPLI_CMDE", QStringLiteral("crm-open --code %2 --to %3"));
    // The code holds blanks and a semicolon. Because the template is cut into words before %2 is
    // filled in, the whole value stays one argument, and the recorded text has five pieces: the
    // program and four arguments.
    calls[k].CodeClient = QStringLiteral("a b; rm -rf /");
    tools.CdeCopy_Click(k);
    EXPECT_EQ(launcher.started, QStringList{QStringLiteral("crm-open|--code|a b; rm -rf /|--to|2001")});

    // Kinds 1 to 4 go to the CRM link.
    vyl("AppliInformatique", QStringLiteral("2"));
    tools.CdeCopy_Click(k);
    // The port gets the kind and the call's index, not the number: kind 2 is recorded as "2:"
    // followed by k.
    EXPECT_EQ(ports.crm, QStringList{QStringLiteral("2:%1").arg(k)});
}

TEST_F(CallToolsTest, CustomerCardWithoutApplication)
{
    const qint32 k = callInfo();
    vyl("AppliInformatique", QStringLiteral("0"));
    // With AppliInformatique at 0 the link comes from Client.ini. Its %1 is filled from the code,
    // not from the number as in APPLI_URL: id7/T42/ gives T42, the part after the first slash.
    folder().write(QStringLiteral("file/Client.ini"),
                   "[CLIENT]\r\nNameClient=Trevik\r\nKeyUrl=Oui\r\nFiche=https://tickets.example/t/%1/view\r\n");
    tools.CdeCopy_Click(k);
    EXPECT_EQ(launcher.opened, QStringList{QStringLiteral("https://tickets.example/t/T42/view")});
    // Without a second part in the code there is nothing to put into the link, so the count of
    // opened pages stays at 1.
    calls[k].CodeClient = QStringLiteral("id7/");
    tools.CdeCopy_Click(k);
    EXPECT_EQ(launcher.opened.size(), 1);

    // The customer sheet, else a new directory card for an unknown caller.
    folder().write(QStringLiteral("file/Client.ini"), "[CLIENT]\r\n");
    // The sheet is tried first with the caller's number. As the fake answers false, the tools then
    // emit newContactRequested with that same number; once it answers true, the signal count stays
    // at 1.
    QSignalSpy contact(&tools, &calls::CallTools::newContactRequested);
    tools.CdeCopy_Click(k);
    EXPECT_EQ(ports.sheets, QStringList{QStringLiteral("0102030405")});
    ASSERT_EQ(contact.count(), 1);
    EXPECT_EQ(contact.at(0).at(0).toString(), QStringLiteral("0102030405"));
    ports.sheetStarted = true;
    tools.CdeCopy_Click(k);
    EXPECT_EQ(contact.count(), 1);

    // An empty number and no copy setting: nothing at all.
    calls[k].Numero.clear();
    ports.clipboard.clear();
    tools.CdeCopy_Click(k);
    EXPECT_TRUE(ports.clipboard.isEmpty());
    // No selected call: nothing either.
    tools.CdeCopy_Click(0);
    tools.CopyCodeClient_Click(0);
    EXPECT_TRUE(ports.clipboard.isEmpty());
    // This button copies the code with a C in front, whatever the copy settings say: id7/ becomes
    // Cid7/.
    tools.CopyCodeClient_Click(k);
    EXPECT_EQ(ports.clipboard, QStringList{QStringLiteral("Cid7/")});
}

TEST_F(CallToolsTest, RecordingAndSupervisorHelp)
{
    // The notice is the only sign to the agent that a recording request was not sent. Without a
    // call, the click raises it and leaves the socket untouched.
    QSignalSpy notice(&tools, &calls::CallTools::noticeRequested);
    tools.Cde_Enregistreur_Click();
    EXPECT_EQ(notice.count(), 1);
    EXPECT_TRUE(socket.sent.isEmpty());

    const qint32 k = callInfo();
    calls[k].Entrant = true;
    tools.Cde_Enregistreur_Click();
    // Outside the text protocol the request carries the caller's number, the mailbox 4001 and the
    // telephone 123. No recording identifier is needed, and a request that goes out raises no
    // notice.
    EXPECT_EQ(socket.sent, QStringList{QStringLiteral("622:0102030405|VYLIN|4001|123|")});
    EXPECT_EQ(notice.count(), 1);

    context.protocoleTexte = true;
    socket.sent.clear();
    tools.Cde_Enregistreur_Click();
    EXPECT_TRUE(socket.sent.isEmpty()); // no recording identifier
    // On the text protocol the request names the recording by its identifier instead of by the
    // number, so it cannot be sent before IdEnregistrement is set. The final count of 2 is the
    // first click without a call plus one more from the two clicks on this protocol.
    calls[k].IdEnregistrement = 88;
    tools.Cde_Enregistreur_Click();
    EXPECT_EQ(socket.sent, QStringList{QStringLiteral("9991:save_record|4001|88|")});
    EXPECT_EQ(notice.count(), 2);

    socket.sent.clear();
    QSignalSpy list(&tools, &calls::CallTools::supervisorListRequested);
    calls[k].TypeAppel = cti::typeappel::kAcd;
    // No queue of this name is in the table, so the request goes out with 0 in its last field
    // instead of being dropped. A kAutomate call takes that field directly from NumACDAutomate,
    // here 12. Both clicks also ask for the supervisor list to be shown.
    calls[k].NomACD = QStringLiteral("Inconnue");
    tools.Cde_AideSup_Click(k);
    calls[k].TypeAppel = cti::typeappel::kAutomate;
    calls[k].NumACDAutomate = 12;
    tools.Cde_AideSup_Click(k);
    EXPECT_EQ(socket.sent, (QStringList{QStringLiteral("9992:ask_liste_sup|4001|0|0|"),
                                        QStringLiteral("9992:ask_liste_sup|4001|0|12|")}));
    EXPECT_EQ(list.count(), 2);
}

class DialPadPanelTest : public ::testing::Test, public test::CallsFixture {
protected:
    DialPadPanelTest() { identity.setNameBv(QStringLiteral("4001")); }
    QString vyl(const char* key) const { return settings.LireParam(kVyl, QString::fromUtf8(key)); }

    // The pad, the store and the panel below are references into this object, so it must be
    // declared before them. The tests act on the panel and check the effect on the pad or the
    // store, which share the same parts.
    test::DialPadParts parts{*this};
    calls::DialPad& pad = parts.pad;
    history::SpeedDialStore& store = parts.store;
    calls::DialPadPanel& panel = parts.panel;
};

TEST_F(DialPadPanelTest, FoldStatesFromAndIntoTheSettings)
{
    using Fold = calls::DialPadPanel::Fold;
    // Each row is a pair of stored texts with the fold and height they must give. Clavier2 counts
    // only while Clavier is ON, and the comparison is case-sensitive: "on" leaves the pad closed.
    // Empty settings, as on a first run, also give the closed pad.
    const struct {
        const char* keypad;
        const char* clavier2;
        Fold fold;
        int heightValue;
    } testCase[] = {{"", "", Fold::Closed, 1695},       {"ON", "OFF", Fold::Half, 3705}, {"ON", "ON", Fold::Open, 5460},
               {"on", "ON", Fold::Closed, 1695},   {"OFF", "ON", Fold::Closed, 1695}};
    for (const auto& c : testCase) {
        settings.EcrireParam(kVyl, QStringLiteral("Clavier"), QString::fromUtf8(c.keypad));
        settings.EcrireParam(kVyl, QStringLiteral("Clavier2"), QString::fromUtf8(c.clavier2));
        panel.Form_Load();
        EXPECT_EQ(panel.fold(), c.fold) << c.keypad << c.clavier2;
        EXPECT_EQ(panel.heightValue(), c.heightValue);
    }
    // Folded with Clavier2 on: unfolding goes straight to the open pad.
    EXPECT_TRUE(panel.ImgDown());
    EXPECT_FALSE(panel.speedDialVisible(11));
    // The table's last row left Clavier OFF and Clavier2 ON, so this click skips the half state.
    // Only Clavier has to change to reach the open pad.
    panel.ImgDown_Click();
    EXPECT_EQ(panel.fold(), Fold::Open);
    EXPECT_EQ(vyl("Clavier"), QStringLiteral("ON"));
    EXPECT_TRUE(panel.speedDialVisible(16));
    EXPECT_TRUE(panel.ImgUp2());
    // The second arrow folds one step: Clavier2 goes OFF, Clavier stays ON, and the pad is half
    // open.
    panel.ImgUp2_Click();
    EXPECT_EQ(panel.fold(), Fold::Half);
    EXPECT_EQ(vyl("Clavier2"), QStringLiteral("OFF"));
    EXPECT_FALSE(panel.speedDialVisible(11));
    EXPECT_TRUE(panel.speedDialVisible(12)); // cut off by the height, not hidden
    EXPECT_TRUE(panel.ImgDown2());
    panel.ImgDown2_Click();
    EXPECT_EQ(vyl("Clavier2"), QStringLiteral("ON"));
    // Closing writes Clavier only. Clavier2 stays ON and so remembers that the next unfolding goes
    // to the fully open pad.
    panel.ImgUp_Click();
    EXPECT_EQ(panel.fold(), Fold::Closed);
    EXPECT_EQ(vyl("Clavier"), QStringLiteral("OFF"));
    EXPECT_EQ(vyl("Clavier2"), QStringLiteral("ON"));
}

TEST_F(DialPadPanelTest, SpeedDialsDialAndOpenTheirEditor)
{
    store.Write(4, QStringLiteral("Standard de la mairie principale"), QStringLiteral("0102030405"));
    // A number made of blanks is stored as it is. The panel, not the store, has to treat it as no
    // number when the key is clicked.
    store.Write(5, QStringLiteral("Vide"), QStringLiteral("   "));
    panel.Form_Load();
    // The caption is cut to 20 characters, here in the middle of "mairie", while the tooltip keeps
    // the whole name at its end.
    EXPECT_EQ(panel.speedDial(4).caption, QStringLiteral("Standard de la mairi"));
    EXPECT_TRUE(panel.speedDial(4).tooltip.endsWith(QStringLiteral(" : Standard de la mairie principale")));

    QSignalSpy editor(&panel, &calls::DialPadPanel::editorRequested);
    QSignalSpy hide(&panel, &calls::DialPadPanel::hideRequested);
    // The second argument marks a right press, which opens the editor at once. A click still
    // follows it, so the panel must remember the press and swallow that click, or editing a key
    // would also dial it.
    panel.speedDialPress(4, true);
    panel.speedDialClick(4);
    EXPECT_EQ(editor.count(), 1);
    EXPECT_TRUE(sender.sent().empty()); // the click after a right press does not dial

    panel.speedDialPress(5, false);
    panel.speedDialClick(5);
    EXPECT_TRUE(sender.sent().empty()); // a blank number
    EXPECT_EQ(hide.count(), 0);
    panel.speedDialPress(4, false);
    panel.speedDialClick(4);
    // The number goes out with a 0 before the stored 0102030405. The panel asks to be hidden only
    // after a real dial, which is why the blank key above left the count at 0.
    EXPECT_EQ(sender.frames(), QStringList{QStringLiteral("999800001401|00102030405")});
    EXPECT_EQ(hide.count(), 1);

    // The editor's store refreshes the pad.
    store.Write(4, QString(), QString());
    // Form_Load is not called again here: the panel follows the store's change by itself, and
    // writing empty texts clears both the caption and the number.
    EXPECT_TRUE(panel.speedDial(4).caption.isEmpty());
    EXPECT_TRUE(panel.speedDial(4).numberValue.isEmpty());
}

TEST_F(DialPadPanelTest, PasteParkAndFeatures)
{
    panel.paste(QStringLiteral("Tel: 01 23 45 67 89"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("Tel: 01 23 45 67 89"));
    // Digits are taken as they are, not regrouped: an international number keeps its blanks and
    // its "+", and 10,000 digits stay whole.
    panel.paste(QStringLiteral("+44 20 7946 0958"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("+44 20 7946 0958"));
    panel.paste(QString(10000, QLatin1Char('7')));
    EXPECT_EQ(pad.NumTelAppel(), QString(10000, QLatin1Char('7')));
    // An empty clipboard is still pasted: it replaces the 10,000 digits and leaves the field
    // empty.
    panel.paste(QString());
    EXPECT_TRUE(pad.NumTelAppel().isEmpty());
    // With GoldMine the number menu needs its DDE server: the field stays as it is.
    settings.EcrireParam(kVyl, QStringLiteral("AppliInformatique"), QStringLiteral("2"));
    QSignalSpy menu(&panel, &calls::DialPadPanel::menuGoldmineRequested);
    panel.paste(QStringLiteral("0102"));
    EXPECT_TRUE(pad.NumTelAppel().isEmpty());
    // The panel did ask for the record's numbers, once, and got none. It then opens no menu and
    // does not fall back to the clipboard text.
    EXPECT_EQ(parts.crmNumbers.asked, 1);
    EXPECT_EQ(menu.count(), 0);

    using Feature = calls::DialPadPanel::Feature;
    QSignalSpy feature(&panel, &calls::DialPadPanel::featureRequested);
    panel.feature(Feature::Park);
    // Park goes straight to the socket with the mailbox. The other feature tried here is only
    // passed on through featureRequested, for the panel's owner to act on.
    EXPECT_EQ(socket.sent, QStringList{QStringLiteral("8000:Request_Park|4001|")});
    EXPECT_TRUE(sender.sent().empty()); // never through the simulator
    panel.feature(Feature::DoNotDisturb);
    ASSERT_EQ(feature.count(), 1);
    EXPECT_EQ(feature.at(0).at(0).value<Feature>(), Feature::DoNotDisturb);
    EXPECT_FALSE(panel.featureVisible(Feature::DoNotDisturb));
    EXPECT_TRUE(panel.featureVisible(Feature::History));
}


TEST_F(DialPadPanelTest, WithGoldMineThePasteOpensTheRecordsNumbersAndAPickFillsTheField)
{
    settings.EcrireParam(kVyl, QStringLiteral("AppliInformatique"), QStringLiteral("2"));
    // The captions and the numbers are two lists in step: entry n of one belongs to entry n of the
    // other. The digit in a caption is only text; "Tél.3" is the second entry here.
    parts.crmNumbers.menu = calls::CrmNumberMenu{
        QStringLiteral("Martin"),
        {QStringLiteral("Tél.1: 01 02 03 04 05"), QStringLiteral("Tél.3: 06 07 08 09 10")},
        {QStringLiteral("01 02 03 04 05"), QStringLiteral("06 07 08 09 10")}};
    QSignalSpy menu(&panel, &calls::DialPadPanel::menuGoldmineRequested);
    pad.paste(QStringLiteral("4002"));
    panel.paste(QStringLiteral("clipboard"));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(panel.MnuGoldmine().nameText, QStringLiteral("Martin"));
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("4002")) << "the clipboard is not pasted";

    // The pick goes into the field as a paste does, as it is.
    panel.MnuDial_Click(2);
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("06 07 08 09 10"));
    for (int k : {0, 3, -1})
        panel.MnuDial_Click(k); // no such entry
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("06 07 08 09 10"));
    EXPECT_TRUE(sender.sent().empty()) << "a pick fills the field, the agent dials";

    // A record without numbers still shows its name, and nothing to pick.
    parts.crmNumbers.menu = calls::CrmNumberMenu{QStringLiteral("Acme"), {}, {}};
    panel.paste(QString());
    ASSERT_EQ(menu.count(), 2);
    // The new menu has replaced the old one, so entry 1, valid a moment ago, no longer exists and
    // the field keeps its number.
    panel.MnuDial_Click(1);
    EXPECT_EQ(pad.NumTelAppel(), QStringLiteral("06 07 08 09 10"));
}
TEST_F(DialPadPanelTest, TheWebLinkOpensTheConfiguredPageOnly)
{
    // The about box's address is the fallback expected for an empty setting and for one that is
    // refused. Blanks around a valid address are dropped, and its port and path are kept.
    const QString site = foundation::AboutBox::webAddress().toString();
    const struct {
        const char* setting;
        QString url;
    } cases[] = {{"", site},
                 {"  https://intranet.example/aide  ", QStringLiteral("https://intranet.example/aide")},
                 {"http://10.0.0.1:8080/a", QStringLiteral("http://10.0.0.1:8080/a")},
                 // Only a web page: a file or a script would start something of the desktop's.
                 {"file:///etc/passwd", site},
                 {"javascript:alert(1)", site},
                 {"not a url at all", site}};
    QSignalSpy opened(&panel, &calls::DialPadPanel::webLinkRequested);
    for (const auto& c : cases) {
        settings.EcrireParam(kVyl, QStringLiteral("LienClavier"), QString::fromLatin1(c.setting));
        EXPECT_EQ(panel.webLink().toString(), c.url) << c.setting;
        panel.Label3_Click();
        ASSERT_FALSE(opened.isEmpty());
        // takeLast removes the signal from the spy, so each row must bring its own. Otherwise the
        // check for an empty list would pass on a signal left from an earlier row.
        EXPECT_EQ(opened.takeLast().at(0).toUrl().toString(), c.url) << c.setting;
    }
}

TEST_F(DialPadPanelTest, TheLineStateTooltipReplacesTheDictionarysUntilItIsCleared)
{
    using Feature = calls::DialPadPanel::Feature;
    QSignalSpy changed(&panel, &calls::DialPadPanel::featuresChanged);
    // No value means that the line state has set nothing yet. That differs from the end of the
    // test, where the cleared tooltip holds a value that is an empty text.
    EXPECT_FALSE(panel.featureTooltip(Feature::CancelForwarding).has_value());
    panel.setFeatureTooltip(Feature::CancelForwarding, QStringLiteral("Renvoi vers 300"));
    panel.setFeatureTooltip(Feature::CancelForwarding, QStringLiteral("Renvoi vers 300"));
    EXPECT_EQ(panel.featureTooltip(Feature::CancelForwarding), QStringLiteral("Renvoi vers 300"));
    EXPECT_EQ(changed.count(), 1) << "the same tooltip twice redraws once";
    panel.setFeatureTooltip(Feature::CancelForwarding, QString());
    EXPECT_EQ(panel.featureTooltip(Feature::CancelForwarding), QString());
}

// The fixture is itself the tray's source: the tray reads its situation through snapshot(), which
// returns a copy of the state member. A test changes that member and then triggers the tray;
// changing it alone notifies nobody.
class CallTrayTest : public ::testing::Test, public test::CallsFixture, public calls::CallTray::Source {
protected:
    calls::CallTray::State snapshot() const override { return state; }

    calls::CallTray::State state;
    cti::MenuModel menu{calls::callMenuEntries()};
    cti::CommunicationWindow communication;
    FakeDatabaseWindows database;
    calls::CallTray tray{menu, *this, communication, database, texts, logs};
};

TEST_F(CallTrayTest, ClicksAndMenuEntries)
{
    QSignalSpy icon(&tray, &calls::CallTray::iconChanged);
    QSignalSpy keypad(&tray, &calls::CallTray::keypadRequested);
    QSignalSpy popup(&tray, &calls::CallTray::popupRequested);
    QSignalSpy feature(&tray, &calls::CallTray::featureRequested);
    state.hideTel = true;
    tray.Load();
    EXPECT_FALSE(tray.iconVisible());
    // Hiding is decided while loading, so the test unloads and loads again after changing hideTel.
    tray.Unload();
    state.hideTel = false;
    tray.Load();
    EXPECT_TRUE(tray.iconVisible());

    // Before the log-in and outside demonstration mode: nothing.
    tray.leftButton();
    EXPECT_EQ(keypad.count(), 0);
    EXPECT_FALSE(communication.exists());
    // Once connected, a single left click both creates the communication window and asks for the
    // keypad; before that, the same click did neither.
    state.connection = true;
    tray.leftButton();
    EXPECT_TRUE(communication.exists());
    EXPECT_EQ(keypad.count(), 1);

    // Right click before the line's first state: no menu.
    tray.rightButtonReleased();
    EXPECT_EQ(popup.count(), 0);
    // The right click tests whether this menu entry is visible, so showing it is enough to let the
    // popup through.
    menu.setVisible(calls::callmenu::kMnuConfigAppel, true);
    tray.rightButtonReleased();
    EXPECT_EQ(popup.count(), 1);

    // The first three names open a window through the database port. The other three are passed on
    // by name through featureRequested, and the name keeps its index, as in MnuRenvMatra(3).
    for (const char* name : {"MnuRépertoire", "MnuJournal", "MnuFiltrage", "MnuRenvoi", "MnuDndOn", "MnuRenvMatra(3)"})
        tray.MenuClick(QString::fromUtf8(name));
    EXPECT_EQ(database.opened, (QStringList{QStringLiteral("FormAnnuaireVYL"), QStringLiteral("FormHistorique"),
                                            QStringLiteral("FormFiltrage")}));
    ASSERT_EQ(feature.count(), 3);
    EXPECT_EQ(feature.at(2).at(0).toString(), QStringLiteral("MnuRenvMatra(3)"));

    // The directory entry follows the profile on the keyword protocol.
    tray.Unload();
    EXPECT_FALSE(tray.iconVisible());
    state.textProtocol = true;
    tray.Load();
    EXPECT_FALSE(menu.entry(calls::callmenu::kMnuRepertoire).visible);
    // A lower limit and not an exact count, so an extra redraw of the icon does not fail the test.
    EXPECT_GE(icon.count(), 4);
}

TEST_F(CallTrayTest, TrayCallIconBringsTheWindowBackOrClosesIt)
{
    cti::TrayCallWindow systray;
    calls::SystrayCall clicks(systray, communication, logs);
    systray.load();
    // The left click brings the window back and removes the tray icon in one step, so the two are
    // not shown together. It also leaves a line in the trace.
    clicks.leftButton();
    EXPECT_TRUE(communication.exists());
    EXPECT_TRUE(communication.isVisible());
    EXPECT_FALSE(systray.isSet());
    EXPECT_TRUE(traceLines().contains(QStringLiteral(" Charger la fenetre de communication 1")));

    systray.load();
    // The right click removes the icon too, but destroys the window instead of showing it:
    // exists() is false afterwards, not just isVisible().
    clicks.rightButton();
    EXPECT_FALSE(communication.exists());
    EXPECT_FALSE(systray.isSet());
}

TEST_F(CallTrayTest, MissedCallNotice)
{
    calls::MissedCallNotice notice(settings, texts, database);
    notice.AvertirMsg(3);
    EXPECT_TRUE(notice.visible());
    // The blanks around the 3 show that the count was put into the sentence as a word of its own.
    EXPECT_TRUE(notice.LabMessage().contains(QStringLiteral(" 3 ")));
    // A count of zero hides a notice already shown, so the same method serves to raise and to
    // withdraw it.
    notice.AvertirMsg(0);
    EXPECT_FALSE(notice.visible());
    notice.AvertirMsg(1);
    // Reading the journal opens the history window through the database port and closes the notice
    // in the same click.
    notice.CdeLireJournal_Click();
    EXPECT_EQ(database.opened, QStringList{QStringLiteral("FormHistorique")});
    EXPECT_FALSE(notice.visible());

    // Closed with btn_close: nothing written; with the box ticked: no later notice.
    notice.AvertirMsg(1);
    notice.shutDown();
    EXPECT_TRUE(settings.LireParam(kVyl, QStringLiteral("AvertirAppelJournal")).isEmpty());
    notice.AvertirMsg(1);
    // The argument is the state of the box. Ticked, it stores "Non", and the next AvertirMsg(1)
    // reads that and shows nothing although a call was missed.
    notice.CdeOk_Click(true);
    EXPECT_EQ(settings.LireParam(kVyl, QStringLiteral("AvertirAppelJournal")), QStringLiteral("Non"));
    notice.AvertirMsg(1);
    EXPECT_FALSE(notice.visible());
}

} // namespace
