/*
 * Draws the readings of the dictionary's characters, with their frequencies, from the Unihan
 * archive. digest boils the unpacked archive down to one text line per character, and
 * unihanReadings gets that text through the cache and splits it again, so a change to the line
 * format has to be made in both.
 */
#include "lessons/Unihan.h"

#include "common/Cache.h"
#include "common/Tool.h"

#include <QProcess>
#include <QRegularExpression>

namespace tools {
namespace {

constexpr auto ARCHIVE = "/usr/share/unicode/Unihan_Readings.txt.bz2";

QByteArray unpack(const QString& path)
{
    QProcess bzip;
    bzip.start("bzip2", {"--decompress", "--stdout", path});
    if (!bzip.waitForFinished(-1) || bzip.exitCode() != 0)
        throw BuildError("cannot unpack " + path);
    return bzip.readAllStandardOutput();
}

/// A line for each character: the character, its standard readings with the customary one first, and after a tab
/// the counts of a frequency dictionary, like "长zhǎng cháng\tzhǎng(1879) cháng(1179)".
QByteArray digest()
{
    QHash<QChar, QHash<QString, QString>> fields;
    for (const QString& line : QString(unpack(ARCHIVE)).split('\n')) {
        const QStringList parts = line.split('\t');
        // Lines without exactly three fields, such as blank ones, are skipped, and so are code
        // points of more than four hex digits, which one QChar cannot hold.
        if (parts.size() == 3 && parts[0].size() == QStringView(u"U+4E00").size())
            fields[QChar(parts[0].mid(2).toUShort(nullptr, 16))][parts[1]] = parts[2];
    }
    const QRegularExpression pageNumbers("[0-9.,]+:");
    QStringList lines;
    for (const QChar hanzi : Dictionary::characters()) {
        auto& field = fields[hanzi];
        const QString customary = field["kMandarin"].section(' ', 0, 0);
        QStringList readings = field["kTGHZ2013"].remove(pageNumbers).split(' ', Qt::SkipEmptyParts);
        // The customary reading moves to the front if the list has it, and is the only one if the
        // list is empty. A list that lacks it stays as it is.
        if (readings.isEmpty() || readings.removeAll(customary) > 0)
            readings.prepend(customary);
        lines << QString("%1%2\t%3").arg(hanzi, readings.join(' '), field["kHanyuPinlu"]);
    }
    return lines.join('\n').toUtf8();
}

double countOf(const QString& pinyin, const QString& counts)
{
    // For "zhǎng" in "zhǎng(1879) cháng(1179)" the part after the bracket is "1879)", and chopping
    // one character leaves 1879. A reading without a count gives 0.
    for (const QString& count : counts.split(' ')) {
        if (count.section('(', 0, 0) == pinyin)
            return count.section('(', 1).chopped(1).toDouble();
    }
    return 0;
}

} // namespace

QHash<QChar, QList<Reading>> unihanReadings()
{
    const Cache cache("unihan", {"tools/lib/lessons/Unihan.cpp"});
    QHash<QChar, QList<Reading>> readings;
    for (const QString& line : QString(cache.fetch({readFile(ARCHIVE)}, digest)).split('\n')) {
        for (const QString& pinyin : line.section('\t', 0, 0).mid(1).split(' ')) {
            if (const auto syllable = Syllable::parse(pinyin))
                readings[line[0]] << Reading{line[0], *syllable, {}, countOf(pinyin, line.section('\t', 1))};
        }
    }
    return readings;
}

} // namespace tools
