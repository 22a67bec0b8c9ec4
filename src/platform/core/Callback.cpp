/*
 * Cancels bonds, directly or through task handles, which hold them weakly: a handle whose bond is
 * gone counts as inactive.
 */
#include "platform/core/Callback.h"

#include "platform/core/Owner.h"

void detail::Bond::cancel()
{
    // The flag falls first, so a cancel() made from within the cleanup returns at once.
    if (!std::exchange(_active, false))
        return;
    if (const auto cleanup = std::exchange(_cleanup, nullptr))
        cleanup();
    dropFunction();
}

void detail::Bond::tie(const std::shared_ptr<Bond>& bond, Owner& owner)
{
    owner.keep(bond);
}

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        cancel();
        _bond = std::move(other._bond);
    }
    return *this;
}

void Task::cancel()
{
    if (const auto bond = std::exchange(_bond, {}).lock())
        bond->cancel();
}

bool Task::isActive() const
{
    const auto bond = _bond.lock();
    return bond && bond->isActive();
}
