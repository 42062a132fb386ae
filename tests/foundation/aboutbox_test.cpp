// The about box: its version text, the system-information program started through an
// argument list or text 430, and the default display of every saved window position.
#include "foundation/aboutbox.h"
#include "foundation/customersheet.h"
#include "foundation/installation.h"
#include "foundation/windows/frmabout.h"
#include "foundation/windows/frminstallationwindow.h"
#include "foundation/windows/windowhelpers.h"
#include "tests/support/eventwait.h"
#include "tests/support/foundationstack.h"
#include "tests/support/screenshot.h"
#include "tests/support/scriptedquestions.h"
#include "tests/support/testpaths.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;
using foundation::AboutBox;

namespace {

// Starts nothing and notes what it was asked. One flag, succeeds, decides the answer for programs
// and web addresses alike.
class Launcher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started << program;
        // Replaced at each start, whereas the started programs add up.
        startedArguments = arguments;
        return succeeds;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url.toString();
        return succeeds;
    }
    QStringList started;
    // The starting entry tells a start without arguments, which empties the list, from no start at
    // all.
    QStringList startedArguments{QStringLiteral("not started")};
    QStringList opened;
    bool succeeds = true;
};

// Each move adds its window's name to one list, so a test can check the order as well as the
// number of moves.
class Windows final : public foundation::DefaultDisplayWindows {
public:
    void statusBarToTopLeft() override { moved << QStringLiteral("status bar"); }
    void resetCommunicationWindow() override { moved << QStringLiteral("communications"); }
    void qualificationToScreenCentre() override { moved << QStringLiteral("qualification"); }
    void supervisionToTopLeft() override { moved << QStringLiteral("supervision"); }
    void directoryToTopLeft() override { moved << QStringLiteral("directory"); }
    QStringList moved;
};

// A program folder with the shipped dictionary, and an about box whose questions, launcher and
// windows are fakes. The gestion text is the starting content of the settings.
struct Fixture {
    explicit Fixture(const QByteArray& gestion = "[CONNEXION]\r\n") : stack(gestion)
    {
        stack.folder.write(QStringLiteral("VYL.lg"), test::readAll(test::sourceDir() + "/data/ship/VYL.lg"));
        stack.folder.write(QStringLiteral("language.txt"),
                           test::readAll(test::sourceDir() + "/data/ship/language.txt"));
        // Comes after the two writes because the texts are read from those files.
        stack.texts.loadAtStart();
    }
    QString param(const QString& section, const QString& key) const { return stack.settings.LireParam(section, key); }

    // Members are built in the order they are declared. The about box comes last since it is given
    // all the others.
    test::FoundationStack stack;
    test::ScriptedQuestions questions{u'/'};
    Launcher launcher;
    Windows windows;
    AboutBox about{{stack.settings, stack.logs, stack.texts, questions, launcher, windows}};
};

} // namespace

TEST(AboutBox, ShowsTheVersionNineteenSix)
{
    Fixture f;
    EXPECT_EQ(f.about.versionText(), f.stack.texts.ReadString(326) + " 19.6");
}

// The registered value has a blank and a semicolon in it. It must arrive as one program name with
// an empty argument list, not split at the blank or read as a command line.
TEST(AboutBox, SystemInformationStartsTheRegisteredProgramAloneThroughAnArgumentList)
{
    Fixture f;
    f.stack.registry.writeValue(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                                QStringLiteral("/opt/sys info/bin/report; rm -rf x"));
    EXPECT_TRUE(f.about.StartSysInfo());
    EXPECT_EQ(f.launcher.started, QStringList{"/opt/sys info/bin/report; rm -rf x"});
    EXPECT_TRUE(f.launcher.startedArguments.isEmpty());
    EXPECT_TRUE(f.questions.asked.isEmpty());
}

// This registry value names a folder, and the box adds MSINFO32.EXE to it. The program counts as
// found once that file exists.
TEST(AboutBox, SystemInformationFromTheToolsLocationNeedsTheFile)
{
    Fixture f;
    const QString folder = f.stack.folder.filePath(QStringLiteral("msinfo"));
    f.stack.registry.writeValue(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                                folder);
    // Without the file the lookup may still end in another program, so the refusal is checked just
    // when it finds none.
    if (f.about.sysInfoProgram().isEmpty()) {
        EXPECT_FALSE(f.about.StartSysInfo());
        // The scripted questions record a message as title, slash, text: here text 100 and then
        // text 430.
        EXPECT_EQ(f.questions.asked, QStringList{f.stack.texts.ReadString(100) + "/" + f.stack.texts.ReadString(430)});
    }
    // The same box is asked again after the file appears, so the first lookup must not be
    // remembered.
    f.stack.folder.write(QStringLiteral("msinfo/MSINFO32.EXE"), "#!/bin/sh\n");
    EXPECT_EQ(f.about.sysInfoProgram(), folder + "/MSINFO32.EXE");
}

TEST(AboutBox, AFailedStartShowsText430)
{
    Fixture f;
    f.stack.registry.writeValue(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                                QStringLiteral("/nowhere/msinfo"));
    // The program is registered, so the lookup succeeds and the failure comes from the start
    // itself.
    f.launcher.succeeds = false;
    EXPECT_FALSE(f.about.StartSysInfo());
    EXPECT_EQ(f.questions.asked, QStringList{f.stack.texts.ReadString(100) + "/" + f.stack.texts.ReadString(430)});
}

// The starting text puts queues on both sides of each condition: 7 and 12 differ in whether Top is
// 0, while 2000 and 2001 stand on either side of the last queue number that is reset.
TEST(AboutBox, DefaultDisplayResetsEveryStoredPositionAndMovesTheOpenWindows)
{
    Fixture f("[SOFTWARE\\Velmor\\VYL\\Log]\r\nLeft=4000\r\nTop=3000\r\n"
              "[ACD_7]\r\nTop=0\r\nleft=300\r\n"
              "[ACD_12]\r\nTop=250\r\nleft=900\r\n"
              "[ACD_2000]\r\nTop=10\r\nleft=10\r\n"
              "[ACD_2001]\r\nTop=250\r\nleft=900\r\n"
              "[Config_Attente]\r\nInit=Oui\r\n");
    f.about.CdeAff_Click();
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL\\Log", "Left"), "0");
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL\\Log", "Top"), "0");
    // From here to the Repertoire line the keys are not in the starting text, so the reset has to
    // leave 0 for places that were not stored before.
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL", "AffCallLeft"), "0");
    EXPECT_EQ(f.param("VYL_WINCOM", "Size"), "0");
    EXPECT_EQ(f.param("VYL_QUALIF_IN", "Top"), "0");
    EXPECT_EQ(f.param("SUPERVISION_VYL", "Left_SupVyl"), "0");
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL\\Repertoire", "Top"), "0");
    // This one is a flag, not a place: it goes from Oui to Non.
    EXPECT_EQ(f.param("Config_Attente", "Init"), "Non");
    // A queue at top 0 keeps its left; one below is brought back; none above 2000 is reset.
    EXPECT_EQ(f.param("ACD_7", "left"), "300");
    EXPECT_EQ(f.param("ACD_12", "Top"), "0");
    EXPECT_EQ(f.param("ACD_12", "left"), "0");
    EXPECT_EQ(f.param("ACD_2000", "left"), "0");
    EXPECT_EQ(f.param("ACD_2001", "Top"), "250");
    EXPECT_EQ(f.param("ACD_2001", "left"), "900");
    // The list is compared in order, so the sequence of the five moves is checked too.
    EXPECT_EQ(f.windows.moved,
              (QStringList{"status bar", "communications", "qualification", "supervision", "directory"}));
}

// The place comes from the window's current size and a margin of 500: 15360 - 5000 - 500 = 9860
// and 11520 - 2000 - 500 = 9020. The default size, 6200 by 1600, replaces the current one but
// plays no part in the place.
TEST(AboutBox, TheCommunicationsWindowGoesToTheBottomRightAtItsDefaultSize)
{
    EXPECT_EQ(AboutBox::communicationWindowDefault(QSize(15360, 11520), QSize(5000, 2000)),
              QRect(9860, 9020, 6200, 1600));
}

TEST(FrmAbout, ButtonsAndLinkReachTheirActions)
{
    Fixture f;
    foundation::FrmAbout window(f.about, f.stack.texts);
    // The window lives on the stack. With this attribute on, the click on OK would close it and
    // make Qt delete an object that was not allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(window.windowTitle(), f.stack.texts.ReadString(325));
    EXPECT_EQ(window.lblVersion().text(), f.about.versionText());
    EXPECT_EQ(window.cmdSysInfo().text(), f.stack.texts.ReadString(333));
    window.show();
    QTest::mouseClick(&window.Label3(), Qt::LeftButton);
    EXPECT_EQ(f.launcher.opened, QStringList{AboutBox::webAddress().toString()});
    QTest::mouseClick(&window.CdeAff(), Qt::LeftButton);
    // The button runs the whole default display, which moves five windows.
    EXPECT_EQ(f.windows.moved.size(), 5);
    QTest::mouseClick(&window.cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(GreyBands, TheAboutBoxBandsDarkenBySomeTwentyLevels)
{
    const std::vector<foundation::GreyBand> bands = foundation::greyBands(QSize(6000, 5120), 240, 0.08, 256);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front().rect.height(), 20);
    EXPECT_EQ(bands.front().level, 240);
    EXPECT_NEAR(bands.front().level - bands.back().level, 20, 1);
}

// On a real X server: the about box and the station set-up, saved as PNG.
TEST(IdentificationScreen, TheAboutBoxAndTheStationSetUpAreDrawn)
{
    // The skip leaves the test at once, so nothing below runs on another platform.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    Fixture f;
    foundation::FrmAbout about(f.about, f.stack.texts);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage aboutShot = test::takeScreenshot(&about, QStringLiteral("about"));
    ASSERT_FALSE(aboutShot.isNull());
    // A pixel near the top must be lighter than one near the bottom, as the bands darken
    // downwards.
    EXPECT_GT(qGray(aboutShot.pixel(2, 2)), qGray(aboutShot.pixel(2, aboutShot.height() - 3)));
    EXPECT_EQ(test::colourAt(aboutShot, {2, 2}), qRgb(240, 240, 240)) << "the bands start at level 240";
    const foundation::Texts& texts = f.stack.texts;
    for (const int text : {327, 329, 330, 331, 332, 333, 750}) {
        // A text that no control shows is passed over without a failure; the same holds for the
        // version and the link below.
        if (QWidget* control = test::readingText(about, texts.ReadString(text))) {
            EXPECT_TRUE(test::showsText(aboutShot, control, texts.ReadString(text))) << text;
        }
    }
    const QString version = texts.ReadString(326) + QStringLiteral(" 19.6");
    if (QWidget* control = test::readingText(about, version)) {
        EXPECT_TRUE(test::showsText(aboutShot, control, version));
    }
    if (QWidget* link = test::readingText(about, foundation::AboutBox::webAddress().toString())) {
        EXPECT_TRUE(test::showsText(aboutShot, link));
        EXPECT_TRUE(test::inkIn(aboutShot, test::placeIn(link), qRgb(0, 0, 255))) << "the web address in blue";
    }
    about.close();

    foundation::FrmInstallation form(f.stack.settings, f.stack.texts, f.questions);
    form.fields = {QStringLiteral("303"), QString(), QStringLiteral("dupont"), QStringLiteral("Jean"),
                   QStringLiteral("cti.example")};
    foundation::FrmInstallationWindow setUp(f.stack.texts);
    QImage setUpShot;
    // Queued before showModal, which keeps control until the dialog closes. The block then runs
    // inside the dialog's own event loop, the time at which shown() has a dialog to give.
    QTimer::singleShot(0, [&] {
        QDialog& d = *setUp.shown();
        setUpShot = test::takeScreenshot(&d, QStringLiteral("station-setup"), {-1, 0});
        // The fields top to bottom, each with its label in front, then the two buttons.
        const char* const fields[] = {"NumAbonneTxt", "NumPoste", "PrenomTxt", "NomTxt", "IPServeur"};
        // Paired with the field names by index. PrenomTxt comes before NomTxt, so 344 stands
        // before 343.
        const int labels[] = {341, 342, 344, 343, 1076};
        // Starts below zero so that a first field at y 0 still passes.
        int above = -1;
        for (int i = 0; i < 5; ++i) {
            QWidget* field = test::named(d, fields[i]);
            QWidget* label = test::readingText(d, texts.ReadString(labels[i]));
            if (!field || !label)
                continue;
            EXPECT_GT(field->y(), above) << fields[i];
            above = field->y();
            EXPECT_TRUE(test::showsText(setUpShot, label, texts.ReadString(labels[i])));
            EXPECT_LT(label->x(), field->x()) << fields[i];
            // The label and its field may differ by 4 pixels at their middles, since their heights
            // need not match.
            EXPECT_NEAR(label->geometry().center().y(), field->geometry().center().y(), 4) << fields[i];
        }
        EXPECT_TRUE(test::showsText(setUpShot, test::named(d, "NumAbonneTxt"), QStringLiteral("303")));
        EXPECT_TRUE(test::showsText(setUpShot, test::named(d, "IPServeur"), QStringLiteral("cti.example")));
        for (const int button : {10, 13}) {
            if (QWidget* b = test::readingText(d, texts.ReadString(button))) {
                EXPECT_TRUE(test::showsText(setUpShot, b, texts.ReadString(button)));
                // The variable above still holds the y of the last field found, so both buttons
                // must lie lower than that.
                EXPECT_GT(b->y(), above) << button;
            }
        }
        // Ends the modal loop; without it showModal would not return and the test would hang.
        d.reject();
    });
    setUp.showModal(form);
    // The picture is taken inside the queued block, so a null image also shows that the block did
    // not run.
    EXPECT_FALSE(setUpShot.isNull());
    EXPECT_FALSE(form.validated());
}
