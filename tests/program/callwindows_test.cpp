// The call windows of the running program: a ringing call answered from the pop-up, then
// listed in the communication window while it lasts.
#include "loggedinprogram.h"

#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

TEST(ProgramCallWindows, AnswerInThePopUpAnswersTheRingingCall)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p, {}, "InfoAppelEntrant=Oui\r\n");
        ASSERT_TRUE(s.logIn());
        s.server.sendFrame(9999, "2001|09|4711|0102030405|2001|2001||||||||||");
        ASSERT_TRUE(p.waitFor([&] { return p.windows().frmCall.isVisible(); }));
        p.post([&] { QTest::mouseClick(p.windows().frmCall.bouton(0), Qt::LeftButton); });
        EXPECT_TRUE(s.server.expect("999800000702|4711", 5000)) << qPrintable(s.server.lastError());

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

} // namespace
