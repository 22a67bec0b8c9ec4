/*
 * Shows one character as a picture, a sound or text, and turns the card over frame by frame. A tap
 * calls Flip(), which starts a task that runs showStep() each frame. Half way through, the side
 * changes, and at the end the listeners are told.
 */
#include "ui/match/GameCard.h"

#include "base/CustomEvent.h"
#include "model/HzData.h"
#include "model/HzModel.h"
#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"
#include "ui/widget/ImageSprite.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int HZ_SIZE = 159;
constexpr int PICTURE_CORNER = 50;
/// A turn counts its frames down to 0, and shows the card edge on half way.
constexpr int TURN_STEPS = 10;
constexpr int EDGE_ON = TURN_STEPS / 2;

} // namespace

GameCard::GameCard(int size, BiyibiHzInfo hzinfo)
    : GridSprite(size, size, 0, false), _hzinfo(std::move(hzinfo)), _art(makeSymbol("BiyibiCard"))
{
    setPointerMode(PointerMode::Button);
    // The art is drawn 212 wide, so a card of size 106 gets a scale of 0.5.
    _art->setScale(static_cast<double>(size) / CARD_DEFAULT);
    addChild(_art);
    buildFace(*_art->child("hz"));
    update();
}

/// A character that has no picture or sound shows itself instead, so that its pair can still be found.
void GameCard::buildFace(Node& face)
{
    const auto row = HzModel::getInstance().getHzInfo(hz());
    const QByteArray picture = row && type() == BiyibiHzInfo::CARD_TYPE_IMAGE ? HzImageData::getDataById(row->id) : "";
    if (!picture.isEmpty()) {
        const auto view = face.add<ImageSprite>(CARD_DEFAULT, CARD_DEFAULT, nullptr, PICTURE_CORNER);
        view->setPosition(-CARD_DEFAULT / 2.0, -CARD_DEFAULT / 2.0);
        view->loadByteArray(picture);
    } else if (row && type() == BiyibiHzInfo::CARD_TYPE_SOUND) {
        const auto horn = makeSymbol("GameHorn");
        horn->child<TextField>("py")->setText(row->py);
        face.addChild(horn);
        // Kept until the card has been turned up. The other faces leave _sound empty.
        _sound = HzSoundData::getDataById(row->id);
    } else {
        const auto text = BaseSprite::createTextHz(hz(), HZ_SIZE, Palette::INK);
        text->setPosition(-HZ_SIZE / 2.0, -HZ_SIZE / 2.0);
        face.addChild(text);
    }
}

void GameCard::clickHandle()
{
    Flip();
    SoundPlayer::playEffect("openCardSou");
}

void GameCard::Flip()
{
    // The step lives in the task's lambda, so each turn starts again from 10. A second task would
    // run against the first, hence the check.
    if (!isFliping())
        _turn = everyFrame([this, step = TURN_STEPS]() mutable { showStep(--step); });
}

void GameCard::showStep(int step)
{
    // Steps 9, 5 and 0 give 4/5, 0 and 5/5 of the full width. The height is the measure because a
    // turn never changes it.
    _art->setScaleX(_art->scaleY() * std::abs(step - EDGE_ON) / EDGE_ON);
    if (step == EDGE_ON) {
        // The card has no width at this step, so the change of face is not seen.
        _isOpen = !_isOpen;
        update();
    } else if (step == 0) {
        // Ends the turn before the event goes out, so that listeners find isFliping() false and
        // count the card by its side alone.
        _turn.cancel();
        if (_isOpen)
            SoundPlayer::playSoundByteArray(_sound);
        dispatch(CustomEvent::CARD_FLIPCOMPLETE, {._info = this});
    }
}

void GameCard::update()
{
    _art->child("hz")->setVisible(_isOpen);
}
