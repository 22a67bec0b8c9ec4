#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

namespace server {

/// Cuts a client's bytes into messages. A frame is "VOHEAD", the body's length in four digits, and a JSON object.
class FrameReader {
public:
    /// The messages that `bytes` complete, up to the first bad frame.
    QList<QJsonObject> read(const QByteArray& bytes);
    /// After a bad frame nothing more can be understood.
    bool isBroken() const { return _isBroken; }

private:
    QByteArray _buffer;
    bool _isBroken = false;
};

} // namespace server
