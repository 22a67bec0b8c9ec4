#pragma once

#include "platform/display/Input.h"

/// A place on the finder's page: a key or a tile, or nothing yet.
struct FinderCursor {
    enum class Group { None, Shengmu, Yunmu, Shengdiao, Hanzi };

    /// Initials and finals stand in rows of this many.
    static constexpr int COLUMNS = 12;

    /// How many tiles there are, and which is the first in view.
    struct Tiles {
        int count = 0;
        int first = 0;
    };

    Group group = Group::None;
    int number = 0;

    /// Where an arrow key leads. From nowhere, any of them leads to the first initial.
    FinderCursor moved(Key arrow, Tiles tiles) const;

    bool operator==(const FinderCursor&) const = default;
};
