/*
 * Builds small clips from markup and checks how they play, which encoded movies are accepted, and
 * how drawings are parsed. A sample is compiled to MovieData, encoded to bytes and read back by
 * Movie::fromBytes, which must refuse harmful or broken data before anything is played. The damage
 * test then plays what was accepted, since a changed byte need not make a movie invalid. The
 * drawing tests compare bounds and painted pixels.
 */
#include "platform/core/Chance.h"
#include "platform/display/SvgDrawing.h"
#include "support/ArtSamples.h"
#include "support/Rig.h"

#include <QPainter>

using testing::ElementsAre;

namespace {

constexpr const char* TIMELINE = R"(frames="10" labels="rest:6" stops="rest")";
// Frames count from 1. The first child moves from its key at frame 1 to (40, 80) at frame 5, the
// second exists in frames 2 to 4 only, and the third from frame 6 to the end.
constexpr const char* CHILDREN = R"(
    <rect name="stays" width="10" height="10" keys="1; 5 x=40 y=80"/>
    <clip name="visits" on="2-4" frames="3"><circle r="5" on="2"/></clip>
    <text name="late" on="6-" w="100">字</text>)";

QStringList namesIn(const Node& node)
{
    QStringList names;
    for (const auto& child : node.children())
        names << child->name();
    return names;
}

} // namespace

TEST(Clip, PlaysToItsStopMarkThenOnAndRound)
{
    Rig rig;
    const auto clip = sampleClip(TIMELINE, CHILDREN);
    rig.waitFrames(3);
    EXPECT_EQ(clip->currentFrame(), 1) << "it moves only on the stage";

    rig.stage().addChild(clip);
    rig.waitFrames(2);
    // The clip is now at frame 3, halfway between the keys at 1 and 5, hence half of (40, 80). The
    // inner clip entered at frame 2 and has advanced once since.
    EXPECT_EQ(clip->child("stays")->position(), QPointF(20, 40));
    EXPECT_EQ(clip->child<Clip>("visits")->currentFrame(), 2) << "its own playhead";
    rig.waitFrames(20);
    EXPECT_TRUE(clip->isAt("rest"));
    clip->play();
    rig.waitFrames(6);
    // From the stop at 6, six frames lead through 7, 8, 9, 10 and 1 to 2.
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(Clip, ChildrenKeepWhatCodeSetUntilTheyLeaveTheTimeline)
{
    const Rig rig;
    const auto clip = sampleClip(TIMELINE, CHILDREN);
    const auto stays = clip->child("stays");
    stays->setX(7);
    clip->add<Node>()->setName("added");
    clip->stopAt(3);
    clip->child("visits")->setAlpha(0.5);
    EXPECT_THAT(namesIn(*clip), ElementsAre("stays", "visits", "added"));

    clip->stopAt("rest");
    EXPECT_THAT(namesIn(*clip), ElementsAre("stays", "late", "added"));
    EXPECT_EQ(clip->child("stays"), stays);
    // Only the property that code has set is held: x stays 7, while y still follows the timeline
    // to 80.
    EXPECT_EQ(stays->position(), QPointF(7, 80));
    clip->stopAt(3);
    // The inner clip left at frame 6, so on returning it starts with the timeline's alpha instead
    // of the 0.5 set before.
    EXPECT_EQ(clip->child("visits")->alpha(), 1);
}

TEST(Movie, RefusesWhatIsIllFormedOrWouldNeverEnd)
{
    const Rig rig;
    const MovieData good = compileSample(TIMELINE, CHILDREN);
    // Makes a timeline of as many layers as there are copies, each showing the clip with the given
    // index. An index equal to the current clip count refers to the very timeline about to be
    // appended.
    const auto holding = [](int clip, int copies) {
        const MovieData::Layer layer{.kind = MovieData::Kind::Clip, .index = clip, .keys = {MovieData::Key()}};
        return MovieData::Timeline{.layers = QList<MovieData::Layer>(copies, layer)};
    };
    // Each level holds the clip that was last before it, so instances multiply: 8 levels of 10
    // copies unfold into 10^8 clips from very little data.
    const auto nest = [&](MovieData& movie, int levels, int copies) {
        for (int i = 0; i < levels; ++i)
            movie.clips << holding(static_cast<int>(movie.clips.size()) - 1, copies);
    };
    const std::vector<std::pair<const char*, std::function<void(MovieData&)>>> faults{
        {"no clip", [](MovieData& m) { m.clips.clear(); }},
        {"holds itself", [&](MovieData& m) { m.clips << holding(static_cast<int>(m.clips.size()), 1); }},
        {"too deep", [&](MovieData& m) { nest(m, 100, 1); }},
        {"unfolds into millions", [&](MovieData& m) { nest(m, 8, 10); }},
        {"endless", [](MovieData& m) { m.clips.last().frames = INT_MAX; }},
        {"masks itself", [](MovieData& m) { m.clips.last().layers[0].mask = 0; }},
        {"missing drawing", [](MovieData& m) { m.drawings.clear(); }},
        {"not a number", [](MovieData& m) { m.clips.last().layers[0].keys[0].pose.x = qQNaN(); }},
        {"names a file", [](MovieData& m) { m.drawings[0] = R"(<svg><image href="/etc/passwd"/></svg>)"; }},
        {"repeats elements", [](MovieData& m) { m.drawings[0] = R"(<svg><g id="a"><use href="#a"/></g></svg>)"; }},
        {"entities", [](MovieData& m) { m.drawings[0] = R"(<!DOCTYPE svg [<!ENTITY a "b">]><svg>&a;</svg>)"; }},
        {"oversized", [](MovieData& m) { m.sounds << QByteArray(20 << 20, 'x'); }},
    };
    // The unspoilt movie must be accepted first, or the refusals below would prove nothing. Each
    // fault is then applied to a fresh copy, so that faults don't add up.
    ASSERT_TRUE(Movie::fromBytes(good.encode()));
    for (const auto& [name, spoil] : faults) {
        MovieData movie = good;
        spoil(movie);
        EXPECT_FALSE(Movie::fromBytes(movie.encode())) << name;
    }

    const QByteArray bytes = good.encode();
    // Every proper prefix is tried, from no bytes up to all but the last, so a cut at any field
    // boundary must be noticed too.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(Movie::fromBytes(bytes.left(length))) << "cut at " << length;
}

TEST(Movie, PlaysWhateverDamageItAccepts)
{
    Rig rig(Rig::Options{.size = {160, 90}});
    const QByteArray bytes = compileSample(TIMELINE, CHILDREN).encode();
    int accepted = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray damaged = bytes;
        // Writing through the index detaches the copy, so the original bytes stay intact and each
        // round has at most one changed byte. The new value may equal the old one.
        damaged[chance::below(static_cast<int>(bytes.size()))] = static_cast<char>(chance::below(256));
        if (const auto movie = Movie::fromBytes(damaged)) {
            ++accepted;
            rig.stage().addChild(movie->createRoot());
            rig.waitFrames(6);
            rig.picture();
            rig.stage().removeChildren();
        }
    }
    // Both outcomes must occur, or the loop would have tested only refusing or only playing.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 600);
}

TEST(SvgDrawing, ParsedAheadOnAnotherThreadIsTheSameAsParsedHere)
{
    const Rig rig;
    std::vector<Ref<const SvgDrawing>> ahead;
    std::vector<Ref<const SvgDrawing>> here;
    for (int i = 0; i < 40; ++i) {
        // The number goes into both shapes, so each drawing differs from its neighbours and a
        // mix-up between them would show in the pixels.
        const QByteArray svg = QString(R"(<svg><circle cx="%1" cy="20" r="15" fill="#FF9F1C"/>
            <rect x="5" y="%1" width="30" height="8" fill="#2EC4B6"/></svg>)")
                                   .arg(i)
                                   .toUtf8();
        ahead.push_back(std::make_shared<SvgDrawing>(svg));
        here.push_back(std::make_shared<SvgDrawing>(svg));
    }
    const auto painted = [](const Artwork& drawing) {
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.paint(painter, Artwork::Ink::Colour);
        return image;
    };
    // While the helper goes from the first, this thread asks from the last: some it finds parsed, and the rest it
    // parses itself or waits for.
    SvgDrawing::parseAhead(ahead);
    for (int i = 39; i >= 0; --i) {
        EXPECT_EQ(ahead[i]->bounds(), here[i]->bounds());
        const auto copy = ahead[i]->copyForElsewhere();
        ASSERT_TRUE(copy);
        EXPECT_EQ(painted(*copy), painted(*here[i])) << "drawing " << i;
    }
}

TEST(SvgDrawing, LeavesOutShapesThatWouldTakeForEverToPaint)
{
    const Rig rig;
    const SvgDrawing drawing(R"(<svg><rect width="10" height="10"/><circle r="1e6"/>
        <path d="M0 0L9000 9000" fill="none" stroke="red" stroke-dasharray="0.01 0.01"/></svg>)");
    // The huge circle and the line, whose 12,728 units would break into some 636,000 dashes, must
    // not count towards the bounds; only the small rectangle does.
    EXPECT_EQ(drawing.bounds(), QRectF(0, 0, 10, 10));
}
