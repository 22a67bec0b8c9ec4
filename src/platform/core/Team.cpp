/*
 * Shares one piece of work between the calling thread and sleeping helpers. run() stores the work
 * and the number of helpers called, then raises each one's counter to wake it. serve() does the
 * work and lowers the shared count, on which run() sleeps until it is zero.
 */
#include "platform/core/Team.h"

#include <algorithm>
#include <utility>

Team::Team(int helpers)
{
    for (int helper = 0; helper < helpers; ++helper)
        _helpers.push_back(std::make_unique<Helper>());
}

Team::~Team()
{
    _isEnding = true;
    for (const auto& helper : _helpers) {
        ++helper->calls;
        helper->calls.notify_one();
        if (helper->thread.joinable())
            helper->thread.join();
    }
}

void Team::run(int members, const std::function<void(int member)>& work)
{
    const int called = std::clamp(members - 1, 0, static_cast<int>(_helpers.size()));
    if (called > 0 && !std::exchange(_isStarted, true)) {
        for (size_t helper = 0; helper < _helpers.size(); ++helper)
            _helpers[helper]->thread =
                std::thread([this, helper] { serve(*_helpers[helper], static_cast<int>(helper) + 1); });
    }
    // Both are set before any counter is raised, since a helper reads them as soon as it wakes.
    _work = &work;
    _busy = called;
    for (int helper = 0; helper < called; ++helper) {
        ++_helpers[helper]->calls;
        _helpers[helper]->calls.notify_one();
    }
    work(0);
    for (int busy = _busy; busy > 0; busy = _busy)
        _busy.wait(busy);
}

void Team::serve(Helper& helper, int member)
{
    // A call made before the thread first waits is not lost: the counter then differs from 0 and
    // wait() returns at once.
    unsigned answered = 0;
    while (true) {
        helper.calls.wait(answered);
        answered = helper.calls;
        if (_isEnding)
            return;
        (*_work)(member);
        if (--_busy == 0)
            _busy.notify_one();
    }
}
