#pragma once

#include "sound/Pinyin.h"

namespace tools::video {

struct SpeltPiece {
    QString written;
    Syllable sound;
};

/// A syllable as schools spell it out: "h", "ǔ" or "g", "u", "ā". Those that are learnt whole, such as "shí" and
/// "yuè", and those without an initial have no pieces.
QList<SpeltPiece> spell(const Syllable& syllable);

} // namespace tools::video
