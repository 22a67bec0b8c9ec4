#pragma once

#include "platform/sound/Sound.h"

/// A channel that holds one sound at a time. The end function is called only when the sound has played
/// to its end: never for one that is cut off, missing or undecodable. `loops` of 0 and 1 both mean once.
class SoundVo : private Owner {
public:
    /// From a file or a web address; plays once it has arrived whole.
    void load(const QString& url, const Callback<>& playEndCb = {}, int loops = 0);
    /// From MP3 bytes, at once. Empty bytes leave the present sound playing.
    void loadByteArray(const QByteArray& data, const Callback<>& playEndCb = {}, int loops = 0);

    void play(int loops = 0, const Callback<>& playEndCb = {});
    void stop();
    void unload();

    /// Whether a sound is ready to play.
    bool okflg() const { return _sound.has_value(); }
    /// Whether a sound is loading or playing.
    bool isBusy() const { return _loading.isActive() || _playback.isActive(); }

private:
    std::optional<Sound> _sound;
    Task _loading;
    Task _playback;
};
