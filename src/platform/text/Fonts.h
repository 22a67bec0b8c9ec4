#pragma once

#include <QFont>
#include <QString>

/// The fonts that the program brings along, under names of its own choosing.
namespace fonts {

/// Lets the system's font library know only its font folders, the cache of their fonts and a few plain
/// settings, not all of the system's rules: reading those took longer than all else before the first
/// picture, and the program names its fonts itself. New caches go to `cacheFolder`, if one is given.
/// Call it before any text is laid out; where the system has no such library, it does nothing.
void prepare(const QString& cacheFolder = {});

/// Makes the font file known as `name`. The first one loaded is the default. False when it cannot be read.
bool load(const QString& name, const QString& path);

/// The font of that name, else the default; characters that it lacks come from the other loaded fonts.
QFont font(const QString& name, int pixelSize);

} // namespace fonts
