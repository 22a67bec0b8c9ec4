#pragma once

#include "platform/core/Turn.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class Owner;

namespace detail {

/// What an owner cuts when it ends: one listener, timer, tween or request.
class Bond {
public:
    virtual ~Bond() = default;

    bool isActive() const { return _active; }
    void cancel();
    void whenCancelled(std::function<void()> cleanup) { _cleanup = std::move(cleanup); }

    static void tie(const std::shared_ptr<Bond>& bond, Owner& owner);

protected:
    virtual void dropFunction() = 0;

private:
    bool _active = true;
    std::function<void()> _cleanup;
};

template <class F>
struct Owned {
    Owner& owner;
    F function;
};

} // namespace detail

/// A handle on something that will call back later. Dropping the handle lets the task run on,
/// since its owner still bounds it; assigning to the handle cancels the task it held.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<detail::Bond> bond) : _bond(std::move(bond)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept;

    void cancel();
    bool isActive() const;
    /// A second handle on the same task.
    Task share() const { return Task(_bond); }

private:
    std::weak_ptr<detail::Bond> _bond;
};

/// A function that falls silent when its owner ends. Made with Owner::owned(), and only so:
/// an interface that takes a Callback cannot be handed a function that outlives its object.
/// The function may leave out all of its parameters. Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    Callback(detail::Owned<F> owned) : _slot(std::make_shared<Slot>())
    {
        if constexpr (std::is_invocable_v<F&, Args...>)
            _slot->function = std::make_shared<Function>(std::move(owned.function));
        else
            _slot->function = std::make_shared<Function>([f = std::move(owned.function)](Args...) mutable { f(); });
        detail::Bond::tie(_slot, owned.owner);
    }

    explicit operator bool() const { return _slot && _slot->isActive(); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const Turn turn;
        const auto function = _slot->function; // It may cancel itself.
        (*function)(std::forward<Args>(args)...);
    }

    /// Calls the function for the last time: it counts as cancelled before it runs.
    void finish(Args... args) const
    {
        if (!*this)
            return;
        const Turn turn;
        const auto function = _slot->function;
        task().cancel();
        (*function)(std::forward<Args>(args)...);
    }

    /// Lets the source of the callback stop its work once nobody waits for it any more.
    void whenCancelled(std::function<void()> cleanup) const
    {
        if (*this)
            _slot->whenCancelled(std::move(cleanup));
    }

    Task task() const { return Task(_slot); }

private:
    using Function = std::function<void(Args...)>;

    struct Slot final : detail::Bond {
        void dropFunction() override { function.reset(); }
        std::shared_ptr<Function> function;
    };

    std::shared_ptr<Slot> _slot;
};
