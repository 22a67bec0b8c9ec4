#pragma once

#include <QJsonObject>
#include <QString>

/// A player as the match server lists one.
struct MatchPlayer {
    /// The accounts up to this id are robots: the server lists them like people, and the app plays their side.
    static constexpr int LAST_ROBOT_ID = 9000;
    static bool isRobot(int id) { return id <= LAST_ROBOT_ID; }

    static MatchPlayer fromJson(const QJsonObject& player)
    {
        return {player["userid"].toInt(), player["username"].toString(), player["headimgid"].toInt(),
                player["locationCode"].toString()};
    }

    int userid = 0;
    QString username;
    int headimgid = 1;
    /// A geohash.
    QString locationCode;
};
