// The studio's, greeting, settings and notice windows driven offscreen through their widgets:
// what they show of their logic, the frames their buttons send, the keys their boxes refuse;
// and, under Xvfb, their screenshots.
#include "screen.h"
#include "tests/support/studiofixture.h"
#include "voicemail/windows/voicemailviews.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
using namespace dalvora::voicemail;

namespace {

struct Clavier final : KeypadPlacement {
    void showAt(QPoint) override { ++fois; }
    int fois = 0;
};

struct Fenetres : test::StudioFixture {
    Fenetres() : StudioFixture(test::shippedTexts()) {}
    Clavier clavier;
    VoiceMailViews vues{{boiteLogic, studioLogic, dialogues, accueils, configuration, messages}, f.texts, f.settings,
                        clavier};
};

TEST(StudioWindows, TheStudioDialogShowsTheProgressAndItsButtonsOnlyAfterAFailure)
{
    Fenetres t;
    t.session.ModeSessionBV = QStringLiteral("Message");
    t.studio(250);
    ASSERT_TRUE(t.vues.appelPoste.isVisible());
    EXPECT_EQ(t.vues.appelPoste.Info()->text(), QStringLiteral("La messagerie appelle votre poste : décrochez."));
    EXPECT_FALSE(t.vues.appelPoste.CdeOk()->isVisibleTo(&t.vues.appelPoste));
    t.studio(254);
    EXPECT_EQ(t.vues.appelPoste.Info()->text(), QStringLiteral("Votre poste ne répond pas."));
    EXPECT_TRUE(t.vues.appelPoste.CdeOk()->isVisibleTo(&t.vues.appelPoste));
    t.nouvelles();
    t.vues.appelPoste.CdeAnnuler()->click();
    EXPECT_FALSE(t.vues.appelPoste.isVisible());
    EXPECT_EQ(t.nouvelles(), QStringList{QStringLiteral("251:")});
}

TEST(StudioWindows, TheRecordAndSendDialogsSendTheirButtonsFrames)
{
    Fenetres t;
    t.session.Flag_SessionBV = 1;
    t.session.NumeroRappelBV = QStringLiteral("300");
    t.dialogues.openRecording(QStringLiteral("300"));
    ASSERT_TRUE(t.vues.enregistrement.isVisible());
    EXPECT_FALSE(t.vues.enregistrement.CdeStop()->isVisibleTo(&t.vues.enregistrement));
    t.vues.enregistrement.CdeOk()->click();
    EXPECT_TRUE(t.vues.enregistrement.CdeStop()->isVisibleTo(&t.vues.enregistrement));
    t.vues.enregistrement.CdeStop()->click();
    EXPECT_FALSE(t.vues.enregistrement.isVisible());
    ASSERT_TRUE(t.vues.envoi.isVisible());
    t.vues.envoi.cdePlay()->click();
    t.vues.envoi.CdeOk()->click();
    EXPECT_FALSE(t.vues.envoi.isVisible());
    EXPECT_EQ(t.nouvelles(), (QStringList{"260:300", "265:", "261:", "263:"}));
}

TEST(StudioWindows, TheSettingsBoxesRefuseWhatTheyCannotHoldAndTheCodeNeverShows)
{
    Fenetres t;
    t.configuration.request();
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("05044321") + QStringLiteral("3501T"));
    t.configuration.downloadFinished(true);
    ASSERT_TRUE(t.vues.confBV.isVisible());
    EXPECT_TRUE(t.vues.confBV.ChampB(2)->isChecked());
    EXPECT_FALSE(t.vues.confBV.champ(0)->text().contains(QStringLiteral("4321")));
    EXPECT_EQ(t.vues.confBV.champ(0)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(t.vues.confBV.CdeAppel()->isVisibleTo(&t.vues.confBV));
    QTest::keyClicks(t.vues.confBV.champ(4), QStringLiteral("21a0"));
    EXPECT_EQ(t.vues.confBV.champ(4)->text(), QStringLiteral("210"));

    // The code change: digits only, masked, emptied when it closes.
    t.vues.confBV.CdeCodeSecret()->click();
    ASSERT_TRUE(t.vues.motPasse.isVisible());
    QTest::keyClicks(t.vues.motPasse.Text1(), QStringLiteral("43x21"));
    EXPECT_EQ(t.vues.motPasse.Text1()->text(), QStringLiteral("4321"));
    QTest::keyClicks(t.vues.motPasse.Text2(), QStringLiteral("1234567"));
    EXPECT_EQ(t.vues.motPasse.Text2()->text(), QStringLiteral("12345")) << "at most five digits";
    QTest::keyClicks(t.vues.motPasse.Text3(), QStringLiteral("12345"));
    t.vues.motPasse.CdeOk()->click();
    EXPECT_FALSE(t.vues.motPasse.isVisible());
    EXPECT_TRUE(t.vues.motPasse.Text1()->text().isEmpty());
    EXPECT_EQ(t.tables.ConfigBV(5), QStringLiteral("12345"));

    // The call-out dialog puts the focus on the time that fails.
    t.vues.confBV.CdeAppel()->click();
    ASSERT_TRUE(t.vues.confAppel.isVisible());
    EXPECT_EQ(t.vues.confAppel.heure(1)->text(), QStringLiteral(":")) << "an empty time shows its colon";
    t.vues.confAppel.heure(1)->clear();
    QTest::keyClicks(t.vues.confAppel.heure(1), QStringLiteral("0a9:30"));
    EXPECT_EQ(t.vues.confAppel.heure(1)->text(), QStringLiteral("09:30"));
    t.vues.confAppel.CdeOk()->click();
    EXPECT_TRUE(t.vues.confAppel.isVisible()) << "the end of window 1 is empty";

    t.nouvelles();
    t.vues.confBV.CdeOk()->click();
    EXPECT_FALSE(t.vues.confBV.isVisible());
    const QStringList f = t.nouvelles();
    EXPECT_TRUE(f.contains(QStringLiteral("201:050512345")));
    EXPECT_TRUE(f.contains(QStringLiteral("201:3603210")));

    // The text generation has no call-out settings.
    Fenetres u;
    u.flags.setFlag_ProtocoleTexte(true);
    u.configuration.request();
    u.configuration.downloadFinished(false);
    EXPECT_FALSE(u.vues.confBV.CdeAppel()->isVisibleTo(&u.vues.confBV));
}

TEST(StudioWindows, TheNoticeCountsAndItsButtonsOpenTheMailboxOrSilenceIt)
{
    Fenetres t;
    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(1);
    ASSERT_TRUE(t.vues.avertir.isVisible());
    EXPECT_EQ(t.vues.avertir.LabMessage()->text(), QStringLiteral("Vous avez 1 nouveau message."));
    t.vues.avertir.CdeLireMessage()->click();
    EXPECT_FALSE(t.vues.avertir.isVisible());
    EXPECT_TRUE(t.vues.boite->isVisible());

    t.messages.setMessageActif(0);
    t.messages.setMessageActif(2);
    ASSERT_TRUE(t.vues.avertir.isVisible());
    t.vues.avertir.CheckAvertir()->setChecked(true);
    t.vues.avertir.CdeOk()->click();
    EXPECT_EQ(t.f.settings.LireParam(QStringLiteral("SOFTWARE\\Velmor\\VYL"), QStringLiteral("Avertir")),
              QStringLiteral("Non"));
}

TEST(StudioWindows, TheGreetingWindowShowsItsCommandsOnceTheSetAnswers)
{
    Fenetres t;
    t.session.Flag_SessionBV = 1;
    t.accueils.openWindow();
    ASSERT_TRUE(t.vues.accueil.isVisible());
    EXPECT_EQ(t.vues.accueil.LabAccueil(3)->text(), QStringLiteral("Absence"));
    EXPECT_TRUE(t.vues.accueil.LabAccueil(1)->isReadOnly());
    EXPECT_FALSE(t.vues.accueil.CdePlay()->isVisibleTo(&t.vues.accueil));
    t.accueils.showButtons();
    EXPECT_TRUE(t.vues.accueil.CdePlay()->isVisibleTo(&t.vues.accueil));
    t.vues.accueil.NumMessageAccueil(5)->setChecked(true);
    t.nouvelles();
    t.vues.accueil.CdePlay()->click();
    EXPECT_EQ(t.nouvelles(), (QStringList{"276:5", "270:"}));
    EXPECT_TRUE(t.vues.lecture.isVisible());
    EXPECT_FALSE(t.vues.accueil.isVisible()) << "hidden while it plays";
    t.vues.lecture.CdeStop()->click();
    EXPECT_TRUE(t.vues.accueil.isVisible());
    EXPECT_EQ(t.nouvelles(), QStringList{QStringLiteral("271:")});
}

// On a real X server: the studio dialog, the record and send dialogs, the greeting window,
// the settings dialogs and the notice.
TEST(VoiceMailScreen, TheStudioSettingsAndNoticeWindowsAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QString folder = test::screenshotFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    Fenetres t;
    const auto photo = [&](QWidget& w, const char* nom, int minimum) {
        w.move(40, 40);
        const QImage shot = test::shoot(w);
        ASSERT_FALSE(shot.isNull()) << nom;
        EXPECT_GT(test::colours(shot), minimum) << nom;
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/voicemail-%1.png").arg(QLatin1String(nom))));
    };
    t.session.ModeSessionBV = QStringLiteral("Message");
    t.studio(250);
    t.studio(253);
    photo(t.vues.appelPoste, "studio", 8);
    t.studioLogic.unload();

    t.session.Flag_SessionBV = 1;
    t.session.NumeroRappelBV = QStringLiteral("300");
    t.dialogues.openRecording(QStringLiteral("300"));
    photo(t.vues.enregistrement, "record", 8);
    t.dialogues.recordingStop();
    photo(t.vues.envoi, "send", 8);
    t.dialogues.sendSend();

    t.accueils.openWindow();
    t.accueils.showButtons();
    photo(t.vues.accueil, "greetings", 10);
    t.accueils.closeWindow();

    t.configuration.request();
    t.binary(201, QStringLiteral("0206Dupont") + QStringLiteral("01042001") + QStringLiteral("05044321")
                      + QStringLiteral("1101T") + QStringLiteral("3701T") + QStringLiteral("38040611")
                      + QStringLiteral("39040930") + QStringLiteral("40041200"));
    t.configuration.downloadFinished(true);
    photo(t.vues.confBV, "settings", 10);
    t.configuration.showCalls();
    photo(t.vues.confAppel, "callout", 10);
    t.configuration.openCode();
    photo(t.vues.motPasse, "code", 8);

    t.messages.load();
    t.messages.setScreenActif(true);
    t.messages.setMessageActif(3);
    photo(t.vues.avertir, "notice", 8);
}

} // namespace
