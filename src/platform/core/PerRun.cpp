/*
 * Collects cleanups and runs them from the back of the list.
 */
#include "platform/core/PerRun.h"

#include <vector>

namespace {

std::vector<std::function<void()>> cleanups;

} // namespace

void atEndOfRun(std::function<void()> cleanup)
{
    cleanups.push_back(std::move(cleanup));
}

void endRun()
{
    while (!cleanups.empty()) {
        // Taken off before the call, since a cleanup may register another, which then runs next.
        const auto cleanup = std::move(cleanups.back());
        cleanups.pop_back();
        cleanup();
    }
}
