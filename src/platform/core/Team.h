#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

/// Threads kept ready to share one piece of work with the thread that hands it out, and quick to wake for it:
/// a helper that sleeps on an atomic starts within a wake of the system, even while the thread that woke it
/// goes on working.
class Team {
public:
    /// With `helpers` threads besides the one that calls run(); they are started at the first run().
    explicit Team(int helpers);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    /// The helpers and the calling thread, each with its own number from 0 for the caller.
    int size() const { return static_cast<int>(_helpers.size()) + 1; }

    /// Calls `work` on the calling thread with 0, and on `members` - 1 helpers at once with 1 and up, and returns
    /// when all have returned. One run at a time; `work` must not throw, since the helpers may still be using it.
    void run(int members, const std::function<void(int member)>& work);

private:
    struct Helper {
        std::atomic<unsigned> calls = 0; ///< Counts the runs that it is called to.
        std::thread thread;
    };

    void serve(Helper& helper, int member);

    std::vector<std::unique_ptr<Helper>> _helpers;
    bool _isStarted = false;
    std::atomic<bool> _isEnding = false;
    const std::function<void(int)>* _work = nullptr;
    std::atomic<int> _busy = 0; ///< Helpers not yet back from the current run.
};
