/*
 * Tracks which cells of a cover are scratched off and how much of the ink below them shows.
 * scratch() keeps the running count that showsEnough() compares with all the ink.
 */
#include "app/games/ScratchCover.h"

#include <QtMath>

namespace {

constexpr int ENOUGH_PERCENT = 85;

} // namespace

ScratchCover::ScratchCover(const QRect& extent, InkMap ink, QPoint inkCorner)
    : _extent(extent), _ink(std::move(ink)), _inkCorner(inkCorner),
      _isOff(static_cast<size_t>(extent.width()) * extent.height())
{}

bool ScratchCover::scratch(QPointF centre)
{
    bool isNew = false;
    const int bottom = std::min(qCeil(centre.y() + RADIUS) - 1, _extent.bottom());
    for (int y = std::max(qFloor(centre.y() - RADIUS), _extent.top()); y <= bottom; ++y) {
        // Distance from the centre to the nearest point of this row, 0 for the row it lies in, so
        // cells that the circle only partly covers go too.
        const double rise = centre.y() - std::clamp<double>(centre.y(), y, y + 1);
        const double reach = std::sqrt(RADIUS * RADIUS - rise * rise);
        const int right = std::min(qCeil(centre.x() + reach) - 1, _extent.right());
        for (int x = std::max(qFloor(centre.x() - reach), _extent.left()); x <= right; ++x) {
            // A cell counts once, however often it is scratched.
            if (!std::exchange(_isOff[(y - _extent.top()) * _extent.width() + x - _extent.left()], true)) {
                isNew = true;
                _inkShown += _ink.hasInk(QPoint(x, y) - _inkCorner);
            }
        }
    }
    return isNew;
}

bool ScratchCover::showsEnough() const
{
    // Of 200 ink cells, 170 are not enough but 171 are. Without any ink this stays false.
    return _inkShown * 100 > _ink.inkIn(_ink.rect()) * ENOUGH_PERCENT;
}
