#pragma once

#include "base/Json.h"

#include <QJsonObject>
#include <QString>

/// A player as the match server lists one.
struct MatchPlayer {
    /// The accounts up to this id are robots: the server lists them like people, and the app plays their side.
    static constexpr int LAST_ROBOT_ID = 9000;
    static bool isRobot(int id) { return id <= LAST_ROBOT_ID; }

    static MatchPlayer fromJson(const QJsonObject& player)
    {
        return {json::toInt(player["userid"]), json::toText(player["username"]), json::toInt(player["headimgid"], 1),
                player["locationCode"].toString()};
    }

    /// A player without an id cannot be challenged, and is not listed.
    bool isKnown() const { return userid > 0; }

    int userid = 0;
    QString username;
    int headimgid = 1;
    /// A geohash.
    QString locationCode;
};
