/*
 * Moves a node's properties, or whatever a step function sets, along an easing curve on the
 * clock's Tick beat. run() works out progress from the time passed, not from the number of ticks,
 * so a late tick jumps ahead instead of stretching the movement. The first step of a tween reads
 * its start values and cancels its rivals, which it finds through the weak references in Tweens.
 */
#include "platform/display/Tween.h"

#include "platform/core/Clock.h"
#include "platform/core/PerRun.h"

#include <cmath>
#include <list>

namespace {

// One bit each, so that two tweens share a property when their masks have a bit in common.
enum Property : unsigned { X = 1, Y = 2, ScaleX = 4, ScaleY = 8, Rotation = 16, Alpha = 32 };

struct Track {
    Property property;
    void (Node::*set)(double);
    double from;
    double to;
};

std::vector<Track> tracksFor(const Node& node, const TweenTo& to)
{
    std::vector<Track> tracks;
    const auto add = [&](Property property, void (Node::*set)(double), double from, std::optional<double> target) {
        if (target)
            tracks.push_back({property, set, from, *target});
    };
    add(X, &Node::setX, node.x(), to.x);
    add(Y, &Node::setY, node.y(), to.y);
    add(ScaleX, &Node::setScaleX, node.scaleX(), to.scaleX ? to.scaleX : to.scale);
    add(ScaleY, &Node::setScaleY, node.scaleY(), to.scaleY ? to.scaleY : to.scale);
    // Width counts as ScaleX and height as ScaleY, so a tween of the width and one of scaleX
    // replace each other.
    add(ScaleX, &Node::setWidth, to.width ? node.width() : 0, to.width);
    add(ScaleY, &Node::setHeight, to.height ? node.height() : 0, to.height);
    add(Rotation, &Node::setRotation, node.rotation(), to.rotation);
    add(Alpha, &Node::setAlpha, node.alpha(), to.alpha);
    return tracks;
}

struct Running {
    const Node* node;
    unsigned properties = 0; ///< None while it waits for its delay.
    std::vector<Track> tracks;
    Task task;
};

struct Tweens {
    std::list<std::weak_ptr<Running>> all;

    template <class Test>
    void cancelIf(Test test)
    {
        all.remove_if([](const auto& weak) { return weak.expired(); });
        // Goes through a copy, so that the list itself may change while tasks are cancelled.
        for (const auto& weak : std::list(all)) {
            if (const auto running = weak.lock(); running && test(*running))
                running->task.cancel();
        }
    }
};

Task run(Owner& owner, Millis delay, Millis duration, QEasingCurve::Type ease, std::function<void(double)> step,
         const Callback<>& done)
{
    const auto self = std::make_shared<Task>();
    const Clock::Time start = Clock::get().elapsed() + delay;
    const Callback<> tick = owner.owned([=, curve = QEasingCurve(ease), step = std::move(step)] {
        const Clock::Time passed = Clock::get().elapsed() - start;
        if (passed < Clock::Time::zero())
            return;
        if (passed < duration) {
            // At 50 ms of 200 the progress is 0.25, which OutQuad turns into 0.4375: a track from
            // 0 to 100 stands at 43.75. A duration of zero does not get here, so nothing is
            // divided by it.
            step(curve.valueForProgress(std::chrono::duration<double>(passed) / duration));
            return;
        }
        // Cancelled before the calls, so that nothing they set off can bring this ending round
        // again.
        self->cancel();
        step(1);
        done();
    });
    *self = tick.task();
    return Clock::get().repeat(Clock::Beat::Tick, tick);
}

} // namespace

Task tween(Node& node, Millis duration, const TweenTo& to, const Callback<>& done)
{
    const auto running = std::make_shared<Running>(Running{.node = &node});
    const auto step = [&node, to, running](double progress) {
        if (running->properties == 0) {
            running->tracks = tracksFor(node, to);
            for (const Track& track : running->tracks)
                running->properties |= track.property;
            // A tween still in its delay has no properties yet and is spared; when it starts, it
            // cancels this one if they overlap.
            perRun<Tweens>().cancelIf([&](const Running& other) {
                return &other != running.get() && other.node == &node && (other.properties & running->properties) != 0;
            });
        }
        for (const Track& track : running->tracks)
            (node.*track.set)(std::lerp(track.from, track.to, progress));
    };

    Task task = run(node, to.delay, duration, to.ease, step, done);
    running->task = task.share();
    perRun<Tweens>().all.push_back(running);
    // Without a delay the tween takes over from its rivals now instead of on the next tick.
    if (to.delay == 0ms)
        step(0);
    return task;
}

void cancelTweens(Node& node)
{
    // Matches by node alone, so tweens still waiting for their delay are cancelled too.
    perRun<Tweens>().cancelIf([&](const Running& running) { return running.node == &node; });
}

Task animate(Owner& owner, Millis duration, QEasingCurve::Type ease, std::function<void(double)> step,
             const Callback<>& done)
{
    // Not entered in Tweens, so cancelTweens() does not reach it.
    return run(owner, 0ms, duration, ease, std::move(step), done);
}
