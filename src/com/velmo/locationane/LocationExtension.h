#pragma once

#include "platform/core/Owner.h"

#include <QString>

struct LocationEvent : Event {
    /// Its data is the device's geohash.
    static constexpr EventType<LocationEvent> LOCATION_UPDATE{"location_update"};

    QString data;
};

/// The wrapper of the location extension "com.velmo.locationane".
class LocationExtension : public EventSource, private Owner {
public:
    static LocationExtension& getInstance();

    /// True when updates have started; there may be any number of them.
    bool InitLocationManager();
    void ReleaseLocationManager();
    /// In metres; 0 when either text is no geohash.
    static int GetMapDistance(const QString& geohash1, const QString& geohash2);

private:
    Task _updates;
};
