/*
 * Checks which moments of a one-second video a LearningPath lets through for a given choice of
 * segments. The helper shown() acts as the player: it asks for a step every 100, follows seeks and
 * ends at a stop, so each test can compare plain lists of times.
 */
#include "utils/video/LearningPath.h"

#include "ui/Global.h"

#include <gmock/gmock.h>

namespace {

class LearningPathTest : public testing::Test {
protected:
    // The choice lives in static members of Global, so it is reset here to keep it from leaking
    // into another test.
    ~LearningPathTest() override
    {
        Global::_isLujingMode = false;
        Global::_lujingMode.clear();
    }

    /// The times, in steps of 100, that a video of one second shows before it stops or ends.
    static QList<int> shown(const QString& ljbuf, const QList<int>& chosen)
    {
        Global::_isLujingMode = true;
        Global::_lujingMode = chosen;
        LearningPath path(ljbuf);
        path.refresh();

        QList<int> times;
        // The limit of 50 ends a path that keeps seeking backwards. The tests on broken lists
        // expect fewer than 50 times, so reaching it counts as an endless loop.
        for (int time = path.rewind().value_or(0); time < 1000 && times.size() < 50; time += 100) {
            const LearningPath::Step step = path.step(time);
            if (step.stop)
                break;
            time = step.seek.value_or(time);
            times << time;
        }
        return times;
    }
};

} // namespace

TEST_F(LearningPathTest, PlaysTheChosenSegmentsOnly)
{
    const QString bounds = "0,200,400,600,800,1000";
    // Segments count from one, so 5 is 800 to 1000 and the step at 400 seeks to 800.
    EXPECT_EQ(shown(bounds, {1, 2, 5}), QList({0, 100, 200, 300, 800, 900}));
    EXPECT_EQ(shown(bounds, {2, 4}), QList({200, 300, 600, 700}));
    EXPECT_EQ(shown(bounds, {9}).size(), 10);
    EXPECT_EQ(shown("", {1}).size(), 10);
}

TEST_F(LearningPathTest, ReadsLooseListsAndEndsOnBrokenOnes)
{
    EXPECT_EQ(LearningPath("0,, ,250, 900,").segments(), QList<BetweenInfo>({{0, 250}, {250, 900}}));
    EXPECT_TRUE(LearningPath("400").segments().isEmpty());

    for (const char* ljbuf : {"900,100,800,0,300,200", "a,b,-5,300,x,2147483647,-2147483648", "500,0,500,0,500,0"}) {
        EXPECT_LT(shown(ljbuf, {1, 3, 5}).size(), 50) << ljbuf;
        EXPECT_LT(shown(ljbuf, {2, 4}).size(), 50) << ljbuf;
    }
}
