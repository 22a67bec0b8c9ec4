/*
 * Runs one character at a time through a chain of steps: load starts the drift, a tap leads to
 * catchCharacter, the end of its tween to startTracing, and the last accepted stroke to celebrate.
 * The match is told of the result through events, either when the drift runs out or when the
 * closing fade has ended. What belongs to the drift hangs on one owner, so that a single cancel
 * ends it. A new load first clears away whatever stage the previous character had reached.
 */
#include "ui/match/GameWriteView.h"

#include "base/CustomEvent.h"
#include "model/HzData.h"
#include "model/HzModel.h"
#include "platform/display/Tween.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int HZ_NORMAL_SIZE = 250;
constexpr int HZ_BIG_SIZE = 520;
constexpr int BIG_RAISE = 50;
constexpr auto DRIFT_TIME = 20s;
/// How much of the character is still in view when it counts as gone.
constexpr int EDGE = 80;
constexpr int WARNING_LOOPS = 6;
constexpr int AT_REST = 1;
constexpr auto FADE_TIME = 1s;
constexpr int SINK = 100;
constexpr double STAR_SCALE = 2.5;
constexpr QPointF STAR_OFFSET{-40, -20};

} // namespace

GameWriteView::GameWriteView(int w, int h)
    : BaseUI(w, h), _background(makeSymbol("GameWriterBg")), _redmc(_background->child<Clip>("redmc"))
{
    _background->setPointerMode(PointerMode::Ignored);
    addChild(_background);
    _redmc->stopAt(AT_REST);
}

void GameWriteView::load(const QString& hz)
{
    // Comes before the strokes are checked, so a character without strokes still clears away the
    // one before it.
    unload();
    const auto character = make<HanZiStrokes>();
    if (!character->analyzeObject(hz))
        return;

    _hz = hz;
    _character = character;
    _character->setName("character");
    _character->drawAllOutLine(HanZiStrokes::CL_WE, HanZiStrokes::CL_WE);
    _character->setSize(HZ_NORMAL_SIZE, HZ_NORMAL_SIZE);
    _character->setY((_height - HZ_NORMAL_SIZE) / 2.0);
    // Takes the background's place in the child order, which puts the character beneath it; the
    // background ignores the pointer, so taps still reach the character.
    insertChild(_character, indexOf(*_background));
    startDrift();
    // At 0 seconds the character fades wherever it is. The subscription ends with unload or
    // celebrate, and load makes a new one.
    _timeSignal = listen(*this, CustomEvent::UPDATE_GMAE_TIMES, [this](const CustomEvent& e) {
        if (e.info<int>() == 0)
            tween(*_character, FADE_TIME, {.alpha = 0});
    });
}

void GameWriteView::unload()
{
    _drift.cancelAll();
    _timeSignal.cancel();
    _redmc->stopAt(AT_REST);
    _tracer.reset();
    // The member is already null while the node is retired and removed, so nothing run by those
    // calls finds the old character through it.
    if (const auto character = std::exchange(_character, nullptr)) {
        character->retire();
        character->removeFromParent();
    }
}

void GameWriteView::startDrift()
{
    // The tap and the animation share the owner _drift. Cancelling it on a catch rules out both a
    // second catch and a late report that the character drifted off.
    _drift.listen(*_character, Pointer::Click, [this] { catchCharacter(); });
    const auto drift = [this](double progress) {
        _character->setX((_width - EDGE) * progress);
        // In a view 1000 wide, x runs from 0 to 920 and the warning starts once it passes 670.
        // This runs at each step of the animation, so the isPlaying test keeps the sound and the
        // clip from starting over.
        if (_character->x() > _width - HZ_NORMAL_SIZE - EDGE && !_redmc->isPlaying()) {
            _redmc->play();
            SoundPlayer::playEffect("hz_out", {}, WARNING_LOOPS);
        }
    };
    animate(_drift, DRIFT_TIME, QEasingCurve::OutQuad, drift, _drift.owned([this] {
        stopDrift();
        dispatch(CustomEvent::GAME_WRITE_COMPLETE, {._info = false});
    }));
}

void GameWriteView::stopDrift()
{
    _drift.cancelAll();
    _redmc->stopAt(AT_REST);
    SoundPlayer::stopEffect();
}

void GameWriteView::catchCharacter()
{
    stopDrift();
    SoundPlayer::playEffect("torchOpen");
    // A view of 1000 by 600 gives x = 240 and y = 40 - 50 = -10. The scale is worked out from the
    // stroke box, not from the size that load has set.
    const TweenTo middle{.x = (_width - HZ_BIG_SIZE) / 2,
                         .y = (_height - HZ_BIG_SIZE) / 2 - BIG_RAISE,
                         .scale = HZ_BIG_SIZE / HanZiStrokes::BOX.width()};
    tween(*_character, 800ms, middle, owned([this] { startTracing(); }));
}

void GameWriteView::startTracing()
{
    using Verdict = StrokeTracer::Verdict;
    const auto judged = [this](Verdict verdict, int stroke) {
        if (verdict == Verdict::Wrong)
            rejectStroke(stroke);
        else
            acceptStroke(stroke, verdict == Verdict::Finished);
        // Sent for the last stroke too, ahead of the completion event, which waits for the fade in
        // celebrate.
        dispatch(CustomEvent::GAME_WRITE_ONECE, {._info = verdict != Verdict::Wrong});
    };
    // The callback is owned by the character, not by the view, so its verdicts belong to this
    // character and not to one loaded later.
    _tracer = make<StrokeTracer>(_character, TracingCheck::Rule::Match, _character->owned(judged));
    if (const auto row = HzModel::getInstance().getHzInfo(_hz))
        SoundPlayer::playSoundByteArray(HzSoundData::getDataById(row->id));
}

void GameWriteView::acceptStroke(int stroke, bool isLast)
{
    _character->drawOutLine(stroke, HanZiStrokes::CL_R, HanZiStrokes::CL_R);
    _errorsInARow = 0;
    SoundPlayer::playEffect(isLast ? "great" : "rightSou02");
    if (isLast)
        celebrate();
}

void GameWriteView::rejectStroke(int stroke)
{
    SoundPlayer::playEffect("wrongSou01");
    // The first error in a row only makes a sound; from the second on the expected stroke is shown
    // as well. An accepted stroke starts the count again.
    if (++_errorsInARow > 1) {
        _character->drawOutLine(stroke, HanZiStrokes::CL_G);
        _character->flashInLine(stroke);
    }
}

void GameWriteView::celebrate()
{
    _timeSignal.cancel(); // Its fade would cut this one short, and the report with it.
    tween(*_character, FADE_TIME, {.y = _character->y() + SINK, .alpha = 0},
          owned([this] { dispatch(CustomEvent::GAME_WRITE_COMPLETE, {._info = true}); }));

    const auto star = makeSymbol("GameWriteStar");
    star->setScale(STAR_SCALE);
    // For a star measuring 100 by 80 the point lies 50 + 40 = 90 to the left of the character's
    // centre and 40 - 20 = 20 below it.
    Utils::playOnce(*this, star,
                    _character->bounds().center() + QPointF(-star->width(), star->height()) / 2 + STAR_OFFSET);
}
