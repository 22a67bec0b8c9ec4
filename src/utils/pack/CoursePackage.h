#pragma once

#include <QString>

#include <array>

/// A course as one download: a 16-bit marker, four 32-bit offsets, and the course's three files back to back.
namespace coursePackage {

/// In the order in which they lie in a package.
inline constexpr std::array FILES{"zi.db", "card.bin", "card_image.bin"};

enum class Result { Unpacked, Missing, Damaged, IoError };

/// Splits the package into `folder`. The folder is replaced in one step, and only by a whole course that
/// `isReadable`; a package whose parts are not that is damaged.
Result unpack(const QString& package, const QString& folder);

/// Whether the three files, in the order of FILES, make a course that can be studied: a database with the cards and
/// the course record that the card screens read, and two packs with an entry for each of its cards that holds
/// every item taken from it.
bool isReadable(const std::array<QString, FILES.size()>& files);

} // namespace coursePackage
