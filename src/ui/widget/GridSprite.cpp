/*
 * Draws a rounded cell in one of two colours and flips between them on each click. The focus flag
 * is the state; setFocus() stores it and then has drawBg() repaint from it.
 */
#include "ui/widget/GridSprite.h"

GridSprite::GridSprite(int w, int h, int ellipse, bool bBg) : _width(w), _height(h), _ellipse(ellipse), _bHasBg(bBg)
{
    // The qualified name says which version runs: an override cannot be reached while the base is
    // being constructed.
    GridSprite::drawBg();
    // The call is made at click time, so a subclass's clickHandle() is the one that runs.
    listen(*this, Pointer::Click, [this] { clickHandle(); });
}

void GridSprite::setFocus(bool focus)
{
    _bFocus = focus;
    drawBg();
}

void GridSprite::setTouchEnable(bool enable)
{
    _bTouchEable = enable;
    setPointerMode(enable ? PointerMode::Target : PointerMode::Ignored);
}

void GridSprite::drawBg()
{
    if (!_bTouchEable || !_bHasBg)
        return;
    graphics().clear();
    // The radius is half of `_ellipse`, divided as a double: 15 gives 7.5.
    graphics().fillRect(QRectF(0, 0, _width, _height), rgb(_bFocus ? LIGHTBGCOLOR : BGCOLOR, _alpha), _ellipse / 2.0);
}

void GridSprite::clickHandle()
{
    setFocus(!_bFocus);
}

void GridSprite::unload()
{
    const Turn turn;
    retire();
    removeChildren();
    removeFromParent();
}
