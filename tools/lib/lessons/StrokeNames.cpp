#include "lessons/StrokeNames.h"

#include "common/SourceLine.h"
#include "lessons/ScriptTables.h"

#include <QLineF>
#include <QRegularExpression>

namespace tools {
namespace {

bool anyShape(const QPolygon&)
{
    return true;
}

/// The flick after the turn is much shorter than the line before it.
bool hasShortTail(const QPolygon& middle)
{
    const QPoint turn = *std::ranges::max_element(middle, {}, &QPoint::x);
    return QLineF(turn, middle.last()).length() < 0.42 * QLineF(middle.first(), turn).length();
}

bool isLying(const QPolygon& middle)
{
    const QRect box = middle.boundingRect();
    return box.height() < 1.2 * box.width();
}

/// It falls slantwise into its hook, without running along the ground first.
bool hasNoFoot(const QPolygon& middle)
{
    const QRect box = middle.boundingRect();
    const auto landing =
        std::ranges::find_if(middle, [&](QPoint point) { return point.y() > box.bottom() - box.height() / 8; });
    return middle.last().x() - landing->x() < 0.6 * box.height();
}

/// The package has one code for several pairs of strokes. The rarer of a pair is known by its neighbours and shape.
struct Refinement {
    QRegularExpression context; ///< Matches the stroke's code among those of the whole character.
    bool (*fits)(const QPolygon& middle);
    char code;
};

const std::array REFINEMENTS{
    Refinement{QRegularExpression("d"), anyShape, 'k'},                        // a dot that leans left
    Refinement{QRegularExpression("e(?![gt])"), hasShortTail, '1'},            // 横钩: 宀 买 皮, but not 子
    Refinement{QRegularExpression("(?<=s)e(?=h|s[lk]|g[sd])"), anyShape, '1'}, // 横钩: 饣 欠 尔
    Refinement{QRegularExpression("(?<=ek)e(?=[gt])"), anyShape, '1'},         // 横钩: 予 矛
    Refinement{QRegularExpression("(?<=[dk])y(?=[dk])"), isLying, '7'},        // 卧钩: 心 必
    Refinement{QRegularExpression("(?<=fcs)b(?=j)"), anyShape, '5'},           // 竖弯: 四 西
    Refinement{QRegularExpression("w(?!f)"), anyShape, '4'},                   // 横折折折钩: 乃, but not 阝
    Refinement{QRegularExpression("(?<=sjj)o"), anyShape, '3'},                // 横斜钩: 气
    Refinement{QRegularExpression("o(?=sk|sfc|j[fs]|e[kl])"), hasNoFoot, '3'}, // 横斜钩: 飞 风 凰 迅 凤
};

/// The two packages disagree on the order of a few strokes, and a name must fit the stroke that is drawn.
QChar fittedToDirection(QChar code, const QPolygon& middle)
{
    const double degrees = std::remainder(-QLineF(middle.first(), middle.last()).angle(), 360);
    const bool level = degrees > -45 && degrees < 35;
    const bool upright = degrees > 65 && degrees < 110;
    if ((code == 'j' || code == 'i') && upright)
        return 'f';
    return code == 'f' && level ? 'j' : code;
}

QString refined(const QString& listed, const QList<StrokeShape>& shapes)
{
    QString codes = listed;
    for (const Refinement& rule : REFINEMENTS) {
        for (const QRegularExpressionMatch& match : rule.context.globalMatch(listed)) {
            if (rule.fits(shapes[match.capturedStart()].middle))
                codes[match.capturedStart()] = rule.code;
        }
    }
    for (qsizetype i = 0; i < codes.size(); ++i)
        codes[i] = fittedToDirection(codes[i], shapes[i].middle);
    return codes;
}

/// Lines that begin with one character, by that character.
QHash<QChar, SourceLine> linesByKey(const QString& path)
{
    QHash<QChar, SourceLine> table;
    for (const SourceLine& line : readLines(path))
        table[line.text[0]] = {line.text.section(' ', 1), line.origin};
    return table;
}

const QHash<QChar, SourceLine>& names()
{
    static const auto NAMES = linesByKey("content/stroke-names.txt");
    return NAMES;
}

QString codesOf(const SourceLine& correction)
{
    QString codes;
    for (const QString& name : correction.words()) {
        const auto found =
            std::ranges::find_if(names(), [&](const SourceLine& line) { return line.words().first() == name; });
        if (found == names().end())
            correction.fail("there is no stroke " + name);
        codes += found.key();
    }
    return codes;
}

} // namespace

QString strokeCodes(QChar hanzi, const QList<StrokeShape>& shapes)
{
    static const QJsonObject LISTED = scriptTables("stroke-names/cnchar.order.min.js").value(0);
    static const auto CORRECTIONS = linesByKey("content/dictionary/stroke-corrections.txt");

    const QString mismatch = QString("%1 is drawn with %2 strokes").arg(hanzi).arg(shapes.size());
    if (const auto correction = CORRECTIONS.find(hanzi); correction != CORRECTIONS.end()) {
        if (correction->words().size() != shapes.size())
            correction->fail(mismatch);
        return codesOf(*correction);
    }
    const QString listed = LISTED[QString(hanzi)].toString();
    if (listed.size() != shapes.size())
        throw BuildError(mismatch + ": name them in content/dictionary/stroke-corrections.txt");
    return refined(listed, shapes);
}

Phrase strokeName(QChar code)
{
    const auto line = names().find(code);
    if (line == names().end())
        throw BuildError(QString("content/stroke-names.txt lacks the code '%1'").arg(code));
    return Phrase::parse(line->text, line->origin);
}

} // namespace tools
