/*
 * Gathers a character's composition, stroke shapes and stroke names once, on construction, and
 * turns them into bytes that serve as a cache key. The stroke names are derived from the shapes,
 * so the shapes have to be there first.
 */
#include "video/Subject.h"

#include <QDataStream>
#include <QIODevice>

namespace tools::video {

Subject::Subject(const Character& character)
    : Character(character), composition(compositionOf(hanzi)), strokes(strokeShapes(hanzi))
{
    for (const QChar code : strokeCodes(hanzi, strokes))
        strokeNames << strokeName(code);
}

QByteArray Subject::fingerprint(const ArtLibrary& library) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << hanzi << pinyin << composition.radical << composition.structure;
    // The picture goes in as a compiled movie, so a change in the library's art that alters the
    // result alters the key too.
    out << library.compile(Element{.tag = "movie", .children = {pictureArt()}}).encode();
    for (const Phrase& phrase : QList{word, sentence} + strokeNames)
        out << phrase.text << phrase.pinyin;
    for (const StrokeShape& stroke : strokes)
        out << stroke.outline << stroke.middle;
    return bytes;
}

} // namespace tools::video
