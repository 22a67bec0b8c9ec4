#pragma once

#include <QJsonValue>
#include <QString>

#include <climits>
#include <cmath>

/// Lenient readers for what peers send: a number may come as text, and anything may be missing or mistyped.
namespace json {

inline int toInt(const QJsonValue& value, int fallback = 0)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    bool ok = value.isDouble();
    const double number = value.isString() ? value.toString().toDouble(&ok) : value.toDouble();
    return ok && std::abs(number) <= INT_MAX ? static_cast<int>(number) : fallback;
}

/// Empty for anything but a text or a number.
inline QString toText(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 16) : value.toString();
}

} // namespace json
