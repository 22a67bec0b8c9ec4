/*
 * Reads the text files below content/ into tidied lines and words, dropping blank lines and
 * comments.
 */
#include "lessons/ContentFile.h"

#include "common/Tool.h"

namespace tools {

QList<ContentLine> contentLines(const QString& text, const QString& file)
{
    QList<ContentLine> lines;
    int number = 0;
    for (const QString& raw : text.split('\n')) {
        // Comes before the filter, so that skipped lines count and errors give the true line
        // number.
        ++number;
        if (const QString line = raw.simplified(); !line.isEmpty() && !line.startsWith('#'))
            lines << ContentLine{line, {file, number}};
    }
    return lines;
}

QList<ContentLine> contentLines(const QString& path)
{
    // The full path also becomes the origin, so errors show it whole.
    const QString file = sourcePath("content/" + path);
    return contentLines(readFile(file), file);
}

QStringList contentWords(const QString& path)
{
    QStringList words;
    for (const ContentLine& line : contentLines(path))
        words << line.words();
    return words;
}

} // namespace tools
