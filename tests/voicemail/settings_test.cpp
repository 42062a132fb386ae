// The greetings, the mailbox settings with their call-out windows and code change, and the
// message-waiting indication with its notice: exact frames per generation, the refusals and
// what is stored.
#include "tests/support/studiofixture.h"
#include "voicemail/rtftext.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;
using dalvora::test::StudioFixture;

namespace {

// Drives the greetings, the mailbox settings and the message window, and compares what they send,
// show and store. Input comes as a user action on one of these objects or as a server message
// through binary, keyword or studio. Frames come back from newFrames, which gives those since its
// previous call, so a bare call drops earlier traffic. Server values and edits meet in the
// numbered ConfigBV table, which the settings' OK then uploads. The map built here turns a text
// number into T plus that number, so an expected string shows which text was picked.
std::map<int, QString> settingsTexts()
{
    std::map<int, QString> t;
    for (int n : {100, 150, 151, 505, 506, 507, 508, 523, 524, 525, 526, 528, 529, 530, 531, 1006, 1007, 1180, 1411, 1204, 1205,
                  1219, 1306, 1307, 1308, 1420, 1421, 1422})
        t[n] = QStringLiteral("T%1").arg(n);
    return t;
}

struct SettingsTest : StudioFixture {
    SettingsTest() : StudioFixture(settingsTexts()) {}
    // Reads the settings store itself, so a test sees what was persisted and not what an object
    // still holds in memory.
    QString setting(const QString& section, const QString& key) const { return f.settings.LireParam(section, key); }
};

// --- Greetings ---

TEST(Greetings, TheChoiceIsStoredAndSentInEachGeneration)
{
    struct Row {
        bool textProtocol;
        int numberValue;
        QStringList expectedFrames;
    };
    // A binary 201 frame is a two-digit field number, a two-digit length and the value: 07013 is
    // field 7, length 1, value 3, the same field that ConfigBV(7) reads back. The text generation
    // needs two frames, one for the setting and one for the selection.
    const Row rows[] = {
        {false, 3, {"201:07013"}},
        {false, 9, {"201:07019"}},
        {true, 9, {"9991:config_vyl|200|greeting|9|", "9997:vm_select_accueil|200|9|"}},
    };
    for (const Row& r : rows) {
        SettingsTest t;
        t.flags.setFlag_ProtocoleTexte(r.textProtocol);
        t.greetings.choose(r.numberValue);
        EXPECT_EQ(t.newFrames(), r.expectedFrames);
        EXPECT_EQ(t.tables.ConfigBV(7), QString::number(r.numberValue));
        EXPECT_EQ(t.greetings.activeGreeting(), r.numberValue);
    }
    SettingsTest t;
    // Written straight into the table, past choose, so that activeGreeting alone has to cope with
    // the value.
    t.tables.setConfigBV(7, QStringLiteral("12"));
    EXPECT_EQ(t.greetings.activeGreeting(), 1) << "no greeting number: the first stays selected";
}

TEST(Greetings, TheDefaultNamesAreWrittenOnceAndTheEditedOnesKept)
{
    SettingsTest t;
    // The result is indexed by greeting number, and the default texts do not run in step with it:
    // 3 takes T528, 4 takes T529, but 5 takes T531 and 9 takes T530.
    const auto names = t.greetings.names();
    EXPECT_EQ(names[1], QStringLiteral("T1006"));
    EXPECT_EQ(names[3], QStringLiteral("T528"));
    EXPECT_EQ(names[5], QStringLiteral("T531"));
    EXPECT_EQ(names[9], QStringLiteral("T530"));
    EXPECT_EQ(t.setting(QStringLiteral("VYL_Accueil"), QStringLiteral("Init")), QStringLiteral("Oui"));
    EXPECT_EQ(t.greetings.choiceLabel(4), QStringLiteral("N°4 T529"));

    // Setting the flag by hand gives CdeOk an open session to end. The frames checked below are
    // all those since the fixture was built, so they also show that opening the window asked for
    // no second session.
    t.session.Flag_SessionBV = 1;
    t.greetings.openWindow();
    t.greetings.setName(3, QString());
    t.greetings.setName(4, QStringLiteral("Déjeuner"));
    t.greetings.CdeOk();
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("251:")});
    EXPECT_FALSE(t.session.isOpen());
    EXPECT_TRUE(t.session.ModeSessionBV.isEmpty());
    // Read again through names, the call that filled in the defaults. Init is already Oui by now,
    // so the emptied slot 3 must not come back as T528.
    const auto after = t.greetings.names();
    EXPECT_TRUE(after[3].isEmpty()) << "an emptied name stays empty: the defaults come only once";
    EXPECT_EQ(after[4], QStringLiteral("Déjeuner"));
}

TEST(Greetings, TheWindowAsksForItsSessionThenPlaysAndClosesWhenNoneIsLeft)
{
    for (const bool textProtocol : {false, true}) {
        SettingsTest t;
        t.flags.setFlag_ProtocoleTexte(textProtocol);
        // The mailbox window is loaded first so that its unloading by openWindow can be seen
        // further down.
        t.mailboxLogic.load();
        t.newFrames();
        // The request leaves some time after openWindow returns, so the test waits for the frame
        // count to grow. The wait reads frames and not newFrames, which would use up the very
        // frame compared next.
        const qsizetype before = t.frames().size();
        t.greetings.openWindow();
        ASSERT_TRUE(StudioFixture::waitUntil([&] { return t.frames().size() > before; }));
        EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("250:")});
        EXPECT_EQ(t.session.ModeSessionBV, QStringLiteral("Accueil"));
        EXPECT_FALSE(t.mailboxLogic.isLoaded()) << "the mailbox window goes";
        // The buttons need both steps, the server's call (250) and the answered extension (255).
        // The frames sent meanwhile are dropped before the playback is tested.
        t.studio(250);
        t.studio(255);
        EXPECT_TRUE(t.greetings.buttonsVisible());
        t.newFrames();
        t.greetings.setNumber(6);
        t.greetings.CdePlay();
        // The binary generation names the greeting first, 276:6, and then plays with a bare 270:.
        // The text frame carries the extension and the number 6 together.
        EXPECT_EQ(t.newFrames(), textProtocol ? QStringList{QStringLiteral("9997:vm_playacc|200|6|")}
                                       : (QStringList{QStringLiteral("276:6"), QStringLiteral("270:")}));
        t.studio(272);
        EXPECT_FALSE(t.dialogs.playback().isLoaded);
        // The server ends the session: the window closes at its next poll.
        t.studio(251);
        EXPECT_TRUE(StudioFixture::waitUntil([&] { return !t.greetings.isOpen(); }));
    }
}

// Forwarding is checked twice, when the window opens and again when the delayed request is due,
// and each check has its own pair of texts. Either one must keep the request from leaving.
TEST(Greetings, ForwardingStopsTheRequestWithItsMessages)
{
    SettingsTest t;
    t.peers2.internal = true;
    t.greetings.openWindow();
    EXPECT_EQ(t.questions.asked, QStringList{QStringLiteral("T1411/T523")});
    EXPECT_EQ(t.questions.icons, QStringList{QStringLiteral("exclamation")});
    // The request is delayed, so an immediate look at the frames would pass even if one were on
    // its way. The wait has to run out with nothing sent.
    EXPECT_FALSE(StudioFixture::waitUntil([&] { return !t.frames().isEmpty(); }, 100));

    // Forwarding switched on between the check and the request.
    SettingsTest u;
    // No forwarding is set yet, so the first check passes. The flag set on the next line is there
    // before the delayed request runs, which leaves the second check to stop it.
    u.greetings.openWindow();
    u.peers2.administrative = true;
    EXPECT_FALSE(StudioFixture::waitUntil([&] { return !u.frames().isEmpty(); }, 100));
    EXPECT_EQ(u.questions.asked, QStringList{QStringLiteral("T524/T525")});
    EXPECT_EQ(u.questions.icons, QStringList{QStringLiteral("exclamation")});
}

TEST(Greetings, TheSampleTextIsReadFromItsRichText)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                           "\\f0 Bonjour, vous \\'eates bien chez {\\b Anne}.\\par Laissez un message\\u8230?}";
    EXPECT_EQ(rtfText(rtf), QStringLiteral("Bonjour, vous êtes bien chez Anne.\nLaissez un message\u2026"));
    EXPECT_TRUE(rtfText(QByteArray()).isEmpty());
}

// --- Mailbox settings ---

TEST(MailboxSettings, BinaryOkSendsEveryFieldSetAndTheCodeAlways)
{
    SettingsTest t;
    t.configuration.request();
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("200:")});
    // The reply packs its fields one after another: 0206Dupont is field 2 with six characters,
    // 01042001 is field 1 with four. The title checked below is put together from these two.
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("01042001"));
    t.binary(205, QString());
    EXPECT_EQ(t.peers.calls.last(), QStringLiteral("afficherConfiguration"));
    t.configuration.downloadFinished(true);
    EXPECT_TRUE(t.configuration.callsLoaded());
    ASSERT_TRUE(t.configuration.parametersOpen());
    EXPECT_EQ(t.configuration.title(), QStringLiteral("T1180 Dupont(2001)"));
    MailboxSettings::Parameters p = t.configuration.parameters();
    // One letter shorter, so the length in the upload must follow: 0206Dupont came in and
    // 0205Dupon goes out.
    p.nameText = QStringLiteral("Dupon");
    t.configuration.validate(p);
    // Fields go out in rising order. 0500 is field 5, the code, with length 0: it is sent though
    // none was received. Fields 11, 17 and 35 never came either and go out as F.
    EXPECT_EQ(t.newFrames(), (QStringList{"201:01042001", "201:0205Dupon", "201:0500", "201:1101F", "201:1701F",
                                          "201:3501F"}));
    EXPECT_FALSE(t.configuration.parametersOpen());
    EXPECT_TRUE(t.f.settings.readParamCode().isEmpty()) << "no code came: the stored one is left alone";
}

TEST(MailboxSettings, TheTextGenerationSendsTheSevenPairsAndTheSecretaryFollows)
{
    SettingsTest t;
    t.flags.setFlag_ProtocoleTexte(true);
    t.configuration.request();
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("9991:ask_config_vyl|200|")});
    t.keyword(QStringLiteral("config_vyl|nom|Dupont|pwd|4321|flg_trf_secretaire|T|poste_secretaire|2100|"));
    EXPECT_EQ(t.peers.calls.last(), QStringLiteral("afficherConfiguration texte"));
    t.configuration.downloadFinished(false);
    EXPECT_FALSE(t.configuration.callsLoaded()) << "no call-out settings in the text generation";
    ASSERT_TRUE(t.configuration.parametersOpen());
    MailboxSettings::Parameters p = t.configuration.parameters();
    EXPECT_TRUE(p.transfer);
    // The bar separates names from values in a text frame, so a typed one would add pairs of its
    // own. The bars are dropped before sending: A|pwd|0 leaves as Apwd0 and the real pwd stays
    // 4321.
    p.firstName = QStringLiteral("A|pwd|0");
    p.transfer = false;
    t.configuration.validate(p);
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("9991:config_vyl|200|nom|Dupont|prenom|Apwd0|pwd|4321|"
                                                        "flg_horodatage|F|flg_mode_repondeur|F|flg_trf_secretaire|F|"
                                                        "poste_secretaire|2100|")});
    // The frame still carries extension 2100 beside the F, but the local profile forgets both the
    // flag and the extension once the transfer is off.
    EXPECT_FALSE(t.profile.Flag_Secretaire);
    EXPECT_TRUE(t.profile.Poste_Secretaire.isEmpty());
    EXPECT_EQ(t.f.settings.readParamCode(), QStringLiteral("4321"));

    // The code is stored protected, never in clear, and never traced.
    QFile file(t.f.settings.activeParamFile());
    // The raw bytes are searched because readParamCode gives the code back in readable form and
    // would not show how it is stored.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("4321"));
    EXPECT_FALSE(t.f.traceLines().join('\n').contains(QStringLiteral("4321")));

    // A reply nobody asked for opens nothing.
    SettingsTest u;
    u.flags.setFlag_ProtocoleTexte(true);
    u.keyword(QStringLiteral("config_vyl|nom|Dupont|"));
    u.configuration.downloadFinished(false);
    EXPECT_FALSE(u.configuration.parametersOpen());
}

TEST(MailboxSettings, TheCodeChangeChecksTheCurrentCodeTheConfirmationAndTheForm)
{
    using R = MailboxSettings::CodeResult;
    struct Row {
        const char* current;
        const char* newEntry;
        const char* confirmation;
        R resultat;
        // Null for an accepted change; the loop chooses its checks by it.
        const char* question;
    };
    // Each refused row breaks a single rule. Five digits pass and six do not, a letter is refused,
    // and an empty new code is accepted, which removes the code. A differing confirmation and a
    // bad form share the title T1204 and differ in the second text.
    const Row rows[] = {
        {"1111", "2222", "2222", R::WrongCode, "T150/T151\r\n"},
        {"1234", "2222", "2223", R::ConfirmationDiffers, "T1204/T1205\r\n"},
        {"1234", "123456", "123456", R::InvalidCode, "T1204/T1219\r\n"},
        {"1234", "12a4", "12a4", R::InvalidCode, "T1204/T1219\r\n"},
        {"1234", "98765", "98765", R::Accepted, nullptr},
        {"1234", "", "", R::Accepted, nullptr},
    };
    for (const Row& r : rows) {
        SettingsTest t;
        t.tables.setConfigBV(5, QStringLiteral("1234"));
        t.configuration.openCode();
        EXPECT_EQ(t.configuration.changeCode(QLatin1String(r.current), QLatin1String(r.newEntry),
                                              QLatin1String(r.confirmation)),
                  r.resultat)
            << r.newEntry;
        // A refusal leaves field 5 and the window as they were, so the user can try again. An
        // accepted change goes into the table alone; sending and storing it is left to the
        // settings' OK.
        if (r.question) {
            EXPECT_EQ(t.questions.asked, QStringList{QLatin1String(r.question)});
            EXPECT_EQ(t.tables.ConfigBV(5), QStringLiteral("1234"));
            EXPECT_TRUE(t.configuration.codeOpen());
        } else {
            EXPECT_EQ(t.tables.ConfigBV(5), QLatin1String(r.newEntry));
            EXPECT_FALSE(t.configuration.codeOpen());
        }
        EXPECT_TRUE(t.newFrames().isEmpty()) << "the code change sends nothing itself";
    }
    // With no code from the server an empty current code passes, and the settings' OK then
    // stores the new code.
    SettingsTest t;
    // No field is fed in after this request, so the current code stays empty and an empty entry
    // matches it.
    t.configuration.request();
    t.configuration.downloadFinished(true);
    t.configuration.openCode();
    EXPECT_EQ(t.configuration.changeCode(QString(), QStringLiteral("2468"), QStringLiteral("2468")), R::Accepted);
    t.configuration.openCode();
    t.configuration.validate(t.configuration.parameters());
    EXPECT_FALSE(t.configuration.codeOpen()) << "the settings' close takes the code change with it";
    EXPECT_EQ(t.f.settings.readParamCode(), QStringLiteral("2468"));
}

TEST(CallOutSettings, TimesAreCheckedThenStoredWithoutTheirColon)
{
    using TimeWindow = MailboxSettings::TimeWindow;
    const auto callList = [](std::array<TimeWindow, 4> ranges) {
        MailboxSettings::Calls a;
        a.ranges = ranges;
        return a;
    };
    // A range that is switched off still needs well-formed times, and 00:00 to 00:00 passes as
    // such.
    const TimeWindow empty{false, {}, QStringLiteral("00:00"), QStringLiteral("00:00")};
    struct Row {
        std::array<TimeWindow, 4> ranges;
        // Counted from 1 as in the question's text, while the array counts from 0.
        std::optional<int> refusedRange;
        bool beginning;
        const char* question;
    };
    // An enabled range needs real times in rising order. A disabled one is still checked for form,
    // hence the refusals of 0900 without its colon and of 10:60. Overlap counts between enabled
    // ranges only: 08:00-12:00 against 11:00-13:00 is refused, but passes once the second is off.
    // Ranges may touch at 12:00, and 24:59 is accepted as an end.
    const Row rows[] = {
        {{TimeWindow{true, "0611", ":", ":"}, empty, empty, empty}, 1, true, "T100/T505 1"},
        {{empty, TimeWindow{true, "", "10:00", "09:00"}, empty, empty}, 2, true, "T100/T505 2"},
        {{empty, empty, TimeWindow{false, "", "10:00", "0900"}, empty}, 3, false, "T100/T505 3"},
        {{empty, empty, empty, TimeWindow{false, "", "10:60", "11:00"}}, 4, true, "T100/T505 4"},
        {{TimeWindow{true, "", "08:00", "12:00"}, empty, TimeWindow{true, "", "11:00", "13:00"}, empty}, 1, true,
         "T100/T506 1 T508 3 T507"},
        {{TimeWindow{true, "", "08:00", "12:00"}, empty, TimeWindow{false, "", "11:00", "13:00"}, empty}, std::nullopt, true, nullptr},
        {{TimeWindow{true, "", "08:00", "12:00"}, TimeWindow{true, "", "12:00", "24:59"}, empty, empty}, std::nullopt, true, nullptr},
    };
    for (const Row& r : rows) {
        SettingsTest t;
        t.configuration.openWithoutServer();
        t.configuration.showCalls();
        const auto refusal = t.configuration.validateCalls(callList(r.ranges));
        // A refusal keeps the call-out window open and tells which range and which of its two
        // times to correct; an accepted list hides it.
        if (r.refusedRange) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->range, *r.refusedRange);
            EXPECT_EQ(refusal->beginning, r.beginning);
            EXPECT_EQ(t.questions.asked, QStringList{QString::fromUtf8(r.question)});
            EXPECT_TRUE(t.configuration.callsVisible());
        } else {
            EXPECT_FALSE(refusal);
            EXPECT_FALSE(t.configuration.callsVisible());
        }
    }
    SettingsTest t;
    t.configuration.openWithoutServer();
    MailboxSettings::Calls a = callList({TimeWindow{true, "0611", "09:30", "12:00"}, empty, empty, empty});
    a.count = QStringLiteral("3");
    a.urgent = true;
    ASSERT_FALSE(t.configuration.validateCalls(a));
    // A range takes four fields in a row: 37 is its switch, 38 the number, 39 the beginning and 40
    // the end, so 41 is the switch of the second range. Times lose their colon here, 09:30
    // becoming 0930, and callList puts it back.
    EXPECT_EQ(t.tables.ConfigBV(37), QStringLiteral("T"));
    EXPECT_EQ(t.tables.ConfigBV(38), QStringLiteral("0611"));
    EXPECT_EQ(t.tables.ConfigBV(39), QStringLiteral("0930"));
    EXPECT_EQ(t.tables.ConfigBV(40), QStringLiteral("1200"));
    EXPECT_EQ(t.tables.ConfigBV(41), QStringLiteral("F"));
    EXPECT_EQ(t.tables.ConfigBV(20), QStringLiteral("3"));
    EXPECT_EQ(t.tables.ConfigBV(23), QStringLiteral("T"));
    EXPECT_EQ(t.configuration.callList().ranges[0].beginning, QStringLiteral("09:30"));
    EXPECT_EQ(t.configuration.callList().ranges[1].beginning, QStringLiteral("00:00"));
    SettingsTest blank;
    EXPECT_EQ(blank.configuration.callList().ranges[3].finish, QStringLiteral(":")) << "an empty field shows its colon";
    // The settings' OK uploads them.
    t.configuration.validate(t.configuration.parameters());
    const QStringList f = t.newFrames();
    // Field 39 with length 4 and value 0930, then field 20 with length 1 and value 3. The test
    // looks for these two among the frames because the upload carries other fields as well.
    EXPECT_TRUE(f.contains(QStringLiteral("201:39040930")));
    EXPECT_TRUE(f.contains(QStringLiteral("201:20013")));
}

// --- The message window and its notice ---

TEST(MessageWindow, CountsBlinkTheIconAndRaiseTheNotice)
{
    SettingsTest t;
    t.messages.load();
    ASSERT_TRUE(t.messages.iconVisible());
    EXPECT_EQ(t.messages.toolTipText(), QStringLiteral("T1420"));
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(3);
    EXPECT_TRUE(t.messages.blinks());
    EXPECT_EQ(t.messages.toolTipText(), QStringLiteral("T1421 3 T1422"));
    // The blinking runs on a timer, so the active picture appears only after a while.
    EXPECT_TRUE(StudioFixture::waitUntil([&] { return t.messages.iconActive(); }));
    EXPECT_TRUE(t.messages.notice().visible);
    EXPECT_EQ(t.messages.notice().LabMessage, QStringLiteral("T1306 3 T1308"));
    // The text after the count follows the number: T1308 for 3 messages, T1307 for a single one.
    t.messages.setMessageActif(1);
    EXPECT_EQ(t.messages.notice().LabMessage, QStringLiteral("T1306 1 T1307"));

    // Zero undoes everything at once: the blinking stops, the icon returns to its idle picture and
    // the notice is unloaded, not just hidden.
    t.messages.setMessageActif(0);
    EXPECT_FALSE(t.messages.blinks());
    EXPECT_FALSE(t.messages.iconActive());
    EXPECT_EQ(t.messages.toolTipText(), QStringLiteral("T1420"));
    EXPECT_FALSE(t.messages.notice().isLoaded);
}

TEST(MessageWindow, TheCloseBoxSilencesTheNoticeUntilTheCountDrops)
{
    SettingsTest t;
    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(2);
    // The silence holds while the count climbs from 2 to 4. Falling to 0 lifts it, so the next
    // single message is announced again.
    t.messages.noticeClose();
    t.messages.setMessageActif(4);
    EXPECT_FALSE(t.messages.notice().visible);
    t.messages.setMessageActif(0);
    t.messages.setMessageActif(1);
    EXPECT_TRUE(t.messages.notice().visible);

    // Ticked and OK: never again.
    t.messages.setCheckAvertir(true);
    t.messages.noticeOk();
    EXPECT_EQ(t.setting(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Avertir")), QStringLiteral("Non"));
    // The same drop to 0 that lifted the close box's silence above has no effect on the stored
    // Non.
    t.messages.setMessageActif(0);
    t.messages.setMessageActif(5);
    EXPECT_FALSE(t.messages.notice().visible);
}

TEST(MessageWindow, TheMailClientMailboxAndTheTextGenerationsOpenMailboxRaiseNoNotice)
{
    SettingsTest t;
    // Set before load. With it a count of 2 neither starts the blinking nor shows the menu entry.
    t.profile.Flag_Binaire5 = true;
    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(2);
    EXPECT_FALSE(t.messages.blinks());
    EXPECT_FALSE(t.messages.MnuMessageVisible());

    SettingsTest u;
    u.flags.setFlag_ProtocoleTexte(true);
    // With the mailbox window already loaded under the text generation the icon still blinks, but
    // no notice is created.
    u.mailboxLogic.load();
    u.messages.load();
    u.messages.setScreenActif(true);
    u.messages.setMessageActif(2);
    EXPECT_TRUE(u.messages.blinks());
    EXPECT_FALSE(u.messages.notice().isLoaded);
}

TEST(MessageWindow, TheMenuRefusesASupervisorAndAnEmptyExtension)
{
    SettingsTest t;
    t.profile.Flag_Supervision = true;
    t.messages.MnuMessage();
    t.messages.MnuConfiguration();
    // One question for each of the two menu entries.
    EXPECT_EQ(t.questions.asked.size(), 2);

    SettingsTest u;
    // Empties the stored extension. The refusal is asked only after a delay, so the test waits for
    // the question before it checks that the signal stayed silent.
    u.f.settings.EcrireParam(QStringLiteral("TELEPHONE"), QStringLiteral("Tel"), QString());
    bool isOpen = false;
    QObject::connect(&u.messages, &MessageWindow::mailboxRequested, [&] { isOpen = true; });
    u.messages.MnuMessage();
    EXPECT_TRUE(StudioFixture::waitUntil([&] { return !u.questions.asked.isEmpty(); }));
    EXPECT_FALSE(isOpen);

    // The settings entry asks the settings of the generation in force.
    SettingsTest v;
    // No generation is set, so the binary request 200: is expected. It leaves after a delay, and
    // awaiting stays true because no reply is fed in.
    v.messages.MnuConfiguration();
    EXPECT_TRUE(StudioFixture::waitUntil([&] { return !v.frames().isEmpty(); }));
    EXPECT_EQ(v.newFrames(), QStringList{QStringLiteral("200:")});
    EXPECT_TRUE(v.configuration.awaiting());
}

} // namespace
