#include "platform/core/Chance.h"
#include "platform/text/TextField.h"
#include "support/ArtSamples.h"
#include "support/Rig.h"

#include <QPainter>

using testing::ElementsAre;

namespace {

Ref<Node> addBox(Node& parent, const QString& name, const QRectF& rect, const QColor& colour = Qt::red)
{
    auto box = parent.add<Node>();
    box->setName(name);
    box->graphics().fillRect(rect, colour);
    return box;
}

/// Notes the pointer events that reach the stage, as "type:target".
struct PointerLog : Owner {
    PointerLog(Stage& stage, std::initializer_list<EventType<PointerEvent>> types)
    {
        for (const auto type : types) {
            listen(stage, type,
                   [this](const PointerEvent& e) { entries << QString(e.type.data()) + ':' + e.targetName(); });
        }
    }
    QStringList take() { return std::exchange(entries, {}); }
    QStringList entries;
};

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
    return largest;
}

/// The stage painted whole by a renderer that has seen no picture before.
QImage paintedAfresh(Rig& rig)
{
    QImage whole(rig.stage().size(), QImage::Format_RGB32);
    Renderer fresh;
    const QRegion everything = fresh.update(rig.stage(), whole.size());
    QPainter painter(&whole);
    fresh.paint(painter, everything);
    return whole;
}

} // namespace

TEST(Node, SizeIsWhatIsDrawnAndSettingItScales)
{
    const Rig rig;
    const auto node = make<Node>();
    addBox(*node, "a", {10, 10, 30, 20});
    addBox(*node, "b", {0, 0, 10, 10})->setPosition(90, 50);
    addBox(*node, "hidden", {0, 0, 500, 500})->setVisible(false);
    EXPECT_EQ(node->bounds(), QRectF(10, 10, 90, 50));
    node->setSize(180, 25);
    EXPECT_EQ(node->bounds(), QRectF(20, 5, 180, 25));
    EXPECT_FALSE(node->child("a")->addChild(node)) << "a loop";
}

TEST(Pointer, GoesToTheInnermostNodeThatTakesIt)
{
    Rig rig;
    PointerLog log(rig.stage(), {Pointer::Click});
    const auto outer = addBox(rig.stage(), "outer", {0, 0, 400, 400}, Qt::transparent);
    const auto inner = outer->add<Node>();
    inner->setName("inner");
    inner->graphics().fillCircle({100, 100}, 100, Qt::blue);
    const auto clicked = [&](QPointF point) {
        rig.tap(point);
        return log.take().join(' ');
    };

    EXPECT_EQ(clicked({100, 100}), "click:inner");
    EXPECT_EQ(clicked({5, 5}), "click:outer") << "beside the circle, on a transparent shape";
    EXPECT_EQ(clicked({500, 5}), "");
    outer->setPointerMode(PointerMode::Button);
    EXPECT_EQ(clicked({100, 100}), "click:outer");
    outer->setPointerMode(PointerMode::Target);
    inner->setMask(addBox(*outer, "mask", {0, 0, 90, 400}));
    EXPECT_EQ(clicked({80, 100}), "click:inner");
    EXPECT_EQ(clicked({120, 100}), "click:outer");
    outer->setPointerMode(PointerMode::Ignored);
    EXPECT_EQ(clicked({80, 100}), "");
}

TEST(Pointer, AQuickDragIsASwipeAndThenNoClick)
{
    Rig rig;
    PointerLog log(rig.stage(), {Pointer::Click, Pointer::Swipe, Pointer::Out});
    addBox(rig.stage(), "page", {0, 0, 600, 720});
    addBox(rig.stage(), "beside", {600, 0, 680, 720});

    rig.drag({100, 100}, {400, 130}, 200ms);
    EXPECT_THAT(log.take(), ElementsAre("swipe:page"));
    rig.drag({100, 100}, {400, 130}, 3s);
    EXPECT_THAT(log.take(), ElementsAre("click:page"));
    rig.drag({590, 100}, {610, 100}, 200ms);
    EXPECT_THAT(log.take(), ElementsAre("pointerOut:page"));
}

TEST(Keys, BackspaceIsBackOnlyOutsideAField)
{
    Rig rig;
    std::vector<Key> released;
    rig.owner().listen(rig.stage(), Keyboard::Up, [&](const KeyEvent& e) { released.push_back(e.keyCode); });
    for (const auto key : {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_F1, Qt::Key_Enter})
        rig.press(key);
    rig.keyUp(Qt::Key_Return); // It went down in another window.
    EXPECT_THAT(std::exchange(released, {}), ElementsAre(Key::Back, Key::Back, Key::Menu, Key::Enter));

    const auto field = rig.stage().add<TextField>("", TextFormat{.size = 30}, TextBox{300, 40});
    field->makeEditable({.maxLength = 5, .allowed = "0-9a-c"});
    rig.tap(*field);
    rig.type("1x2字abc3");
    EXPECT_EQ(field->text(), "12abc");
    released.clear();
    rig.press(Qt::Key_Left);
    rig.press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12ac");
    EXPECT_THAT(released, ElementsAre(Key::Left, Key::Other));
}

TEST(Renderer, RepaintsOnlyWhatHasChanged)
{
    Rig rig;
    addBox(rig.stage(), "ground", {0, 0, 1280, 720});
    const auto box = addBox(rig.stage(), "box", {0, 0, 20, 20}, Qt::blue);
    Renderer renderer;
    const auto changed = [&] { return renderer.update(rig.stage(), rig.stage().size()).boundingRect(); };
    EXPECT_EQ(changed(), QRect(0, 0, 1280, 720));
    EXPECT_TRUE(changed().isEmpty());
    box->graphics().fillCircle({600, 300}, 10, Qt::blue);
    EXPECT_EQ(changed(), QRect(588, 288, 24, 24));
}

TEST(Renderer, PiecemealRepaintsAddUpToTheWholePicture)
{
    Rig rig(Rig::Options{.size = {320, 180}});
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 8; ++i) {
        nodes.push_back(sampleClip("", R"(<circle r="30" fill="#FF9F1C"/><text size="24">字</text>)"));
        nodes.back()->graphics().fillRect({-40, -10, 80, 20}, QColor::fromHsv(i * 40, 200, 200));
        rig.stage().addChild(nodes.back());
    }
    // A mask of one plain shape lets its content through another way than a mask of many.
    const auto disc = make<Node>();
    disc->graphics().fillCircle({0, 0}, 40, Qt::black);
    const std::vector<std::function<void(Node&)>> changes{
        [](Node& node) { node.setPosition(chance::fraction() * 320, chance::fraction() * 180); },
        [](Node& node) { node.setScale(0.5 + chance::fraction() * 2); },
        [](Node& node) { node.setRotation(chance::below(4) * 30); },
        [](Node& node) { node.setAlpha(chance::below(3) / 2.0); },
        [](Node& node) { node.setVisible(!node.isVisible()); },
        [&](Node& node) { rig.stage().insertChild(node.ref(), chance::below(8)); },
        [](Node& node) {
            node.graphics().fillCircle({chance::fraction() * 80, 0}, 12, Qt::green);
        },
        [&](Node&) { nodes[0]->setMask(chance::below(2) ? nodes[1] : nullptr); },
        [&](Node&) {
            nodes[2]->setMask(chance::below(2) ? disc : nullptr);
            disc->setScale(0.5 + chance::fraction() * 3);
        },
    };

    for (int step = 0; step < 300; ++step) {
        chance::pick(changes)(*chance::pick(nodes));
        rig.picture();
        rig.wait(200ms); // What has been scaled or turned settles and is painted sharp.

        ASSERT_LE(largestDifference(rig.picture(), paintedAfresh(rig)), 24) << "after step " << step;
    }
}

TEST(Renderer, ADrawingThatIsAddedToShowsAsIfPaintedAnew)
{
    // A drawing painted in one place for a while gets a bitmap, into which later additions are painted; they may
    // reach beyond it, and a drawing that is cleared starts again.
    Rig rig(Rig::Options{.size = {320, 180}});
    const auto trail = rig.stage().add<Node>();
    trail->setPosition(40.3, 20.6);
    // Something crosses the drawing in every picture, so that it is painted again and again.
    const auto passer = addBox(rig.stage(), "passer", {0, 0, 30, 30}, QColor(0, 0, 255, 128));
    for (const double alpha : {1.0, 0.6}) {
        SCOPED_TRACE(alpha);
        trail->setAlpha(alpha);
        trail->graphics().clear();
        QPointF from(60, 60);
        for (int step = 0; step < 60; ++step) {
            if (step == 40)
                trail->graphics().clear();
            const QPointF to(chance::fraction() * 260, chance::fraction() * 150);
            trail->graphics().strokeLine(from, to, QColor::fromHsv(step * 25 % 360, 220, 230), 7);
            from = to;
            for (int picture = 0; picture < 5; ++picture) {
                passer->setPosition(chance::fraction() * 280, chance::fraction() * 140);
                rig.picture();
            }

            ASSERT_LE(largestDifference(rig.picture(), paintedAfresh(rig)), 2) << "after step " << step;
        }
    }
}

TEST(Renderer, ADrawingOnTheMoveShowsWhereItIsAndWhatItHolds)
{
    // A drawing that keeps moving slides from a bitmap of itself: by whole pixels it must land exactly where it is
    // painted afresh, show what is added to it or drawn anew on the way, and stand sharp where it stops.
    Rig rig(Rig::Options{.size = {320, 180}});
    const auto drawing = rig.stage().add<Node>();
    const auto draw = [&](const QColor& colour) {
        drawing->graphics().clear();
        drawing->graphics().fillCircle({0, 0}, 30, colour);
        drawing->graphics().strokeLine({-40, 25}, {45, -20}, Qt::darkBlue, 5);
    };
    for (const double alpha : {1.0, 0.6}) {
        SCOPED_TRACE(alpha);
        draw(QColor(255, 159, 28));
        drawing->setAlpha(alpha);
        drawing->setPosition(40.3, 60.6);
        for (int frame = 0; frame < 48; ++frame) {
            drawing->setPosition(drawing->x() + 5, drawing->y() + (frame % 4 < 2 ? 2 : -1));
            if (frame == 16)
                drawing->graphics().fillRect({-10, -10, 20, 20}, Qt::white);
            if (frame == 32)
                draw(QColor(46, 196, 182));
            ASSERT_LE(largestDifference(rig.picture(), paintedAfresh(rig)), 2) << "in frame " << frame;
        }
        for (int frame = 0; frame < 3; ++frame) {
            drawing->setPosition(drawing->x() + 2.5, drawing->y() + 0.25);
            rig.picture();
        }
        ASSERT_LE(largestDifference(rig.picture(), paintedAfresh(rig)), 2) << "where it stopped";
    }
}

TEST(Renderer, WhatStandsStillUnderMuchMotionIsRepaintedWhenItChanges)
{
    // While a large picture moves over still ones, the still ones are kept as one bitmap, which must follow every
    // change to them.
    Rig rig(Rig::Options{.size = {320, 180}});
    std::vector<Ref<Node>> still;
    for (int i = 0; i < 5; ++i) {
        still.push_back(addBox(rig.stage(), "", {0, 0, 90, 70}, QColor::fromHsv(i * 60, 200, 220)));
        still.back()->setPosition(i * 55, i * 25);
    }
    const auto mover = sampleClip("", R"(<circle r="70" fill="#2EC4B6" fill-opacity="0.7"/>)");
    rig.stage().addChild(mover);
    const std::vector<std::function<void(Node&)>> changes{
        [](Node& node) { node.setPosition(chance::fraction() * 250, chance::fraction() * 130); },
        [](Node& node) {
            node.graphics().fillCircle({20, 20}, 15, Qt::white);
        },
        [](Node& node) { node.setAlpha(0.3 + chance::fraction() * 0.7); },
        [](Node& node) { node.setVisible(!node.isVisible()); },
        [&](Node& node) { rig.stage().insertChild(node.ref(), chance::below(5)); },
    };
    for (int frame = 0; frame < 300; ++frame) {
        mover->setPosition(frame * 7 % 320, 90 + frame * 3 % 60);
        if (chance::below(6) == 0)
            chance::pick(changes)(*chance::pick(still));
        ASSERT_LE(largestDifference(rig.picture(), paintedAfresh(rig)), 2) << "in frame " << frame;
    }
}

TEST(Renderer, PaintsInBandsOnSeveralThreadsWhatItPaintsInOnePiece)
{
    // A large area is painted in bands of rows at once, a small one in one piece.
    Rig rig;
    addBox(rig.stage(), "ground", {0, 0, 1280, 720}, QColor(250, 240, 220));
    // What stands still beneath is soon kept as a bitmap of the screen, which is painted in bands as well.
    addBox(rig.stage(), "path", {0, 560, 1280, 120}, QColor(200, 230, 200));
    std::vector<Ref<Node>> clips;
    for (int i = 0; i < 6; ++i) {
        clips.push_back(sampleClip("", R"(<circle r="90" fill="#FF9F1C"/><text size="40">山水</text>)"));
        clips.back()->setPosition(120 + 200 * i, 200 + 50 * i);
        rig.stage().addChild(clips.back());
    }
    // A drawing that changes in every picture is painted from itself, in bands from copies of it.
    const auto trail = rig.stage().add<Node>();
    const auto title =
        rig.stage().add<TextField>("小猫钓鱼", TextFormat{.size = 60, .color = 0x3A86FF}, TextBox{400, 90});
    title->setPosition(400, 40);
    // A large layer behind a mask is painted in bands as well.
    clips[1]->graphics().fillRect({-500, -180, 1000, 500}, QColor(46, 196, 182, 200));
    const auto disc = make<Node>();
    disc->graphics().fillCircle({0, 0}, 300, Qt::black);
    clips[1]->setMask(disc);
    const auto twoShapes = make<Node>();
    twoShapes->graphics().fillCircle({-40, 0}, 60, Qt::black);
    twoShapes->graphics().fillRect({0, -30, 120, 60}, Qt::black);
    clips[4]->setMask(twoShapes);

    Renderer inBands;
    Renderer inOnePiece;
    const QRect screen({}, rig.stage().size());
    for (int frame = 0; frame < 12; ++frame) {
        clips[0]->setRotation(frame * 7);
        clips[2]->setScale(0.8 + frame * 0.05);
        clips[3]->setAlpha(0.4 + frame * 0.05);
        clips[5]->setPosition(100 + frame * 40, 500);
        trail->graphics().clear();
        trail->graphics().strokeLine({100, 600}, {300.0 + frame * 50, 650}, Qt::darkGreen, 12);
        disc->setScale(1.6 - frame * 0.1);
        clips[1]->graphics().fillCircle({frame * 30.0 - 300, 100}, 40, Qt::white);
        if (frame == 2) {
            // The layer is painted again, over what it held.
            clips[1]->graphics().clear();
            clips[1]->graphics().fillRect({-500, -180, 1000, 500}, QColor(255, 191, 105, 160));
        }

        QImage banded(screen.size(), QImage::Format_ARGB32_Premultiplied);
        inBands.update(rig.stage(), screen.size());
        {
            QPainter painter(&banded);
            inBands.paint(painter, screen);
        }
        QImage whole(screen.size(), QImage::Format_ARGB32_Premultiplied);
        inOnePiece.update(rig.stage(), screen.size());
        {
            QPainter painter(&whole);
            for (int top = 0; top < screen.height(); top += 100)
                inOnePiece.paint(painter, QRect(0, top, screen.width(), 100));
        }
        ASSERT_LE(largestDifference(banded, whole), 1) << "in frame " << frame;
    }
}

TEST(Renderer, AMaskOfOneShapeLetsThroughWhatAMaskOfManyDoes)
{
    Rig rig(Rig::Options{.size = {320, 180}});
    const auto content = sampleClip("", R"(<rect x="-100" y="-60" width="200" height="120" fill="#2EC4B6"/>
                                         <text size="60">字</text>)");
    content->setPosition(160, 90);
    content->setRotation(10);
    rig.stage().addChild(content);
    const auto picture = [&](bool withASecondShape) {
        const auto mask = make<Node>();
        mask->graphics().fillCircle({0, 0}, 50, Qt::black);
        mask->setPosition(-10.3, 5.6);
        mask->setScale(1.3, 0.9);
        if (withASecondShape)
            mask->add<Node>()->graphics().fillRect({0, 0, 1, 1}, Qt::black); // Within the circle.
        content->setMask(mask);
        return rig.picture().copy();
    };
    const QImage masked = picture(false);
    EXPECT_LE(largestDifference(masked, picture(true)), 2);
    content->setMask(nullptr);
    EXPECT_GT(largestDifference(masked, rig.picture()), 100); // The mask did hide something.
}

TEST(Renderer, WithATimeLimitItCatchesUpWithTheWholePicture)
{
    // With no time to spare, the drawings are made on other threads while the pictures wait for them, and each
    // picture makes one bitmap of the rest, or one band of a large one, and paints what is left from rough stand-ins;
    // the pictures after it must end up as the whole picture, and say when they have.
    Rig rig;
    rig.stage().graphics().fillRect({0, 0, 1280, 720}, Qt::white);
    for (int i = 0; i < 6; ++i) {
        const auto clip = sampleClip(
            "", R"(<circle r="300" fill="#FF9F1C"/><circle r="80" fill="#2EC4B6"/><text size="48">山水</text>)");
        clip->setPosition(200 + 170 * i, 200 + 60 * i);
        clip->setScale(0.4 + 0.3 * i);
        rig.stage().addChild(clip);
    }
    // A text so large that its bitmap is made in bands, which its outline must cross without a seam.
    const auto title = rig.stage().add<TextField>(
        "大山", TextFormat{.size = 160, .color = 0x3A86FF, .bold = true, .outlineWidth = 12, .outlineColor = 0x222222},
        TextBox{500, 240});
    title->setPosition(40, 100);
    title->setScale(2.5);
    Renderer limited;
    limited.limitTimePerFrame(std::chrono::microseconds{0});
    QImage picture(rig.stage().size(), QImage::Format_RGB32);
    int pictures = 0;
    int waits = 0;
    // The bitmaps made elsewhere take what time they take, far longer on a slow machine, so the pictures, which
    // come a frame apart in a window, give them a little each.
    QElapsedTimer painting;
    painting.start();
    do {
        if (limited.isWaiting())
            ++waits;
        limited.waitForWork(1ms);
        const QRegion changed = limited.update(rig.stage(), picture.size());
        QPainter painter(&picture);
        limited.paint(painter, changed);
        ++pictures;
        ASSERT_LT(painting.elapsed(), 60'000) << "it never became sharp";
    } while (limited.isRough() || limited.isWaiting());
    EXPECT_GT(waits, 0);
    EXPECT_GT(pictures, 6);
    EXPECT_TRUE(limited.update(rig.stage(), picture.size()).isEmpty());
    EXPECT_LE(largestDifference(picture, rig.picture()), 2);
}
