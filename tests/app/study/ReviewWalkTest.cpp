/*
 * Steps through a review walk face by face and checks the order of the cards, the single pause
 * after today's cards and the way back.
 */
#include "app/study/ReviewWalk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int PAUSE = 0;

/// The cards that the walk comes to, with a PAUSE where it reports today's cards done.
std::vector<int> cardsMet(ReviewWalk walk, int count)
{
    std::vector<int> met{walk.cardId()};
    // The starting face counts as met, so one step fewer is taken.
    for (int step = 1; step < count * ReviewWalk::FACES; ++step) {
        if (walk.next() == ReviewWalk::Step::TodayDone)
            met.push_back(PAUSE);
        if (walk.face() == 0)
            met.push_back(walk.cardId());
    }
    return met;
}

} // namespace

TEST(ReviewWalk, PausesOnceAfterTodaysCardsAndGoesRound)
{
    // Today's 7 and 5 come first, then the whole deck 5, 2, 7, then both lists again without a
    // second pause.
    EXPECT_THAT(cardsMet({{7, 5}, {5, 2, 7}}, 8), ElementsAre(7, 5, PAUSE, 5, 2, 7, 7, 5, 5));
    EXPECT_THAT(cardsMet({{}, {3, 1}}, 5), ElementsAre(3, 1, 3, 1, 3));
}

TEST(ReviewWalk, GoesBackToTheLastFaceOfTheCardBeforeButNotPastTheStart)
{
    ReviewWalk walk({}, {3, 1});
    EXPECT_FALSE(walk.previous());
    // One card's worth of steps reaches card 1, so stepping back must land on face 3 of card 3,
    // not on its face 0.
    for (int face = 0; face < ReviewWalk::FACES; ++face)
        walk.next();
    EXPECT_TRUE(walk.previous());
    EXPECT_EQ(std::pair(walk.cardId(), walk.face()), std::pair(3, 3));
}
