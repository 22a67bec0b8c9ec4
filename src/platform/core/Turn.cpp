#include "platform/core/Turn.h"

#include <utility>
#include <vector>

namespace {

// Per thread, because the data tools build display objects on several.
thread_local int depth = 0;
thread_local std::vector<std::function<void()>> postponed;

} // namespace

Turn::Turn()
{
    ++depth;
}

Turn::~Turn()
{
    // The turn stays open meanwhile, so that work which postpones more work does not recurse.
    while (depth == 1 && !postponed.empty()) {
        for (const auto& work : std::exchange(postponed, {}))
            work();
    }
    --depth;
}

void Turn::afterwards(std::function<void()> work)
{
    const Turn turn;
    postponed.push_back(std::move(work));
}
