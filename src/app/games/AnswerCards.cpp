/*
 * Works four board clips as cards that are laid face down, turned over together and then picked.
 * The constructor hangs an empty node in each clip to take its text. flip() stores the choices
 * that pick() judges against, so a pick has meaning only after a flip, and reset() empties the
 * cards again for the next round.
 */
#include "app/games/AnswerCards.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "utils/sound/SoundPlayer.h"

namespace {

constexpr int BACK = 1;
constexpr int FACE = 2;
constexpr int RIGHT_FACE = 3;

constexpr int LABEL_SIZE = 100;
constexpr double WRONG_ALPHA = 0.5;

/// A card's width on each frame of the flip.
constexpr std::array FLIP{0.6, 0.4, 0.2, 0.0, 0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
// The width is 0 here, so the card changes its face while it cannot be seen.
constexpr size_t TURNING_STEP = 4;

} // namespace

AnswerCards::AnswerCards(Node& board) : _board(board)
{
    for (int i = 0; i < Choices::COUNT; ++i) {
        const auto clip = board.child<Clip>("answer" + QString::number(i + 1));
        _cards[i] = {clip, clip->add<Node>()};
    }
}

void AnswerCards::reset()
{
    for (const auto& [clip, label] : _cards) {
        clip->setAlpha(1);
        clip->stopAt(BACK);
        clip->setPointerMode(PointerMode::Ignored);
        label->removeChildren();
    }
}

void AnswerCards::flip(const Choices& choices, const Callback<>& done)
{
    _choices = choices;
    // The task carries its own step, raised once a frame. At 10 it ends, with the cards at full
    // width, before done is called.
    _flipping = _board.everyFrame([this, done, step = size_t{0}]() mutable {
        for (int i = 0; i < Choices::COUNT; ++i) {
            _cards[i].clip->setScaleX(FLIP[step]);
            if (step == TURNING_STEP)
                showFace(i, FACE, Palette::BLACK);
        }
        if (++step == FLIP.size()) {
            _flipping.cancel();
            done();
        }
    });
}

AnswerCards::Pick AnswerCards::pick(const Node* target)
{
    const auto card = std::ranges::find(_cards, target, [](const Card& each) { return each.clip.get(); });
    if (card == _cards.end())
        return Pick::None;
    const bool isRight = card - _cards.begin() == _choices.right;
    if (isRight) {
        showFace(_choices.right, RIGHT_FACE, Palette::WHITE);
    } else {
        SoundPlayer::playEffect("error");
        // A wrong card still takes the pointer, so it can be picked again.
        card->clip->setAlpha(WRONG_ALPHA);
    }
    SoundPlayer::playTrue(isRight);
    return isRight ? Pick::Right : Pick::Wrong;
}

void AnswerCards::showFace(int index, int frame, quint32 color)
{
    const auto& [clip, label] = _cards[index];
    clip->stopAt(frame);
    clip->setPointerMode(PointerMode::Button);
    const auto text = BaseSprite::createTextHz(_choices.characters[index], LABEL_SIZE, color);
    text->setName("label");
    // Moves the text up and left by 50, so that a character of size 100 is centred on the node's
    // origin.
    text->setPosition(-LABEL_SIZE / 2.0, -LABEL_SIZE / 2.0);
    label->removeChildren();
    label->addChild(text);
}
