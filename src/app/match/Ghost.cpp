/*
 * Runs a ghost's rounds from one repeating timer. A tick either uses up a pause, closes a finished
 * round or makes a move, and only a move costs round time.
 */
#include "app/match/Ghost.h"

#include "net/SocketEvent.h"
#include "platform/core/PerRun.h"

#include <QHash>

namespace {

struct GhostWins {
    /// By match kind, since the last ghost of that kind was made.
    QHash<int, int> _successCount;
};

} // namespace

int Ghost::takeLevel(int type, int robotId)
{
    // Taking the count also clears it: after one win or five, just the next ghost of this kind is
    // at level 0.
    if (perRun<GhostWins>()._successCount.take(type) > 0)
        return 0;
    // Whole thousands decide: 999 gives 1, 2500 gives 2, 7000 gives 3.
    return std::clamp(robotId / 1000, 1, 3);
}

void Ghost::noteWin(int type)
{
    ++perRun<GhostWins>()._successCount[type];
}

void Ghost::start()
{
    stop();
    _record = {};
    _round = _idleTicks = 0;
    _timeLeft = prepare(_round);
    _timer.every(_pace.move, [this] { tick(); });
}

void Ghost::stop()
{
    _timer.cancelAll();
}

void Ghost::tick()
{
    if (_idleTicks > 0) {
        --_idleTicks;
    } else if (finishRound()) {
        nextRound();
    } else {
        move();
        _record.addUserTime(static_cast<int>(_pace.move.count()));
        _timeLeft -= _pace.move;
        if (_timeLeft <= 0ms)
            nextRound();
    }
}

void Ghost::nextRound()
{
    if (++_round < _rounds) {
        _timeLeft = prepare(_round);
        _idleTicks = _pace.idleTicks;
    } else {
        stop();
        _socket.dispatch(SocketEvent::PK_COMPLETE, {._data = {{"datainfo", _record.userDatainfo()}}});
    }
}
