#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

/// Mono sound at 44.1 kHz, with samples from -1 to 1.
namespace tools::audio {

using Samples = std::vector<float>;

inline constexpr int RATE = 44100;

constexpr size_t samplesIn(double seconds)
{
    return static_cast<size_t>(seconds * RATE);
}

float peak(std::span<const float> samples);
/// The root mean square of the loudest stretch of a fifth of a second, which is close to what the ear compares.
float loudness(std::span<const float> samples);

void amplify(Samples& samples, float gain);
/// Brings the sound to a loudness, or as near as it gets without clipping.
void level(Samples& samples, float target);
/// Drops the beginning and the end as far as they stay below a share of the peak.
void trim(Samples& samples, float share);
void fade(Samples& samples, double secondsIn, double secondsOut);
/// Shorter and higher, like a tape that runs fast.
Samples spedUp(const Samples& samples, double speed);
/// Adds `sound` from sample `at` on, lengthening `track` as needed.
void mix(Samples& track, std::span<const float> sound, size_t at, float gain = 1);

/// These throw BuildError.
Samples readOgg(const QString& path);
/// The file records its exact length, so a loop has no gap.
QByteArray toMp3(const Samples& samples);

} // namespace tools::audio
