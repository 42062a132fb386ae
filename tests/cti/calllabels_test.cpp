/*
 * Checks how the phone screen's labels follow a call list. Each test fills or edits the list,
 * calls Affichage_ecran_telephonique to carry it over, then reads the labels through CallRef and
 * the selection marker through Select_Call. Labels are numbered from 1 like the items, and a list
 * edit is looked for on the labels after the next such call. Clicks go the other way:
 * CallRef_Click changes the list's selection through the label's tag.
 */
#include "cti/calllabels.h"
#include "cti/communicationwindow.h"

#include <gtest/gtest.h>

using namespace dalvora;
using cti::CallLabels;

namespace {

class CallLabelsTest : public ::testing::Test {
protected:
    // Item i gets the text "appel i" and the tag i, so a label's caption and tag both tell which
    // item it shows.
    void callList(int n)
    {
        for (int i = 1; i <= n; ++i) {
            const int item = list.add();
            list.setText(item, QStringLiteral("appel %1").arg(i));
            list.setTag(item, QString::number(i));
        }
    }

    // Labels 400 twips apart, 300 high, from top 100.
    static std::array<int, CallLabels::kLabelCount> bottomEdge()
    {
        std::array<int, CallLabels::kLabelCount> b{};
        for (int i = 0; i < CallLabels::kLabelCount; ++i)
            b[std::size_t(i)] = 100 + 400 * i + 300;
        return b;
    }

    int visibleFlags() const
    {
        int n = 0;
        for (int i = 1; i <= CallLabels::kLabelCount; ++i)
            n += labels.CallRef(i).visible ? 1 : 0;
        return n;
    }

    cti::CommunicationList list;
    // Declared after the list because it is built from it: members are initialised in declaration
    // order.
    CallLabels labels{list};
};

TEST_F(CallLabelsTest, LabelsMirrorTheListAndHideTheRest)
{
    callList(5);
    labels.Affichage_ecran_telephonique();
    // Removed from the end, so items 1 to 3 keep their positions. Labels 4 and 5 were filled by
    // the first display and must be emptied by the second.
    list.remove(5);
    list.remove(4);
    labels.Affichage_ecran_telephonique();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(labels.CallRef(i).caption, QStringLiteral("appel %1").arg(i));
        EXPECT_EQ(labels.CallRef(i).tag, QString::number(i));
        EXPECT_TRUE(labels.CallRef(i).visible);
        EXPECT_TRUE(labels.CallRef(i).timeVisible);
    }
    for (int i = 4; i <= 10; ++i) {
        EXPECT_TRUE(labels.CallRef(i).caption.isEmpty()) << i;
        EXPECT_FALSE(labels.CallRef(i).visible) << i;
        EXPECT_FALSE(labels.CallRef(i).timeVisible) << i;
    }
}

TEST_F(CallLabelsTest, EmptyListHidesAllAndLeavesTheMarker)
{
    callList(2);
    list.select(2);
    labels.Affichage_ecran_telephonique();
    // Kept as a copy, to compare with the marker once the list is empty.
    const CallLabels::Marker before = labels.Select_Call();
    ASSERT_EQ(before.label, 2);
    list.clear();
    labels.Affichage_ecran_telephonique();
    EXPECT_EQ(visibleFlags(), 0);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(labels.CallRef(i).caption.isEmpty());
    EXPECT_EQ(labels.Select_Call().label, before.label);
    EXPECT_EQ(labels.Select_Call().visible, before.visible);
}

TEST_F(CallLabelsTest, OnlyTenItemsHaveLabels)
{
    callList(12);
    list.select(11);
    labels.Affichage_ecran_telephonique();
    EXPECT_EQ(visibleFlags(), 10);
    EXPECT_EQ(labels.CallRef(10).tag, QStringLiteral("10"));
    EXPECT_EQ(labels.CallRef(11).tag, QString());
    // The marker's label number is 0 when the selected item lies beyond the tenth.
    EXPECT_EQ(labels.Select_Call().label, 0) << "item 11 has no label to mark";
}

TEST_F(CallLabelsTest, LabelsReachingLineMaxAreHiddenButFilled)
{
    callList(4);
    labels.setGeometryTwips(bottomEdge(), 1300); // labels 1 to 3 end at 400, 800, 1200; 4 at 1600
    list.select(4);
    labels.Affichage_ecran_telephonique();
    EXPECT_TRUE(labels.CallRef(3).visible);
    EXPECT_FALSE(labels.CallRef(4).visible);
    EXPECT_FALSE(labels.CallRef(4).timeVisible);
    EXPECT_EQ(labels.CallRef(4).caption, QStringLiteral("appel 4"));
    EXPECT_EQ(labels.CallRef(4).tag, QStringLiteral("4"));
    // The marker goes to label 4 although that label is hidden, and is itself hidden with it.
    EXPECT_EQ(labels.Select_Call().label, 4);
    EXPECT_FALSE(labels.Select_Call().visible);

    list.select(2);
    labels.Affichage_ecran_telephonique();
    EXPECT_EQ(labels.Select_Call().label, 2);
    EXPECT_TRUE(labels.Select_Call().visible);
    // The marker's top is the label's bottom edge less 7: label 2 ends at 100 + 400 + 300 = 800,
    // which gives 793.
    EXPECT_EQ(labels.Select_Call().top, 800 - 7);
    EXPECT_EQ(labels.Select_Call().tag, QStringLiteral("2"));
}

TEST_F(CallLabelsTest, ClickSelectsTheItemOfExactlyThatTag)
{
    // Record 12's item comes first: a prefix match on "1" would pick it.
    int item = list.add();
    list.setText(item, QStringLiteral("douze"));
    list.setTag(item, QStringLiteral("12"));
    item = list.add();
    list.setText(item, QStringLiteral("un"));
    list.setTag(item, QStringLiteral("1"));
    labels.Affichage_ecran_telephonique();

    // Label 2 carries the tag "1", so the click must pass over item 1, tagged "12", and select
    // item 2.
    labels.CallRef_Click(2);
    EXPECT_EQ(list.selected(), 2);
    labels.CallRef_Click(1);
    EXPECT_EQ(list.selected(), 1);
    labels.CallRef_Click(5); // hidden, empty label
    EXPECT_EQ(list.selected(), 1);
}

} // namespace
