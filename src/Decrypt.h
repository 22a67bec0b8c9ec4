#pragma once

#include "base/Deployment.h"

#include <QByteArray>

#include <array>

/// The cipher of the character video files: a byte-wise XOR, so the same call enciphers and deciphers.
/// A file is one byte that names the mode, followed by the movie. Key and parameters are the deployment's
/// [video] settings; wrong ones merely yield bytes that are no movie.
class Decrypt {
public:
    /// One key byte for all; a key byte for each byte in turn; a key byte for each block in turn.
    static constexpr qint8 ENCRYPT_TYPE_1 = 1;
    static constexpr qint8 ENCRYPT_TYPE_2 = 2;
    static constexpr qint8 ENCRYPT_TYPE_3 = 3;
    static constexpr int KEY_MAXLEN = 256;

    /// Any other mode leaves the bytes as they are.
    Decrypt(qint8 mode, const Deployment& deployment);

    void DecryptBuf(QByteArray& buffer) const;

    /// The movie within a character video file.
    static QByteArray movieOf(QByteArray file, const Deployment& deployment);
    /// The character video file for a movie.
    static QByteArray fileOf(QByteArray movie, qint8 mode, const Deployment& deployment);

private:
    const qint8 _mode;
    const int ENCRYPT_SITE;
    const int ENCRYPT_EXTENT;
    const int ENCRYPT_DEPTH;
    std::array<char, KEY_MAXLEN> _key{};
};
