/*
 * Enciphers and deciphers with a 256-byte key that the constructor builds from the deployment's
 * settings. Reading takes the mode from the first byte and strips it, writing puts it in front,
 * and both leave the bytes after it to the same XOR loop.
 */
#include "Decrypt.h"

#include <algorithm>

namespace {

QByteArray table(const Deployment& deployment, const QString& key)
{
    // Padding a short or missing table to 256 bytes keeps every byte value usable as an index into
    // it.
    return QByteArray::fromHex(deployment.value(key).toLatin1()).leftJustified(Decrypt::KEY_MAXLEN, '\0');
}

} // namespace

// A setting that is missing or not a number reads as 0. The lower bound of 1 on the depth keeps
// DecryptBuf's loop advancing, and the bounds on site and extent keep its index inside the key.
Decrypt::Decrypt(qint8 mode, const Deployment& deployment)
    : _mode(mode), ENCRYPT_SITE(std::clamp(deployment.value("video/site").toInt(), 0, KEY_MAXLEN - 1)),
      ENCRYPT_EXTENT(std::clamp(deployment.value("video/extent").toInt(), 1, KEY_MAXLEN)),
      ENCRYPT_DEPTH(std::max(deployment.value("video/depth").toInt(), 1))
{
    const QByteArray ucpKeySortTable = table(deployment, "video/keySortTable");
    const QByteArray ucpPasswordTable = table(deployment, "video/passwordTable");
    // The sort table's byte picks the password byte. Without the cast, a byte above 127 could
    // become a negative index where char is signed.
    for (int i = 0; i < KEY_MAXLEN; ++i)
        _key[i] = ucpPasswordTable[static_cast<quint8>(ucpKeySortTable[i])];
}

void Decrypt::DecryptBuf(QByteArray& buffer) const
{
    if (_mode < ENCRYPT_TYPE_1 || _mode > ENCRYPT_TYPE_3)
        return;
    // Every mode walks through the key block by block; they differ in the block's length and the first key byte.
    const qsizetype size = buffer.size();
    // In mode 3 with depth 4 and extent 2, bytes 0 to 3 take _key[0], 4 to 7 take _key[1], and 8
    // to 11 take _key[0] again.
    const qsizetype block = _mode == ENCRYPT_TYPE_1 ? size : _mode == ENCRYPT_TYPE_2 ? 1 : ENCRYPT_DEPTH;
    int index = _mode == ENCRYPT_TYPE_1 ? ENCRYPT_SITE : 0;
    char* const bytes = buffer.data();
    for (qsizetype start = 0; start < size; start += block) {
        for (qsizetype i = start; i < std::min(start + block, size); ++i)
            bytes[i] ^= _key[index];
        if (++index == ENCRYPT_EXTENT)
            index = 0;
    }
}

QByteArray Decrypt::movieOf(QByteArray file, const Deployment& deployment)
{
    if (file.isEmpty())
        return {};
    const Decrypt cipher(static_cast<qint8>(file.front()), deployment);
    // The mode byte was read above, before this removes it; remove returns the same array, so it
    // is deciphered in place.
    cipher.DecryptBuf(file.remove(0, 1));
    return file;
}

QByteArray Decrypt::fileOf(QByteArray movie, qint8 mode, const Deployment& deployment)
{
    Decrypt(mode, deployment).DecryptBuf(movie);
    return movie.prepend(static_cast<char>(mode));
}
