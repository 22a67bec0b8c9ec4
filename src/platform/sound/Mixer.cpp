/*
 * Keeps the sounds in a list, oldest first, and decodes and adds them up whenever mix() asks for
 * samples. play() enters a sound and lets a timer, not the decoder, decide when it ends. The
 * speaker, if there is one, calls mix(), is woken by play() and rests once the list is empty.
 */
#include "platform/sound/Mixer.h"

#include "platform/core/Trace.h"
#include "platform/sound/Speaker.h"

#include <algorithm>
#include <limits>

namespace {

// Sounds beyond this number stay in the list and keep their timers, but are not heard until an
// earlier one leaves.
constexpr size_t MAX_AUDIBLE = 16;

/// The device takes samples a little ahead of or behind the clock; a finished sound may use this to drain.
constexpr auto DRAIN_TIME = 300ms;

} // namespace

struct Mixer::Voice {
    Sound sound;
    Options options;
    Callback<> ended;
    Task timer;
    bool isDraining = false;
    std::unique_ptr<Decoder> decoder;
};

Mixer::Mixer(Output output)
{
    if (output == Output::Speaker)
        _speaker = std::make_unique<Speaker>([this](std::span<qint16> samples) { mix(samples); });
}

Mixer::~Mixer()
{
    // The handlers hold this mixer and an iterator into its list, so they must not outlive it.
    for (Voice& voice : _voices)
        voice.ended.whenCancelled(nullptr);
}

Task Mixer::play(const Sound& sound, const Options& options, const Callback<>& ended)
{
    if (!ended)
        return {};
    trace("sound", sound.name());
    const auto voice = _voices.insert(_voices.end(), {sound, options, ended});
    const auto remove = [this, voice] {
        voice->timer.cancel();
        _voices.erase(voice);
        if (_speaker && _voices.empty())
            _speaker->rest();
    };
    ended.whenCancelled(remove);

    if (options.passes != FOR_EVER) {
        // Three passes of 2000 ms, the first begun at 500 ms, end after 5500 ms.
        voice->timer = _owner.after(sound.length() * options.passes - options.start, [this, voice, remove] {
            voice->isDraining = true;
            voice->timer = _owner.after(DRAIN_TIME, remove);
            // From here the drain timer alone removes the voice; a second remove() would use an
            // erased iterator.
            voice->ended.whenCancelled(nullptr);
            std::exchange(voice->ended, {}).finish();
        });
    }
    if (_speaker)
        _speaker->wake();
    return ended.task();
}

QStringList Mixer::playing() const
{
    QStringList names;
    for (const Voice& voice : _voices) {
        if (!voice.isDraining)
            names << voice.sound.name();
    }
    return names;
}

void Mixer::mix(std::span<qint16> samples)
{
    // Summed as int, so that 30000 + 10000 is clamped to 32767 instead of wrapping.
    std::vector<int> sum(samples.size());
    size_t count = 0;
    for (auto voice = _voices.begin(); voice != _voices.end() && count < MAX_AUDIBLE; ++voice, ++count)
        addVoice(*voice, sum);

    using Limits = std::numeric_limits<qint16>;
    std::ranges::transform(sum, samples.begin(), [](int value) {
        return static_cast<qint16>(std::clamp<int>(value, Limits::min(), Limits::max()));
    });
}

void Mixer::addVoice(Voice& voice, std::span<int> sum)
{
    if (!voice.decoder) {
        voice.decoder = std::make_unique<Decoder>(voice.sound.bytes());
        voice.decoder->seek(voice.options.start);
    }
    std::vector<qint16> samples(sum.size());
    size_t filled = voice.decoder->read(samples);
    // A short read means the end of a pass, and the next pass fills the rest without a gap.
    while (filled < samples.size() && voice.options.passes != 1) {
        if (voice.options.passes != FOR_EVER)
            --voice.options.passes;
        voice.decoder->seek(0ms);
        const size_t more = voice.decoder->read(std::span(samples).subspan(filled));
        // Without this, an endless sound that yields nothing would keep the loop running for ever.
        if (more == 0)
            break;
        filled += more;
    }
    for (size_t i = 0; i < filled; ++i)
        sum[i] += static_cast<int>(samples[i] * voice.options.volume);
}
