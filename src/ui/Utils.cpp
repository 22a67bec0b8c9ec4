/*
 * Gives pages their hints, an opening transition, shake detection and clips that play once. The
 * current hint and the shake detector are per-run state, so there is one of each however many
 * pages ask. Work that has to wait is tied to the page or clip it concerns and ends with it. Hints
 * start with addTishi() and last until removeTishi(), which a tap on the box calls too.
 */
#include "ui/Utils.h"

#include "platform/core/PerRun.h"
#include "platform/device/Accelerometer.h"
#include "platform/device/Device.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "ui/widget/TishiBox.h"
#include "utils/sound/SoundPlayer.h"
#include "utils/sound/SoundVo.h"

namespace {

constexpr auto HINT_PAUSE = 6000ms;

struct Hint {
    std::weak_ptr<TishiBox> box;
    QString tone;
    Task repetition;
};

void speakHint(Node& page)
{
    // The tone is looked up anew in each round, and an empty one ends the repetition. Each round
    // waits for playTone() to report back and then for the pause, so the hint never overlaps
    // itself.
    if (const QString tone = perRun<Hint>().tone; !tone.isEmpty()) {
        SoundPlayer::playTone(tone, page.owned([&page] {
            perRun<Hint>().repetition = page.after(HINT_PAUSE, [&page] { speakHint(page); });
        }));
    }
}

/// A shake is a jolt between two samples, followed by a calm one.
class ShakeDetector : private Owner {
public:
    void stop()
    {
        cancelAll();
        _sound.unload();
        // Needed because cancelAll() has also dropped the timer that would re-arm the detector;
        // stopped while cooling down, it would otherwise stay deaf after the next start().
        _state = State::Armed;
        _previous = {};
        Accelerometer::get().setOn(false);
    }

    void start(const Callback<>& callback)
    {
        _callback = callback;
        listen(Accelerometer::get(), Accelerometer::Sampled, [this](const auto& sample) { take(sample); });
        Accelerometer::get().setOn(true);
    }

private:
    enum class State { Armed, Shaking, CoolingDown };

    static constexpr double STEPS_PER_G = 50;
    // In steps, 50 to one g: a jolt is a change of more than 1.2 g, calm one of less than 0.6 g.
    // Changes in between leave the state alone.
    static constexpr int JOLT = 60;
    static constexpr int CALM = 30;
    static constexpr auto COOL_DOWN = 1200ms;

    void take(const Accelerometer::Sample& sample)
    {
        if (_state == State::CoolingDown) {
            _previous = {};
            return;
        }
        const QPoint present(static_cast<int>(sample.x * STEPS_PER_G), static_cast<int>(sample.y * STEPS_PER_G));
        // With x going 0, 1.5, 1.25 the steps are 0, 75, 62: the jump of 75 starts a shake and the
        // jump of 13 completes it. The first sample is compared with zero; at rest an axis shows
        // at most 50 steps, too few for a jolt.
        const QPoint change = present - std::exchange(_previous, present);
        const int jump = std::max(std::abs(change.x()), std::abs(change.y()));
        if (_state == State::Armed && jump > JOLT) {
            _state = State::Shaking;
            _sound.load(Device::get().installedFile("data/sound/effect/dao.mp3"));
        } else if (_state == State::Shaking && jump < CALM) {
            _state = State::CoolingDown;
            after(COOL_DOWN, [this] { _state = State::Armed; });
            // Called last, so that the callback may switch the detector off without a later line
            // changing its state again.
            _callback();
        }
    }

    State _state = State::Armed;
    QPoint _previous;
    Callback<> _callback;
    SoundVo _sound;
};

} // namespace

void Utils::addTishi(Node& mc, const QString& str, const QString& sound)
{
    // A hint box that is showing stays, and the new request is dropped. A hint with sound only has
    // no box and so can be replaced.
    if (tishi())
        return;
    auto& hint = perRun<Hint>();
    if (!str.isEmpty()) {
        const auto box = mc.add<TishiBox>(str);
        box->listen(*box, Pointer::Up, removeTishi);
        hint.box = box;
        SoundPlayer::playEffect("tishi");
    }
    hint.tone = sound;
    // Ends the rounds of an earlier hint that had only sound.
    hint.repetition.cancel();
    speakHint(mc);
}

void Utils::removeTishi()
{
    perRun<Hint>().repetition.cancel();
    SoundPlayer::stopTishi();
    if (const auto box = tishi())
        box->removeFromParent();
}

Ref<TishiBox> Utils::tishi()
{
    const auto box = perRun<Hint>().box.lock();
    // A box taken off the display may still be held somewhere, so having a parent is what counts.
    return box && box->parent() ? box : nullptr;
}

void Utils::playZhuang(Node& mc, const Callback<>& playCompleteFunc)
{
    // A page that is not on the display has nothing to open onto; it goes on as after the transition.
    if (!mc.parent()) {
        // Posted, so that the function runs after this call has returned, as it does with a
        // transition.
        mc.post([playCompleteFunc] { playCompleteFunc(); });
        return;
    }
    const auto transition = makeSymbol("Zhuang");
    transition->setName("Zhuang");
    // As a sibling of the page it gets none of the page's scale and must apply the factors itself.
    transition->setScale(Global::__scaleX, Global::__scaleY);
    // Outside the growing circle the screen beneath still shows, and a tap there would reach it.
    transition->setPointerMode(PointerMode::Whole);
    transition->add<Node>()->graphics().fillRect(QRectF(0, 0, Global::WIDTH, Global::HEIGHT), rgb(0, 0));
    mc.parent()->addChild(transition);
    mc.setMask(transition->child("zhezhao"));

    // The transition lies beside the page, not in it, and so has to notice by itself when the page goes.
    Clip& clip = *transition;
    // The clip is captured by plain reference, since a counted one in its own listener would keep
    // it alive. The page is held weakly because it may go first.
    const auto finish = [&clip, page = mc.weak_from_this()] {
        if (const auto masked = page.lock())
            masked->setMask(nullptr);
        clip.removeFromParent();
    };
    // If the page goes early, the transition is cleared away and `playCompleteFunc` is not called.
    clip.listen(mc, Node::RemovedFromStage, finish);
    clip.listen(clip, Clip::Advanced, [&clip, finish, playCompleteFunc] {
        if (clip.isAtEnd()) {
            // Before the function, which may start another transition on this page, whose mask
            // would otherwise be removed here.
            finish();
            playCompleteFunc();
        }
    });
}

void Utils::effectShark(bool onoff, const Callback<>& callback)
{
    auto& detector = perRun<ShakeDetector>();
    // Also when switching on, so that a repeated call does not listen to the samples twice.
    detector.stop();
    if (onoff && Accelerometer::get().isSupported())
        detector.start(callback);
}

void Utils::playMovieClip(Clip& mc, const Callback<>& playCompleteFunc)
{
    mc.playFrom(2);
    // Shared, so that the function can cancel the very task that runs it. It must exist before the
    // assignment, because the function copies it.
    const auto watch = std::make_shared<Task>();
    *watch = mc.everyFrame([&mc, watch, playCompleteFunc] {
        // The clip needs a parent before its first frame, or the watch ends right there.
        if (!mc.parent()) {
            mc.stop();
            watch->cancel();
        } else if (mc.isAtEnd()) {
            playCompleteFunc();
        }
    });
}

void Utils::playOnce(Node& parent, const Ref<Clip>& mc, QPointF position)
{
    mc->setPosition(position);
    mc->setPointerMode(PointerMode::Ignored);
    parent.addChild(mc);
    // Taking the clip off at its end also ends the watch, which finds no parent on the next frame.
    playMovieClip(*mc, mc->owned([&clip = *mc] { clip.removeFromParent(); }));
}
