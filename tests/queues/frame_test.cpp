// The wallboard frame: the layout of its pieces and the hover reveal of its edges.
#include "foundation/durations.h"
#include "queues/wallboardframe.h"
#include "tests/support/manualclock.h"

#include <gtest/gtest.h>

using namespace dalvora;
using queues::FramePiece;

namespace {

// The pieces form three columns that tile the window exactly. Across 140 pixels, 19 + 96 + 17 =
// 132 leaves 4 on each side. Down 80, the left column adds 30 + 1 + 41 = 72 and the middle one 30
// + 2 + 40 = 72, so the middle strip is a pixel taller than the side one.
TEST(WallboardFrame, ThePiecesCoverTheWindowButAFourPixelMargin)
{
    const queues::FrameLayout l = queues::frameLayout(QSize(140, 80));
    EXPECT_EQ(l.piece(FramePiece::LeftTop), QRect(4, 4, 19, 30));
    EXPECT_EQ(l.piece(FramePiece::LeftDown), QRect(4, 35, 19, 41));
    EXPECT_EQ(l.piece(FramePiece::LeftMid), QRect(4, 34, 19, 1));
    EXPECT_EQ(l.piece(FramePiece::RightTop), QRect(119, 4, 17, 30));
    EXPECT_EQ(l.piece(FramePiece::RightDown), QRect(119, 35, 17, 41));
    EXPECT_EQ(l.piece(FramePiece::MidTop), QRect(23, 4, 96, 30));
    EXPECT_EQ(l.piece(FramePiece::MidDown), QRect(23, 36, 96, 40));
    EXPECT_EQ(l.piece(FramePiece::MidMid), QRect(23, 34, 96, 2));
    EXPECT_EQ(l.close, QRect(110, 7, 12, 12));
    EXPECT_EQ(l.bottomLimit, 71);
}

// Each dimension is raised on its own: 1000 x 800 grows both ways, while 3000 x 2000 only widens
// to 3500 and keeps its height.
TEST(WallboardFrame, TheMinimumSizeComesBack)
{
    EXPECT_EQ(queues::frameMinimumSize(QSize(1000, 800), queues::kWallboardMinWidthTwips), QSize(2100, 1200));
    EXPECT_EQ(queues::frameMinimumSize(QSize(3000, 2000), queues::kListMinWidthTwips), QSize(3500, 2000));
}

class Hover : public ::testing::Test {
protected:
    test::ManualClock clock;
    foundation::Durations durations;
    queues::FrameHover hover{clock, durations};
};

// The third move reveals, not the second. A tick hides again but leaves the timer running; only
// the move onto an inner piece stops it and clears the count.
TEST_F(Hover, ThreeSlowOuterMovesRevealAndAnInnerMoveHides)
{
    hover.hover(FramePiece::LeftTop, QPoint(50, 50));
    clock.advance(100);
    hover.hover(FramePiece::LeftTop, QPoint(50, 50));
    EXPECT_FALSE(hover.revealed());
    clock.advance(100);
    hover.hover(FramePiece::LeftTop, QPoint(50, 50));
    EXPECT_TRUE(hover.revealed());
    EXPECT_TRUE(hover.Timer_resize().isActive());
    EXPECT_EQ(hover.Timer_resize().interval(), 3000);
    hover.tick();
    EXPECT_FALSE(hover.revealed());
    EXPECT_TRUE(hover.Timer_resize().isActive()) << "its ticks do not stop it";

    hover.hover(FramePiece::LeftMid, QPoint(200, 10));
    EXPECT_FALSE(hover.Timer_resize().isActive());
    EXPECT_EQ(hover.NbSurvol(), 0);
}

// Moves 5 ms apart never add up, however many come. Three moves with 20 ms gaps then reveal.
TEST_F(Hover, QuickMovesStartTheCountAgain)
{
    for (int i = 0; i < 5; ++i) {
        clock.advance(5);
        hover.hover(FramePiece::MidDown, QPoint(10, 550));
    }
    EXPECT_FALSE(hover.revealed());
    clock.advance(20);
    hover.hover(FramePiece::MidDown, QPoint(10, 550));
    clock.advance(20);
    hover.hover(FramePiece::MidDown, QPoint(10, 550));
    clock.advance(20);
    hover.hover(FramePiece::MidDown, QPoint(10, 550));
    EXPECT_TRUE(hover.revealed()) << "more than 0.01 s apart";
}

// The result differs by edge as well as the wait: true with 1000 ms at the top, false with 3000 ms
// at the right.
TEST_F(Hover, TheTopEdgeArmsTheShortWaitAndTheRightEdgeKeepsThePointer)
{
    EXPECT_TRUE(hover.hover(FramePiece::MidTop, QPoint(100, 100)));
    EXPECT_EQ(hover.Timer_resize().interval(), 1000);
    EXPECT_FALSE(hover.hover(FramePiece::RightMid, QPoint(100, 100)));
    EXPECT_EQ(hover.Timer_resize().interval(), 3000);
}

} // namespace
