// The communication window's frame: its first place and stored size, the relayout's numbers
// at the usual sizes, the enlarge toggle, minimising into the tray icon and the grey border.
#include "calls/communicationframe.h"
#include "cti/communicationwindow.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using calls::CommunicationFrame;
using namespace calls::frame;

namespace {
using test::kWinCom;

// A profile answering from plain members, with all flags off and no version to begin with. The
// frame is built with it once and asks again at each Form_Load, so a test can change a member
// between two loads.
class Profile final : public calls::CommunicationProfile {
public:
    bool Flag_Vorka() const override { return vorka; }
    bool Flag_Enr() const override { return enr; }
    bool Flag_ProtocoleTexte() const override { return content; }
    QString VersionZOR() const override { return version; }
    bool vorka = false;
    bool enr = false;
    bool content = false;
    QString version;
};

class CommunicationFrameTest : public ::testing::Test, public test::CallsFixture {
protected:
    // read and write go to the section of the frame's own settings, so a test can prepare what
    // Form_Load finds and check what the frame stored.
    QString read(const QString& key) const { return settings.LireParam(kWinCom, key); }
    void write(const QString& key, const QString& value) { settings.EcrireParam(kWinCom, key, value); }

    Profile profile;
    cti::TrayCallWindow systray;
    CommunicationFrame frame{settings, profile, systray, calls, durations};
    // Sizes given to the frame are in twips, 15 to a pixel: 1280 x 15 = 19200 and 1024 x 15 =
    // 15360.
    const QSize screenSize{19200, 15360}; // 1280 x 1024 pixels
};

TEST_F(CommunicationFrameTest, FirstRunPlacesTheWindowFromItsDesignSize)
{
    // With nothing stored the left edge is 19200 - 8555 = 10645. Adding the width of 6200 gives
    // 16845, which leaves 2355 to the right edge. The load also stores the font size 8.
    const CommunicationFrame::LoadResult c = frame.Form_Load(screenSize);
    EXPECT_EQ(read(QStringLiteral("Size")), QStringLiteral("8"));
    EXPECT_EQ(c.fontSize, 8);
    EXPECT_EQ(c.geometry, QRect(19200 - 8555, 15360 - 2405, 6200, 1600));
    // Right edge 2355 and bottom 805 twips from the screen's edges.
    EXPECT_EQ(screenSize.width() - (c.geometry.left() + c.geometry.width()), 2355);
    EXPECT_EQ(screenSize.height() - (c.geometry.top() + c.geometry.height()), 805);
}

TEST_F(CommunicationFrameTest, StoredSettingsAndTheirFallbacks)
{
    // The settings are kept as text, so that a row can hold a missing or unreadable value as well
    // as a number out of range.
    struct Case {
        const char* size;
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        int font;
        QRect geometry;
    };
    // Where the window goes when a stored place is refused. One bad coordinate is enough to drop
    // both: a Left of 0 also discards the valid Top of 4000, while the stored width and height
    // still apply.
    const QPoint corner(19200 - 8555, 15360 - 2405);
    const Case testCase[] = {
        {"10", "3000", "4000", "7000", "2000", 10, QRect(3000, 4000, 7000, 2000)},
        {"3", "3000", "4000", "7000", "2000", 8, QRect(3000, 4000, 7000, 2000)},
        {"21", "3000", "4000", "7000", "2000", 8, QRect(3000, 4000, 7000, 2000)},
        {"20", "0", "4000", "7000", "2000", 20, QRect(corner, QSize(7000, 2000))},
        {"8", "3000", "99999", "7000", "2000", 8, QRect(corner, QSize(7000, 2000))},
        {"8", "20000", "100", "7000", "2000", 8, QRect(corner, QSize(7000, 2000))},
        // Width missing: 6120 x 1700, then no narrower than 6200.
        {"8", "3000", "4000", "", "1800", 8, QRect(3000, 4000, 6200, 1700)},
        {"8", "3000", "4000", "abc", "abc", 8, QRect(3000, 4000, 6200, 1700)},
        {"8", "3000", "4000", "5000", "1000", 8, QRect(3000, 4000, 6200, 1600)},
    };
    for (const Case& c : testCase) {
        write(QStringLiteral("Size"), QString::fromUtf8(c.size));
        write(QStringLiteral("Left"), QString::fromUtf8(c.left));
        write(QStringLiteral("Top"), QString::fromUtf8(c.top));
        write(QStringLiteral("Width"), QString::fromUtf8(c.width));
        write(QStringLiteral("Height"), QString::fromUtf8(c.height));
        const CommunicationFrame::LoadResult l = frame.Form_Load(screenSize);
        EXPECT_EQ(l.fontSize, c.font) << c.size;
        EXPECT_EQ(l.geometry, c.geometry) << c.left << " " << c.top << " " << c.width;
        // A font size of 3 or 21 is replaced by 8 for this load only; the refused text is not
        // overwritten. 20 is still accepted.
        EXPECT_EQ(read(QStringLiteral("Size")), QString::fromUtf8(c.size)); // the key keeps its text
    }
}

TEST_F(CommunicationFrameTest, ToolButtonsOfTheProfileAndTheServerVersion)
{
    write(QStringLiteral("Size"), QStringLiteral("8"));
    // The version is compared number by number, not as text: 7.10 comes after 7.03.02, and
    // 10.00.00 comes after both although its first character is lower.
    const struct {
        const char* version;
        bool help;
    } versions[] = {{"7.03.01", false}, {"7.03.02", true}, {"7.10", true}, {"10.00.00", true}, {"6.62.00", false}};
    for (const auto& v : versions) {
        profile.version = QString::fromUtf8(v.version);
        EXPECT_EQ(frame.Form_Load(screenSize).supervisorHelp, v.help) << v.version;
    }
    profile.vorka = true;
    profile.enr = true;
    EXPECT_TRUE(frame.Form_Load(screenSize).copyCodeClient);
    EXPECT_TRUE(frame.Form_Load(screenSize).recorder);
    // The text protocol takes the recorder button away even though the recording flag is still on.
    profile.content = true;
    EXPECT_FALSE(frame.Form_Load(screenSize).recorder);
}

TEST_F(CommunicationFrameTest, RelayoutAtTheNormalAndEnlargedSizes)
{
    // 6200 x 1600 twips: 413 x 107 pixels.
    const calls::CommunicationLayout n = calls::layOutCommunication({413, 107}, 24, {true, true, false, true});
    EXPECT_EQ(n.pieces[LeftTop], QRect(2, 2, 19, 30));
    EXPECT_EQ(n.pieces[LeftDown], QRect(2, 50, 19, 55));
    EXPECT_EQ(n.pieces[LeftMid], QRect(2, 32, 19, 18));
    EXPECT_EQ(n.pieces[RightTop], QRect(394, 2, 17, 30));
    EXPECT_EQ(n.pieces[RightDown].topLeft(), QPoint(394, 50));
    EXPECT_EQ(n.pieces[MidTop], QRect(21, 2, 373, 30));
    EXPECT_EQ(n.pieces[MidMid], QRect(21, 32, 373, 18));
    EXPECT_EQ(n.btnClose.topLeft(), QPoint(383, 6));
    EXPECT_EQ(n.btnMax.left(), 369);
    EXPECT_EQ(n.btnMin.left(), 355);
    EXPECT_EQ(n.actions[0], QRect(20, 84, 69, 18));
    EXPECT_EQ(n.captions[3].topLeft(), QPoint(241, 86));
    EXPECT_EQ(n.lineMax, 65);
    // The width is what remains before the right column: 394 - 78 = 316 pixels.
    EXPECT_EQ(n.rows[0], QRect(34, 28, 394 - (34 + 24 + 20), 16));
    EXPECT_EQ(n.rows[1].top(), 47);
    EXPECT_EQ(n.times[0], QPoint(413 - 44, 28));
    // Rows 1 and 2 end above LineMax, row 3 does not.
    EXPECT_LT(n.rows[1].bottom() + 1, n.lineMax);
    EXPECT_GE(n.rows[2].bottom() + 1, n.lineMax);
    EXPECT_EQ(n.tools[Keypad].top(), 81);
    EXPECT_EQ(n.toolVisible[Copy], true);
    EXPECT_EQ(n.toolVisible[Recorder], true);
    EXPECT_EQ(n.toolVisible[CardTransfer], false);
    EXPECT_EQ(n.toolVisible[CopyCodeClient], false);
    // A tool's visibility has three states: shown, hidden, or no value when the layout does not
    // decide it. A plain false here would be a different result.
    EXPECT_FALSE(n.toolVisible[SupervisorHelp].has_value());

    // 7000 x 2000 twips: 467 x 133 pixels; rows 1 to 3.
    const calls::CommunicationLayout e = calls::layOutCommunication({467, 133}, 24, {true, true, false, true});
    EXPECT_LT(e.rows[2].bottom() + 1, e.lineMax);
    EXPECT_GE(e.rows[3].bottom() + 1, e.lineMax);
    EXPECT_EQ(e.toolVisible[CardTransfer], true);
    EXPECT_EQ(e.toolVisible[CopyCodeClient], false);

    // Without the recorder flag: hidden, or the list's click on the keyword protocol.
    EXPECT_EQ(calls::layOutCommunication({413, 107}, 24, {}).toolVisible[Recorder], false);
    const calls::CommunicationLayout t = calls::layOutCommunication({413, 107}, 24, {false, false, true, false});
    EXPECT_TRUE(t.listClick);
    EXPECT_FALSE(t.toolVisible[Recorder].has_value());
    EXPECT_FALSE(t.toolVisible[CardTransfer].has_value());
}

TEST_F(CommunicationFrameTest, EnlargeToggleMinimiseAndClose)
{
    QSignalSpy font(&frame, &CommunicationFrame::fontSizeChanged);
    // The stored font size tells the two states apart: 8 becomes 10 with the larger window, and
    // the next click goes back. Each click announces the new font once.
    EXPECT_EQ(frame.BtnMax_Click(), QSize(7000, 2000));
    EXPECT_EQ(read(QStringLiteral("Size")), QStringLiteral("10"));
    EXPECT_EQ(frame.BtnMax_Click(), QSize(6200, 1600));
    EXPECT_EQ(read(QStringLiteral("Size")), QStringLiteral("8"));
    EXPECT_EQ(font.count(), 2);

    // Minimising sets the tray icon and ignores the size passed with it. Restoring clears the icon
    // and stores its size.
    frame.applyWindowState(true, {7000, 2000});
    EXPECT_TRUE(systray.isSet());
    EXPECT_TRUE(read(QStringLiteral("Width")).isEmpty()); // nothing kept while minimised
    frame.applyWindowState(false, {6500, 1700});
    EXPECT_FALSE(systray.isSet());
    EXPECT_EQ(read(QStringLiteral("Width")), QStringLiteral("6500"));
    EXPECT_EQ(read(QStringLiteral("Height")), QStringLiteral("1700"));

    addCall(10, cti::etat::kCommunication);
    // With false the call in communication is gone afterwards, but the window's place is not
    // stored; that happens only with true.
    frame.QueryUnload(false, {100, 200});
    EXPECT_EQ(calls.PremiereCom(), 0);
    EXPECT_TRUE(read(QStringLiteral("Left")).isEmpty());
    frame.QueryUnload(true, {100, 200});
    EXPECT_EQ(read(QStringLiteral("Left")), QStringLiteral("100"));
    EXPECT_EQ(read(QStringLiteral("Top")), QStringLiteral("200"));
}

TEST_F(CommunicationFrameTest, GreyBorderFromTheThirdNearMove)
{
    // The duration is set before this test builds its own frame, so the shorter time applies from
    // the start.
    durations.resizeFeedback = 10;
    CommunicationFrame f(settings, profile, systray, calls, durations);
    QSignalSpy fond(&f, &CommunicationFrame::backgroundChanged);
    // Near moves add up across different pictures: the first two leave the border red and the
    // third, on another piece, turns it grey.
    f.hoverBorder(LeftTop, {5, 5});
    f.hoverBorder(MidTop, {100, 10});
    EXPECT_FALSE(f.greyBackground());
    f.hoverBorder(LeftMid, {3, 3});
    EXPECT_TRUE(f.greyBackground());
    // A move over the right column's inner 50 twips is away from the edge: red again.
    f.hoverBorder(RightMid, {3, 5});
    EXPECT_FALSE(f.greyBackground());
    EXPECT_EQ(f.EtatRedimension(), 0);
    // mid_mid counts for nothing.
    for (int i = 0; i < 5; ++i)
        f.hoverBorder(MidMid, {1, 1});
    EXPECT_FALSE(f.greyBackground());
    // The timer's tick fades the border.
    for (int i = 0; i < 3; ++i)
        f.hoverBorder(LeftDown, {1, 1});
    ASSERT_TRUE(f.greyBackground());
    // The wait runs the event loop, without which the timer could not tick. 2000 ms is only the
    // upper limit; it returns as soon as the signal comes.
    EXPECT_TRUE(fond.wait(2000));
    EXPECT_FALSE(f.greyBackground());
    EXPECT_EQ(f.EtatRedimension(), 0);
}

// The limits of the pictures are twips, 15 to a pixel at the layout's 96 dpi: the outer part of
// every border picture is near the window's edge, its inner part away from it.
TEST_F(CommunicationFrameTest, EachBorderPictureIsNearTheEdgeOnItsOuterSide)
{
    // The rows sit on both sides of each limit: 13 pixels are 195 twips and near, 14 are 210 and
    // away. In a corner one direction is enough, so (14, 5) in LeftTop is near because of its
    // height.
    const struct {
        Piece piece;
        QPoint pos; // pixels within the picture
        bool near;
    } cases[] = {
        {LeftTop, {13, 13}, true},    {LeftTop, {14, 14}, false},   {LeftTop, {14, 5}, true},
        {LeftMid, {13, 5}, true},     {LeftMid, {14, 5}, false},    {LeftDown, {14, 50}, false},
        {MidTop, {100, 13}, true},    {MidTop, {100, 14}, false},   {MidDown, {100, 40}, false},
        {MidDown, {100, 41}, true},   {RightTop, {3, 5}, false},    {RightTop, {4, 5}, true},
        {RightMid, {16, 5}, true},    {RightDown, {3, 40}, false},  {RightDown, {4, 10}, true},
        {RightDown, {2, 41}, true},
    };
    for (const auto& c : cases) {
        // A new frame for each row starts the count at 0, so one move gives exactly 1 or 0 and
        // rows cannot affect each other.
        CommunicationFrame f(settings, profile, systray, calls, durations);
        f.hoverBorder(c.piece, c.pos);
        EXPECT_EQ(f.EtatRedimension(), c.near ? 1 : 0) << int(c.piece) << " at " << c.pos.x() << ", " << c.pos.y();
    }
}

} // namespace
