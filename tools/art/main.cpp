// drov-art                                    builds every movie and symbol of art/, and the icon
// drov-art PICTURE NAME[:CLIP] [FRAME...]     draws frames of one symbol or movie side by side

#include "art/ArtLibrary.h"
#include "art/Film.h"
#include "common/Tool.h"

#include <QPainter>

#include <cmath>

using namespace tools;

namespace {

void buildAll(const ArtLibrary& library)
{
    for (const QString& output : library.outputs())
        writeFile(outputPath(output), library.compile(output).encode());

    const Film icon(library.compile("data/symbols/AppIcon"));
    writeFile(outputPath("data/icon.png"), toPng(icon.picture(icon.root().localBounds(), {256, 256}, Qt::transparent)));
}

void preview(const ArtLibrary& library, const QString& picture, const QString& subject, QStringList frames)
{
    constexpr double SHEET_WIDTH = 1600;
    constexpr double MARGIN = 40;
    const QColor background(0x9F, 0xB4, 0xC2);

    const QString name = subject.section(':', 0, 0);
    const QStringList outputs = library.outputs();
    const auto found = std::ranges::find_if(outputs, [&](const QString& path) { return path.endsWith('/' + name); });
    if (found == outputs.end())
        throw BuildError("art/ has no symbol or movie " + name);
    const MovieData movie = library.compile(*found);
    if (frames.isEmpty())
        frames << "1";

    QRectF area(0, 0, movie.width, movie.height);
    if (found->startsWith("data/symbols/")) {
        area = {};
        Film film(movie, subject.section(':', 1));
        for (const QString& frame : frames) {
            film.windTo(frame.toInt());
            area |= film.root().localBounds().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
        }
    }

    const int count = static_cast<int>(frames.size());
    const int columns = qCeil(std::sqrt(count));
    const QSize cell = (area.size() * std::min(1.0, SHEET_WIDTH / columns / area.width())).toSize();
    QImage sheet(cell.width() * columns, cell.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    Film film(movie, subject.section(':', 1));
    for (int i = 0; i < count; ++i) {
        film.windTo(frames[i].toInt());
        painter.drawImage(i % columns * cell.width(), i / columns * cell.height(),
                          film.picture(area, cell, background));
    }
    writeFile(picture, toPng(sheet));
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
