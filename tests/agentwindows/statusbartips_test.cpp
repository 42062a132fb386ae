// The tooltips of the windows that never take the focus, on a real X server, the real pointer
// resting on them: the status bar's icons and the ACD group window's button show theirs all
// the same.
#include "agent/listeacdadmin.h"
#include "agent/windows/barwindow.h"
#include "agent/windows/formlisteacdadmin.h"
#include "agent/windows/formlogvyl.h"
#include "session/acdgroups.h"
#include "session/linksession.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/statusbarfixture.h"
#include "tests/support/xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// The agent's windows with their shipped texts, and the X server's own pointer.
class TipScreen : public ::testing::Test, protected test::StatusBarFixture {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
        ASSERT_NO_FATAL_FAILURE(test::loadShippedTexts(f.folder(), f.texts));
    }
    test::XPointer pointer;
};

class StatusBarTipScreen : public TipScreen {};

TEST_F(StatusBarTipScreen, EachIconShowsItsTooltipOnTheInactiveBar)
{
    bar.icons().applyTooltips();
    agent::FormLogVYL window(bar, f.folder().path());
    window.move(60, 60);
    // In a pause with a reason, the meeting icon names it.
    frm.setMotifPauseEnCours(QStringLiteral("Formation"));
    serverState(8);
    bar.setVisible(true);
    test::DrawnWindows shown({&window});
    ASSERT_TRUE(shown.waitDrawn()) << qPrintable(shown.state());

    const struct {
        int icon;
        QString tip;
    } cases[] = {{0, f.texts.ReadString(1405)},
                 {1, f.texts.ReadString(1404) + QStringLiteral(" - Formation")},
                 {2, f.texts.ReadString(1439)},
                 {3, f.texts.ReadString(1406)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        QLabel* tip = test::hoverTip(pointer, *window.ImgEtat(c.icon), agent::tipText(c.tip));
        ASSERT_NE(tip, nullptr) << "no tooltip over icon " << c.icon;
        EXPECT_FALSE(window.isActiveWindow());
        if (c.icon != 1)
            continue;
        // The reason's tooltip as the agent reads it, under the bar.
        test::expectTipDrawnOverInactive(window, *tip, QStringLiteral("status-bar-tooltip"));
        EXPECT_TRUE(tip->text().contains(QStringLiteral("Formation")));
    }
}

// The ACD group window opens beside whatever the agent works in: its button's tip shows
// without a click on the window first.
class AcdGroupTipScreen : public TipScreen {
protected:
    session::LinkSession linkSession;
    session::AcdAgentTable groupList{linkSession};
    test::SinkHolder socketHolder;
    agent::ListeAcdAdmin acd{groupList, socketHolder, f.settings, f.texts.order()};
};

TEST_F(AcdGroupTipScreen, TheOkButtonShowsItsTipOnTheInactiveWindow)
{
    foundation::ACDRecord ventes;
    ventes.NumACD = 4;
    ventes.NomACD = QStringLiteral("Ventes");
    groupList.addEntry(ventes);
    agent::FormListeACDAdmin window(acd, f.texts);
    f.settings.EcrireParam(QStringLiteral("VYL_ACD"), QStringLiteral("Left"), QStringLiteral("1500"));
    f.settings.EcrireParam(QStringLiteral("VYL_ACD"), QStringLiteral("Top"), QStringLiteral("1500"));
    acd.openUp();
    test::DrawnWindows shown({&window});
    ASSERT_TRUE(shown.waitDrawn()) << qPrintable(shown.state());

    QLabel* tip = test::hoverTip(pointer, *window.Cde_Ok(), QStringLiteral("Valider"));
    ASSERT_NE(tip, nullptr) << "no tip over the OK button";
    test::expectTipDrawnOverInactive(window, *tip, QStringLiteral("acd-groups-tooltip"));
}

} // namespace
