#pragma once

#include <QString>

/// The desktop's native side of the device-information extension. A call that it cannot serve,
/// such as reading an Android package's version, gets an empty answer.
QString callNativeDeviceInfo(const QString& call, const QString& argument);
