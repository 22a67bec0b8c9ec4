/*
 * Plays by drawing cards out of _cards: a matched pair stays out, a mismatched one goes back, and
 * the round is finished once the list is empty. _openCard carries the first card of a turn over to
 * the next move.
 */
#include "app/match/GhostCardLogic.h"

#include "app/match/MatchPlan.h"
#include "utils/helpers/CommUtil.h"

namespace {

constexpr std::array TURN_TIME_BY_LEVEL{1086ms, 986ms, 987ms, 789ms};
constexpr int FIRST_LEVEL_WITH_MEMORY = 2;
constexpr auto BREAK = 2000ms;

} // namespace

// The break becomes whole ticks, rounded down: 2000 / 1086 gives 1 at level 0, 2000 / 789 gives 2
// at level 3.
GhostCardLogic::GhostCardLogic(EventSource& socket, QStringList hzs, int level)
    : Ghost(socket, MatchPlan::CARD_ROUNDS.size(),
            {TURN_TIME_BY_LEVEL.at(level), static_cast<int>(BREAK / TURN_TIME_BY_LEVEL.at(level))}),
      _hzs(std::move(hzs)), _hasMemory(level >= FIRST_LEVEL_WITH_MEMORY)
{}

Millis GhostCardLogic::prepare(int round)
{
    auto cards = MatchPlan::getTestDatas(_hzs, round);
    _cards = CommUtil::randomArray(cards);
    _openCard.reset();
    _memory.clear();
    return MatchPlan::CARD_ROUNDS.at(round).limit;
}

void GhostCardLogic::move()
{
    // The card leaves the list at once, so the second pick can't be the same card.
    const BiyibiHzInfo card = _cards.takeAt(chooseCard());
    if (_hasMemory)
        _memory << card;
    if (card.typeGame == BiyibiHzInfo::CARD_TYPE_HZ)
        _record.addUserHzCount(card.hz);

    const auto first = std::exchange(_openCard, std::nullopt);
    if (!first)
        _openCard = card;
    else if (first->hz == card.hz)
        _record.addCleanHzCount(card.hz);
    else
        _cards << *first << card;
}

qsizetype GhostCardLogic::chooseCard() const
{
    // Only the second card of a turn is looked up; the first is random even when a pair is known.
    // Without memory this loop finds nothing.
    for (qsizetype i = 0; _openCard && i < _cards.size(); ++i) {
        if (_cards[i].hz == _openCard->hz && _memory.contains(_cards[i]))
            return i;
    }
    return chance::below(static_cast<int>(_cards.size()));
}
