/*
 * Takes the child through the rounds of either kind of match and books the results in the record.
 * nextRound() advances the index and calls startRound(), which loads the view, attaches the
 * listeners to _round and starts the clock. Solving or running out of time leads to endRound() and
 * back to nextRound(), until COMPLETE_EVENT reports that no round is left.
 */
#include "app/match/MatchRounds.h"

#include "app/match/MatchPlan.h"
#include "base/CustomEvent.h"
#include "platform/display/Tween.h"
#include "ui/Global.h"
#include "ui/match/GameGridView.h"
#include "ui/match/GameWriteView.h"

namespace {

constexpr QRect BOARD{108, 160, 1110, 540};
constexpr QRect BOARD_PROGRESS{60, 160, 10, 520};
constexpr int BOARD_RISES_FROM = 500;
constexpr auto BOARD_FADE = 500ms;

constexpr QRect FIELD{0, 160, 1280, 540};
constexpr QRect FIELD_PROGRESS{200, 690, 880, 10};

// The view is built with the area's size, followed by its own arguments, and then moved to the
// area's corner.
template <class View, class... Args>
Ref<View> place(Node& parent, const QRect& area, Args... args)
{
    auto view = parent.add<View>(area.width(), area.height(), args...);
    view->setPosition(area.topLeft());
    return view;
}

} // namespace

MatchRounds::MatchRounds(const Node& mc, QStringList hzs, BiyibiResultInfo& record, int rounds)
    : BaseUI(Global::WIDTH, Global::HEIGHT), _hzs(std::move(hzs)), _record(record), _clock(mc), _testTotals(rounds)
{}

void MatchRounds::endRound(bool isSolved)
{
    // Dropping the listeners first means that a round ends only once: a late solution can't follow
    // a timeout, nor the reverse.
    _round.cancelAll();
    _clock.stop();
    // An unsolved round costs its full limit, however much of it was played.
    _record.addUserTime(static_cast<int>((isSolved ? _clock.elapsed() : _clock.limit()).count()));
}

void MatchRounds::nextRound()
{
    if (++_curTestIndex < _testTotals)
        startRound();
    else
        dispatch(COMPLETE_EVENT);
}

// The card match.

CardRounds::CardRounds(const Node& mc, const QStringList& hzs, BiyibiResultInfo& record)
    : MatchRounds(mc, hzs, record, MatchPlan::CARD_ROUNDS.size()), _gameGridView(place<GameGridView>(*this, BOARD))
{
    _gameGridView->setName("board");
    _gameProgress = place<GameProgress>(*this, BOARD_PROGRESS, MatchPlan::PAIRS);
}

void CardRounds::keyHandle(const KeyEvent& e)
{
    _gameGridView->keyHandle(e);
}

void CardRounds::startRound()
{
    _gameGridView->load(MatchPlan::getTestDatas(_hzs, _curTestIndex));
    // The board starts low and almost transparent, then rises to its place while it fades in.
    _gameGridView->setY(BOARD_RISES_FROM);
    _gameGridView->setAlpha(0.1);
    tween(*_gameGridView, BOARD_FADE, {.y = BOARD.y(), .alpha = 1});

    keepScore();
    _round.listen(*_gameGridView, CustomEvent::GAME_TEST_COMPLETE, [this] {
        endRound(true);
        nextRound();
    });
    _round.listen(_clock, RoundClock::RanOut, [this] { timeOut(); });
    _clock.start(MatchPlan::CARD_ROUNDS.at(_curTestIndex).limit);
}

void CardRounds::keepScore()
{
    _round.listen(*_gameGridView, CustomEvent::CARD_FLIPCOMPLETE, [this](const CustomEvent& e) {
        // Counts a character card each time it is turned face up; picture and sound cards, and
        // cards turned back, don't count.
        if (const auto* card = e.info<GameCard*>(); card->isOpen() && card->type() == BiyibiHzInfo::CARD_TYPE_HZ)
            _record.addUserHzCount(card->hz());
    });
    _round.listen(*_gameGridView, CustomEvent::GAME_HZ_FIND_COMPLETE, [this](const CustomEvent& e) {
        _gameProgress->setProgress(true);
        _record.addCleanHzCount(e.info<GameCard*>()->hz());
    });
}

void CardRounds::timeOut()
{
    endRound(false);
    // Fills the bar up to the end of this round, so that the next round's marks start in the right
    // place. Round 1 ends at 5 pairs: with 3 marks set, 2 failed ones are added.
    while (_gameProgress->marks().size() < MatchPlan::pairsIn(_curTestIndex + 1))
        _gameProgress->setProgress(false);
    // The board stays visible during the fade, but its listeners are gone, so play has to stop
    // here.
    _gameGridView->setKeyEnable(false);
    // The next round waits for the fade, since it loads its cards into this same board.
    tween(*_gameGridView, BOARD_FADE, {.alpha = 0}, owned([this] {
        _gameGridView->unload();
        nextRound();
    }));
}

// The writing match.

WritingRounds::WritingRounds(const Node& mc, const QStringList& hzs, BiyibiResultInfo& record)
    : MatchRounds(mc, hzs, record, static_cast<int>(hzs.size())), _gameWriteView(place<GameWriteView>(*this, FIELD))
{
    // One mark for each character, which is also one for each round.
    _gameProgress = place<GameProgress>(*this, FIELD_PROGRESS, static_cast<int>(hzs.size()));
}

void WritingRounds::startRound()
{
    _gameWriteView->load(_hzs[_curTestIndex]);
    _round.listen(*_gameWriteView, CustomEvent::GAME_WRITE_ONECE,
                  [this] { _record.addUserHzCount(_hzs[_curTestIndex]); });
    _round.listen(*_gameWriteView, CustomEvent::GAME_WRITE_COMPLETE,
                  [this](const CustomEvent& e) { finishCharacter(e.info<bool>()); });
    // The view has no clock of its own here; each tick passes on the second to be shown.
    _round.listen(_clock, RoundClock::Ticked, [this](const RoundClock::Second& second) {
        _gameWriteView->dispatch(CustomEvent::UPDATE_GMAE_TIMES, {._info = second.shown});
    });
    _round.listen(_clock, RoundClock::RanOut, [this] { finishCharacter(false); });
    _clock.start(MatchPlan::WRITING_LIMIT);
}

// Both ways out of a writing round meet here: the view's own result, and the clock running out,
// which counts as not written. nextRound() must come last, because it advances _curTestIndex,
// which still has to name the character being booked, and may load the next one into the view just
// unloaded.
void WritingRounds::finishCharacter(bool isWritten)
{
    endRound(isWritten);
    if (isWritten)
        _record.setCleared(_hzs[_curTestIndex]);
    _gameProgress->setProgress(isWritten);
    _gameWriteView->unload();
    nextRound();
}
