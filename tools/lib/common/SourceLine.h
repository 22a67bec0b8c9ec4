#pragma once

#include "common/BuildError.h"

#include <QStringList>

namespace tools {

/// A line of a text file in content/, with its blanks tidied.
struct SourceLine {
    QStringList words() const { return text.split(' '); }
    /// The parts between "|" marks. Throws BuildError unless there are `count`.
    QStringList fields(int count) const;
    [[noreturn]] void fail(const QString& reason) const { throw BuildError(origin, reason); }

    QString text;
    Origin origin;
};

/// The lines that are neither empty nor a comment, which begins with "#".
QList<SourceLine> linesOf(const QString& text, const QString& file);
/// The same for a file below the project's root.
QList<SourceLine> readLines(const QString& file);
/// All the words of those lines.
QStringList readWords(const QString& file);

} // namespace tools
