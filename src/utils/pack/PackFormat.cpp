/*
 * Reads card packs and blob packs straight from their bytes. Each number goes through one
 * bounds-checked reader, whose -1 makes the later comparisons fail, so a bad offset ends in an
 * empty result or false. Items and blobs are cut out by the same step, from two neighbouring
 * offsets.
 */
#include "utils/pack/PackFormat.h"

#include <QtEndian>

namespace {

constexpr qint64 COUNT_AT = 4;
constexpr qint64 TABLE_AT = 6;
constexpr qint64 OFFSET_SIZE = sizeof(quint32);
constexpr qint64 UNREADABLE = -1;

template <class Number>
qint64 numberAt(const QByteArray& bytes, qint64 position)
{
    if (position < 0 || position + qint64{sizeof(Number)} > bytes.size())
        return UNREADABLE;
    return qFromLittleEndian<Number>(bytes.constData() + position);
}

/// The bytes between two neighbouring offsets of a table, which count from `base`.
QByteArray slice(const QByteArray& bytes, qint64 base, qint64 table, qint64 index)
{
    const qint64 start = numberAt<quint32>(bytes, table + index * OFFSET_SIZE);
    const qint64 end = numberAt<quint32>(bytes, table + (index + 1) * OFFSET_SIZE);
    // An unreadable end is -1 and so lies below a valid start. Equal offsets give an empty item.
    if (start == UNREADABLE || end < start || base + end > bytes.size())
        return {};
    return bytes.mid(base + start, end - start);
}

} // namespace

QByteArray pack::cardItem(const QByteArray& bytes, int card, int item)
{
    if (card < 0 || card >= numberAt<quint16>(bytes, COUNT_AT))
        return {};
    const qint64 entry = numberAt<quint32>(bytes, TABLE_AT + card * OFFSET_SIZE);
    if (item < 0 || item >= numberAt<quint16>(bytes, entry))
        return {};
    return slice(bytes, entry, entry + qint64{sizeof(quint16)}, item);
}

bool pack::isCardPack(const QByteArray& bytes, int cards, int items)
{
    if (numberAt<quint16>(bytes, COUNT_AT) != cards)
        return false;
    for (int card = 0; card < cards; ++card) {
        const qint64 entry = numberAt<quint32>(bytes, TABLE_AT + card * OFFSET_SIZE);
        const qint64 count = numberAt<quint16>(bytes, entry);
        if (entry == UNREADABLE || count < items)
            return false;
        // With 8 items there are 9 offsets, so the first item may begin no earlier than 2 + 9 * 4
        // = 38 bytes after the entry.
        const qint64 table = entry + qint64{sizeof(quint16)};
        // The items begin after their own offsets, which count from the entry.
        qint64 previous = table + (count + 1) * OFFSET_SIZE - entry;
        for (qint64 item = 0; item <= count; ++item) {
            const qint64 offset = numberAt<quint32>(bytes, table + item * OFFSET_SIZE);
            // Catches an unreadable offset too, since -1 is below `previous`.
            if (offset < previous || entry + offset > bytes.size())
                return false;
            previous = offset;
        }
    }
    return true;
}

QByteArray pack::blob(const QByteArray& bytes, int id)
{
    if (id < 1 || id > numberAt<qint16>(bytes, COUNT_AT))
        return {};
    // Blob offsets count from the start of the bytes, hence base 0. Blob 1 lies between the
    // offsets stored at bytes 6 and 10.
    return slice(bytes, 0, TABLE_AT, id - 1);
}
