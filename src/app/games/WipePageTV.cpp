/*
 * Lets the player rub a cover off a character and then shows the whole of it. _layer holds the
 * finished picture, a white sheet with the character, and is visible only through its mask, so
 * scratching means adding circles to _scratches. Each press sets _isHeld, moves call scratch(),
 * and lifting the finger calls judge(), which either reveals the character or arms a hint. The
 * button reveals it too, once something has been scratched.
 */
#include "app/games/WipePageTV.h"

#include "app/games/BigCharacter.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "ui/Utils.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr const char* HINT_SCRATCH = "刮刮红色区域！看谁刮得最小，猜得最快。";
constexpr const char* HINT_SCRATCH_FIRST = "请刮一刮。";
constexpr const char* HINT_ANSWER = "你猜对了吗？点击红色按钮看答案吧！";
constexpr const char* TONE_ANSWER = "S-010";
constexpr const char* TONE_UNCOVERED = "S-011";

constexpr double COVER_CORNER = 18;
constexpr double REVEAL_SCALE = 20;
constexpr auto REVEAL_TIME = 500ms;
constexpr auto TIME_TO_LOOK = 3s;

} // namespace

WipePageTV::WipePageTV()
    : GamePage({"data/swf_ui/wipe_pc", AppRuningInfo::WYW_2_COUNT, AppRuningInfo::WYW_2_TIME, HINT_SCRATCH})
{}

void WipePageTV::setUpBoard()
{
    _autoBtn = _rootMC->child<Clip>("autoBtn");
    _autoBtn->stopAt(AT_REST);
    _hand = _rootMC->child("hand");
    _hand->setAlpha(0);
    _layer = _rootMC->add<Node>();
    _layer->graphics().fillRect(_rootMC->child("fontBg")->bounds(), Qt::white, COVER_CORNER);
    _layer->setPointerMode(PointerMode::Ignored);

    onPointer(Pointer::Down, [this](const PointerEvent& e) { press(e); });
    onPointer(Pointer::Move, [this](const PointerEvent&) { scratch(); });
    onPointer(Pointer::Up, [this](const PointerEvent& e) { release(e); });
    listen(*_autoBtn, Pointer::Out, [this] { _autoBtn->stopAt(AT_REST); });
}

bool WipePageTV::prepareQuestion()
{
    const QRect extent = _rootMC->child("fontBg")->bounds().toRect();
    _layer->removeChildren();
    const auto character = _layer->add<BigCharacter>(question().hz);
    character->centreOn(QRectF(extent).center());
    // _cover counts in page coordinates, so it gets the character's position only after centreOn()
    // has moved it.
    _cover.emplace(extent, character->ink(), character->position().toPoint());
    // Every question gets an empty mask, which hides the whole layer again.
    _scratches = make<Node>();
    _layer->setMask(_scratches);
    _hasScratched = false;
    return true;
}

void WipePageTV::beginQuestion(bool isFirst)
{
    if (!isFirst)
        armHint(HINT_SCRATCH);
}

bool WipePageTV::acceptsPointer() const
{
    return _keyActivity && !Utils::tishi();
}

void WipePageTV::press(const PointerEvent& e)
{
    _isHeld = acceptsPointer();
    if (!_isHeld)
        return;
    Stage::get().pointer().forbidSwipe();
    if (e.target == _autoBtn.get() && _hasScratched)
        _autoBtn->stopAt(PRESSED);
    scratch();
}

void WipePageTV::release(const PointerEvent& e)
{
    if (!acceptsPointer())
        return;
    // Only a release that ends an accepted press is judged, and the exchange makes sure it is
    // judged once.
    if (std::exchange(_isHeld, false))
        judge();
    if (e.target != _autoBtn.get())
        return;
    dismissHint();
    _autoBtn->stopAt(AT_REST);
    if (_hasScratched)
        reveal();
    else
        showHint(HINT_SCRATCH_FIRST);
}

void WipePageTV::scratch()
{
    const PointerTracker& pointer = Stage::get().pointer();
    const QPointF finger = fromStage(pointer.position());
    // Moves also arrive with no finger down, so the press, the pointer's state and the area are
    // all checked for each one.
    if (!_isHeld || !pointer.isDown() || !acceptsPointer() || !ScratchCover::AREA.contains(finger))
        return;
    _hasScratched = true;
    disarmHint();
    // Circles that uncover nothing are left out, so that the mask cannot grow without end.
    if (_cover->scratch(finger))
        _scratches->graphics().fillCircle(finger, ScratchCover::RADIUS, Qt::black);
}

void WipePageTV::judge()
{
    dismissHint();
    if (_cover->showsEnough()) {
        _keyActivity = false;
        speakThen(TONE_UNCOVERED, [this] { reveal(); });
    } else {
        armHint(HINT_ANSWER, TONE_ANSWER);
    }
}

void WipePageTV::reveal()
{
    _keyActivity = false;
    SoundPlayer::playEffect("great", owned([this] { SoundPlayer::playCardHz(question().id, question().hzid); }));
    // The mask changes from the scratched circles to the hand, which grows to 20 times its size
    // until the layer needs no mask. Its scale then goes back to 1 for the next question.
    _layer->setMask(_hand);
    tween(*_hand, REVEAL_TIME, {.scale = REVEAL_SCALE}, owned([this] {
        _layer->setMask(nullptr);
        _hand->setScale(1);
        _isGameover = true;
    }));
    // The three seconds start together with the widening, which takes half a second of them.
    after(TIME_TO_LOOK, [this] {
        SoundPlayer::stop();
        nextQuestion();
    });
}
