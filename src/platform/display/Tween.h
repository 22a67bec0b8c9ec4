#pragma once

#include "platform/display/Node.h"

#include <QEasingCurve>

#include <optional>

/// Where a tween takes a node; properties left out are left alone.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both axes.
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> rotation;
    std::optional<double> alpha;

    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    Millis delay = 0ms;
};

/// Moves `node` from wherever it is once the delay is over, then calls `done`. The tween ends with the node.
/// When it starts it cancels the node's running tweens that share a property with it; their `done` is not called.
Task tween(Node& node, Millis duration, const TweenTo& to, const Callback<>& done = {});

/// Cancels all of the node's tweens, leaving it where it is.
void cancelTweens(Node& node);

/// Calls `step` about sixty times a second with the eased progress, last with exactly 1, and then `done`.
Task animate(Owner& owner, Millis duration, QEasingCurve::Type ease, std::function<void(double)> step,
             const Callback<>& done = {});
