#pragma once

#include "platform/core/Clock.h"

/// The one stopwatch of the usage statistics. A page that starts it restarts it for all.
class RunTimeUtil {
public:
    RunTimeUtil() = delete;

    static qint64 start() { return _startTime = Clock::get().now().toSecsSinceEpoch(); }
    /// Whole seconds since start().
    static int end() { return static_cast<int>(Clock::get().now().toSecsSinceEpoch() - _startTime); }

private:
    static inline qint64 _startTime = 0;
};
