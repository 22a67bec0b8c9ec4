#pragma once

#include "entity/BiyibiResultInfo.h"
#include "inter/IGhost.h"
#include "platform/core/Owner.h"

/// What both ghosts share: one move on each tick of a timer, round after round, counted in simulated time.
/// At the end the ghost dispatches "pk complete" on the connection, just as a real opponent's would arrive.
class Ghost : public IGhost {
public:
    /// From 0, the easiest, to 3; it goes by the robot's id. The ghost that follows a win of its kind is the easiest.
    static int takeLevel(int type, int robotId);
    /// A robot has beaten the child in a match of that kind.
    static void noteWin(int type);

    void start() override;
    void stop() override;

protected:
    struct Pace {
        Millis move;
        /// Between two rounds. They delay the result but do not count.
        int idleTicks;
    };

    Ghost(EventSource& socket, int rounds, Pace pace) : _socket(socket), _rounds(rounds), _pace(pace) {}

    /// Returns the round's time limit.
    virtual Millis prepare(int round) = 0;
    virtual void move() = 0;
    /// True, with the round booked, when no move is left to make.
    virtual bool finishRound() = 0;

    /// The ghost is the user of this record.
    BiyibiResultInfo _record;

private:
    void tick();
    void nextRound();

    EventSource& _socket;
    int _rounds;
    Pace _pace;
    int _round = 0;
    Millis _timeLeft{};
    int _idleTicks = 0;
    Owner _timer;
};
