#pragma once

#include "utils/strokes/Strokes.h"

/// Judges one touch that is meant to trace one stroke. It draws nothing.
///
/// The finger has to start near the beginning of the stroke's middle line and to stay near that line,
/// moving on by at most two of its points at a time.
class TracingCheck {
public:
    enum class Rule {
        Practice, ///< Close to the line, and up to its last point but one.
        Match,    ///< Loosely, and along half of it.
    };

    TracingCheck(const Strokes& stroke, Rule rule) : _line(stroke.inlinePoints), _rule(rule) {}

    /// The finger is at `point` of the stroke's box. False once it has left the stroke, and ever after.
    bool follow(QPointF point);
    /// Whether the stroke counts as written if the finger is lifted now.
    bool isAccepted() const;

    /// The last point of `line`, at most two away from point `start`, that is within reach of `point`; or -1.
    static int isRect(const QList<QPoint>& line, QPoint point, int start, int box);

private:
    QList<QPoint> _line;
    Rule _rule;
    int _found = -1;
    bool _isMissed = false;
};
