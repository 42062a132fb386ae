// The running program on a real X server with a notification area, driven with the server's
// own pointer and keyboard. Run as the binary runs it (its own event loop and message boxes),
// with the agent's status bar hidden, every kind of box it shows is closed: the program goes on,
// its four tray icons stay docked and the windows open beside the box stay open. And the area
// starts after the program, or stops and starts again while it runs: the icons move into the
// area that comes and back to the status bar when it goes.
#include "loggedinprogram.h"
#include "onscreen.h"
#include "tests/support/seenpointer.h"
#include "tests/support/xkeyboard.h"
#include "tests/support/xnotificationarea.h"

#include "agent/agentmenu.h"
#include "agent/windows/connectwindow.h"
#include "agent/windows/formlogvyl.h"
#include "agent/windows/frmclosesocket.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/callwindows.h"
#include "app/wiring/configurationwiring.h"
#include "app/wiring/voicemailwiring.h"
#include "calls/windows/appelform.h"
#include "cti/windows/menuview.h"
#include "features/windows/formnumrediriger.h"
#include "foundation/windows/configvylwindow.h"
#include "voicemail/messagewindow.h"
#include "voicemail/windows/messagetray.h"
#include "voicemail/windows/voicemailviews.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

using namespace dalvora;

namespace {

// A supervisor's profile that offers redirection: the agent, call, voice-mail and supervision
// icons are in the notification area.
constexpr const char* kSupervisorAcceptance = "1|1|1|2|1|555|1|0|0|0|0|";
constexpr int kIcons = 4;

class NotificationAreaScreen : public test::OnScreenTest {
protected:
    // Logged in with the ACD session started, the line's state known (the PBX model, which
    // brings the call icon's menu with its redirection entry) and the messages loaded.
    static bool logIn(test::LoggedInProgram& s, test::ProgramScript& p)
    {
        if (!s.logIn(kSupervisorAcceptance) || !s.startAcdSession())
            return false;
        s.server.sendFrame(9996, "101|100|");
        const bool ready = p.waitFor([&] {
            return p.windows().voiceMail.messages().isLoaded() && p.windows().formLogVYL.isVisible();
        });
        EXPECT_TRUE(ready);
        return ready;
    }
    // All four icons in the area, each drawn there.
    bool iconsDocked(test::ProgramScript& p)
    {
        const bool docked = p.waitFor([&] {
            if (!area || area->iconCount() != kIcons)
                return false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("QSystemTrayIconSys")
                    && !(w->windowHandle() && w->windowHandle()->isExposed()))
                    return false;
            return true;
        });
        EXPECT_TRUE(docked) << "docked icons: " << dockedIcons(p);
        return docked;
    }
    int dockedIcons(test::ProgramScript& p)
    {
        return p.read<int>([&] { return area ? area->iconCount() : 0; });
    }
    static QRect iconPlace(test::ProgramScript& p, const std::function<QSystemTrayIcon*()>& icon)
    {
        return p.read<QRect>([&] { return icon()->geometry(); });
    }
    // A left click on the agent's icon. The pointer first crosses the status bar, and the bar
    // has seen it (Qt keeps the last of a run of moves only): the click is never taken for the
    // second of a double click.
    void clickAgentIcon(test::ProgramScript& p)
    {
        const QPoint bar = test::centreOnScreen(p, [&] { return &p.windows().formLogVYL; });
        p.gui([&] { EXPECT_TRUE(test::SeenPointer().moveTo(bar)); });
        pointer.click(iconPlace(p, [&] { return p.windows().connectWindow.trayIcon(); }));
    }

    std::optional<test::XNotificationArea> area;
};

class ProgramBoxesOnScreen : public NotificationAreaScreen {
protected:
    void SetUp() override
    {
        NotificationAreaScreen::SetUp();
        if (IsSkipped())
            return;
        area.emplace();
        ASSERT_TRUE(area->available()) << "the notification area did not take the selection";
        harness.runAsTheBinary();
    }

    // A widget's place on the screen, read on the program's thread.
    static QRect place(test::ProgramScript& p, const std::function<QWidget*()>& w)
    {
        return p.read<QRect>([&] {
            const QWidget* widget = w();
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        });
    }
    static QRect entryPlace(test::ProgramScript& p, QMenu* menu, QAction* entry)
    {
        return p.read<QRect>([menu, entry] {
            const QRect r = menu->actionGeometry(entry);
            return QRect(menu->mapToGlobal(r.topLeft()), r.size());
        });
    }

    // Logged in, the four icons docked, then the status bar hidden by a click on the agent's icon.
    bool logInAndHideTheBar(test::LoggedInProgram& s, test::ProgramScript& p)
    {
        if (!logIn(s, p) || !iconsDocked(p))
            return false;
        clickAgentIcon(p);
        const bool hidden = p.waitFor([&] { return !p.windows().formLogVYL.isVisible(); });
        EXPECT_TRUE(hidden) << "the agent's icon did not hide the status bar";
        return hidden;
    }

    // The program's message box, once it is on the screen; null (with a failure) when none came.
    QMessageBox* shownBox(test::ProgramScript& p)
    {
        QMessageBox* box = nullptr;
        const bool shown = p.waitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->windowHandle() && box->windowHandle()->isExposed();
        });
        EXPECT_TRUE(shown) << "no box";
        return shown ? box : nullptr;
    }
    // Clicks that button of the box and waits until the box is gone.
    bool closeBox(test::ProgramScript& p, QMessageBox* box, QMessageBox::StandardButton button)
    {
        if (!box)
            return false;
        pointer.click(place(p, [&] { return box->button(button); }));
        const bool gone = p.waitFor([] { return QApplication::activeModalWidget() == nullptr; });
        EXPECT_TRUE(gone) << "the box stays";
        return gone;
    }

    // The program runs on: it has not ended, its icons are docked, the windows stay open, and
    // its agent icon still opens the agent menu.
    void expectItGoesOn(test::ProgramScript& p, int icons, const std::vector<QWidget*>& open = {})
    {
        // Whatever the box's close queued has run by the time this read is served.
        EXPECT_EQ(dockedIcons(p), icons);
        EXPECT_FALSE(p.ended()) << "the program ended";
        for (QWidget* w : open)
            EXPECT_TRUE(p.read<bool>([w] { return w->isVisible(); }))
                << "closed with the box: " << qPrintable(p.read<QString>([w] { return w->objectName(); }));
        EXPECT_TRUE(openAgentMenu(p)) << "the agent's icon opens no menu";
    }

    // The agent icon's right button: its menu is on the screen.
    bool openAgentMenu(test::ProgramScript& p)
    {
        agent::ConnectWindow& agentIcon = p.windows().connectWindow;
        pointer.click(iconPlace(p, [&] { return agentIcon.trayIcon(); }), Qt::RightButton);
        QMenu* menu = p.read<QMenu*>([&] { return agentIcon.menu(); });
        return p.waitFor([&] { return menu->isVisible() && menu->windowHandle()->isExposed(); });
    }
    void clickAgentEntry(test::ProgramScript& p, const QString& name)
    {
        agent::ConnectWindow& agentIcon = p.windows().connectWindow;
        pointer.click(entryPlace(p, p.read<QMenu*>([&] { return agentIcon.menu(); }),
                                 p.read<QAction*>([&] { return agentIcon.action(name); })));
    }

    test::XKeyboard keys;
    test::ProgramHarness harness;
};

// The server's message for the agent (opcode 2): its information box, OK.
TEST_F(ProgramBoxesOnScreen, TheServersMessageClosedLeavesTheProgramRunning)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logInAndHideTheBar(s, p));
        s.server.sendFrame(2, "Maintenance ce soir");
        QMessageBox* box = shownBox(p);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(p.read<QString>([&] { return box->text(); }), QStringLiteral("Maintenance ce soir"));
        ASSERT_TRUE(closeBox(p, box, QMessageBox::Ok));
        expectItGoesOn(p, kIcons);
    });
}

// A new extension in the configuration dialog, and "Non" to the question whether to log in again.
TEST_F(ProgramBoxesOnScreen, TheReconnectionQuestionAnsweredNoLeavesTheProgramRunning)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logInAndHideTheBar(s, p));
        ASSERT_TRUE(openAgentMenu(p)) << "no agent menu";
        clickAgentEntry(p, agent::menu::kMnuConfiguration);
        const auto dialog = [&p] { return p.windows().configuration.window(); };
        ASSERT_TRUE(p.waitFor([&] { return dialog() && dialog()->isVisible() && dialog()->windowHandle()->isExposed(); }));
        pointer.click(p.read<QRect>([&] {
            QTabBar* tabs = dialog()->TabConfig()->tabBar();
            const QRect r = tabs->tabRect(1);
            return QRect(tabs->mapToGlobal(r.topLeft()), r.size());
        }));
        QLineEdit* extension = p.read<QLineEdit*>([&] { return dialog()->findChild<QLineEdit*>(QStringLiteral("NumTelephone")); });
        ASSERT_TRUE(p.waitFor([&] { return extension->isVisible(); }));
        p.gui([&] { ASSERT_TRUE(keys.type(extension, QStringLiteral("9"))); });
        pointer.click(place(p, [&] { return dialog()->findChild<QPushButton*>(QStringLiteral("CdeOk")); }));
        ASSERT_TRUE(closeBox(p, shownBox(p), QMessageBox::No));
        EXPECT_TRUE(p.waitFor([&] { return dialog() == nullptr; }));
        expectItGoesOn(p, kIcons);
    });
}

// The link lost, the agent menu's connect command finds the server down: the failure box, OK;
// the lost-link notice is back for the next try.
TEST_F(ProgramBoxesOnScreen, TheServerDownBoxClosedLeavesTheLostLinkNotice)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logInAndHideTheBar(s, p));
        s.server.stopListening();
        s.server.closeGracefully();
        agent::FrmCloseSocket& notice = p.windows().frmCloseSocket;
        ASSERT_TRUE(p.waitFor([&] { return notice.isVisible() && notice.windowHandle()->isExposed(); }));
        ASSERT_TRUE(openAgentMenu(p));
        clickAgentEntry(p, agent::menu::kMnuConnexion);
        QMessageBox* box = shownBox(p);
        // The icons of the lost session have gone by now.
        const int icons = dockedIcons(p);
        ASSERT_TRUE(closeBox(p, box, QMessageBox::Ok));
        expectItGoesOn(p, icons, {&notice});
    });
}

// The call icon's redirection entry opens the presets; a preset's editor, OK: the presets stay.
TEST_F(ProgramBoxesOnScreen, ThePresetEditorsOkLeavesThePresetsOpen)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logInAndHideTheBar(s, p));
        calls::AppelForm& callIcon = p.windows().callWindows.appelForm();
        ASSERT_TRUE(p.waitFor([&] { return callIcon.icon()->isVisible(); }));
        pointer.click(iconPlace(p, [&] { return callIcon.icon(); }), Qt::RightButton);
        QMenu* menu = p.read<QMenu*>([&] { return callIcon.MnuConfigAppel(); });
        ASSERT_TRUE(p.waitFor([&] { return menu->isVisible(); })) << "no call menu";
        pointer.click(entryPlace(p, menu, p.read<QAction*>([&] { return callIcon.view().action(QStringLiteral("MnuRedirection")); })));
        features::FormNumRediriger& presets = p.windows().callFeatures.formNumRediriger();
        ASSERT_TRUE(p.waitFor([&] { return presets.isVisible() && presets.windowHandle()->isExposed(); }));
        pointer.click(place(p, [&] { return presets.LabPreredirection(3); }));
        const auto editor = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<features::FormPreConfigRedirection*>(w); e && e->isVisible())
                    return e;
            return static_cast<features::FormPreConfigRedirection*>(nullptr);
        };
        ASSERT_TRUE(p.waitFor([&] { return editor() && editor()->windowHandle()->isExposed(); })) << "no preset editor";
        p.gui([&] { ASSERT_TRUE(keys.type(editor()->StrTxtName(), QStringLiteral("Accueil"))); });
        pointer.click(place(p, [&] { return editor()->CdeOk(); }));
        ASSERT_TRUE(p.waitFor([&] { return editor() == nullptr; }));
        EXPECT_EQ(p.read<QString>([&] { return presets.LabPreredirection(3)->text(); }), QStringLiteral("Accueil"));
        expectItGoesOn(p, kIcons, {&presets});
    });
}

// The text style's log-in, the server says the agent is connected elsewhere: "Non" to the
// take-over question, which closes the link, then OK to the failed log-in's box.
TEST_F(ProgramBoxesOnScreen, TheTakeOverQuestionAnsweredNoLeavesTheProgramRunning)
{
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.textLogIn());
        ASSERT_TRUE(p.waitFor([&] {
            const QSystemTrayIcon* icon = p.windows().connectWindow.trayIcon();
            return icon && !icon->geometry().isEmpty() && p.windows().formLogVYL.isVisible();
        }));
        clickAgentIcon(p);
        ASSERT_TRUE(p.waitFor([&] { return !p.windows().formLogVYL.isVisible(); }));
        s.server.sendFrame(0, "cnx_warning|user_already_used|Dupont|PC-12|");
        QMessageBox* box = shownBox(p);
        const int icons = dockedIcons(p);
        ASSERT_TRUE(closeBox(p, box, QMessageBox::No));
        EXPECT_TRUE(s.server.waitForClose(5000));
        // The log-in that did not go through says so in a box of its own, OK.
        ASSERT_TRUE(closeBox(p, shownBox(p), QMessageBox::Ok));
        expectItGoesOn(p, icons);
    });
}

class ProgramTrayComesAndGoes : public NotificationAreaScreen {
protected:
    // The area runs the program's thread's events, as the area's own process would run beside it.
    void startArea(test::ProgramScript& p)
    {
        p.gui([&] { area.emplace(); });
        ASSERT_TRUE(p.read<bool>([&] { return area->available(); }));
    }
    void stopArea(test::ProgramScript& p) { p.gui([&] { area.reset(); }); }
    // What stands in for the call and voice-mail icons on the status bar, shown or not.
    static bool barHoldsTheIcons(test::ProgramScript& p, bool held)
    {
        return p.waitFor([&] {
            QAction* keypad = p.windows().callWindows.appelForm().fallbackKeypad();
            const QLabel* picture = p.windows().voiceMail.windowGroup()->tray.fallback();
            const bool shown = keypad && keypad->isVisible() && picture && picture->isVisible();
            const bool hidden = (!keypad || !keypad->isVisible()) && (!picture || !picture->isVisible());
            return held ? shown : hidden;
        });
    }
};

// Started without a notification area, the program keeps its icons on the status bar; an area
// that starts later gets all four, the agent's icon among them, whose click hides the bar.
TEST_F(ProgramTrayComesAndGoes, AnAreaThatStartsLaterGetsTheIcons)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logIn(s, p));
        ASSERT_FALSE(p.read<bool>([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
        ASSERT_TRUE(barHoldsTheIcons(p, true));

        startArea(p);
        EXPECT_TRUE(iconsDocked(p));
        EXPECT_TRUE(barHoldsTheIcons(p, false)) << "the bar still holds the icons";
        ASSERT_NE(p.read<QSystemTrayIcon*>([&] { return p.windows().connectWindow.trayIcon(); }), nullptr);
        clickAgentIcon(p);
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().formLogVYL.isVisible(); })) << "the agent's icon does nothing";
    });
}

// The area stops while the agent has hidden the status bar: the bar comes back with the call
// icon's entries in its menu and the voice-mail picture beside it. The next area takes the
// icons again.
TEST_F(ProgramTrayComesAndGoes, AnAreaThatStopsGivesTheIconsBackToTheStatusBar)
{
    area.emplace();
    ASSERT_TRUE(area->available());
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(logIn(s, p));
        ASSERT_TRUE(iconsDocked(p));
        ASSERT_TRUE(barHoldsTheIcons(p, false));
        agent::FormLogVYL& bar = p.windows().formLogVYL;
        clickAgentIcon(p);
        ASSERT_TRUE(p.waitFor([&] { return !bar.isVisible(); }));

        stopArea(p);
        EXPECT_TRUE(p.waitFor([&] { return bar.isVisible(); })) << "the status bar stays hidden";
        EXPECT_TRUE(barHoldsTheIcons(p, true)) << "the bar does not hold the icons";
        // The bar's right button: the agent menu with the call icon's dial pad entry.
        QMenu* menu = p.read<QMenu*>([&] { return p.windows().connectWindow.menu(); });
        pointer.click(test::centreOnScreen(p, [&] { return bar.ImgEtat(0); }), Qt::RightButton);
        EXPECT_TRUE(p.waitFor([&] { return menu->isVisible(); })) << "no menu on the bar";
        EXPECT_TRUE(p.read<bool>([&] { return menu->actions().contains(p.windows().callWindows.appelForm().fallbackKeypad()); }));
        p.gui([&] { menu->close(); });

        startArea(p);
        EXPECT_TRUE(iconsDocked(p));
        EXPECT_TRUE(barHoldsTheIcons(p, false)) << "the bar still holds the icons";
    });
}

} // namespace
