#include "app/home/LauncherScene.h"

#include "utils/sound/SoundPlayer.h"

LauncherScene::LauncherScene() : BaseScene(true) {}

void LauncherScene::load()
{
    BaseScene::load();
    loadSwf("data/swf_ui/start");
}

void LauncherScene::completeHandler()
{
    BaseScene::completeHandler();
    _mc = _rootMC->child<Clip>("mc");
    _mc->stopAt(1);
    if (_isOpeningDue)
        playFirstFrame();
}

void LauncherScene::playFirstFrame()
{
    _isOpeningDue = true;
    if (!_mc)
        return;
    _mc->play();
    SoundPlayer::playTone("S-024-a");
}
