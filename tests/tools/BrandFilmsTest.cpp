/*
 * Checks the finished brand films: one movie in the app's own format and two MP4 files. The scene
 * names are held against the prompts, the movie is decoded and its root timeline examined, and the
 * MP4 files are run through ffmpeg, whose text report is then searched. The films must have been
 * built, and ffmpeg must be installed.
 */
#include "video/BrandFilms.h"
#include "common/Tool.h"
#include "platform/movie/MovieData.h"
#include "sound/Prompts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QRegularExpression>

using namespace tools;
using namespace tools::video;

namespace {

const QString FOLDER = "www/app/drov/upload/video/";

/// What ffmpeg makes of a file: its streams, its length and how loud it gets.
QString probe(const QString& path)
{
    QProcess ffmpeg;
    // The null output makes ffmpeg decode the whole file without writing one, which the volume
    // measurement needs. The report comes on the error stream.
    ffmpeg.start("ffmpeg", {"-nostdin", "-hide_banner", "-i", path, "-af", "volumedetect", "-f", "null", "-"});
    EXPECT_TRUE(ffmpeg.waitForFinished(60'000));
    EXPECT_EQ(ffmpeg.exitCode(), 0);
    return QString::fromLocal8Bit(ffmpeg.readAllStandardError());
}

// "Duration: 00:01:02.50" gives 62.5. A report without a duration gives 0, which is below the
// least length that the test accepts.
double secondsOf(const QString& report)
{
    const auto match = QRegularExpression(R"(Duration: (\d+):(\d+):(\d+\.\d+))").match(report);
    return match.hasMatch()
               ? match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toDouble()
               : 0;
}

} // namespace

TEST(BrandFilms, EveryScenePlaysItsOwnWords)
{
    const QMap<QString, speech::Utterance> words = speech::readPrompts(BrandFilm::WORDS);
    QStringList scenes;
    for (const BrandFilm& film : BrandFilm::all())
        scenes += film.scenes;
    // The keys of a QMap come sorted and without repeats, so the scenes must be sorted too, and a
    // scene used twice also fails.
    scenes.sort();
    EXPECT_EQ(scenes, words.keys()) << "a scene without words, or words without a scene";

    const auto movie = MovieData::decode(readFile(outputPath(FOLDER + "lm1")));
    ASSERT_TRUE(movie) << "the brand movie is no valid movie";
    EXPECT_EQ(QSize(movie->width, movie->height), BrandFilm::SIZE);
    const MovieData::Timeline& root = movie->clips.last();
    EXPECT_EQ(root.cues.size(), BrandFilm::all().first().scenes.size());
    EXPECT_THAT(root.frames / movie->frameRate, testing::AllOf(testing::Ge(20), testing::Le(60)));
    // Frames count from 1 here, so the last frame has the number `frames`.
    EXPECT_EQ(root.stops, QList<int>{root.frames}) << "it ends on its last frame rather than looping";
}

TEST(BrandFilms, TheTwoVideosAreMp4FilesWithPictureAndSound)
{
    for (const QString file : {"lm2.mp4", "lm3.mp4"}) {
        SCOPED_TRACE(file.toStdString());
        const QString report = probe(outputPath(FOLDER + file));
        EXPECT_THAT(report.toStdString(), testing::HasSubstr("major_brand     : isom"));
        EXPECT_TRUE(report.contains(QRegularExpression(R"(Video: h264 .*960x540)"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QRegularExpression(R"(Audio: aac .*44100 Hz, stereo)"))) << report.toStdString();
        EXPECT_THAT(secondsOf(report), testing::AllOf(testing::Ge(8), testing::Le(40)));

        const auto loudest = QRegularExpression(R"(max_volume: (-?\d+\.\d+) dB)").match(report);
        // Without this stop, a missing measurement would be read as 0 dB and pass as loud.
        ASSERT_TRUE(loudest.hasMatch()) << report.toStdString();
        EXPECT_GT(loudest.captured(1).toDouble(), -12) << "the words are missing or faint";
    }
}
