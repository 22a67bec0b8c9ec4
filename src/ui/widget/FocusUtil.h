#pragma once

#include "platform/display/Input.h"
#include "platform/display/Node.h"

#include <optional>

/// Remembers the one object that has the remote's focus, and rings it.
class FocusUtil {
public:
    FocusUtil() = delete;

    /// Null is ignored.
    static void setFocus(const Ref<Node>& target);
    static void removeFocus();
    static bool isFocus(const Ref<Node>& target);

    /// Where an arrow leads among things that stand apart rather than in a table: the nearest of `places` on the
    /// arrow's side of `from`, a step across the arrow counting double, so that Left and Right keep to a row.
    /// Nothing when none lies on that side, or when the key is no arrow.
    static std::optional<qsizetype> nearestToward(Key arrow, QPointF from, const QList<QPointF>& places);
};
