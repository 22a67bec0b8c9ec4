#pragma once

#include <functional>

/// Marks the handling of one event. Turns nest; work put off with afterwards() runs when the outermost ends.
class Turn {
public:
    Turn();
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    /// Runs `work` once no event is being handled, which may be right now.
    static void afterwards(std::function<void()> work);
};
