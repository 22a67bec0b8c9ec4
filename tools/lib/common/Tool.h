#pragma once

#include "common/BuildError.h"

#include <QByteArray>
#include <QStringList>

namespace tools {

/// Paths below the project's root, the unpacked data packages, and the folder that holds data/ and www/.
QString sourcePath(const QString& path);
QString packagePath(const QString& path);
QString outputPath(const QString& path);

/// These throw BuildError.
QByteArray readFile(const QString& path);
/// Leaves a file alone that holds these bytes already.
void writeFile(const QString& path, const QByteArray& bytes);

/// The files below a folder that match a pattern like "*.xml", sorted.
QStringList findFiles(const QString& folder, const QString& pattern);

/// The body of a tool's main(): sets up painting without a display and the app's three fonts,
/// runs `work` with the arguments, and turns a BuildError into one line and a failure status.
int runTool(int argc, char** argv, const std::function<void(const QStringList&)>& work);

} // namespace tools
