#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Service.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <compare>
#include <map>

class QTimer;

/// The one source of time and dates, and the queue behind all timers.
class Clock : public Service<Clock> {
public:
    using Time = std::chrono::microseconds;

    static constexpr int FRAME_RATE = 30;
    static constexpr Time TICK{16'666};
    static constexpr Time FRAME = 2 * TICK;

    /// The shared pulses. Callbacks that fall on the same instant run in this order.
    enum class Beat {
        Timeline, ///< Every frame: moves the clips on.
        Frame,    ///< Every frame: sees the result.
        Tick,     ///< Twice a frame, for smooth motion.
    };

    /// A clock that follows the system's.
    Clock();
    /// A clock that stands at `start` and moves only through advance().
    explicit Clock(const QDateTime& start);
    ~Clock();

    /// Time since the clock was made; never runs backwards.
    Time elapsed() const;
    /// The local date and time.
    QDateTime now() const;
    QDate today() const { return now().date(); }

    Task once(Millis delay, const Callback<>& callback);
    Task repeat(Millis period, const Callback<>& callback);
    Task repeat(Beat beat, const Callback<>& callback);

    /// Standing clock only: lets `time` pass and runs all that falls due, in order.
    void advance(Time time);
    /// Standing clock only: changes the date and time without running a timer, as a user can.
    void setNow(const QDateTime& now);

private:
    struct Slot {
        Time due;
        Beat order;
        quint64 serial;
        // The checker takes the zero of a defaulted comparison for a null pointer.
        auto operator<=>(const Slot&) const = default; // NOLINT(modernize-use-nullptr)
    };
    struct Timer {
        Time period; ///< Zero for a single shot.
        Callback<> callback;
    };

    Task add(Time due, Beat order, Timer timer);
    void runUntil(Time limit);
    void setAlarm();

    std::map<Slot, Timer> _queue;
    quint64 _serial = 0;

    std::unique_ptr<QTimer> _alarm; ///< Null in a standing clock.
    QElapsedTimer _stopwatch;
    Time _standingTime{0};
    QDateTime _standingStart;
};
