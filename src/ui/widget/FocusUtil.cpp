/*
 * Keeps one focus record per run: the focused node and the single ring that marks it. Setting the
 * focus moves that ring to the new target, so two nodes are not ringed from here at once. The
 * search for the nearest place is separate and reads none of this state; it only turns an arrow
 * and a list of points into an index.
 */
#include "ui/widget/FocusUtil.h"

#include "platform/core/PerRun.h"
#include "ui/widget/FocusRing.h"

#include <cmath>

namespace {

// The target is held weakly, so the focus does not keep a removed node alive.
struct Focus {
    std::weak_ptr<Node> _target;
    Ref<FocusRing> _focusObj = make<FocusRing>();
};

} // namespace

void FocusUtil::setFocus(const Ref<Node>& target)
{
    if (!target)
        return;
    perRun<Focus>()._target = target;
    perRun<Focus>()._focusObj->surround(*target);
}

void FocusUtil::removeFocus()
{
    perRun<Focus>()._target.reset();
    perRun<Focus>()._focusObj->hide();
}

bool FocusUtil::isFocus(const Ref<Node>& target)
{
    // The null test matters: an expired target also locks to null and would otherwise equal a null
    // argument.
    return target && perRun<Focus>()._target.lock() == target;
}

std::optional<qsizetype> FocusUtil::nearestToward(Key arrow, QPointF from, const QList<QPointF>& places)
{
    const QPointF way = arrow == Key::Left    ? QPointF(-1, 0)
                        : arrow == Key::Right ? QPointF(1, 0)
                        : arrow == Key::Up    ? QPointF(0, -1)
                        : arrow == Key::Down  ? QPointF(0, 1)
                                              : QPointF();
    std::optional<qsizetype> nearest;
    double shortest = 0;
    for (qsizetype place = 0; place < places.size(); ++place) {
        const QPointF step = places[place] - from;
        const double along = QPointF::dotProduct(step, way);
        // Forward distance plus twice the sideways one. For Right from (0, 0), a place at (100, 0)
        // scores 100 and one at (30, 40) scores 30 + 80 = 110, so the first wins.
        const double length = along + 2 * std::abs(step.x() * way.y() - step.y() * way.x());
        // On a tie the earlier place stays. A key that is no arrow leaves `way` at zero, so
        // `along` is 0 and nothing qualifies.
        if (along > 0 && (!nearest || length < shortest)) {
            nearest = place;
            shortest = length;
        }
    }
    return nearest;
}
