#pragma once

#include "app/home/MainMenu.h"
#include "app/home/StartScreen.h"
#include "ui/ExitPrompt.h"
#include "ui/UpdateUtil.h"
#include "utils/web/AdvertUtil.h"

#include <QDateTime>

/// The main scene, which stays for the whole run. One movie takes it from the opening to the start screen,
/// and after a log-in on to the main menu; a log-out or a new server day takes it back.
class LauncherScene : public BaseScene {
public:
    LauncherScene();

    /// Starts the opening animation, now or as soon as the movie has loaded.
    void playFirstFrame();

    void keyHandle(const KeyEvent& e) override;
    void pause() override;
    /// After a long absence, asks the server whether a new day has begun.
    void resume() override;

protected:
    void load() override;
    void unload() override;
    void completeHandler() override;
    void tishiHandler(int count) override;

private:
    void frameCb();
    bool acceptsInput() const;
    void clickHandle(const PointerEvent& e);

    void startStudy(const QJsonObject& record);
    void prepareAccount();
    void checkCurCourse();
    void logOut();
    void replayOpening();
    void resumeChecked(const PostPHP& request);

    Ref<Clip> _mc;
    Ref<StartScreen> _startScreen;
    Ref<MainMenu> _menu;
    ExitPrompt _exitPrompt;
    UpdateUtil _update;
    Ref<AdvertUtil> _advert;

    bool _isOpeningDue = !AppRoot::firstIn;
    /// The idle checks made in this run.
    int _tishiCount = 0;
    /// When the app was last paused.
    QDateTime _saveDate;
};
