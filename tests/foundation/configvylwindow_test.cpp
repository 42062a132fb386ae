// The configuration dialog's window: the agent's edits reach the dialog's controls, a failed
// check keeps the tab, the port box takes four digits only; and under Xvfb each tab is drawn.
#include "foundation/windows/configvylwindow.h"
#include "tests/foundation/configfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/seenpointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace dalvora;
using foundation::ConfigVylWindow;
using test::ConfigFixture;

namespace {

// Finds a widget by object name and type. A wrong name or type records a failure with that name
// and returns null; a fatal assertion cannot be used because the function returns a value. The
// window keeps ownership of the result.
template <typename W>
W* child(ConfigVylWindow& w, const char* name)
{
    W* found = w.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(ConfigWindow, EditsReachTheDialogAndAFailedCheckKeepsTheTab)
{
    ConfigFixture f;
    foundation::ConfigVYL& d = f.open();
    // Built after the fixture and the dialog it works on, so it is destroyed before them at the
    // end of the test.
    ConfigVylWindow w(d, f.stack.texts);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 2);
    w.TabConfig()->setCurrentIndex(0);
    EXPECT_EQ(d.controls.tab, 0);

    auto* port = child<QLineEdit>(w, "NumSocket");
    port->setFocus();
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    // The keys hold five digits, 7 0 0 0 0, among three letters. The letters are refused one by
    // one and the fifth digit finds the box full, which leaves 7000.
    QTest::keyClicks(port, QStringLiteral("7a0b0c00"));
    EXPECT_EQ(d.controls.NumSocket, "7000") << "four digits, no letters";
    auto* server = child<QLineEdit>(w, "NameServeur");
    server->selectAll();
    QTest::keyClick(server, Qt::Key_Backspace);
    EXPECT_EQ(d.controls.NameServeur, "");

    // Only 401 is expected: the server is empty but port 7000 passes. The tab widget has to be set
    // back to 0 after the dialog refuses the move.
    w.TabConfig()->setCurrentIndex(3);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 0);
    EXPECT_EQ(f.questions.asked, QStringList(f.error(401)));

    // The other direction is tested here: the dialog changes its controls and the line edits must
    // follow.
    QTest::mouseClick(child<QPushButton>(w, "CdeDéfautSocket"), Qt::LeftButton);
    EXPECT_EQ(server->text(), "CTI");
    EXPECT_EQ(port->text(), "4242");
    w.TabConfig()->setCurrentIndex(1);
    EXPECT_EQ(w.TabConfig()->currentIndex(), 1);

    // Unticking the identification greys the name and code boxes.
    auto* identification = child<QCheckBox>(w, "CheckIdentification");
    auto* name = child<QLineEdit>(w, "NameBoite");
    // The click below toggles the box, so it proves an unticking only if the box starts ticked.
    ASSERT_TRUE(identification->isChecked());
    EXPECT_TRUE(name->isEnabled());
    QTest::mouseClick(identification, Qt::LeftButton);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_FALSE(d.controls.CheckIdentification.ticked);
}

TEST(ConfigWindow, TheTemplateEditorOpensFromTheDetailsButtonOfATemplateKind)
{
    ConfigFixture f;
    foundation::ConfigVYL& d = f.open();
    ConfigVylWindow w(d, f.stack.texts);
    // isVisible() is true only when the parents are shown too, so the window is shown and tab 3
    // selected before the button's visibility means anything.
    w.show();
    w.TabConfig()->setCurrentIndex(3);
    auto* details = child<QPushButton>(w, "CdeDétails");
    EXPECT_FALSE(details->isVisible());
    // The kind is chosen on the dialog and not through the list widget, so the button appears only
    // if the window follows the dialog's own changes.
    d.ListeInterfaceInfo_Click(6);
    ASSERT_TRUE(details->isVisible());
    QTest::mouseClick(details, Qt::LeftButton);
    auto* text = child<QLineEdit>(w, "TxtdetailUrl");
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), f.text(719));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("crm-card %1"));
    // This button stores the template at once, with no OK. No agent is logged in, so it goes to
    // the station file, and %1 is kept as typed.
    QTest::mouseClick(child<QPushButton>(w, "CdeValiderUrl"), Qt::LeftButton);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(f.stack.folder.read(QStringLiteral("file/gestion.txt")).contains("APPLI_CMDE=crm-card %1\r\n"));
}

// The link goes while the sound button's file dialog is open: the configuration unloads, and its
// file dialog with it, before the agent picks a file, which is then neither taken nor played.
TEST(ConfigWindow, TheSoundFileDialogGoesWithTheDialogThatUnloads)
{
    ConfigFixture f;
    foundation::WavFileDialog files;
    // The real file dialog replaces the fixture's chooser, because the test is about a modal
    // window that is open while the configuration goes away.
    foundation::ConfigVYL& d = f.open(&files);
    const QString before = d.controls.FileWav;
    ConfigVylWindow w(d, f.stack.texts);
    w.show();
    const QString wav = f.stack.folder.filePath(QStringLiteral("sonnerie.wav"));
    f.stack.folder.write(QStringLiteral("sonnerie.wav"), "RIFF");
    bool stillOpen = false;
    // Once the file dialog is open, the unload; then the agent's choice, if the dialog is still there.
    QTimer poll;
    // The click on the sound button does not return while the file dialog is open, so the steps
    // that happen meanwhile have to run from a timer inside the dialog's event loop.
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        w.unload();
        // The look at what is left waits for the next turn of the event loop, giving the file
        // dialog time to close. With w as context, the call is dropped if the window has been
        // destroyed.
        QTimer::singleShot(0, &w, [&] {
            if (auto* left = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                stillOpen = true;
                left->selectFile(wav);
                // accept() is protected in QFileDialog, so it is reached through QDialog. If the
                // dialog is still open afterwards it is rejected, so that the click below can
                // return and the test ends with a failure instead of hanging.
                static_cast<QDialog*>(left)->accept();
                if (QApplication::activeModalWidget() == left)
                    static_cast<QDialog*>(left)->reject();
            }
        });
    });
    // Started before the click, since nothing after the click runs until the file dialog has
    // closed.
    poll.start(10);
    // The ring sound ticked, then its file button.
    child<QCheckBox>(w, "CheckSon")->click();
    ASSERT_TRUE(child<QPushButton>(w, "CdeFileSon")->isEnabled());
    child<QPushButton>(w, "CdeFileSon")->click();
    EXPECT_FALSE(stillOpen) << "the file dialog outlived the configuration";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.controls.FileWav, before);
    EXPECT_TRUE(f.sound.played.isEmpty()) << qPrintable(f.sound.played.join(u' '));
}

TEST(ConfigScreen, EachTabIsDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    ConfigFixture f;
    // Opens the queue tab. Without it the loop could not select tab 5 and its assertion on the
    // current index would stop the test.
    f.peers.attenteAcd = true;
    f.peers.initConnexion = true;
    f.logIn("[CONNEXION]\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\n[TELEPHONE]\r\nTel=201\r\n"
            "[SOFTWARE\\Velmor\\VYL]\r\nAffAppel=Oui\r\nSonAppelEntrant=Oui\r\nFileSonAppelEntrant=/sons/ring.wav\r\n"
            "AppliInformatique=5\r\nFicheOutlook=Oui\r\n");
    foundation::ConfigVYL& d = f.open();
    // Opens the template editor before the window is built, so that tab 3 is drawn with the
    // CdeValiderUrl and CdeAnnulerUrl buttons listed below.
    d.CdeDetails_Click();
    ConfigVylWindow w(d, f.stack.texts);
    const char* names[] = {"serveur", "identite", "affichage", "fiche", "avertissements", "files"};
    // The controls of each tab with their dictionary texts; 0 marks a fixed caption.
    struct Caption {
        const char* name;
        int text;
        const char* fixed = nullptr;
    };
    const std::vector<Caption> tabs[foundation::ConfigVYL::kTabs] = {
        {{"LabNameServeur", 1076}, {"AideNameServeur", 1077}, {"LabNumSocket", 1078}, {"AideNumSocket", 1079},
         {"CheckSynchroTime", 1069}, {"CdeDéfautSocket", 1080}},
        {{"LabNumTelephone", 1081}, {"LabCheck", 1082}, {"LabNameBoite", 1083}, {"LabMotPasse", 1084},
         {"LabConfirmeMotPasse", 1085}, {"LabAide1", 247}, {"LabConnectPause", 688}},
        {{"chekFileAttente", 1206}, {"CheckAffSdaAppelé", 1207}, {"CheckAffInfoSon", 1208}, {"CheckAffSon", 1209},
         {"CheckAffCom", 1210}, {"CheckJournalAppelant", 687}, {"FrameFileSon", 1212}, {"CheckSon", 1213},
         {"LabfileWav", 1214}},
        {{"CdeDétails", 723}, {"FrameMonteFiche", 1063}, {"CheckFicheOutlookRING", 1064}, {"CheckFicheOutlookIN", 1065},
         {"CheckFicheOutlookOUT", 1066}, {"CheckFicheOutlookOUTAppelInterne", 1067}, {"CheckCodeClientForFiche", 720},
         {"CdeValiderUrl", 721}, {"CdeAnnulerUrl", 722}},
        {{"CheckAvertirMV", 1061}, {"CheckAvertirJournalAppellant", 1062}, {"CheckMasqueNumTel", 302},
         {"Label1", 0, "Emplacement des fenêtres par défaut"}, {"Cde_Appliquer", 0, "Appliquer"}},
        {{"CheckAff_NbAttente", 7820}, {"Check_aff_ACDAtt", 7821}, {"FrameAttente", 7827}, {"Opt_Att_SelectACD", 7822},
         {"Opt_Att_AllACD", 7823}, {"opt_Att_FiltreACD", 7824}, {"CdeFiltre", 7825}}};
    // In tab order, which is not number order: tab 0 takes text 1072 and tab 1 takes 1071.
    const int tabCaptions[] = {1072, 1071, 1073, 1074, 1075, 7826};
    const foundation::Texts& texts = f.stack.texts;
    for (int tab = 0; tab < foundation::ConfigVYL::kTabs; ++tab) {
        w.TabConfig()->setCurrentIndex(tab);
        ASSERT_EQ(w.TabConfig()->currentIndex(), tab);
        const QImage shot =
            test::takeScreenshot(&w, QStringLiteral("ConfigVYL-%1-%2").arg(tab).arg(QLatin1String(names[tab])));
        ASSERT_FALSE(shot.isNull()) << tab;
        for (const Caption& c : tabs[tab]) {
            const QString text = c.fixed ? QString::fromUtf8(c.fixed) : texts.ReadString(c.text);
            if (QWidget* control = test::named(w, c.name)) {
                EXPECT_TRUE(test::showsText(shot, control, text)) << "tab " << tab;
            }
        }
        for (const auto& [name, text] : {std::pair{"CdeOk", 10}, std::pair{"CdeAnnuler", 13}, std::pair{"CdePropos", 1068}}) {
            if (QWidget* control = test::named(w, name)) {
                EXPECT_TRUE(test::showsText(shot, control, texts.ReadString(text))) << "tab " << tab;
            }
        }
        QTabBar* bar = w.TabConfig()->tabBar();
        for (int t = 0; t < foundation::ConfigVYL::kTabs; ++t) {
            EXPECT_EQ(w.TabConfig()->tabText(t), texts.ReadString(tabCaptions[t]));
            // tabRect() is in the tab bar's coordinates while the screenshot covers the whole
            // window, so the corner is mapped to w before the caption's colour is looked for.
            const QRect r = bar->tabRect(t);
            EXPECT_TRUE(test::inkIn(shot, QRect(bar->mapTo(&w, r.topLeft()), r.size()),
                                    bar->palette().color(QPalette::WindowText).rgb()))
                << "caption of tab " << t;
        }
        if (tab == 1) {
            // Identification on: the name and code boxes are open on white, the confirmation waits in light grey.
            for (const auto& [name, open] : {std::pair{"NameBoite", true}, std::pair{"MotPasse", true},
                                             std::pair{"ConfirmeMotPasse", false}}) {
                QWidget* box = test::named(w, name);
                if (!box) {
                    continue;
                }
                EXPECT_EQ(box->isEnabled(), open) << name;
                const QRect r = test::placeIn(box);
                // The colour is taken a third of the width right of the centre, away from text
                // that starts at the left: in a box 120 wide, about 100 from its left edge.
                EXPECT_EQ(test::colourAt(shot, r.center() + QPoint(r.width() / 3, 0)),
                          open ? qRgb(255, 255, 255) : qRgb(192, 192, 192))
                    << name;
            }
            QWidget* confirmLabel = test::named(w, "LabConfirmeMotPasse");
            ASSERT_NE(confirmLabel, nullptr);
            EXPECT_FALSE(confirmLabel->isEnabled());
        }
    }
    // The loop left tabs 0 and 1 through their checks, so an empty list shows that the stored
    // server, port and identity all passed.
    EXPECT_TRUE(f.questions.asked.isEmpty());
}

// A station as the first-run set-up leaves it, with no port stored: the port box shows the one
// the link connects on, and the agent's OK is taken and stores it.
TEST(ConfigScreen, AFreshStationShowsTheLinksPortAndTakesTheOk)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    ConfigFixture f("[CONNEXION]\r\nNAMESERVEUR=cti1\r\nNAMEBV=101\r\nIDENTIFICATION=Oui\r\nConfig=Oui\r\n"
                    "InitConfig=1\r\n[TELEPHONE]\r\nTel=201\r\n");
    foundation::ConfigVYL& d = f.open();
    ConfigVylWindow w(d, f.stack.texts);
    // The window must be on the screen before the pointer is used, as the clicks are aimed at
    // global positions.
    ASSERT_FALSE(test::shootWindow(w).isNull());
    test::SeenPointer pointer;
    QTabBar* bar = w.TabConfig()->tabBar();
    ASSERT_TRUE(pointer.click(bar->mapToGlobal(bar->tabRect(0).center())));
    // The click travels through the X server and arrives later, so the test waits for its effect,
    // here and after OK, instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.TabConfig()->currentIndex() == 0; }, 5000));
    const QImage shot = test::takeScreenshot(&w, QStringLiteral("ConfigVYL-fresh-station"));
    auto* port = child<QLineEdit>(w, "NumSocket");
    EXPECT_TRUE(test::showsText(shot, port, QStringLiteral("4242")));

    auto* ok = child<QPushButton>(w, "CdeOk");
    ASSERT_TRUE(pointer.click(ok->mapToGlobal(ok->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.station(QStringLiteral("CONNEXION"), QStringLiteral("NUMSOCKET")) == "4242"; },
                                5000));
    // No message means that the port shown by default passed the check that refuses an empty port
    // with 402.
    EXPECT_TRUE(f.questions.asked.isEmpty()) << qPrintable(f.questions.asked.join(u'\n'));
}

} // namespace
