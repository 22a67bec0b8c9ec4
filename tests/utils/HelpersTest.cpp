/*
 * Pins down the results of the date, text and lock-count helpers through plain function calls,
 * without starting a rig.
 */
#include "entity/LockIdInfo.h"
#include "support/Rig.h"
#include "utils/helpers/CommUtil.h"
#include "utils/helpers/TimeUtil.h"

#include <ctime>

using testing::ElementsAre;

TEST(Dates, CountCalendarDaysAcrossAChangeOfClocks)
{
    const QByteArray zone = qgetenv("TZ");
    // Summer time runs from the last Sunday of March to the last of October, so 2016-03-27 lasts
    // only 23 hours: a difference divided by 24 hours and cut to a whole number would give 0 days
    // instead of 1.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    EXPECT_EQ(CommUtil::subTime("2016-03-28", "2016-03-27"), 1);
    EXPECT_EQ(CommUtil::subTime("2016-02-28", "2016-03-01"), -2);
    EXPECT_EQ(CommUtil::subTime("2016-07-31", "2016-6-14"), 0);
    EXPECT_EQ(TimeUtil::getSubTime("2016-10-30"), "2016-10-31");
    EXPECT_EQ(TimeUtil::getSubTime("2016-03-01", -1), "2016-02-29");
    qputenv("TZ", zone);
    tzset();
}

TEST(Texts, SplitAndReplace)
{
    EXPECT_THAT(CommUtil::spliteString("a|| |b。|"), ElementsAre("a", "b"));
    EXPECT_THAT(CommUtil::spliteString("a|b", '|', true), ElementsAre("a"));
    EXPECT_THAT(CommUtil::spliteString("3,5,", ',', false, false), ElementsAre("3", "5"));
    EXPECT_EQ(CommUtil::replaceString("aabbc", "ab"), "c");
}

TEST(LockIdInfo, FallsBackForAnythingButFourCounts)
{
    // Three counts give the default, while a fifth count is kept and an unreadable one reads as 0.
    for (const auto& [text, read] :
         {std::pair("5|4|3", "6|3|3|3"), {"5||4|3", "6|3|3|3"}, {"10|3|3|3|7", "10|3|3|3|7"}, {"x|3|9|3", "0|3|9|3"}})
        EXPECT_EQ(LockIdInfo(text).toString(), read);
}
