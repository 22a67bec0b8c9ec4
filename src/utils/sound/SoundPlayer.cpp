/*
 * Plays the app's sounds on three independent channels. Names become paths of built-in files or
 * web addresses, and the channel's SoundVo loads, decodes and plays them. The channels exist only
 * between load() and unload(); at other times they are empty optionals, which the calls check for.
 * The voice methods all end in playSound() or playSoundByteArray(), so they cut each other off.
 */
#include "utils/sound/SoundPlayer.h"

#include "platform/core/Chance.h"
#include "platform/core/Files.h"
#include "platform/core/PerRun.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "ui/Global.h"
#include "utils/pack/DataPackUtil.h"
#include "utils/sound/SoundVo.h"

namespace {

constexpr int CHEERS = 4;
constexpr int COMFORTS = 2;

using Channel = std::optional<SoundVo>;

struct Channels {
    Channel voice;
    Channel effect;
    Channel tone;
};

Channels& channels()
{
    return perRun<Channels>();
}

QString withExtension(const QString& name)
{
    return name.contains(".mp3") ? name : name + ".mp3";
}

QString builtIn(const QString& folder, const QString& name)
{
    return "data/sound/" + folder + '/' + withExtension(name);
}

void playFile(Channel& channel, const QString& path, const Callback<>& playEndCb, int loops = 0)
{
    const QString file = Device::get().installedFile(files::nativePath(path));
    // Checked before SoundVo::load(), which drops the present sound first; this way a missing file
    // leaves the channel playing.
    if (!files::exists(file))
        trace("missing", file);
    else if (channel)
        channel->load(file, playEndCb, loops);
}

void silence(Channel& channel)
{
    // SoundVo::stop() would cancel only the playback, and a sound still loading would then start
    // later. unload() ends both.
    if (channel)
        channel->unload();
}

} // namespace

void SoundPlayer::load()
{
    channels().voice.emplace();
    channels().effect.emplace();
    channels().tone.emplace();
}

void SoundPlayer::unload()
{
    channels().voice.reset();
    channels().effect.reset();
    channels().tone.reset();
}

void SoundPlayer::stop()
{
    stopSound();
    stopEffect();
    stopTishi();
}

void SoundPlayer::stopSound()
{
    silence(channels().voice);
}

void SoundPlayer::stopEffect()
{
    silence(channels().effect);
}

void SoundPlayer::stopTishi()
{
    silence(channels().tone);
}

void SoundPlayer::playSound(const QString& soundPath, const Callback<>& playEndCb)
{
    Channel& voice = channels().voice;
    // A web address must not go through playFile(), which looks for the sound on disk.
    if (!Http::isWebAddress(soundPath))
        playFile(voice, soundPath, playEndCb);
    else if (voice)
        voice->load(soundPath, playEndCb);
}

void SoundPlayer::playSoundByteArray(const QByteArray& soundData, const Callback<>& playEndCb)
{
    if (Channel& voice = channels().voice)
        voice->loadByteArray(soundData, playEndCb);
}

void SoundPlayer::playCardHz(int cardId, int charId, const Callback<>& endCb)
{
    // The item is empty until the data pack has been read, and for a card id below 1. The voice
    // channel then keeps its present sound, and `endCb` is not called.
    playSoundByteArray(DataPackUtil::unPackCardById(cardId, charId), endCb);
}

void SoundPlayer::playYinbiao(const QString& yinbiaoName)
{
    playSound(builtIn("yinbiao", yinbiaoName));
}

void SoundPlayer::playZi(const QString& ziName)
{
    playSound(Global::STR_APPDATA_URL + "sound/py/" + withExtension(ziName));
}

void SoundPlayer::playTrue(bool bTrue, const Callback<>& endCb)
{
    // File numbers start at 1: a draw of 0 for a cheer gives "true1" and a draw of 3 gives
    // "true4".
    const QString name = (bTrue ? "true" : "false") + QString::number(1 + chance::below(bTrue ? CHEERS : COMFORTS));
    playSound(builtIn("hd", name), endCb);
}

void SoundPlayer::palyHDSound(const QString& sound)
{
    playSound(builtIn("hd", sound));
}

bool SoundPlayer::isSpeaking()
{
    const Channel& voice = channels().voice;
    return voice && voice->isBusy();
}

void SoundPlayer::playEffect(const QString& effectName, const Callback<>& playEndCb, int loops)
{
    playFile(channels().effect, builtIn("effect", effectName), playEndCb, loops);
}

void SoundPlayer::playTone(const QString& toneName, const Callback<>& endCb)
{
    playFile(channels().tone, builtIn("tone", toneName), endCb);
}

void SoundPlayer::playToneRand(const QStringList& tones, const Callback<>& endCb)
{
    // With nothing to pick from, the present tone plays on and `endCb` is not called.
    if (!tones.isEmpty())
        playTone(chance::pick(tones), endCb);
}
