#include "support/AppRig.h"

#include <benchmark/benchmark.h>

namespace {

/// One second of a screen at rest, painted as the window would: 10 ms is 1 % of a core.
void restForASecond(benchmark::State& state, AppRig& app)
{
    app.wait(1s);
    app.picture();
    for ([[maybe_unused]] auto _ : state) {
        for (int frame = 0; frame < Clock::FRAME_RATE; ++frame) {
            app.waitFrames(1);
            benchmark::DoNotOptimize(app.picture());
        }
    }
}

const Rig::Options FULL_HD{.size = {1920, 1080}};

void startScreenAtRest(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToStartScreen();
    restForASecond(state, app);
}
BENCHMARK(startScreenAtRest)->Unit(benchmark::kMillisecond)->Iterations(20);

void mainMenuAtRest(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    restForASecond(state, app);
}
BENCHMARK(mainMenuAtRest)->Unit(benchmark::kMillisecond)->Iterations(20);

/// From the tap to the first picture.
void openFromMainMenu(benchmark::State& state, const char* button)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    for ([[maybe_unused]] auto _ : state) {
        app.tap(button);
        benchmark::DoNotOptimize(app.picture());

        state.PauseTiming();
        app.wait(1s);
        app.press(Qt::Key_Escape);
        app.wait(1s);
        app.picture();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(openFromMainMenu, learnMenu, "item1")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(openFromMainMenu, calendar, "calendar_btn")->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
