// drov-art                                    builds every movie and symbol of art/, and the icon
// drov-art PICTURE NAME[:CLIP] [FRAME...]     draws frames of one symbol or movie side by side

#include "art/ArtLibrary.h"
#include "art/Film.h"
#include "common/Tool.h"

using namespace tools;

namespace {

void buildAll(const ArtLibrary& library)
{
    for (const QString& output : library.outputs())
        writeFile(outputPath(output), library.compile(output).encode());

    // The icon is cropped to what the symbol shows. Both axes are scaled on their own, so bounds
    // that are not square would be stretched.
    const Film icon(library.compile("data/symbols/AppIcon"));
    writeFile(outputPath("data/icon.png"), toPng(icon.picture(icon.root().localBounds(), {256, 256}, Qt::transparent)));
}

void preview(const ArtLibrary& library, const QString& picture, const QString& subject, const QStringList& numbers)
{
    constexpr double MARGIN = 40;

    // In "HomeBtn:lid" the part before the colon picks the output and the part after it the clip
    // whose frames are counted.
    const QString name = subject.section(':', 0, 0);
    const QStringList outputs = library.outputs();
    // The slash makes the name match a whole last part of the path, not just its ending.
    const auto found = std::ranges::find_if(outputs, [&](const QString& path) { return path.endsWith('/' + name); });
    if (found == outputs.end())
        throw BuildError("art/ has no symbol or movie " + name);
    const MovieData movie = library.compile(*found);
    QList<int> frames;
    for (const QString& number : numbers)
        frames << number.toInt();
    if (frames.isEmpty())
        frames << 1;

    // A movie is shown by its stage. A symbol is shown by the union of its bounds over the frames
    // asked for, with a margin, so nothing that moves is cut off.
    QRectF area(0, 0, movie.width, movie.height);
    if (found->startsWith("data/symbols/")) {
        area = {};
        // A Film only winds forwards, so the one used for measuring is spent and the sheet below
        // starts a new one.
        Film film(movie, subject.section(':', 1));
        for (const int frame : frames) {
            film.windTo(frame);
            area |= film.root().localBounds().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
        }
    }

    writeFile(picture, toPng(Film(movie, subject.section(':', 1)).sheet(frames, area)));
}

} // namespace

int main(int argc, char** argv)
{
    return runTool(argc, argv, [](const QStringList& arguments) {
        const ArtLibrary library = ArtLibrary::load();
        if (arguments.isEmpty())
            buildAll(library);
        else
            preview(library, arguments[0], arguments.value(1), arguments.mid(2));
    });
}
