/*
 * Keeps both players' counters for a match and derives the outcome and the lines of the result
 * from them. The player's side grows by counting and leaves as JSON, while the opponent's side
 * arrives as JSON and is replaced as a whole. The clean counters only touch entries that exist, so
 * a character has to be counted or added first.
 */
#include "entity/BiyibiResultInfo.h"

#include "base/Json.h"

#include <QJsonArray>

#include <algorithm>

namespace {

qint64 cleanTotal(const QList<HzCountInfo>& infos)
{
    qint64 total = 0;
    for (const HzCountInfo& info : infos)
        total += info._cleanCount;
    return total;
}

bool holds(const QList<HzCountInfo>& infos, const QString& hz)
{
    return std::ranges::find(infos, hz, &HzCountInfo::_hz) != infos.end();
}

int amount(const QJsonValue& value)
{
    // Clamped at 0, so a received -5 cannot lower the opponent's totals.
    return std::max(0, json::toInt(value));
}

QString timeText(int times)
{
    // 5300 gives 5 and 300 / 10 = 30, so "05:30"; the last digit of the milliseconds is cut off,
    // not rounded.
    return QString::asprintf("%02d:%02d", times / 1000, times % 1000 / 10);
}

} // namespace

void BiyibiResultInfo::addUserHzCount(const QString& hz)
{
    // Makes sure of an entry, so that the pointer used below is not null.
    addUncounted({hz});
    ++getHzCountInfo(_userHzCountInfos, hz)->_count;
}

void BiyibiResultInfo::addCleanHzCount(const QString& hz)
{
    if (HzCountInfo* info = getHzCountInfo(_userHzCountInfos, hz))
        ++info->_cleanCount;
}

void BiyibiResultInfo::setCleared(const QString& hz)
{
    if (HzCountInfo* info = getHzCountInfo(_userHzCountInfos, hz))
        info->_cleanCount = HzCountInfo::CLEARED;
}

void BiyibiResultInfo::addUncounted(const QStringList& hzs)
{
    for (const QString& hz : hzs) {
        if (!holds(_userHzCountInfos, hz))
            _userHzCountInfos << HzCountInfo{hz};
    }
}

HzCountInfo* BiyibiResultInfo::getHzCountInfo(QList<HzCountInfo>& hzCountInfos, const QString& hz)
{
    const auto found = std::ranges::find(hzCountInfos, hz, &HzCountInfo::_hz);
    // Points into the list, so it must not be kept across a change to that list.
    return found == hzCountInfos.end() ? nullptr : &*found;
}

QJsonObject BiyibiResultInfo::userDatainfo() const
{
    QJsonArray result;
    for (const HzCountInfo& info : _userHzCountInfos)
        result << QJsonObject{{"_hz", info._hz}, {"_count", info._count}, {"_cleanCount", info._cleanCount}};
    return {{"times", _userTimes}, {"result", result}};
}

void BiyibiResultInfo::setOpponentDatainfo(const QJsonObject& datainfo)
{
    _opponentTimes = amount(datainfo["times"]);
    _opponentHzCountInfos.clear();
    for (const QJsonValue info : datainfo["result"].toArray())
        _opponentHzCountInfos << HzCountInfo{info["_hz"].toString(), amount(info["_count"]),
                                             amount(info["_cleanCount"])};
}

BiyibiResultInfo::Outcome BiyibiResultInfo::isWin() const
{
    if (_userTimes != _opponentTimes)
        return _userTimes < _opponentTimes ? Outcome::Win : Outcome::Loss;
    // At equal times, clean totals of 5 against 3 give Win, and 3 against 5 give Draw.
    return cleanTotal(_userHzCountInfos) > cleanTotal(_opponentHzCountInfos) ? Outcome::Win : Outcome::Draw;
}

QList<BiyibiResultInfo::Row> BiyibiResultInfo::rows() const
{
    QList<HzCountInfo> opponent = _opponentHzCountInfos;
    QList<HzCountInfo> others = opponent;
    others.removeIf([this](const HzCountInfo& info) { return holds(_userHzCountInfos, info._hz); });

    QList<Row> rows;
    for (const HzCountInfo& own : _userHzCountInfos) {
        if (const HzCountInfo* same = getHzCountInfo(opponent, own._hz))
            rows << Row{own, *same};
        else
            rows << Row{own, others.isEmpty() ? HzCountInfo{} : others.takeFirst()};
    }
    return rows;
}

QString BiyibiResultInfo::userTimes() const
{
    return timeText(_userTimes);
}

QString BiyibiResultInfo::opponentTimes() const
{
    return timeText(_opponentTimes);
}
