#pragma once

#include "app/match/Ghost.h"

#include <QStringList>

/// Plays the writing match, one try at a stroke a move. It passes over a character that has no strokes.
class GhostWriteLogic : public Ghost {
public:
    /// `hzs` must not be empty.
    GhostWriteLogic(EventSource& socket, const QStringList& hzs, int level);

private:
    Millis prepare(int round) override;
    void move() override;
    bool finishRound() override;

    QStringList _hzs;
    /// One try in so many fails.
    int _errorProbability;
    QString _curHz;
    int _strokesLeft = 0;
};
