/*
 * Gathers frame times by screen and judges them against the time this machine needs to copy one
 * whole frame, so the limit follows the machine's speed. switchOn() times the copy before the
 * frames, record() files each frame under its screen, and report() times the copy again and prints
 * a table. All of it is kept in globals without a lock.
 */
#include "support/FrameMeter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <vector>

namespace {

bool isSwitchedOn = false;
frameMeter::Time copyAtStart;
std::map<QString, std::vector<frameMeter::Time>> framesByScreen;

// Takes a copy to sort, which must not be empty. For 200 values a share of 0.5 gives index 100;
// for 50 values 0.99 gives 49, the last. The min keeps a share of 1 within range.
double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// Wall and CPU times are ranked apart, so the two results may come from different frames.
frameMeter::Time percentile(const std::vector<frameMeter::Time>& times, double share)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const frameMeter::Time& time : times) {
        wall.push_back(time.wall);
        cpu.push_back(time.cpu);
    }
    return {percentile(wall, share), percentile(cpu, share)};
}

// Counts the calling thread alone: neither sleep nor work handed to other threads adds to it.
double threadMillis()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The median of many copies of one whole frame onto another.
frameMeter::Time frameCopy()
{
    QImage from(frameMeter::SIZE, QImage::Format_RGB32);
    from.fill(Qt::darkCyan);
    QImage to(frameMeter::SIZE, QImage::Format_RGB32);
    std::vector<frameMeter::Time> times;
    for (int copy = 0; copy < 200; ++copy) {
        // The painter lives inside the timed work, so its set-up and end are counted too.
        times.push_back(frameMeter::time([&] {
            QPainter painter(&to);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, from);
        }));
    }
    return percentile(times, 0.5);
}

} // namespace

frameMeter::Time frameMeter::time(const std::function<void()>& work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadMillis();
    work();
    // Braces evaluate from left to right, so the wall clock is read before the CPU clock.
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            threadMillis() - cpuStart};
}

void frameMeter::switchOn()
{
    isSwitchedOn = true;
    copyAtStart = frameCopy();
}

bool frameMeter::isOn()
{
    return isSwitchedOn;
}

void frameMeter::record(const QString& screen, Time time)
{
    framesByScreen[screen].push_back(time);
}

// Needs switchOn() first, as that sets copyAtStart.
void frameMeter::report(std::ostream& out)
{
    // The copy is timed before and after the frames, and the quicker one counts: after a long run the same copy
    // has been seen to take several times as long, which would loosen the limit.
    const Time copyAtEnd = frameCopy();
    const Time copy{std::min(copyAtStart.wall, copyAtEnd.wall), std::min(copyAtStart.cpu, copyAtEnd.cpu)};
    const auto line = [&](const char* format, auto... values) {
        out << QString::asprintf(format, values...).toStdString();
    };
    line("The 99th-percentile frame of each screen at %dx%d, in ms of the wall clock and of the CPU, beside one copy "
         "of a whole frame, %.2f ms (%.2f ms of CPU; %.2f ms before the frames, %.2f ms after). The limit is 8 "
         "copies.\n",
         SIZE.width(), SIZE.height(), copy.wall, copy.cpu, copyAtStart.cpu, copyAtEnd.cpu);
    line("%-24s %7s %8s %8s %8s %8s %10s\n", "screen", "frames", "wall", "copies", "CPU", "copies", "median CPU");
    int over = 0;
    int overInCpu = 0;
    for (const auto& [screen, frames] : framesByScreen) {
        const Time slow = percentile(frames, 0.99);
        // With a copy of 0.5 ms the limit is 4 ms, so a slow frame of 4.2 ms, or 8.4 copies, is
        // over. Only the wall clock marks a row; CPU overruns are just counted for the last line.
        const bool isOver = slow.wall > 8 * copy.wall;
        over += isOver ? 1 : 0;
        overInCpu += slow.cpu > 8 * copy.cpu ? 1 : 0;
        line("%-24s %7zu %8.2f %8.1f %8.2f %8.1f %10.2f %s\n", qUtf8Printable(screen), frames.size(), slow.wall,
             slow.wall / copy.wall, slow.cpu, slow.cpu / copy.cpu, percentile(frames, 0.5).cpu, isOver ? "over" : "");
    }
    line("%d of %zu screens over the limit on the wall clock, %d in the CPU time of the painting thread.\n", over,
         framesByScreen.size(), overInCpu);
}
