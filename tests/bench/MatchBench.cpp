#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "server/match/MatchListener.h"
#include "support/ScriptedMatch.h"
#include "ui/match/GameCard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <ctime>

#include <benchmark/benchmark.h>

namespace {

constexpr int TICKS_PER_SECOND = 60;
constexpr qint64 FRAME_BUDGET_NS = 1'000'000'000 / TICKS_PER_SECOND;

/// The time that this thread has run, which other work on the machine does not lengthen.
qint64 threadNanoseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

/// One iteration is a sixtieth of a second of a match at 1920 by 1080, painted; it has 16.7 ms.
/// `act` plays, and is called every half second. The slowest frame is told in wall time and in this thread's
/// time, since a busy machine stretches the first.
void playAndPaint(benchmark::State& state, int type, const std::function<void(ScriptedMatch&, int)>& act)
{
    ScriptedMatch app(type, {.size = {1920, 1080}});
    app.agreeOnMatch(app.ANNA);
    app.waitFor<BiyibiGameScene>();
    app.picture();

    qint64 slowest = 0;
    qint64 slowestInThread = 0;
    int overBudget = 0;
    for (int tick = 0; [[maybe_unused]] const auto iteration : state) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        const qint64 started = threadNanoseconds();
        if (++tick % (TICKS_PER_SECOND / 2) == 0)
            act(app, tick / (TICKS_PER_SECOND / 2));
        app.clock().advance(Clock::TICK);
        app.picture();
        slowest = std::max(slowest, stopwatch.nsecsElapsed());
        slowestInThread = std::max(slowestInThread, threadNanoseconds() - started);
        overBudget += stopwatch.nsecsElapsed() > FRAME_BUDGET_NS ? 1 : 0;
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
    state.counters["slowest_thread_ms"] = static_cast<double>(slowestInThread) / 1e6;
    state.counters["frames_over_16ms"] = overBudget;
}

void CardMatchFrame(benchmark::State& state)
{
    playAndPaint(state, BiyibiScene::CARD_MATCH, [](ScriptedMatch& app, int step) {
        if (const auto cards = app.cards(); !cards.empty())
            app.tap(*cards[step % cards.size()]);
    });
}

/// Each character drifts into the warning before it is caught and begun.
void WritingMatchFrame(benchmark::State& state)
{
    constexpr int STEPS_PER_ROUND = 42;
    playAndPaint(state, BiyibiScene::WRITING_MATCH, [](ScriptedMatch& app, int step) {
        if (step % STEPS_PER_ROUND == 28)
            app.tap("character");
        else if (step % STEPS_PER_ROUND > 32)
            app.traceStroke(0);
    });
}

/// One player of many, who keeps count of what reaches it.
struct Contestant {
    explicit Contestant(int id) : socket({id, [] { return "龙舟山谷虎王推开杏子老鼠"; }})
    {
        owner.listen(socket, SocketEvent::PK_RESPONSE, [this](const SocketEvent& e) {
            opponent = e._data["isok"].toInt() == 1 ? e.oppoentid() : 0;
            ++agreements;
        });
        owner.listen(socket, SocketEvent::PK_COMPLETE, [this](const SocketEvent& e) {
            // Each sends its own id as its time, so that a result that went astray shows.
            results += e._data["datainfo"]["times"].toInt() == opponent ? 1 : 1000;
        });
    }

    SocketClient socket;
    Owner owner;
    int opponent = 0;
    int agreements = 0;
    int results = 0;
};

/// Runs the event loop, on a standing clock, until `isDone` or ten seconds have passed.
bool carryUntil(const std::function<bool()>& isDone)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    while (!isDone() && stopwatch.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return isDone();
}

/// One iteration is `range(0)` matches played at once through the server over loopback: every child asks for
/// any opponent, is paired, and hands in a result that must reach the opponent and no one else.
void ServerCarriesMatches(benchmark::State& state)
{
    const Rig rig;
    server::MatchListener listener([](int id) { return server::Profile{id, "小朋友"}; });
    listener.listen(QHostAddress::LocalHost, 0);
    std::vector<std::unique_ptr<Contestant>> players;
    for (int i = 0; i < 2 * state.range(0); ++i) {
        players.push_back(std::make_unique<Contestant>(20'001 + i));
        players.back()->socket.connect("127.0.0.1", listener.port());
    }
    const auto all = [&](const std::function<bool(const Contestant&)>& test) {
        return std::ranges::all_of(players, [&](const auto& p) { return test(*p); });
    };
    if (!carryUntil([&] { return all([](const Contestant& p) { return p.socket.isConnect(); }); }))
        state.SkipWithError("not all could connect");

    qint64 lost = 0;
    for (int round = 1; [[maybe_unused]] const auto iteration : state) {
        for (const auto& player : players)
            player->socket.pkReady();
        carryUntil([&] { return all([&](const Contestant& p) { return p.agreements == round; }); });
        for (const auto& player : players)
            player->socket.pkComplete(player->opponent, {{"times", player->socket.userid()}, {"result", QJsonArray{}}});
        carryUntil([&] { return all([&](const Contestant& p) { return p.results == round; }); });
        for (const auto& player : players)
            lost += std::abs(player->agreements - round) + std::abs(player->results - round);
        ++round;
    }
    state.counters["lost_messages"] = static_cast<double>(lost);
    if (lost > 0)
        state.SkipWithError("messages were lost or went astray");
}

} // namespace

BENCHMARK(ServerCarriesMatches)->Arg(200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(CardMatchFrame)->Iterations(70 * TICKS_PER_SECOND)->Unit(benchmark::kMillisecond);
BENCHMARK(WritingMatchFrame)->Iterations(70 * TICKS_PER_SECOND)->Unit(benchmark::kMillisecond);
