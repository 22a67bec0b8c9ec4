#pragma once

#include "platform/core/Events.h"

#include <QPointF>
#include <QString>

class Node;

/// Sent to the innermost node that takes the pointer, and then to each of its ancestors.
struct PointerEvent : Event {
    Node* target = nullptr;
    QPointF position; ///< On the stage, in pixels; Node::fromStage() makes it local.
    QPoint offset;    ///< Swipe: -1 or +1 on the one axis moved along. Wheel: pixels to scroll by.

    const QString& targetName() const;
};

namespace Pointer {
inline constexpr EventType<PointerEvent> Down{"pointerDown"};
inline constexpr EventType<PointerEvent> Move{"pointerMove"};
/// Goes to whatever is under the pointer; to the stage alone when that is nothing.
inline constexpr EventType<PointerEvent> Up{"pointerUp"};
/// The pointer has left the target.
inline constexpr EventType<PointerEvent> Out{"pointerOut"};
/// Follows Up when the press began on the same target and was no swipe.
inline constexpr EventType<PointerEvent> Click{"click"};
inline constexpr EventType<PointerEvent> DoubleClick{"doubleClick"};
/// Follows Up after a quick drag, on the target where the drag began.
inline constexpr EventType<PointerEvent> Swipe{"swipe"};
inline constexpr EventType<PointerEvent> Wheel{"wheel"};
} // namespace Pointer

/// The keys of a TV remote; every other key arrives as Other.
enum class Key {
    Other = 0,
    Enter = 13,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Menu = 16777234,
    Back = 16777238,
};

struct KeyEvent;

namespace Keyboard {
inline constexpr EventType<KeyEvent> Down{"keyDown"};
inline constexpr EventType<KeyEvent> Up{"keyUp"};
/// The on-screen keyboard; both are sent on the stage.
inline constexpr EventType<> Opened{"keyboardOpened"};
inline constexpr EventType<> Closed{"keyboardClosed"};
} // namespace Keyboard

struct KeyEvent : Event {
    Key keyCode = Key::Other;

    bool isDown() const { return type == Keyboard::Down; }
    bool isUp() const { return type == Keyboard::Up; }
    bool pressed(Key key) const { return isDown() && keyCode == key; }
    bool released(Key key) const { return isUp() && keyCode == key; }
};
