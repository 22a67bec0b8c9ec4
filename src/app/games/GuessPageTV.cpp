/*
 * Plays each round in stages: waiting, a lead-in animation, the countdown, then either the cards
 * or the end of the time. Releases drive it: the first one anywhere starts the round, one on the
 * stop button ends the countdown, and others are tried as picks. Meanwhile tick() redraws the
 * mosaic from _ink in finer blocks. Both a right pick and the end of the time show the whole
 * character before nextQuestion(). _keyActivity is off during the animations between the stages.
 */
#include "app/games/GuessPageTV.h"

#include "app/games/BigCharacter.h"
#include "app/games/Mosaic.h"
#include "ui/AppStyle.h"
#include "ui/Palette.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr const char* HINT_START = "请点击红色按钮。";
constexpr const char* TONE_COUNTING = "S-012";
constexpr const char* TONE_TIME_UP = "S-013";
constexpr const char* TONE_PICK = "003-29";

/// The counter shows this while it waits, and one less as soon as it runs.
constexpr int FULL_TIME = 10;
// The running counter starts at 9, stands at 1 after eight ticks and is set to 0 by the ninth,
// which ends the time.
constexpr int TICKS = FULL_TIME - 1;

constexpr QPointF PICTURE_CORNER(90, 10);
constexpr QPointF COUNTER_CORNER(30, 3);
constexpr TextBox COUNTER_BOX{114, 88, false, VerticalAlign::Middle, Overflow::Visible};
constexpr int COUNTER_SIZE = 75;

} // namespace

GuessPageTV::GuessPageTV()
    : GamePage({"data/swf_ui/guess_pc", AppRuningInfo::WYW_3_COUNT, AppRuningInfo::WYW_3_TIME, HINT_START})
{}

void GuessPageTV::setUpBoard()
{
    _cards.emplace(*_rootMC);
    _stopBtn = _rootMC->child<Clip>("stopBtn");
    _pictures = _rootMC->child("txtSp")->add<Node>();
    _pictures->setPosition(PICTURE_CORNER);

    const auto djs = _rootMC->child("djs");
    _seconds = djs->child<Clip>("seconds");
    _counterText = djs->add<TextField>(
        QString(), AppStyle::getEngFormat(COUNTER_SIZE, Align::Left, true, Palette::WHITE), COUNTER_BOX);
    _counterText->setName("counter");
    _counterText->setPosition(COUNTER_CORNER);

    listen(*_stopBtn, Pointer::Down, [this] {
        if (_keyActivity)
            _stopBtn->stopAt(PRESSED);
    });
    listen(*_stopBtn, Pointer::Out, [this] {
        // A press stops the clip on its pressed frame; if the pointer then slides off, the clip is
        // set going again.
        if (_countdown.isActive() && !_stopBtn->isPlaying())
            _stopBtn->play();
    });
    // Not onPointer(): the release that takes the hint away counts too, and by then the hint has left the scene.
    listen(*this, Pointer::Up, [this](const PointerEvent& e) { release(e); });
}

bool GuessPageTV::prepareQuestion()
{
    _hasStarted = false;
    _ticks = 0;
    _cards->reset();
    showCounter(FULL_TIME);
    _seconds->stopAt(_seconds->totalFrames());
    _stopBtn->stopAt(AT_REST);
    _stopBtn->setPointerMode(PointerMode::Button);

    // Kept so that tick() can draw finer blocks without rendering the character again.
    _ink = make<BigCharacter>(question().hz)->ink();
    _pictures->removeChildren();
    _mosaic = _pictures->add<Picture>(Mosaic::picture(_ink, Mosaic::blockSize(_ticks)));
    _mosaic->setName("mosaic");
    return true;
}

void GuessPageTV::beginQuestion(bool isFirst)
{
    // For the first question GamePage shows this text itself, as the game's first hint.
    if (!isFirst)
        showHint(HINT_START);
}

void GuessPageTV::release(const PointerEvent& e)
{
    if (!_keyActivity)
        return;
    if (!std::exchange(_hasStarted, true)) {
        dismissHint();
        // Closed until the lead-in ends, so that a second release cannot stop or pick too early.
        _keyActivity = false;
        SoundPlayer::playEffect("touch");
        playAnimation("Dao321", [this] { startCountdown(); });
    } else if (e.target == _stopBtn.get()) {
        stop();
    } else {
        pick(e.target);
    }
}

void GuessPageTV::startCountdown()
{
    _isGameover = false;
    _keyActivity = true;
    _stopBtn->play();
    _countdown = every(1s, [this] { tick(); });
    showSecond();
    SoundPlayer::playTone(TONE_COUNTING);
}

void GuessPageTV::tick()
{
    // A paused second is not counted, so neither the counter nor the mosaic moves on.
    if (_pause)
        return;
    if (++_ticks == TICKS) {
        timeUp();
        return;
    }
    showSecond();
    // Sizes repeat, as 20 does at ticks 2 and 3; drawing again then would only reshuffle the
    // random greys.
    if (const int size = Mosaic::blockSize(_ticks); size != Mosaic::blockSize(_ticks - 1))
        _mosaic->setImage(Mosaic::picture(_ink, size));
}

void GuessPageTV::showSecond()
{
    showCounter(TICKS - _ticks);
    _seconds->playFrom(2);
}

void GuessPageTV::showCounter(int seconds)
{
    _counterText->setText(QString::number(seconds).rightJustified(2, '0') + ':');
}

void GuessPageTV::stopCountdown()
{
    _keyActivity = false;
    _countdown.cancel();
    _seconds->stop();
    _stopBtn->stopAt(AT_REST);
    _stopBtn->setPointerMode(PointerMode::Ignored);
}

void GuessPageTV::stop()
{
    stopCountdown();
    SoundPlayer::playEffect("touch");
    SoundPlayer::playTone(TONE_PICK);
    // stopCountdown() closed the page to input; it opens for picking when the flip is done.
    _cards->flip(Choices::among(questions(), question().hz), owned([this] { _keyActivity = true; }));
}

void GuessPageTV::timeUp()
{
    stopCountdown();
    showCounter(0);
    _seconds->stopAt(_seconds->totalFrames());
    showAnswer();
    // speakThen() repeats the tone if a pause cuts it off, so the round still reaches
    // nextQuestion().
    speakThen(TONE_TIME_UP, [this] { playAnimation("Fail", [this] { nextQuestion(); }); });
}

void GuessPageTV::pick(const Node* target)
{
    const auto pick = _cards->pick(target);
    if (pick != AnswerCards::Pick::None)
        SoundPlayer::stopTishi();
    // A wrong card leaves _keyActivity on, so the child can try again.
    if (pick == AnswerCards::Pick::Right) {
        _keyActivity = false;
        showAnswer();
        playAnimation("Sucess", [this] { nextQuestion(); });
    }
}

void GuessPageTV::showAnswer()
{
    _pictures->removeChildren();
    _pictures->add<BigCharacter>(question().hz);
}
