#pragma once

#include "platform/core/Owner.h"

#include <concepts>
#include <memory>

template <class T>
using Ref = std::shared_ptr<T>;

/// Creates an object that may be dropped in the middle of its own handler: when the last reference goes,
/// its callbacks stop at once, but it is destroyed only after the running event.
template <std::derived_from<Owner> T, class... Args>
Ref<T> make(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...), [](Owner* object) {
        const Turn turn;
        object->Owner::retire();
        Turn::afterwards([object] { delete object; });
    });
}
