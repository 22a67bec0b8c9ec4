/*
 * Relays the device's position: while updates run, each position from the locator is dispatched
 * again as an event that carries its geohash.
 */
#include "com/velmo/locationane/LocationExtension.h"

#include "platform/core/PerRun.h"
#include "platform/device/Geohash.h"
#include "platform/device/Locator.h"

LocationExtension& LocationExtension::getInstance()
{
    return perRun<LocationExtension>();
}

bool LocationExtension::InitLocationManager()
{
    // Subscribed before the start, so that a position reported while starting is not missed.
    _updates = listen(Locator::get(), Locator::Located, [this](const Locator::Position& position) {
        dispatch(LocationEvent::LOCATION_UPDATE, {.data = position.geohash});
    });
    return Locator::get().start();
}

void LocationExtension::ReleaseLocationManager()
{
    _updates.cancel();
    Locator::get().stop();
}

int LocationExtension::GetMapDistance(const QString& geohash1, const QString& geohash2)
{
    return geohash::distance(geohash1, geohash2);
}
