/*
 * Checks how a match result is decided, written as text, sent to the opponent and laid out in
 * rows. The results are filled either directly, with both players' times and character counts, or
 * through the counting methods that a running match would use.
 */
#include "entity/BiyibiResultInfo.h"

#include "support/Printers.h"

#include <QJsonArray>

#include <gmock/gmock.h>

using Outcome = BiyibiResultInfo::Outcome;

TEST(BiyibiResultInfo, TimeDecidesAndEqualTimesNeverLose)
{
    const auto outcome = [](int times, int cleared, int otherTimes, int otherCleared) {
        return BiyibiResultInfo{times, {{"龙", 1, cleared}}, otherTimes, {{"龙", 1, otherCleared}}}.isWin();
    };
    EXPECT_EQ(outcome(999, 0, 1000, 2), Outcome::Win);
    EXPECT_EQ(outcome(1001, 2, 1000, 0), Outcome::Loss);
    EXPECT_EQ(outcome(1000, 2, 1000, 1), Outcome::Win);
    EXPECT_EQ(outcome(1000, 2, 1000, 2), Outcome::Draw);
    // Fewer cleared characters at an equal time give a draw and not a loss, so one player can see
    // a win where the other sees a draw.
    EXPECT_EQ(outcome(1000, 0, 1000, 2), Outcome::Draw);
}

TEST(BiyibiResultInfo, WritesTimesInCutHundredths)
{
    // Milliseconds are cut and not rounded: 999 gives 99 hundredths, not a full second. Seconds
    // are not split into minutes, so 125'400 reads 125:40.
    for (const auto& [times, text] :
         {std::pair{12'345, "12:34"}, {5'000, "05:00"}, {999, "00:99"}, {125'400, "125:40"}})
        EXPECT_EQ(BiyibiResultInfo{times}.userTimes(), text);
}

TEST(BiyibiResultInfo, CountersTravelInTheOrderOfFirstCounting)
{
    BiyibiResultInfo sender;
    sender.addCleanHzCount("山");
    for (const char* hz : {"虎", "龙", "虎"})
        sender.addUserHzCount(hz);
    sender.addCleanHzCount("龙");
    sender.addUncounted({"龙", "山"});
    sender.addUserTime(1200);

    BiyibiResultInfo receiver;
    receiver.setOpponentDatainfo(sender.userDatainfo());
    EXPECT_EQ(receiver._opponentTimes, 1200);
    // 山 was cleared before it was ever counted, which leaves no trace; it comes last, with zeros,
    // through addUncounted. 龙 was already listed and is not added twice.
    EXPECT_EQ(receiver._opponentHzCountInfos, QList<HzCountInfo>({{"虎", 2, 0}, {"龙", 1, 1}, {"山", 0, 0}}));

    // Malformed data must not break the receiver: an empty time reads as 0, and each unusable
    // entry becomes a default one.
    receiver.setOpponentDatainfo({{"times", ""}, {"result", QJsonArray{7, QJsonObject{{"_hz", 1}, {"_count", -3}}}}});
    EXPECT_EQ(receiver._opponentTimes, 0);
    EXPECT_EQ(receiver._opponentHzCountInfos, QList<HzCountInfo>(2));
}

TEST(BiyibiResultInfo, RowsPairByCharacterAndThenInOrder)
{
    const BiyibiResultInfo result{1, {{"龙"}, {"虎"}, {"山"}}, 1, {{"水", 5}, {"虎", 3}, {"虎", 4}}};
    QList<int> counts;
    for (const auto& row : result.rows())
        counts << row.opponent._count;
    // 虎 meets the first 虎, with 3. 龙 has no equal and takes the unmatched 水, with 5. 山 gets an
    // empty partner, and the second 虎, with 4, does not appear.
    EXPECT_EQ(counts, QList<int>({5, 3, 0}));
}
