/*
 * Joins incoming bytes in a buffer and takes whole frames off its front, so a frame may arrive in
 * pieces, or several at once. The first bad head or body stops the reader for good.
 */
#include "server/match/FrameReader.h"

#include <QJsonDocument>

#include <algorithm>

namespace server {
namespace {

constexpr QByteArrayView MARKER = "VOHEAD";
constexpr qsizetype DIGITS = 4;
constexpr qsizetype HEAD = MARKER.size() + DIGITS;

/// Also for a head that has only partly arrived.
bool canBeHead(QByteArrayView bytes)
{
    const QByteArrayView marker = bytes.first(std::min(bytes.size(), MARKER.size()));
    const QByteArrayView digits = bytes.first(std::min(bytes.size(), HEAD)).sliced(marker.size());
    return MARKER.startsWith(marker) && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QList<QJsonObject> FrameReader::read(const QByteArray& bytes)
{
    QList<QJsonObject> messages;
    if (!_isBroken)
        _buffer += bytes;
    while (!_isBroken && !_buffer.isEmpty()) {
        _isBroken = !canBeHead(_buffer);
        const qsizetype length = _buffer.mid(MARKER.size(), DIGITS).toInt();
        // A head cut short waits here too: "VOHEAD00" is 8 bytes, under the 10 that a head needs.
        // "VOHEAD0002{}" is whole at 12.
        if (_isBroken || _buffer.size() < HEAD + length)
            break;
        const auto body = QJsonDocument::fromJson(_buffer.mid(HEAD, length));
        _buffer.remove(0, HEAD + length);
        _isBroken = !body.isObject();
        if (!_isBroken)
            messages << body.object();
    }
    return messages;
}

} // namespace server
