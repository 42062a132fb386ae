// The tooltips of the call windows that are shown without the focus, on a real X server with
// the real pointer resting on their tools.
#include "calls/incomingcall.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "tests/callswindows/communicationfixture.h"
#include "tests/support/hovertip.h"
#include "tests/support/screenshot.h"
#include "tests/support/xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dalvora;
namespace etat = cti::etat;

namespace {

// Rests the real X pointer on three tools and waits for their tooltips while their windows are
// inactive. Qt by default gives tooltips to active windows alone, so these windows have to ask for
// them. Both windows are first filled with a call and put on the screen, then one loop hovers over
// their tools in turn.
class CallToolTipScreen : public ::testing::Test, public test::CommunicationFixture {};

TEST_F(CallToolTipScreen, TheToolsOfTheCallWindowsShowTheirTooltipsWithoutTheFocus)
{
    // Returns from the test at once; without the X server there is no real pointer to move.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: its CTest entry runs it under xvfb-run with QT_QPA_PLATFORM=xcb";
    test::XPointer pointer;
    ASSERT_TRUE(pointer.available()) << "the X server has no XTEST";
    // The expected tips are looked up by number in these texts, so they have to be loaded first.
    test::loadShippedTexts(folder(), texts);
    calls::FormAppelSortantCsta window{{communication.ListView1(), labels, rows, frame, texts}, dispatcher};
    window.follow(communication);
    communication.load();
    communication.showTopmost();
    addListedCall(10, etat::kCommunication, QStringLiteral(" 01 02 03 04 05 en communication"));

    context.redirection = true;
    context.numeroMessagerie = QStringLiteral("800");
    calls::IncomingCallPopup popup(settings, texts, questions, {sender, calls, pabx, context, &softphone, &subscriberList});
    calls::FrmCall ringing(popup, texts);
    const qint32 i = addCall(11, etat::kSonnerie, 0, QStringLiteral("D11"));
    calls[i].Numero = QStringLiteral("0123456789");
    popup.AffichageCallWindows(i);
    // Puts the windows at different heights on the screen, 300 and 40, and makes sure that both
    // really give a picture before the pointer moves.
    ASSERT_FALSE(test::shootWindow(window, {40, 300}).isNull());
    ASSERT_FALSE(test::shootWindow(ringing, {40, 40}).isNull());

    // Filled after the pop-up has shown its call, because its buttons do not exist before that.
    const struct {
        const char* what;
        QWidget* window;
        QWidget* tool;
        int tip;
    } cases[] = {{"keypad tool", &window, window.tool(calls::frame::Keypad), 1055},
                 {"answer button", &ringing, ringing.toolButton(0), 335},
                 {"voice-mail button", &ringing, ringing.toolButton(2), 337}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.tool->isVisible());
        EXPECT_NE(test::hoverTip(pointer, *c.tool, texts.ReadString(c.tip)), nullptr) << "no tooltip";
        // Checked after the hover: a window that had become active would show its tip anyway and
        // prove nothing.
        EXPECT_FALSE(c.window->isActiveWindow());
    }
}

} // namespace
