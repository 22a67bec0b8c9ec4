/*
 * Counts a round down in steps of 100 ms. The ring is redrawn at each step, but the text, the
 * sound and the events wait until the whole second changes.
 */
#include "app/match/RoundClock.h"

#include "ui/BaseUI.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr auto STEP = 100ms;
constexpr int LAST_SECONDS = 3;

constexpr quint32 RING_COLOR = 0xF14924;
constexpr QPointF RING_CENTRE{53.5, 53.5};
constexpr double INNER_RADIUS = 36;
constexpr double OUTER_RADIUS = 46;
constexpr double TWELVE_O_CLOCK = -90;
constexpr int FEWEST_SEGMENTS = 10;

} // namespace

RoundClock::RoundClock(const Node& mc)
    : _progress(mc.child("timer")->add<Node>()), _timerTF(mc.child<TextField>("time_num"))
{}

void RoundClock::start(std::chrono::seconds limit)
{
    _left = _limit = limit;
    _prevS = static_cast<int>(limit.count());
    _timerTF->setText(QString::number(_prevS));
    drawRing();
    _timer = every(STEP, [this] { tick(); });
}

void RoundClock::tick()
{
    _left -= STEP;
    drawRing();
    // The fraction is dropped toward zero, so 900 ms down to -900 ms all give 0, and only -1000 ms
    // gives -1, which ends the round.
    const int shown = static_cast<int>(_left / 1s);
    if (std::exchange(_prevS, shown) == shown)
        return;

    // This holds for -1 too, so the sound also marks the end.
    if (shown <= LAST_SECONDS)
        SoundPlayer::playEffect("time_daoshu");
    if (shown < 0) {
        // Stopped first, so that a listener that calls start on RanOut keeps its new timer.
        stop();
        dispatch(RanOut);
    } else {
        _timerTF->setText(QString::number(shown));
        dispatch(Ticked, {.shown = shown});
    }
}

void RoundClock::drawRing()
{
    _progress->graphics().clear();
    if (_left > 0ms) {
        BaseUI::drawSolidArc(*_progress, rgb(RING_COLOR), RING_CENTRE, INNER_RADIUS, OUTER_RADIUS, TWELVE_O_CLOCK,
                             -360.0 * _left / _limit, FEWEST_SEGMENTS + static_cast<int>(_left / STEP));
    }
}
