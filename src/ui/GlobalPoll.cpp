/*
 * Asks the server at intervals about a login elsewhere; timer and notice share one per-run owner.
 */
#include "ui/Global.h"

#include "platform/core/PerRun.h"
#include "utils/web/PostPHP.h"

namespace {

constexpr auto POLL_PERIOD = 60s;

struct RepeatLoginPoll : Owner {
    Callback<QString> notice;
};

void pollOnce()
{
    auto& poll = perRun<RepeatLoginPoll>();
    const auto answered = [&poll](const PostPHP& request) {
        if (request.number("repeatlogin") == 1) {
            // Stopped before the notice runs, so a repeatStart() made from there keeps its new
            // timer.
            Global::repeatStop();
            poll.notice(request.text("lasttime"));
        }
    };
    make<PostPHP>(poll.owned(answered))->GetRepeatLogin();
}

} // namespace

void Global::whenRepeatLogin(const Callback<QString>& notice)
{
    perRun<RepeatLoginPoll>().notice = notice;
}

void Global::repeatStart()
{
    // Otherwise a second start would add a second timer.
    repeatStop();
    perRun<RepeatLoginPoll>().every(POLL_PERIOD, pollOnce);
}

void Global::repeatStop()
{
    perRun<RepeatLoginPoll>().cancelAll();
}
