/*
 * Holds its callbacks' bonds weakly and cancels them when it ends; the timer methods wrap an
 * action with owned() and queue it on the Clock.
 */
#include "platform/core/Owner.h"

#include "platform/core/Clock.h"

Owner::~Owner()
{
    _retired = true;
    cancelAll();
}

Task Owner::after(Millis delay, Action action)
{
    return Clock::get().once(delay, owned(std::move(action)));
}

Task Owner::every(Millis period, Action action)
{
    return Clock::get().repeat(period, owned(std::move(action)));
}

Task Owner::everyFrame(Action action)
{
    return Clock::get().repeat(Clock::Beat::Frame, owned(std::move(action)));
}

void Owner::cancelAll()
{
    // The list is taken out first, because a cleanup may tie a new bond to this owner during the
    // loop.
    for (const auto& weak : std::exchange(_bonds, {})) {
        if (const auto bond = weak.lock())
            bond->cancel();
    }
}

void Owner::retire()
{
    _retired = true;
    cancelAll();
}

void Owner::keep(const std::shared_ptr<detail::Bond>& bond)
{
    if (_retired) {
        bond->cancel();
        return;
    }
    // Dead bonds are swept only when the vector is about to grow, not at each call.
    if (_bonds.size() == _bonds.capacity())
        std::erase_if(_bonds, [](const auto& weak) { return !Task(weak).isActive(); });
    _bonds.push_back(bond);
}
