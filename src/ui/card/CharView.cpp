#include "ui/card/CharView.h"

#include "ui/AppStyle.h"
#include "ui/Symbols.h"

namespace {

constexpr double TEXT_SHARE = 0.8;

TextFormat formatOf(CharView::Font font, int size, quint32 color)
{
    if (font == CharView::Font::Hanzi)
        return AppStyle::getHzFormat(size, Align::Center, color);
    if (font == CharView::Font::Pinyin)
        return AppStyle::getPyFormat(size, Align::Center, color);
    return AppStyle::getEngFormat(size, Align::Center, false, color);
}

} // namespace

CharView::CharView(int h, int w, int ellipse, bool bBg)
    : GridSprite(w > 0 ? w : h, h, ellipse < 0 ? h / 5 : ellipse, bBg)
{}

void CharView::load(const QString& text, Font type, int textSize, quint32 charCol)
{
    if (_hztf)
        _hztf->removeFromParent();
    _name = text;
    const int size = textSize > 0 ? textSize : qRound(_height * TEXT_SHARE);
    _hztf = add<TextField>(text, formatOf(type, size, charCol),
                           TextBox{.width = static_cast<double>(_width),
                                   .height = static_cast<double>(_height),
                                   .verticalAlign = VerticalAlign::Middle});
    _hztf->setPointerMode(PointerMode::Ignored);
}

CharLineView::CharLineView(int w, int h) : CharView(h, w, 0)
{
    GridSprite::setTouchEnable(false);
    const auto box = makeSymbol("CharBoxPic");
    box->setSize(w, h);
    addChild(box);
}
