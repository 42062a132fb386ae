// The communication window of the running program on a real X server, pointed at, clicked and
// dragged as the agent does; a small move-resize manager stands in for the desktop's window
// manager, which Xvfb lacks.
#include "communicationactions.h"
#include "loggedinprogram.h"
#include "onscreen.h"

#include "app/wiring/callfeatures.h"
#include "app/wiring/cardswiring.h"
#include "calls/windows/formappelsortantcsta.h"
#include "calls/windows/frmcall.h"
#include "cti/tabcom.h"
#include "features/windows/formficheautoacd.h"
#include "features/windows/formnumrediriger.h"
#include "foundation/texts.h"
#include "tests/support/moveresizemanager.h"
#include "tests/support/xcbcalls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

using namespace dalvora;
using calls::frame::Piece;

namespace {

const QColor kLightGrey(0xE0, 0xE0, 0xE0);

// The requests the program has made of the X server (a window's new shape) are carried out
// before the pointer's next input.
void syncWithServer(test::ProgramScript& p)
{
    p.gui([] {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        test::roundTrip(x11->connection());
    });
}

// The communication window with a call ringing, shown and on top at `at`.
bool showWithRingingCall(test::ProgramScript& p, test::LoggedInProgram& s, QPoint at)
{
    s.server.sendFrame(9999, test::kRinging4711);
    calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
    if (!p.waitFor([&] { return w.isVisible(); }))
        return false;
    p.gui([&] {
        p.windows().frmCall.hide(); // the pop-up would lie over the window
        w.move(at);
        w.raise();
    });
    return p.waitFor([&] { return w.pos() == at && w.windowHandle()->isExposed(); });
}

class ProgramCommunicationOnScreen : public test::OnScreenTest {};

// The server moves a call to a new reference (a transfer): the call stays selected in the
// communication window, drawn so on its row, and the button the agent clicks acts on it under
// that reference: the hang-up of a call in communication, with or without a held call beside
// it, the answer of a ringing one. Under the same reference the call keeps its own.
TEST_F(ProgramCommunicationOnScreen, AfterItsTransferTheButtonsActOnTheCallUnderItsNewReference)
{
    const char* const kEstablished4711 = "2001|06|4711|0102030405||";
    const struct {
        const char* name;
        std::vector<const char*> calls; // the frames that set the calls up
        const char* transfer;
        qint32 refCom; // the call's reference after the transfer
        int row;       // its row then
        const char* caption;
        QByteArray sent;
    } cases[] = {
        {"in communication", {test::kRinging4711, kEstablished4711}, "2001|17|4711|4712|0102030405|2002|", 4712, 1,
         "Raccrocher", "999800000705|4712"},
        {"ringing", {test::kRinging4711}, "2001|17|4711|4712|0102030405|2002|", 4712, 1, "Répondre",
         "999800000702|4712"},
        {"in communication beside a held call",
         {"2001|09|4700|0611111111|2001|2001||||||||||", "2001|06|4700|0611111111||", "2001|12|4700|",
          test::kRinging4711, kEstablished4711},
         "2001|17|4711|4712|0102030405|2002|", 4712, 2, "Raccrocher", "999800000705|4712"},
        {"under its own reference", {test::kRinging4711, kEstablished4711}, "2001|17|4711|4711|0102030405|2002|",
         4711, 1, "Raccrocher", "999800000705|4711"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            ASSERT_TRUE(s.logIn());
            calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
            const QPoint at(300, 300);
            for (const char* frame : c.calls)
                s.server.sendFrame(9999, frame);
            s.server.sendFrame(9999, c.transfer);
            const cti::TabCom& table = p.windows().calls;
            ASSERT_TRUE(p.waitFor([&] {
                const qint32 k = table.ChercherComParRefCom(c.refCom);
                return k != 0 && table[k].DeviceCom == QStringLiteral("2002") && w.isVisible();
            }));
            p.gui([&] {
                p.windows().frmCall.hide(); // the pop-up would lie over the window
                w.move(at);
                w.raise();
            });
            ASSERT_TRUE(p.waitFor([&] { return w.pos() == at && w.windowHandle()->isExposed(); }));

            // The call's row is the selected one, and the marker stands beside it.
            EXPECT_TRUE(p.read<bool>([&] {
                const QTreeWidgetItem* item = w.ListView1()->topLevelItem(c.row - 1);
                return item && item->isSelected()
                       && item->data(0, Qt::UserRole).toString()
                              == QString::number(table.ChercherComParRefCom(c.refCom));
            }));
            EXPECT_TRUE(p.read<bool>([&] {
                return w.CallRef(c.row)->isVisible() && w.Select_Call()->isVisible()
                       && w.Select_Call()->y() == w.CallRef(c.row)->y();
            }));

            const QString caption = QString::fromUtf8(c.caption);
            ASSERT_TRUE(p.read<bool>([&] { return test::actionCaption(w, caption) != nullptr; }))
                << "no button " << c.caption;
            syncWithServer(p);
            pointer.click(test::centreOnScreen(p, [&] { return test::actionCaption(w, caption); }));
            EXPECT_TRUE(s.server.expect(c.sent, 5000)) << qPrintable(s.server.lastError());
            EXPECT_TRUE(s.server.expectSilence(300)) << s.server.received().constData();
        });
    }
}

// The pointer lingers over the border picture beside the right or the bottom edge until the
// grey margin shows, then presses the margin and drags it: the window grows by the drag, and
// keeps its new size in the agent's file.
TEST_F(ProgramCommunicationOnScreen, TheRightAndBottomEdgesResizeTheWindow)
{
    test::MoveResizeManager manager;
    ASSERT_TRUE(manager.available()) << qPrintable(manager.error());
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(showWithRingingCall(p, s, {300, 300}));
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        const struct {
            const char* edge;
            Piece piece;
            QPoint inPiece;  // near the edge, within the border picture
            QPoint margin;   // the window's grey margin at that edge, from the bottom right
            QPoint drag;
        } cases[] = {
            {"right", Piece::RightMid, {10, 4}, {-1, 0}, {60, 0}},
            {"bottom", Piece::MidDown, {100, 48}, {0, -1}, {0, 30}},
        };
        int gestures = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.edge);
            const QSize before = p.read<QSize>([&] { return w.size(); });
            // The third move the window counts turns the margin grey for the next 3 s; the
            // pointer lingers a few moves more at most.
            const auto grey = [&] { return w.palette().color(QPalette::Window) == kLightGrey && w.mask().isEmpty(); };
            for (int i = 0; i < 8; ++i) {
                pointer.moveTo(p.read<QPoint>([&] { return w.piece(c.piece)->mapToGlobal(c.inPiece + QPoint(0, i % 4)); }));
                if (i >= 2 && p.waitFor(grey, 50))
                    break;
            }
            ASSERT_TRUE(p.read<bool>(grey)) << "the margin does not turn grey";
            syncWithServer(p);
            const QPoint margin = p.read<QPoint>([&] {
                const QPoint edge(c.margin.x() < 0 ? w.width() - 1 : w.width() / 2,
                                  c.margin.y() < 0 ? w.height() - 1 : w.height() / 2);
                return w.mapToGlobal(edge);
            });
            pointer.glideTo(margin);
            pointer.press();
            ASSERT_TRUE(p.waitFor([&] { return manager.begun() == gestures + 1; })) << "no resize started";
            pointer.glideTo(margin + c.drag);
            pointer.release();
            ASSERT_TRUE(p.waitFor([&] { return manager.ended() == gestures + 1; }));
            ++gestures;
            EXPECT_TRUE(p.waitFor([&] { return w.size() == before + QSize(c.drag.x(), c.drag.y()); }))
                << p.read<QSize>([&] { return w.size(); }).width() << " x " << p.read<QSize>([&] { return w.size(); }).height();
        }
        const QByteArray stored = harness.folder().read(QStringLiteral("file/101.txt"));
        const QSize size = p.read<QSize>([&] { return w.size(); });
        EXPECT_TRUE(stored.contains("Width=" + QByteArray::number(size.width() * 15) + "\r\n")) << stored.constData();
        EXPECT_TRUE(stored.contains("Height=" + QByteArray::number(size.height() * 15) + "\r\n")) << stored.constData();
    });
}

// The redirect button of a ringing call opens the redirect window against the communication
// window: at its left edge, just below it, or just above it where the screen ends below.
TEST_F(ProgramCommunicationOnScreen, TheRedirectWindowOpensAgainstTheCommunicationWindow)
{
    const struct {
        const char* where;
        QPoint at;
        bool above;
    } cases[] = {{"below", {300, 200}, false}, {"above", {300, 900}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        test::ProgramHarness harness;
        harness.execute([&](test::ProgramScript& p) {
            test::LoggedInProgram s(harness, p);
            // The profile offers redirection.
            ASSERT_TRUE(s.logIn("1|1|1|2|1|555|0|0|0|0|0|"));
            ASSERT_TRUE(showWithRingingCall(p, s, c.at));
            calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
            const int redirect = p.read<int>([&] {
                for (int i = 0; i < calls::FormAppelSortantCsta::kActionCount; ++i)
                    if (w.CdeAction(i)->isVisible() && w.CdeAction(i)->property("code") == QStringLiteral("09"))
                        return i;
                return -1;
            });
            ASSERT_GE(redirect, 0) << "no redirect button";
            pointer.click(test::centreOnScreen(p, [&] { return w.LabAction(redirect); }));
            features::FormNumRediriger& r = p.windows().callFeatures.formNumRediriger();
            ASSERT_TRUE(p.waitFor([&] { return r.isVisible(); })) << "no redirect window";
            const QRect window = p.read<QRect>([&] { return w.frameGeometry(); });
            const QRect opened = p.read<QRect>([&] { return r.frameGeometry(); });
            EXPECT_EQ(opened.left(), window.left());
            if (c.above)
                EXPECT_EQ(opened.bottom() + 1, window.top());
            else
                EXPECT_EQ(opened.top(), window.bottom() + 1);
        });
    }
}

// The recorder button clicked while the only call rings, none in communication: the notice
// window tells the agent so, and nothing goes to the server.
TEST_F(ProgramCommunicationOnScreen, TheRecorderWithoutACallInCommunicationShowsItsNotice)
{
    test::ProgramHarness harness;
    harness.execute([&](test::ProgramScript& p) {
        test::LoggedInProgram s(harness, p);
        ASSERT_TRUE(s.logIn());
        ASSERT_TRUE(showWithRingingCall(p, s, {300, 300}));
        s.server.sendFrame(622, "ENR");
        calls::FormAppelSortantCsta& w = p.windows().formAppelSortantCsta;
        ASSERT_TRUE(p.waitFor([&] { return w.tool(calls::frame::Recorder)->isVisible(); }));
        pointer.click(test::centreOnScreen(p, [&] { return w.tool(calls::frame::Recorder); }));
        features::FormInfo& notice = p.windows().callCards.formInfo;
        ASSERT_TRUE(p.waitFor([&] { return notice.isVisible(); })) << "no notice";
        EXPECT_EQ(p.read<QString>([&] { return notice.InfoCommentaire()->text(); }),
                  p.read<QString>([&] { return p.windows().texts.ReadString(1511); }) + u'\n');
        EXPECT_TRUE(s.server.expectSilence(200)) << s.server.received().constData();
    });
}

} // namespace
