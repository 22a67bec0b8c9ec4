/*
 * Keeps a fixed list of robot profiles and hands out copies, by place, by id or by chance.
 */
#include "server/match/Robots.h"

#include "platform/core/Chance.h"

namespace server::robots {
namespace {

const QList<Profile> ROBOTS{
    {1001, "豆豆", 2}, {1002, "果果", 3}, {2001, "乐乐", 4}, {2002, "朵朵", 5}, {3001, "聪聪", 6}, {3002, "星星", 1},
};

} // namespace

QList<Profile> near(const QString& geohash)
{
    // Seven characters of a geohash name a square of some 150 metres.
    constexpr qsizetype NEIGHBOURHOOD = 6;
    // Each robot gets a different seventh character: "wx4g0ec" puts the first at "wx4g0e7" and the
    // second at "wx4g0ee".
    constexpr QStringView SQUARES = u"7ekst3";
    QList<Profile> placed = ROBOTS;
    for (qsizetype i = 0; i < placed.size(); ++i)
        placed[i].geohash = geohash.left(NEIGHBOURHOOD) + SQUARES[i % SQUARES.size()] + geohash.mid(NEIGHBOURHOOD + 1);
    return placed;
}

Profile withId(int id)
{
    const auto known = std::ranges::find(ROBOTS, id, &Profile::id);
    // An unlisted id borrows a listed look but keeps its number: 7000 % 6 is 4, the fifth robot.
    Profile robot = known == ROBOTS.end() ? ROBOTS[id % ROBOTS.size()] : *known;
    robot.id = id;
    return robot;
}

Profile any()
{
    return chance::pick(ROBOTS);
}

} // namespace server::robots
