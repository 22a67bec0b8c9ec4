/*
 * Checks the level, badge and encouragement figure that a report derives from studied cards and
 * study days.
 */
#include "app/user/StudyReport.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <set>

TEST(StudyReport, LevelsAndBadgesChangeAtTheirThresholds)
{
    for (const auto& [cards, level] : {std::pair{0, 1}, {1, 2}, {10, 2}, {11, 3}, {50, 5}, {233, 8}, {234, 9}})
        EXPECT_EQ(StudyReport{.studiedCards = cards}.level(), level) << cards;
    for (const auto& [days, badge] : {std::pair{-1, 1}, {6, 1}, {7, 2}, {30, 3}, {100, 4}, {364, 4}, {365, 5}})
        EXPECT_EQ(StudyReport{.studyDays = days}.badge(), badge) << days;
}

TEST(StudyReport, EncouragementCoversTenFiguresFromItsBase)
{
    // 400 days with only 10 cards give base 1, so days alone do not raise it.
    for (const auto& [cards, days, base] : {std::tuple{0, 0, 20}, {10, 400, 1}, {21, 7, 40}, {240, 400, 50}}) {
        std::set<int> drawn;
        // If the ten figures are equally likely, 500 draws practically cannot miss either end; the
        // sorted set has them first and last.
        for (int i = 0; i < 500; ++i)
            drawn.insert(StudyReport{.studiedCards = cards, .studyDays = days}.drawEncouragement());
        EXPECT_EQ(*drawn.begin(), base);
        EXPECT_EQ(*drawn.rbegin(), base + 9);
    }
}
