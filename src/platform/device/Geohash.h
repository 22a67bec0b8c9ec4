#pragma once

#include <QString>

/// A place as a short text: the longer the text, the smaller the cell of the globe that it names.
namespace geohash {

/// Eight characters name a cell of about 20 by 40 metres.
QString encode(double latitude, double longitude, int length = 8);

/// Whole metres between the middles of two cells; 0 when either text is no geohash.
int distance(const QString& from, const QString& to);

} // namespace geohash
