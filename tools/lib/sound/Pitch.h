#pragma once

#include "sound/Audio.h"

/// Measuring and changing the melody of one spoken syllable.
namespace tools::audio {

/// Where each beat of the vocal cords falls, through the longest voiced stretch.
std::vector<size_t> pitchMarks(const Samples& syllable);

/// The same syllable with its voiced stretch lasting `seconds` and passing evenly through the pitches of `contour`,
/// in hertz. The beats are moved and not resampled, so the vowel and the speaker stay what they were.
Samples retune(const Samples& syllable, std::span<const double> contour, double seconds);

} // namespace tools::audio
