/*
 * Builds the tappable keys and character tiles of the finder from library symbols. The base class
 * holds the symbol's clip, the place by which the page finds a key again, and the switch between
 * looks. Letter keys add a label that fades along with the clip, tone keys pick a frame for their
 * mark, and tiles draw their character on top.
 */
#include "app/finder/FinderKeys.h"

#include "app/finder/SyllableChoice.h"
#include "ui/BaseSprite.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

namespace {

using enum FinderCursor::Group;

constexpr int LETTER_SIZE = 40;
constexpr int CHARACTER_SIZE = 100;
constexpr double DISABLED_ALPHA = 0.35;

} // namespace

// The value serves as the node's name only; the page goes by the place when a key is tapped.
FinderKey::FinderKey(const QString& symbol, FinderCursor where, const QString& value)
    : place(where), _mc(makeSymbol(symbol))
{
    setName(value);
    setPointerMode(PointerMode::Button);
    addChild(_mc);
}

void FinderKey::setLook(Look look)
{
    // The values of Look, 1 to 3, are passed on as frame numbers, so their order has to match the
    // symbols' frames.
    _mc->stopAt(static_cast<int>(look));
}

LetterKey::LetterKey(FinderCursor where, const QString& letters)
    : FinderKey("Pinyin", where, letters), _label(BaseSprite::createTextPy(letters, LETTER_SIZE, Palette::INK))
{
    // Lower-case letters look centred when their line stands a little high, clear of the key's lip.
    constexpr int LIFT = 7;
    constexpr int MARGIN = 5;
    // The label keeps 5 units free on the left and right, and letters too wide for the rest shrink
    // to fit.
    _label->setBox({_mc->width() - 2 * MARGIN, _mc->height(), false, VerticalAlign::Middle, Overflow::Shrink});
    _label->setPosition(MARGIN, -LIFT);
    _label->setOrnament(true);
    addChild(_label);
}

void LetterKey::setLook(Look look)
{
    FinderKey::setLook(look);
    // Alpha has to be set back to 1 too, since a disabled key can become allowed again with the
    // next choice.
    _label->setAlpha(look == Look::Disabled ? DISABLED_ALPHA : 1);
}

ShengMuMc::ShengMuMc(int number) : LetterKey({Shengmu, number}, SyllableChoice::INITIALS[number]) {}

YunMuMc::YunMuMc(int number) : LetterKey({Yunmu, number}, SyllableChoice::FINALS[number]) {}

// Places count from 0 but tones from 1, so place 3 gets the name "4" and frame 4.
ShengDiaoMc::ShengDiaoMc(int number) : FinderKey("Shengdiao", {Shengdiao, number}, QString::number(number + 1))
{
    _mc->child<Clip>("tone")->stopAt(number + 1);
}

HanziMc::HanziMc(int number, const QString& hz, bool boo) : FinderKey("FontSp", {Hanzi, number}, hz)
{
    // This centres the character's nominal size on the tile: (121 - 100) / 2 leaves 10.5 on each
    // side.
    constexpr double MARGIN = (SIZE - CHARACTER_SIZE) / 2.0;
    const auto character = BaseSprite::createTextHz(hz, CHARACTER_SIZE);
    character->setPosition(MARGIN, MARGIN);
    addChild(character);
    _mc->child("boo")->setVisible(boo);
}
