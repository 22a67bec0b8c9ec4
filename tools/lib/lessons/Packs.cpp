/*
 * Packs byte arrays behind a table of offsets. All three formats come from indexed, and a card
 * pack applies it twice: first to the items of each card, then to the finished cards.
 */
#include "lessons/Packs.h"

#include <QtEndian>

namespace tools::packs {
namespace {

enum class EndOffset { Listed, Omitted };

template <typename Number>
QByteArray littleEndian(qsizetype value)
{
    // The cast keeps the low bits only, so a count must fit 16 bits and an offset 32.
    QByteArray bytes(sizeof(Number), 0);
    qToLittleEndian(static_cast<Number>(value), bytes.data());
    return bytes;
}

QByteArray indexed(const QByteArray& marker, const QByteArrayList& items, EndOffset end = EndOffset::Listed)
{
    QByteArray head = marker + littleEndian<quint16>(items.size());
    const qsizetype offsets = items.size() + (end == EndOffset::Listed ? 1 : 0);
    qsizetype offset = head.size() + offsets * static_cast<qsizetype>(sizeof(quint32));
    // Parts of 10, 20 and 30 bytes without a marker have a head of 2 + 4 * 4 = 18 bytes and the
    // offsets 18, 28, 48 and 78. For the end entry, value(i) is an empty array and adds nothing.
    for (qsizetype i = 0; i < offsets; ++i) {
        head += littleEndian<quint32>(offset);
        offset += items.value(i).size();
    }
    return head + items.join();
}

} // namespace

QByteArray blobPack(const QByteArrayList& blobs)
{
    return indexed("BLOB", blobs);
}

QByteArray cardPack(const QList<QByteArrayList>& cards)
{
    QByteArrayList entries;
    for (const QByteArrayList& items : cards)
        entries << indexed({}, items);
    return indexed("CARD", entries, EndOffset::Omitted);
}

QByteArray coursePackage(const QByteArray& database, const QByteArray& cardData, const QByteArray& cardImages)
{
    return indexed({}, {database, cardData, cardImages});
}

} // namespace tools::packs
