/*
 * Overloads that GoogleTest finds by the type of the argument, so that a failed expectation prints
 * Qt's values in readable form.
 */
#pragma once

#include <QDebug>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <ostream>

// How GoogleTest shows Qt's values.

inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}

// Cut to 200 bytes, so that a long body does not flood the failure message.
inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << QDebug::toString(value.left(200)).toStdString();
}

inline void PrintTo(const QPointF& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QRectF& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}
