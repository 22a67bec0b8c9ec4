/*
 * Checks how strokes are read from text, drawn into a pixel mask and painted by the brush, and how
 * a finger's trace is judged against the middle line. Expected pixel counts are worked out from
 * simple shapes, so a shift by a single pixel changes them. The tracing tests use a straight line
 * of evenly spaced points.
 */
#include "utils/strokes/Strokes.h"

#include "utils/strokes/TracingCheck.h"

#include <gmock/gmock.h>

namespace {

using Rule = TracingCheck::Rule;

// For a single stroke the text holds the number of contour points, their x and y pairs, then the
// same for the middle line: four corners of a square and a line from (150, 120) to (150, 180).
constexpr QStringView SQUARE = u"4,100,100,200,100,200,200,100,200,2,150,120,150,180";

int countPixels(const Strokes& stroke, int flags)
{
    int count = 0;
    for (int y = 0; y < Strokes::ORG_HEIGHT; ++y) {
        // A pixel can carry several flags at once and counts if it has at least one of those asked
        // for.
        for (int x = 0; x < Strokes::ORG_WIDTH; ++x)
            count += (stroke.getPixel({x, y}) & flags) != 0;
    }
    return count;
}

/// Seven points, 60 apart.
Strokes level()
{
    QList<QPoint> line;
    for (int x = 40; x <= 400; x += 60)
        line << QPoint(x, 100);
    return {{}, line};
}

bool accepts(Rule rule, const QList<QPointF>& trace)
{
    // A fresh check for each trace, because it remembers how far the trace has come.
    TracingCheck check(level(), rule);
    for (const QPointF point : trace)
        check.follow(point);
    return check.isAccepted();
}

} // namespace

TEST(Strokes, TheMaskHoldsContourInsideAndMiddleLine)
{
    const Strokes square = Strokes::parse(1, SQUARE).at(0);
    // Four sides of 100 pixels with each corner counted once. The inside is 99 wide, and the
    // middle line has 60 pixels because its end point at y = 180 is not drawn.
    EXPECT_EQ(countPixels(square, Strokes::TYPE_OUTLINE), 400);
    EXPECT_EQ(countPixels(square, Strokes::TYPE_FILL), 99 * 99);
    EXPECT_EQ(countPixels(square, Strokes::TYPE_INLINE), 60);
    EXPECT_EQ(square.getPixel({150, 120}), Strokes::TYPE_FILL | Strokes::TYPE_INLINE);
    EXPECT_EQ(square.getPixel({150, 180}), Strokes::TYPE_FILL);
    EXPECT_EQ(square.getPixel({450, 149}), Strokes::TYPE_NONE);
}

TEST(Strokes, AFillThatBeginsOffTheInsideFindsNothingOrTheOutside)
{
    const QList<QPoint> square = Strokes::parse(1, SQUARE).at(0).outlinePoints;
    // The fill starts from the second point of the middle line. At (100, 150) that is the contour
    // itself, so nothing is filled; at (90, 150) it is outside, and all but the 101 × 101 square
    // is filled.
    EXPECT_EQ(countPixels({square, {{150, 150}, {100, 150}}}, Strokes::TYPE_FILL), 0);
    EXPECT_EQ(countPixels({square, {{150, 150}, {90, 150}}}, Strokes::TYPE_FILL), 450 * 450 - 101 * 101);
}

TEST(Strokes, ReadsLooseItemsAndCountsMissingOnesAsZero)
{
    // All contour counts come first, here 1 and 1, then all contour points, then the middle lines
    // in the same order. "8px" reads as 8, while "x", an empty item and whatever is missing at the
    // end read as 0.
    const auto strokes = Strokes::parse(2, u"1,1, -7,8px,x,,2,0,5");
    EXPECT_EQ(strokes.at(0).outlinePoints, QList<QPoint>({{-7, 8}}));
    EXPECT_EQ(strokes.at(1).outlinePoints, QList<QPoint>({{0, 0}}));
    EXPECT_EQ(strokes.at(0).inlinePoints, QList<QPoint>({{5, 0}, {0, 0}}));
    EXPECT_EQ(strokes.at(1).inlineTotals(), 0);
}

TEST(Strokes, AbsurdNumbersAreCutDown)
{
    EXPECT_TRUE(Strokes::parse(-3, SQUARE).empty());
    EXPECT_LE(Strokes::parse(2'000'000'000, u"99999999999999,-5").size(), 100U);

    // These coordinates reach the limits of int and beyond. Taken as they are, differences between
    // them could overflow and lines would run over millions of pixels.
    Strokes wild = Strokes::parse(1, u"2,-2147483648,99999999999,2147483647,-99999999999,2,9999999,0,-9999999,0").at(0);
    EXPECT_TRUE(wild.fillBox(wild.inlinePoints[0]).isEmpty());
}

TEST(Strokes, TheBrushPaintsOnlyWhatItReachesWithinTheStroke)
{
    // Two arms, 10 apart, that join at the far right.
    Strokes hairpin({{100, 100}, {300, 100}, {300, 150}, {100, 150}, {100, 130}, {280, 130}, {280, 120}, {100, 120}},
                    {{110, 110}, {150, 110}});
    // The brush reaches 25 pixels to the right but not 40. The point (150, 135) is also 25 away,
    // yet it lies in the other arm across the gap and must stay unpainted.
    const QList<QPoint> painted = hairpin.fillBox({150, 110});
    EXPECT_TRUE(painted.contains(QPoint(175, 110)));
    EXPECT_FALSE(painted.contains(QPoint(190, 110)));
    EXPECT_FALSE(painted.contains(QPoint(150, 135)));

    EXPECT_TRUE(hairpin.fillBox({150, 125}).isEmpty());
    hairpin.clearBrush();
    EXPECT_EQ(hairpin.fillBox({150, 110}), painted);
}

TEST(TracingCheck, FindsTheLastPointWithinReach)
{
    const QList<QPoint> line{{100, 100}, {120, 100}, {140, 100}, {160, 100}};
    // With -1 the search goes no further than index 1, although (140, 100) is just as near; with 1
    // it goes on to index 3.
    EXPECT_EQ(TracingCheck::isRect(line, {130, 110}, -1, 32), 1);
    EXPECT_EQ(TracingCheck::isRect(line, {130, 110}, 1, 32), 3);
    EXPECT_EQ(TracingCheck::isRect(line, {130, 140}, 1, 32), -1);
    EXPECT_EQ(TracingCheck::isRect(line, {130, 140}, 1, 52), 3);
    // With -1 the reach is wider than the 32 passed in: 47 is still accepted and 48 is not,
    // whereas 40 was too far above with 1.
    EXPECT_EQ(TracingCheck::isRect(line, {100, 147}, -1, 32), 0);
    EXPECT_EQ(TracingCheck::isRect(line, {100, 148}, -1, 32), -1);
}

TEST(TracingCheck, PracticeIsStricterThanTheMatch)
{
    // The good traces move 120 at a time, which is two points of the line. Ending at 280 covers
    // five of seven points, enough for the match only. A trace 60 beside the line also passes only
    // there. A jump, the wrong direction or a missed start fails under both rules, even if the
    // whole line follows.
    const struct {
        const char* what;
        QList<QPointF> trace;
        bool inPractice;
        bool inMatch;
    } cases[] = {
        {"all but the last point", {{40, 100}, {160, 100}, {280, 100}, {340, 100}}, true, true},
        {"just over half", {{40, 100}, {160, 100}, {280, 100}}, false, true},
        {"under half", {{40, 100}, {140, 100}}, false, false},
        {"far beside it", {{40, 160}, {160, 160}, {280, 160}, {400, 160}}, false, true},
        {"a jump", {{40, 100}, {400, 100}}, false, false},
        {"backwards", {{400, 100}, {280, 100}, {160, 100}, {40, 100}}, false, false},
        {"a miss, then all of it", {{40, 300}, {40, 100}, {160, 100}, {280, 100}, {400, 100}}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accepts(Rule::Practice, c.trace), c.inPractice) << c.what;
        EXPECT_EQ(accepts(Rule::Match, c.trace), c.inMatch) << c.what;
    }
}
