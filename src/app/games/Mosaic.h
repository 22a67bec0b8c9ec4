#pragma once

#include "app/games/InkMap.h"

/// A character as grey blocks, which get finer while the countdown runs.
namespace Mosaic {

/// The side of a block after so many ticks of the countdown.
int blockSize(int ticks);

/// A block is grey when it holds more ink cells than its side is long. The rest is white.
QImage picture(const InkMap& ink, int blockSize);

} // namespace Mosaic
