// The communication window's rows: durations, exact selection and the font size.
#include "calls/callrows.h"
#include "cti/communicationwindow.h"
#include "tests/support/callsfixture.h"
#include "tests/support/storedsections.h"

#include <gtest/gtest.h>

using namespace dalvora;

namespace {
using test::kWinCom;

// The text must follow the format exactly, since anything else gives an invalid date.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromUtf8(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

TEST(Formaterduree, Forms)
{
    // Seconds alone keep a leading space, which goes once minutes appear. Hours are not turned
    // into days: 90061 is 25 times 3600 plus 61, so "25h1m1s".
    const std::pair<qint64, const char*> cases[] = {{0, " 0s"},       {59, " 59s"},     {60, "1m0s"},
                                                    {61, "1m1s"},     {3599, "59m59s"}, {3600, "1h0m0s"},
                                                    {3725, "1h2m5s"}, {90061, "25h1m1s"}};
    for (const auto& [secs, text] : cases)
        EXPECT_EQ(calls::Formaterduree(secs), QString::fromUtf8(text)) << secs;
}

TEST(SecondsSince, CountsFromTheStampAndNeverBelowZero)
{
    // From 09:58:00 to 10:00:05 is 125 seconds. A stamp four seconds ahead of the clock gives 0
    // and not -4, and a text that is no date gives 0 as well.
    const QDateTime now = at("2024-03-10 10:00:05");
    EXPECT_EQ(calls::SecondsSince(QStringLiteral("2024-03-10 09:58:00"), now), 125);
    EXPECT_EQ(calls::SecondsSince(QStringLiteral("2024-03-10 10:00:09"), now), 0);
    EXPECT_EQ(calls::SecondsSince(QStringLiteral("not a date"), now), 0);
}

// The clock is fixed at 10:01:00, so the durations can be compared exactly.
class CallRowsTest : public ::testing::Test, public test::CallsFixture {
protected:
    CallRowsTest()
    {
        rows.setNow([] { return at("2024-03-10 10:01:00"); });
    }

    // A call and its row, as the decoder adds them.
    qint32 addRow(qint32 ref, const char* beginning)
    {
        const qint32 k = addCall(ref, cti::etat::kCommunication);
        calls[k].DateDebut = QString::fromUtf8(beginning);
        // A row finds its call through its tag, which is the call's index in the table written as
        // text. The row's own number plays no part.
        list.setTag(list.add(), QString::number(k));
        return k;
    }

    cti::CommunicationList list;
    calls::CallRows rows{settings, calls, list, durations};
};

TEST_F(CallRowsTest, DurationsOfEachRow)
{
    addRow(10, "2024-03-10 10:00:00");
    addRow(11, "2024-03-10 08:59:55");
    // A tag that is not a number leads to no call: the index is 0 and the duration is empty.
    list.setTag(list.add(), QStringLiteral("x"));
    EXPECT_EQ(rows.duration(1), QStringLiteral("1m0s"));
    // From 08:59:55 to 10:01:00 is one hour, one minute and five seconds.
    EXPECT_EQ(rows.duration(2), QStringLiteral("1h1m5s"));
    EXPECT_EQ(rows.duration(3), QString());
    EXPECT_EQ(rows.index(3), 0);
}

TEST_F(CallRowsTest, SelectionMatchesTheRecordExactly)
{
    std::vector<qint32> indexes;
    for (int i = 0; i < 12; ++i)
        indexes.push_back(addRow(100 + i, "2024-03-10 10:00:00"));
    // Rows tagged "12" and "1", in that order.
    std::swap(indexes[0], indexes[11]);
    // Rows 1 and 12 exchange their tags, so a search for "1" meets "12" first. Matching only the
    // start of the tag would select row 1 instead of row 12.
    list.setTag(1, QString::number(indexes[0]));
    list.setTag(12, QString::number(indexes[11]));
    // The test depends on indexes that run from 1 to 12, so it stops here if they do not.
    ASSERT_EQ(list.item(1).tag, QStringLiteral("12"));

    EXPECT_EQ(rows.selection(), 0);
    ASSERT_TRUE(rows.selectEntries(QStringLiteral("1")));
    EXPECT_EQ(list.selected(), 12);
    EXPECT_EQ(rows.selection(), 1);
    // A search that finds nothing leaves the earlier selection in place.
    EXPECT_FALSE(rows.selectEntries(QStringLiteral("99")));
    EXPECT_EQ(rows.selection(), 1);
}

TEST_F(CallRowsTest, FontSizeStaysBetweenFiveAndTwentyAndIsSaved)
{
    // True makes the font smaller: 6 becomes 5, and the second call stays at 5.
    rows.setFontSize(6);
    rows.changeFontSize(true);
    rows.changeFontSize(true);
    EXPECT_EQ(rows.fontSize(), 5);
    EXPECT_EQ(settings.LireParam(kWinCom, QStringLiteral("Size")), QStringLiteral("5"));
    rows.setFontSize(20);
    // False makes it larger, but 20 is already the limit.
    rows.changeFontSize(false);
    EXPECT_EQ(rows.fontSize(), 20);
    EXPECT_EQ(settings.LireParam(kWinCom, QStringLiteral("Size")), QStringLiteral("20"));
}

} // namespace
