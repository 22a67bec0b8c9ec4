/*
 * Checks that a motion sensor offering only dummy readings is reported as unsupported, on repeated
 * asking too.
 */
#include "platform/device/Accelerometer.h"

#include <QAccelerometer>

#include <gmock/gmock.h>

TEST(Accelerometer, TheSensorThatInventsItsReadingsCountsAsNone)
{
    const QList<QByteArray> sensors = QSensor::sensorsForType(QAccelerometer::sensorType);
    // An empty list passes as well, so the test also runs where no sensor exists.
    if (!std::ranges::all_of(sensors, [](const QByteArray& id) { return id.startsWith("dummy"); }))
        GTEST_SKIP() << "this machine has a motion sensor";

    Accelerometer hardware(Accelerometer::Source::Hardware);
    EXPECT_FALSE(hardware.isSupported());
    EXPECT_FALSE(hardware.isSupported()) << "asked again";
}
