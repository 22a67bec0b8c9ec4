/*
 * Turns the system's position updates into Located events that carry a geohash. start() creates
 * and connects the source; stop() destroys it, which ends the updates and the connection together.
 */
#include "platform/device/Locator.h"

#include "platform/device/Geohash.h"

#include <QGeoPositionInfoSource>

Locator::Locator(Source source) : _source(source) {}

Locator::~Locator() = default;

bool Locator::start()
{
    if (_source != Source::System)
        return _source == Source::Fed;

    _updates.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!_updates)
        return false;
    const auto report = [this](const QGeoPositionInfo& info) {
        if (const QGeoCoordinate place = info.coordinate(); place.isValid())
            dispatch(Located, {.geohash = geohash::encode(place.latitude(), place.longitude())});
    };
    // The source is also the receiver, so reports still queued when stop() destroys it are dropped
    // with it.
    QObject::connect(_updates.get(), &QGeoPositionInfoSource::positionUpdated, _updates.get(), report,
                     Qt::QueuedConnection);
    _updates->startUpdates();
    return _updates->error() == QGeoPositionInfoSource::NoError;
}

void Locator::stop()
{
    _updates.reset();
}
