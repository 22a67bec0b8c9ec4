#include "com/velmo/devinfo/devinfo.h"
#include "common/Tool.h"
#include "platform/core/Files.h"
#include "support/AppRig.h"
#include "ui/GuideManager.h"
#include "ui/Letterbox.h"
#include "ui/Utils.h"
#include "ui/dialog/CommTsDlg.h"
#include "utils/storage/AppFile.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(Shell, TheIntroPlaysOnTheFirstStartOfADayOnly)
{
    AppRig app;
    app.launch();
    app.wait(1s);
    app.minimise();
    app.wait(20s);
    EXPECT_TRUE(app.shows("intro")) << "it waits in the background";
    EXPECT_THAT(app.playing(), IsEmpty());
    app.restore();
    app.waitUntil([&] { return !app.shows("intro"); });
    EXPECT_THAT(app.playing(), Contains("bg/bg"));

    app.launch();
    EXPECT_FALSE(app.shows("intro"));
    EXPECT_THAT(app.playing(), Contains("bg/bg"));

    app.clock().setNow(app.clock().now().addDays(1));
    app.launch();
    EXPECT_TRUE(app.shows("intro"));
    app.press(Qt::Key_Return);
    EXPECT_FALSE(app.shows("intro"));
    EXPECT_THAT(app.takeRequests(), IsEmpty()) << "the key must not press the start button too";
}

TEST(Shell, TheShippedChannelFileNamesTheChannel)
{
    AppRig app;
    app.launch();
    app.waitUntil([] { return Global::PHONE_PLATFORM != "debug"; });
    EXPECT_EQ(Global::PHONE_PLATFORM, "991") << "the file is in GB2312, and its id is read through that";
}

TEST(Shell, FitsTheStageToTheScreen)
{
    struct Case {
        QSize screen;
        QPointF scale;
        QPointF offset;
    };
    for (const Case& c : std::vector<Case>{{{1920, 1080}, {1.5, 1.5}, {}},
                                           {{1280, 768}, {1, 768 / 720.0}, {}},
                                           {{1280, 800}, {1, 1}, {0, 40}},
                                           {{2048, 1536}, {1.6, 1.6}, {0, 192}},
                                           {{2160, 1080}, {1.5, 1.5}, {120, 0}}}) {
        const Letterbox fit = Letterbox::fit(c.screen);
        EXPECT_EQ(QPointF(fit.scaleX, fit.scaleY), c.scale);
        EXPECT_EQ(fit.offset, c.offset);
    }
}

TEST(Shell, OpenScenesFollowAResize)
{
    AppRig app;
    app.launchToStartScreen();
    const auto dialog = app.open<CommTsDlg>("好");
    const QPointF button = app.centreOf(*app.find("ok"));
    BaseScene::removeMainScene();
    app.resize({800, 600});
    BaseScene::addMainScene();
    app.tap(button);
    EXPECT_TRUE(dialog->hasEnded());

    const QImage& screen = app.picture();
    for (const auto& [y, isBar] : {std::pair(74, true), {75, false}, {524, false}, {525, true}})
        EXPECT_EQ(screen.pixelColor(799, y) == Qt::black, isBar) << y;
}

TEST(Shell, ClosingTheWindowOnAnyScreenReleasesEverything)
{
    AppRig app;
    app.launchToMainMenu();
    app.open<CommTsDlg>("好");
    const QString leftover = AppFile::getAppRoot() + "/temp/x";
    files::write(leftover, "x");
    app.closeWindow();
    EXPECT_TRUE(app.hasQuit());
    EXPECT_FALSE(files::exists(leftover));
    EXPECT_EQ(BaseScene::getSceneTotals(), 0);
    app.wait(2min);
    EXPECT_THAT(app.playing(), IsEmpty());
    EXPECT_THAT(app.takeRequests(), IsEmpty());
}

TEST(Shell, ThePasswordIsNowhereInTheClear)
{
    AppRig app;
    app.launchToMainMenu();
    const QString password = Global::getValue("passwd").toString();
    ASSERT_FALSE(password.isEmpty());
    for (const QString& path : tools::findFiles(app.home(), "*"))
        EXPECT_FALSE(tools::readFile(path).contains(password.toUtf8())) << path.toStdString();
    EXPECT_FALSE(app.journal().all().join(' ').contains(password));
}

TEST(Toast, SitsAtTheBottomAndAReplacedOneNeverReportsItsEnd)
{
    AppRig app(AppRig::Options{.size = {1920, 1080}});
    app.launchToStartScreen();
    QStringList ended;
    Global::alert("一", 1s, app.owner().owned([&] { ended << "first"; }));
    EXPECT_DOUBLE_EQ(app.find("toast")->width(), 94 * 1.5);
    EXPECT_DOUBLE_EQ(app.find("toast")->bounds().bottom(), 1060);
    Global::alert(QString(60, u'字'), 2s, app.owner().owned([&] { ended << "second"; }));
    EXPECT_DOUBLE_EQ(app.find("toast")->width(), 1250 * 1.5);
    app.wait(1900ms);
    EXPECT_THAT(ended, IsEmpty());
    app.wait(200ms);
    EXPECT_THAT(ended, ElementsAre("second"));
    EXPECT_FALSE(app.shows("toast"));

    Global::alert({}, 1s, app.owner().owned([&] { ended << "empty"; }));
    EXPECT_FALSE(app.shows("toast"));
    app.wait(1100ms);
    EXPECT_THAT(ended, ElementsAre("second", "empty"));
}

TEST(Toast, StaysAboveAScreenThatOpensWhileItShows)
{
    AppRig app;
    app.launchToStartScreen();
    Global::alert("一");
    app.open<CommTsDlg>("二");
    EXPECT_EQ(Global::__uic->children().back()->name(), "toast");
}

TEST(DeviceId, ComesFromWhereEachSystemKeepsIt)
{
    struct Case {
        const char* system;
        std::optional<QByteArray> file;
        const char* extension;
        const char* id;
        const char* stored;
    };
    const QByteArray file("\0\3abc", 5);
    for (const Case& c : std::vector<Case>{{"windows", {}, "", "6698-2152-605-6411263", "6698-2152-605-6411263"},
                                           {"ios", file, R"({"UUID":"x"})", "", ""},
                                           {"", file, R"({"UUID":"x"})", "", ""},
                                           {"android", file, R"({"UUID":"x"})", "abc", ""},
                                           {"android", file.chopped(1), R"({"UUID":"x"})", "", ""},
                                           {"android", {}, R"({"UUID":"xyz"})", "xyz", "xyz"},
                                           {"android", {}, R"({"WIFIMac":"x"})", "", ""},
                                           {"android", {}, "rubbish", "", ""}}) {
        const Rig rig(Rig::Options{.system = c.system});
        Global::start({});
        const QString path = AppFile::getAppRoot() + "/uuid.txt";
        if (c.file)
            files::write(path, *c.file);
        devinfo::getInstance().setContext([&](const QString&, const QString&) { return c.extension; });
        EXPECT_EQ(Global::getUUId(), c.id) << c.system;
        EXPECT_EQ(Global::getValue("uuid").toString(), c.stored) << c.system;
        if (QString(c.id) == "xyz") {
            EXPECT_EQ(files::read(path), QByteArray("\0\3xyz", 5));
        }
    }
}

TEST(Hint, RepeatsItsToneUntilAReleaseOrTheEndOfItsPage)
{
    AppRig app;
    app.launchToStartScreen();
    const auto page = app.open<BaseScene>();
    const auto spoken = [&](Millis time) {
        app.takeSounds();
        app.wait(time);
        return app.takeSounds().count("tone/S-018");
    };
    Utils::addTishi(*page, "点一点", "S-018");
    Utils::addTishi(*page, "另一个");
    EXPECT_THAT(app.texts(), testing::AllOf(Contains("点一点"), Not(Contains("另一个"))));
    EXPECT_GE(spoken(30s), 2);
    app.tap(QPointF(100, 100));
    EXPECT_FALSE(Utils::tishi());
    EXPECT_EQ(spoken(30s), 0);

    Utils::addTishi(*page, {}, "S-018");
    app.waitUntil([&] { return !app.playing().contains("tone/S-018"); });
    page->endScene();
    EXPECT_EQ(spoken(30s), 0);
}

TEST(Transition, LeavesNothingBehindWhenItsPageEndsEarly)
{
    AppRig app;
    app.launchToStartScreen();
    int completed = 0;
    for (const int frames : {60, 5}) {
        const auto page = app.open<BaseScene>();
        Utils::playZhuang(*page, page->owned([&] { ++completed; }));
        app.waitFrames(frames);
        EXPECT_EQ(page->mask() != nullptr, frames == 5);
        page->endScene();
        EXPECT_FALSE(app.shows("Zhuang"));
    }
    app.wait(2s);
    EXPECT_EQ(completed, 1);

    const auto detached = make<BaseScene>();
    Utils::playZhuang(*detached, detached->owned([&] { ++completed; }));
    EXPECT_EQ(completed, 1) << "not inside the call";
    app.wait(100ms);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(app.shows("Zhuang"));
}

TEST(Shake, IsAJoltFollowedByCalmAndThenCoolsDown)
{
    Rig rig(Rig::Options{.accelerometer = Accelerometer::Source::Fed});
    int shakes = 0;
    Utils::effectShark(true, rig.owner().owned([&] { ++shakes; }));
    const auto feed = [&](std::initializer_list<double> samples) {
        for (const double x : samples)
            Accelerometer::get().dispatch(Accelerometer::Sampled, {.x = x});
        return std::exchange(shakes, 0);
    };
    EXPECT_EQ(feed({0, 1.2, 1.2, 0, 0}), 0);
    EXPECT_EQ(feed({1.4, -1.4}), 0);
    EXPECT_EQ(feed({-1.3, 1.4, 1.3}), 1);
    rig.wait(1200ms);
    EXPECT_EQ(feed({1.4, 1.3}), 1);
}

TEST(Guides, ReportOnceWhetherPlayedOrSwitchedOff)
{
    AppRig app;
    app.launchToStartScreen();
    const auto page = app.open<BaseScene>();
    int ends = 0;
    const auto play = [&] {
        return GuideManager::getManager()
            .setParent(*page)
            .setListener(app.owner().owned([&] { ++ends; }))
            .play("Zhuang");
    };
    EXPECT_TRUE(play());
    EXPECT_TRUE(app.shows("Zhuang"));
    app.wait(2s);
    EXPECT_FALSE(app.shows("Zhuang"));
    GuideManager::getManager().stop();
    EXPECT_EQ(ends, 1);

    GuideManager::getManager().setOnOff(false);
    EXPECT_FALSE(play());
    page->endScene();
    EXPECT_EQ(ends, 2);
}

TEST(RepeatLogin, OnePollWhoseFirstAskingIsAMinuteAfterTheLastStart)
{
    AppRig app({.system = "windows"});
    app.launchToMainMenu();
    const auto polls = [&](Millis time) {
        app.takeRequests();
        app.wait(time);
        return app.takeRequests().count("GetRepeatLogin");
    };
    EXPECT_EQ(polls(30s), 0);
    Global::repeatStart();
    Global::repeatStart();
    EXPECT_EQ(polls(59s), 0);
    EXPECT_EQ(polls(2s), 1);
    EXPECT_EQ(polls(60s), 1);
    Global::repeatStop();
    EXPECT_EQ(polls(3min), 0);
}

TEST(LearningPath, IsStoredAndShowsOnlyWhileOn)
{
    const Rig rig;
    Global::start({});
    Global::_lujingMode = {1, 5, 9, 11, 14};
    Global::_isLujingMode = false;
    const auto visible = [] {
        QList<int> indexes;
        for (int index = 0; index < 20; ++index) {
            if (Global::isLujingVisible(index))
                indexes << index;
        }
        return indexes;
    };
    EXPECT_THAT(visible(), IsEmpty());
    Global::_isLujingMode = true;
    EXPECT_THAT(visible(), ElementsAre(0, 4, 8, 10, 13));

    Global::saveLujingMode();
    Global::_lujingMode = {2};
    Global::_isLujingMode = false;
    Global::initLujingMode();
    EXPECT_THAT(Global::_lujingMode, ElementsAre(1, 5, 9, 11, 14));
    EXPECT_TRUE(Global::_isLujingMode);
}
