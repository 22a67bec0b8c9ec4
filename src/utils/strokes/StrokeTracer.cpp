/*
 * Turns pointer events into verdicts on the current stroke: press() opens a TracingCheck, move()
 * feeds it and draws the trail, release() closes it. Moves and lifts are heard on the whole stage,
 * so a touch goes on outside the character.
 */
#include "utils/strokes/StrokeTracer.h"

#include "platform/display/Stage.h"

StrokeTracer::StrokeTracer(Ref<HanZiStrokes> character, TracingCheck::Rule rule, Judged judged)
    : _character(std::move(character)), _rule(rule), _judged(std::move(judged))
{
    listen(*_character, Pointer::Down, [this](const PointerEvent& e) { press(e.position); });
    listen(Stage::get(), Pointer::Move, [this](const PointerEvent& e) { move(e.position); });
    listen(Stage::get(), Pointer::Up, [this] { release(); });
}

void StrokeTracer::press(QPointF position)
{
    if (_strokescnt >= _character->totals())
        return;
    Stage::get().pointer().forbidSwipe();
    _touch.emplace(_character->mStrokes[_strokescnt], _rule);
    _trailEnd = _character->fromStage(position) - QPointF(1, 1); // So that the trail begins with a dot.
    move(position);
}

void StrokeTracer::move(QPointF position)
{
    const QPointF point = _character->fromStage(position);
    // Points outside the box are skipped, not judged; the touch stays open.
    if (!_touch || !HanZiStrokes::BOX.contains(point))
        return;
    _character->fillBox1(std::exchange(_trailEnd, point), point);
    if (!_touch->follow(point)) {
        // Ended before the callback, which may drop this tracer. release() then finds no touch and
        // reports nothing more.
        _touch.reset();
        _judged(Verdict::Wrong, _strokescnt);
    }
}

void StrokeTracer::release()
{
    _character->clearFill();
    const auto touch = std::exchange(_touch, std::nullopt);
    if (!touch)
        return;
    if (touch->isAccepted()) {
        const int stroke = _strokescnt++;
        _judged(_strokescnt == _character->totals() ? Verdict::Finished : Verdict::Accepted, stroke);
    } else {
        _judged(Verdict::Wrong, _strokescnt);
    }
}
