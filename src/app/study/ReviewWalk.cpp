/*
 * Counts one step per face through both lists; with two cards today, reaching step 8 reports
 * TodayDone, once.
 */
#include "app/study/ReviewWalk.h"

// Without cards for today the flag starts set, or returning to step 0 would report TodayDone.
ReviewWalk::ReviewWalk(const QList<int>& today, const QList<int>& studied)
    : _cardIds(today + studied), _todaysFaces(today.size() * FACES), _isTodayDone(today.isEmpty())
{}

ReviewWalk::Step ReviewWalk::next()
{
    _step = isAtLastFace() ? 0 : _step + 1;
    if (_isTodayDone || _step != _todaysFaces)
        return Step::Taken;
    _isTodayDone = true;
    return Step::TodayDone;
}

bool ReviewWalk::previous()
{
    if (isAtFirstFace())
        return false;
    --_step;
    return true;
}
