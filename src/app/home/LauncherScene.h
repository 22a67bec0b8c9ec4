#pragma once

#include "ui/BaseScene.h"

/// The main scene: the start screen.
class LauncherScene : public BaseScene {
public:
    LauncherScene();

    /// Starts the opening animation, now or as soon as the movie has loaded.
    void playFirstFrame();

protected:
    void load() override;
    void completeHandler() override;

private:
    Ref<Clip> _mc;
    bool _isOpeningDue = !AppRoot::firstIn;
};
