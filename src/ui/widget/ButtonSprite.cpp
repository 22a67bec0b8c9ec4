/*
 * Lays a centred label over a grid cell and uses the cell's focus state to show that the button is
 * pressed.
 */
#include "ui/widget/ButtonSprite.h"

#include "ui/BaseSprite.h"
#include "ui/Palette.h"

ButtonSprite::ButtonSprite(int w, int h, int ellipse, bool bBg) : GridSprite(w, h, ellipse, bBg)
{
    listen(*this, Pointer::Down, [this] { setFocus(true); });
    listen(*this, Pointer::Up, [this] { setFocus(false); });
    // Without this, a press that slides off the button would leave it lit.
    listen(*this, Pointer::Out, [this] { setFocus(false); });
}

void ButtonSprite::load(const QString& label, int labelSize)
{
    // A button 50 high gets a label size of 30.
    _labelSize = labelSize > 0 ? labelSize : qRound(_height * 3 / 5.0);
    _label = BaseSprite::createTextEng({}, _labelSize, false, Align::Center, Palette::INK);
    _label->setSize(_width, _height);
    _label->setVerticalAlign(VerticalAlign::Middle);
    addChild(_label);
    setButtonText(label);
}

void ButtonSprite::setButtonText(const QString& text)
{
    // The name is set even before load has made the label.
    _name = text;
    setName(text);
    if (_label)
        _label->setText(text);
}

void ButtonSprite::setAlpha(double alpha)
{
    _alpha = alpha;
    drawBg();
}
