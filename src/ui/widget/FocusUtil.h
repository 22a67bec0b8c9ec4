#pragma once

#include "platform/display/Node.h"

/// Remembers the one object that has the remote's focus, and rings it.
class FocusUtil {
public:
    FocusUtil() = delete;

    /// Null is ignored.
    static void setFocus(const Ref<Node>& target);
    static void removeFocus();
    static bool isFocus(const Ref<Node>& target);
};
