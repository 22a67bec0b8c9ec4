#include "app/match/BiyibiGameScene.h"
#include "app/match/BiyibiScene.h"
#include "support/ScriptedMatch.h"
#include "ui/match/GameCard.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int TICKS_PER_SECOND = 60;

/// One iteration is a sixtieth of a second of a match at 1920 by 1080, painted; it has 16.7 ms.
/// `act` plays, and is called every half second.
void playAndPaint(benchmark::State& state, int type, const std::function<void(ScriptedMatch&, int)>& act)
{
    ScriptedMatch app(type, {.size = {1920, 1080}});
    app.agreeOnMatch(app.ANNA);
    app.waitFor<BiyibiGameScene>();
    app.picture();

    qint64 slowest = 0;
    for (int tick = 0; [[maybe_unused]] const auto iteration : state) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        if (++tick % (TICKS_PER_SECOND / 2) == 0)
            act(app, tick / (TICKS_PER_SECOND / 2));
        app.clock().advance(Clock::TICK);
        app.picture();
        slowest = std::max(slowest, stopwatch.nsecsElapsed());
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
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

} // namespace

BENCHMARK(CardMatchFrame)->Iterations(70 * TICKS_PER_SECOND)->Unit(benchmark::kMillisecond);
BENCHMARK(WritingMatchFrame)->Iterations(70 * TICKS_PER_SECOND)->Unit(benchmark::kMillisecond);
