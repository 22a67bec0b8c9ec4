#pragma once

#include <QByteArray>

/// The two kinds of pack. Both begin with four marker bytes and a 16-bit count, and all numbers are little-endian.
/// Whatever the bytes are, a missing or ill-formed item reads as empty.
namespace pack {

/// After the count, a 32-bit offset for each card. There stand a 16-bit number of items and one more
/// 32-bit offsets than that, counted from the same place. `card` and `item` count from 0.
QByteArray cardItem(const QByteArray& bytes, int card, int item);

/// Whether the bytes are a card pack of exactly `cards` cards, each with at least `items` items, whose offsets
/// follow one another and stay within the bytes.
bool isCardPack(const QByteArray& bytes, int cards, int items);

/// After the count, one more 32-bit offsets than there are blobs. `id` counts from 1.
QByteArray blob(const QByteArray& bytes, int id);

} // namespace pack
