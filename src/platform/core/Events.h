#pragma once

#include "platform/core/Callback.h"

#include <string_view>
#include <vector>

struct Event {
    std::string_view type;
};

/// The name of an event together with the type of what it carries.
template <class E = Event>
struct EventType {
    std::string_view name;

    friend bool operator==(std::string_view type, EventType event) { return type == event.name; }
};

/// Something that can be listened to, with Owner::listen().
class EventSource {
public:
    /// Calls the listeners of `type`, oldest first. Those added meanwhile wait for the next event.
    template <class E>
    void dispatch(EventType<E> type, std::type_identity_t<E> event = {})
    {
        event.type = type.name;
        deliver(event);
    }

protected:
    void deliver(const Event& event);

private:
    friend class Owner;

    struct Listener {
        std::string_view type;
        Callback<const Event&> callback;
    };

    Task addListener(std::string_view type, const Callback<const Event&>& callback);

    std::vector<Listener> _listeners;
};
