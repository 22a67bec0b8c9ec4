/*
 * Lets the child search for a character with a spot of light that can be moved and resized, then
 * shows it in full. The pointer handlers drag the light or the knob, and followLight() passes
 * their positions on to the torch. The red button acts as the Enter key, which calls reveal(): it
 * closes the page to input, floods the room, speaks the character and goes on to the next question
 * after two seconds.
 */
#include "app/games/GlassPageTV.h"

#include "app/games/BigCharacter.h"
#include "platform/display/Stage.h"
#include "ui/Global.h"
#include "ui/Symbols.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr const char* HINT_MOVE = "移动光源，猜猜这是什么字。";
constexpr const char* HINT_ANSWER = "点击红色按钮，看看答案是什么。";
constexpr const char* TONE_ANSWER = "S-018";

constexpr QRectF STAGE(0, 0, Global::WIDTH, Global::HEIGHT);
constexpr QRectF LIGHT_RANGE(QPointF(140, 140), QPointF(940, 590));
constexpr quint32 GREEN = 0x009900;
constexpr auto TIME_TO_LOOK = 2s;

constexpr double KNOB_TRAVEL = 230;
constexpr double KNOB_START = 100;
constexpr double SMALLEST_RADIUS = 40;
constexpr double RADIUS_RANGE = 400.0 / 6;

// The higher the knob, the wider the light: 0 below the top gives 106, the starting 100 gives 77
// and the full travel of 230 gives 40.
int radiusAt(double belowTop)
{
    return static_cast<int>(SMALLEST_RADIUS + RADIUS_RANGE * (KNOB_TRAVEL - belowTop) / KNOB_TRAVEL);
}

} // namespace

GlassPageTV::GlassPageTV()
    : GamePage({"data/swf_ui/glass_pc", AppRuningInfo::WYW_1_COUNT, AppRuningInfo::WYW_1_TIME, HINT_MOVE})
{}

void GlassPageTV::setUpBoard()
{
    _light = _rootMC->child("light");
    _sizeBtn = _rootMC->child<Clip>("sizeBtn");
    _redBtn = _rootMC->child<Clip>("nextBtn");
    _redBtn->stopAt(AT_REST);
    _knobTop = _sizeBtn->y();
    // Set once for the page, so the size that the child chose carries over to later questions.
    _sizeBtn->setY(_knobTop + KNOB_START);
    _torch.emplace(*_rootMC);

    _layer = make<Node>();
    _layer->graphics().fillRect(STAGE, Qt::white);
    _layer->addChild(makeSymbol("GlassLitRoom"));
    _character = _layer->add<Node>();
    _rootMC->insertChild(_layer, 1);

    const auto whileActive = [this](EventType<PointerEvent> type, void (GlassPageTV::*handler)(const Node*)) {
        onPointer(type, [this, handler](const PointerEvent& e) {
            if (!_keyActivity)
                return;
            (this->*handler)(e.target);
            followLight();
        });
    };
    whileActive(Pointer::Down, &GlassPageTV::press);
    whileActive(Pointer::Up, &GlassPageTV::release);
    whileActive(Pointer::Out, &GlassPageTV::letGo);
    onPointer(Pointer::Move, [this](const PointerEvent&) { followLight(); });
}

bool GlassPageTV::prepareQuestion()
{
    _character->removeChildren();
    _character->add<BigCharacter>(question().hz, GREEN)->centreOn(STAGE.center());
    // reveal() hid the light and flooded the layer, so each question sets up both the light and
    // the torch anew.
    _light->setPosition(STAGE.center());
    _light->setVisible(true);
    _torch->shineOn(*_layer);
    followLight();
    return true;
}

void GlassPageTV::keyHandle(const KeyEvent& e)
{
    GamePage::keyHandle(e);
    if (e.released(Key::Enter) && _keyActivity)
        reveal();
}

void GlassPageTV::press(const Node* target)
{
    PointerTracker& pointer = Stage::get().pointer();
    if (target == _sizeBtn.get()) {
        _sizeBtn->stopAt(PRESSED);
        // The rectangle has no width, so the knob slides straight up and down, and its distance
        // from _knobTop stays within the 0 to 230 that radiusAt() expects.
        pointer.startDrag(*_sizeBtn, {_sizeBtn->x(), _knobTop, 0, KNOB_TRAVEL}, PointerTracker::Grip::AtOrigin);
    } else if (target == _light.get()) {
        pointer.startDrag(*_light, LIGHT_RANGE);
    } else if (target == _redBtn.get()) {
        _redBtn->stopAt(PRESSED);
    } else {
        return;
    }
    dismissHint();
}

// Each control leads on to the next: after the knob comes the hint to move the light, after the
// light the hint to press the red button.
void GlassPageTV::release(const Node* target)
{
    letGo(target);
    if (target == _sizeBtn.get())
        armHint(HINT_MOVE);
    else if (target == _light.get())
        armHint(HINT_ANSWER, TONE_ANSWER);
    else if (target == _redBtn.get())
        Global::runKeyEvent(Key::Enter, Keyboard::Up);
}

void GlassPageTV::letGo(const Node* target)
{
    if (target == _sizeBtn.get() || target == _light.get())
        Stage::get().pointer().stopDrag();
    _sizeBtn->stopAt(AT_REST);
    _redBtn->stopAt(AT_REST);
}

void GlassPageTV::followLight()
{
    const int radius = radiusAt(_sizeBtn->y() - _knobTop);
    _light->setWidth(2 * radius);
    _torch->aim(_light->position(), radius);
}

void GlassPageTV::reveal()
{
    // Keeps a second Enter from starting the reveal again while the flood runs.
    _keyActivity = false;
    dismissHint();
    letGo(_light.get()); // Enter may come in the middle of a drag.
    _light->setVisible(false);
    SoundPlayer::playEffect("great");
    _torch->flood(*_layer, owned([this] {
        SoundPlayer::playCardHz(question().id, question().hzid);
        // From here BACK works again, while the answer stands.
        _isGameover = true;
        after(TIME_TO_LOOK, [this] { nextQuestion(); });
    }));
}
