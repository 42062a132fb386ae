// The dial pad in the running program: made at start over the station's settings, it is
// loaded again once the log-in has put the agent's own settings in force, so that it shows
// the agent's fold and speed dials.
#include "loggedinprogram.h"

#include "calls/dialpadpanel.h"
#include "calls/windows/formclavier.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The agent's pad: open on both panels, and its first speed dial.
constexpr const char* kAgentPad = "Clavier=ON\r\nClavier2=ON\r\n"
                                  "[SOFTWARE\\Velmor\\VYL\\NumDirect]\r\n"
                                  "1Comments=Accueil standard\r\n1NumtelAbr=3000\r\n";

TEST(ProgramDialPad, TheConnectionLoadsThePadAgainWithTheAgentsFoldAndSpeedDials)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, kAgentPad);
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(s.server.waitForConnection(15000) && s.server.expect(test::loginBurst(), 15000))
            << qPrintable(s.server.lastError());
        // Opened before the log-in, the pad shows the station's: folded, no speed dial.
        calls::FormClavier& pad = p.windows().formClavier;
        p.gui([&] { pad.showForDialling(); });
        EXPECT_TRUE(p.read<bool>([&] {
            return pad.isVisible() && pad.LabAbrege(1)->text().isEmpty()
                   && pad.toolButton(QStringLiteral("ImgDown"))->isVisible() && !pad.CdeAppelAbrege(11)->isVisible();
        }));
        p.gui([&] { pad.move(pad.pos() - QPoint(200, 200)); });

        s.server.sendFrame(3, test::kAcceptance);
        ASSERT_TRUE(s.server.expect(test::acceptanceAnswer(), 5000) && s.server.expect(test::sessionSetUp(), 5000))
            << qPrintable(s.server.lastError());
        // The connection unloads the pad and loads it again: hidden, back in its corner.
        EXPECT_TRUE(p.waitFor([&] { return !pad.isVisible(); })) << "the pad was not unloaded";
        const QPoint corner = p.read<QPoint>([&] {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            const int margin = platform::twipsToPixels(calls::DialPadPanel::kCornerMargin, platform::kDpiReference);
            return QPoint(screen.right() + 1 - (pad.width() + margin), screen.bottom() + 1 - (pad.height() + margin));
        });
        EXPECT_EQ(p.read<QPoint>([&] { return pad.pos(); }), corner);

        p.gui([&] { pad.showForDialling(); });
        EXPECT_EQ(p.read<QString>([&] { return pad.LabAbrege(1)->text(); }), QStringLiteral("Accueil standard"));
        EXPECT_EQ(p.read<QString>([&] { return pad.LabAbrege(1)->toolTip(); }),
                  p.windows().texts.ReadString(263) + QStringLiteral(" : Accueil standard"));
        EXPECT_TRUE(p.read<bool>([&] {
            return pad.CdeAppelAbrege(11)->isVisible() && !pad.toolButton(QStringLiteral("ImgDown"))->isVisible()
                   && !pad.toolButton(QStringLiteral("ImgDown2"))->isVisible();
        })) << "the pad is not open on both panels";
        // The speed dial calls the agent's number.
        p.post([&] {
            QTest::mousePress(pad.CdeAppelAbrege(1), Qt::LeftButton);
            QTest::mouseRelease(pad.CdeAppelAbrege(1), Qt::LeftButton);
        });
        EXPECT_TRUE(s.server.expect("999800000701|3000", 5000)) << qPrintable(s.server.lastError());
    });
}

} // namespace
