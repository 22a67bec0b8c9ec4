#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

/// Cuts a stream of bytes into the JSON objects that follow one another in it, however the bytes arrive.
/// Noise between them is dropped, and so is an object that does not parse or outgrows the buffer.
class JsonStream {
public:
    static constexpr qsizetype MAX_OBJECT_SIZE = 256 * 1024;

    /// The objects that `bytes` complete.
    QList<QJsonObject> read(const QByteArray& bytes);

private:
    bool canFollow(char byte) const;
    void take(char byte);

    /// The object begun so far; empty between objects.
    QByteArray _text;
    int _depth = 0;
    bool _isInString = false;
    bool _isEscaped = false;
    /// The last byte outside strings that was not blank.
    char _last = 0;
};
