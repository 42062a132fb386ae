/*
 * Feeds pause reasons to the picker as the server would and checks its rows, geometry, sorting and
 * the frame a pick sends. EndOfList makes the picker fill itself and read its saved size, sort and
 * column widths, so settings must be written before the list is completed. In the other direction,
 * header clicks and resizes are written back under the ListePause keys. A pick goes through the
 * agent's state, which decides whether a frame leaves and which icon blinks.
 */
#include "tests/support/statusbarfixture.h"
#include "tests/support/storedsections.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dalvora;
using agent::SortOrder;

namespace {
using test::kVyl;

class PausePickerTest : public ::testing::Test, protected test::StatusBarFixture {
protected:
    // Codes start at 101 and indexes at 1, so a row that mixed up the two would show. Without the
    // closing EndOfList the picker would not be refilled.
    void listing(int n)
    {
        for (int i = 1; i <= n; ++i)
            reasons.AddReason(i, 100 + i, QStringLiteral("Motif %1").arg(i));
        reasons.EndOfList();
    }
    void write(const QString& key, const QString& value)
    {
        f.settings.EcrireParam(kVyl, key, value);
    }
    QString read(const QString& key) const { return f.settings.LireParam(kVyl, key); }
};

TEST_F(PausePickerTest, FillsItselfWhenTheListIsCompleteSizedByTheNumberOfReasons)
{
    const struct {
        int reasons;
        // The heights fit 300 per reason plus 150, capped at 3000: 2 reasons give 750, 9 give
        // 2850, and 10 would give 3150 but stop at the cap.
        int height;
    } cases[] = {{2, 750}, {9, 2850}, {10, 3000}, {25, 3000}};
    for (const auto& c : cases) {
        listing(c.reasons);
        EXPECT_EQ(picker.rows().size(), size_t(c.reasons));
        EXPECT_EQ(picker.heightValue(), c.height) << c.reasons;
        EXPECT_EQ(picker.widthValue(), agent::PausePicker::kDesignWidth);
        EXPECT_EQ(picker.grid(), QRect(0, 100, picker.widthValue() - 100, c.height - 100));
    }
    // Rows count from 0 and reasons from 1, so row 1 holds reason 2.
    EXPECT_EQ(picker.rows().at(1).numberValue, 2);
    EXPECT_EQ(picker.rows().at(1).label, QStringLiteral("Motif 2"));
    EXPECT_EQ(picker.rows().at(1).code, QStringLiteral("102"));
}

TEST_F(PausePickerTest, SavedSizeSortAndWidthsComeBack)
{
    write(QStringLiteral("ListePause_L"), QStringLiteral("4500"));
    write(QStringLiteral("ListePause_H"), QStringLiteral("2400"));
    write(QStringLiteral("ListePause_ordre_col"), QStringLiteral("2"));
    write(QStringLiteral("ListePause_ordre"), QStringLiteral("asc"));
    write(QStringLiteral("ListePause_col1_L"), QStringLiteral("2"));   // not above 2: ignored
    write(QStringLiteral("ListePause_col2_L"), QStringLiteral("1800.5"));
    listing(3);
    EXPECT_EQ(picker.widthValue(), 4500);
    EXPECT_EQ(picker.heightValue(), 2400);
    // The grid starts 100 below the top and loses 100 each way: 4500 by 2400 leaves 4400 by 2300.
    EXPECT_EQ(picker.grid(), QRect(0, 100, 4400, 2300));
    EXPECT_EQ(picker.sortColumn(), 2);
    EXPECT_EQ(picker.sortOrder(), SortOrder::Ascending);
    EXPECT_EQ(picker.columnWidth(1), 0);
    EXPECT_EQ(picker.columnWidth(2), 1800.5);

    // The stored order is compared with its case: "ASC" is not taken as ascending and gives
    // descending.
    write(QStringLiteral("ListePause_ordre"), QStringLiteral("ASC"));
    write(QStringLiteral("ListePause_col2_L"), QStringLiteral("2")); // not above 2: ignored as well
    listing(3);
    EXPECT_EQ(picker.sortOrder(), SortOrder::Descending);
    // The 1800.5 of the first fill is gone, so a rejected width falls back to 0 and not to the
    // previous value.
    EXPECT_EQ(picker.columnWidth(2), 0);
}

TEST_F(PausePickerTest, EachHeaderClickFlipsTheOrderWhicheverColumn)
{
    listing(3);
    QSignalSpy sorting(&picker, &agent::PausePicker::sortRequested);
    const struct {
        int column;
        bool ascending;
        const char* order;
    } clicks[] = {{1, false, "desc"}, {1, true, "asc"}, {3, false, "desc"}, {2, true, "asc"}};
    for (const auto& c : clicks) {
        picker.ClickHeader(c.column);
        ASSERT_FALSE(sorting.isEmpty());
        // Taking the signal out leaves the spy empty, so the check above proves that each click
        // emitted its own.
        const QList<QVariant> args = sorting.takeFirst();
        EXPECT_EQ(args.at(0).toInt(), c.column);
        EXPECT_EQ(args.at(1).toBool(), c.ascending);
        EXPECT_EQ(read(QStringLiteral("ListePause_ordre")), QLatin1String(c.order));
        EXPECT_EQ(read(QStringLiteral("ListePause_ordre_col")), QString::number(c.column));
    }
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(PausePickerTest, APickSendsTheReasonByState)
{
    listing(2);
    const struct {
        qint32 state;
        QStringList frames;
        bool blinkMeeting;
    } cases[] = {
        {6, {"010500000612345|"}, true}, {1, {"010500000612345|"}, true}, {4, {"010500000612345|"}, true},
        {7, {"010500000612345|"}, false}, {8, {}, false}, {3, {}, false}, {0, {}, false},
    };
    for (const auto& c : cases) {
        serverState(c.state);
        // The pause icon blinks beforehand to show the handover: a meeting request stops it, while
        // a pick that starts no meeting blink leaves it running.
        bar.icons().setBlink(0, true);
        picker.Show(QPoint(5000, 5000));
        picker.Choose(QStringLiteral("Formation"), QStringLiteral("12345"));
        EXPECT_EQ(frames(), c.frames) << c.state;
        EXPECT_EQ(bar.icons().blinkActive(1), c.blinkMeeting) << c.state;
        EXPECT_EQ(bar.icons().blinkActive(0), !c.blinkMeeting) << c.state;
        // The reason is recorded in every state of the table, even where no frame leaves.
        EXPECT_EQ(frm.MotifPauseEnCours(), QStringLiteral("Formation"));
        EXPECT_FALSE(picker.isVisible());
        frm.setMotifPauseEnCours(QString());
        // Leaves the agent in a state other than the row's own, 2 after state 1 and 1 after the
        // others, so that a real change ends the row.
        frm.setAgentACD(c.state == 1 ? 2 : 1);
    }
}

TEST_F(PausePickerTest, ResizeIsSavedOnlyWhileShown)
{
    listing(3);
    // Before Show a resize neither changes the size nor writes a setting, so the saved values keep
    // coming from the agent's own resizing.
    picker.Resize(5000, 4000);
    EXPECT_TRUE(read(QStringLiteral("ListePause_L")).isEmpty());
    EXPECT_EQ(picker.widthValue(), agent::PausePicker::kDesignWidth);
    picker.Show(QPoint(100, 100));
    EXPECT_EQ(picker.position(), QPoint(0, 0)); // kept inside the top and left edges
    picker.Resize(5000, 4000);
    EXPECT_EQ(read(QStringLiteral("ListePause_L")), QStringLiteral("5000"));
    EXPECT_EQ(read(QStringLiteral("ListePause_H")), QStringLiteral("4000"));
    // After a resize the height loses 200, 4000 giving 3800, whereas the grid computed on loading
    // loses 100.
    EXPECT_EQ(picker.grid(), QRect(0, 100, 4900, 3800));
    picker.ColumnResized(2, 2250);
    EXPECT_EQ(read(QStringLiteral("ListePause_col2_L")), QStringLiteral("2250"));
    picker.Show(QPoint(9000, 8000));
    // The picker is centred on the point: 9000 less half of 5000 is 6500, and 8000 less half of
    // 4000 is 6000. Near the corner the same sum is negative and is raised to 0.
    EXPECT_EQ(picker.position(), QPoint(6500, 6000));
}

TEST_F(PausePickerTest, ServerIndexesOutOfRangeAreDropped)
{
    EXPECT_FALSE(reasons.AddReason(0, 1, QStringLiteral("x")));
    EXPECT_FALSE(reasons.AddReason(agent::PauseReasons::kMaxIndex + 1, 1, QStringLiteral("x")));
    EXPECT_TRUE(reasons.AddReason(3, 7, QStringLiteral("trois")));
    reasons.EndOfList();
    // The number of reasons is the highest index received, not how many arrived: a lone reason 3
    // gives three rows, the first two without a label.
    EXPECT_EQ(reasons.NbMotifsPause(), 3);
    EXPECT_EQ(picker.rows().at(2).label, QStringLiteral("trois"));
    EXPECT_TRUE(picker.rows().at(0).label.isEmpty());
}

} // namespace
