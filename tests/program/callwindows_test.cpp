// The call windows of the running program: a ringing call answered from the pop-up, then
// listed in the communication window while it lasts.
#include "communicationactions.h"
#include "loggedinprogram.h"

#include "app/wiring/agentline.h"
#include "app/wiring/callfeatures.h"
#include "app/wiring/callwindows.h"
#include "app/wiring/cardswiring.h"
#include "app/wiring/parkwiring.h"
#include "calls/calltray.h"
#include "calls/windows/appelform.h"
#include "calls/windows/avertirappeljournalfrm.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "cti/windows/menuview.h"
#include "features/windows/formficheautoacd.h"
#include "foundation/texts.h"
#include "features/windows/formnumrediriger.h"
#include "history/speeddialstore.h"
#include "history/windows/formannuairevyl.h"
#include "history/windows/formhistorique.h"
#include "history/windows/historywindows.h"
#include "queues/windows/queueviews.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <utility>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Call 4711 rings, its pop-up shows and its answer button answers it.
void answerInThePopUp(test::LoggedInProgram& s)
{
    test::ProgramScript& p = s.script;
    s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
    ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
    p.post([&] { QTest::mouseClick(p.windows().frmCall.toolButton(0), Qt::LeftButton); });
    EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());
}

TEST(ProgramCallWindows, AnswerInThePopUpAnswersTheRingingCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        ASSERT_NO_FATAL_FAILURE(answerInThePopUp(s));

        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(p.waitFor([&] { return !p.windows().frmCall.isVisible(); }));
        EXPECT_TRUE(p.waitFor([&] {
            return p.windows().formAppelSortantCsta.isVisible()
                   && p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount() == 1;
        }));
        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(p.waitFor([&] { return p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount() == 0; }));
        EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
    });
}

// While the program waits for the log-in's acceptance the communication window and the dial
// pad hold no widgets. The acceptance's customer flag lays the communication window out, so it
// is built then; the pad waits until it is opened. The first call shows the window with the
// call's row and buttons, and the pad opened from it shows the fold the agent left open and
// groups the digits typed into it.
TEST(ProgramCallWindows, TheCommunicationWindowAndTheDialPadAreBuiltWhenFirstShown)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "Clavier=ON\r\nClavier2=ON\r\n");
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(s.server.waitForConnection(15000) && s.server.expect(test::loginBurst(), 15000))
            << qPrintable(s.server.lastError());
        const auto unbuilt = [&](const QWidget& w) {
            return p.read<bool>([&] { return w.findChildren<QWidget*>().isEmpty(); });
        };
        calls::FormAppelSortantCsta& window = p.windows().formAppelSortantCsta;
        calls::FormClavier& pad = p.windows().formClavier;
        EXPECT_TRUE(unbuilt(window));
        EXPECT_TRUE(unbuilt(pad));
        s.server.sendFrame(3, test::kAcceptance);
        ASSERT_TRUE(s.server.expect(test::acceptanceAnswer(), 5000) && s.server.expect(test::sessionSetUp(), 5000))
            << qPrintable(s.server.lastError());
        EXPECT_TRUE(unbuilt(pad));

        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(p.waitFor([&] { return window.isVisible() && window.ListView1()->topLevelItemCount() == 1; }));
        EXPECT_TRUE(p.read<bool>([&] {
            return window.CallRef(1)->isVisible()
                   && window.CallRef(1)->text() == window.ListView1()->topLevelItem(0)->text(0)
                   && window.CallRef(1)->text().contains(QStringLiteral("01 02 03 04 05"));
        }));
        EXPECT_TRUE(p.read<bool>([&] { return test::actionOfCode(window, "05") != nullptr; }));
        EXPECT_TRUE(unbuilt(pad));

        p.post([&] { QTest::mouseClick(window.tool(calls::frame::Keypad), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return pad.isVisible(); }));
        EXPECT_TRUE(p.read<bool>([&] {
            return pad.CdeAppelAbrege(11)->isVisible() && !pad.toolButton(QStringLiteral("ImgDown"))->isVisible()
                   && !pad.toolButton(QStringLiteral("ImgDown2"))->isVisible();
        }));
        p.post([&] { QTest::keyClicks(pad.NumTelAppel(), QStringLiteral("0601020304")); });
        EXPECT_TRUE(p.waitFor([&] { return pad.NumTelAppel()->text() == QStringLiteral("06 01 02 03 04 "); }));
    });
}

// While the program waits for the log-in's acceptance, the windows that only a call, the server's
// requests or the agent open hold no widgets, nor the waiting-call list its lines, and the two call
// icons have no picture: drawing one loads the fonts, which nothing else needs at start. Logged in,
// the call tray icon shows with its picture.
TEST(ProgramCallWindows, TheRequestWindowsAndTheCallIconsWaitUntilFirstShown)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(s.server.waitForConnection(15000) && s.server.expect(test::loginBurst(), 15000))
            << qPrintable(s.server.lastError());
        app::ProgramWindows& w = p.windows();
        const std::pair<const char*, const QWidget*> windows[] = {
            {"FormFicheAutoAcd", &w.callCards.formFicheAutoAcd},
            {"FormInfo", &w.callCards.formInfo},
            {"FormFicheRappelCallLost", &w.callCards.formFicheRappelCallLost},
            {"FormFicheWebCALL", &w.callCards.formFicheWebCall},
            {"FormNumRediriger", &w.callFeatures.formNumRediriger()},
            {"FormCallACDBusy", &w.park.windows.formCallACDBusy},
            {"FrmCall", &w.frmCall},
            {"AvertirAppelJournalFrm", &w.callWindows.missedCallNotice()},
            {"StatVYL", &w.agentLineWindows.statVyl},
            {"FrmDelogAuto", &w.agentLineWindows.frmDelogAuto},
            {"FrmDelogbluetooth", &w.agentLineWindows.frmDelogBluetooth}};
        for (const auto& [name, window] : windows)
            EXPECT_TRUE(p.read<bool>([&, window = window] { return window->findChildren<QWidget*>().isEmpty(); })) << name;
        EXPECT_TRUE(p.read<bool>([&] {
            return w.queues.formAllAttente().findChild<QLabel*>(QStringLiteral("GC_Att_1")) == nullptr;
        }));
        QSystemTrayIcon* tray = w.callWindows.appelForm().icon();
        QSystemTrayIcon* call = w.callWindows.systrayIcon().icon();
        EXPECT_TRUE(p.read<bool>([&] { return tray->icon().isNull() && call->icon().isNull(); }));

        s.server.sendFrame(3, test::kAcceptance);
        ASSERT_TRUE(s.server.expect(test::acceptanceAnswer(), 5000) && s.server.expect(test::sessionSetUp(), 5000))
            << qPrintable(s.server.lastError());
        ASSERT_TRUE(p.waitFor([&] { return tray->isVisible(); }));
        EXPECT_FALSE(p.read<bool>([&] { return tray->icon().isNull(); }));
    });
}

// The ringing and the answered call, as the running program traces them and lists them: the
// trace lines built from their pieces, and the answered call's item.
TEST(ProgramCallWindows, TheCallsStatesAreTracedAndListed)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        const auto trace = [&] { return harness.folder().read(QStringLiteral("InfoVyl_101.log")); };
        const auto listed = [&] {
            QTreeWidget* list = p.windows().formAppelSortantCsta.ListView1();
            return list->topLevelItemCount() == 1 ? list->topLevelItem(0)->text(0) : QString();
        };
        ASSERT_NO_FATAL_FAILURE(answerInThePopUp(s));
        EXPECT_TRUE(p.waitFor([&] { return trace().contains(" - Appel de   :  0102030405 -> "); }))
            << trace().right(2000).constData();

        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        EXPECT_TRUE(p.waitFor([&] { return trace().contains(" - Communication  :  0102030405 -> "); }))
            << trace().right(2000).constData();
        // The number as the display formats it, in the state's caption.
        EXPECT_TRUE(p.waitFor([&] { return listed().contains(QStringLiteral("01 02 03 04 05")); }))
            << qPrintable(listed());
        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(p.waitFor([&] { return p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount() == 0; }));
    });
}

using test::actionOfCode;

// A ringing call answered, put on hold from the communication window, a speed dial used from
// the pad, then the call cleared.
TEST(ProgramCallWindows, RingingAnsweredHeldThenASpeedDialAndTheClear)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        ASSERT_NO_FATAL_FAILURE(answerInThePopUp(s));
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");

        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.CallRef(1)->isVisible(); }));
        EXPECT_TRUE(p.read<QString>([&] { return w.CallRef(1)->text(); }).contains(QStringLiteral("01 02 03 04 05")));
        p.post([&] { QTest::mouseClick(w.CallRef(1), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return actionOfCode(w, "03") != nullptr; }));
        p.post([&] { QTest::mouseClick(actionOfCode(w, "03"), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect("999800000703|4711", 5000)) << qPrintable(s.server.lastError());

        // The dial pad from the window's tool, then speed dial 3.
        calls::FormClavier& pad = p.windows().formClavier;
        p.gui([&] { pad.panel().store().Write(3, QStringLiteral("Bureau"), QStringLiteral("5003")); });
        p.post([&] { QTest::mouseClick(w.tool(calls::frame::Keypad), Qt::LeftButton); });
        ASSERT_TRUE(p.waitFor([&] { return pad.isVisible(); }));
        EXPECT_EQ(p.read<QString>([&] { return pad.LabAbrege(3)->text(); }), QStringLiteral("Bureau"));
        p.post([&] {
            QTest::mousePress(pad.CdeAppelAbrege(3), Qt::LeftButton);
            QTest::mouseRelease(pad.CdeAppelAbrege(3), Qt::LeftButton);
        });
        // With the call on hold, the speed dial is a consultation call.
        EXPECT_TRUE(s.server.expect("999800001211|4711|5003", 5000)) << qPrintable(s.server.lastError());
        EXPECT_TRUE(p.waitFor([&] { return !pad.isVisible(); }));

        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(p.waitFor([&] { return !w.CallRef(1)->isVisible() && w.ListView1()->topLevelItemCount() == 0; }));
    });
}

// Counts what would show, hide or raise a widget, and with paint what redraws it (not for
// the window, whose duration labels are redrawn each second).
class WindowChanges final : public QObject {
public:
    explicit WindowChanges(bool paint) : m_paint(paint) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!m_paint)
                break;
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            seen << int(event->type());
            break;
        default:
            break;
        }
        return false;
    }
    QList<int> seen;

private:
    bool m_paint;
};

// Sends the echo request and waits for its answer: every frame before it was handled.
bool echoed(test::FakeCtiServer& server)
{
    server.sendFrame(9);
    for (int i = 0; i < 250; ++i) {
        if (server.received().contains("0009000000")) {
            server.takeReceived();
            return true;
        }
        server.waitForBytes(server.received().size() + 1, 20);
    }
    return false;
}

// A call event that leaves the communication window as it was (the answered call told
// again) neither shows, raises nor redraws it or its buttons; the ringing and the answer
// that first show them do.
TEST(ProgramCallWindows, AnEventThatChangesNothingLeavesTheWindowAlone)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        // Filters live in the thread of the widgets they watch.
        std::unique_ptr<WindowChanges> windowFilter;
        std::unique_ptr<WindowChanges> buttonsFilter;
        p.gui([&] {
            windowFilter = std::make_unique<WindowChanges>(false);
            buttonsFilter = std::make_unique<WindowChanges>(true);
        });
        WindowChanges& window = *windowFilter;
        WindowChanges& buttons = *buttonsFilter;
        const auto watch = [&](bool on) {
            QObject* watched[2 * calls::FormAppelSortantCsta::kActionCount];
            for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i) {
                watched[2 * i] = w.CdeAction(i);
                watched[2 * i + 1] = w.LabAction(i);
            }
            p.gui([&] {
                on ? w.installEventFilter(&window) : w.removeEventFilter(&window);
                for (QObject* o : watched)
                    on ? o->installEventFilter(&buttons) : o->removeEventFilter(&buttons);
            });
        };
        watch(true);
        ASSERT_NO_FATAL_FAILURE(answerInThePopUp(s));
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.CallRef(1)->isVisible() && actionOfCode(w, "03"); }));
        ASSERT_TRUE(echoed(s.server));
        p.gui([&] { QCoreApplication::processEvents(); });
        EXPECT_TRUE(p.read<bool>([&] { return window.seen.contains(int(QEvent::Show)); }));
        EXPECT_TRUE(p.read<bool>([&] { return buttons.seen.contains(int(QEvent::Show)); }));

        p.gui([&] {
            window.seen.clear();
            buttons.seen.clear();
        });
        s.server.sendFrame(9999, "2001|06|4711|0102030405||");
        ASSERT_TRUE(echoed(s.server));
        p.gui([&] { QCoreApplication::processEvents(); });
        EXPECT_EQ(p.read<QList<int>>([&] { return window.seen; }), QList<int>()) << "event types on the window";
        EXPECT_EQ(p.read<QList<int>>([&] { return buttons.seen; }), QList<int>()) << "event types on the buttons";
        EXPECT_TRUE(p.read<bool>([&] { return actionOfCode(w, "03") != nullptr; }));
        watch(false);
        p.gui([&] {
            windowFilter.reset();
            buttonsFilter.reset();
        });

        s.server.sendFrame(9999, "2001|03|4711|");
        EXPECT_TRUE(p.waitFor([&] { return w.ListView1()->topLevelItemCount() == 0; }));
    });
}

// The call tray icon: loaded by the log-in; its entries whose windows are not built trace
// their request, its forwarding and do-not-disturb entries reach the server.
TEST(ProgramCallWindows, TheCallTrayMenuReachesItsOwners)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        calls::CallTray& tray = p.windows().callTray.tray();
        ASSERT_TRUE(p.waitFor([&] { return tray.loaded() && tray.iconVisible(); }));
        calls::AppelForm& form = p.windows().callWindows.appelForm();
        history::HistoryWindows& db = p.windows().historyWindows;
        const struct {
            const char* entry;
            std::function<QWidget*()> window;
        } cases[] = {{"MnuJournal", [&] { return static_cast<QWidget*>(db.history()); }},
                     {"MnuRépertoire", [&] { return static_cast<QWidget*>(db.busDirectory()); }}};
        for (const auto& c : cases) {
            p.post([&] { form.view().action(QString::fromUtf8(c.entry))->trigger(); });
            EXPECT_TRUE(p.waitFor([&] {
                QWidget* w = c.window();
                return w && w->isVisible();
            })) << c.entry;
        }
        p.post([&] { form.view().action(QStringLiteral("MnuDndOn"))->trigger(); });
        EXPECT_TRUE(s.server.expect("999500000210", 5000)) << qPrintable(s.server.lastError());

        // Once the agent's session started, a left click opens the dial pad over the
        // communication window.
        p.post([&] { tray.leftButton(); });
        EXPECT_TRUE(s.server.expectSilence(200));
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().formClavier.isVisible(); }));
        s.server.sendFrame(500);
        EXPECT_TRUE(s.server.expect("0600000000", 5000)) << qPrintable(s.server.lastError());
        p.post([&] { tray.leftButton(); });
        EXPECT_TRUE(p.waitFor([&] { return p.windows().formClavier.isVisible(); }));
    });
}

// The recorder button, which the server's "ENR" shows, pressed while no call is in
// communication: the notice window tells the agent so, and nothing goes to the server; its
// OK takes it away.
TEST(ProgramCallWindows, TheRecorderWithoutACallInCommunicationTellsTheAgentInTheNotice)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        s.server.sendFrame(622, "ENR");
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        ASSERT_TRUE(p.waitFor([&] { return w.isVisible() && w.tool(calls::frame::Recorder)->isVisible(); }));
        p.post([&] { QTest::mouseClick(w.tool(calls::frame::Recorder), Qt::LeftButton); });

        features::FormInfo& notice = p.windows().callCards.formInfo;
        ASSERT_TRUE(p.waitFor([&] { return notice.isVisible(); })) << "no notice";
        EXPECT_EQ(p.read<QString>([&] { return notice.InfoCommentaire()->text(); }),
                  p.windows().texts.ReadString(1511) + u'\n');
        EXPECT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();
        p.post([&] { QTest::mouseClick(notice.CdeOk(), Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] { return !notice.isVisible(); }));
    });
}

// An unanswered call shows the missed-call notice; in tray mode the call is shown by the tray
// call icon, whose left click brings the communication window.
TEST(ProgramCallWindows, AMissedCallIsAnnouncedAndTrayModeShowsTheCallIcon)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "FenetreGestionCom=Non\r\nFenetreAppelEntrant=Non\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        QSystemTrayIcon* icon = p.windows().callWindows.systrayIcon().icon();
        ASSERT_TRUE(p.waitFor([&] { return icon->isVisible(); }));
        EXPECT_FALSE(p.read<bool>([&] { return p.windows().formAppelSortantCsta.isVisible(); }));
        EXPECT_TRUE(p.read<QString>([&] { return icon->toolTip(); }).contains(QStringLiteral("01 02 03 04 05")));

        s.server.sendFrame(9999, "2001|03|4711|");
        calls::AvertirAppelJournalFrm& notice = p.windows().callWindows.missedCallNotice();
        EXPECT_TRUE(p.waitFor([&] { return notice.isVisible(); }));
        EXPECT_TRUE(p.read<QString>([&] { return notice.LabMessage()->text(); }).contains(QStringLiteral(" 1 ")));
        p.post([&] { QTest::mouseClick(notice.CdeLireJournal(), Qt::LeftButton); });
        EXPECT_TRUE(p.waitFor([&] {
            history::FormHistorique* w = p.windows().historyWindows.history();
            return w && w->isVisible();
        }));
        EXPECT_FALSE(notice.isVisible());
    });
}

} // namespace
