/*
 * Lets time pass on a rig with wait() and checks which callbacks of timers, listeners, tweens and
 * requests run, and in what order. Callbacks belong to an owner, a node or the rig's, and must
 * stay silent once it has ended. They write to locals of the test, which the expectations read
 * after the wait.
 */
#include "platform/core/Files.h"
#include "platform/display/Tween.h"
#include "support/Rig.h"

using testing::ElementsAre;

TEST(Lifetime, NothingFiresAfterItsOwnerHasEnded)
{
    Rig rig;
    constexpr EventType<> PING{"ping"};
    const auto parent = rig.stage().add<Node>();
    const auto child = parent->add<Node>();
    int calls = 0;
    const auto count = [&] { ++calls; };
    const auto startAll = [&] {
        child->after(10ms, count);
        child->every(10ms, count);
        child->everyFrame(count);
        child->listen(rig.stage(), PING, count);
        tween(rig.stage(), 10ms, {}, child->owned(count));
        files::readLater("no such file", child->owned(count));
        Http::get().fetch("not an address", child->owned(count));
    };

    startAll();
    EXPECT_EQ(calls, 0) << "nothing reports within the call that starts it";
    parent->retire();
    // The second round starts on a child whose parent is already retired, so neither earlier work
    // nor late starts may report.
    startAll();
    rig.stage().dispatch(PING);
    rig.wait(1s);
    EXPECT_EQ(calls, 0);
}

TEST(Lifetime, ANodeThatDropsItselfOutlivesItsHandler)
{
    Rig rig;
    struct Probe : Node {
        explicit Probe(bool& gone) : isGone(gone) {}
        ~Probe() override { isGone = true; }
        bool& isGone;
    };
    bool isGone = false;
    // The returned Ref is dropped at once, so the probe is not held by this test and could vanish
    // in the middle of its own handler.
    Node& probe = *rig.stage().add<Probe>(isGone);
    probe.after(10ms, [&] {
        probe.removeFromParent();
        EXPECT_FALSE(isGone);
    });
    probe.after(10ms, [] { ADD_FAILURE() << "a timer of a dropped node fired"; });
    rig.wait(20ms);
    EXPECT_TRUE(isGone);
}

TEST(Lifetime, AssigningToATaskCancelsTheOneItHeld)
{
    Rig rig;
    std::vector<int> fired;
    Task task = rig.owner().after(10ms, [&] { fired.push_back(1); });
    task = rig.owner().after(20ms, [&] {
        fired.push_back(2);
        task = rig.owner().after(5ms, [&] { fired.push_back(3); });
    });
    rig.owner().every(12ms, [&] { fired.push_back(0); });
    rig.wait(30ms);
    // Calls come at 12, 20, 24 and 25 ms; the timer due at 10 ms was replaced before it could run,
    // and the next repeat at 36 ms lies beyond the wait.
    EXPECT_THAT(fired, ElementsAre(0, 2, 0, 3));
    EXPECT_FALSE(task.isActive());
}

TEST(Tween, EasesOutAndGivesWayToALaterOneOnTheSameProperty)
{
    Rig rig;
    const auto node = rig.stage().add<Node>();
    QStringList done;
    const auto note = [&](const char* name) { return rig.owner().owned([&done, name] { done << name; }); };
    tween(*node, 1s, {.x = 100}, note("first"));
    tween(*node, 1s, {.alpha = 0}, note("fade"));
    tween(*node, 200ms, {.x = -10, .delay = 600ms}, note("second"));

    rig.wait(500ms);
    EXPECT_NEAR(node->x(), 75, 1);
    rig.wait(1s);
    EXPECT_EQ(node->x(), -10);
    EXPECT_EQ(node->alpha(), 0);
    // The second tween takes x over at 600 ms and ends at 800 ms, before the fade ends at 1 s; the
    // first never completes, so its note is missing.
    EXPECT_THAT(done, ElementsAre("second", "fade"));
}
