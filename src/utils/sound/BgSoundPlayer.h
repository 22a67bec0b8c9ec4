#pragma once

#include "platform/core/Owner.h"

#include <QString>

/// The looping background music. While the music switch is off, all but stop() and unload() do nothing.
class BgSoundPlayer {
public:
    BgSoundPlayer() = delete;

    static constexpr const char* BGSOUNDURL = "data/sound/bg/bg.mp3";
    static constexpr const char* HDBGSOUNDURL = "data/sound/bg/hd_bg.mp3";

    /// Replaces the track, without playing it.
    static bool load(const QString& bgurl = BGSOUNDURL, double vol = 0.3);
    static void play(Millis starttime = 0ms);
    /// True when it was playing and has now been paused.
    static bool pause();
    /// Plays on from where pause() left off; from the start when it was not paused.
    static void replay();
    static void stop();
    static void unload();
};
