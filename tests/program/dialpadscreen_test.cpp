// The dial pad of the running program on a real X server, clicked as the agent clicks it.
#include "loggedinprogram.h"
#include "onscreen.h"

#include "app/wiring/callwindows.h"
#include "calls/windows/formclavier.h"
#include "foundation/texts.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

using test::centreOnScreen;

// The pad opened and on top, drawn on the screen, as the agent finds it.
bool openPad(test::ProgramScript& p)
{
    calls::FormClavier& pad = p.windows().formClavier;
    p.gui([&] {
        pad.showForDialling();
        pad.raise();
    });
    return p.waitFor([&] { return pad.isVisible() && pad.windowHandle() && pad.windowHandle()->isExposed(); });
}

// The shown top-level window of that object name; null when there is none.
QWidget* shownWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

class ProgramDialPadOnScreen : public test::OnScreenTest {};

// The agent's file from an earlier day: the pad unfolded, and speed dial 2.
constexpr const char* kAgentSpeedDial = "Clavier=ON\r\n"
                                        "[SOFTWARE\\Velmor\\VYL\\NumDirect]\r\n"
                                        "2Comments=Accueil\r\n2NumtelAbr=5003\r\n";

// After the program's start and the log-in, the pad shows the agent's own speed dial and
// fold: the entry dials its number, the editor opened on it shows that number, and its OK
// keeps the entry in the agent's file.
TEST_F(ProgramDialPadOnScreen, TheAgentsStoredSpeedDialShowsDialsAndSurvivesItsEditor)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, kAgentSpeedDial);
        ASSERT_TRUE(s.logIn());
        calls::FormClavier& pad = p.windows().formClavier;
        ASSERT_TRUE(openPad(p));
        EXPECT_TRUE(p.read<bool>([&] {
            return pad.toolButton(QStringLiteral("ImgUp"))->isVisible() && pad.LabAbrege(2)->isVisible();
        })) << "the stored fold is not applied";
        p.gui([&] {
            test::DrawnWindows drawn({&pad});
            ASSERT_TRUE(drawn.waitDrawn()) << qPrintable(drawn.state());
            EXPECT_TRUE(test::showsText(drawn.picture(&pad), pad.LabAbrege(2), QStringLiteral("Accueil")));
        });

        pointer.click(centreOnScreen(p, [&] { return pad.CdeAppelAbrege(2); }));
        EXPECT_TRUE(s.server.expect("999800000701|5003", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !pad.isVisible(); })) << "the pad stays after the call";

        ASSERT_TRUE(openPad(p));
        pointer.click(centreOnScreen(p, [&] { return pad.LabAbrege(2); }), Qt::RightButton);
        ASSERT_TRUE(p.waitFor([&] { return shownWindow("FormConfigNumero") != nullptr; })) << "no editor";
        const auto field = [&](const char* name) {
            return p.read<QString>([&] { return shownWindow("FormConfigNumero")->findChild<QLineEdit*>(QString::fromLatin1(name))->text(); });
        };
        EXPECT_EQ(field("StrTxtTelephone"), QStringLiteral("5003"));
        EXPECT_EQ(field("StrTxtName"), QStringLiteral("Accueil"));
        EXPECT_TRUE(p.waitFor([&] { return shownWindow("FormConfigNumero")->windowHandle()->isExposed(); }));
        pointer.click(centreOnScreen(p, [&] { return shownWindow("FormConfigNumero")->findChild<QToolButton*>(QStringLiteral("CdeOk")); }));
        EXPECT_TRUE(p.waitFor([&] { return shownWindow("FormConfigNumero") == nullptr; }));
        const QByteArray stored = harness.folder().read(QStringLiteral("file/101.txt"));
        EXPECT_TRUE(stored.contains("2NumtelAbr=5003\r\n")) << stored.constData();
        EXPECT_TRUE(stored.contains("2Comments=Accueil\r\n")) << stored.constData();
    });
}

// While a forwarding of the PBX is set, the pad shows both its forwarding and its cancel
// pictures at one place; a click there cancels: on PBX 100 and 103 every slot set is cancelled
// at once, on PBX 104 the menu of the slots opens at the pointer and its entry cancels one.
TEST_F(ProgramDialPadOnScreen, AClickOnTheCancelPictureCancelsTheForwarding)
{
    for (const char* pbx : {"100", "103", "104"}) {
        SCOPED_TRACE(pbx);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            // The profile offers forwarding.
            ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
            s.server.sendFrame(9996, QByteArray("101|") + pbx + '|');
            s.server.sendFrame(9996, "101|3|300|");
            calls::FormClavier& pad = p.windows().formClavier;
            const auto shown = [&](const char* name) { return !pad.toolButton(QString::fromLatin1(name))->isHidden(); };
            ASSERT_TRUE(p.waitFor([&] { return shown("ImgCancelRenvoi") && shown("ImgRenvoi2"); }));
            ASSERT_TRUE(openPad(p));
            pointer.click(centreOnScreen(p, [&] { return pad.toolButton(QStringLiteral("ImgCancelRenvoi")); }));
            if (QByteArray(pbx) == "104") {
                QMenu& menu = p.windows().callWindows.forwardingPopup();
                ASSERT_TRUE(p.waitFor([&] { return menu.isVisible() && menu.windowHandle()->isExposed(); }))
                    << "no menu of the slots";
                const QPoint entry = p.read<QPoint>([&] {
                    QAction* slot = menu.findChild<QAction*>(QStringLiteral("MnuRenvMatra(3)"));
                    return slot && slot->isVisible() ? menu.mapToGlobal(menu.actionGeometry(slot).center()) : QPoint();
                });
                ASSERT_FALSE(entry.isNull()) << "slot 3 is not offered";
                pointer.click(entry);
            }
            EXPECT_TRUE(s.server.expect("999500000623|300", 5000)) << qPrintable(s.server.lastError());
            EXPECT_TRUE(p.read<bool>([] { return !shownWindow("FrmRenvoiPoste") && !shownWindow("FrmRenvoiPosteMatra"); }))
                << "the click reached the forwarding picture";
        });
    }
}

} // namespace
