/*
 * Builds the database of strokes and facts, or takes it from the cache. build computes the rows of
 * all characters in parallel, checks the strokes against the standard, and only then writes the
 * two tables. A fault in any character therefore throws before there is a database to return.
 */
#include "lessons/StrokeDatabase.h"

#include "common/Cache.h"
#include "common/Parallel.h"
#include "lessons/DatabaseWriter.h"
#include "lessons/Radicals.h"
#include "lessons/StandardOrder.h"
#include "lessons/StrokeNames.h"

namespace tools {
namespace {

/// For the outlines and then for the middles: the number of points of each stroke, followed by all the points.
QString pointList(const QList<StrokeShape>& shapes)
{
    // Two strokes with outlines of 2 and 3 points and middles of 2 each give 2,3 and ten
    // coordinates, then 2,2 and eight coordinates. A reader needs the number of strokes to tell
    // counts from points.
    QStringList numbers;
    for (const auto line : {&StrokeShape::outline, &StrokeShape::middle}) {
        for (const StrokeShape& shape : shapes)
            numbers << QString::number((shape.*line).size());
        for (const StrokeShape& shape : shapes) {
            for (const QPoint point : shape.*line)
                numbers << QString::number(point.x()) << QString::number(point.y());
        }
    }
    return numbers.join(',');
}

QByteArray build(const Dictionary& dictionary)
{
    const QString& characters = Dictionary::characters();
    // Sized beforehand, so that each task writes only its own slots without a lock and the rows
    // keep the dictionary's order.
    std::vector<QVariantList> strokes(characters.size());
    std::vector<QVariantList> facts(characters.size());
    std::vector<BuiltStrokes> built(characters.size());
    parallelFor(characters.size(), [&](qsizetype i) {
        const QChar hanzi = characters[i];
        const QList<StrokeShape> shapes = strokeShapes(hanzi);
        built[i] = {hanzi, strokeCodes(hanzi, shapes), shapes};
        // The main reading; a character without readings gets a default one, with no words.
        const Reading reading = dictionary.readings(hanzi).value(0);
        const Composition composition = compositionOf(hanzi);
        // Ids start at 1, in the order of the dictionary's characters.
        strokes[i] = {i + 1, hanzi, shapes.size(), pointList(shapes)};
        facts[i] = {hanzi,
                    reading.syllable.marked(),
                    composition.radical,
                    composition.structure,
                    QString::number(shapes.size()),
                    reading.words.join(' '),
                    built[i].codes};
    });
    checkStandardOrder(built, readLines("content/dictionary/standard-stroke-order.txt"),
                       readLines("content/dictionary/stroke-exceptions.txt"));

    DatabaseWriter database;
    database.addTable("strokes", "id INTEGER PRIMARY KEY, hanzi TEXT, strokes_nums INTEGER, point TEXT",
                      {strokes.begin(), strokes.end()}, {"hanzi"});
    database.addTable("jichu", "hanzi TEXT, pinyin TEXT, bushou TEXT, jiegou TEXT, bihua TEXT, cizu TEXT, bs_char TEXT",
                      {facts.begin(), facts.end()}, {"hanzi"});
    return database.bytes();
}

} // namespace

QByteArray strokeDatabase(const Dictionary& dictionary)
{
    const Cache cache("strokes", {"tools/lib/lessons", "content/dictionary", "content/stroke-names.txt",
                                  "scripts/data-packages.txt"});
    // The key holds all that build takes from the dictionary: the main reading's syllable and
    // words for each character. If build comes to use more of it, that must be added here, or an
    // outdated database could be returned.
    QByteArrayList readings;
    for (const QChar hanzi : Dictionary::characters()) {
        const Reading reading = dictionary.readings(hanzi).value(0);
        readings << (reading.syllable.numbered() + reading.words.join(' ')).toUtf8();
    }
    return cache.fetch(readings, [&] { return build(dictionary); });
}

} // namespace tools
