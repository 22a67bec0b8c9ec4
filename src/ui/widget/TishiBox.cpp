#include "ui/widget/TishiBox.h"

#include "ui/BaseSprite.h"
#include "ui/Global.h"
#include "ui/Palette.h"
#include "ui/Symbols.h"

TishiBox::TishiBox(const QString& str, bool alp) : _str(str), _dialogTishi(makeSymbol("DialogTishi"))
{
    setName("tishi");
    if (alp)
        graphics().fillRect({0, 0, Global::WIDTH, Global::HEIGHT}, rgb(Palette::BLACK, 0.6));
    _dialogTishi->setPointerMode(PointerMode::Ignored);
    addChild(_dialogTishi);

    const auto text = BaseSprite::createTextEng(str, 40, false, Align::Left, Palette::WHITE);
    text->setVerticalAlign(VerticalAlign::Middle);
    text->setPosition(-30, -text->height() / 2);
    _dialogTishi->child("tishiTxt")->addChild(text);

    // The bubble is drawn for a text of 700 units; it is cut to this one, and the whole stays centred.
    const double surplus = text->textWidth() - 700;
    const auto middle = _dialogTishi->child("middle");
    const auto rightEnd = _dialogTishi->child("rightEnd");
    middle->setWidth(middle->width() + surplus);
    rightEnd->setX(rightEnd->x() + surplus);
    _dialogTishi->setX(-surplus / 2);
}
