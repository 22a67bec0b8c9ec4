/*
 * Finds a usable motion sensor and turns its readings into Sampled events. isSupported() does the
 * search and keeps the sensor that it connects, so on hardware setOn() has no effect until that
 * has succeeded.
 */
#include "platform/device/Accelerometer.h"

#include <QAccelerometer>

namespace {

constexpr double GRAVITY = 9.80665;
/// Slow enough for a shake to show as a jump from one sample to the next.
constexpr int SAMPLES_PER_SECOND = 10;

} // namespace

Accelerometer::Accelerometer(Source source) : _source(source) {}

Accelerometer::~Accelerometer() = default;

bool Accelerometer::isSupported()
{
    // A sensor already found, or a search that failed and set Absent, settles the answer without
    // another search.
    if (_source != Source::Hardware || _sensor)
        return _source != Source::Absent;

    for (const QByteArray& identifier : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        if (identifier.startsWith("dummy")) // It invents its readings.
            continue;
        auto sensor = std::make_unique<QAccelerometer>();
        sensor->setIdentifier(identifier);
        if (!sensor->connectToBackend())
            continue;
        _sensor = std::move(sensor);
        _sensor->setDataRate(SAMPLES_PER_SECOND);
        QObject::connect(_sensor.get(), &QSensor::readingChanged, [this] {
            // Qt reports metres per second squared, so a reading of 4.903325 becomes 0.5.
            dispatch(Sampled, {.x = _sensor->reading()->x() / GRAVITY, .y = _sensor->reading()->y() / GRAVITY});
        });
        return true;
    }
    _source = Source::Absent;
    return false;
}

void Accelerometer::setOn(bool on)
{
    if (_sensor)
        _sensor->setActive(on);
}
