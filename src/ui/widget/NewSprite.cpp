/*
 * Builds the whole badge in its constructor: the text is measured first, the pill is sized from
 * it, and the label is then stretched over the pill to centre the text.
 */
#include "ui/widget/NewSprite.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"

NewSprite::NewSprite(unsigned num) : _num(num)
{
    constexpr unsigned LARGEST = 99;
    constexpr quint32 RED = 0xFF2222;
    // 99 shows as "99" and 100 as "99+", while `_num` keeps the true count.
    const QString text = num > LARGEST ? "99+" : QString::number(num);
    const auto label = BaseSprite::createTextEng(text, 22, false, Align::Center, Palette::WHITE);
    // A text of 20 by 25 gets a pill of 37 by 30, from x = -3 to 34.
    const QRectF pill(-3, 0, label->textWidth() + 17, label->textHeight() + 5);
    graphics().fillRect(pill, rgb(RED), pill.height() / 2);

    label->setBox({.width = pill.width(), .height = pill.height(), .verticalAlign = VerticalAlign::Middle});
    label->setPosition(pill.topLeft());
    addChild(label);
    setPointerMode(PointerMode::Part);
    setOrnament(true);
}
