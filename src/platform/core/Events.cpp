/*
 * Copies the matching callbacks before calling them, so a listener may add others meanwhile, and
 * one cancelled during the round stays silent.
 */
#include "platform/core/Events.h"

void EventSource::deliver(const Event& event)
{
    std::vector<Callback<const Event&>> interested;
    for (const Listener& listener : _listeners) {
        if (listener.type == event.type)
            interested.push_back(listener.callback);
    }
    const Turn turn;
    for (const auto& callback : interested)
        callback(event);
}

Task EventSource::addListener(std::string_view type, const Callback<const Event&>& callback)
{
    // Cancelled listeners stay in the list until the next one is added.
    std::erase_if(_listeners, [](const Listener& listener) { return !listener.callback; });
    _listeners.push_back({type, callback});
    return callback.task();
}
