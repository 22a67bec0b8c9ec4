#pragma once

#include "common/BuildError.h"

#include <QStringList>

namespace tools {

/// A line of a text file in content/.
struct ContentLine {
    QStringList words() const { return text.split(' '); }
    [[noreturn]] void fail(const QString& reason) const { throw BuildError(origin, reason); }

    QString text; ///< With single spaces, and none at the ends.
    Origin origin;
};

/// The lines that are neither empty nor comments, which begin with '#'.
QList<ContentLine> contentLines(const QString& text, const QString& file);
/// The same for a file below content/.
QList<ContentLine> contentLines(const QString& path);
/// All the words of such a file.
QStringList contentWords(const QString& path);

} // namespace tools
