#pragma once

/// A segment of a character video, in milliseconds from its start.
struct BetweenInfo {
    int _startTime = 0;
    int _endTime = 0;
    /// It belongs to the learning path being played.
    bool visible = true;

    int betweentime() const { return _endTime - _startTime; }
    bool operator==(const BetweenInfo&) const = default;
};
