// drov-videos                      builds the server's videos: one for each character, with their learning-path
//                                  database, and the series movie
// drov-videos PICTURE CHARACTER    draws two frames of each scene of one video
// drov-videos PICTURE hml          draws twelve frames of the series movie

#include "Decrypt.h"
#include "art/Film.h"
#include "common/Cache.h"
#include "common/Parallel.h"
#include "common/Tool.h"
#include "lessons/DatabaseWriter.h"
#include "video/CharacterVideo.h"
#include "video/SeriesMovie.h"

using namespace tools;
using namespace tools::video;

namespace {

const QString UPLOAD = "www/app/drov/upload/";

// What one cache entry holds, taken apart again.
struct Encoded {
    QByteArray bounds; ///< Joined by commas.
    QByteArray movie;
};

class Studio {
public:
    CharacterVideo make(const Subject& subject) const { return CharacterVideo::make(subject, _script, _library); }

    // Runs on several threads at once for one shared Studio, so it must not change the members
    // without a lock. The video is built only if the cache has no entry for the fingerprint.
    Encoded encode(const Subject& subject) const
    {
        const QByteArray entry = _cache.fetch({subject.fingerprint(_library)}, [&] {
            const CharacterVideo video = make(subject);
            QByteArrayList bounds;
            for (const int time : video.bounds)
                bounds << QByteArray::number(time);
            // An entry looks like "0,3700,8200", a newline, then the movie's bytes. The bounds
            // hold only digits and commas, so the first newline is the divider even if the movie
            // contains others.
            return bounds.join(',') + '\n' + video.movie.encode();
        });
        const qsizetype divide = entry.indexOf('\n');
        return {entry.first(divide), entry.sliced(divide + 1)};
    }

private:
    ArtLibrary _library = ArtLibrary::load();
    Script _script;
    Cache _cache{"videos",
                 {Script::FILE, "art/kit", "art/video/lesson.xml", "content/sounds/effects.txt",
                  "src/platform/movie/MovieCodec.cpp", "tools/lib/art", "tools/lib/music", "tools/lib/sound",
                  "tools/lib/video", "tools/videos"}};
};

void buildAll(const QList<Character>& characters)
{
    const std::array modes = {Decrypt::ENCRYPT_TYPE_1, Decrypt::ENCRYPT_TYPE_2, Decrypt::ENCRYPT_TYPE_3};
    const Deployment deployment = Deployment::read(outputPath(Deployment::FILE));
    const Studio studio;

    // Sized beforehand so that each task fills its own slot without locking, and the rows keep the
    // order of the curriculum whichever task ends first.
    std::vector<QVariantList> rows(characters.size());
    parallelFor(characters.size(), [&](qsizetype i) {
        const Character& character = characters[i];
        const Encoded video = studio.encode(Subject(character));
        // The mode goes by position: characters 0, 3 and 6 get the first one. Reordering the
        // curriculum therefore changes the files of characters that were not edited themselves.
        const QByteArray file = Decrypt::fileOf(video.movie, modes[i % modes.size()], deployment);
        // Both folders get identical bytes, encrypted once.
        for (const QString folder : {"new_enc2/", "new_enc4/"})
            writeFile(outputPath(UPLOAD + folder + character.fileStem() + ".enc"), file);
        // The scene times go into the table in the form in which the cache holds them.
        rows[i] = {QString(character.hanzi), QString::fromLatin1(video.bounds)};
    });

    DatabaseWriter database;
    database.addTable("hzlujing", "hz TEXT, ljbuf TEXT", {rows.begin(), rows.end()}, {"hz"});
    writeFile(outputPath(UPLOAD + "edu/hzlujing.bin"), database.bytes());
    writeFile(outputPath(SeriesMovie::PATH), SeriesMovie::make(ArtLibrary::load()).encode());
}

void preview(const QString& picture, const Character& character)
{
    // Made directly, without the cache, since only the movie and its bounds are needed and not
    // their encoded form.
    const CharacterVideo video = Studio().make(Subject(character));
    QList<int> frames;
    // Neighbouring bounds enclose a scene, so n + 1 bounds give n scenes and 2n frames.
    for (qsizetype scene = 1; scene < video.bounds.size(); ++scene) {
        for (const double share : {0.5, 0.9})
            frames << qRound(std::lerp(video.bounds[scene - 1], video.bounds[scene], share) * video.movie.frameRate /
                             1000);
    }
    Film film(video.movie);
    writeFile(picture, toPng(film.sheet(frames, {0, 0, double(video.movie.width), double(video.movie.height)})));
}

void previewSeries(const QString& picture)
{
    constexpr int SHOTS = 12;
    const MovieData movie = SeriesMovie::make(ArtLibrary::load());
    // The last clip's length is taken as that of the whole movie.
    const int frames = movie.clips.last().frames;
    QList<int> shots;
    for (int i = 1; i <= SHOTS; ++i)
        shots << std::max(1, frames * i / SHOTS);
    Film film(movie);
    writeFile(picture, toPng(film.sheet(shots, {0, 0, double(movie.width), double(movie.height)})));
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments) {
        const Curriculum curriculum = Curriculum::load();
        if (arguments.isEmpty())
            return buildAll(curriculum.characters());
        // Empty if only a picture was given, which ends in the error below.
        const QString name = arguments.value(1);
        // Has to come before the lookup, which would take just the "h" of "hml" for the character.
        if (name == "hml")
            return previewSeries(arguments[0]);
        // Only the first character of the argument counts; the rest is ignored.
        const Character* character = name.isEmpty() ? nullptr : curriculum.find(name[0]);
        if (!character)
            throw BuildError(QString("no course teaches \"%1\"").arg(name));
        preview(arguments[0], *character);
    });
}
