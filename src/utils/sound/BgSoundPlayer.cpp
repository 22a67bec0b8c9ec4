/*
 * Decodes one music track at a time and loops it through the mixer. load() has to come before
 * play(), which does nothing without a track. The place in the track comes from the clock: play()
 * notes when the track would have begun, pause() works out the place from that, and replay() hands
 * it back to play().
 */
#include "utils/sound/BgSoundPlayer.h"

#include "platform/core/Files.h"
#include "platform/core/PerRun.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/sound/Mixer.h"
#include "utils/helpers/OnOffUtil.h"

namespace {

struct Music : Owner {
    std::optional<Sound> track;
    double volume = 0;
    Task playback;
    Clock::Time began{0}; ///< When the track would have begun, had it played from its start.
    bool isPaused = false;
    Millis position{0};
};

} // namespace

bool BgSoundPlayer::load(const QString& bgurl, double vol)
{
    if (!OnOffUtil::isSoundOn())
        return false;
    unload();
    auto& music = perRun<Music>();
    const QString path = Device::get().installedFile(bgurl);
    music.volume = vol;
    music.track = Sound::decode(files::read(path).value_or(QByteArray()), path);
    if (!music.track)
        trace("missing", path);
    return true;
}

void BgSoundPlayer::play(Millis starttime)
{
    auto& music = perRun<Music>();
    if (!OnOffUtil::isSoundOn() || !music.track)
        return;
    const Millis start = starttime % music.track->length();
    music.began = Clock::get().elapsed() - start;
    music.playback = Mixer::get().play(*music.track, {music.volume, start, Mixer::FOR_EVER}, music.owned([] {}));
}

bool BgSoundPlayer::pause()
{
    // Asks the playback, not the mark: a track started while the mark was set must still fall silent.
    auto& music = perRun<Music>();
    if (!OnOffUtil::isSoundOn() || !music.playback.isActive())
        return false;
    // A 60 s track begun at 10 s and paused at 145 s has run for 135 s, so the place is 15 s into
    // its third pass.
    music.position = std::chrono::duration_cast<Millis>(Clock::get().elapsed() - music.began) % music.track->length();
    music.isPaused = true;
    stop();
    return true;
}

void BgSoundPlayer::replay()
{
    auto& music = perRun<Music>();
    // Taking the mark also clears it, so a second replay() without a new pause() starts from 0.
    if (OnOffUtil::isSoundOn())
        play(std::exchange(music.isPaused, false) ? music.position : 0ms);
}

void BgSoundPlayer::stop()
{
    perRun<Music>().playback.cancel();
}

void BgSoundPlayer::unload()
{
    stop();
    perRun<Music>().track.reset();
}
