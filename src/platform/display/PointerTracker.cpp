/*
 * Follows one pointer over a display tree and sends what it does to the nodes as events. Press,
 * move, release and scroll first pass through hover(), which stores the position, moves a dragged
 * node and settles which node is hovered, before their own event is sent. A press leaves a record
 * that release() takes back to tell a swipe from a click. Nodes are held weakly between calls, so
 * the tracker keeps none of them alive.
 */
#include "platform/display/PointerTracker.h"

namespace {

/// Generous, because small children and mice are slow.
constexpr auto LONGEST_SWIPE = 1200ms;
constexpr auto DOUBLE_CLICK_GAP = 400ms;

} // namespace

void PointerTracker::press(QPointF position)
{
    const Turn turn;
    const auto target = hover(position);
    // Stored before Down is sent, so that a handler of Down can already call forbidSwipe() or
    // startDrag() on this press.
    _press = {target, position, Clock::get().elapsed()};
    showPressed(target, true);
    send(target, Pointer::Down);
}

void PointerTracker::move(QPointF position)
{
    const Turn turn;
    send(hover(position), Pointer::Move);
}

void PointerTracker::release(QPointF position)
{
    const Turn turn;
    const auto target = hover(position);
    // Taken only after hover(), which needs the press to update the pressed look, but before Up is
    // sent, so handlers find isDown() false.
    const auto press = std::exchange(_press, std::nullopt);
    if (!press)
        return;
    const auto origin = press->target.lock();
    stopDrag();
    showPressed(origin, false);
    send(target, Pointer::Up);

    if (const auto direction = swipeOf(*press)) {
        // What was pressed may have been redrawn meanwhile; the swipe then goes to what lies there now.
        Node* const start = origin && origin->isOnStage() ? origin.get() : _root.targetAt(press->position);
        send(start ? start->ref() : nullptr, Pointer::Swipe, *direction);
    } else if (target && target == origin && target->isOnStage()) {
        click(target);
    }
}

void PointerTracker::scroll(QPointF position, QPoint pixels)
{
    const Turn turn;
    send(hover(position), Pointer::Wheel, pixels);
}

void PointerTracker::leave()
{
    const Turn turn;
    // During a press the hovered node stays as it is until the next event settles it.
    if (!_press)
        setHovered(nullptr);
}

bool PointerTracker::isOverButton() const
{
    const auto node = _hovered.lock();
    return node && node->isOnStage() && node->pointerMode() == PointerMode::Button;
}

void PointerTracker::startDrag(Node& node, const QRectF& limits, Grip grip)
{
    if (!node.parent())
        return;
    const QPointF offset = grip == Grip::AtOrigin ? QPointF() : node.position() - node.parent()->fromStage(_position);
    // In the parent's coordinates, a node at x = 100 gripped at 130 has the offset -30, so a
    // pointer at 150 puts it at 120. Normalizing keeps left <= right and top <= bottom, which
    // std::clamp requires.
    _drag = {node.ref(), limits.normalized(), offset};
    forbidSwipe();
    followDrag();
}

void PointerTracker::forbidSwipe()
{
    if (_press)
        _press->maySwipe = false;
}

Ref<Node> PointerTracker::hover(QPointF position)
{
    _position = position;
    followDrag(); // First, so that a fast drag does not outrun its node and leave it.
    Node* const found = _root.targetAt(position);
    Ref<Node> target = found ? found->ref() : nullptr;
    setHovered(target);
    return target;
}

void PointerTracker::setHovered(const Ref<Node>& node)
{
    const auto previous = std::exchange(_hovered, node).lock();
    if (previous == node)
        return;
    // The pressed look goes when the pointer slides off the pressed node and returns when it
    // slides back.
    if (const auto pressed = _press ? _press->target.lock() : nullptr)
        showPressed(pressed, pressed == node);
    if (previous && previous->isOnStage())
        send(previous, Pointer::Out);
}

void PointerTracker::send(const Ref<Node>& target, EventType<PointerEvent> type, QPoint offset)
{
    // Over no node at all, the root receives the event.
    Node& receiver = target ? *target : _root;
    receiver.bubble(type, {.target = &receiver, .position = _position, .offset = offset});
}

void PointerTracker::showPressed(const Ref<Node>& node, bool pressed)
{
    if (!node)
        return;
    pressed = pressed && node->pointerMode() == PointerMode::Button;
    if (std::exchange(node->_isPressed, pressed) != pressed)
        node->touch();
}

void PointerTracker::followDrag()
{
    // A node without a parent stays put, but the drag is kept and resumes if it gets a parent
    // again.
    const auto node = _drag ? _drag->node.lock() : nullptr;
    if (!node || !node->parent())
        return;
    const QPointF wanted = node->parent()->fromStage(_position) + _drag->offset;
    const QRectF& limits = _drag->limits;
    node->setPosition(std::clamp(wanted.x(), limits.left(), limits.right()),
                      std::clamp(wanted.y(), limits.top(), limits.bottom()));
}

std::optional<QPoint> PointerTracker::swipeOf(const Press& press) const
{
    const QPointF way = _position - press.position;
    const double across = std::abs(way.x());
    const double down = std::abs(way.y());
    if (!press.maySwipe || Clock::get().elapsed() - press.time > LONGEST_SWIPE ||
        std::max(across, down) < _swipeDistance)
        return std::nullopt;
    // The longer axis wins, and a tie counts as sideways: a way of (90, -40) gives (1, 0), and
    // (30, -100) gives (0, -1).
    return across >= down ? QPoint(way.x() > 0 ? 1 : -1, 0) : QPoint(0, way.y() > 0 ? 1 : -1);
}

void PointerTracker::click(const Ref<Node>& target)
{
    const Clock::Time now = Clock::get().elapsed();
    const auto earlier = std::exchange(_lastClick, Press{target, _position, now});
    send(target, Pointer::Click);
    if (earlier && earlier->target.lock() == target && now - earlier->time < DOUBLE_CLICK_GAP) {
        // Forgetting the pair keeps a third quick click from making another double: clicks on one
        // node at 0, 300 and 600 ms send one DoubleClick, at 300.
        _lastClick.reset();
        send(target, Pointer::DoubleClick);
    }
}
