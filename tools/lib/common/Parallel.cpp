/*
 * Lets threads draw indexes from a shared atomic counter until it reaches `count`, so uneven work
 * spreads itself.
 */
#include "common/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>

namespace tools {

void parallelFor(qsizetype count, const std::function<void(qsizetype)>& work)
{
    // One slot per index, so threads can write without a lock.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<qsizetype> next = 0;
    const auto takeTurns = [&] {
        for (qsizetype index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                next = count;
            }
        }
    };

    // hardware_concurrency() may return 0.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(takeTurns);
    // Destroying a jthread joins it, so all failures are in place before they are read.
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace tools
