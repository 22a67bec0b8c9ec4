/*
 * Photographs what belongs to no single page: the intro, the toast, common dialogs, corner
 * buttons, the page transition and the guide pictures. Each test launches its own app. Things
 * shown one after another are closed before the next one opens, so that no picture holds the
 * remains of the one before.
 */
#include "support/AppRig.h"
#include "ui/Symbols.h"
#include "ui/Utils.h"
#include "ui/dialog/AlertDlg.h"
#include "ui/dialog/CommTsDlg.h"
#include "ui/dialog/GuideMcDlg.h"
#include "ui/dialog/ProgressDlg.h"
#include "ui/dialog/TishiDlg.h"
#include "ui/dialog/WaitingDlg.h"

TEST(ShellTour, Intro)
{
    AppRig app;
    app.launch();
    app.waitFrames(100);
    app.shoot("shell-intro-1");
    // The count runs on, so the second picture comes 190 frames after the launch.
    app.waitFrames(90);
    app.shoot("shell-intro-2");
}

TEST(ShellTour, Dialogs)
{
    AppRig app;
    app.launchToStartScreen();
    BaseScene& main = *BaseScene::mainScene();
    // The 24 frames let the dialog finish appearing. It is ended after the picture, so the main
    // scene is free for the next one.
    const auto visit = [&](const QString& name, const Ref<BaseScene>& dialog) {
        app.waitFrames(24);
        app.shoot(name);
        dialog->endScene();
    };

    Global::alert(Global::STR_NET_SERVER_ERROR);
    app.shoot("shell-toast");
    // The toast is not a dialog that visit could end, so it is taken away here, before it gets
    // into the next picture.
    Global::alertCancel();

    visit("shell-message", app.open<CommTsDlg>("有3张新的卡片喽，快去学习吧！"));
    visit("shell-swipe", app.open<TishiDlg>());
    visit("shell-question", app.open<AlertDlg>("发现新版本，<b>现在更新</b>吗？"));

    // Made by hand and not through app.open, because the title and the button text are set before
    // the scene starts.
    const auto progress = make<ProgressDlg>();
    progress->_titleStr = "正在更新";
    progress->_btnStr = "取消更新";
    progress->startScene();
    // 3 of 8 million is 37.5 percent. The fields are set first and the event sent after them, as
    // it tells the dialog that there is progress to show.
    progress->_curPos = 3e6;
    progress->_totalPos = 8e6;
    progress->dispatch(CustomEvent::UPDATE_PROGRESS);
    visit("shell-progress", progress);

    WaitingDlg::show(main, Global::STR_LOGINING);
    // show is not used for a result here, so the dialog is looked up among the scenes for visit to
    // end it.
    visit("shell-waiting", BaseScene::getScene<WaitingDlg>());
    WaitingDlg::show(main, "正在解压数据，请稍候...", makeSymbol("LoadingPic"));
    visit("shell-loading", BaseScene::getScene<WaitingDlg>());

    Utils::addTishi(main, "请点击红色按钮。");
    app.waitFrames(20);
    app.shoot("shell-hint");
}

TEST(ShellTour, CornerButtonsAndTransition)
{
    AppRig app;
    app.launchToStartScreen();
    // The using declaration makes showBtn public in this local page, so the test can call it from
    // outside the class.
    struct Page : BaseScene {
        using BaseScene::showBtn;
    };
    const auto page = app.open<Page>();
    page->setBackground(0xFFF8E7);
    page->showBtn(true, true, true);
    app.shoot("shell-corner-buttons");

    Utils::playZhuang(*page);
    // Eight frames in, the transition is still under way; a longer wait could miss it.
    app.waitFrames(8);
    app.shoot("shell-transition");
}

TEST(ShellTour, GuidePictures)
{
    AppRig app;
    app.launchToStartScreen();
    // Only the first pair names its type; the bare braces after it are converted to the same one.
    for (const auto& [type, name] : {std::pair(GuideMcDlg::Type::CardPage, "card-page"),
                                     {GuideMcDlg::Type::Video, "video"},
                                     {GuideMcDlg::Type::CardGrid, "card-grid"}}) {
        const auto dialog = app.open<GuideMcDlg>(type);
        app.waitFrames(10);
        app.shoot(QString("shell-guide-") + name);
        dialog->endScene();
    }
}
