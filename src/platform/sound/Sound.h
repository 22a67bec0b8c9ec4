#pragma once

#include "platform/core/Owner.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

struct mpg123_handle_struct;

/// An MP3 that is known to decode. It stays compressed; copies are cheap.
class Sound {
public:
    /// Nothing when `mp3` holds no sound. `name` is for the trace.
    static std::optional<Sound> decode(const QByteArray& mp3, const QString& name);

    const QString& name() const { return _name; }
    const QByteArray& bytes() const { return _bytes; }
    Millis length() const { return _length; }

private:
    Sound() = default;

    QString _name;
    QByteArray _bytes;
    Millis _length{0};
};

/// Unpacks an MP3 piece by piece, always into interleaved 16-bit stereo at one rate.
class Decoder {
public:
    static constexpr int RATE = 44'100;
    static constexpr int CHANNELS = 2;

    explicit Decoder(QByteArray mp3);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Zero when it does not decode.
    Millis measure();
    void seek(Millis position);
    /// Returns the number of samples written; fewer than asked for at the end.
    size_t read(std::span<qint16> samples);

private:
    QByteArray _mp3;
    qsizetype _offset = 0;
    mpg123_handle_struct* _handle;
};
