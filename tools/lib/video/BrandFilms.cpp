/*
 * Builds short narrated films and encodes a movie as MP4. make() walks a film's scenes in order on
 * a storyboard: it speaks the scene's words, holds the picture long enough, closes the scene, and
 * compiles the board once at the end. toMp4() takes a finished movie, first mixing its sounds into
 * a raw file, then drawing frame after frame into ffmpeg's standard input. finish() must run after
 * the last frame, since it ends the input and checks the result before the MP4 is read back from
 * the temporary folder.
 */
#include "video/BrandFilms.h"

#include "art/Film.h"
#include "common/Tool.h"
#include "platform/sound/Sound.h"
#include "video/Storyboard.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tools::video {
namespace {

/// Quiet frames after each scene, and the least time that a scene's picture has after its words begin.
constexpr int REST = 10;
constexpr int LEAST_AFTER_WORDS = 60;

constexpr auto FFMPEG = "ffmpeg";
// Bounds each single wait, not the whole encoding: two minutes for ffmpeg to take some data, and
// two more to finish.
constexpr int WAIT_MILLIS = 120'000;

using Track = std::vector<qint16>;

/// The movie's sounds laid out on one stereo track as long as the movie.
Track soundTrackOf(const MovieData& movie)
{
    const MovieData::Timeline& root = movie.clips.last();
    const auto sampleAt = [&](int frame) {
        // Frames count from 1, so frame 1 falls on index 0, and frames + 1 gives the length of the
        // track. The cast comes first so that the product is formed in size_t, not int.
        return static_cast<size_t>(frame - 1) * Decoder::RATE / movie.frameRate * Decoder::CHANNELS;
    };
    // Sums are kept in int because overlapping sounds can leave the 16-bit range: 30000 + 10000 is
    // held as 40000 here and clamped to 32767 below.
    std::vector<int> mixed(sampleAt(root.frames + 1), 0);
    std::vector<qint16> buffer(Decoder::RATE * Decoder::CHANNELS);
    for (const MovieData::Cue& cue : root.cues) {
        Decoder decoder(movie.sounds.value(cue.sound));
        size_t at = sampleAt(cue.frame);
        // `read` counts single values, not stereo pairs. A sound that runs past the last frame is
        // cut there.
        for (size_t read; (read = decoder.read(buffer)) > 0 && at < mixed.size();) {
            for (size_t i = 0; i < read && at < mixed.size(); ++i, ++at)
                mixed[at] += buffer[i];
        }
    }
    Track track(mixed.size());
    std::ranges::transform(mixed, track.begin(), [](int sample) {
        return static_cast<qint16>(std::clamp<int>(sample, INT16_MIN, INT16_MAX));
    });
    return track;
}

void finish(QProcess& ffmpeg)
{
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(WAIT_MILLIS) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw BuildError(QString("ffmpeg failed: %1").arg(QString::fromLocal8Bit(ffmpeg.readAllStandardError())));
}

} // namespace

const QList<BrandFilm>& BrandFilm::all()
{
    static const QList<BrandFilm> films = {
        {"lm1",
         {"BrandHelloScene", "BrandCardsScene", "BrandVideoScene", "BrandStrokesScene", "BrandGamesScene",
          "BrandMatchScene", "BrandParentsScene", "BrandByeScene"}},
        {"lm2.mp4", {"BrandIdeaPictureScene", "BrandIdeaWriteScene", "BrandIdeaSentenceScene", "BrandIdeaDailyScene"}},
        {"lm3.mp4", {"BrandActivitySignsScene", "BrandActivityPalmScene", "BrandActivityCheerScene"}},
    };
    return films;
}

MovieData BrandFilm::make(const QMap<QString, speech::Utterance>& words, const ArtLibrary& library) const
{
    Storyboard board(REST);
    for (const QString& scene : scenes) {
        if (!words.contains(scene))
            throw BuildError(QString("%1 has no words for %2").arg(WORDS, scene));
        const int said = board.say(words[scene]);
        // With words from frame 5 to 40, this waits 25 frames to reach 65; words that last beyond
        // 65 add no wait.
        board.wait(std::max(0, said + LEAST_AFTER_WORDS - board.now()));
        board.endScene(use(scene, {{"said", said}}));
    }
    return board.compile(library, use("BrandSetting"), SIZE);
}

QByteArray toMp4(const MovieData& movie)
{
    // Deleted with its files when the function ends, so the video must be read into memory before
    // then.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw BuildError("no room for a temporary folder");
    const QString sound = folder.filePath("sound.raw");
    const QString video = folder.filePath("film.mp4");
    const Track track = soundTrackOf(movie);
    writeFile(sound, QByteArray(reinterpret_cast<const char*>(track.data()), qsizetype(track.size() * sizeof(qint16))));

    const QSize size(movie.width, movie.height);
    QProcess ffmpeg;
    ffmpeg.setProgram(FFMPEG);
    // Frames come in as raw pictures on the standard input; the output holds no date or encoder version.
    ffmpeg.setArguments({"-nostdin",
                         "-loglevel",
                         "error",
                         "-y",
                         "-f",
                         "rawvideo",
                         "-pix_fmt",
                         "bgra",
                         "-s",
                         QString("%1x%2").arg(size.width()).arg(size.height()),
                         "-r",
                         QString::number(movie.frameRate),
                         "-i",
                         "pipe:0",
                         "-f",
                         "s16le",
                         "-ar",
                         QString::number(Decoder::RATE),
                         "-ac",
                         QString::number(Decoder::CHANNELS),
                         "-i",
                         sound,
                         "-c:v",
                         "libx264",
                         "-preset",
                         "medium",
                         "-crf",
                         "24",
                         "-pix_fmt",
                         "yuv420p",
                         "-threads",
                         "1",
                         "-c:a",
                         "aac",
                         "-b:a",
                         "96k",
                         "-map_metadata",
                         "-1",
                         "-fflags",
                         "+bitexact",
                         "-flags",
                         "+bitexact",
                         "-movflags",
                         "+faststart",
                         video});
    ffmpeg.start();
    if (!ffmpeg.waitForStarted())
        throw BuildError("cannot start ffmpeg; scripts/packages-run.txt installs it");

    Film film(movie);
    const int frames = movie.clips.last().frames;
    for (int frame = 1; frame <= frames; ++frame) {
        film.windTo(frame);
        // RGB32 lies in memory as blue, green, red, filler on a little-endian machine, which
        // matches bgra. At four bytes a pixel the rows need no padding, so a 960 by 540 picture is
        // exactly 2073600 bytes.
        const QImage picture =
            film.picture(QRectF(QPointF(), size), size, Qt::white).convertToFormat(QImage::Format_RGB32);
        ffmpeg.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        // Waiting for the pipe to drain keeps about one picture in memory instead of the whole
        // film.
        while (ffmpeg.bytesToWrite() > 0) {
            if (!ffmpeg.waitForBytesWritten(WAIT_MILLIS)) {
                // finish() throws ffmpeg's own message if it failed; the plainer error is left for
                // when it ended without one.
                finish(ffmpeg);
                throw BuildError("ffmpeg stopped taking pictures");
            }
        }
    }
    finish(ffmpeg);
    return readFile(video);
}

} // namespace tools::video
