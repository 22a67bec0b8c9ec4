/*
 * Turns a picture's opacity into cells of 0 and 1, row by row, and counts ink by adding them up.
 */
#include "app/games/InkMap.h"

#include <numeric>

InkMap::InkMap(const QImage& picture) : _size(picture.size())
{
    const QImage opacity = picture.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < opacity.height(); ++y) {
        // Scan lines may be padded, so just width bytes are read.
        const uchar* line = opacity.constScanLine(y);
        std::transform(line, line + opacity.width(), std::back_inserter(_cells), [](uchar alpha) { return alpha > 0; });
    }
}

int InkMap::inkIn(const QRect& area) const
{
    // An area wholly outside the picture becomes empty and gives 0.
    const QRect inside = area & rect();
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto start = _cells.begin() + (y * _size.width() + inside.left());
        ink = std::accumulate(start, start + inside.width(), ink);
    }
    return ink;
}
