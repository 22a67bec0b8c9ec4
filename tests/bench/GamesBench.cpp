#include "app/finder/FindfontPage.h"
#include "app/games/BigCharacter.h"
#include "app/games/GlassPageTV.h"
#include "app/games/Mosaic.h"
#include "app/games/ShakePageTV.h"
#include "app/games/WipePageTV.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

// A frame at sixty a second may take 16 ms; a judgement, a mosaic step and a search 10 ms each.

namespace {

constexpr QSize FULL_HD(1920, 1080);
constexpr int MOVES_PER_MINUTE = 3600;

/// A finger that loops all over the middle of the stage; `pace` is roughly its units a move.
QPointF scribble(int move, double pace)
{
    const double t = move * pace / 200;
    return {645 + 250 * std::sin(t * 1.03), 430 + 170 * std::sin(t * 0.71)};
}

void moveAndPaint(GameRig& app, QPointF point)
{
    app.pointerMove(point);
    app.clock().advance(Clock::TICK);
    app.picture();
}

template <class Page>
void beginPlay(GameRig& app)
{
    app.start<Page>();
    app.closeHint();
    app.picture();
}

void dragTheLight(benchmark::State& state)
{
    GameRig app({.size = FULL_HD});
    beginPlay<GlassPageTV>(app);
    app.pointerDown(GameRig::MIDDLE);
    int move = 0;
    for (auto _ : state)
        moveAndPaint(app, scribble(move++, 10));
}

/// Every frame of a good minute of scratching at the pace `range(0)`. A slow finger leaves the most circles.
void scratch(benchmark::State& state)
{
    const auto pace = static_cast<double>(state.range(0));
    GameRig app({.size = FULL_HD});
    beginPlay<WipePageTV>(app);
    app.pointerDown(scribble(0, pace));
    std::vector<double> frames;
    const auto timed = [](const auto& work) {
        const std::clock_t start = std::clock();
        work();
        return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    };
    for (auto _ : state)
        frames.push_back(timed([&] { moveAndPaint(app, scribble(static_cast<int>(frames.size()), pace)); }));
    state.counters["slowest_ms"] = std::ranges::max(frames);

    BaseScene::getScene<WipePageTV>()->add<Node>()->graphics().fillRect({0, 0, 1280, 720}, rgb(0, 0.6));
    state.counters["whole_page_ms"] = timed([&] { app.picture(); });
}

void judgeTheScratches(benchmark::State& state)
{
    GameRig app({.size = FULL_HD});
    beginPlay<WipePageTV>(app);
    for (auto _ : state)
        app.tap(GameRig::MIDDLE);
}

void mosaicStep(benchmark::State& state)
{
    GameRig app;
    const InkMap ink = make<BigCharacter>("鼠")->ink();
    for (auto _ : state)
        benchmark::DoNotOptimize(Mosaic::picture(ink, static_cast<int>(state.range(0))));
}

/// Between two syllables with many characters, including the fetch of their sounds.
void finderSearch(benchmark::State& state)
{
    GameRig app({.size = FULL_HD});
    app.start<FindfontPage>();
    app.spell("y i");
    bool isFourth = false;
    for (auto _ : state)
        app.spell((isFourth = !isFourth) ? "4" : "2");
}

/// The busiest of the games' screens at rest; thirty frames make a second.
void shakeGameAtRest(benchmark::State& state)
{
    GameRig app({.size = FULL_HD});
    beginPlay<ShakePageTV>(app);
    for (auto _ : state) {
        app.clock().advance(Clock::FRAME);
        app.picture();
    }
}

} // namespace

BENCHMARK(dragTheLight)->Unit(benchmark::kMillisecond);
BENCHMARK(scratch)->Arg(1)->Arg(3)->Arg(10)->Iterations(MOVES_PER_MINUTE + 300)->Unit(benchmark::kMillisecond);
BENCHMARK(judgeTheScratches)->Unit(benchmark::kMillisecond);
BENCHMARK(mosaicStep)->Arg(25)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(finderSearch)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(shakeGameAtRest)->Iterations(600)->Unit(benchmark::kMillisecond);
