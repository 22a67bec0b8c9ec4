/*
 * Turns characters into trees of elements and those into PNG bytes. Each public method lays out
 * its art and the area it covers in drawing units, then hands both to draw. There the library
 * compiles the art to a movie, and the movie is rendered only if the cache does not give the
 * picture.
 */
#include "lessons/Illustrator.h"

#include "art/Film.h"

namespace tools {
namespace {

/// A use of a template that shows a character, with the picture in its slot.
Element showing(const QString& layout, const Character& character)
{
    return {.tag = layout,
            .attributes = {{"hanzi", character.hanzi},
                           {"pinyin", character.pinyin},
                           {"word", character.word.shown()},
                           {"sentence", character.sentence.shown()}},
            .children = {character.pictureArt()},
            .origin = character.origin};
}

} // namespace

QByteArray Illustrator::picture(const Character& character, int pixels) const
{
    // The square is centred on the origin and is 8 units wider than the picture's side, which adds
    // 4 on each side.
    constexpr int SIDE = Character::PICTURE_SIDE + 8;
    return draw({character.pictureArt()}, {-SIDE / 2, -SIDE / 2, SIDE, SIDE}, {pixels, pixels});
}

QByteArray Illustrator::calendarPage(const Character& character, int number) const
{
    constexpr QRect PAGE(0, 0, 720, 1280);
    Element page = showing("CalendarLeaf", character);
    page.attributes["number"] = QString::number(number);
    return draw({page}, PAGE, PAGE.size());
}

QByteArray Illustrator::contactSheet(const QList<Card>& cards) const
{
    constexpr QSize CELL(260, 150);
    constexpr int COLUMNS = 6;
    std::vector<Element> cells;
    QRect sheet;
    for (const Card& card : cards) {
        for (const Character& character : card.characters) {
            // The number of cells so far is the index of the next, so this must come before the
            // push. Index 7 gives row 1 and column 1, with its corner at 260,150.
            const auto [row, column] = std::div(static_cast<int>(cells.size()), COLUMNS);
            const QPoint corner(column * CELL.width(), row * CELL.height());
            cells.push_back(showing("ContactSheetCell", character));
            cells.back().attributes["at"] = QString("%1,%2").arg(corner.x()).arg(corner.y());
            // The sheet grows from an empty rectangle to the union of its cells: eight characters
            // make it 1560 by 300.
            sheet |= QRect(corner, CELL);
        }
    }
    return draw(std::move(cells), sheet, sheet.size());
}

QByteArray Illustrator::draw(std::vector<Element> art, const QRect& area, QSize pixels) const
{
    const MovieData movie = _library.compile(Element{.tag = "movie", .children = std::move(art)});
    // The key holds the movie and the width, but neither area nor height, so calls that share art
    // and width must agree in those too.
    return _cache.fetch({movie.encode(), QByteArray::number(pixels.width())},
                        [&] { return toPng(Film(movie).picture(area, pixels, Qt::transparent)); });
}

} // namespace tools
