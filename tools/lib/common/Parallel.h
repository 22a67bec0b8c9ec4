#pragma once

#include <QtGlobal>

#include <functional>

namespace tools {

/// Calls `work` with every index below `count`, on all cores. If calls throw, no more are started,
/// and the exception of the lowest index is thrown here.
void parallelFor(qsizetype count, const std::function<void(qsizetype)>& work);

/// The same for each item of a list.
template <typename List, typename Work>
void parallelForEach(const List& items, const Work& work)
{
    parallelFor(std::ssize(items), [&](qsizetype index) { work(items[index]); });
}

} // namespace tools
