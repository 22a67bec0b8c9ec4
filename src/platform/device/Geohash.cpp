/*
 * Converts between coordinates and geohash text by repeatedly halving a cell of the globe.
 * encode() records as a bit which half holds the point; decode() replays the bits on a fresh cell
 * and takes its middle. Both go from the highest of five bits a character and begin with
 * longitude, and they agree only while they share this order.
 */
#include "platform/device/Geohash.h"

#include <QGeoCoordinate>

namespace {

constexpr QStringView DIGITS = u"0123456789bcdefghjkmnpqrstuvwxyz";
constexpr int FIRST_BIT = 0b10000;

/// Each bit of a geohash halves the cell: its longitude and its latitude in turn.
class Cell {
public:
    bool isInUpperHalf(double latitude, double longitude) const
    {
        return _cutsLongitude ? longitude >= _longitude.middle() : latitude >= _latitude.middle();
    }

    // Keeping the upper half raises the low edge, so a first cut with true leaves the longitudes 0
    // to 180.
    void halve(bool keepUpper)
    {
        Range& range = _cutsLongitude ? _longitude : _latitude;
        (keepUpper ? range.low : range.high) = range.middle();
        _cutsLongitude = !_cutsLongitude;
    }

    QGeoCoordinate middle() const { return {_latitude.middle(), _longitude.middle()}; }

private:
    struct Range {
        double low;
        double high;

        double middle() const { return (low + high) / 2; }
    };

    Range _latitude{-90, 90};
    Range _longitude{-180, 180};
    bool _cutsLongitude = true;
};

QGeoCoordinate decode(const QString& hash)
{
    Cell cell;
    for (const QChar digit : hash) {
        const qsizetype bits = DIGITS.indexOf(digit);
        if (bits < 0)
            return {};
        for (int bit = FIRST_BIT; bit > 0; bit /= 2)
            cell.halve((bits & bit) != 0);
    }
    return hash.isEmpty() ? QGeoCoordinate() : cell.middle();
}

} // namespace

QString geohash::encode(double latitude, double longitude, int length)
{
    QString hash;
    for (Cell cell; hash.size() < length;) {
        // At latitude 10 and longitude 20 the first five cuts give 1, 1, 0, 0, 0, which is 24 and
        // the digit "s".
        int bits = 0;
        for (int bit = FIRST_BIT; bit > 0; bit /= 2) {
            const bool isUpper = cell.isInUpperHalf(latitude, longitude);
            cell.halve(isUpper);
            bits += isUpper ? bit : 0;
        }
        hash += DIGITS[bits];
    }
    return hash;
}

int geohash::distance(const QString& from, const QString& to)
{
    return qRound(decode(from).distanceTo(decode(to)));
}
