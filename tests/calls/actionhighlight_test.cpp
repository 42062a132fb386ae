// Aff_Btn: which action button is highlighted, and how often the pictures are given again.
#include "calls/actionhighlight.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dalvora::test {
namespace {

using calls::ActionHighlight;

TEST(ActionHighlight, TheFramePutsTheButtonsBackToPlainOnceUntilAButtonIsLitAgain)
{
    ActionHighlight h;
    QSignalSpy images(&h, &ActionHighlight::imagesChanged);
    EXPECT_FALSE(h.BoutonsEteints());
    EXPECT_EQ(h.highlighted(), ActionHighlight::kNone);

    // Two moves over the frame load the plain picture once.
    h.Aff_Btn(ActionHighlight::kNone);
    h.Aff_Btn(ActionHighlight::kNone);
    EXPECT_EQ(images.count(), 1);
    EXPECT_TRUE(h.BoutonsEteints());

    h.Aff_Btn(2);
    EXPECT_EQ(h.highlighted(), 2);
    EXPECT_FALSE(h.BoutonsEteints());
    EXPECT_EQ(images.count(), 2);

    h.Aff_Btn(ActionHighlight::kNone);
    EXPECT_EQ(h.highlighted(), ActionHighlight::kNone);
    EXPECT_TRUE(h.BoutonsEteints());
    EXPECT_EQ(images.count(), 3);
}

} // namespace
} // namespace dalvora::test
