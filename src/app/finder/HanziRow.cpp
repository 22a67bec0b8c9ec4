/*
 * Shows a strip of tiles behind a fixed window and moves the strip to bring other tiles into view.
 * Each tile keeps its place in the strip, so paging and focusing change only the strip's position,
 * the tiles attached to it and the two arrows. _first is the leftmost tile at rest; during a slide
 * it keeps its old value until the end.
 */
#include "app/finder/HanziRow.h"

#include "platform/display/Tween.h"
#include "ui/Global.h"
#include "ui/Symbols.h"

namespace {

constexpr int HZ_LEN = 6;
constexpr int GAP = 2;
constexpr int PITCH = HanziMc::SIZE + GAP;
// Six tiles take 6 * 123 - 2 = 736, so the window leaves 10 free on either side.
constexpr double WINDOW_WIDTH = 756;
constexpr double MIDDLE = Global::WIDTH / 2.0;
constexpr double ARROW_DISTANCE = 428;
constexpr auto SLIDE_PER_TILE = 200ms;

Ref<Clip> addArrow(Node& row, const QString& symbol, const QString& name, int side)
{
    auto arrow = makeSymbol(symbol);
    arrow->setName(name);
    arrow->setPosition(MIDDLE + side * ARROW_DISTANCE, HanziMc::SIZE / 2.0);
    row.addChild(arrow);
    return arrow;
}

} // namespace

HanziRow::HanziRow()
    : _hanziSp(add<Node>()), _leftMc(addArrow(*this, "LeftD", "leftMc", -1)),
      _rightMc(addArrow(*this, "RightD", "rightMc", 1))
{
    const auto window = add<Node>();
    window->graphics().fillRect({MIDDLE - WINDOW_WIDTH / 2, 0, WINDOW_WIDTH, PITCH}, Qt::black);
    _hanziSp->setName("hanziSp");
    _hanziSp->setMask(window);
    restAt(0);
}

void HanziRow::setTiles(std::vector<Ref<HanziMc>> tiles)
{
    _hanziArr = std::move(tiles);
    // The position follows from the tile's number, which must therefore equal its index in the
    // list.
    for (const auto& tile : _hanziArr)
        tile->setX(PITCH * tile->place.number);
    restAt(0);
}

void HanziRow::setFocus(std::optional<int> number)
{
    for (const auto& tile : _hanziArr)
        tile->setLook(tile->place.number == number ? FinderKey::Look::Selected : FinderKey::Look::Normal);
    // Moves the window as little as possible. With _first at 0, tile 8 gives 3, so tiles 3 to 8
    // show; a tile already in view leaves _first as it is.
    if (number)
        restAt(std::clamp(_first, *number - HZ_LEN + 1, *number));
}

void HanziRow::page(int direction)
{
    // The last page stays full: with 10 tiles, paging on from 0 aims at 6 but stops at 4, and that
    // slide takes 800 ms.
    const int first = std::clamp(_first + direction * HZ_LEN, 0, lastFirst());
    // Tiles of both the old and the new view must be attached while the strip moves; restAt drops
    // the surplus afterwards.
    showTiles(std::min(first, _first), std::max(first, _first) + HZ_LEN);
    _slide = tween(*_hanziSp, SLIDE_PER_TILE * std::abs(first - _first), {.x = rowX(first)},
                   owned([this, first] { restAt(first); }));
}

int HanziRow::lastFirst() const
{
    return std::max(0, tiles().count - HZ_LEN);
}

double HanziRow::rowX(int first) const
{
    const int inView = std::min(tiles().count, HZ_LEN);
    // Fewer than six tiles are centred: three are 367 wide and start 183.5 left of the middle. The
    // gap after the last tile does not count.
    return MIDDLE - (inView * PITCH - GAP) / 2.0 - first * PITCH;
}

void HanziRow::restAt(int first)
{
    _first = first;
    _hanziSp->setX(rowX(first));
    showTiles(first, first + HZ_LEN);
}

/// The tiles from `from` up to, but not including, `to`.
void HanziRow::showTiles(int from, int to)
{
    _hanziSp->removeChildren();
    // Only tiles in the range are children of the strip; the others are kept alive by _hanziArr.
    for (int i = from; i < std::min(to, tiles().count); ++i)
        _hanziSp->addChild(_hanziArr[i]);
    _leftMc->setVisible(from > 0);
    _rightMc->setVisible(to < tiles().count);
}
