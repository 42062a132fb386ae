// The window helpers of the borderless windows: the sizing hit-test and pointer tables, the
// grey bands and the colour key.
#include "foundation/windows/windowhelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace dalvora;

namespace {

// Checks the window helpers with tables of literal cases and with small real widgets. The hit
// codes, pointers, bands and screen positions are computed from plain geometry and compared value
// by value, while the helpers that act on a window are given a QWidget whose cursor, mask, opacity
// or position is then read back. The two sizing tests share this 100 by 60 window, so their points
// read against its edges: x 97 lies 3 units from the right, y 57 lies 3 from the bottom.
const QSizeF kWindow(100, 60);

TEST(ResizeWinMouseDown, ThePressPicksTheEdgeOrCorner)
{
    const struct {
        QPointF at;
        Qt::MouseButtons buttons;
        int code;
    } cases[] = {
        {{3, 30}, Qt::LeftButton, 10},
        {{3, 3}, Qt::LeftButton, 13},
        {{97, 30}, Qt::LeftButton, 11},
        {{50, 3}, Qt::LeftButton, 12},
        {{50, 57}, Qt::LeftButton, 15},
        {{97, 3}, Qt::LeftButton, 14},
        {{3, 57}, Qt::LeftButton, 16},
        {{97, 57}, Qt::LeftButton, 17},
        {{5, 30}, Qt::LeftButton, 0},   // exactly 5 units in: outside the border
        {{50, 30}, Qt::LeftButton, 0},
        {{3, 30}, Qt::RightButton, 0},
        {{3, 30}, Qt::LeftButton | Qt::RightButton, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::resizeHitCode(c.buttons, c.at, kWindow), c.code) << c.at.x() << "," << c.at.y();
    // Narrower than 10 units: both left and right, and the later line wins.
    EXPECT_EQ(foundation::resizeHitCode(Qt::LeftButton, {4, 30}, QSizeF(8, 60)), 11);
    // Turns a hit code back into edges: 17, the bottom right corner in the table above, gives two,
    // and 0 gives none.
    EXPECT_EQ(foundation::resizeEdges(17), Qt::BottomEdge | Qt::RightEdge);
    EXPECT_EQ(foundation::resizeEdges(0), Qt::Edges());
}

TEST(ResizeWinMouseMove, ThePointerFollowsTheZones)
{
    using S = std::optional<Qt::CursorShape>;
    // Opposite corners share a diagonal pointer. Below the top border comes a further zone: y 10
    // gives SizeAllCursor and y 15 gives no pointer.
    const struct {
        QPointF at;
        S shape;
    } cases[] = {
        {{3, 30}, Qt::SizeHorCursor},   {{97, 30}, Qt::SizeHorCursor},  {{50, 3}, Qt::SizeVerCursor},
        {{50, 57}, Qt::SizeVerCursor},  {{3, 3}, Qt::SizeFDiagCursor},  {{97, 57}, Qt::SizeFDiagCursor},
        {{3, 57}, Qt::SizeBDiagCursor}, {{97, 3}, Qt::SizeBDiagCursor}, {{50, 10}, Qt::SizeAllCursor},
        {{50, 15}, std::nullopt},       {{50, 30}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::resizePointer(c.at, kWindow), c.shape) << c.at.x() << "," << c.at.y();
    // At x 4 of 8 both sides are within 5 units, but they ask for the same shape, so their order
    // does not matter here.
    EXPECT_EQ(foundation::resizePointer({4, 30}, QSizeF(8, 60)), S(Qt::SizeHorCursor));

    QWidget window;
    window.resize(100, 60);
    foundation::ResizeWinMouseMove(window, {3, 30});
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    // The second move has to bring the arrow back, or the sizing pointer of the first would stay
    // on over the middle.
    foundation::ResizeWinMouseMove(window, {50, 30});
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(GreyBands, BandsOfTheirHeightDarkenByTheStep)
{
    // Each band is 1000 / 500 = 2 high. Band i has the level 250 - (i + 1) * 0.08, rounded: 249.52
    // gives 250 at index 5.
    const std::vector<foundation::GreyBand> bands = foundation::greyBands(QSize(300, 1000), 250, 0.08, 500);
    ASSERT_EQ(bands.size(), 501u);
    EXPECT_EQ(bands[0].rect, QRect(0, 0, 300, 2));
    EXPECT_EQ(bands[0].level, 250);
    EXPECT_EQ(bands[5].level, 250);
    EXPECT_EQ(bands[6].level, 249) << "249.44, the seventh band";
    // 249 / 500 comes to less than half a pixel per band, and no bands are returned.
    EXPECT_TRUE(foundation::greyBands(QSize(300, 249), 250, 0.08, 500).empty());
}

TEST(MakeWindowTransparent, OnlyTheChildrenShowOverTheKeyColour)
{
    QWidget window;
    window.resize(100, 60);
    window.setAutoFillBackground(true);
    QPalette p = window.palette();
    p.setColor(window.backgroundRole(), foundation::windowsColour(0x0000FF));
    window.setPalette(p);
    auto* picture = new QLabel(&window);
    picture->setGeometry(10, 10, 20, 20);
    // Red sits in the low byte of a Windows colour, so 0x0000FF is pure red, not blue.
    EXPECT_EQ(foundation::windowsColour(0x0000FF), QColor(255, 0, 0));
    EXPECT_TRUE(foundation::MakeWindowTransparent(window, 0x0000FF, 255, false));
    EXPECT_EQ(window.mask(), QRegion(10, 10, 20, 20));

    // Any other background shows whole.
    p.setColor(window.backgroundRole(), foundation::windowsColour(0xE0E0E0));
    window.setPalette(p);
    foundation::refreshColourKey(window);
    // In Qt an empty region from mask() means that no mask is set.
    EXPECT_TRUE(window.mask().isEmpty());

    QWidget translucent;
    EXPECT_TRUE(foundation::MakeWindowTransparent(translucent, 0xFFFFFF, 200, true));
    // The tolerance covers an opacity kept in steps of 1/255, about 0.004.
    EXPECT_NEAR(translucent.windowOpacity(), 200 / 255.0, 0.01);
}

TEST(PositionOnAScreen, ASavedPlaceOffEveryScreenComesBackOntoTheFirst)
{
    // The second screen is 56 taller than the first. The window at (1250, 1000) overlaps the first
    // by 30 by 24 and the second by 270 by 80, and stays; the one at (100, 1015) has just 9 rows
    // on a screen, and is moved.
    const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    const struct {
        QPoint saved;
        QPoint placed;
    } cases[] = {
        {{100, 200}, {100, 200}},      // on the first screen
        {{2500, 300}, {2500, 300}},    // on the second
        {{1250, 1000}, {1250, 1000}},  // partly on both, enough to grab
        {{5000, 4000}, {0, 0}},        // beyond every screen
        {{-400, 100}, {0, 0}},         // left of the desktop
        {{100, 1015}, {0, 0}},         // a sliver along the bottom edge
        {{-32000, -32000}, {0, 0}},    // a minimised window's place
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::positionOnAScreen(QRect(c.saved, QSize(300, 200)), screens), c.placed)
            << c.saved.x() << "," << c.saved.y();

    QWidget window;
    window.resize(300, 200);
    // The real screen differs between machines, so the check asks for a place inside its available
    // area and not for exact coordinates.
    foundation::moveOntoAScreen(window, {90000, 90000});
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.pos()));
}

} // namespace
