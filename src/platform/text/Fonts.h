#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <utility>

/// The fonts that the program brings along, under names of its own choosing.
namespace fonts {

/// Makes the font file known as `name`. The first one loaded is the default. False when it cannot be read.
bool load(const QString& name, const QString& path);

/// As load(), for each pair of a name and a path, on a thread of its own while this one goes on. The first use of
/// font() waits for it.
void loadLater(const QList<std::pair<QString, QString>>& namesAndPaths);

/// The font of that name, else the default; characters that it lacks come from the other loaded fonts.
QFont font(const QString& name, int pixelSize);

} // namespace fonts
