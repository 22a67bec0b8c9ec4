/*
 * Plays a compiled movie on the test rig and checks that its sound keeps to the playhead. The
 * fixture works out from the compiled cue on which frame the sound should end, and the tests
 * compare that with the frame on which nothing plays any more. Stopping, jumping past the sound or
 * leaving the stage must silence it early.
 */
#include "art/ArtLibrary.h"
#include "platform/sound/Mixer.h"
#include "support/Rig.h"

using namespace testing;

namespace {

constexpr int CUE = 10;

/// A movie with one sound on frame CUE, which is over well before the movie is.
class ClipSound : public Test {
protected:
    ClipSound()
    {
        const QByteArray source = R"(<movie frames="400"><sound frame="10" src="tone/xieyxie01"/></movie>)";
        const MovieData data = tools::ArtLibrary().compile(tools::Element::parse(source, "test"));
        lastSoundFrame = CUE + data.clips.last().cues.first().frames;
        clip = std::make_shared<Movie>(data)->createRoot();
        rig.stage().addChild(clip);
    }

    /// Plays on, and tells the frame on which the sound ends.
    int frameOfSilence()
    {
        // The sound needs this frame to start; without it, the wait for silence could end at once.
        rig.waitFrames(1);
        rig.waitUntil([&] { return rig.playing().isEmpty(); });
        return clip->currentFrame();
    }

    Rig rig;
    ::Ref<Clip> clip;
    int lastSoundFrame = 0;
};

} // namespace

TEST_F(ClipSound, StartsOnceOnItsFrame)
{
    rig.waitFrames(CUE - 2);
    EXPECT_THAT(rig.takeSounds(), IsEmpty());
    EXPECT_NEAR(frameOfSilence(), lastSoundFrame, 2);
    EXPECT_THAT(rig.takeSounds(), ElementsAre("movie"));
}

TEST_F(ClipSound, PicksUpWhereThePlayheadIs)
{
    // Started 20 frames in, the sound must skip as much to end on the same frame.
    clip->playFrom(CUE + 20);
    EXPECT_NEAR(frameOfSilence(), lastSoundFrame, 2);

    clip->playFrom(CUE);
    rig.waitFrames(15);
    clip->setFrozen(true);
    // A sound that ran on while the clip is frozen would end ahead of the playhead.
    rig.wait(20s);
    EXPECT_EQ(clip->currentFrame(), CUE + 15);
    clip->setFrozen(false);
    EXPECT_NEAR(frameOfSilence(), lastSoundFrame, 2);
}

TEST_F(ClipSound, IsCutByStoppingJumpingAndLeavingTheStage)
{
    // Removal comes last, because nothing puts the clip back on the stage for another round.
    const std::function<void()> cuts[] = {[&] { clip->stop(); }, [&] { clip->playFrom(lastSoundFrame); },
                                          [&] { clip->removeFromParent(); }};
    for (const auto& cut : cuts) {
        clip->playFrom(CUE);
        rig.waitFrames(2);
        ASSERT_THAT(rig.playing(), ElementsAre("movie"));
        cut();
        rig.waitFrames(2);
        EXPECT_THAT(rig.playing(), IsEmpty());
    }
}
