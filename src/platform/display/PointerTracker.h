#pragma once

#include "platform/core/Clock.h"
#include "platform/display/Node.h"

/// Turns the raw movements of a mouse or finger into the Pointer events of a display tree.
class PointerTracker {
public:
    explicit PointerTracker(Node& root) : _root(root) {}

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void scroll(QPointF position, QPoint pixels);
    /// The pointer has left the window.
    void leave();

    QPointF position() const { return _position; }
    bool isDown() const { return _press.has_value(); }
    bool isOverButton() const;

    /// How far a drag must go to count as a swipe, in pixels.
    void setSwipeDistance(double pixels) { _swipeDistance = pixels; }

    enum class Grip {
        KeepOffset, ///< The node keeps its distance from the pointer.
        AtOrigin,   ///< The node's origin jumps to the pointer.
    };
    /// Makes `node` follow the pointer until stopDrag() or the release. Its origin stays within `limits`,
    /// given in its parent's coordinates.
    void startDrag(Node& node, const QRectF& limits, Grip grip = Grip::KeepOffset);
    void stopDrag() { _drag.reset(); }
    /// The present press is a slide, a scratch or a stroke: however quick, it will not be a swipe.
    void forbidSwipe();

private:
    struct Press {
        std::weak_ptr<Node> target;
        QPointF position;
        Clock::Time time;
        bool maySwipe = true;
    };
    struct Drag {
        std::weak_ptr<Node> node;
        QRectF limits;
        QPointF offset;
    };

    Ref<Node> hover(QPointF position);
    void setHovered(const Ref<Node>& node);
    void send(const Ref<Node>& target, EventType<PointerEvent> type, QPoint offset = {});
    static void showPressed(const Ref<Node>& node, bool pressed);
    void followDrag();
    std::optional<QPoint> swipeOf(const Press& press) const;
    void click(const Ref<Node>& target);

    Node& _root;
    QPointF _position;
    double _swipeDistance = 80;
    std::weak_ptr<Node> _hovered;
    std::optional<Press> _press;
    std::optional<Press> _lastClick;
    std::optional<Drag> _drag;
};
