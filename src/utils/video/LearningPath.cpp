/*
 * Cuts a video's time into segments between neighbouring bounds and keeps the index of the current
 * one. refresh() sets which are visible, rewind() or moveTo() sets the index, and step() then
 * answers each frame with play on, seek or stop.
 */
#include "utils/video/LearningPath.h"

#include "ui/Global.h"
#include "utils/helpers/CommUtil.h"

namespace {

/// A day. It keeps sums and differences of times far from overflowing.
constexpr int LATEST_TIME = 24 * 60 * 60 * 1000;

} // namespace

LearningPath::LearningPath(const QString& ljbuf)
{
    const QStringList bounds = CommUtil::spliteString(ljbuf, ',', false, false);
    const auto timeAt = [&](qsizetype i) { return std::clamp(bounds[i].toInt(), 0, LATEST_TIME); };
    // Neighbours share a bound: "0,2400,5100" gives 0 to 2400 and 2400 to 5100. Fewer than two
    // bounds give no segment.
    for (qsizetype i = 1; i < bounds.size(); ++i)
        _lujingArray.push_back({timeAt(i - 1), timeAt(i)});
}

void LearningPath::refresh()
{
    for (int i = 0; i < _lujingArray.size(); ++i)
        _lujingArray[i].visible = Global::isLujingVisible(i);
}

std::optional<int> LearningPath::rewind()
{
    _curLujingIndex = firstVisibleFrom(0);
    if (_curLujingIndex < _lujingArray.size())
        return _lujingArray[_curLujingIndex]._startTime;
    // Makes step() let the video play on without seeking or stopping.
    _curLujingIndex = -1;
    return std::nullopt;
}

void LearningPath::moveTo(int time)
{
    const auto found = std::ranges::find_if(_lujingArray, [time](const BetweenInfo& segment) {
        return segment._startTime <= time && time <= segment._endTime;
    });
    _curLujingIndex = found == _lujingArray.end() ? 0 : found - _lujingArray.begin();
}

LearningPath::Step LearningPath::step(int time)
{
    if (_lujingArray.isEmpty() || _curLujingIndex < 0)
        return {};
    _curLujingIndex = firstVisibleFrom(_curLujingIndex);
    // The index stays at the end, so further steps stop too, until rewind() or moveTo() sets it
    // anew.
    if (_curLujingIndex == _lujingArray.size())
        return {.stop = true};

    const BetweenInfo& current = _lujingArray[_curLujingIndex];
    if (time < current._endTime)
        return time < current._startTime ? Step{.seek = current._startTime} : Step{};

    const qsizetype neighbour = _curLujingIndex + 1;
    _curLujingIndex = firstVisibleFrom(neighbour);
    if (_curLujingIndex == _lujingArray.size())
        return {.stop = true};
    // A visible neighbour begins where this segment ends, so no seek is needed. With only segments
    // 0 and 2 of "0,2400,5100,8000" visible, time 2400 gives a seek to 5100.
    return _curLujingIndex == neighbour ? Step{} : Step{.seek = _lujingArray[_curLujingIndex]._startTime};
}

/// The number of segments when there is none.
qsizetype LearningPath::firstVisibleFrom(qsizetype index) const
{
    while (index < _lujingArray.size() && !_lujingArray[index].visible)
        ++index;
    return index;
}
