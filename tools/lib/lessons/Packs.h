#pragma once

#include <QByteArrayList>

/// The containers in which sounds and pictures reach the app. All their numbers are little-endian.
namespace tools::packs {

/// A marker, a 16-bit count, the 32-bit offset of each blob and of the end, and the blobs.
QByteArray blobPack(const QByteArrayList& blobs);

/// A marker, a 16-bit count and the 32-bit offset of each card. A card is laid out like a blob pack without
/// the marker, and its offsets count from its own start.
QByteArray cardPack(const QList<QByteArrayList>& cards);

/// The number 3 in 16 bits, the 32-bit offsets of the three files and of the end, and the files.
QByteArray coursePackage(const QByteArray& database, const QByteArray& cardData, const QByteArray& cardImages);

} // namespace tools::packs
