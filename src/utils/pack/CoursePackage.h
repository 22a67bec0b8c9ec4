#pragma once

#include <QString>

#include <array>

/// A course as one download: a 16-bit marker, four 32-bit offsets, and the course's three files back to back.
namespace coursePackage {

/// In the order in which they lie in a package.
inline constexpr std::array FILES{"zi.db", "card.bin", "card_image.bin"};

enum class Result { Unpacked, Missing, Damaged, IoError };

/// Splits the package into `folder`. The folder is replaced in one step, and only by a whole course.
Result unpack(const QString& package, const QString& folder);

} // namespace coursePackage
