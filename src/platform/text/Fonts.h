#pragma once

#include <QFont>
#include <QString>

/// The fonts that the program brings along, under names of its own choosing.
namespace fonts {

/// Makes the font file known as `name`. The first one loaded is the default. False when it cannot be read.
bool load(const QString& name, const QString& path);

/// The font of that name, else the default; characters that it lacks come from the other loaded fonts.
QFont font(const QString& name, int pixelSize);

} // namespace fonts
