/*
 * Decodes MP3 files from the output folder to samples and measures how loud they are, then feeds
 * small score texts to the music parser. The sound tests go from a file's bytes through decode to
 * loudness and peak. The score tests go from a text through scoresOf to events, a rendered loop or
 * an error. The tests share no state, so they can run in any order.
 */
#include "common/Tool.h"
#include "music/Score.h"
#include "platform/sound/Sound.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace tools;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// The left channel, as the app would play it.
audio::Samples decode(const QByteArray& mp3)
{
    Decoder decoder(mp3);
    audio::Samples samples;
    std::array<qint16, 4096> chunk{};
    while (const size_t count = decoder.read(chunk)) {
        // The values of the channels alternate, so stepping by CHANNELS from 0 stays on one
        // channel. Dividing by 32768 maps 16-bit values to the range from -1 to just under 1:
        // 16384 becomes 0.5.
        for (size_t i = 0; i < count; i += Decoder::CHANNELS)
            samples.push_back(float(chunk[i]) / 32768);
    }
    return samples;
}

audio::Samples builtIn(const QString& name)
{
    return decode(readFile(outputPath("data/sound/" + name + ".mp3")));
}

std::vector<music::Score> scoresOf(const QString& text)
{
    return music::Score::parse(linesOf(text, "tune.txt"));
}

} // namespace

TEST(Sounds, NoneIsSilentOrClipped)
{
    for (const QString folder : {"data/sound", "www/app/drov/upload/sound/py", "www/plix/upload/story"}) {
        // Without the check for an empty list, a folder with no MP3 files would pass, as the loop
        // would have nothing to test.
        const QStringList paths = findFiles(outputPath(folder), "*.mp3");
        EXPECT_FALSE(paths.isEmpty());
        for (const QString& path : paths) {
            const audio::Samples sound = decode(readFile(path));
            EXPECT_GT(audio::loudness(sound), 0.04) << path.toStdString();
            EXPECT_LT(audio::peak(sound), 0.97) << path.toStdString();
        }
    }
}

TEST(Sounds, SpeechStandsClearOfTheMusic)
{
    float quietestSpeech = 1;
    for (const QString folder : {"tone", "hd", "bh"}) {
        for (const QString& path : findFiles(outputPath("data/sound/" + folder), "*.mp3"))
            quietestSpeech = std::min(quietestSpeech, audio::loudness(decode(readFile(path))));
    }
    const std::map<QString, float> volumes = {{"bg", 0.3}, {"hd_bg", 0.3}, {"cardGameBg", 1}, {"wirteGameBg", 1}};
    // The music counts as loud as it is played: a track of loudness 0.2 at volume 0.3 counts as
    // 0.06, so the quietest speech must be above 0.12.
    for (const auto& [name, volume] : volumes)
        EXPECT_GT(quietestSpeech, 2 * volume * audio::loudness(builtIn("bg/" + name))) << name.toStdString();
}

TEST(Score, ALoopKeepsItsLengthAndHasNoSeamAsMp3)
{
    // Four harp steps of 250 ms make the one second asserted below, and the bar sign takes no
    // time. Both parts begin with a rest, so sound in the first hundredth of a second can only be
    // a note ringing over from the loop's end.
    const audio::Samples loop = decode(
        audio::toMp3(scoresOf("= loop step=250 loudness=0.2 loop\nharp: . C4 | . G4\nbass: . C3").front().render()));

    ASSERT_EQ(loop.size(), audio::samplesIn(1));
    EXPECT_GT(audio::peak(std::span(loop).first(audio::samplesIn(0.01))), 0.05) << "the last note rings on";
    EXPECT_NEAR(loop.front(), loop.back(), 0.04);
}

TEST(Score, ReadsPitchesChordsSlidesAndHolds)
{
    // The hold makes both notes of the chord 2 steps long. They fill steps 0 and 1, the rest takes
    // step 2 and leaves no event, so the slide on the next line starts at step 3.
    const auto events = scoresOf("= a step=100 loudness=0.1\nflute: A4+C#5 - .\nA3>A5").front().parts.front().events;

    ASSERT_EQ(events.size(), 3);
    EXPECT_DOUBLE_EQ(events[0].hertz, 440);
    EXPECT_NEAR(events[1].hertz, 554.37, 0.01);
    EXPECT_EQ(std::tuple(events[0].steps, events[1].steps, events[2].step), std::tuple(2, 2, 3));
    EXPECT_EQ(std::pair(events[2].hertz, events[2].endHertz), std::pair(220.0, 880.0));
}

TEST(Score, NamesTheLineOfAFault)
{
    for (const QString fault : {"kazoo: C4", "harp: H4", "harp loud: C4", "harp: C4 D4 | E4", "C4", "= b step=100"}) {
        EXPECT_THAT([&] { scoresOf("= a step=100 loudness=0.1\n# A comment.\n" + fault); },
                    ThrowsMessage<BuildError>(HasSubstr("tune.txt:3")));
    }
}
