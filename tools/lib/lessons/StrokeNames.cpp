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
    // 弯钩: the hook of 子 and 了 wherever they stand, but not the straight one of 承 函 亟 and 予
    Refinement{QRegularExpression("(?<!eke)(?<=e)g(?=[ji](?!jj))"), anyShape, 't'},    // 子 孩 字, not 预 墅
    Refinement{QRegularExpression("(?<!eke)(?<=e)g(?=kal|[dk]kkk|$)"), anyShape, 't'}, // 了 辽 烹, not 予 序
};

bool anywhere(const QList<StrokeShape>&, qsizetype)
{
    return true;
}

QRect boxOf(const QList<StrokeShape>& shapes, qsizetype first, qsizetype count)
{
    QRect box;
    for (const StrokeShape& shape : shapes.sliced(first, count))
        box |= shape.middle.boundingRect();
    return box;
}

/// 虫: the 竖 runs through the 口 and well out below it. In 田 it stops inside.
bool stemLeavesMouth(const QList<StrokeShape>& shapes, qsizetype first)
{
    return boxOf(shapes, first + 3, 1).bottom() > boxOf(shapes, first + 1, 1).bottom() + 20;
}

/// 耳: the long 竖 reaches below the last stroke. In 甘 it ends on it, and the 横 below belongs to another part.
bool stemReachesBelow(const QList<StrokeShape>& shapes, qsizetype first)
{
    return boxOf(shapes, first + 2, 1).bottom() > boxOf(shapes, first + 5, 1).bottom() + 3;
}

/// 走 carries the strokes written after it on its right, as in 起 and 越; alone, or on the right as in 徒, it does not.
bool carriesRight(const QList<StrokeShape>& shapes, qsizetype first)
{
    if (first + 7 >= shapes.size())
        return false;
    const QRect top = boxOf(shapes, first, 5);
    return boxOf(shapes, first + 7, shapes.size() - first - 7).left() > top.center().x();
}

/// The part stands on the left of the strokes written after it, as in 好 and 船, not above them as in 要 and 盘.
template <qsizetype SIZE>
bool standsLeft(const QList<StrokeShape>& shapes, qsizetype first)
{
    if (first + SIZE >= shapes.size())
        return false;
    const QRect part = boxOf(shapes, first, SIZE);
    const QRect rest = boxOf(shapes, first + SIZE, shapes.size() - first - SIZE);
    return part.center().x() < rest.center().x() - 66 && part.right() < rest.center().x();
}

/// 日 and 目 on the left, as in 明 and 眼: the last 横 closes the frame of the 竖 and the 横折, nothing is written
/// under it, and the part stands left of the rest. In 叶 and 时 the 横 after 口 or 日 is another part's, out to the
/// right of the frame; in 朝, 野 and 星 more of the left part stands under the 日, whose foot stays 横.
template <qsizetype SIZE>
bool footStandsLeft(const QList<StrokeShape>& shapes, qsizetype first)
{
    const QRect frame = boxOf(shapes, first, 2);
    const QPoint foot = boxOf(shapes, first + SIZE - 1, 1).center();
    if (foot.x() > frame.right() || std::abs(foot.y() - frame.bottom()) > frame.height() / 4)
        return false;
    for (qsizetype i = first + SIZE; i < shapes.size(); ++i) {
        const QRect stroke = boxOf(shapes, i, 1);
        if (stroke.bottom() > foot.y() + 10 && stroke.center().x() > frame.left() &&
            stroke.center().x() < frame.right())
            return false;
    }
    return standsLeft<SIZE>(shapes, first);
}

/// The package folds 提 into 横 in these parts, as its five-stroke coding does, where schools teach 提.
/// Parts that it writes with 提 already on the left (土 王 工 止 正 立 子 牛 车 鱼 足 里 至 豆) need no rule. The 横 at
/// the foot of 口 田 月 stays 横 on the left, and so does a 横 that is not the foot of its part on the left:
/// the 止 of 齿 and 步 (龄 频), the middle 横 of 缶 (缸), the third of 丰 (邦) and of 𦍌 (羚).
/// A rule that fits `anywhere` has codes that no other part has.
struct PartRule {
    QRegularExpression part; ///< The part's codes in the package.
    qsizetype stroke;        ///< Which of them is the 提.
    bool (*fits)(const QList<StrokeShape>& shapes, qsizetype first);
};

const std::array PART_RULES{
    PartRule{QRegularExpression("cz[ji]"), 2, anywhere},             // 马 妈 骂 驾 闯
    PartRule{QRegularExpression("fcjf[ji]k"), 4, stemLeavesMouth},   // 虫 蛇 蛋 独 虽 蜜
    PartRule{QRegularExpression("jffjj[ji]"), 5, stemReachesBelow},  // 耳 闻 聋 耸 饵
    PartRule{QRegularExpression("^msj"), 2, standsLeft<3>},          // 女 on the left: 好 妈 如 努
    PartRule{QRegularExpression("ssrkjk"), 4, standsLeft<6>},        // 舟 on the left: 船 航 般 搬
    PartRule{QRegularExpression("jffjfcjjf"), 7, standsLeft<9>},     // 革 on the left: 鞋 靴 勒 霸
    PartRule{QRegularExpression("sfrjjjs"), 5, anywhere},            // 身 射 躲 谢
    PartRule{QRegularExpression("jfjfjsl"), 4, carriesRight},        // 走 under the rest: 起 赶 超 越 樾
    PartRule{QRegularExpression("^jjfj(?=jjfj)"), 3, standsLeft<4>}, // the left 王 of 琴 琵 琶 瑟
    PartRule{QRegularExpression("fcjj"), 3, footStandsLeft<4>},      // 日 on the left: 明 时 晴 晚
    PartRule{QRegularExpression("fcjjj"), 4, footStandsLeft<5>},     // 目 on the left: 眼 睛 睡 瞧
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
    for (const PartRule& rule : PART_RULES) {
        for (const QRegularExpressionMatch& match : rule.part.globalMatch(listed)) {
            if (rule.fits(shapes, match.capturedStart()))
                codes[match.capturedStart() + rule.stroke] = 'i';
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

QList<SourceLine> courseStrokes()
{
    return readLines("content/dictionary/course-strokes.txt");
}

void checkCourseStrokes(const Curriculum& curriculum, const QList<SourceLine>& table)
{
    QHash<QChar, SourceLine> reviewed;
    for (const SourceLine& line : table)
        reviewed[line.text[0]] = line;
    for (const Character& character : curriculum.characters()) {
        const QChar hanzi = character.hanzi;
        const auto line = reviewed.constFind(hanzi);
        if (line == reviewed.cend())
            throw BuildError(character.origin, QString("the stroke names of %1 are not reviewed in "
                                                       "content/dictionary/course-strokes.txt")
                                                   .arg(hanzi));
        const QStringList names = line->words().sliced(1);
        const QString codes = strokeCodes(hanzi, strokeShapes(hanzi));
        if (names.size() != codes.size())
            line->fail(QString("%1 is drawn with %2 strokes, not %3").arg(hanzi).arg(codes.size()).arg(names.size()));
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (const QString built = strokeName(codes[i]).text; built != names[i])
                line->fail(
                    QString("stroke %1 of %2 is built as %3, not %4").arg(i + 1).arg(hanzi).arg(built, names[i]));
        }
    }
}

} // namespace tools
