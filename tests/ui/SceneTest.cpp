#include "support/AppRig.h"
#include "ui/dialog/AlertDlg.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/ProgressDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "ui/dialog/WaitingDlg.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ProbeScene : public BaseScene {
public:
    ProbeScene(const QString& name, QStringList& log) : _log(log) { setName(name); }

    using BaseScene::resetTishi;
    using BaseScene::startTishi;

    void keyHandle(const KeyEvent& e) override
    {
        BaseScene::keyHandle(e);
        if (e.isUp())
            _log << name() + " key";
    }

protected:
    void tishiHandler(int count) override { _log << QString::number(count); }

private:
    QStringList& _log;
};

struct Scenes : testing::Test {
    Scenes() { app.launchToStartScreen(); }

    Ref<ProbeScene> open(const QString& name, Node* parent = nullptr)
    {
        auto scene = make<ProbeScene>(name, log);
        app.owner().listen(*scene, CustomEvent::EXIT_SCENE, [this, name] { log << name + " exit"; });
        if (parent)
            scene->popUpScene(parent);
        else
            scene->startScene();
        return scene;
    }

    QString keyHolder()
    {
        log.clear();
        app.press(Qt::Key_Space);
        return std::exchange(log, {}).join(' ').remove(" key");
    }

    /// The result that the dialog ends with after `act`: "true", "false", "none", or "open".
    QString resultOf(const Ref<BaseScene>& dialog, const std::function<void()>& act)
    {
        QString result = "open";
        Owner listener;
        listener.listen(*dialog, CustomEvent::EXIT_SCENE, [&](const CustomEvent& e) {
            result = !e._info.has_value() ? "none" : e.info<bool>() ? "true" : "false";
        });
        act();
        listener.cancelAll();
        dialog->endScene();
        return result;
    }

    QStringList log;
    AppRig app;
};

constexpr QPointF BACKDROP(20, 700);

} // namespace

TEST_F(Scenes, KeysStayWithTheLatestWhateverTheOrderOfEnding)
{
    const auto a = open("a");
    const auto b = open("b");
    const auto c = open("c");
    b->endScene();
    EXPECT_EQ(keyHolder(), "c");
    c->endScene();
    EXPECT_EQ(keyHolder(), "a");
    EXPECT_FALSE(c->endScene());
    make<ProbeScene>("never shown", log);
    EXPECT_EQ(keyHolder(), "a");

    const auto first = make<ProbeScene>("first", log);
    const auto second = make<ProbeScene>("second", log);
    second->startScene();
    first->startScene();
    EXPECT_EQ(keyHolder(), "second");
    second->endScene();
    EXPECT_EQ(keyHolder(), "first");
}

TEST_F(Scenes, ADialogGoesQuietlyWithTheSceneThatItIsIn)
{
    const auto below = open("below");
    const auto page = open("page");
    const auto dialog = open("dialog", page.get());
    WaitingDlg::show(*dialog, "wait");
    page->endScene();
    EXPECT_THAT(log, ElementsAre("page exit"));
    EXPECT_FALSE(dialog->endScene());
    EXPECT_EQ(keyHolder(), "below");

    WaitingDlg::show(*below, "again");
    EXPECT_THAT(app.texts(), Contains("again"));
}

TEST_F(Scenes, GoingHomeEndsAllOldestFirst)
{
    open("a");
    BaseScene::removeMainScene();
    open("b");
    open("c");
    BaseScene::gotoHome();
    EXPECT_THAT(log, ElementsAre("a exit", "b exit", "c exit"));
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);
    EXPECT_TRUE(BaseScene::mainScene()->isOnStage());
    app.press(Qt::Key_Escape);
    EXPECT_THAT(app.takeToasts(), ElementsAre(Global::STR_EXIT_APP));
}

TEST_F(Scenes, AReplacedSceneLeavesItsPictureUntilTheNextEnd)
{
    const auto below = open("below");
    const auto old = open("old");
    old->setBackground(0x0000FF);
    const auto next = make<ProbeScene>("next", log);
    ASSERT_TRUE(next->startSceneAndFinish(old.get()));
    EXPECT_EQ(app.picture().pixelColor(5, 5), Qt::blue);
    EXPECT_EQ(keyHolder(), "next");
    next->endScene();
    EXPECT_NE(app.picture().pixelColor(5, 5), Qt::blue);
    EXPECT_EQ(keyHolder(), "below");
}

TEST_F(Scenes, IdleCountStandsStillInTheBackgroundAndRestartsOnAKey)
{
    open("a")->startTishi();
    app.wait(2100ms);
    app.minimise();
    app.wait(5s);
    app.restore();
    app.wait(1s);
    app.press(Qt::Key_Space);
    app.wait(1s);
    EXPECT_THAT(log, ElementsAre("0", "1", "2", "a key", "0"));
}

TEST_F(Scenes, TouchAndKeysGiveDialogsTheSameResults)
{
    const auto message = [&](const std::function<void()>& act) { return resultOf(app.open<CommTsDlg>("好"), act); };
    EXPECT_EQ(message([&] { app.tap("ok"); }), "true");
    EXPECT_EQ(message([&] { app.press(Qt::Key_Return); }), "true");
    EXPECT_EQ(message([&] { app.tap(BACKDROP); }), "none");
    EXPECT_EQ(message([&] { app.tap("message"); }), "open");
    EXPECT_EQ(message([&] { app.drag(app.centreOf(*app.find("ok")), BACKDROP, 2s); }), "open");

    const auto prompt = [&](const std::function<void()>& act) { return resultOf(app.open<TishiDlg>(), act); };
    EXPECT_EQ(prompt([&] { app.swipe({1, 0}); }), "true");
    EXPECT_EQ(prompt([&] { app.press(Qt::Key_Right); }), "true");
    EXPECT_EQ(prompt([&] { app.swipe({-1, 0}); }), "open");
    EXPECT_EQ(prompt([&] { app.tap(QPointF(640, 360)); }), "false");

    const auto guide = [&](const std::function<void()>& act) {
        return resultOf(app.open<GuideMcDlg>(GuideMcDlg::Type::CardGrid), act);
    };
    EXPECT_EQ(guide([&] { app.tap(QPointF(640, 360)); }), "none");
    EXPECT_EQ(guide([&] { app.press(Qt::Key_Return); }), "none");
    EXPECT_EQ(guide([&] { app.press(Qt::Key_Right); }), "open");
}

TEST_F(Scenes, PanelDialogsReportTheirButtons)
{
    std::vector<int> results;
    const auto note = [&] { return app.owner().owned([&](int result) { results.push_back(result); }); };
    for (const auto& act : std::vector<std::function<void()>>{[&] { app.tap("yes"); }, [&] { app.tap("no"); },
                                                              [&] { app.tap(BACKDROP); }}) {
        app.open<AlertDlg>("好吗？", note());
        act();
    }
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(0, 1, 2));

    const auto progress = app.open<ProgressDlg>(note());
    progress->_bCancel = false;
    progress->_curPos = 1024 * 50 + 1000;
    progress->_totalPos = 1024 * 200;
    progress->dispatch(CustomEvent::UPDATE_PROGRESS);
    EXPECT_THAT(app.texts(), Contains("50/200KB"));
    EXPECT_NEAR(app.find("bar")->width(), 130, 1);
    app.tap(BACKDROP);
    app.tap("ok");
    EXPECT_THAT(results, ElementsAre(0));
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);
}

// A box on a TV must not wait for a finger: the update offer cannot be cancelled by a tap beside it.
TEST_F(Scenes, PanelDialogsAnswerTheRemote)
{
    std::vector<int> results;
    const auto note = [&] { return app.owner().owned([&](int result) { results.push_back(result); }); };
    struct Case {
        bool cancels;
        std::vector<Qt::Key> keys;
        int result;
    };
    for (const Case& c :
         std::vector<Case>{{true, {Qt::Key_Return}, AlertDlg::RESULT_YES},
                           {true, {Qt::Key_Right, Qt::Key_Return}, AlertDlg::RESULT_NO},
                           {true, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, AlertDlg::RESULT_YES},
                           {true, {Qt::Key_Escape}, AlertDlg::RESULT_CANEL},
                           {false, {Qt::Key_Escape}, AlertDlg::RESULT_NO}}) {
        const auto dialog = make<AlertDlg>("好吗？", note());
        dialog->_bCancel = c.cancels;
        dialog->startScene();
        for (const Qt::Key key : c.keys)
            app.press(key);
        EXPECT_TRUE(dialog->hasEnded());
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(c.result));
    }

    const auto progress = make<ProgressDlg>(note());
    progress->_bCancel = false;
    progress->startScene();
    app.press(Qt::Key_Escape);
    EXPECT_THAT(results, ElementsAre(ProgressDlg::RESULT_OK));
    EXPECT_EQ(BaseScene::getSceneTotals(), 1);
}

TEST_F(Scenes, TheWaitingBoxSwallowsInputAndOnlyChangesItsTitle)
{
    const auto page = open("page");
    WaitingDlg::show(*page, "one");
    WaitingDlg::show(*BaseScene::mainScene(), "two");
    app.tap(BACKDROP);
    EXPECT_EQ(keyHolder(), "");
    EXPECT_THAT(app.texts(), testing::AllOf(Contains("two"), Not(Contains("one"))));
    WaitingDlg::hide();
    WaitingDlg::hide();
    EXPECT_EQ(keyHolder(), "page");
}

TEST(SceneSnapshot, IsAsSharpAsTheSceneItReplaces)
{
    AppRig app(AppRig::Options{.size = {1920, 1080}});
    app.launchToStartScreen();
    const auto old = app.open<BaseScene>();
    old->graphics().fillRect(QRectF(0, 0, 640, 720), Qt::blue);
    old->graphics().fillRect(QRectF(640, 0, 640, 720), Qt::red);
    ASSERT_TRUE(make<BaseScene>()->startSceneAndFinish(old.get()));
    const QImage& screen = app.picture();
    EXPECT_EQ(screen.pixelColor(959, 500), Qt::blue);
    EXPECT_EQ(screen.pixelColor(960, 500), Qt::red);
}
