// The about box in the running program: its default display brings the status bar, stored
// far off, and the open directory back to the screen's top-left corner and resets the stored
// position.
#include "loggedinprogram.h"

#include "agent/statusbar.h"
#include "app/wiring/aboutwiring.h"
#include "app/wiring/cardswiring.h"
#include "foundation/windows/frmabout.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/historywindows.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dalvora;

TEST(ProgramAboutBox, DefaultDisplayBringsTheStatusBarBackToTheTopLeftCorner)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "[SOFTWARE\\Velmor\\VYL\\Log]\r\nLeft=4000\r\nTop=3000\r\n");
        ASSERT_TRUE(s.logIn());
        p.gui([&] {
            p.windows().statusBar.layout().moveTo(4000, 3000);
            p.windows().historyWindows.openDirectory();
            p.windows().historyWindows.busDirectory()->move(300, 200);
            p.windows().about.open();
        });
        ASSERT_TRUE(p.read<bool>([&] { return p.windows().about.window() != nullptr; }));
        p.post([&] { QTest::mouseClick(&p.windows().about.window()->CdeAff(), Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] {
            const agent::StatusBarLayout& l = p.windows().statusBar.layout();
            return l.left() == 0 && l.top() == 0;
        }));
        EXPECT_EQ(p.read<QPoint>([&] { return p.windows().historyWindows.busDirectory()->pos(); }), QPoint(0, 0));
        const QByteArray agent = harness.folder().read(QStringLiteral("file/101.txt"));
        EXPECT_TRUE(agent.contains("[SOFTWARE\\Velmor\\VYL\\Log]\r\nLeft=0\r\nTop=0")) << agent.constData();
        EXPECT_TRUE(agent.contains("[Config_Attente]\r\nInit=Non")) << agent.constData();
    });
}

// The open ACD qualification picker goes to the centre of the screen, and its stored place
// is reset so that its next load centres it too.
TEST(ProgramAboutBox, DefaultDisplayCentresTheQualificationPicker)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "[VYL_QUALIF]\r\nLeft=300\r\nTop=450\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(500);
        s.server.sendFrame(532, "7|11|Vente|");
        s.server.sendFrame(514, "7|");
        const features::QualificationPicker& picker = p.windows().callCards.pickers.acd();
        ASSERT_TRUE(p.waitFor([&] { return picker.isVisible() && picker.frameRect().topLeft() == QPoint(300, 450); }));
        p.gui([&] { p.windows().about.open(); });
        ASSERT_TRUE(p.read<bool>([&] { return p.windows().about.window() != nullptr; }));
        p.post([&] { QTest::mouseClick(&p.windows().about.window()->CdeAff(), Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] {
            const QSize e = picker.screenSize();
            return !e.isEmpty() && picker.frameRect().topLeft() == QPoint(e.width() / 2, e.height() / 2);
        }));
        const QByteArray agent = harness.folder().read(QStringLiteral("file/101.txt"));
        EXPECT_TRUE(agent.contains("[VYL_QUALIF]\r\nLeft=0\r\nTop=0")) << agent.constData();
    });
}
