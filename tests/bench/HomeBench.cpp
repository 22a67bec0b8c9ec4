#include "app/home/MenuPopup.h"
#include "app/study/StudyScene.h"
#include "common/Tool.h"
#include "lessons/Packs.h"
#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "utils/pack/CoursePackage.h"
#include "utils/pack/PackFormat.h"
#include "utils/storage/AppFile.h"
#include "utils/store/CardInfo.h"
#include "utils/store/RecordInfo.h"
#include "utils/store/SqliteUtil.h"
#include "utils/web/UserInfo.h"

#include <QDir>

#include <functional>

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

/// From a tap on `button` to the first picture. Untimed, `back` leads to where the tap is made again.
void timeTap(benchmark::State& state, AppRig& app, const char* button, const std::function<void()>& back)
{
    for ([[maybe_unused]] auto _ : state) {
        app.tap(button);
        benchmark::DoNotOptimize(app.picture());

        state.PauseTiming();
        back();
        app.picture();
        state.ResumeTiming();
    }
}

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
    timeTap(state, app, button, [&] {
        app.wait(1s);
        app.press(Qt::Key_Escape);
        app.wait(1s);
    });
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
    timeTap(state, app, button, [&] {
        app.wait(2s);
        backTo<MenuPopup>(app);
    });
}
BENCHMARK_CAPTURE(openStudyScreen, cardGrid, "btn1")->Unit(benchmark::kMillisecond)->Iterations(10);

void openCardPage(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    openGrid(app);
    timeTap(state, app, "card_1_2", [&] {
        app.wait(1s);
        backTo<StudyScene>(app);
    });
}
BENCHMARK(openCardPage)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Makes the first course of the list one of `count` cards, which are those of the course built in, over and
/// over, and the current one.
void remakeCourse(AppRig& app, int count)
{
    const int id = RecordInfo::getInstance().getCourseListByType(0).value().id;
    const QString folder = AppFile::getCourseFolder(id);
    QDir().mkpath(folder);
    const QString database = folder + "/" + coursePackage::FILES[0];
    QFile::remove(database);
    QFile::copy(tools::outputPath("data/zi.db"), database);
    SqliteUtil writer;
    writer.open(database, SqliteUtil::Mode::ReadWrite);
    writer.begin();
    const auto builtIn = writer.query("select * from card order by id");
    writer.execute("delete from card");
    writer.execute("update packinfo set memid = ?", {id});

    const QByteArray builtInCards = files::read(tools::outputPath("data/card/card.bin")).value_or(QByteArray());
    const QByteArray builtInIcons = files::read(tools::outputPath("data/card/card_image.bin")).value_or(QByteArray());
    QList<QByteArrayList> cards;
    QList<QByteArrayList> icons;
    for (int card = 0; card < count; ++card) {
        const auto& row = builtIn[card % builtIn.size()];
        writer.execute("insert into card values (?, ?, ?, ?, ?, ?, ?)",
                       {card + 1, row["hz"], row["py"], row["ci1"], row["ci2"], row["jz1"], row["jz2"]});
        const int from = static_cast<int>(card % builtIn.size());
        QByteArrayList items;
        for (int item = 0; item < 8; ++item)
            items << pack::cardItem(builtInCards, from, item);
        cards << items;
        icons << QByteArrayList{pack::cardItem(builtInIcons, from, 0), pack::cardItem(builtInIcons, from, 1)};
    }
    writer.commit();
    writer.release();
    files::write(folder + "/" + coursePackage::FILES[1], tools::packs::cardPack(cards));
    files::write(folder + "/" + coursePackage::FILES[2], tools::packs::cardPack(icons));

    RecordInfo::getInstance().switchCourse(id);
    bool isLoaded = false;
    Global::__userInfo->loadDatas(app.owner().owned([&] { isLoaded = true; }), {});
    app.waitUntil([&] { return isLoaded; });
}

/// From the swipe to the picture of the next page, and back, in a course of `range(0)` cards: the same in a long
/// course as in a short one.
void turnGridPage(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    remakeCourse(app, static_cast<int>(state.range(0)));
    openGrid(app);
    int turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        app.swipe({turn++ % 2 == 0 ? -1 : 1, 0});
        benchmark::DoNotOptimize(app.picture());
    }
    state.counters["cards"] = CardInfo::total();
}
BENCHMARK(turnGridPage)->Arg(60)->Arg(1500)->Unit(benchmark::kMillisecond)->Iterations(20);

void openReview(benchmark::State& state)
{
    AppRig app(FULL_HD);
    app.launchToMainMenu();
    app.openMenu(MenuCarousel::Item::Practise);
    timeTap(state, app, "btn", [&] {
        app.wait(3s);
        app.press(Qt::Key_Escape);
        app.wait(1s);
    });
}
BENCHMARK(openReview)->Unit(benchmark::kMillisecond)->Iterations(10);
