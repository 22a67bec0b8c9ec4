#include "app/user/StudyReport.h"

#include "platform/core/Chance.h"

#include <array>
#include <span>

namespace {

/// What it takes to reach each level and each badge after the first.
constexpr std::array LEVEL_CARDS{1, 11, 21, 31, 51, 101, 151, 234};
constexpr std::array BADGE_DAYS{7, 30, 100, 365};

/// A row for each two levels, a column for each badge.
constexpr int ENCOURAGEMENT_BASE[5][5] = {
    {20, 15, 10, 5, 1}, {50, 40, 30, 20, 10}, {60, 50, 40, 30, 20}, {70, 60, 50, 40, 30}, {90, 80, 70, 60, 50},
};
constexpr int ENCOURAGEMENT_SPREAD = 10;
constexpr int MINUTES_PER_HOUR = 60;

int rankOf(int value, std::span<const int> thresholds)
{
    return 1 + static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

} // namespace

double StudyReport::progress() const
{
    return totalCards > 0 ? std::min(1.0, static_cast<double>(studiedCards) / totalCards) : 0;
}

int StudyReport::level() const
{
    return rankOf(studiedCards, LEVEL_CARDS);
}

int StudyReport::badge() const
{
    return rankOf(studyDays, BADGE_DAYS);
}

QString StudyReport::onlineTime() const
{
    return QString("%1 时 %2 分 ").arg(onlineMinutes / MINUTES_PER_HOUR).arg(onlineMinutes % MINUTES_PER_HOUR);
}

int StudyReport::drawEncouragement() const
{
    return ENCOURAGEMENT_BASE[(level() - 1) / 2][badge() - 1] + chance::below(ENCOURAGEMENT_SPREAD);
}
