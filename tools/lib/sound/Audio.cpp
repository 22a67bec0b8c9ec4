/*
 * Carries mono sound from an Ogg file through editing to MP3, as plain vectors of floats that most
 * functions change in place. Mixing just adds and may push samples beyond 1; levelling brings them
 * back under the ceiling, so it belongs after the mixing. The one thing calls share is a lock
 * around the encoder's setup.
 */
#include "sound/Audio.h"

#include "common/BuildError.h"

#include <QFile>
#include <QScopeGuard>

#include <lame/lame.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <mutex>
#include <numbers>

namespace tools::audio {
namespace {

/// Leaves room for the overshoot of MP3 coding, and for music under a voice.
constexpr float CEILING = 0.8F;

/// From 0 to 1 along half a cosine.
float ramp(size_t position, size_t length)
{
    // For a length of 4 this goes 0, 0.15, 0.5, 0.85. The callers stop at length - 1, so 1 is not
    // quite reached and a length of 0 does not get here.
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(position) / double(length)));
}

std::unique_ptr<lame_global_flags, decltype(&lame_close)> makeEncoder()
{
    constexpr float QUALITY = 6.5;
    // LAME fills shared tables while it sets up.
    static std::mutex mutex;
    // Held until the encoder is set up; the encoding itself runs unlocked.
    const std::scoped_lock lock(mutex);

    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), RATE);
    lame_set_out_samplerate(lame.get(), RATE);
    lame_set_num_channels(lame.get(), 1);
    lame_set_VBR(lame.get(), vbr_mtrh);
    lame_set_VBR_quality(lame.get(), QUALITY);
    if (lame_init_params(lame.get()) < 0)
        throw BuildError("cannot set up the MP3 encoder");
    return lame;
}

} // namespace

float peak(std::span<const float> samples)
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

float loudness(std::span<const float> samples)
{
    constexpr size_t WINDOW = samplesIn(0.2);
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the new sample enters and the one that leaves the window is taken out, so
        // the window need not be summed afresh at each position.
        energy += samples[i] * samples[i];
        if (i >= WINDOW)
            energy -= samples[i - WINDOW] * samples[i - WINDOW];
        highest = std::max(highest, energy);
    }
    // Divides by the full window even if the sound is shorter, which then counts as quieter: 0.05
    // s at a steady 0.4 gives 0.2.
    return static_cast<float>(std::sqrt(highest / WINDOW));
}

void amplify(Samples& samples, float gain)
{
    for (float& sample : samples)
        sample *= gain;
}

void level(Samples& samples, float target)
{
    // The smaller gain wins. With a loudness of 0.1, a peak of 0.5 and a target of 0.2, the target
    // asks for 2 but the ceiling allows 1.6. Silence is left as it is, since it would mean
    // dividing by 0.
    if (const float highest = peak(samples); highest > 0)
        amplify(samples, std::min(target / loudness(samples), CEILING / highest));
}

void trim(Samples& samples, float share)
{
    // The threshold is fixed before anything is cut. In silence it is 0 and no sample lies above
    // it, so the sound becomes empty.
    const auto audible = [threshold = peak(samples) * share](float sample) { return std::abs(sample) > threshold; };
    // base() turns the reverse iterator into the place just past the last audible sample.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

void fade(Samples& samples, double secondsIn, double secondsOut)
{
    // In a sound shorter than the two fades together the ramps overlap and multiply.
    const size_t in = std::min(samplesIn(secondsIn), samples.size());
    const size_t out = std::min(samplesIn(secondsOut), samples.size());
    for (size_t i = 0; i < in; ++i)
        samples[i] *= ramp(i, in);
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= ramp(i, out);
}

Samples spedUp(const Samples& samples, double speed)
{
    Samples result;
    // The curve needs one sample before the place and two after it, hence both bounds; fewer than
    // four samples give an empty result. The speed must be above 0 for the place to move on.
    for (double place = 1; place + 2 < double(samples.size()); place += speed) {
        const auto index = static_cast<size_t>(place);
        const auto t = static_cast<float>(place - double(index));
        const auto [a, b, c, d] =
            std::tuple(samples[index - 1], samples[index], samples[index + 1], samples[index + 2]);
        // A Catmull-Rom spline: straight lines between the samples would add a hiss.
        result.push_back(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2);
    }
    return result;
}

void mix(Samples& track, std::span<const float> sound, size_t at, float gain)
{
    // Resizing may move the track's memory, so the sound must not be a view of the track itself.
    track.resize(std::max(track.size(), at + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i)
        track[at + i] += sound[i] * gain;
}

Samples readOgg(const QString& path)
{
    constexpr int CHUNK = 4096;
    OggVorbis_File file;
    if (ov_fopen(QFile::encodeName(path).constData(), &file) != 0)
        throw BuildError("cannot read " + path);
    // Set up once the file is open, so that the throws below close it too.
    const auto close = qScopeGuard([&] { ov_clear(&file); });
    if (ov_info(&file, -1)->rate != RATE)
        throw BuildError(path + " is not recorded at 44.1 kHz");

    Samples samples;
    float** channels = nullptr;
    while (const long count = ov_read_float(&file, &channels, CHUNK, nullptr)) {
        if (count < 0)
            throw BuildError(path + " is damaged");
        // The decoder owns this buffer and reuses it, so the samples are copied at once. Of
        // several channels the first is kept.
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    return samples;
}

QByteArray toMp3(const Samples& samples)
{
    constexpr int FLUSH_BYTES = 2 * 7200;
    const auto lame = makeEncoder();
    const int count = static_cast<int>(samples.size());
    const int capacity = count + count / 4 + FLUSH_BYTES;
    QByteArray mp3(capacity, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());

    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes, capacity);
    // A failed first call passes its negative code on, so the one test below catches either
    // failure.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes + body, capacity - body);
    if (tail < 0)
        throw BuildError("cannot encode an MP3");
    // Overwrites the placeholder frame at the start. It must follow the flush, when the final
    // counts are known, and it leaves the length at body + tail.
    lame_get_lametag_frame(lame.get(), bytes, capacity);
    return mp3.first(body + tail);
}

} // namespace tools::audio
