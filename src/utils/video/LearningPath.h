#pragma once

#include "entity/BetweenInfo.h"

#include <QList>
#include <QString>

#include <optional>

/// Steers a character video through those of its segments that are on the learning path. It only ever moves
/// forwards through the list, so no order of the times can make it loop.
class LearningPath {
public:
    /// What the video has to do now; by default it plays on.
    struct Step {
        bool stop = false;
        std::optional<int> seek;
        bool operator==(const Step&) const = default;
    };

    /// `ljbuf` lists the segments' bounds in milliseconds, like "0,2400,5100". What is no number counts as 0.
    explicit LearningPath(const QString& ljbuf = {});

    const QList<BetweenInfo>& segments() const { return _lujingArray; }

    /// Makes visible the segments of the path that is in force in Global.
    void refresh();
    /// Begins with the first visible segment and tells its start. Without one, the whole video plays.
    std::optional<int> rewind();
    /// Goes on from the segment at `time`; from the first when there is none.
    void moveTo(int time);
    /// To be asked on every frame.
    Step step(int time);

private:
    qsizetype firstVisibleFrom(qsizetype index) const;

    QList<BetweenInfo> _lujingArray;
    qsizetype _curLujingIndex = 0; ///< -1 when no segment is visible.
};
