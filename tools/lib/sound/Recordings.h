#pragma once

#include "sound/Audio.h"
#include "sound/Pinyin.h"

namespace tools::speech {

/// One syllable, trimmed, levelled and faded; empty if it cannot be had. A tone that was not recorded is made from
/// one that was. A neutral tone is short and soft, and takes its pitch from the tone before it.
audio::Samples recordingOf(const Syllable& syllable, int toneBefore = 1);

} // namespace tools::speech
