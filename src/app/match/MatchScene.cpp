/*
 * Carries a match from one scene to the next. A scene that leaves through goOn sets the flag that
 * unload reads; one that ends in another way, as by quit, leaves it unset, and unload then brings
 * the lobby back.
 */
#include "app/match/MatchScene.h"

#include "app/match/BiyibiScene.h"
#include "ui/Global.h"
#include "ui/dialog/CommTsDlg.h"
#include "utils/store/RecordInfo.h"

void MatchScene::load()
{
    BaseScene::load();
    loadSwf(_movie);
}

void MatchScene::unload()
{
    BaseScene::unload();
    if (!_goesOn)
        addBiyibiScene();
}

void MatchScene::keyHandle(const KeyEvent& e)
{
    BaseScene::keyHandle(e);
    if (e.released(Key::Back))
        quit();
}

void MatchScene::pause()
{
    BaseScene::pause();
    Global::runKeyEvent(Key::Back);
}

void MatchScene::backBtnClick()
{
    CommTsDlg::confirm(*this, "确定要退出PK吗？", [this] { quit(); });
}

void MatchScene::whenPlayed(Action action)
{
    Clip* const mc = _rootMC->child<Clip>("mc").get();
    listen(*mc, Clip::Advanced, [mc, action = std::move(action)] {
        if (mc->isAtEnd())
            action();
    });
}

void MatchScene::goOn(const Ref<BaseScene>& next)
{
    // Set before the next scene starts, because unload reads it when this one is finished.
    _goesOn = true;
    next->startSceneAndFinish(this);
}

void MatchScene::quit()
{
    // The opponent's id is cleared as it is read, so it is not left behind for a later match.
    _socket->pkCancel(std::exchange(BiyibiScene::_opponentId, BiyibiScene::NO_OPPONENT));
    RecordInfo::getInstance().setFaile(BiyibiScene::_type);
    BiyibiScene::updateUserRecord();
    endScene();
}
