/*
 * Runs a word game in which a drawing machine shows one character of a two-place word and the
 * player picks the other from the cards. For each question prepareQuestion() rewinds the board,
 * draw() starts the machine, its last frame leads to showQuestion(), and a right pick() leads on
 * to the next question. _keyActivity gates both drawing and picking, and the machine's current
 * frame tells the two phases apart.
 */
#include "app/games/ShakePageTV.h"

#include "model/HzModel.h"
#include "platform/display/Tween.h"
#include "ui/BaseSprite.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr const char* HINT_DRAW = "请摇一摇或按红色按钮。";
constexpr const char* TONE_PICK = "S-006";

constexpr int MACHINE_AT_REST = 1;
constexpr int MACHINE_DRAWS = 2;
constexpr double BALL_DEGREES_PER_FRAME = 0.2;
constexpr int CHARACTER_SIZE = 200;
constexpr auto FADE_IN = 1s;
constexpr auto TIME_TO_READ = 1s;
constexpr int PRAISED_STREAK = 5;

} // namespace

ShakePageTV::ShakePageTV() : GamePage({{}, AppRuningInfo::WYW_4_COUNT, AppRuningInfo::WYW_4_TIME, HINT_DRAW}) {}

void ShakePageTV::loadBoard()
{
    HzModel::getInstance().load();
    _rootMC = makeSymbol("ShakePc");
    _rootMC->setPosition(_width / 2.0, _height / 2.0);
    completeHandler();
}

void ShakePageTV::unload()
{
    // Shaking is switched off first, as its callback draws on a board that is about to go.
    Utils::effectShark(false);
    HzModel::getInstance().unload();
    GamePage::unload();
}

void ShakePageTV::setUpBoard()
{
    _cards.emplace(*_rootMC);
    _machineMc = _rootMC->child<Clip>("machineMc");
    // The machine's film is the clock here: draw() only starts it, and the question appears when
    // its last frame is reached.
    listen(*_machineMc, Clip::Advanced, [this] {
        if (_machineMc->isAtEnd())
            showQuestion();
    });

    _shakeBtn = _machineMc->child<Clip>("shakeBtn");
    listen(*_shakeBtn, Pointer::Down, [this] {
        if (canDraw())
            _shakeBtn->stopAt(PRESSED);
    });
    listen(*_shakeBtn, Pointer::Out, [this] {
        if (canDraw())
            _shakeBtn->play();
    });
    listen(*_shakeBtn, Pointer::Up, [this] { draw(); });
    onPointer(Pointer::Up, [this](const PointerEvent& e) { pick(e.target); });

    Clip& yaoMc = *_rootMC->child<Clip>("yaoMc");
    listen(yaoMc, Pointer::Up, [&yaoMc] { yaoMc.play(); });
    Node& boll = *_rootMC->child("boll");
    everyFrame([&boll] { boll.setRotation(boll.rotation() + BALL_DEGREES_PER_FRAME); });
}

// Gives false when the character has no test row or no word can be made from it. _word is set
// whenever this returns true, and the later steps dereference it without a check.
bool ShakePageTV::prepareQuestion()
{
    _cards->reset();
    _machineMc->stopAt(MACHINE_AT_REST);
    _shakeBtn->play();
    _shakeBtn->setPointerMode(PointerMode::Button);

    const auto row = HzModel::getInstance().getHzTestInfo(question().hz);
    _word = row ? WordQuestion::about(question().hz, row->ci, row->asw) : std::nullopt;
    return _word.has_value();
}

void ShakePageTV::beginQuestion(bool isFirst)
{
    Utils::effectShark(true, owned([this] { draw(); }));
    if (!isFirst)
        armHint(HINT_DRAW);
}

// The frame test matters after the cards have turned: _keyActivity is true again by then, but the
// machine stands at "display", so a shake or a press cannot draw a second time.
bool ShakePageTV::canDraw() const
{
    return _keyActivity && !_pause && _machineMc->currentFrame() == MACHINE_AT_REST;
}

void ShakePageTV::draw()
{
    if (!canDraw())
        return;
    // Cleared before the machine starts, so that a button release and a shake close together cause
    // one draw.
    _keyActivity = false;
    dismissHint();
    Utils::effectShark(false);
    _shakeBtn->stopAt(AT_REST);
    _shakeBtn->setPointerMode(PointerMode::Ignored);
    SoundPlayer::playEffect("dao");
    _machineMc->playFrom(MACHINE_DRAWS);
}

void ShakePageTV::showQuestion()
{
    _machineMc->stopAt("display");
    const auto txtSp = _machineMc->child("txtSp");
    // The two places are 0 and 1, so 1 - blank is the given one. With blank 0, the second
    // character goes into "font2" and the question mark into "font1".
    fillSlot(1 - _word->blank);
    const auto wenhao = txtSp->child("wenhao");
    slot(_word->blank)->addChild(wenhao);
    wenhao->setPosition(0, 0);
    txtSp->setAlpha(0);
    tween(*txtSp, FADE_IN, {.alpha = 1});

    // Picks count only once the cards have finished turning over.
    _cards->flip(_word->choices, owned([this] { _keyActivity = true; }));
    showHint({}, TONE_PICK);
}

Ref<Node> ShakePageTV::slot(int position) const
{
    return _machineMc->child("txtSp/font" + QString::number(position + 1));
}

void ShakePageTV::fillSlot(int position)
{
    const auto box = slot(position);
    const auto text = BaseSprite::createTextHz(_word->word[position], CHARACTER_SIZE);
    text->setName("character");
    text->setPosition((box->width() - CHARACTER_SIZE) / 2, (box->height() - CHARACTER_SIZE) / 2);
    box->addChild(text);
}

void ShakePageTV::pick(const Node* target)
{
    const auto pick = _keyActivity ? _cards->pick(target) : AnswerCards::Pick::None;
    if (pick == AnswerCards::Pick::None)
        return;
    dismissHint();
    // A wrong pick ends the streak but leaves _keyActivity on, so the player may try again on the
    // same question.
    if (pick == AnswerCards::Pick::Wrong) {
        _streak = 0;
        return;
    }
    _keyActivity = false;
    slot(_word->blank)->child("wenhao")->setVisible(false);
    fillSlot(_word->blank);
    after(TIME_TO_READ, [this] {
        playAnimation("Sucess", [this] {
            countRightPick();
            nextQuestion();
        });
    });
}

void ShakePageTV::countRightPick()
{
    // Four right picks in a row bring the streak to 4 and pass silently; the fifth is praised and
    // starts the count from 0 again.
    if (++_streak < PRAISED_STREAK)
        return;
    _streak = 0;
    SoundPlayer::playToneRand({"wyw01", "wyw02", "wyw03"});
}
