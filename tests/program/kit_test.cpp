// Demonstration mode end to end with the real windows: the kit's phones play the outside
// parties, the simulator answers the agent's commands, and the call table, the pop-up, the
// communication window, the kit's lines and the history follow, as with a real server.
// The screenshot test runs the same program on a real X server (its CTest entry starts Xvfb).
#include "communicationactions.h"
#include "demoprogram.h"
#include "loggedinprogram.h"
#include "onscreen.h"

#include "appinterface/kitdata.h"
#include "appinterface/kitdemo.h"
#include "appinterface/windows/kit.h"
#include "appinterface/windows/kithost.h"
#include "agent/windows/frmclosesocket.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/formclavier.h"
#include "calls/windows/frmcall.h"
#include "cti/comrecord.h"
#include "cti/tabcom.h"
#include "tests/support/testpaths.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using namespace dalvora;
using namespace dalvora::appinterface::kitstate;
namespace etat = dalvora::cti::etat;

namespace {


const std::vector<bool> kSegments123Of4 = {true, true, true, false};
const std::vector<bool> kNoSegmentOf4 = {false, false, false, false};
const std::vector<bool> kSegments123Of3 = {true, true, true};
const std::vector<bool> kNoSegmentOf3 = {false, false, false};

bool popUpShown(test::ProgramScript& p) { return p.windows().frmCall.isVisible(); }

int communicationRows(test::ProgramScript& p)
{
    return p.windows().formAppelSortantCsta.ListView1()->topLevelItemCount();
}

// The shown action button of the communication window that sends code, nullptr when none.
QToolButton* actionButton(test::ProgramScript& p, const QString& code)
{
    calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
    for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
        if (QToolButton* b = w.CdeAction(i); b->isVisible() && b->property("code").toString() == code)
            return b;
    return nullptr;
}

// Types number into the dial pad's field as the agent would and clicks its dial button.
void dialFromThePad(test::DemoProgram& d, const QString& number)
{
    test::ProgramScript& p = d.script;
    p.post([&p] { p.windows().formClavier.showForDialling(); });
    ASSERT_TRUE(p.waitFor([&] { return p.windows().formClavier.isVisible(); }));
    QLineEdit* field = p.read<QLineEdit*>([&] { return p.windows().formClavier.NumTelAppel(); });
    QToolButton* go = p.read<QToolButton*>(
        [&] { return p.windows().formClavier.findChild<QToolButton*>(QStringLiteral("CdeGoAppel")); });
    ASSERT_NE(go, nullptr);
    p.post([field, number] {
        field->clear();
        QTest::keyClicks(field, number);
    });
    // The pad groups the digits as it shows them.
    ASSERT_TRUE(p.waitFor([&] { return field->text().remove(u' ') == number; }))
        << qPrintable(p.read<QString>([field] { return field->text(); }));
    p.post([go] { QTest::mouseClick(go, Qt::LeftButton, {}, go->rect().center()); });
}

TEST(ProgramKit, Phone1CallsTheAgentWhoAnswersInThePopUpAndPhone1HangsUp)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        const QString tel1 = d.kitNumber(1);
        ASSERT_FALSE(tel1.isEmpty());
        EXPECT_TRUE(d.calls().empty()) << qPrintable(d.describe());
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(d.kitLine(i).etat, kIdle) << i;
        const QString idleTip = d.kitToolTip(QStringLiteral("CdeTel1"));
        EXPECT_FALSE(idleTip.isEmpty());

        // A click on phone 1: it calls the idle agent, the pop-up rings.
        d.click(d.kitChild(QStringLiteral("CdeTel1")));
        ASSERT_TRUE(p.waitFor([&] { return popUpShown(p); })) << qPrintable(d.describe());
        const test::DemoKitLine calling = d.kitLine(1);
        EXPECT_EQ(calling.etat, kEngaged);
        EXPECT_NE(calling.refCom, 0);
        EXPECT_EQ(calling.segments, kSegments123Of4);
        std::vector<test::DemoCall> calls = d.calls();
        ASSERT_EQ(calls.size(), 1u) << qPrintable(d.describe());
        EXPECT_EQ(calls[0].refCom, calling.refCom);
        EXPECT_EQ(calls[0].etat, etat::kSonnerie);
        EXPECT_EQ(calls[0].numberValue, tel1);
        EXPECT_EQ(d.kitLine(2).etat, kIdle);
        EXPECT_EQ(d.kitLine(3).etat, kIdle);
        const QString engagedTip = d.kitToolTip(QStringLiteral("CdeTel1"));
        EXPECT_FALSE(engagedTip.isEmpty());
        EXPECT_NE(engagedTip, idleTip);
        // The pop-up shows the caller's number, grouped for display, and the number it dialled.
        const QString label = p.read<QString>([&] { return p.windows().frmCall.LabelTel()->text(); });
        EXPECT_TRUE(QString(label).remove(u' ').startsWith(tel1)) << qPrintable(label);
        EXPECT_TRUE(label.trimmed().endsWith(p.read<QString>([&] { return p.windows().kitDemo.inputs().SDATel(); })))
            << qPrintable(label);

        // The answer in the pop-up: the simulator answers the agent's command with the call
        // established; the pop-up goes and the communication window lists the call.
        QToolButton* answer = p.read<QToolButton*>([&] { return p.windows().frmCall.toolButton(0); });
        p.post([answer] { QTest::mouseClick(answer, Qt::LeftButton, {}, answer->rect().center()); });
        ASSERT_TRUE(p.waitFor([&] {
            const cti::TabCom& t = p.windows().calls;
            return t.PremiereCom() != 0 && t[t.PremiereCom()].Etat == etat::kCommunication;
        })) << qPrintable(d.describe());
        EXPECT_TRUE(p.waitFor([&] { return !popUpShown(p); }));
        EXPECT_TRUE(p.waitFor(
            [&] { return p.windows().formAppelSortantCsta.isVisible() && communicationRows(p) == 1; }));
        calls = d.calls();
        ASSERT_EQ(calls.size(), 1u) << qPrintable(d.describe());
        EXPECT_EQ(calls[0].refCom, calling.refCom);
        const test::DemoKitLine talking = d.kitLine(1);
        EXPECT_EQ(talking.etat, kEngaged);
        EXPECT_EQ(talking.refCom, calling.refCom);
        EXPECT_EQ(talking.segments, kSegments123Of4);

        // Phone 1 hangs up: the call ends, the line is idle and its drawing goes.
        d.click(d.kitChild(QStringLiteral("CdeTel1")));
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.PremiereCom() == 0; })) << qPrintable(d.describe());
        const test::DemoKitLine idle = d.kitLine(1);
        EXPECT_EQ(idle.etat, kIdle);
        EXPECT_EQ(idle.refCom, 0);
        EXPECT_EQ(idle.segments, kNoSegmentOf4);
        EXPECT_EQ(d.kitToolTip(QStringLiteral("CdeTel1")), idleTip);
        EXPECT_TRUE(p.waitFor([&] { return communicationRows(p) == 0; }));
        EXPECT_FALSE(popUpShown(p));

        // One closed, answered incoming row in the history.
        std::vector<test::DemoHistoryRow> rows;
        EXPECT_TRUE(p.waitFor([&] {
            rows = d.historyRows();
            return rows.size() == 1 && rows[0].ref == 0;
        }, 5000)) << rows.size();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].tel, tel1);
        EXPECT_EQ(rows[0].typeCall, "IN");
        EXPECT_EQ(rows[0].ref, 0);
        EXPECT_TRUE(rows[0].answered);
    });
}

TEST(ProgramKit, TheDialPadRingsPhone2WhichAnswersTheAgentHangsUpAndANumberThatIsNoKitPhoneFails)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        // ClearAuto: the decoder clears a failed call at once, a clear that re-enters the
        // simulator while it reports the failure.
        test::DemoProgram d(harness, p, "ClearAuto=Oui\r\n");
        ASSERT_TRUE(d.start());
        const QString tel2 = d.kitNumber(2);
        ASSERT_FALSE(tel2.isEmpty());

        // The agent dials phone 2: it rings.
        dialFromThePad(d, tel2);
        ASSERT_TRUE(p.waitFor([&] { return p.windows().kitDemo.data().line(2).Etat == kRinging; }))
            << qPrintable(d.describe());
        const test::DemoKitLine ringing = d.kitLine(2);
        EXPECT_NE(ringing.refCom, 0);
        EXPECT_EQ(ringing.segments, kSegments123Of3);
        const QString ringingTip = d.kitToolTip(QStringLiteral("CdeTel2"));
        EXPECT_FALSE(ringingTip.isEmpty());
        EXPECT_NE(ringingTip, d.kitToolTip(QStringLiteral("CdeTel1")));
        std::vector<test::DemoCall> calls = d.calls();
        ASSERT_EQ(calls.size(), 1u) << qPrintable(d.describe());
        EXPECT_EQ(calls[0].refCom, ringing.refCom);
        EXPECT_EQ(calls[0].etat, etat::kAppelEnCours);
        EXPECT_EQ(calls[0].numberValue, tel2);
        EXPECT_FALSE(popUpShown(p));

        // A click on the ringing phone 2 answers the agent's call.
        d.click(d.kitChild(QStringLiteral("CdeTel2")));
        ASSERT_TRUE(p.waitFor([&] {
            const cti::TabCom& t = p.windows().calls;
            return t.PremiereCom() != 0 && t[t.PremiereCom()].Etat == etat::kCommunication;
        })) << qPrintable(d.describe());
        EXPECT_EQ(d.kitLine(2).etat, kEngaged);
        EXPECT_EQ(d.kitLine(2).refCom, ringing.refCom);
        EXPECT_NE(d.kitToolTip(QStringLiteral("CdeTel2")), ringingTip);
        EXPECT_TRUE(p.waitFor([&] { return communicationRows(p) == 1; }));

        // The agent hangs up from the communication window: the simulator clears the call.
        QToolButton* hangUp = nullptr;
        ASSERT_TRUE(p.waitFor([&] {
            hangUp = actionButton(p, QStringLiteral("05"));
            return hangUp != nullptr;
        })) << "no hang-up button in the communication window";
        p.post([hangUp] { QTest::mouseClick(hangUp, Qt::LeftButton, {}, hangUp->rect().center()); });
        ASSERT_TRUE(p.waitFor([&] { return p.windows().calls.PremiereCom() == 0; })) << qPrintable(d.describe());
        const test::DemoKitLine idle = d.kitLine(2);
        EXPECT_EQ(idle.etat, kIdle);
        EXPECT_EQ(idle.refCom, 0);
        EXPECT_EQ(idle.segments, kNoSegmentOf3);
        std::vector<test::DemoHistoryRow> rows;
        EXPECT_TRUE(p.waitFor([&] {
            rows = d.historyRows();
            return rows.size() == 1 && rows[0].ref == 0;
        })) << rows.size();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].tel, tel2);
        EXPECT_EQ(rows[0].typeCall, "OUT");
        EXPECT_TRUE(rows[0].answered);

        // A number that is no kit phone: the simulator reports the call failed under a new
        // reference, the call goes and no kit line moves.
        const qint32 lastRef = p.read<qint32>([&] { return p.windows().kitDemo.data().RefComKit(); });
        dialFromThePad(d, QStringLiteral("0999999999"));
        ASSERT_TRUE(p.waitFor([&] { return p.windows().kitDemo.data().RefComKit() == lastRef + 1; }))
            << qPrintable(d.describe());
        EXPECT_TRUE(p.waitFor([&] { return p.windows().calls.PremiereCom() == 0; })) << qPrintable(d.describe());
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(d.kitLine(i).etat, kIdle) << i;
            EXPECT_EQ(d.kitLine(i).refCom, 0) << i;
        }
        EXPECT_EQ(communicationRows(p), 0);
    });
}

// Phone 1's red path to the agent is some 300 pixels long, 3 wide.
constexpr int kMinRedPixels = 200;

// Free places of the 1280x1024 screen for the kit (525x520) and the pop-up.
// The program's windows as the screen shows them once they are drawn: the whole screen, then
// each window's client area; null pictures and a failure when they are not drawn in time.
struct OnScreen {
    QImage screen;
    QList<QImage> pictures;
};

OnScreen drawnOnScreen(test::ProgramScript& p, const QList<QWidget*>& windows)
{
    OnScreen seen;
    p.gui([&] {
        test::DrawnWindows drawn(windows);
        const bool shown = drawn.waitDrawn();
        EXPECT_TRUE(shown) << qPrintable(drawn.state());
        if (!shown)
            return;
        seen.screen = drawn.screen();
        for (const QWidget* w : windows)
            seen.pictures << drawn.picture(w);
    });
    return seen;
}

const QPoint kKitPlace(700, 40);
const QPoint kPopUpPlace(700, 640);

// On a real X server: the kit with phone 1 calling and the ringing pop-up, grabbed from the
// screen, are drawn (many colours, phone 1's red connection shown) and saved as PNG.
TEST(ProgramKitScreen, TheKitAndThePopUpAreDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        d.click(d.kitChild(QStringLiteral("CdeTel1")));
        ASSERT_TRUE(p.waitFor([&] { return popUpShown(p); })) << qPrintable(d.describe());
        // Xvfb has no window manager: every window opens at the top left corner, stacked in
        // the order it was mapped, and nothing keeps the pop-up on top. The kit and the pop-up
        // go to free parts of the screen, away from the communication window and the status bar.
        p.gui([&] {
            QWidget* k = p.windows().kit.window();
            k->move(kKitPlace);
            k->raise();
            p.windows().frmCall.move(kPopUpPlace);
            p.windows().frmCall.raise();
        });
        ASSERT_TRUE(p.waitFor([&] {
            return p.windows().kit.window()->pos() == kKitPlace && p.windows().frmCall.pos() == kPopUpPlace;
        }));
        const OnScreen seen = drawnOnScreen(p, {p.windows().kit.window(), &p.windows().frmCall});
        ASSERT_FALSE(seen.screen.isNull());
        const QImage& shot = seen.screen;
        const QImage& kit = seen.pictures[0];
        const QImage& popUp = seen.pictures[1];
        test::saveScreenshot(shot, QStringLiteral("kit-demo-screen"));
        test::saveScreenshot(kit, QStringLiteral("kit-demo-kit"));
        test::saveScreenshot(popUp, QStringLiteral("kit-demo-popup"));
        // Phone 1 calls the agent: its connection to the agent's phone is drawn in red.
        EXPECT_GE(test::pixelsOf(kit, kit.rect(), qRgb(255, 0, 0)), kMinRedPixels);
        ASSERT_TRUE(shot.rect().contains(test::DrawnWindows::placeOnScreen(p.windows().kit.window())));
        EXPECT_FALSE(test::DrawnWindows::placeOnScreen(p.windows().kit.window())
                         .intersects(test::DrawnWindows::placeOnScreen(&p.windows().frmCall)));
        p.gui([&] {
            // The kit without its traces at the height of level 0: 7875 x 7800 twips. The red
            // line runs from phone 1's number to the agent's phone; phones 2 and 3 have none.
            QWidget& k = *p.windows().kit.window();
            EXPECT_EQ(k.windowTitle(), QStringLiteral("Kit évaluation"));
            EXPECT_EQ(kit.size(), QSize(test::px(7875), test::px(7800)));
            const QRect line = test::inkBounds(kit, kit.rect(), qRgb(255, 0, 0), 0);
            const QRect number1 = test::placeIn(test::named(k, "Tel1"));
            const QRect agent = test::placeIn(test::named(k, "ImgTelVYL"));
            EXPECT_GT(line.left(), number1.right());
            EXPECT_LE(std::abs(line.top() - number1.center().y()), 3);
            EXPECT_LT(line.right(), agent.left() + agent.width() / 2);
            EXPECT_TRUE(agent.contains(QPoint(agent.center().x(), line.bottom())));
            const QRect between(QPoint(number1.right() + 1, 0),
                                QPoint(agent.right(), test::placeIn(test::named(k, "Tel3")).bottom()));
            EXPECT_EQ(test::pixelsOf(kit, between, qRgb(0, 160, 0)), 0) << "phone 2's line";
            EXPECT_EQ(test::pixelsOf(kit, between, qRgb(0, 0, 255)), 0) << "phone 3's line";
            for (const auto& [name, text] : {std::pair{"Tel3", "102"}, std::pair{"TelVYL", "101"},
                                             std::pair{"SDATel", "599"}, std::pair{"CdeComExt", "Communication"},
                                             std::pair{"PabxNortel", "Pabx Nortel"}}) {
                EXPECT_TRUE(test::showsText(kit, test::named(k, name), QString::fromUtf8(text)));
            }
            EXPECT_TRUE(test::showsText(kit, test::named(k, "Tel1")));
            for (const char* hidden : {"CdeConsult", "CdeTransfertAppel", "CdeTrfData", "frameAcd"})
                EXPECT_FALSE(test::named(k, hidden)->isVisible()) << hidden;
            for (int phone = 1; phone <= 3; ++phone) {
                const QRect r = test::placeIn(test::named(k, qPrintable(QStringLiteral("CdeTel%1").arg(phone))));
                EXPECT_GT(test::coloursIn(kit, r).size(), 4) << "phone " << phone;
                EXPECT_LT(r.right(), test::placeIn(test::named(k, qPrintable(QStringLiteral("Tel%1").arg(phone)))).left());
            }

            // The pop-up: the caller on light yellow between blanks, the strip's pieces end to end,
            // the answer button as tall as the caller line and square, 300 twips into its piece.
            calls::FrmCall& popUpWindow = p.windows().frmCall;
            QLabel* caller = popUpWindow.LabelTel();
            EXPECT_TRUE(caller->text().startsWith(u' ') && caller->text().endsWith(u' ')) << qPrintable(caller->text());
            EXPECT_TRUE(test::showsText(popUp, caller));
            const QRect label = test::placeIn(caller);
            EXPECT_GT(test::pixelsOf(popUp, label, qRgb(255, 255, 192)), label.width() * label.height() / 3);
            EXPECT_NEAR(popUp.height(), label.height() + test::px(150), 1);
            const QRect piece1 = test::placeIn(popUpWindow.piece(0));
            const QRect piece4 = test::placeIn(popUpWindow.piece(3));
            const QRect piece5 = test::placeIn(popUpWindow.piece(4));
            EXPECT_EQ(piece1.topLeft(), QPoint(0, 0));
            EXPECT_EQ(label.left(), piece1.right() + 1);
            QToolButton* answer = popUpWindow.toolButton(0);
            const QRect button = test::placeIn(answer);
            EXPECT_TRUE(answer->isVisible());
            EXPECT_EQ(button.height(), label.height());
            EXPECT_EQ(button.width(), button.height());
            EXPECT_NEAR(button.left(), piece4.left() + test::px(300), 1);
            EXPECT_NEAR(piece4.right(), button.right(), 1) << "the piece ends under the last shown button";
            EXPECT_NEAR(piece5.left(), piece4.right() + 1, 1);
            EXPECT_NEAR(popUp.width(), piece5.right() + 1, 1);
            EXPECT_TRUE(test::showsText(popUp, answer));
        });
    });
}

// A left click through the X server's pointer in the middle of a control of the kit.
void clickOnScreen(test::DemoProgram& d, test::XPointer& pointer, const char* name)
{
    QWidget* w = d.kitChild(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    const QPoint at = d.script.read<QPoint>([w] { return w->mapToGlobal(w->rect().center()); });
    pointer.click(at);
}

// The demonstration started on the X server, with the server's pointer for real clicks.
void withTheKitOnTheScreen(const std::function<void(test::DemoProgram&, QWidget*, test::XPointer&)>& script)
{
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available());
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        script(d, p.read<QWidget*>([&] { return p.windows().kit.window(); }), pointer);
    });
}

// On a real X server: the kit first stands at the screen's top right; the trace button, clicked
// as a user does, widens it with its lists, all of it still on the screen.
TEST(ProgramKitScreen, TheTracesButtonKeepsTheWidenedKitOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    withTheKitOnTheScreen([](test::DemoProgram& d, QWidget* kit, test::XPointer& pointer) {
        test::ProgramScript& p = d.script;
        p.gui([kit] { kit->raise(); });
        ASSERT_FALSE(drawnOnScreen(p, {kit}).screen.isNull());
        const QRect area = p.read<QRect>([kit] { return kit->screen()->availableGeometry(); });
        const QRect narrow = p.read<QRect>([kit] { return kit->frameGeometry(); });
        EXPECT_EQ(narrow.width(), 525);
        ASSERT_GT(narrow.left() + 973, area.right() + 1) << "the kit would fit where it stands";

        clickOnScreen(d, pointer, "CdeTraceVYL");
        ASSERT_TRUE(p.waitFor([kit] { return kit->width() == 973; })) << p.read<int>([kit] { return kit->width(); });
        const OnScreen seen = drawnOnScreen(p, {kit});
        ASSERT_FALSE(seen.screen.isNull());
        test::saveScreenshot(seen.screen, QStringLiteral("kit-traces-screen"));
        const QRect wide = p.read<QRect>([kit] { return kit->frameGeometry(); });
        EXPECT_TRUE(area.contains(wide)) << wide.x() << "," << wide.y() << " " << wide.width() << "x" << wide.height();
        EXPECT_EQ(wide.top(), narrow.top());
        // Both lists are on the screen, drawn with their white ground.
        for (const char* name : {"TraceInfoVYL", "TraceVYLInfo"}) {
            QWidget* list = d.kitChild(QString::fromLatin1(name));
            const QRect place = p.read<QRect>([list] { return QRect(list->mapToGlobal(QPoint(0, 0)), list->size()); });
            EXPECT_TRUE(seen.screen.rect().contains(place)) << name;
            EXPECT_GT(test::pixelsOf(seen.screen, place, qRgb(255, 255, 255)), place.width() * place.height() / 2) << name;
        }
        // Narrowed again, it stays where the widening put it.
        clickOnScreen(d, pointer, "CdeTraceVYL");
        ASSERT_TRUE(p.waitFor([kit] { return kit->width() == 525; }));
        EXPECT_EQ(p.read<QPoint>([kit] { return kit->frameGeometry().topLeft(); }), wide.topLeft());
    });
}

// The kit at its free place of the screen, on top and drawn.
void placeTheKit(test::ProgramScript& p, QWidget* kit)
{
    p.gui([kit] {
        kit->move(kKitPlace);
        kit->raise();
    });
    ASSERT_TRUE(p.waitFor([kit] { return kit->pos() == kKitPlace; }));
    ASSERT_FALSE(drawnOnScreen(p, {kit}).screen.isNull());
}

// On a real X server: "Communication", clicked as a user does, lets phones 1 and 3 talk; the
// drawing links phone 1 to phone 3 and leaves the agent's phone without a red line.
TEST(ProgramKitScreen, PhonesOneAndThreeTalkWithoutALineToTheAgent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    withTheKitOnTheScreen([](test::DemoProgram& d, QWidget* kit, test::XPointer& pointer) {
        test::ProgramScript& p = d.script;
        ASSERT_NO_FATAL_FAILURE(placeTheKit(p, kit));
        clickOnScreen(d, pointer, "CdeComExt");
        const appinterface::KitData& lines = *p.read<appinterface::KitData*>([&] { return &p.windows().kitDemo.data(); });
        ASSERT_TRUE(p.waitFor([&] { return lines.line(1).Etat == 5 && lines.line(3).Etat == 5; })) << qPrintable(d.describe());
        EXPECT_EQ(d.kitLine(1).segments, (std::vector<bool>{false, true, true, true}));
        const OnScreen seen = drawnOnScreen(p, {kit});
        ASSERT_FALSE(seen.screen.isNull());
        const QImage& picture = seen.pictures[0];
        test::saveScreenshot(picture, QStringLiteral("kit-phones-1-and-3"));
        p.gui([&] {
            const QRect number1 = test::placeIn(test::named(*kit, "Tel1"));
            const QRect number3 = test::placeIn(test::named(*kit, "Tel3"));
            const QRect agent = test::placeIn(test::named(*kit, "ImgTelVYL"));
            const QRect line = test::inkBounds(picture, picture.rect(), qRgb(255, 0, 0), 0);
            // From phone 1's number down to phone 3's, close to their right edges.
            EXPECT_GT(line.left(), number1.right());
            EXPECT_LE(std::abs(line.top() - number1.center().y()), 3);
            EXPECT_GE(line.bottom(), number3.top());
            EXPECT_LE(line.bottom(), number3.bottom());
            EXPECT_LT(line.right(), number1.right() + 45);
            const QRect towardsTheAgent(QPoint(number1.right() + 50, 0), QPoint(agent.right(), picture.height() - 1));
            EXPECT_EQ(test::pixelsOf(picture, towardsTheAgent, qRgb(255, 0, 0)), 0);
        });
    });
}

// On a real X server, the kit's colleague scenario clicked as a user does: phones 1 and 3 talk,
// the colleague on phone 3 calls the agent, ringing or answered, and transfers phone 1's call to
// the agent under a new reference. The call stays in the communication window's selected row
// and its buttons act on it under that reference: "Répondre" answers it while it still rings,
// "Raccrocher" hangs it up.
TEST(ProgramKitScreen, TheColleaguesTransferredCallIsAnsweredAndHungUpFromTheCommunicationWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    for (const bool answeredFirst : {false, true}) {
        SCOPED_TRACE(answeredFirst ? "the colleague's call answered before the transfer" : "transferred ringing");
        withTheKitOnTheScreen([answeredFirst](test::DemoProgram& d, QWidget* kit, test::XPointer& pointer) {
            test::ProgramScript& p = d.script;
            calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
            const cti::TabCom& table = p.windows().calls;
            const QPoint windowPlace(100, 600);
            // Xvfb has no window manager: the kit, the communication window and the pop-up
            // go to places of their own.
            const auto placeWindows = [&] {
                p.gui([&] {
                    kit->move(kKitPlace);
                    kit->raise();
                    p.windows().frmCall.move(kPopUpPlace);
                    w.move(windowPlace);
                    w.raise();
                });
                return p.waitFor([&] {
                    return kit->pos() == kKitPlace && w.pos() == windowPlace && w.windowHandle()->isExposed();
                });
            };
            const auto clickCaption = [&](const char* text) {
                const QString caption = QString::fromUtf8(text);
                ASSERT_TRUE(p.waitFor([&] { return test::actionCaption(w, caption) != nullptr; }))
                    << "no button " << text << ": " << qPrintable(d.describe());
                ASSERT_TRUE(placeWindows());
                pointer.click(test::centreOnScreen(p, [&] { return test::actionCaption(w, caption); }));
            };
            const auto shownByName = [&](const char* name) {
                QWidget* button = d.kitChild(QString::fromLatin1(name));
                return p.waitFor([button] { return button && button->isVisible(); });
            };
            ASSERT_NO_FATAL_FAILURE(placeTheKit(p, kit));
            clickOnScreen(d, pointer, "CdeComExt");
            ASSERT_TRUE(shownByName("CdeConsult"));
            clickOnScreen(d, pointer, "CdeConsult");
            ASSERT_TRUE(p.waitFor([&] { return table.PremiereCom() != 0; })) << qPrintable(d.describe());
            const qint32 colleague = d.kitLine(3).refCom;
            if (answeredFirst) {
                ASSERT_NO_FATAL_FAILURE(clickCaption("Répondre"));
                ASSERT_TRUE(p.waitFor([&] {
                    const qint32 k = table.ChercherComParRefCom(colleague);
                    return k != 0 && table[k].Etat == etat::kCommunication;
                })) << qPrintable(d.describe());
            }
            ASSERT_TRUE(shownByName("CdeTransfertAppel"));
            ASSERT_TRUE(placeWindows());
            clickOnScreen(d, pointer, "CdeTransfertAppel");
            const appinterface::KitData& lines = *p.read<appinterface::KitData*>([&] { return &p.windows().kitDemo.data(); });
            ASSERT_TRUE(p.waitFor([&] { return lines.line(3).Etat == kIdle; })) << qPrintable(d.describe());
            const qint32 moved = d.kitLine(1).refCom;
            ASSERT_NE(moved, colleague);
            const auto callState = [&] {
                const qint32 k = table.ChercherComParRefCom(moved);
                return k == 0 ? -1 : table[k].Etat;
            };
            ASSERT_TRUE(p.waitFor([&] { return callState() != -1; })) << qPrintable(d.describe());
            EXPECT_TRUE(p.read<bool>([&] {
                const QTreeWidgetItem* item = w.ListView1()->currentItem();
                return w.ListView1()->topLevelItemCount() == 1 && item && item->isSelected()
                       && item->data(0, Qt::UserRole).toString() == QString::number(table.ChercherComParRefCom(moved));
            })) << qPrintable(d.describe());

            if (!answeredFirst) {
                EXPECT_EQ(p.read<qint32>(callState), etat::kSonnerie);
                ASSERT_NO_FATAL_FAILURE(clickCaption("Répondre"));
                ASSERT_TRUE(p.waitFor([&] { return callState() == etat::kCommunication; })) << qPrintable(d.describe());
            }
            ASSERT_NO_FATAL_FAILURE(clickCaption("Raccrocher"));
            ASSERT_TRUE(p.waitFor([&] { return table.PremiereCom() == 0; })) << qPrintable(d.describe());
            EXPECT_EQ(d.kitLine(1).etat, kIdle);
            EXPECT_EQ(d.kitLine(1).refCom, 0);
        });
    }
}

TEST(ProgramKit, EmulationButtonsSendTheirApplicationEventsWithTheirText)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        struct Case {
            const char* button;
            const char* field;
            const char* trace;
        };
        // Each event's text, as the interface trace writes it after the event's header.
        const Case cases[] = {{"Cde_Ficheautomate", "emu_ficheAutomate", "\t  ==>  fiche 42|"},
                              {"Cde_fichePreview", "emu_fichePreview", "\t  ==>  preview 7|"},
                              {"Cde_ResultPreview", "emu_resultPreview", "\t  ==>  |"}};
        const QString texts[] = {QStringLiteral("fiche 42"), QStringLiteral("preview 7"), QString()};
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            auto* field = qobject_cast<QLineEdit*>(d.kitChild(QString::fromLatin1(cases[i].field)));
            ASSERT_NE(field, nullptr) << cases[i].field;
            p.gui([&] { field->setText(texts[i]); });
            d.click(d.kitChild(QString::fromLatin1(cases[i].button)));
            const QByteArray trace(cases[i].trace);
            EXPECT_TRUE(p.waitFor([&] {
                return harness.folder().read(QStringLiteral("Interface Informatique_101.doc")).contains(trace + "\r\n");
            })) << cases[i].button;
        }
    });
}

} // namespace

namespace {

// The station that scripts/demo.sh writes, as a new user starts it: no agent file yet.
TEST(ProgramKitDemoStation, AClickOnPhone1ShowsThePopUp)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        QFile station(test::sourceDir() + QStringLiteral("/scripts/demo/gestion.txt"));
        ASSERT_TRUE(station.open(QIODevice::ReadOnly)) << qPrintable(station.fileName());
        harness.folder().write(QStringLiteral("file/gestion.txt"), station.readAll());
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(p.waitFor([&] {
            const appinterface::Kit* kit = p.windows().kit.window();
            return kit != nullptr && kit->isVisible();
        }, 15000));
        QWidget* phone1 = p.read<QWidget*>(
            [&] { return p.windows().kit.window()->findChild<QWidget*>(QStringLiteral("CdeTel1")); });
        ASSERT_NE(phone1, nullptr);
        p.post([phone1] { QTest::mouseClick(phone1, Qt::LeftButton, {}, phone1->rect().center()); });
        EXPECT_TRUE(p.waitFor([&] { return popUpShown(p); })) << "no pop-up on the demonstration station";
    });
}

// Events sent to the applications go to the lower list, under its header; the web link
// opens the maker's page in the desktop's browser.
TEST(ProgramKit, ApplicationEventsFillTheLowerListAndTheWebLinkOpensThePage)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::DemoProgram d(harness, p);
        ASSERT_TRUE(d.start());
        auto* field = qobject_cast<QLineEdit*>(d.kitChild(QStringLiteral("emu_ficheAutomate")));
        ASSERT_NE(field, nullptr);
        p.gui([&] { field->setText(QStringLiteral("fiche 42")); });
        d.click(d.kitChild(QStringLiteral("Cde_Ficheautomate")));
        auto* lower = qobject_cast<QListWidget*>(d.kitChild(QStringLiteral("TraceVYLInfo")));
        auto* upper = qobject_cast<QListWidget*>(d.kitChild(QStringLiteral("TraceInfoVYL")));
        ASSERT_NE(lower, nullptr);
        ASSERT_NE(upper, nullptr);
        const auto holds = [](const QListWidget* l, const QString& text) {
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().contains(text))
                    return true;
            return false;
        };
        // The event in words reaches the interface trace (the lower list shows it while an
        // application is linked), never the upper list.
        const QString event = QStringLiteral("\t  ==>  fiche 42|");
        EXPECT_TRUE(p.waitFor([&] {
            return harness.folder().read(QStringLiteral("Interface Informatique_101.doc")).contains(event.toLatin1());
        }, 8000));
        EXPECT_FALSE(p.read<bool>([&] { return holds(upper, event); }));

        test::UrlCatcher catcher;
        p.gui([&] { QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open"); });
        auto* link = qobject_cast<QLabel*>(d.kitChild(QStringLiteral("LabelLienWebVelmor")));
        ASSERT_NE(link, nullptr);
        p.gui([&] { Q_EMIT link->linkActivated(QStringLiteral("https://www.velmor.com/")); });
        EXPECT_TRUE(p.waitFor([&] { return !catcher.opened.isEmpty(); }));
        p.gui([&] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        EXPECT_EQ(catcher.opened, QStringList{QStringLiteral("https://www.velmor.com/")});
    });
}

} // namespace

namespace {

// On a real X server: after the server drops the link, the lost-link window is drawn over
// the status bar's corner of the screen, and saved as PNG with the whole screen.
TEST(ProgramKitScreen, TheLostLinkWindowIsDrawnOnTheScreen)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        s.server.closeGracefully();
        QWidget* window = &p.windows().frmCloseSocket;
        ASSERT_TRUE(p.waitFor([&] { return window->isVisible() && window->windowHandle()->isExposed(); }));
        const OnScreen seen = drawnOnScreen(p, {window});
        ASSERT_FALSE(seen.screen.isNull());
        const QImage& shot = seen.screen;
        const QImage& picture = seen.pictures[0];
        test::saveScreenshot(shot, QStringLiteral("lost-link-screen"));
        test::saveScreenshot(picture, QStringLiteral("lost-link-window"));
        // The news, then the question, then the two buttons side by side, reconnecting first.
        p.gui([&] {
            const foundation::Texts& texts = p.windows().texts;
            test::expectCaptions(picture, *window, texts,
                                 {{"Label1", 509}, {"Label2", 510}, {"CdeOk", 1094}, {"Cde_Annuler", 1095}});
            const QRect news = test::placeIn(test::named(*window, "Label1"));
            const QRect question = test::placeIn(test::named(*window, "Label2"));
            const QRect ok = test::placeIn(test::named(*window, "CdeOk"));
            const QRect cancel = test::placeIn(test::named(*window, "Cde_Annuler"));
            EXPECT_LT(news.bottom(), question.top());
            EXPECT_LT(question.bottom(), ok.top());
            EXPECT_EQ(ok.top(), cancel.top());
            EXPECT_LT(ok.right(), cancel.left());
        });
    });
}

} // namespace
