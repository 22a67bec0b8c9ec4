#pragma once

#include <functional>
#include <utility>

/// Registers `cleanup` for the end of this run of the program. Cleanups run newest first.
void atEndOfRun(std::function<void()> cleanup);

/// Runs the cleanups. Whoever set up the services calls it before they go.
void endRun();

/// The one T of this run, made on first use. Use it instead of a static variable: it ends while
/// the clock and the stage still stand, and a test that restarts the app starts afresh.
template <class T>
T& perRun()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        atEndOfRun([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}
