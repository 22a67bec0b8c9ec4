/*
 * Lets computer opponents play whole matches on the rig's clock and checks the results they
 * deliver, the split of a match into rounds and the choice of a level. play() runs one ghost and
 * rebuilds its result from the completion event on the fixture's socket. The level test works on
 * static functions, so its calls depend on their order.
 */
#include "app/match/GhostCardLogic.h"
#include "app/match/GhostWriteLogic.h"
#include "app/match/MatchPlan.h"
#include "net/SocketEvent.h"
#include "support/Rig.h"

namespace {

const QStringList HZS{"龙", "舟", "虎", "王", "山", "谷"};

class GhostTest : public testing::Test {
protected:
    /// The ghost's side is the opponent's.
    template <class Logic>
    BiyibiResultInfo play(const QStringList& hzs, int level)
    {
        BiyibiResultInfo result;
        int deliveries = 0;
        // Declared after result and deliveries, which the handler captures by reference, so it is
        // destroyed before them.
        Owner scene;
        scene.listen(socket, SocketEvent::PK_COMPLETE, [&](const SocketEvent& e) {
            result.setOpponentDatainfo(e._data["datainfo"].toObject());
            ++deliveries;
        });
        Logic ghost(socket, hzs, level);
        ghost.start();
        rig.clock().advance(200s);
        // EXPECT and not ASSERT, as a fatal assertion needs a function that returns void.
        EXPECT_EQ(deliveries, 1);
        return result;
    }

    Rig rig;
    EventSource socket;
};

} // namespace

TEST(MatchPlan, PairsEachCharacterWithItsPictureAndThenItsSound)
{
    QStringList rounds;
    for (int round = 0; round < 4; ++round) {
        rounds << QString();
        for (const BiyibiHzInfo& card : MatchPlan::getTestDatas(HZS, round))
            rounds.last() += card.hz + QString::number(card.typeGame);
    }
    // Rounds of 2, 3, 3 and 4 pairs make 24 cards; each character comes twice, first with type 1,
    // then with type 2.
    EXPECT_EQ(rounds.join(' '), "龙0龙1舟0舟1 虎0虎1王0王1山0山1 谷0谷1龙0龙2舟0舟2 虎0虎2王0王2山0山2谷0谷2");
}

TEST_F(GhostTest, CardGhostsKeepToTheLimitsAndGetBetterWithEachLevel)
{
    constexpr std::array PERIODS{1086, 986, 987, 789};
    std::array<int, 4> totals{};
    for (int level = 0; level < 4; ++level) {
        for (int match = 0; match < 100; ++match) {
            const int times = play<GhostCardLogic>(HZS, level)._opponentTimes;
            ASSERT_EQ(times % PERIODS[level], 0);
            // One period for each of the 24 cards is the least possible: 24 * 789 = 18,936 at
            // level 3.
            ASSERT_GE(times, 24 * PERIODS[level]);
            ASSERT_LT(times, 80'000 + 4 * PERIODS[level]);
            totals[level] += times;
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(totals, std::greater()));
    EXPECT_LT(totals[2], totals[1] * 0.9) << "at the same pace, memory makes the difference";
}

TEST_F(GhostTest, AWritingGhostGivesUpAtTheLimitAndSkipsWhatHasNoStrokes)
{
    const auto result = play<GhostWriteLogic>({"?", "一", "罐", "?"}, 0);
    ASSERT_EQ(result._opponentHzCountInfos.size(), 2);
    const HzCountInfo easy = result._opponentHzCountInfos[0];
    EXPECT_TRUE(easy.isCleared());
    // The 19 strokes at 1086 each make the 20'634 below.
    EXPECT_EQ(result._opponentHzCountInfos[1], (HzCountInfo{"罐", 19, 0}));
    EXPECT_EQ(result._opponentTimes, easy._count * 1086 + 20'634);
}

TEST_F(GhostTest, TheLevelGoesByIdExceptRightAfterAWinOfThatKind)
{
    for (const auto& [id, level] : {std::pair{-1, 1}, {1999, 1}, {2000, 2}, {2999, 2}, {3000, 3}, {9000, 3}})
        EXPECT_EQ(Ghost::takeLevel(0, id), level) << id;
    Ghost::noteWin(0);
    Ghost::noteWin(0);
    // Asking for another kind does not use up the win, and two wins noted in a row still give a
    // single match at level 0.
    EXPECT_EQ(Ghost::takeLevel(1, 3000), 3);
    EXPECT_EQ(Ghost::takeLevel(0, 3000), 0);
    EXPECT_EQ(Ghost::takeLevel(0, 3000), 3);
}
