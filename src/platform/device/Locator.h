#pragma once

#include "platform/core/Events.h"
#include "platform/core/Service.h"

#include <QString>

#include <memory>

class QGeoPositionInfoSource;

/// Where the device is, if it can tell.
class Locator : public EventSource, public Service<Locator> {
public:
    struct Position : Event {
        QString geohash;
    };
    static constexpr EventType<Position> Located{"located"};

    enum class Source {
        System,
        Absent,
        Fed, ///< Present, with positions that someone else dispatches.
    };

    explicit Locator(Source source);
    ~Locator();

    /// False when there is nothing to ask. True promises no position: permission may yet be refused.
    bool start();
    void stop();

private:
    Source _source;
    std::unique_ptr<QGeoPositionInfoSource> _updates;
};
