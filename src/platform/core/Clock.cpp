/*
 * Keeps timers in a map sorted by due time, then beat, then serial number, and fires them from the
 * front. In a clock that follows the system, a single-shot QTimer is set for the first entry,
 * calls runUntil() and is set again. A standing clock has no such alarm; there advance() calls
 * runUntil() itself.
 */
#include "platform/core/Clock.h"

#include <QTimer>

using std::chrono::duration_cast;

namespace {

/// A repeating timer makes up for lateness up to this much, which keeps movies in step with their sound.
constexpr auto MAX_CATCH_UP = 250ms;

} // namespace

Clock::Clock() : _alarm(std::make_unique<QTimer>())
{
    _stopwatch.start();
    _alarm->setSingleShot(true);
    _alarm->setTimerType(Qt::PreciseTimer);
    _alarm->callOnTimeout([this] {
        runUntil(elapsed());
        setAlarm();
    });
}

Clock::Clock(const QDateTime& start) : _standingStart(start) {}

Clock::~Clock()
{
    // The queue is emptied first, so a cleanup that adds a timer does not change the map being
    // walked.
    for (auto& [slot, timer] : std::exchange(_queue, {}))
        timer.callback.task().cancel();
}

Clock::Time Clock::elapsed() const
{
    return _alarm ? Time(_stopwatch.nsecsElapsed() / 1000) : _standingTime;
}

QDateTime Clock::now() const
{
    return _alarm ? QDateTime::currentDateTime() : _standingStart.addMSecs(duration_cast<Millis>(elapsed()).count());
}

Task Clock::once(Millis delay, const Callback<>& callback)
{
    return add(elapsed() + std::max(delay, 0ms), Beat::Frame, {Time::zero(), callback});
}

Task Clock::repeat(Millis period, const Callback<>& callback)
{
    // A period of zero would mark the timer as a single shot.
    period = std::max(period, 1ms);
    return add(elapsed() + period, Beat::Frame, {period, callback});
}

Task Clock::repeat(Beat beat, const Callback<>& callback)
{
    const Time period = beat == Beat::Tick ? TICK : FRAME;
    // Rounds up to the next multiple of the period, so that timers of one beat share their
    // instants: at 40000 µs a frame falls due at 66664 and a tick at 49998.
    return add((elapsed() / period + 1) * period, beat, {period, callback});
}

void Clock::advance(Time time)
{
    Q_ASSERT(!_alarm);
    const Time target = _standingTime + time;
    runUntil(target);
    // runUntil() leaves the time at the last timer that fell due, which may be short of the
    // target.
    _standingTime = target;
}

void Clock::setNow(const QDateTime& now)
{
    Q_ASSERT(!_alarm);
    // Takes off the time already passed, which now() adds again: 12:00:00 set after 5 seconds
    // stores 11:59:55.
    _standingStart = now.addMSecs(-duration_cast<Millis>(elapsed()).count());
}

Task Clock::add(Time due, Beat order, Timer timer)
{
    Task task = timer.callback.task();
    // The serial number makes each key unique and lets timers with equal due time and beat fire in
    // the order they were added.
    const auto position = _queue.emplace(Slot{due, order, ++_serial}, std::move(timer)).first;
    if (position == _queue.begin())
        setAlarm();
    return task;
}

void Clock::runUntil(Time limit)
{
    while (!_queue.empty() && _queue.begin()->first.due <= limit) {
        auto entry = _queue.extract(_queue.begin());
        const Timer timer = entry.mapped();
        Time& due = entry.key().due;
        // In a standing clock, the callback thus sees the very instant it was due.
        _standingTime = due;
        if (timer.period == Time::zero()) {
            timer.callback.finish();
        } else if (timer.callback) {
            const Time lateness = elapsed() - due;
            // With a period of 100 ms, a timer 240 ms late moves on by 100 and soon fires again to
            // catch up; one 320 ms late moves on by 400 and skips what it missed.
            due += timer.period * (lateness > MAX_CATCH_UP ? lateness / timer.period + 1 : 1);
            // A cancelled repeating timer does not get here, so its entry disappears when it falls
            // due.
            _queue.insert(std::move(entry));
            timer.callback();
        }
    }
}

void Clock::setAlarm()
{
    // Rounded up, since an alarm 0.4 ms early would find nothing due; overdue timers get a delay
    // of 0.
    if (_alarm && !_queue.empty())
        _alarm->start(std::max(0ms, std::chrono::ceil<Millis>(_queue.begin()->first.due - elapsed())));
}
