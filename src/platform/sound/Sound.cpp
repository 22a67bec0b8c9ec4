/*
 * Feeds an MP3 held in memory to mpg123 and takes samples out. Sound::decode() accepts only data
 * whose scanned length is above zero, measured by a Decoder that it then drops. The reader
 * callbacks move _offset through _mp3 on the library's behalf.
 */
#include "platform/sound/Sound.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

std::optional<Sound> Sound::decode(const QByteArray& mp3, const QString& name)
{
    Sound sound;
    sound._name = name;
    sound._bytes = mp3;
    sound._length = Decoder(mp3).measure();
    return sound._length > 0ms ? std::optional(sound) : std::nullopt;
}

Decoder::Decoder(QByteArray mp3) : _mp3(std::move(mp3)), _handle(mpg123_new(nullptr, nullptr))
{
    const auto read = [](void* self, void* buffer, size_t size) -> mpg123_ssize_t {
        auto& decoder = *static_cast<Decoder*>(self);
        // At the end of the data this is 0, which mpg123 takes for the end of the input.
        const auto count = std::min(static_cast<qsizetype>(size), decoder._mp3.size() - decoder._offset);
        std::copy_n(decoder._mp3.constData() + decoder._offset, count, static_cast<char*>(buffer));
        decoder._offset += count;
        return count;
    };
    const auto seek = [](void* self, off_t offset, int whence) -> off_t {
        auto& decoder = *static_cast<Decoder*>(self);
        const qsizetype base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder._offset : decoder._mp3.size();
        if (base + offset < 0)
            return -1;
        return decoder._offset = std::min<qsizetype>(base + offset, decoder._mp3.size());
    };

    mpg123_param(_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0);
    mpg123_format_none(_handle);
    mpg123_format(_handle, RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(_handle, read, seek, nullptr);
    // The handle keeps this object's address for the callbacks, so a Decoder must stay where it
    // is.
    mpg123_open_handle(_handle, this);
}

Decoder::~Decoder()
{
    mpg123_delete(_handle);
}

Millis Decoder::measure()
{
    if (mpg123_scan(_handle) != MPG123_OK)
        return 0ms;
    // mpg123 counts a stereo pair as one sample: 88200 of them are 2000 ms. A negative count is an
    // error and becomes 0.
    return Millis(std::max<qint64>(0, mpg123_length(_handle)) * 1000 / RATE);
}

void Decoder::seek(Millis position)
{
    mpg123_seek(_handle, static_cast<off_t>(position.count() * RATE / 1000), SEEK_SET);
}

size_t Decoder::read(std::span<qint16> samples)
{
    size_t filled = 0;
    int status = MPG123_OK;
    // A new format is announced by a status of its own and must not end the loop.
    while (filled < samples.size() && (status == MPG123_OK || status == MPG123_NEW_FORMAT)) {
        size_t bytes = 0;
        status = mpg123_read(_handle, samples.data() + filled, samples.subspan(filled).size_bytes(), &bytes);
        filled += bytes / sizeof(qint16);
    }
    return filled;
}
