/*
 * Checks the arithmetic behind a paged card grid: a full page has 15 places in three rows of five,
 * pages count from 1 and places from 0. pagerAt() opens a deck, turns to a page and then selects a
 * place, and the tests move on from there and read the page, place, card or knob offset back.
 */
#include "app/study/DeckPager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

DeckPager pagerAt(int total, int page, int place)
{
    DeckPager pager;
    pager.open(total);
    pager.showPage(page);
    pager.select(place);
    return pager;
}

} // namespace

TEST(DeckPager, MovesTheSelectionAcrossPagesAndRoundTheEnds)
{
    using Spot = std::pair<int, int>; // Page and place.
    // Left and Right keep the row when they cross a page: place 5 of page 3 leads to place 9 of
    // page 2. Where the row is missing, the last card takes over: with 100 cards page 7 ends at
    // place 9, so Left from place 10 of page 1 lands there.
    const struct {
        int total;
        Spot from;
        std::function<void(DeckPager&)> move;
        Spot to;
    } cases[] = {
        {100, {1, 7}, &DeckPager::selectLeft, {1, 6}},    {100, {3, 5}, &DeckPager::selectLeft, {2, 9}},
        {100, {1, 10}, &DeckPager::selectLeft, {7, 9}},   {100, {1, 7}, &DeckPager::selectRight, {1, 8}},
        {100, {1, 14}, &DeckPager::selectRight, {2, 10}}, {100, {7, 4}, &DeckPager::selectRight, {1, 0}},
        {98, {7, 7}, &DeckPager::selectRight, {1, 0}},    {98, {7, 11}, &DeckPager::selectRight, {1, 0}},
        {100, {1, 12}, &DeckPager::selectDown, {1, 2}},   {100, {1, 7}, &DeckPager::selectUp, {1, 2}},
        {100, {1, 2}, &DeckPager::selectUp, {1, 2}},      {100, {2, 8}, &DeckPager::nextPage, {3, 8}},
        {15, {1, 8}, &DeckPager::nextPage, {1, 0}},       {15, {1, 8}, &DeckPager::previousPage, {1, 14}},
    };
    for (const auto& c : cases) {
        DeckPager pager = pagerAt(c.total, c.from.first, c.from.second);
        c.move(pager);
        EXPECT_EQ(Spot(pager.page(), pager.selection()), c.to) << "case " << &c - cases;
    }
}

TEST(DeckPager, StaysWithinTheDeck)
{
    // Page 9 is cut to 7, which starts at card 91, so place 9 is card 100 and place 10 is empty.
    DeckPager pager = pagerAt(100, 9, 0);
    EXPECT_EQ(pager.page(), 7);
    EXPECT_EQ(pager.cardAt(9), 100);
    EXPECT_EQ(pager.cardAt(10), std::nullopt);

    for (const auto& [cardId, page] : {std::pair{0, 1}, {30, 2}, {31, 3}, {500, 7}}) {
        pager.showPageOfCard(cardId);
        EXPECT_EQ(pager.page(), page) << cardId;
    }
}

TEST(DeckPager, SharesTheTrackAmongThePages)
{
    // Seven pages on 600 units: 85 each, and 5 left over.
    for (const auto& [pos, page] : {std::pair{1, 1}, {86, 2}, {594, 7}, {-3, 4}, {0, 4}, {85, 4}, {597, 4}}) {
        // 594 / 85 still falls in the seventh stretch, whereas 85 on a border and 597 in the
        // leftover leave page 4 as it was.
        DeckPager pager = pagerAt(100, 4, 0);
        pager.moveBar(pos, 600);
        EXPECT_EQ(pager.page(), page) << pos;
    }
    // (4 - 1) / (7 - 1) of 545 is 272.5, cut to 272; a single page leaves the knob at 0.
    EXPECT_EQ(pagerAt(100, 4, 0).knobOffset(545), 272);
    EXPECT_EQ(pagerAt(15, 1, 0).knobOffset(545), 0);
}
