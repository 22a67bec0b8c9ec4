#pragma once

#include <QList>
#include <QString>

namespace server {

/// How a player appears to the others.
struct Profile {
    int id = 0;
    QString name;
    int head = 1;
    QString geohash;
};

/// The accounts whose side of a match the app plays itself. The thousands of an id give its skill, 1 to 3.
namespace robots {

inline constexpr int LAST_ID = 9000;

inline bool isRobot(int id)
{
    return id > 0 && id <= LAST_ID;
}

/// All of them, placed a short walk from `geohash`.
QList<Profile> near(const QString& geohash);
/// A robot for any robot's id.
Profile withId(int id);
Profile any();

} // namespace robots
} // namespace server
