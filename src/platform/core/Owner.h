#pragma once

#include "platform/core/Events.h"

#include <chrono>

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// Bounds the life of callbacks: nothing started through an owner fires after the owner has ended.
/// Derive from it, or keep one as a member for a group of tasks that stop together.
class Owner {
public:
    using Action = std::function<void()>;

    Owner() = default;
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Turns `function` into a Callback of whatever signature is wanted.
    template <class F>
    detail::Owned<F> owned(F function)
    {
        return {*this, std::move(function)};
    }

    /// `function` takes the event or nothing.
    template <class E, class F>
    Task listen(EventSource& source, EventType<E> type, F function)
    {
        if constexpr (std::is_invocable_v<F&, const E&>) {
            auto typed = [f = std::move(function)](const Event& event) mutable { f(static_cast<const E&>(event)); };
            return source.addListener(type.name, owned(std::move(typed)));
        } else {
            return source.addListener(type.name, owned(std::move(function)));
        }
    }

    /// Runs `action` from the event loop, as soon as the present event is over.
    Task post(Action action) { return after(0ms, std::move(action)); }
    Task after(Millis delay, Action action);
    Task every(Millis period, Action action);
    /// Thirty times a second, right after the timelines have moved on.
    Task everyFrame(Action action);

    /// Cancels everything started so far; the owner stays usable.
    void cancelAll();
    /// Cancels everything started so far and everything that will be.
    virtual void retire();
    bool isRetired() const { return _retired; }

private:
    friend class detail::Bond;
    void keep(const std::shared_ptr<detail::Bond>& bond);

    std::vector<std::weak_ptr<detail::Bond>> _bonds;
    bool _retired = false;
};
