/*
 * Compares the strokes that were built with a table of the national standard. checkStandardOrder
 * reads the table and the exceptions, then has faultOf judge each character: first the number of
 * strokes, then the class and drawn direction of each stroke that no exception excuses. Faults are
 * gathered over all characters and thrown together at the end. The exceptions carry a mark of use
 * from one character to the next, so unused ones can be reported only after the last.
 */
#include "lessons/StandardOrder.h"

#include "lessons/StrokeNames.h"

#include <QLineF>
#include <QRegularExpression>

namespace tools {
namespace {

/// Where the pen goes from a stroke's start to its end, in degrees: 0 to the right, 90 down, -90 up.
double heading(const StrokeShape& shape)
{
    // QLineF counts angles counter-clockwise from 0 to 360, so the sign is turned and the result
    // folded around 0. Straight down is 270 there, then -270, then 90. Straight left comes out as
    // -180, not 180. The middle line must have at least one point.
    return std::remainder(-QLineF(shape.middle.first(), shape.middle.last()).angle(), 360);
}

/// Whether a plain stroke goes the way that its name says. Strokes that turn are not judged.
bool goesItsWay(const QString& name, double degrees)
{
    if (name == "横")
        return degrees > -35 && degrees < 35;
    if (name == "提")
        return degrees > -80 && degrees < 0;
    if (name == "竖")
        return degrees > 50 && degrees < 130;
    // The range crosses the seam between 180 and -180: from steeply down, through left, to 5
    // degrees above left.
    if (name == "撇")
        return degrees > 70 || degrees < -175;
    if (name == "捺")
        return degrees > -6 && degrees < 90;
    if (name == "点")
        return degrees > -6 && degrees < 170;
    return true;
}

QString compass(double degrees)
{
    static const QStringList WAYS = {"right", "down and right", "down", "down and left",
                                     "left",  "up and left",    "up",   "up and right"};
    // Eight sectors of 45 degrees, each centred on its direction. -90 becomes 270 and index 6,
    // "up"; -10 becomes 350, which rounds to 8 and wraps to 0, "right".
    return WAYS[qRound((degrees < 0 ? degrees + 360 : degrees) / 45) % 8];
}

/// A run of names that may stand where the standard has other classes.
struct Exception {
    QChar hanzi; ///< Or '*', in any character.
    QStringList names;
    QString classes;
    SourceLine line;
    // Set by excused through a const list and read once all characters are done. It has no lock,
    // so characters must not be judged in parallel.
    mutable bool isUsed = false;
};

QList<Exception> exceptionsOf(const QList<SourceLine>& lines)
{
    QList<Exception> exceptions;
    for (const SourceLine& line : lines) {
        const QStringList fields = line.fields(4);
        const QStringList names = fields[1].split(' ', Qt::SkipEmptyParts);
        // As many classes as names are required, so that excused can compare both runs at the same
        // position.
        if (fields[0].size() != 1 || names.isEmpty() || fields[2].size() != names.size() || fields[3].isEmpty())
            line.fail("write where, the names, one class for each name and why, between | marks");
        exceptions << Exception{fields[0][0], names, fields[2], line};
    }
    return exceptions;
}

/// The strokes of a character that an exception lets pass, in class and in the way that they are drawn: those in a
/// run of its names where the standard has the exception's classes.
QList<bool> excused(const BuiltStrokes& character, const QStringList& names, const QString& standard,
                    const QList<Exception>& exceptions)
{
    // Expects as many names as classes in the standard, which faultOf has checked by then. For the
    // names 撇 点 against "33", the exception "* | 点 | 3" fits at position 1 and excuses the second
    // stroke only.
    QList<bool> passed(names.size(), false);
    for (const Exception& exception : exceptions) {
        if (exception.hanzi != '*' && exception.hanzi != character.hanzi)
            continue;
        // Tries every position, so one exception may pass several runs in a character. One with
        // more names than the character has strokes is never compared.
        for (qsizetype at = 0; at + exception.names.size() <= names.size(); ++at) {
            if (names.sliced(at, exception.names.size()) == exception.names &&
                standard.mid(at, exception.classes.size()) == exception.classes) {
                std::fill_n(passed.begin() + at, exception.names.size(), true);
                // Counts as used wherever names and classes fit, even if the classes are those the
                // names have anyway; such an exception excuses the direction alone.
                exception.isUsed = true;
            }
        }
    }
    return passed;
}

/// What is wrong with a character's strokes, or nothing.
QString faultOf(const BuiltStrokes& character, const QString& standard, const QList<Exception>& exceptions)
{
    QStringList names;
    for (const QChar code : character.codes)
        names << strokeName(code).text;
    // Must come first: from here on, names, classes and shapes are read by the same index.
    if (names.size() != standard.size())
        return QString("%1 is built with %2 strokes, and the standard writes %3")
            .arg(character.hanzi)
            .arg(names.size())
            .arg(standard.size());
    const QList<bool> passed = excused(character, names, standard, exceptions);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (passed[i])
            continue;
        // The class is judged before the direction, and the first fault ends the search, since one
        // stroke out of place tends to shift those after it.
        const QChar built = standardClass(character.codes[i]);
        if (built != standard[i])
            return QString("stroke %1 of %2 is %3, of class %4, where the standard writes one of class %5")
                .arg(i + 1)
                .arg(character.hanzi)
                .arg(names[i], QString(built), QString(standard[i]));
        if (const double degrees = heading(character.shapes[i]); !goesItsWay(names[i], degrees))
            return QString("stroke %1 of %2 is named %3 but drawn %4")
                .arg(i + 1)
                .arg(character.hanzi)
                .arg(names[i], compass(degrees));
    }
    return {};
}

} // namespace

QChar standardClass(QChar code)
{
    static const QHash<QString, QChar> PLAIN = {{"横", '1'}, {"提", '1'}, {"竖", '2'}, {"竖钩", '2'},
                                                {"撇", '3'}, {"点", '4'}, {"捺", '4'}};
    // Looks up the name, not the code. Names outside the table become 5, so another plain stroke
    // would need an entry here, and a range in goesItsWay to have its direction judged.
    return PLAIN.value(strokeName(code).text, '5');
}

void checkStandardOrder(const std::vector<BuiltStrokes>& built, const QList<SourceLine>& standard,
                        const QList<SourceLine>& exceptions)
{
    static const QRegularExpression CLASSES("^[1-5]+$");
    QHash<QChar, SourceLine> lines;
    for (const SourceLine& line : standard) {
        const QStringList words = line.words();
        if (words.size() != 2 || words[0].size() != 1 || !CLASSES.match(words[1]).hasMatch())
            line.fail("write a character and a class from 1 to 5 for each of its strokes");
        if (lines.contains(line.text[0]))
            line.fail(QString("%1 stands in the table twice").arg(line.text[0]));
        lines[line.text[0]] = line;
    }
    const QList<Exception> allowed = exceptionsOf(exceptions);

    QStringList faults;
    for (const BuiltStrokes& character : built) {
        const auto line = lines.constFind(character.hanzi);
        if (line == lines.cend()) {
            // A missing character is noted like other faults, so that one run reports them all.
            faults << QString("%1 is not in the standard's table").arg(character.hanzi);
            continue;
        }
        if (const QString fault = faultOf(character, line->words().value(1), allowed); !fault.isEmpty())
            faults << QString("%1:%2: %3").arg(line->origin.file).arg(line->origin.line).arg(fault);
    }
    for (const Exception& exception : allowed) {
        if (!exception.isUsed)
            faults << QString("%1:%2: this exception lets nothing pass; take it out")
                          .arg(exception.line.origin.file)
                          .arg(exception.line.origin.line);
    }
    if (!faults.isEmpty())
        throw BuildError(QString("Not written as the standard writes them (%1). Reorder the drawing, or mark a "
                                 "stroke drawn from its end, in content/dictionary/stroke-order.txt; correct the "
                                 "names in content/dictionary/stroke-corrections.txt:\n")
                             .arg(faults.size()) +
                         faults.join('\n'));
}

} // namespace tools
