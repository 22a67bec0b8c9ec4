#pragma once

#include "platform/core/Events.h"

#include <QString>

/// A status report of the native side; its type is the status code.
struct VideoEvent : Event {
    QString data;
};

/// The wrapper of the extension "com.velmo.videoplay", which hands a video to the system's own player.
class VideoExtension : public EventSource {
public:
    /// The system has no player that takes the address; `data` is the address.
    static constexpr EventType<VideoEvent> PLAY_FAILED{"play_failed"};

    static VideoExtension& getInstance();

    /// Returns at once. Only http and https addresses are played.
    void PlayVideo(const QString& url);
};
