/*
 * Fills the card's face with a text or a picture, and animates the passage from one face to the
 * next. Both animations run through change(), which hides the old face, swaps it at the middle and
 * brings the new one up. turn() squeezes the whole clip, while startFlip() fades just this node,
 * so the card itself stays in view.
 */
#include "app/study/FlashCard.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/widget/ImageSprite.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int SIZE = 354;
constexpr int SMALLSIZE = 60;
constexpr int W = 1164;
constexpr int PAIR_SPACING = 20;
constexpr int TWO_LINES = 2 * SMALLSIZE + 20;
constexpr QPointF PICTURE_CORNER(-175, -180);

/// The frames of the card's clip are for one character, for two, and for more.
constexpr int SENTENCE = 3;
constexpr int HALF_CHANGE_FRAMES = 5;

} // namespace

void FlashCard::displayText(const QString& text)
{
    // Empty text counts as one character, and three or more as a sentence.
    const int length = std::clamp(static_cast<int>(text.size()), 1, SENTENCE);
    removeChildren();
    _showsPicture = false;
    _txtSp.stopAt(length);

    const bool isSentence = length == SENTENCE;
    const double spacing = length == 2 ? PAIR_SPACING : 0;
    const double height = isSentence ? TWO_LINES : SIZE;
    const auto field = BaseSprite::createTextHz(text, isSentence ? SMALLSIZE : SIZE, 0, spacing);
    field->setName("faceText");
    field->setBox({W, height, isSentence, VerticalAlign::Middle, Overflow::Shrink});
    // A pair stands 10 units right of centre, half its spacing: (20 - 1164) / 2 = -572 instead of
    // -582.
    field->setPosition((spacing - W) / 2, -height / 2);
    addChild(field);
}

void FlashCard::displayPicture(const QByteArray& bytes)
{
    constexpr int CORNER = SIZE / 8;
    removeChildren();
    _showsPicture = true;
    _txtSp.stopAt(1);

    const auto picture = add<ImageSprite>(SIZE, SIZE, nullptr, CORNER);
    picture->setName("facePicture");
    picture->graphics().fillRect(QRectF(0, 0, SIZE, SIZE), rgb(Palette::WHITE));
    picture->setPosition(PICTURE_CORNER);
    picture->loadByteArray(bytes);
}

void FlashCard::turn(Action swap, Action done)
{
    const auto tilt = [this](double share) { _txtSp.setScaleY(std::sin(share * std::numbers::pi / 2)); };
    change(tilt, std::move(swap), std::move(done));
}

void FlashCard::startFlip(const QString& text, Action done)
{
    change([this](double share) { setAlpha(share); }, [this, text] { displayText(text); }, std::move(done));
}

void FlashCard::change(std::function<void(double)> look, Action swap, Action done)
{
    _change = everyFrame([this, look = std::move(look), swap = std::move(swap), done = std::move(done),
                          frame = -HALF_CHANGE_FRAMES]() mutable {
        // `frame` runs from -4 to 5, so `look` gets 0.8 down to 0, then 0.2 up to 1.
        look(std::abs(++frame) / static_cast<double>(HALF_CHANGE_FRAMES));
        if (frame == 0) {
            swap();
        } else if (frame == HALF_CHANGE_FRAMES) {
            // Cancelled before `done`, so that a change started in there is not the one cancelled.
            _change.cancel();
            done();
        }
    });
}
