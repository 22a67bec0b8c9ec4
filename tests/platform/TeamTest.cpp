/*
 * Runs numbered members on a team of helper threads plus the calling thread, and checks that each
 * is called once, on a thread of its own, and overlapping with the others.
 */
#include "platform/core/Team.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>

TEST(Team, CallsEachMemberOnceAndReturnsWhenAllAreDone)
{
    Team team(3);
    ASSERT_EQ(team.size(), 4);
    struct Case {
        int members;
        std::set<int> called;
    };
    // The member count is clamped to 1 up to the team's size: 9 gives members 0 to 3, and 0 still
    // calls member 0.
    const Case cases[] = {{4, {0, 1, 2, 3}}, {2, {0, 1}}, {1, {0}}, {9, {0, 1, 2, 3}}, {0, {0}}};
    for (const Case& test : cases) {
        std::mutex mutex;
        std::multiset<int> called;
        std::set<std::thread::id> threads;
        team.run(test.members, [&](int member) {
            // Member 0 finishes first while the others sleep, so a run that returned too early
            // would leave members out of the set.
            std::this_thread::sleep_for(std::chrono::milliseconds(member == 0 ? 0 : 5));
            const std::scoped_lock lock(mutex);
            called.insert(member);
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_EQ(std::set(called.begin(), called.end()), test.called) << test.members << " members";
        EXPECT_EQ(called.size(), test.called.size()) << test.members << " members: each once";
        EXPECT_EQ(threads.size(), test.called.size()) << test.members << " members: each on a thread of its own";
    }
}

TEST(Team, HelpersWorkWhileTheCallerDoes)
{
    Team team(1);
    for (int run = 0; run < 2000; ++run) {
        std::atomic<bool> isHelping = false;
        bool sawHelper = false;
        team.run(2, [&](int member) {
            if (member == 1) {
                isHelping = true;
                return;
            }
            // Member 0 spins until member 1 has been seen; a helper that started only afterwards
            // would make it give up after 5 s and fail the run.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!isHelping && std::chrono::steady_clock::now() < giveUp) {
            }
            sawHelper = isHelping;
        });
        ASSERT_TRUE(sawHelper) << "run " << run << ": the helper only started once the caller had finished";
    }
}
