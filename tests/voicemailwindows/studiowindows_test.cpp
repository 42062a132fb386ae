// The studio's, greeting, settings and notice windows driven offscreen through their widgets:
// what they show of their logic, the frames their buttons send, the keys their boxes refuse;
// and, under Xvfb, their screenshots.
#include "tests/support/screenshot.h"
#include "tests/support/studiofixture.h"
#include "voicemail/windows/voicemailviews.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;

namespace {

// A keypad placement that moves nothing: showAt ignores the point and only counts the call.
struct Clavier final : KeypadPlacement {
    void showAt(QPoint) override { ++times; }
    int times = 0;
};

// One set of logic objects and the windows over them, created anew by each test. The base class is
// loaded with the shipped dictionary, so French wording that comes from it must agree with VYL.lg.
struct StudioWindowsTest : test::StudioFixture {
    StudioWindowsTest() : StudioFixture(test::shippedTexts()) {}
    Clavier keypad;
    // Members are constructed in declaration order and destroyed in reverse, so keypad has to stay
    // above views, which is built from it. The logic objects belong to the base class and exist
    // before either.
    VoiceMailViews views{{mailboxLogic, studioLogic, dialogs, greetings, configuration, messages}, f.texts, f.settings,
                        keypad};
};

// Those of the windows that hold widgets, by name.
QStringList built(std::initializer_list<QWidget*> windows)
{
    // The window objects exist from the start, so "built" means having at least one child widget
    // at any depth. Names come out in the order of the argument list, and the expected lists have
    // to follow that order.
    QStringList names;
    for (QWidget* w : windows)
        if (!w->findChildren<QWidget*>().isEmpty())
            names << w->objectName();
    return names;
}

QStringList studioBuilt(VoiceMailViews& v)
{
    return built({&v.appelPoste, &v.playback, &v.recording, &v.sending, &v.greetingRecording});
}

// The studio's dialogs hold no widgets while their logic runs unloaded; each is built when its
// logic first loads it, with the text and buttons of that moment.
TEST(StudioWindows, TheStudioDialogsAreBuiltWhenTheirLogicFirstLoadsThem)
{
    StudioWindowsTest t;
    EXPECT_EQ(studioBuilt(t.views), QStringList());
    // Closing and unloading dialogs that were never loaded must leave them empty: building belongs
    // to the first load, not to any change of state.
    t.dialogs.closeAll();
    t.studioLogic.unload();
    EXPECT_EQ(studioBuilt(t.views), QStringList()) << "an unload builds nothing";

    t.session.ModeSessionBV = QStringLiteral("Message");
    t.studio(250);
    // An ASSERT rather than an EXPECT, because the accessors below reach widgets that are there
    // only once the dialog has been built; a failure here ends the test.
    ASSERT_TRUE(t.views.appelPoste.isVisible());
    EXPECT_EQ(studioBuilt(t.views), QStringList{QStringLiteral("AppelPosteFRM")});
    EXPECT_EQ(t.views.appelPoste.Info()->text(), QStringLiteral("La messagerie appelle votre poste : décrochez."));
    // isVisibleTo asks whether the button would show with its window, so a hidden button is told
    // apart from a window that is itself not on screen.
    EXPECT_FALSE(t.views.appelPoste.CdeOk()->isVisibleTo(&t.views.appelPoste));
    EXPECT_FALSE(t.views.appelPoste.CdeAnnuler()->isVisibleTo(&t.views.appelPoste));
    t.studioLogic.unload();
    EXPECT_FALSE(t.views.appelPoste.isVisible());
    // Takes the frames sent so far, so that the comparison at the end of the test sees only those
    // of the recording.
    t.newFrames();

    t.session.Flag_SessionBV = 1;
    t.session.NumeroRappelBV = QStringLiteral("300");
    t.dialogs.openRecording(QStringLiteral("300"));
    ASSERT_TRUE(t.views.recording.isVisible());
    // AppelPosteFRM is still listed although it was unloaded above: unloading hides the dialog but
    // keeps its widgets, so building happens once.
    EXPECT_EQ(studioBuilt(t.views), (QStringList{QStringLiteral("AppelPosteFRM"), QStringLiteral("RecordFrm")}));
    EXPECT_EQ(t.views.recording.Info()->text(), t.dialogs.recording().Info);
    EXPECT_FALSE(t.views.recording.Info()->text().isEmpty());
    EXPECT_TRUE(t.views.recording.CdeOk()->isVisibleTo(&t.views.recording));
    EXPECT_FALSE(t.views.recording.CdeStop()->isVisibleTo(&t.views.recording));
    // The first click starts the recording and sends 260 with the number 300; the second ends it,
    // sends 265 and brings up the sending dialog. click() also works on a hidden button, so these
    // two lines alone say nothing about what is visible.
    t.views.recording.CdeOk()->click();
    t.views.recording.CdeStop()->click();
    ASSERT_TRUE(t.views.sending.isVisible());
    EXPECT_EQ(t.views.sending.Info()->text(), QStringLiteral("Envoi du message"));
    EXPECT_EQ(t.views.sending.windowTitle(), QStringLiteral("Envoi du message"));
    EXPECT_TRUE(t.views.sending.isEnabled());
    EXPECT_EQ(t.newFrames(), (QStringList{"260:300", "265:"}));
}

// The greeting windows hold no widgets until they are opened; opened, the greeting window shows
// the names as they are stored then, the choice the active greeting the server's record gives.
TEST(StudioWindows, TheGreetingWindowsAreBuiltWhenFirstOpened)
{
    StudioWindowsTest t;
    VoiceMailViews& v = t.views;
    const auto greetingsBuilt = [&v] { return built({&v.greeting, &v.greetingChoice, &v.greetingHelp, &v.greetingSample}); };
    EXPECT_EQ(greetingsBuilt(), QStringList());
    // Off and on again gives the greeting logic a change to announce while its window is closed;
    // neither that nor the close may build anything.
    t.greetings.setEnabled(false);
    t.greetings.setEnabled(true);
    t.greetings.closeWindow();
    EXPECT_EQ(greetingsBuilt(), QStringList()) << "a change while closed builds nothing";

    // The agent's own name for greeting 3, with the field separator a name may hold, in place of
    // the default the first read stores.
    t.greetings.names();
    // names() has to run first: it stores the defaults, and this write then replaces the one for
    // greeting 3. The name contains the separator on purpose, to check that it comes back whole
    // and is not cut at "Absent".
    t.f.settings.EcrireParam(QStringLiteral("VYL_Accueil"), QStringLiteral("A3"), QStringLiteral("Absent | retour lundi"));
    t.session.Flag_SessionBV = 1;
    t.greetings.openWindow();
    ASSERT_TRUE(v.greeting.isVisible());
    EXPECT_EQ(greetingsBuilt(), QStringList{QStringLiteral("AccueilForm")});
    EXPECT_EQ(v.greeting.windowTitle(), QStringLiteral("Annonces d'accueil"));
    EXPECT_EQ(v.greeting.LabAccueil(3)->text(), QStringLiteral("Absent | retour lundi"));
    EXPECT_EQ(v.greeting.LabAccueil(1)->text(), QStringLiteral("Annonce standard"));
    // No record has been received at this point, and the window then marks greeting 1.
    EXPECT_TRUE(v.greeting.NumMessageAccueil(1)->isChecked());
    EXPECT_FALSE(v.greeting.CdePlay()->isVisibleTo(&v.greeting)) << "the set has not answered yet";
    t.greetings.showButtons();
    EXPECT_TRUE(v.greeting.CdePlay()->isVisibleTo(&v.greeting));
    t.greetings.closeWindow();

    // Each field of the record is a two-digit number, a two-digit length and the value: 0206Dupont
    // is field 02, six characters, and 07014 is field 07, one character, the value 4. That 4 is
    // the greeting the choice window must have checked.
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("07014"));
    t.messages.MnuSelectAccueil();
    ASSERT_TRUE(v.greetingChoice.isVisible());
    EXPECT_TRUE(v.greetingChoice.NumMessageAccueil(4)->isChecked());
    EXPECT_EQ(v.greetingChoice.NumMessageAccueil(3)->text(), QStringLiteral("N°3 Absent | retour lundi"));
    // The greeting window was closed above yet still counts as built, so both names are expected.
    EXPECT_EQ(greetingsBuilt(), (QStringList{QStringLiteral("AccueilForm"), QStringLiteral("AccueilSelectForm")}));
}

// The settings dialogs hold no widgets until their logic first shows them; each then shows the
// server's record as it came meanwhile, the code only as stars.
TEST(StudioWindows, TheSettingsDialogsAreBuiltWhenTheirLogicFirstShowsThem)
{
    StudioWindowsTest t;
    VoiceMailViews& v = t.views;
    const auto settingsBuilt = [&v] { return built({&v.awaiting, &v.motPasse, &v.confAppel, &v.confBV}); };
    EXPECT_EQ(settingsBuilt(), QStringList());
    t.configuration.closeAll();
    EXPECT_EQ(settingsBuilt(), QStringList()) << "a close builds nothing";

    // The order matters: the request comes first, the record arrives while it is pending, and only
    // the end of the download shows the dialog, already filled.
    t.configuration.request();
    // Read as number, length, value: 05044321 is field 05 with the code 4321, 38040611 is field 38
    // with 0611, and 39040930 and 40041200 hold the times 0930 and 1200, shown further down as
    // 09:30 and 12:00.
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("01042001") + QStringLiteral("05044321")
                      + QStringLiteral("1101T") + QStringLiteral("3701T") + QStringLiteral("38040611")
                      + QStringLiteral("39040930") + QStringLiteral("40041200"));
    t.configuration.downloadFinished(true);
    ASSERT_TRUE(v.confBV.isVisible());
    // Only the two dialogs that must still be empty are checked, which leaves open whether the
    // awaiting window has been built.
    EXPECT_FALSE(settingsBuilt().contains(QStringLiteral("ConfAppel")));
    EXPECT_FALSE(settingsBuilt().contains(QStringLiteral("MotPasse")));
    EXPECT_EQ(v.confBV.windowTitle(), t.configuration.title());
    EXPECT_EQ(v.confBV.fieldText(2)->text(), QStringLiteral("Dupont"));
    // text() returns what a box really holds, whatever its echo mode, so the box itself contains
    // stars and not the code. There are five for the four digits of 4321, so the length does not
    // show either.
    EXPECT_EQ(v.confBV.fieldText(0)->text(), QStringLiteral("*****"));
    EXPECT_TRUE(v.confBV.CdeAppel()->isVisibleTo(&v.confBV));

    t.configuration.showCalls();
    ASSERT_TRUE(v.confAppel.isVisible());
    EXPECT_TRUE(v.confAppel.SelectHeure(1)->isChecked());
    EXPECT_EQ(v.confAppel.numberValue(1)->text(), QStringLiteral("0611"));
    // Boxes 1 and 2 are the start and the end of the first time window. The record gives no times
    // for a second one, whose choice stays unchecked.
    EXPECT_EQ(v.confAppel.hour(1)->text(), QStringLiteral("09:30"));
    EXPECT_EQ(v.confAppel.hour(2)->text(), QStringLiteral("12:00"));
    EXPECT_FALSE(v.confAppel.SelectHeure(2)->isChecked());

    t.configuration.openCode();
    ASSERT_TRUE(v.motPasse.isVisible());
    // The box is empty as well as masked: the code in the record is not copied into it.
    EXPECT_TRUE(v.motPasse.Text1()->text().isEmpty());
    EXPECT_EQ(v.motPasse.Text1()->echoMode(), QLineEdit::Password);
}

// The new-message notice holds no widgets while the messages come with the warning turned off;
// the first that warns builds it with its count.
TEST(StudioWindows, TheNoticeIsBuiltWhenItFirstWarns)
{
    StudioWindowsTest t;
    const QString key = QStringLiteral("SOFTWARE\\Velmor\\VYL");
    // The setting is turned off before any message arrives, so the count of 2 below finds the
    // warning already silenced.
    t.f.settings.EcrireParam(key, QStringLiteral("Avertir"), QStringLiteral("Non"));
    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(2);
    EXPECT_FALSE(t.views.avertir.isVisible());
    EXPECT_TRUE(t.views.avertir.findChildren<QWidget*>().isEmpty()) << "a notice not shown builds nothing";
    // The size is right even without widgets, so it does not depend on the content being built.
    EXPECT_EQ(t.views.avertir.size(), QSize(320, 128));

    t.f.settings.EcrireParam(key, QStringLiteral("Avertir"), QStringLiteral("Oui"));
    // Going back to 0 first makes the 3 messages a fresh arrival and not a change from the 2 that
    // came in silence.
    t.messages.setMessageActif(0);
    t.messages.setMessageActif(3);
    ASSERT_TRUE(t.views.avertir.isVisible());
    EXPECT_EQ(t.views.avertir.LabMessage()->text(), QStringLiteral("Vous avez 3 nouveaux messages."));
    EXPECT_FALSE(t.views.avertir.CheckAvertir()->isChecked());
    EXPECT_EQ(t.views.avertir.windowTitle(), QStringLiteral("Nouveaux messages"));
}

// Event 250 shows the call in progress without buttons; event 254 changes the text to the failure
// and only then offers them. Cancelling hides the dialog and sends 251.
TEST(StudioWindows, TheStudioDialogShowsTheProgressAndItsButtonsOnlyAfterAFailure)
{
    StudioWindowsTest t;
    t.session.ModeSessionBV = QStringLiteral("Message");
    t.studio(250);
    ASSERT_TRUE(t.views.appelPoste.isVisible());
    EXPECT_EQ(t.views.appelPoste.Info()->text(), QStringLiteral("La messagerie appelle votre poste : décrochez."));
    EXPECT_FALSE(t.views.appelPoste.CdeOk()->isVisibleTo(&t.views.appelPoste));
    t.studio(254);
    EXPECT_EQ(t.views.appelPoste.Info()->text(), QStringLiteral("Votre poste ne répond pas."));
    EXPECT_TRUE(t.views.appelPoste.CdeOk()->isVisibleTo(&t.views.appelPoste));
    // Drops the frames of the two events, so that the one compared below can only come from the
    // cancel button.
    t.newFrames();
    t.views.appelPoste.CdeAnnuler()->click();
    EXPECT_FALSE(t.views.appelPoste.isVisible());
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("251:")});
}

// Follows one message through both dialogs by its buttons: start sends 260 with the number 300,
// stop sends 265 and swaps the record dialog for the sending one, play sends 261 and the final OK
// sends 263 and closes. The frames are compared as a whole list, so an extra frame or another
// order fails too.
TEST(StudioWindows, TheRecordAndSendDialogsSendTheirButtonsFrames)
{
    StudioWindowsTest t;
    t.session.Flag_SessionBV = 1;
    t.session.NumeroRappelBV = QStringLiteral("300");
    t.dialogs.openRecording(QStringLiteral("300"));
    ASSERT_TRUE(t.views.recording.isVisible());
    EXPECT_FALSE(t.views.recording.CdeStop()->isVisibleTo(&t.views.recording));
    t.views.recording.CdeOk()->click();
    EXPECT_TRUE(t.views.recording.CdeStop()->isVisibleTo(&t.views.recording));
    t.views.recording.CdeStop()->click();
    EXPECT_FALSE(t.views.recording.isVisible());
    ASSERT_TRUE(t.views.sending.isVisible());
    t.views.sending.cdePlay()->click();
    t.views.sending.CdeOk()->click();
    EXPECT_FALSE(t.views.sending.isVisible());
    EXPECT_EQ(t.newFrames(), (QStringList{"260:300", "265:", "261:", "263:"}));
}

// Takes a single set of dialogs from the download through typed input to the frames sent back. The
// parts build on each other: the code and the number typed on the way are what the final frames
// must carry.
TEST(StudioWindows, TheSettingsBoxesRefuseWhatTheyCannotHoldAndTheCodeNeverShows)
{
    StudioWindowsTest t;
    t.configuration.request();
    // The field 3501T, number 35 with the one-character value T, is what has ChampB(2) checked
    // below.
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("05044321") + QStringLiteral("3501T"));
    t.configuration.downloadFinished(true);
    ASSERT_TRUE(t.views.confBV.isVisible());
    EXPECT_TRUE(t.views.confBV.ChampB(2)->isChecked());
    EXPECT_FALSE(t.views.confBV.fieldText(0)->text().contains(QStringLiteral("4321")));
    EXPECT_EQ(t.views.confBV.fieldText(0)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(t.views.confBV.CdeAppel()->isVisibleTo(&t.views.confBV));
    // Real key events pass through the box's own filter, which setText might bypass: of 21a0 the
    // letter is refused and 210 stays. That value leaves later as 3603210, field 36 with three
    // characters.
    QTest::keyClicks(t.views.confBV.fieldText(4), QStringLiteral("21a0"));
    EXPECT_EQ(t.views.confBV.fieldText(4)->text(), QStringLiteral("210"));

    // The code change: digits only, masked, emptied when it closes.
    t.views.confBV.CdeCodeSecret()->click();
    ASSERT_TRUE(t.views.motPasse.isVisible());
    // The first box takes the current code, which has to be the 4321 of the record; the x is
    // refused on the way.
    QTest::keyClicks(t.views.motPasse.Text1(), QStringLiteral("43x21"));
    EXPECT_EQ(t.views.motPasse.Text1()->text(), QStringLiteral("4321"));
    // Seven digits are typed and five are kept, so the repetition in the third box has to be
    // exactly 12345 for the two to match.
    QTest::keyClicks(t.views.motPasse.Text2(), QStringLiteral("1234567"));
    EXPECT_EQ(t.views.motPasse.Text2()->text(), QStringLiteral("12345")) << "at most five digits";
    QTest::keyClicks(t.views.motPasse.Text3(), QStringLiteral("12345"));
    t.views.motPasse.CdeOk()->click();
    EXPECT_FALSE(t.views.motPasse.isVisible());
    EXPECT_TRUE(t.views.motPasse.Text1()->text().isEmpty());
    // The new code is held in the tables under 5, the number of its field in the record. It goes
    // to the server only when the settings dialog is confirmed.
    EXPECT_EQ(t.tables.ConfigBV(5), QStringLiteral("12345"));

    // The call-out dialog puts the focus on the time that fails.
    t.views.confBV.CdeAppel()->click();
    ASSERT_TRUE(t.views.confAppel.isVisible());
    EXPECT_EQ(t.views.confAppel.hour(1)->text(), QStringLiteral(":")) << "an empty time shows its colon";
    // The box starts with its colon, so it is cleared before a full time with a colon of its own
    // is typed.
    t.views.confAppel.hour(1)->clear();
    QTest::keyClicks(t.views.confAppel.hour(1), QStringLiteral("0a9:30"));
    EXPECT_EQ(t.views.confAppel.hour(1)->text(), QStringLiteral("09:30"));
    // Only the start of the first window is filled, 09:30 with no end, so OK is refused and the
    // dialog stays open.
    t.views.confAppel.CdeOk()->click();
    EXPECT_TRUE(t.views.confAppel.isVisible()) << "the end of window 1 is empty";

    // Emptied just before OK, so the frames found next were sent by that click and not while the
    // boxes were being filled.
    t.newFrames();
    t.views.confBV.CdeOk()->click();
    EXPECT_FALSE(t.views.confBV.isVisible());
    const QStringList f = t.newFrames();
    // Same layout as the record received: 05, length 05, then 12345. Membership is tested and not
    // equality, because the confirmation may send other settings as well.
    EXPECT_TRUE(f.contains(QStringLiteral("201:050512345")));
    EXPECT_TRUE(f.contains(QStringLiteral("201:3603210")));

    // The text generation has no call-out settings.
    StudioWindowsTest u;
    // A second, separate fixture, since the dialog of the first has already been shown with the
    // call-out button. The flag is set before the request so that the whole exchange runs in text
    // mode.
    u.flags.setFlag_ProtocoleTexte(true);
    u.configuration.request();
    u.configuration.downloadFinished(false);
    EXPECT_FALSE(u.views.confBV.CdeAppel()->isVisibleTo(&u.views.confBV));
}

// No warning setting is written here, so the notice must appear by default. It also covers the
// singular wording for a count of 1, where the plural is used for 2 and 3.
TEST(StudioWindows, TheNoticeCountsAndItsButtonsOpenTheMailboxOrSilenceIt)
{
    StudioWindowsTest t;
    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(1);
    ASSERT_TRUE(t.views.avertir.isVisible());
    EXPECT_EQ(t.views.avertir.LabMessage()->text(), QStringLiteral("Vous avez 1 nouveau message."));
    t.views.avertir.CdeLireMessage()->click();
    EXPECT_FALSE(t.views.avertir.isVisible());
    EXPECT_TRUE(t.views.mailboxNumber->isVisible());

    // The count passes through 0 so that the notice comes up again for the 2 new messages.
    t.messages.setMessageActif(0);
    t.messages.setMessageActif(2);
    ASSERT_TRUE(t.views.avertir.isVisible());
    // Ticking the box and confirming stores Non, the same value that silences the notice when it
    // is written by hand in the earlier test.
    t.views.avertir.CheckAvertir()->setChecked(true);
    t.views.avertir.CdeOk()->click();
    EXPECT_EQ(t.f.settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Avertir")),
              QStringLiteral("Non"));
}

// Without a stored name, greeting 3 shows its default, Absence. The play command appears only
// after showButtons, which the test calls in place of the set's answer.
TEST(StudioWindows, TheGreetingWindowShowsItsCommandsOnceTheSetAnswers)
{
    StudioWindowsTest t;
    t.session.Flag_SessionBV = 1;
    t.greetings.openWindow();
    ASSERT_TRUE(t.views.greeting.isVisible());
    EXPECT_EQ(t.views.greeting.LabAccueil(3)->text(), QStringLiteral("Absence"));
    EXPECT_TRUE(t.views.greeting.LabAccueil(1)->isReadOnly());
    EXPECT_FALSE(t.views.greeting.CdePlay()->isVisibleTo(&t.views.greeting));
    t.greetings.showButtons();
    EXPECT_TRUE(t.views.greeting.CdePlay()->isVisibleTo(&t.views.greeting));
    t.views.greeting.NumMessageAccueil(5)->setChecked(true);
    // Taken after greeting 5 is chosen and before play is clicked, so both 276:5, which carries
    // the choice, and 270 are known to come from the click, in that order.
    t.newFrames();
    t.views.greeting.CdePlay()->click();
    EXPECT_EQ(t.newFrames(), (QStringList{"276:5", "270:"}));
    EXPECT_TRUE(t.views.playback.isVisible());
    EXPECT_FALSE(t.views.greeting.isVisible()) << "hidden while it plays";
    // Stopping sends 271 and brings the greeting window back, so the two windows take turns on the
    // screen.
    t.views.playback.CdeStop()->click();
    EXPECT_TRUE(t.views.greeting.isVisible());
    EXPECT_EQ(t.newFrames(), QStringList{QStringLiteral("271:")});
}

// On a real X server: the studio dialog, the record and send dialogs, the greeting window,
// the settings dialogs and the notice.
TEST(VoiceMailScreen, TheStudioSettingsAndNoticeWindowsAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    StudioWindowsTest t;
    const foundation::Texts& texts = t.f.texts;
    // Holds the latest screenshot only. photo replaces it and captions reads it, so the checks on
    // a window must come before the next photo is taken.
    QImage shot;
    const auto photo = [&](QWidget& w, const char* nameText) {
        shot = test::takeScreenshot(&w, QStringLiteral("voicemail-%1").arg(QLatin1String(nameText)));
        return !shot.isNull();
    };
    // Each pair names a widget and the number of the dictionary text expected to be drawn on it,
    // so the wording itself is not repeated here.
    const auto captions = [&](const QWidget& w, std::initializer_list<test::Caption> named) {
        test::expectCaptions(shot, w, texts, named);
    };
    // The label a form row shows beside its box.
    const auto labelReading = [](const QWidget& w, const QString& text) -> QWidget* {
        // Finds a label by its exact text, not by object name. If there is none it records the
        // failure itself and returns null, which the caller has to test for.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        ADD_FAILURE() << qPrintable(w.objectName()) << " has no label " << qPrintable(text);
        return nullptr;
    };
    t.session.ModeSessionBV = QStringLiteral("Message");
    t.studio(250);
    t.studio(253);
    ASSERT_TRUE(photo(t.views.appelPoste, "studio"));
    EXPECT_TRUE(test::showsText(shot, test::named(t.views.appelPoste, "Info")));
    // Put away before the next window is photographed, since a screenshot shows whatever is on the
    // screen.
    t.studioLogic.unload();

    t.session.Flag_SessionBV = 1;
    t.session.NumeroRappelBV = QStringLiteral("300");
    t.dialogs.openRecording(QStringLiteral("300"));
    ASSERT_TRUE(photo(t.views.recording, "record"));
    EXPECT_TRUE(test::showsText(shot, test::named(t.views.recording, "Info"),
                                texts.ReadString(1032) + QStringLiteral("\r\n") + texts.ReadString(1033)));
    {
        // The instruction's two lines, each whole on a line of its own: the ink spans two lines.
        const QWidget* info = test::named(t.views.recording, "Info");
        // With a line spacing of 16 pixels, for example, the ink must be 17 to 32 pixels high: a
        // single line stays below that range, and a wrapped third line goes beyond it.
        const int lineHeight = QFontMetrics(info->font()).lineSpacing();
        const QRect ink = test::inkBounds(shot, test::placeIn(info), qRgb(0, 0, 0));
        EXPECT_GT(ink.height(), lineHeight);
        EXPECT_LE(ink.height(), 2 * lineHeight) << "the instruction takes more than its two lines";
    }
    captions(t.views.recording, {{"CdeOk", 1030}, {"CdeAnnuler", 1029}});
    EXPECT_FALSE(test::named(t.views.recording, "CdeStop")->isVisible()) << "until the recording starts";
    // Calls the logic directly and not through the button, which is still hidden because no
    // recording was started here.
    t.dialogs.recordingStop();
    ASSERT_TRUE(photo(t.views.sending, "send"));
    captions(t.views.sending, {{"cdePlay", 1044}, {"CdeRecord", 1043}, {"CdeOk", 1041}, {"Cde_Annuler", 1042}});
    t.dialogs.sendSend();

    t.greetings.openWindow();
    t.greetings.showButtons();
    ASSERT_TRUE(photo(t.views.greeting, "greetings"));
    // The first two greeting names are the defaults, texts 1006 and 1007 of the dictionary.
    captions(t.views.greeting, {{"FrameAccueilNum", 1005}, {"LabLecture", 1001}, {"LabRecord", 1002}, {"Cde_Ok", 11},
                                {"CdeAide", 18}, {"LabAccueil_1", 1006}, {"LabAccueil_2", 1007}});
    EXPECT_TRUE(test::showsText(shot, test::named(t.views.greeting, "LabAccueil_3"), QStringLiteral("Absence")));
    // All nine choices are checked by what is drawn. Here the number follows a space, as in N° 3,
    // while the choice window writes N°3 and then the name.
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(test::showsText(shot, t.views.greeting.NumMessageAccueil(i), QStringLiteral("N° %1").arg(i)));
    for (const char* command : {"CdePlay", "CdeRecord"})
        EXPECT_TRUE(test::named(t.views.greeting, command)->isVisible()) << command << " once the set answers";
    t.greetings.closeWindow();

    t.configuration.request();
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("01042001") + QStringLiteral("05044321")
                      + QStringLiteral("1101T") + QStringLiteral("3701T") + QStringLiteral("38040611")
                      + QStringLiteral("39040930") + QStringLiteral("40041200"));
    t.configuration.downloadFinished(true);
    ASSERT_TRUE(photo(t.views.confBV, "settings"));
    captions(t.views.confBV, {{"Label_2", 1101}, {"Label_1", 1102}, {"Label_0", 1103}, {"Label_3", 1105}, {"Label_4", 1119},
                              {"Label_5", 1113}, {"Label_8", 1114}, {"CdeOk", 1183}, {"Cde_Annuler", 1185},
                              {"CdeAppel", 1187}});
    EXPECT_TRUE(test::showsText(shot, test::named(t.views.confBV, "champ_2"), QStringLiteral("Dupont")));
    // Three small dots: their ink is grey rather than black.
    QWidget* secret = test::named(t.views.confBV, "CdeCodeSecret");
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(secret)->text(), QStringLiteral("..."));
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(secret), secret->palette().color(QPalette::ButtonText).rgb(), 128));
    t.configuration.showCalls();
    ASSERT_TRUE(photo(t.views.confAppel, "callout"));
    captions(t.views.confAppel, {{"FrameHoraire", 1188}, {"Label_0", 1115}, {"Label_1", 1116}, {"Label_2", 1117},
                                 {"Label_3", 1118}, {"FrameAppel", 1190}, {"CdeOk", 1183}, {"CdeAide", 1184},
                                 {"CdeAnnuler", 1185}});
    EXPECT_TRUE(test::showsText(shot, test::named(t.views.confAppel, "Frame2"), QStringLiteral("Messages urgents")));
    t.configuration.openCode();
    ASSERT_TRUE(photo(t.views.motPasse, "code"));
    for (const int label : {1201, 1202, 1203}) {
        // A label that is not found has already been reported by labelReading; the test goes on
        // with the other rows.
        if (QWidget* l = labelReading(t.views.motPasse, texts.ReadString(label))) {
            EXPECT_TRUE(test::showsText(shot, l, texts.ReadString(label)));
        }
    }
    captions(t.views.motPasse, {{"CdeOk", 10}, {"CdeAnnuler", 11}});

    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(3);
    ASSERT_TRUE(photo(t.views.avertir, "notice"));
    captions(t.views.avertir, {{"lab_form", 1305}, {"CheckAvertir", 1309}, {"CdeLireMessage", 1310}, {"CdeOk", 10}});
    EXPECT_TRUE(test::inkIn(shot, test::placeIn(test::named(t.views.avertir, "lab_form")), qRgb(255, 255, 255)))
        << "the title in white";
    // The sentence is put together from text 1306, the count and text 1308, the plural ending, so
    // the count is checked in its place between the two.
    EXPECT_TRUE(test::showsText(shot, t.views.avertir.LabMessage(),
                                texts.ReadString(1306) + QStringLiteral(" 3 ") + texts.ReadString(1308)));
    // Counts over the whole screenshot, edges included: one pixel of pure red is enough to fail.
    EXPECT_EQ(test::pixelsOf(shot, shot.rect(), qRgb(255, 0, 0)), 0) << "the red of the layered window shows";
}

} // namespace
