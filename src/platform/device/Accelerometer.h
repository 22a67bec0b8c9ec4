#pragma once

#include "platform/core/Events.h"
#include "platform/core/Service.h"

class QAccelerometer;

/// The device's motion sensor, if it has a real one.
class Accelerometer : public EventSource, public Service<Accelerometer> {
public:
    /// In units of g.
    struct Sample : Event {
        double x = 0;
        double y = 0;
    };
    static constexpr EventType<Sample> Sampled{"sampled"};

    enum class Source {
        Hardware,
        Absent,
        Fed, ///< Present, with samples that someone else dispatches.
    };

    explicit Accelerometer(Source source);
    ~Accelerometer();

    bool isSupported();
    /// Samples come only while it is on.
    void setOn(bool on);

private:
    Source _source;
    std::unique_ptr<QAccelerometer> _sensor;
};
