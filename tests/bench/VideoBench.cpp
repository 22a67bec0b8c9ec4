/*
 * Times the stroke analysis of a complex character, one tick of the stroke demonstration, the
 * first frame of a cached video and the frames of a full-screen one. Except for the stroke
 * analysis, the benchmarks start from a VideoRig, which has launched the app and played the video
 * once before timing begins. They then move the app's clock by hand and paint by calling
 * picture().
 */
#include "app/video/HanZiStrokesPage.h"
#include "app/video/VideoTV.h"
#include "support/AppRig.h"
#include "ui/video/EncSprite.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr const char* MANY_STROKES = "矗"; // 24

/// The app on a full HD screen, with the video of 虎 in its cache.
struct VideoRig : AppRig {
    VideoRig() : AppRig({.size = {1920, 1080}})
    {
        launchToStartScreen();
        BaseScene::removeMainScene(); // As the screens that lead here do.
        Global::setValue("videoGuideShow", true);
        // This opening fills the cache, so its cost stays out of the timed loops.
        openVideo()->endScene();
        picture();
    }

    Ref<VideoTV> openVideo() { return open<VideoTV>(QStringList{"虎"}, 0, false); }
};

void strokeMasks(benchmark::State& state)
{
    AppRig app;
    app.launch();
    for (auto _ : state) {
        // A new object for each iteration, so that no analysis can lean on the one before.
        if (!make<HanZiStrokes>()->analyzeObject(MANY_STROKES))
            state.SkipWithError("no strokes");
    }
}

/// The tick alone, and together with its repaint.
void demonstrationTick(benchmark::State& state)
{
    VideoRig app;
    app.open<HanZiStrokesPage>(MANY_STROKES, MANY_STROKES);
    const auto drawing = app.find<HanZiStrokes>("drawing");
    app.picture();
    for (auto _ : state) {
        // A demonstration that has run out is started again, so that later iterations still have
        // strokes to draw.
        if (!drawing->isPlayDemo())
            drawing->playDemo();
        app.clock().advance(100ms);
        if (state.range(0))
            app.picture();
    }
}

void cachedVideoFirstFrame(benchmark::State& state)
{
    VideoRig app;
    for (auto _ : state) {
        const auto player = app.openVideo();
        app.picture();
        // The check, the closing and the picture without the player are not timed; they leave the
        // screen ready for the next opening.
        state.PauseTiming();
        if (!app.find<EncSprite>("swfSp")->movie())
            state.SkipWithError("no video");
        player->endScene();
        app.picture();
        state.ResumeTiming();
    }
}

/// Thirty frames a second leave 33 ms for each.
void fullScreenVideoFrame(benchmark::State& state)
{
    VideoRig app;
    app.openVideo();
    const auto view = app.find<EncSprite>("swfSp");
    view->swfFull();
    std::clock_t slowest = 0;
    for (auto _ : state) {
        // std::clock counts the CPU time of the whole process, so waiting does not lengthen a
        // frame.
        const std::clock_t start = std::clock();
        app.clock().advance(Clock::FRAME);
        app.picture();
        slowest = std::max(slowest, std::clock() - start);
    }
    state.counters["slowest_cpu_ms"] = 1000.0 * static_cast<double>(slowest) / CLOCKS_PER_SEC;
}

} // namespace

BENCHMARK(strokeMasks)->Unit(benchmark::kMillisecond);
BENCHMARK(demonstrationTick)->ArgName("painted")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(cachedVideoFirstFrame)->Unit(benchmark::kMillisecond);
// At thirty frames a second, 880 iterations play about 29 seconds.
BENCHMARK(fullScreenVideoFrame)->Unit(benchmark::kMillisecond)->Iterations(880); // Within the shortest video.
