#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <ostream>

/// Times every picture that the rigs of this process paint, by the screen on top, once switched on. A rig that
/// is metered paints after every frame that it lets pass, as the window would.
namespace frameMeter {

/// The size of every rig's stage while the meter is on.
inline constexpr QSize SIZE(1920, 1080);

/// In milliseconds.
struct Time {
    double wall = 0;
    double cpu = 0; ///< Of this thread.
};
Time time(const std::function<void()>& work);

void switchOn();
bool isOn();
void record(const QString& screen, Time time);
/// The 99th-percentile frame of each screen, beside the time that one copy of a whole frame of `size` takes.
void report(std::ostream& out);

} // namespace frameMeter
