#pragma once

#include "app/match/RoundClock.h"
#include "entity/BiyibiResultInfo.h"
#include "ui/match/GameProgress.h"

class GameGridView;
class GameWriteView;

/// The child's own side of a match: round after round against the clock, with the score kept in a record.
/// Sends "complete" when the last round has ended.
class MatchRounds : public BaseUI {
public:
    void start() { startRound(); }
    /// The remote's keys, for the rounds that take them.
    virtual void keyHandle(const KeyEvent&) {}

protected:
    /// `mc` holds the art of the clock.
    MatchRounds(const Node& mc, QStringList hzs, BiyibiResultInfo& record, int rounds);

    virtual void startRound() = 0;
    /// Books the time. What is still on its way from the round is not heard any more, so that it ends only once.
    void endRound(bool isSolved);
    void nextRound();

    QStringList _hzs;
    BiyibiResultInfo& _record;
    RoundClock _clock;
    Ref<GameProgress> _gameProgress;
    int _curTestIndex = 0;
    /// Owns the listeners of the running round.
    Owner _round;

private:
    int _testTotals;
};

class CardRounds : public MatchRounds {
public:
    CardRounds(const Node& mc, const QStringList& hzs, BiyibiResultInfo& record);

    void keyHandle(const KeyEvent& e) override;

private:
    void startRound() override;
    void keepScore();
    void timeOut();

    Ref<GameGridView> _gameGridView;
};

class WritingRounds : public MatchRounds {
public:
    WritingRounds(const Node& mc, const QStringList& hzs, BiyibiResultInfo& record);

private:
    void startRound() override;
    void finishCharacter(bool isWritten);

    Ref<GameWriteView> _gameWriteView;
};
