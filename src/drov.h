#pragma once

#include "base/Deployment.h"
#include "ui/AppRoot.h"

class GuideVideo;
class LauncherScene;

/// The application root: starts the app when it is put on the stage, follows its comings and goings, and ends it.
class drov final : public AppRoot {
public:
    /// `quit` is called last of all, once everything has been released.
    drov(const Deployment& deployment, Action quit);

private:
    static bool isFirst();

    void addedToStage();
    void initScale();
    void load();

    void playGuide();
    void removeGuide();

    void handleDeActivate();
    void handleActivate();

    void timeHandle();
    void studyModeCheck();

    void exitApp();

    Action _quit;
    Ref<LauncherScene> _mainScene;
    Ref<GuideVideo> _guideVideo; ///< Only while the intro plays.
    bool _isLocked = false;      ///< The study-time lock is showing.
    bool _isPause = false;       ///< The last deactivation paused the music.
};
