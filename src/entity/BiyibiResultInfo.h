#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// One player's counters for one match character.
struct HzCountInfo {
    /// The clean count of a character that was paired both times, or written to its end.
    static constexpr int CLEARED = 2;

    QString _hz;
    /// How often its character card was turned up, or a stroke of it was tried.
    int _count = 0;
    int _cleanCount = 0;

    bool isCleared() const { return _cleanCount >= CLEARED; }
    bool operator==(const HzCountInfo&) const = default;
};

/// A whole match, seen from one player's side. Times are in milliseconds.
class BiyibiResultInfo {
public:
    enum class Outcome { Loss = -1, Draw = 0, Win = 1 };
    /// Both players' counters for one line of the result.
    struct Row {
        HzCountInfo user;
        HzCountInfo opponent;
    };

    /// The time of an opponent who has handed in no result.
    static constexpr int MISSING_TIME = 80'000;

    void addUserTime(int times) { _userTimes += times; }
    void addUserHzCount(const QString& hz);
    /// Changes nothing for a character that has not been counted yet.
    void addCleanHzCount(const QString& hz);
    /// Likewise.
    void setCleared(const QString& hz);
    /// Gives each of `hzs` that was never counted an entry of zeros.
    void addUncounted(const QStringList& hzs);
    /// The first entry for `hz`, or null.
    static HzCountInfo* getHzCountInfo(QList<HzCountInfo>& hzCountInfos, const QString& hz);

    /// The player's side, as the `datainfo` of "pk complete".
    QJsonObject userDatainfo() const;
    /// Replaces the opponent's side. What is missing or mistyped counts as 0.
    void setOpponentDatainfo(const QJsonObject& datainfo);

    /// The quicker player wins. Equal times never lose: they win when the player has cleared more.
    Outcome isWin() const;
    /// One for each of the player's characters. Where the opponent has played others, those stand in, in order.
    QList<Row> rows() const;
    /// Seconds and hundredths, like "05:30".
    QString userTimes() const;
    QString opponentTimes() const;

    int _userTimes = 0;
    /// In the order in which they were first counted.
    QList<HzCountInfo> _userHzCountInfos;
    /// 0 while no result has arrived.
    int _opponentTimes = 0;
    QList<HzCountInfo> _opponentHzCountInfos;
};
