/*
 * Follows a touch by the index of the middle-line point it has reached.
 */
#include "utils/strokes/TracingCheck.h"

#include <algorithm>

namespace {

constexpr int PRACTICE_BOX = 32;
constexpr int MATCH_BOX = 52;
constexpr int LONGEST_STEP = 2;

} // namespace

bool TracingCheck::follow(QPointF point)
{
    if (!_isMissed) {
        const QPoint pixel(static_cast<int>(point.x()), static_cast<int>(point.y()));
        _found = isRect(_line, pixel, _found, _rule == Rule::Practice ? PRACTICE_BOX : MATCH_BOX);
        _isMissed = _found < 0;
    }
    return !_isMissed;
}

bool TracingCheck::isAccepted() const
{
    if (_found < 0)
        return false;
    // With 6 points, Practice needs at least index 4 and Match index 3.
    return _rule == Rule::Practice ? _found >= _line.size() - 2 : 2 * _found >= _line.size();
}

// Searches from the far end, so the furthest point wins. From -1 only points 0 and 1 qualify. A
// box of 32 reaches just under 48.
int TracingCheck::isRect(const QList<QPoint>& line, QPoint point, int start, int box)
{
    const int last = std::min(start + LONGEST_STEP, static_cast<int>(line.size()) - 1);
    for (int i = last; i >= std::max(start - LONGEST_STEP, 0); --i) {
        if ((line[i] - point).manhattanLength() < box * 3 / 2)
            return i;
    }
    return -1;
}
