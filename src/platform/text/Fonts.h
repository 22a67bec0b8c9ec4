#pragma once

#include <QFont>
#include <QString>

/// The fonts that the program brings along, under names of its own choosing.
namespace fonts {

/// Lets the system's font library know the fonts in `folder`, the system's font folders and a few plain
/// settings, but not all of the system's rules: reading those took longer than all else before the first
/// picture, and the program names its fonts itself. The library keeps what it learnt of the fonts below
/// `cacheFolder`, so that load() need not read a font of `folder` again until one changes. Call it before any
/// text is laid out; where the system has no such library, it does nothing.
void prepare(const QString& folder, const QString& cacheFolder);

/// Makes the font file known as `name`. The first one loaded is the default. False when it cannot be read.
bool load(const QString& name, const QString& path);

/// The font of that name, else the default; characters that it lacks come from the other loaded fonts.
QFont font(const QString& name, int pixelSize);

} // namespace fonts
