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

class Launcher final : public foundation::ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started << program;
        startedArguments = arguments;
        return succeeds;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url.toString();
        return succeeds;
    }
    QStringList started;
    QStringList startedArguments{QStringLiteral("not started")};
    QStringList opened;
    bool succeeds = true;
};

class Windows final : public foundation::DefaultDisplayWindows {
public:
    void statusBarToTopLeft() override { moved << QStringLiteral("status bar"); }
    void resetCommunicationWindow() override { moved << QStringLiteral("communications"); }
    void qualificationToScreenCentre() override { moved << QStringLiteral("qualification"); }
    void supervisionToTopLeft() override { moved << QStringLiteral("supervision"); }
    void directoryToTopLeft() override { moved << QStringLiteral("directory"); }
    QStringList moved;
};

struct Fixture {
    explicit Fixture(const QByteArray& gestion = "[CONNEXION]\r\n") : stack(gestion)
    {
        stack.folder.write(QStringLiteral("VYL.lg"), test::readAll(test::sourceDir() + "/data/ship/VYL.lg"));
        stack.folder.write(QStringLiteral("language.txt"),
                           test::readAll(test::sourceDir() + "/data/ship/language.txt"));
        stack.texts.loadAtStart();
    }
    QString param(const QString& section, const QString& key) const { return stack.settings.LireParam(section, key); }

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

TEST(AboutBox, SystemInformationFromTheToolsLocationNeedsTheFile)
{
    Fixture f;
    const QString folder = f.stack.folder.filePath(QStringLiteral("msinfo"));
    f.stack.registry.writeValue(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                                folder);
    if (f.about.sysInfoProgram().isEmpty()) {
        EXPECT_FALSE(f.about.StartSysInfo());
        EXPECT_EQ(f.questions.asked, QStringList{f.stack.texts.ReadString(100) + "/" + f.stack.texts.ReadString(430)});
    }
    f.stack.folder.write(QStringLiteral("msinfo/MSINFO32.EXE"), "#!/bin/sh\n");
    EXPECT_EQ(f.about.sysInfoProgram(), folder + "/MSINFO32.EXE");
}

TEST(AboutBox, AFailedStartShowsText430)
{
    Fixture f;
    f.stack.registry.writeValue(platform::RegistryRoot::LocalMachine,
                                QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                                QStringLiteral("/nowhere/msinfo"));
    f.launcher.succeeds = false;
    EXPECT_FALSE(f.about.StartSysInfo());
    EXPECT_EQ(f.questions.asked, QStringList{f.stack.texts.ReadString(100) + "/" + f.stack.texts.ReadString(430)});
}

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
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL", "AffCallLeft"), "0");
    EXPECT_EQ(f.param("VYL_WINCOM", "Size"), "0");
    EXPECT_EQ(f.param("VYL_QUALIF_IN", "Top"), "0");
    EXPECT_EQ(f.param("SUPERVISION_VYL", "Left_SupVyl"), "0");
    EXPECT_EQ(f.param("SOFTWARE\\Velmor\\VYL\\Repertoire", "Top"), "0");
    EXPECT_EQ(f.param("Config_Attente", "Init"), "Non");
    // A queue at top 0 keeps its left; one below is brought back; none above 2000 is reset.
    EXPECT_EQ(f.param("ACD_7", "left"), "300");
    EXPECT_EQ(f.param("ACD_12", "Top"), "0");
    EXPECT_EQ(f.param("ACD_12", "left"), "0");
    EXPECT_EQ(f.param("ACD_2000", "left"), "0");
    EXPECT_EQ(f.param("ACD_2001", "Top"), "250");
    EXPECT_EQ(f.param("ACD_2001", "left"), "900");
    EXPECT_EQ(f.windows.moved,
              (QStringList{"status bar", "communications", "qualification", "supervision", "directory"}));
}

TEST(AboutBox, TheCommunicationsWindowGoesToTheBottomRightAtItsDefaultSize)
{
    EXPECT_EQ(AboutBox::communicationWindowDefault(QSize(15360, 11520), QSize(5000, 2000)),
              QRect(9860, 9020, 6200, 1600));
}

TEST(FrmAbout, ButtonsAndLinkReachTheirActions)
{
    Fixture f;
    foundation::FrmAbout window(f.about, f.stack.texts);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(window.windowTitle(), f.stack.texts.ReadString(325));
    EXPECT_EQ(window.lblVersion().text(), f.about.versionText());
    EXPECT_EQ(window.cmdSysInfo().text(), f.stack.texts.ReadString(333));
    window.show();
    QTest::mouseClick(&window.Label3(), Qt::LeftButton);
    EXPECT_EQ(f.launcher.opened, QStringList{AboutBox::webAddress().toString()});
    QTest::mouseClick(&window.CdeAff(), Qt::LeftButton);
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

namespace {

// The window's area on the screen, grabbed and saved as build/screenshots/<name>.png.
QImage grabAndSave(QWidget& window, const char* name)
{
    if (!test::runEventsUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 5000))
        return {};
    test::runEventsUntil([] { return false; }, 300);
    QScreen* screen = window.screen();
    const qreal ratio = screen->devicePixelRatio();
    const QRect g = window.geometry().translated(-screen->geometry().topLeft());
    const QRect area =
        QRect(g.topLeft() * ratio, g.size() * ratio).intersected(QRect(QPoint(0, 0), screen->size() * ratio));
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(area);
    const QString bin = qEnvironmentVariable("DALVORA_BIN_DIR");
    const QString folder = QDir::cleanPath((bin.isEmpty() ? QDir::currentPath() : bin) + QStringLiteral("/../screenshots"));
    QDir().mkpath(folder);
    const QString file = folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
    EXPECT_TRUE(shot.save(file));
    std::printf("screenshot %s: %dx%d\n", qPrintable(file), shot.width(), shot.height());
    return shot;
}

} // namespace

// On a real X server: the about box and the station set-up, saved as PNG.
TEST(IdentificationScreen, TheAboutBoxAndTheStationSetUpAreDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    Fixture f;
    foundation::FrmAbout about(f.about, f.stack.texts);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.move(40, 40);
    about.show();
    const QImage aboutShot = grabAndSave(about, "about");
    ASSERT_FALSE(aboutShot.isNull());
    EXPECT_GT(qGray(aboutShot.pixel(2, 2)), qGray(aboutShot.pixel(2, aboutShot.height() - 3)));
    about.close();

    foundation::FrmInstallation form(f.stack.settings, f.stack.texts, f.questions);
    form.fields = {QStringLiteral("303"), QString(), QStringLiteral("dupont"), QStringLiteral("Jean"),
                   QStringLiteral("cti.example")};
    foundation::FrmInstallationWindow setUp(f.stack.texts);
    QImage setUpShot;
    QTimer::singleShot(0, [&] {
        setUpShot = grabAndSave(*setUp.shown(), "station-setup");
        setUp.shown()->reject();
    });
    setUp.showModal(form);
    EXPECT_FALSE(setUpShot.isNull());
    EXPECT_FALSE(form.validated());
}
