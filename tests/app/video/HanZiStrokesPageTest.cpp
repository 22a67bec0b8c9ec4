/*
 * Drives the stroke page through a rig that launches the app, moves its time on and records sounds
 * and toasts. A test opens a character together with the list it belongs to, lets the
 * demonstration run or ends it with the "lx" button, and then judges the page by texts, sounds and
 * painted pixels. Sounds are drained when read, so tests empty the record before the step they
 * examine. The last test leaves the page out and puts the strokes of the course database straight
 * to the tracing check.
 */
#include "app/video/HanZiStrokesPage.h"

#include "common/Tool.h"
#include "support/AppRig.h"
#include "support/Tracing.h"
#include "utils/store/HanZiDataUtil.h"

#include <QLineF>

using namespace testing;

namespace {

class StrokesPage : public Test {
protected:
    void open(const QString& hanzi, const QString& all)
    {
        app.launchToStartScreen();
        app.open<HanZiStrokesPage>(hanzi, all);
    }

    HanZiStrokes& drawing() { return *app.find<HanZiStrokes>("drawing"); }
    QString text(const QString& field) { return app.find<TextField>(field)->text(); }
    // Takes the whole record and then filters it, so sounds without that part are lost as well and
    // a second call hears only what came later.
    QStringList sounds(const QString& part) { return app.takeSounds().filter(part); }

    // Samples the painted picture at the second inline point, so the stroke needs at least two.
    // The stage position serves directly as the pixel position, which holds only while the picture
    // has the stage's size.
    bool isRed(int stroke)
    {
        const QPointF middle = drawing().toStage(drawing().mStrokes[stroke].inlinePoints[1]);
        return app.picture().pixel(middle.toPoint()) == HanZiStrokes::CL_R;
    }

    AppRig app;
};

// Judges one stroke by itself, without page or stroke order. The verdict is read after the last
// point, so a finger that stops short counts as lifted there.
bool accepts(const Strokes& stroke, const QList<QPointF>& finger)
{
    TracingCheck check(stroke, TracingCheck::Rule::Practice);
    for (const QPointF point : finger)
        check.follow(point);
    return check.isAccepted();
}

} // namespace

TEST_F(StrokesPage, DemonstratesEachStrokeWithItsName)
{
    open("王", "王");
    EXPECT_EQ(text("py"), "wáng");
    EXPECT_EQ(text("bs"), "部首: 王");
    EXPECT_EQ(text("bh"), "笔画数: 4");
    app.wait(300ms);
    EXPECT_TRUE(isRed(0));
    EXPECT_FALSE(isRed(3));

    app.waitUntil([&] { return !drawing().isPlayDemo(); });
    QStringList names;
    // One sound is expected for each letter of bs_char, in its order, so this also ties the number
    // of strokes to the database.
    for (const QChar name : QString(HanZiDataUtil::getInstance().getHzBaseByHZ("王")->bs_char))
        names << QString("bh/") + name;
    EXPECT_EQ(sounds("bh/"), names);
    EXPECT_THAT(names, SizeIs(4));
    EXPECT_TRUE(isRed(3));
}

TEST_F(StrokesPage, TheDemonstrationWaitsInTheBackgroundAndOutlivesACutOffName)
{
    open("王", "王");
    // The first name has begun by now. Dropping it here leaves the record to what sounds after
    // minimising.
    app.takeSounds();
    app.minimise();
    app.wait(10s);
    EXPECT_THAT(app.takeSounds(), IsEmpty());

    app.restore();
    app.waitUntil([&] { return !drawing().isPlayDemo(); });
    // Three of the four names remain: the first is not said again, and its interruption does not
    // hold up the rest.
    EXPECT_THAT(sounds("bh/"), SizeIs(3));
}

TEST_F(StrokesPage, TracingTakesTheStrokesInOrderAndToTheirEnds)
{
    open("王", "王");
    app.tap("lx");
    EXPECT_FALSE(drawing().isPlayDemo());
    app.takeSounds();

    // The fourth stroke is refused because the first is due. The next attempt is the right stroke,
    // but lifted after two points, hence two wrong sounds.
    traceStroke(app, drawing(), 3);
    const QList<QPointF> first = fingerAlong(drawing().mStrokes[0].inlinePoints, 20);
    app.pointerUp(drawThrough(app, drawing(), first.first(2)));
    EXPECT_THAT(app.takeSounds(), ElementsAre("effect/wrongSou01", "effect/wrongSou01"));
    EXPECT_FALSE(isRed(0));

    // Outside the box the check pauses, and lifting the finger there judges what was done inside.
    app.pointerUp(drawThrough(app, drawing(), first + QList{QPointF(520, 200)}));
    traceStroke(app, drawing(), 1);
    traceStroke(app, drawing(), 2);
    EXPECT_EQ(app.takeSounds(), QStringList(3, "effect/rightSou02"));
    EXPECT_TRUE(isRed(0));

    // The last stroke brings the closing tone in place of the right sound. Tracing on after that
    // is silent, as exactly one sound is expected.
    traceStroke(app, drawing(), 3);
    traceStroke(app, drawing(), 0);
    EXPECT_THAT(app.takeSounds(), ElementsAre(AnyOf("tone/xieyxie05", "tone/xieyxie06")));
}

TEST_F(StrokesPage, TracingFollowsTheStandardsOrderWhereThePackageDrawsAnother)
{
    // The strokes of each where the stroke package once led a child astray, as the national standard writes them:
    // 右 begins with its 横 and then its 撇; 盖 writes the 竖 of its top before the third 横; 衮 the 撇 of its 八
    // before the 点; 寝 its 丬 as 点, 提, 竖.
    enum Way { Right, Down, DownLeft, DownRight, UpRight };
    // `first` counts strokes from 0, and `ways` holds the directions of the strokes from there on.
    const struct {
        const char* hanzi;
        int first;
        std::vector<Way> ways;
    } cases[] = {
        {"右", 0, {Right, DownLeft}},
        {"盖", 4, {Down, Right}},
        {"衮", 2, {DownLeft, DownRight}},
        {"寝", 3, {DownRight, UpRight, Down}},
    };
    // QLineF counts angles anticlockwise, so a line straight down has 270, and the remainder of
    // -270 by 360 is 90. Right is tested before the sign, so a 横 rising by 10 degrees (-10) is
    // still Right, while one rising by 40 is UpRight.
    const auto wayOf = [](const Strokes& stroke) {
        const QLineF line(stroke.inlinePoints.first(), stroke.inlinePoints.last());
        const double degrees = std::remainder(-line.angle(), 360); // 90 is down
        if (std::abs(degrees) < 15)
            return Right;
        if (degrees < 0)
            return UpRight;
        return degrees < 60 ? DownRight : degrees < 110 ? Down : DownLeft;
    };
    // The list must keep the order of `cases`, since the loop moves on with the "next" button.
    open("右", "右盖衮寝");
    for (const auto& [hanzi, first, ways] : cases) {
        SCOPED_TRACE(hanzi);
        ASSERT_EQ(text("hanzi"), hanzi);
        app.waitUntil([&] { return !drawing().isPlayDemo(); });
        for (size_t i = 0; i < ways.size(); ++i)
            EXPECT_EQ(wayOf(drawing().mStrokes[first + static_cast<int>(i)]), ways[i]) << "stroke " << first + i + 1;

        // Written in the standard's order, every stroke is taken.
        app.tap("lx");
        app.takeSounds();
        for (int stroke = 0; stroke < drawing().totals(); ++stroke)
            traceStroke(app, drawing(), stroke);
        const QStringList heard = app.takeSounds();
        // One less than the strokes, because the last one is answered by the closing tone.
        EXPECT_EQ(heard.count("effect/rightSou02"), drawing().totals() - 1);
        EXPECT_THAT(heard, Contains(AnyOf("tone/xieyxie05", "tone/xieyxie06")));
        EXPECT_THAT(heard, Not(Contains("effect/wrongSou01")));

        // The two strokes the other way round: the second is refused where the first belongs.
        app.tap("lx");
        // The earlier strokes have to be taken before `first` is due. For 右 there are none.
        for (int stroke = 0; stroke < first; ++stroke)
            traceStroke(app, drawing(), stroke);
        app.takeSounds();
        traceStroke(app, drawing(), first + 1);
        EXPECT_THAT(app.takeSounds(), Contains("effect/wrongSou01"));
        EXPECT_FALSE(isRed(first));
        app.tap("next");
    }
}

TEST_F(StrokesPage, TheRemoteStepsThroughTheCharactersAndLeaves)
{
    open("山", "山A虎山");
    app.press(Qt::Key_Down);
    EXPECT_TRUE(app.shows("prev/focusRing"));
    app.press(Qt::Key_Return);
    EXPECT_THAT(app.takeToasts(), ElementsAre("已经到顶了"));

    app.press(Qt::Key_Right);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        app.press(Qt::Key_Return);
        seen << text("hanzi");
    }
    // The first step lands on "A" and leaves the old text standing, and the fourth finds the end
    // of the list, so 山 appears twice over.
    EXPECT_THAT(seen, ElementsAre("山", "虎", "山", "山")); // "A" has no strokes.
    EXPECT_THAT(app.takeToasts(), ElementsAre("已经到底了"));

    app.press(Qt::Key_Escape);
    EXPECT_FALSE(app.isOpen<HanZiStrokesPage>());
}

TEST_F(StrokesPage, ACharacterWithoutStrokesShowsNoDrawing)
{
    open("A", "A山");
    // None of the buttons brings up a drawing, and even "next" leaves "A" in place although 山
    // follows.
    for (const char* button : {"yanshi", "lx", "next"})
        app.tap(button);
    EXPECT_FALSE(app.shows("drawing"));
    EXPECT_EQ(text("hanzi"), "A");
}

TEST_F(StrokesPage, GivesEachIdleHintOnce)
{
    open("王", "王");
    app.waitUntil([&] { return !drawing().isPlayDemo(); });
    app.takeSounds();
    app.wait(9s);
    EXPECT_THAT(sounds("xieyxie"), IsEmpty());
    // That makes 12 seconds of idleness, so the first hint falls between the 9th and the 12th.
    app.wait(3s);
    EXPECT_THAT(sounds("xieyxie"), ElementsAre(AnyOf("tone/xieyxie01", "tone/xieyxie02")));
    app.press(Qt::Key_Up);
    app.wait(70s);
    EXPECT_THAT(sounds("xieyxie"), ElementsAre(AnyOf("tone/xieyxie03", "tone/xieyxie04")));
}

TEST_F(StrokesPage, EveryCourseCharacterCanBeTracedButNotBackwardsOrOutOfOrder)
{
    constexpr int LONG_STROKE = 6; // Inline points.
    constexpr int APART = 100;
    app.launch();
    SqliteUtil courses;
    ASSERT_TRUE(courses.open(tools::outputPath("data/zi.db"), SqliteUtil::Mode::ReadOnly));
    const auto rows = courses.queryColumn("hz", "hz_enc");
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GE(rows.size(), 100);

    const auto character = make<HanZiStrokes>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row["hz"].toString().toStdString());
        ASSERT_TRUE(character->analyzeObject(row["hz"].toString()));
        for (const Strokes& stroke : character->mStrokes) {
            const QList<QPoint>& line = stroke.inlinePoints;
            // Wide steps stand for a quick finger, which leaves few points along the stroke.
            for (const int step : {5, 40, 60})
                EXPECT_TRUE(accepts(stroke, fingerAlong(line, step))) << "in steps of " << step;
            // Short strokes are spared the refusals below, but still serve as `other` for the long
            // ones.
            if (line.size() < LONG_STROKE)
                continue;
            EXPECT_FALSE(accepts(stroke, fingerAlong({line.rbegin(), line.rend()}, 20)));
            for (const Strokes& other : character->mStrokes) {
                // The distance is the sum of both axes: 60 across and 50 down make 110 and count
                // as elsewhere. The stroke itself has distance 0 and so is never held against
                // itself.
                const bool beginsElsewhere = (other.inlinePoints[0] - line[0]).manhattanLength() > APART;
                EXPECT_FALSE(beginsElsewhere && accepts(stroke, fingerAlong(other.inlinePoints, 20)));
            }
        }
    }
}
