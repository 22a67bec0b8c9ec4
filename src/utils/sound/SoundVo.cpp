/*
 * Fetches a sound from disk, the web or memory, decodes it and hands it to the mixer; a new load
 * first drops the old sound along with its pending load and playback.
 */
#include "utils/sound/SoundVo.h"

#include "platform/core/Files.h"
#include "platform/net/Http.h"
#include "platform/sound/Mixer.h"

void SoundVo::load(const QString& url, const Callback<>& playEndCb, int loops)
{
    unload();
    const Http::Answer arrived = owned([=, this](const std::optional<QByteArray>& bytes) {
        // A failed read is decoded as empty bytes, so there is no sound and play() starts nothing.
        _sound = Sound::decode(bytes.value_or(QByteArray()), url);
        play(loops, playEndCb);
    });
    _loading =
        Http::isWebAddress(url) ? Http::get().fetch(url, arrived) : files::readLater(files::nativePath(url), arrived);
}

void SoundVo::loadByteArray(const QByteArray& data, const Callback<>& playEndCb, int loops)
{
    if (data.isEmpty())
        return;
    unload();
    _sound = Sound::decode(data, "bytes");
    play(loops, playEndCb);
}

void SoundVo::play(int loops, const Callback<>& playEndCb)
{
    if (_sound)
        _playback = Mixer::get().play(*_sound, {.passes = std::max(loops, 1)}, owned(playEndCb));
}

void SoundVo::stop()
{
    _playback.cancel();
}

void SoundVo::unload()
{
    cancelAll();
    _sound.reset();
}
