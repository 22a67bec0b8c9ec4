#include "app/home/MenuPopup.h"
#include "app/study/StudyScene.h"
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

template <class Scene>
bool isOnTop()
{
    const auto scenes = BaseScene::listedScenes();
    return !scenes.empty() && std::dynamic_pointer_cast<Scene>(scenes.back());
}

/// Goes back until that scene has the keys.
template <class Scene>
void backTo(AppRig& app)
{
    while (!isOnTop<Scene>()) {
        app.press(Qt::Key_Escape);
        app.wait(1s);
    }
}

/// The card grid of a course that is already on the device, with its guide and notice gone.
void openGrid(AppRig& app)
{
    app.openMenu(MenuCarousel::Item::Learn, "btn1");
    app.waitUntil([&] { return app.isOpen<StudyScene>() && app.shows("card_1_1"); }, 2min);
    app.wait(1s);
    backTo<StudyScene>(app);
}

void openStudyScreen(benchmark::State& state, const char* button)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    openGrid(app);
    app.press(Qt::Key_Escape);
    app.wait(1s);
    for ([[maybe_unused]] auto _ : state) {
        app.tap(button);
        benchmark::DoNotOptimize(app.picture());

        state.PauseTiming();
        app.wait(2s);
        backTo<MenuPopup>(app);
        app.picture();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(openStudyScreen, cardGrid, "btn1")->Unit(benchmark::kMillisecond)->Iterations(10);

void openCardPage(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    openGrid(app);
    for ([[maybe_unused]] auto _ : state) {
        app.tap("card_1_2");
        benchmark::DoNotOptimize(app.picture());

        state.PauseTiming();
        app.wait(1s);
        backTo<StudyScene>(app);
        app.picture();
        state.ResumeTiming();
    }
}
BENCHMARK(openCardPage)->Unit(benchmark::kMillisecond)->Iterations(10);

/// From the swipe to the picture of the next page.
void turnGridPage(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    openGrid(app);
    for ([[maybe_unused]] auto _ : state) {
        app.swipe({-1, 0});
        benchmark::DoNotOptimize(app.picture());
    }
}
BENCHMARK(turnGridPage)->Unit(benchmark::kMillisecond)->Iterations(20);

void openReview(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    app.openMenu(MenuCarousel::Item::Practise);
    for ([[maybe_unused]] auto _ : state) {
        app.tap("btn");
        benchmark::DoNotOptimize(app.picture());

        state.PauseTiming();
        app.wait(3s);
        app.press(Qt::Key_Escape);
        app.wait(1s);
        app.picture();
        state.ResumeTiming();
    }
}
BENCHMARK(openReview)->Unit(benchmark::kMillisecond)->Iterations(10);
