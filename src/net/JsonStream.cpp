#include "net/JsonStream.h"

#include "platform/core/Trace.h"

#include <QJsonDocument>

namespace {

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

} // namespace

// No byte of a longer UTF-8 character is ASCII, so the structure can be followed without decoding.
QList<QJsonObject> JsonStream::read(const QByteArray& bytes)
{
    QList<QJsonObject> objects;
    for (const char byte : bytes) {
        if (!_text.isEmpty() && !canFollow(byte)) {
            trace("match", "dropped a broken message");
            *this = {};
        }
        if (_text.isEmpty() && byte != '{')
            continue;
        take(byte);
        if (_depth > 0)
            continue;
        if (const auto document = QJsonDocument::fromJson(std::exchange(_text, {})); document.isObject())
            objects << document.object();
        else
            trace("match", "dropped a message that is no JSON");
    }
    return objects;
}

/// Just enough grammar to keep a stray brace or quote from swallowing the messages after it.
bool JsonStream::canFollow(char byte) const
{
    if (_text.size() >= MAX_OBJECT_SIZE)
        return false;
    if (_isInString)
        return static_cast<uchar>(byte) >= ' ';
    if (_last == '{')
        return byte == '"' || byte == '}' || isBlank(byte);
    return byte != '{' || _last == ':' || _last == '[' || _last == ',';
}

void JsonStream::take(char byte)
{
    _text += byte;
    if (_isInString) {
        _isInString = _isEscaped || byte != '"';
        _isEscaped = !_isEscaped && byte == '\\';
    } else if (!isBlank(byte)) {
        _last = byte;
        _isInString = byte == '"';
        if (byte == '{' || byte == '}')
            _depth += byte == '{' ? 1 : -1;
    }
}
