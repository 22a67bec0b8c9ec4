/*
 * Works out where an arrow key takes the cursor among the initials, finals, tones and found tiles.
 * Up and down cross from one group to the next and wrap around the page, while left and right stay
 * within a group and stop at its ends. Nothing is stored here: the caller passes the state of the
 * tile row and keeps the cursor it gets back.
 */
#include "app/finder/FinderCursor.h"

#include "app/finder/SyllableChoice.h"

namespace {

using enum FinderCursor::Group;

constexpr int COLUMNS = FinderCursor::COLUMNS;
constexpr FinderCursor FIRST_INITIAL{Shengmu, 0};
constexpr FinderCursor FIRST_TONE{Shengdiao, 0};

int lastOf(FinderCursor::Group group, FinderCursor::Tiles tiles = {})
{
    const qsizetype count = group == Shengmu     ? SyllableChoice::INITIALS.size()
                            : group == Yunmu     ? SyllableChoice::FINALS.size()
                            : group == Shengdiao ? SyllableChoice::TONES
                                                 : tiles.count;
    return static_cast<int>(count) - 1;
}

FinderCursor nearest(FinderCursor::Group group, int number, FinderCursor::Tiles tiles = {})
{
    // The outer max matters for an empty tile row, where lastOf gives -1: the result is then 0,
    // not a negative number.
    return {group, std::max(0, std::min(number, lastOf(group, tiles)))};
}

FinderCursor firstTileOr(FinderCursor otherwise, FinderCursor::Tiles tiles)
{
    return tiles.count > 0 ? FinderCursor{Hanzi, tiles.first} : otherwise;
}

FinderCursor above(FinderCursor from, FinderCursor::Tiles tiles)
{
    if (from.group == Hanzi)
        return FIRST_TONE;
    if (from.group == Shengdiao)
        return {Yunmu, lastOf(Yunmu)};
    // Going up from the top row of finals lands in the bottom row of initials. Final 11 aims at
    // initial 23, but the 23 initials end at number 22, so it goes there. The top row of initials
    // wraps around to the tiles.
    if (from.number >= COLUMNS)
        return {from.group, from.number - COLUMNS};
    return from.group == Yunmu ? nearest(Shengmu, from.number + COLUMNS) : firstTileOr(FIRST_TONE, tiles);
}

FinderCursor below(FinderCursor from, FinderCursor::Tiles tiles)
{
    if (from.group == Hanzi)
        return FIRST_INITIAL;
    if (from.group == Shengdiao)
        return firstTileOr(FIRST_INITIAL, tiles);
    // Rows are compared, not numbers, so a key above a gap in a shorter last row still moves down:
    // initial 11 goes to 22. From the last row, initial 15 leads to final 3.
    if (from.number / COLUMNS < lastOf(from.group) / COLUMNS)
        return nearest(from.group, from.number + COLUMNS);
    return from.group == Shengmu ? FinderCursor{Yunmu, from.number - COLUMNS} : FIRST_TONE;
}

} // namespace

FinderCursor FinderCursor::moved(Key arrow, Tiles tiles) const
{
    if (group == None)
        return FIRST_INITIAL;
    if (arrow == Key::Up)
        return above(*this, tiles);
    if (arrow == Key::Down)
        return below(*this, tiles);
    // Whatever is not up, down or left counts as right, so the caller must pass arrows only.
    return nearest(group, number + (arrow == Key::Left ? -1 : 1), tiles);
}
