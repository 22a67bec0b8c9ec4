/*
 * Plays tones, effects and music through the rig and judges them by the callbacks that arrive, the
 * sounds still playing and the mixed samples.
 */
#include "utils/sound/SoundPlayer.h"

#include "art/ArtLibrary.h"
#include "support/AppRig.h"
#include "utils/helpers/OnOffUtil.h"
#include "utils/sound/BgSoundPlayer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct SoundPlayers : testing::Test {
    SoundPlayers()
    {
        Global::start({});
        SoundPlayer::load();
    }

    Callback<> note(const char* name)
    {
        return rig.owner().owned([this, name] { ended << name; });
    }

    /// The next tenth of a second as it would go to the speaker.
    static std::vector<qint16> listen()
    {
        std::vector<qint16> samples(Decoder::RATE / 10 * Decoder::CHANNELS);
        Mixer::get().mix(samples);
        return samples;
    }

    // Declared before the rig and so destroyed after it, because the callbacks owned through the
    // rig write to this list.
    QStringList ended;
    Rig rig;
};

} // namespace

TEST_F(SoundPlayers, AChannelCutsOffItsOwnSoundAndOnlyWholeSoundsReport)
{
    SoundPlayer::playTone("S-018", note("cut off"));
    SoundPlayer::playEffect("select.mp3", note("effect"));
    rig.settle();
    // Takes the place of S-018, whose callback then never comes. The two calls after it have
    // nothing to play, so they neither report nor stop S-010.
    SoundPlayer::playTone("S-010", note("tone"));
    SoundPlayer::playTone("no such tone", note("missing"));
    SoundPlayer::playSoundByteArray("no sound at all", note("undecodable"));
    rig.settle();
    EXPECT_THAT(rig.playing(), UnorderedElementsAre("effect/select", "tone/S-010"));
    rig.wait(20s);
    EXPECT_THAT(ended, ElementsAre("effect", "tone"));
}

TEST_F(SoundPlayers, ALoopedEffectEndsAfterAllItsPasses)
{
    const Millis length = Sound::decode(tools::ArtLibrary::builtInSound("effect/hz_out"), {})->length();
    SoundPlayer::playEffect("hz_out", note("done"), 6);
    // Stops 10 ms short of the end of the sixth pass, so a report after an earlier pass would show
    // up here.
    rig.wait(6 * length - 10ms);
    EXPECT_THAT(ended, IsEmpty());
    rig.wait(20ms);
    EXPECT_THAT(ended, ElementsAre("done"));
}

TEST_F(SoundPlayers, TheMusicResumesWhereItWasPausedAndObeysItsSwitch)
{
    BgSoundPlayer::load();
    BgSoundPlayer::play(3s);
    const auto atThreeSeconds = listen();
    EXPECT_GT(std::ranges::max(atThreeSeconds), 100);

    // Starts from the beginning, so that three seconds of playing lead to the position sampled
    // above. Neither the silent tenth of a second nor the five seconds of pause may move it.
    BgSoundPlayer::play();
    rig.wait(3s);
    EXPECT_TRUE(BgSoundPlayer::pause());
    EXPECT_EQ(std::ranges::max(listen()), 0);
    rig.wait(5s);
    EXPECT_FALSE(BgSoundPlayer::pause());
    BgSoundPlayer::replay();
    EXPECT_EQ(listen(), atThreeSeconds);

    OnOffUtil::soundOnOff();
    BgSoundPlayer::unload();
    EXPECT_FALSE(BgSoundPlayer::load());
    BgSoundPlayer::replay();
    EXPECT_THAT(rig.playing(), IsEmpty());
}
