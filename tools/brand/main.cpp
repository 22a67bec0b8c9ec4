// drov-brand                  builds the films of the brand pages: the movie lm1 and the videos lm2.mp4 and lm3.mp4
// drov-brand PICTURE FILE     draws frames of one of them, like "lm2.mp4", side by side

#include "art/Film.h"
#include "common/Tool.h"
#include "sound/Prompts.h"
#include "video/BrandFilms.h"

using namespace tools;
using namespace tools::video;

namespace {

const QString FOLDER = "www/app/drov/upload/video/";

void buildAll(const QMap<QString, speech::Utterance>& words, const ArtLibrary& library)
{
    for (const BrandFilm& film : BrandFilm::all()) {
        const MovieData movie = film.make(words, library);
        // The extension alone decides the format: ".mp4" is rendered as a video, anything else is
        // written as an encoded movie.
        writeFile(outputPath(FOLDER + film.file), film.file.endsWith(".mp4") ? toMp4(movie) : movie.encode());
    }
}

void preview(const QMap<QString, speech::Utterance>& words, const ArtLibrary& library, const QString& picture,
             const QString& file)
{
    constexpr int FRAMES = 12;
    // The name has to equal the film's file exactly, extension included, but without FOLDER.
    const auto found = std::ranges::find(BrandFilm::all(), file, &BrandFilm::file);
    if (found == BrandFilm::all().end())
        throw BuildError("no brand film is called " + file);
    const MovieData movie = found->make(words, library);
    QList<int> frames;
    // The samples are spread evenly and end on the last frame: a film of 120 frames gives 10, 20
    // and so on up to 120. They ascend, as Film::sheet needs. The length is taken from the last
    // clip because buildMovie adds the root after all clips within it.
    for (int i = 1; i <= FRAMES; ++i)
        frames << movie.clips.last().frames * i / FRAMES;
    writeFile(picture, toPng(Film(movie).sheet(frames, {0, 0, double(movie.width), double(movie.height)})));
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments) {
        // Both modes make their films from the same prompts and library, so a preview shows what a
        // build would write.
        const QMap<QString, speech::Utterance> words = speech::readPrompts(BrandFilm::WORDS);
        const ArtLibrary library = ArtLibrary::load();
        if (arguments.isEmpty())
            buildAll(words, library);
        else
            preview(words, library, arguments[0], arguments.value(1));
    });
}
