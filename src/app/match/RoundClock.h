#pragma once

#include "platform/text/TextField.h"

/// The countdown of a round, shown as a ring and in whole seconds. It runs out a second after the limit,
/// when the 0 has been shown in full.
class RoundClock : public EventSource, private Owner {
public:
    struct Second : Event {
        int shown = 0;
    };
    static constexpr EventType<Second> Ticked{"ticked"};
    static constexpr EventType<> RanOut{"ranOut"};

    /// `mc` holds the clip `timer` and the field `time_num`.
    explicit RoundClock(const Node& mc);

    void start(std::chrono::seconds limit);
    void stop() { _timer.cancel(); }

    Millis limit() const { return _limit; }
    /// In steps of a tenth of a second; it may be up to 900 ms over the limit.
    Millis elapsed() const { return _limit - _left; }

private:
    void tick();
    void drawRing();

    Ref<Node> _progress;
    Ref<TextField> _timerTF;
    Task _timer;
    Millis _limit{};
    Millis _left{};
    int _prevS = -1;
};
