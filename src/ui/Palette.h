#pragma once

#include <QtGlobal>

/// The colours of art/kit/palette.xml that code draws with too.
namespace Palette {
inline constexpr quint32 INK = 0x42210B;
inline constexpr quint32 WHITE = 0xFFFFFF;
inline constexpr quint32 BLACK = 0x000000;
inline constexpr quint32 CREAM = 0xFFF8E7;
inline constexpr quint32 CREAM_LIP = 0xE3C998;
inline constexpr quint32 FOCUS = 0xFF9F1C;
} // namespace Palette
