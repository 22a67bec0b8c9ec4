#pragma once

#include "app/study/StudyCard.h"

#include <QList>

/// The way of a review through the faces of its cards: today's cards, then all studied ones, round and round.
class ReviewWalk {
public:
    static constexpr int FACES = StudyCard::STEPS;

    enum class Step {
        Taken,
        TodayDone, ///< It has left today's cards for the first time.
    };

    ReviewWalk(const QList<int>& today, const QList<int>& studied);

    bool isEmpty() const { return _cardIds.isEmpty(); }
    int cardId() const { return _cardIds[_step / FACES]; }
    int face() const { return _step % FACES; }
    bool isAtFirstFace() const { return _step == 0; }
    bool isAtLastFace() const { return _step == _cardIds.size() * FACES - 1; }

    Step next();
    /// False at the first face.
    bool previous();

private:
    QList<int> _cardIds;
    qsizetype _todaysFaces;
    int _step = 0;
    bool _isTodayDone;
};
