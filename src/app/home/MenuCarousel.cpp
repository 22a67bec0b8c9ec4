#include "app/home/MenuCarousel.h"

#include "platform/display/Tween.h"
#include "ui/widget/FocusRing.h"
#include "utils/sound/SoundPlayer.h"

#include <array>

namespace {

constexpr int ITEM_COUNT = 4;
constexpr std::array<const char*, ITEM_COUNT> ITEM_TONES{"003-02", "003-03", "003-04", "003-05"};
constexpr const char* LAST_ITEM_TONE = "S-019";

constexpr double FIRST_ITEM_X = 935;
constexpr double ITEM_PITCH = 716;
constexpr double PARKED_X = FIRST_ITEM_X + 1000;

constexpr int PLAIN = 1;
constexpr int FOCUSED = 2;

} // namespace

MenuCarousel::MenuCarousel(Ref<Clip> itemMc) : _itemMc(std::move(itemMc))
{
    listen(FocusRing::holdings(), FocusRing::HOLDINGS_CHANGED, [this] { showLook(); });
    setItemFocus();
}

Ref<Clip> MenuCarousel::item(int number) const
{
    return _itemMc->child<Clip>("item" + QString::number(number));
}

void MenuCarousel::moveItem(int step)
{
    if (_cur_item + step < 1 || _cur_item + step > ITEM_COUNT)
        return;
    _cur_item += step;
    tween(*_itemMc, 500ms, {.x = FIRST_ITEM_X - ITEM_PITCH * (_cur_item - 1)}, owned([this] {
        setItemFocus();
        if (_cur_item == ITEM_COUNT)
            speakItem(owned([] { SoundPlayer::playTone(LAST_ITEM_TONE); }));
        else
            speakItem();
    }));
}

void MenuCarousel::setItemFocus()
{
    _isFocused = true;
    showLook();
    dispatch(Focused);
}

void MenuCarousel::clearItemFocus()
{
    _isFocused = false;
    showLook();
}

void MenuCarousel::showLook()
{
    const bool isChosen = _isFocused && !FocusRing::isHeldBack(*_itemMc);
    for (int number = 1; number <= ITEM_COUNT; ++number)
        item(number)->stopAt(isChosen && number == _cur_item ? FOCUSED : PLAIN);
}

void MenuCarousel::speakItem(const Callback<>& done) const
{
    SoundPlayer::playTone(ITEM_TONES.at(_cur_item - 1), done);
}

void MenuCarousel::park()
{
    _itemMc->setX(PARKED_X);
}

void MenuCarousel::slideIn(const Callback<>& done)
{
    tween(*_itemMc, 800ms, {.x = FIRST_ITEM_X}, done);
}
