/*
 * Counts down the strokes of one character per round; the base class asks finishRound() before
 * each move, so a count of 0 closes the round.
 */
#include "app/match/GhostWriteLogic.h"

#include "app/match/MatchPlan.h"
#include "platform/core/Chance.h"
#include "utils/store/HanZiDataUtil.h"

namespace {

constexpr std::array TRY_TIME_BY_LEVEL{1086ms, 1086ms, 1086ms, 986ms};
constexpr std::array ERROR_PROBABILITY_BY_LEVEL{2, 3, 4, 5};
constexpr int IDLE_TICKS = 3;

} // namespace

GhostWriteLogic::GhostWriteLogic(EventSource& socket, const QStringList& hzs, int level)
    : Ghost(socket, static_cast<int>(hzs.size()), {TRY_TIME_BY_LEVEL.at(level), IDLE_TICKS}), _hzs(hzs),
      _errorProbability(ERROR_PROBABILITY_BY_LEVEL.at(level))
{}

Millis GhostWriteLogic::prepare(int round)
{
    _curHz = _hzs[round];
    const auto row = HanZiDataUtil::getInstance().getStrokeByHZ(_curHz);
    // A character without data counts as cleared on its first active tick, with no try and no time
    // booked.
    _strokesLeft = row ? row->strokes_nums : 0;
    return MatchPlan::WRITING_LIMIT;
}

void GhostWriteLogic::move()
{
    // Exactly one drawn value is a miss: 1 out of 0 to 1 at level 0, 2 out of 0 to 4 at level 3.
    // The try is recorded either way.
    if (chance::below(_errorProbability) != _errorProbability / 2)
        --_strokesLeft;
    _record.addUserHzCount(_curHz);
}

bool GhostWriteLogic::finishRound()
{
    if (_strokesLeft > 0)
        return false;
    _record.setCleared(_curHz);
    return true;
}
