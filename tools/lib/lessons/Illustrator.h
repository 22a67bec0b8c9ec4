#pragma once

#include "art/ArtLibrary.h"
#include "common/Cache.h"
#include "lessons/Course.h"

namespace tools {

/// Draws the lessons' pictures as PNG files, from the templates in art/lessons/. For the main thread only.
/// Throws BuildError, naming the character's line, when its picture does not exist.
class Illustrator {
public:
    /// The character's picture alone, on a clear ground.
    QByteArray picture(const Character& character, int pixels) const;
    /// Its upright page of the daily calendar; pages of neighbouring numbers differ in colour.
    QByteArray calendarPage(const Character& character, int number) const;
    /// Each character beside its picture, pinyin and word, for looking a course over.
    QByteArray contactSheet(const QList<Card>& cards) const;
    /// The emoji and templates that its picture is made of, itself among them.
    QStringList partsOf(const Character& character) const { return _library.partsOf(character.pictureArt()); }

private:
    QByteArray draw(std::vector<Element> art, const QRect& area, QSize pixels) const;

    ArtLibrary _library = ArtLibrary::load();
    Cache _cache{"pictures", {"tools/lib/lessons/Illustrator.cpp", "tools/lib/art/Film.cpp"}};
};

} // namespace tools
