/*
 * Splits text files into tidied lines that remember where they came from, so later errors can name
 * the place. Since runs of blanks are already reduced to one space, splitting a line at spaces
 * gives no empty words.
 */
#include "common/SourceLine.h"

#include "common/Tool.h"

namespace tools {

QStringList SourceLine::fields(int count) const
{
    QStringList parts = text.split('|');
    if (parts.size() != count)
        fail(QString("expected %1 fields divided by \"|\"").arg(count));
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

QList<SourceLine> linesOf(const QString& text, const QString& file)
{
    QList<SourceLine> lines;
    int number = 0;
    for (const QString& written : text.split('\n')) {
        // Counts skipped lines too, to match what an editor shows.
        ++number;
        if (const QString line = written.simplified(); !line.isEmpty() && !line.startsWith('#'))
            lines << SourceLine{line, {file, number}};
    }
    return lines;
}

QList<SourceLine> readLines(const QString& file)
{
    // The origin keeps the path as given, not the absolute one.
    return linesOf(QString::fromUtf8(readFile(sourcePath(file))), file);
}

QStringList readWords(const QString& file)
{
    QStringList words;
    for (const SourceLine& line : readLines(file))
        words << line.words();
    return words;
}

} // namespace tools
