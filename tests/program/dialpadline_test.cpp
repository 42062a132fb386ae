// The dial pad's line buttons in the running program: the server's line-status messages show
// and hide them, the cancel button names the forwarding, and a click sends the server what the
// button stands for.
#include "demoprogram.h"
#include "loggedinprogram.h"

#include "app/wiring/calltraywiring.h"
#include "calls/calltray.h"
#include "calls/windows/formclavier.h"
#include "cti/menumodel.h"
#include "foundation/texts.h"

#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Which of the pad's line buttons are shown, by name, read on the program's thread.
QStringList shownButtons(const calls::FormClavier& pad)
{
    // The names come out in the fixed order of the loop, which the comparisons with a whole list
    // rely on. isHidden() looks at the button's own flag, so a button counts as shown even while
    // the pad itself is closed; isVisible() would be false then.
    QStringList shown;
    for (const char* name : {"ImgDnd", "ImgNotDnd", "ImgCancelRenvoi", "ImgRenvoi2", "ImgRedirection"})
        if (const QToolButton* b = pad.toolButton(QString::fromLatin1(name)); b && !b->isHidden())
            shown << QString::fromLatin1(name);
    return shown;
}

// Each step sends a status frame, waits for the button that should appear or go, then checks the
// rest. The pad is never opened here: the buttons' own flags are enough.
TEST(ProgramDialPadLine, TheLineStatusShowsThePadsButtonsAndTheirClicksReachTheServer)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        // The profile offers forwarding and redirection.
        ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
        const calls::FormClavier& pad = p.windows().formClavier;
        // For use from the script; the waitFor conditions call shownButtons directly instead.
        const auto shown = [&] { return p.read<QStringList>([&] { return shownButtons(pad); }); };
        EXPECT_EQ(shown(), QStringList());

        // The PBX model: forwarding and filtering are offered.
        s.server.sendFrame(9996, "101|100|");
        // Comparing the whole list also proves that the do-not-disturb and cancel buttons are
        // still hidden.
        EXPECT_TRUE(p.waitFor([&] { return shownButtons(pad) == QStringList({"ImgRenvoi2", "ImgRedirection"}); }))
            << qPrintable(shown().join(u' '));

        // A second field of 10 shows ImgNotDnd and 11, sent further down, shows ImgDnd. The
        // opposite button is checked once, without waiting, so both must have settled by the time
        // the awaited one shows.
        s.server.sendFrame(9996, "101|10|");
        EXPECT_TRUE(p.waitFor([&] { return shownButtons(pad).contains(QLatin1String("ImgNotDnd")); }));
        EXPECT_FALSE(shown().contains(QLatin1String("ImgDnd")));
        QToolButton* notDnd = p.read<QToolButton*>([&] { return pad.toolButton(QStringLiteral("ImgNotDnd")); });
        // The pointer is captured by value and the click is posted, so the script can go on to
        // wait for the frame that the click sends.
        p.post([notDnd] { QTest::mouseClick(notDnd, Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect("999500000211", 5000)) << qPrintable(s.server.lastError());

        s.server.sendFrame(9996, "101|11|");
        EXPECT_TRUE(p.waitFor([&] { return shownButtons(pad).contains(QLatin1String("ImgDnd")); }));
        EXPECT_FALSE(shown().contains(QLatin1String("ImgNotDnd")));

        // A forwarding set on the PBX: the cancel button names it in its tooltip.
        s.server.sendFrame(9996, "101|3|300|");
        EXPECT_TRUE(p.waitFor([&] { return shownButtons(pad).contains(QLatin1String("ImgCancelRenvoi")); }));
        const QString tip = p.read<QString>([&] { return pad.toolButton(QStringLiteral("ImgCancelRenvoi"))->toolTip(); });
        // The expected text is built from the program's own text 543 plus the third field of the
        // frame, 300, so the test does not depend on the wording.
        EXPECT_EQ(tip, p.read<QString>([&] { return p.windows().texts.ReadString(543); }) + QStringLiteral(" 300"));

        // The Nortel model has no filtering.
        s.server.sendFrame(9996, "101|106|");
        // The first model status, 100, brought ImgRedirection up; the wait here is for it to go.
        EXPECT_TRUE(p.waitFor([&] { return !shownButtons(pad).contains(QLatin1String("ImgRedirection")); }));
    });
}

// The label shows just the host of the configured address, while the tooltip and the click use the
// whole of it, path included.
TEST(ProgramDialPadLine, TheWebLinkShowsTheConfiguredPage)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "LienClavier=https://intranet.example/aide\r\n");
        ASSERT_TRUE(s.logIn());
        calls::FormClavier& pad = p.windows().formClavier;
        p.gui([&] { pad.showForDialling(); });
        EXPECT_EQ(p.read<QString>([&] { return pad.Label3()->text(); }), QStringLiteral("intranet.example"));
        EXPECT_EQ(p.read<QString>([&] { return pad.Label3()->toolTip(); }), QStringLiteral("https://intranet.example/aide"));

        test::UrlCatcher catcher;
        // The catcher takes over https for the whole process, so the click is recorded instead of
        // opening a browser.
        p.gui([&] { QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open"); });
        QLabel* link = p.read<QLabel*>([&] { return pad.Label3(); });
        p.post([link] { QTest::mouseClick(link, Qt::LeftButton); });
        // The list must hold exactly one entry, equal to the configured address; the click is
        // posted, hence the wait.
        EXPECT_TRUE(p.waitFor([&] { return catcher.opened == QStringList{"https://intranet.example/aide"}; }))
            << qPrintable(catcher.opened.join(u' '));
        // Removed before catcher, a local of this lambda, is destroyed, so that later https
        // openings no longer go to it.
        p.gui([&] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    });
}

} // namespace

namespace {

// Runs in demonstration mode, where the model is chosen by a click in the kit window rather than
// by a status frame from a server.
TEST(ProgramDialPadLine, TheKitsNortelOptionTakesTheFilteringAway)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        calls::FormClavier& pad = p.windows().formClavier;
        const cti::MenuModel& menu = p.windows().callTray.tray().menu();
        // Filtering offered, as a profile with redirection gives it.
        p.gui([&] { pad.panel().setFeatureVisible(calls::DialPadPanel::Feature::Filtering, true); });
        // Without this check the wait below could succeed on a button that had never been shown.
        ASSERT_TRUE(p.read<bool>([&] { return shownButtons(pad).contains(QLatin1String("ImgRedirection")); }));
        // If the kit has no such child, kitChild records the failure and click ignores the null;
        // the wait that follows then fails too.
        d.click(d.kitChild(QStringLiteral("PabxNortel")));
        EXPECT_TRUE(p.waitFor([&] { return !shownButtons(pad).contains(QLatin1String("ImgRedirection")); }));
        // The menu is read once the button has gone, so its entries must have changed by then. The
        // filtering and redirection entries disappear, while kMnuConfigAppel stays, which shows
        // that the option does not empty the whole menu.
        EXPECT_FALSE(p.read<bool>([&] { return menu.entry(calls::callmenu::kMnuFiltrage).visible; }));
        EXPECT_FALSE(p.read<bool>([&] { return menu.entry(calls::callmenu::kMnuRedirection).visible; }));
        EXPECT_TRUE(p.read<bool>([&] { return menu.entry(calls::callmenu::kMnuConfigAppel).visible; }));
    });
}

} // namespace
